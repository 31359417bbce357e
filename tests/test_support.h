#pragma once
// Test sources are UTF-8; the core speaks cp1251. `cp("ИП0")` gives the core's bytes.
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "base/cp1251.h"

namespace mk61x::testing {
inline std::string cp(std::string_view utf8) { return cp1251::from_utf8(utf8).text; }
inline std::string utf8(std::string_view cp1251_text) { return cp1251::to_utf8(cp1251_text); }

// Lines written in UTF-8, in the core's bytes.
inline std::vector<std::string> cp_lines(const std::vector<const char*>& utf8) {
  std::vector<std::string> lines;
  for (const char* line : utf8) lines.push_back(cp(line));
  return lines;
}

// A program list written in a line: "01 0E 02 10" -> {"01", "0E", "02", "10"}.
inline std::vector<std::string> items(const std::string& program) {
  std::istringstream in(program);
  std::vector<std::string> out;
  for (std::string item; in >> item;) out.push_back(item);
  return out;
}
}  // namespace mk61x::testing
