/*
 * Searches one text for another and counts from 1, which leaves 0 free for no match: "b" in "abc"
 * gives 2.
 */
#include "text/hiOrvPos.h"

namespace mk61x {

std::size_t THIOrvPos::position(std::string_view str, std::string_view sub_str) {
  if (str.empty() || sub_str.empty()) return 0;
  const std::size_t at = str.find(sub_str);
  return at == std::string_view::npos ? 0 : at + 1;
}

std::size_t THIOrvPos::do_position(std::string_view data) const {
  std::string_view str = str_;
  std::string_view sub_str = sub_str_;
  bool data_used = false;
  if (str.empty()) {
    str = data;
    data_used = true;
  }
  // With both properties empty, Str alone takes the data and the result is 0.
  if (sub_str.empty() && !data_used) sub_str = data;
  return position(str, sub_str);
}

}  // namespace mk61x
