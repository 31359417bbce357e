#pragma once
// What --help and --version print. The help lists every command and option from the
// parser's own tables (cli_options.h), each with the text its row carries; the version is
// the name and version on the first line, the licence line under it.
#include <string>
#include <string_view>

namespace mk61x::cli {

std::string_view help_text();
std::string version_text();

}  // namespace mk61x::cli
