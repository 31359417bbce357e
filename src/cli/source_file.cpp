#include "cli/source_file.h"

#include <cstdio>

namespace mk61x::cli {
namespace {

FileReadResult read_standard_input() {
  FileReadResult result;
  // One byte past the limit tells a file that is too large from one that just fits.
  std::string bytes(kMaxTextFileSize + 1, '\0');
  std::size_t size = 0;
  while (size < bytes.size()) {
    const std::size_t got = std::fread(bytes.data() + size, 1, bytes.size() - size, stdin);
    if (got == 0) break;
    size += got;
  }
  if (std::ferror(stdin)) {
    result.error = "cannot be read";
    return result;
  }
  if (size > kMaxTextFileSize) {
    result.error = "is larger than 16 MB";
    return result;
  }
  bytes.resize(size);
  result.ok = true;
  result.text = decode_file_text(bytes);
  return result;
}

}  // namespace

std::string shown_name(const std::string& name) { return name == kStandardInput ? "standard input" : name; }

FileReadResult read_source(const std::string& name) {
  return name == kStandardInput ? read_standard_input() : read_text_file(name);
}

std::string read_failure_message(const std::string& name, const FileReadResult& result) {
  return "mk61x-cli: " + shown_name(name) + ": " + result.error;
}

}  // namespace mk61x::cli
