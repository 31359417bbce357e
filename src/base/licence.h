#pragma once
// The line both programs print under their name and version (--version): who holds the
// copyright and under which licence, as the LICENSE file says.
#include <string_view>

namespace mk61x {

inline constexpr std::string_view kLicenceLine = "Copyright (c) 2026 The mk61x developers. Licensed under the MIT License.";

}  // namespace mk61x
