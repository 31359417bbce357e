/*
 * Loads a calculator from a state file and saves one into it. Loading reads the bytes, parses them
 * and only then touches the calculator; saving writes a temporary file and renames it over the
 * target. A failure is told on stderr and returned as nothing or false.
 */
#include "cli/state_run.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "calculator/file_lines.h"

namespace mk61x::cli {
namespace {

// A state holds at most 200000 program lines with their codes and the register file's 200000
// lines: far below this.
constexpr std::uintmax_t kLargestStateFile = 256u * 1024 * 1024;

void tell(const std::string& name, const std::string& what) {
  std::cerr << "mk61x-cli: " << name << ": " << what << '\n';
}

std::optional<std::string> read_bytes(const std::string& name) {
  std::error_code error;
  // Asked first because a directory can open as a stream and fail only when read. A missing file
  // gives false here and is told by the open below.
  if (std::filesystem::is_directory(name, error)) {
    tell(name, "is a directory");
    return std::nullopt;
  }
  std::ifstream in(name, std::ios::binary);
  if (!in) {
    tell(name, std::strerror(errno));
    return std::nullopt;
  }
  BytesRead taken = read_stream_bytes(in, kLargestStateFile);
  if (!taken.bytes) {
    tell(name, taken.error);
    return std::nullopt;
  }
  if (taken.bytes->size() > kLargestStateFile) {
    tell(name, "is larger than 256 MB: no state file comes near it");
    return std::nullopt;
  }
  return std::move(taken.bytes);
}

}  // namespace

std::optional<StartingState> load_state(Calculator& calculator, const std::string& name) {
  const std::optional<std::string> bytes = read_bytes(name);
  if (!bytes) return std::nullopt;
  StateFile::Read read = StateFile::read(*bytes);
  if (!read.file) {
    tell(name, "not a state file this mk61x-cli can start from: " + read.error);
    return std::nullopt;
  }
  read.file->apply_to(calculator);
  return StartingState{read.file->angle(), read.file->face_sections()};
}

bool save_state(const Calculator& calculator, const std::string& name, const StateSections& sections) {
  const std::string text = state_file_text(calculator, sections);
  const std::filesystem::path path(name);
  // In the target's own directory, so that the rename stays within one file system: run/a in
  // process 42 gives run/.a.mk61x-42.
  const std::filesystem::path temporary =
      path.parent_path() / ("." + path.filename().string() + ".mk61x-" + std::to_string(getpid()));
  std::FILE* file = std::fopen(temporary.c_str(), "wb");
  if (file == nullptr) {
    tell(name, std::string("the state cannot be written: ") + std::strerror(errno));
    return false;
  }
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  // Kept now because fclose may change errno.
  const int write_error = errno;
  // fclose stands first so that the file is closed even after a short write; it also flushes, so a
  // full disk may show only here.
  const bool closed = std::fclose(file) == 0 && written;
  if (!closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
    // Taken before std::remove can overwrite errno.
    const int error = !written ? write_error : errno;
    std::remove(temporary.c_str());
    tell(name, std::string("the state cannot be written: ") + std::strerror(error));
    return false;
  }
  return true;
}

}  // namespace mk61x::cli
