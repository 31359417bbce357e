#pragma once
// What --help and --version print.
#include <string>
#include <string_view>

namespace mk61x::cli {

std::string_view help_text();
std::string version_text();

}  // namespace mk61x::cli
