#pragma once
// How both programs read program and register files, and how the window writes them.
//
// Reading takes the bytes up to the first NUL byte and splits them into lines at CR LF,
// CR or LF (editors on this platform write LF). A file that starts with the UTF-8 byte order
// mark is UTF-8 and loses the mark, which is a signature and no text; otherwise bytes that
// are valid UTF-8 with at least one multi-byte sequence are decoded as UTF-8, and every other
// file is cp1251, the program's own format. Text after the last line break forms the last
// line when it is not empty.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace mk61x {

// Larger files are refused: no program or register file comes near it.
inline constexpr std::uintmax_t kMaxTextFileSize = 16u * 1024 * 1024;
// So are texts of more lines: the program memory holds 12000 steps and the register file
// 1200 registers, and even a program with a comment or a blank line between every two
// steps, and number lines, stays far below this.
inline constexpr std::size_t kMaxTextLines = 200'000;

struct FileText {
  std::vector<std::string> lines;  // cp1251
  bool utf8 = false;               // the file was decoded from UTF-8
  // UTF-8 characters cp1251 cannot hold, each read as cp1251::kNoFormChar: in all, and line
  // by line (one count per line, so the same size as `lines`).
  std::size_t unmapped = 0;
  std::vector<std::size_t> unmapped_by_line;
};

// The lines of file bytes, as above.
FileText decode_file_text(std::string_view bytes);

struct FileReadResult {
  bool ok = false;
  std::string error;  // why the file could not be read, for a message naming the file
  FileText text;
};

FileReadResult read_text_file(const std::filesystem::path& path);
// The same from a stream that is read to its end (standard input).
FileReadResult read_text(std::istream& in);

// The program's own file format: every line followed by CR LF, cp1251.
std::string encode_file_text(const std::vector<std::string>& lines);

// The lines of a program or register editor after a file is loaded into it, for a face that
// has no editor of its own (the terminal) and must store what the window would store: the
// editor holds every file line followed by a line end, so its text ends with a line break
// and has an empty last line; an empty file leaves the editor empty.
inline std::vector<std::string> editor_lines_after_loading(std::vector<std::string> file_lines) {
  if (!file_lines.empty()) file_lines.emplace_back();
  return file_lines;
}

}  // namespace mk61x
