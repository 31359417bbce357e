/*
 * Reads a source by name, with one special name standing for standard input, and words the message
 * for a failed read with the name as the user sees it.
 */
#include "cli/source_file.h"

#include <iostream>

namespace mk61x::cli {
namespace {

FileRead read_standard_input() { return read_stream_lines(std::cin); }

}  // namespace

std::string shown_name(const std::string& name) { return name == kStandardInput ? "standard input" : name; }

FileRead read_source(const std::string& name) {
  return name == kStandardInput ? read_standard_input() : read_file_lines(name);
}

std::string read_failure_message(const std::string& name, const FileRead& result) {
  return "mk61x-cli: " + shown_name(name) + ": " + result.error;
}

}  // namespace mk61x::cli
