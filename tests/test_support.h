#pragma once
// Test sources are UTF-8; the core speaks cp1251. `cp("ИП0")` gives the core's bytes.
#include <string>
#include <string_view>

#include "base/cp1251.h"

namespace mk61x::testing {
inline std::string cp(std::string_view utf8) { return cp1251::from_utf8(utf8).text; }
inline std::string utf8(std::string_view cp1251_text) { return cp1251::to_utf8(cp1251_text); }
}  // namespace mk61x::testing
