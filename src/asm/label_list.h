#pragma once
// The step labels of a prepared text: every line may carry a label in front of its first ":",
// and a jump operand may name one instead of a step number.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/list_object.h"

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
  struct Label {
    std::size_t line;
    std::string name;  // upper case
  };
  std::vector<Label> labels_;
};

}  // namespace mk61x
