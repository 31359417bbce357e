#pragma once
// The step labels of a prepared text: every line may carry a label in front of its first ":",
// and a jump operand may name one instead of a step number.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "base/list_object.h"

namespace mk61x {

class LabelList {
 public:
  // Collects the labels of every line in order, each with its line's index (which is the
  // step number, as every prepared line becomes one step).
  void scan(const ListObject& lines);

  // The line a jump operand leads to. `operand` is trimmed and upper case. One starting with
  // a digit is a step number and matches every label that reads as the same number; any
  // other is a name and matches its label exactly. When several labels match, the last one
  // wins; an empty operand matches none.
  std::optional<std::size_t> resolve(std::string_view operand) const;

 private:
  // Looked up with the operand's string_view, without making a string of it.
  struct NameHash : std::hash<std::string_view> {
    using is_transparent = void;
  };
  // The line of the last label with each name (upper case) and of the last label that reads
  // as each number, so that an operand finds its line at once however many labels there are.
  std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> by_name_;
  std::unordered_map<std::int64_t, std::size_t> by_number_;
};

}  // namespace mk61x
