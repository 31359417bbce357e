#pragma once
// Reading FILE and the --regs file the way the window reads its files (the shared reader:
// CR LF, CR or LF, UTF-8 or cp1251, 16 MB at most); "-" is standard input.
#include <string>

#include "calculator/file_lines.h"

namespace mk61x::cli {

inline constexpr std::string_view kStandardInput = "-";

FileReadResult read_source(const std::string& name);

// How messages name FILE: its name, or "standard input" for "-".
std::string shown_name(const std::string& name);

// The stderr line for a file that cannot be read: the file and the reason.
std::string read_failure_message(const std::string& name, const FileReadResult& result);

}  // namespace mk61x::cli
