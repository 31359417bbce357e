#pragma once
// `THIOrvPos`, the substring-position element: where SubStr first occurs in Str.
#include <cstddef>
#include <string>
#include <string_view>

namespace mk61x {

class THIOrvPos {
 public:
  THIOrvPos() = default;
  THIOrvPos(std::string str, std::string sub_str) : str_(std::move(str)), sub_str_(std::move(sub_str)) {}

  // The 1-based position of the first occurrence of sub_str in str; 0 when it does not
  // occur or when either text is empty.
  static std::size_t position(std::string_view str, std::string_view sub_str);

  // The element's operation on its Str and SubStr properties. An empty property gives way
  // to the data that triggered the operation; Str takes it first and then it is used up.
  std::size_t do_position(std::string_view data = {}) const;

 private:
  std::string str_;
  std::string sub_str_;
};

}  // namespace mk61x
