#pragma once
// How both programs read program and register files, and how the window writes them.
//
// Reading takes the bytes up to the first NUL byte and splits them into lines at CR LF,
// CR or LF (editors on this platform write LF). Bytes that are valid UTF-8 with at least
// one multi-byte sequence are decoded as UTF-8; every other file is cp1251, the program's
// own format. Text after the last line break forms the last line when it is not empty.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace mk61x {

// Larger files are refused: no program or register file comes near it.
inline constexpr std::uintmax_t kMaxTextFileSize = 16u * 1024 * 1024;

struct FileText {
  std::vector<std::string> lines;  // cp1251
  bool utf8 = false;               // the file was decoded from UTF-8
  std::size_t unmapped = 0;        // UTF-8 characters cp1251 cannot hold, read as '?'
};

// The lines of file bytes, as above.
FileText decode_file_text(std::string_view bytes);

struct FileReadResult {
  bool ok = false;
  std::string error;  // why the file could not be read, for a message naming the file
  FileText text;
};

FileReadResult read_text_file(const std::filesystem::path& path);

// The program's own file format: every line followed by CR LF, cp1251.
std::string encode_file_text(const std::vector<std::string>& lines);

}  // namespace mk61x
