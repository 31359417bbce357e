#pragma once
// How both programs read program and register files, and how the window writes them.
//
// A file that starts with a UTF-16 byte order mark (FF FE, FE FF) is UTF-16 in that byte
// order; a file that starts with the UTF-8 mark is UTF-8; either loses its mark, which is a
// signature and no text. Otherwise bytes that are valid UTF-8 with at least one multi-byte
// sequence are decoded as UTF-8, and every other file is cp1251, the program's own format.
// The text ends at the first NUL (a NUL byte, or a NUL code unit in UTF-16), and where it
// does so the reader says where, so that no face loses the rest in silence. The text is split
// into lines at CR LF, CR or LF (editors on this platform write LF); text after the last
// line break forms the last line when it is not empty.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/warning.h"

namespace mk61x {

// Larger files are refused: no program or register file comes near it.
inline constexpr std::uintmax_t kMaxTextFileSize = 16u * 1024 * 1024;
// So are texts of more lines: the program memory holds 12000 steps and the register file
// 1200 registers, and even a program with a comment or a blank line between every two
// steps, and number lines, stays far below this.
inline constexpr std::size_t kMaxTextLines = 200'000;

enum class FileEncoding { Cp1251, Utf8, Utf16 };

// Where a NUL ended the text before the end of the file.
struct NulByte {
  std::size_t offset;          // of the NUL in the file's bytes, from 0
  std::size_t line;            // 1-based: the line it stands on, which is cut there
  std::size_t bytes_not_read;  // from the NUL to the end of the file
};

struct FileLines {
  std::vector<std::string> lines;  // cp1251
  FileEncoding encoding = FileEncoding::Cp1251;
  // Unicode characters cp1251 cannot hold, each read as cp1251::kNoFormChar: in all, and line
  // by line (one count per line, so the same size as `lines`).
  std::size_t unmapped = 0;
  std::vector<std::size_t> unmapped_by_line;
  std::optional<NulByte> nul;  // the file was read only in part
};

// The lines of file bytes, as above.
FileLines decode_file_lines(std::string_view bytes);

struct FileRead {
  bool ok = false;
  std::string error;  // why the file could not be read, for a message naming the file
  FileLines text;
};

// The bytes of a file or a stream, read up to one byte past `most`, so that a larger file, one
// that grows meanwhile or a device is seen to be too large without being read to its end.
// Nothing when they cannot be read, with the reason for a message naming the file.
struct BytesRead {
  std::optional<std::string> bytes;
  std::string error;
};
BytesRead read_file_bytes(const std::filesystem::path& path, std::size_t most = kMaxTextFileSize);
BytesRead read_stream_bytes(std::istream& in, std::size_t most = kMaxTextFileSize);

FileRead read_file_lines(const std::filesystem::path& path);
// The same from a stream that is read to its end (standard input).
FileRead read_stream_lines(std::istream& in);
// The same from a file's bytes, read by the caller: up to one byte past kMaxTextFileSize, so
// that a larger file is refused.
FileRead read_byte_lines(std::string_view bytes);

// The program's own file format: every line followed by CR LF, cp1251.
std::string encode_file_lines(const std::vector<std::string>& lines);

// `warnings` (a file's, in the order of their lines), followed by the NUL's when the text had
// one: a NUL ends what is read, the rest is neither run nor stored, and the warning on its line,
// with its offset, says so, so that the cut is never silent.
std::vector<Warning> with_nul_byte_warning(std::vector<Warning> warnings, const FileLines& text);

// The lines of a program or register editor after a file is loaded into it, for a face that
// has no editor of its own (the terminal) and must store what the window would store: the
// editor holds every file line followed by a line end, so its text ends with a line break
// and has an empty last line; an empty file leaves the editor empty.
inline std::vector<std::string> editor_lines_after_loading(std::vector<std::string> file_lines) {
  if (!file_lines.empty()) file_lines.emplace_back();
  return file_lines;
}

}  // namespace mk61x
