#include "calculator/file_lines.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "base/cp1251.h"

namespace mk61x {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Calls on_line with each line of the text, without its end: CR LF, CR or LF. CR and LF
// never stand inside a UTF-8 sequence, so UTF-8 splits like cp1251.
template <typename OnLine>
void for_each_line(std::string_view text, OnLine on_line) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    on_line(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) on_line(text.substr(start));
}

std::vector<std::string> split_lines(std::string_view text) {
  std::vector<std::string> lines;
  for_each_line(text, [&](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

std::size_t line_count(std::string_view text) {
  std::size_t lines = 0;
  for_each_line(text, [&](std::string_view) { ++lines; });
  return lines;
}

}  // namespace

FileText decode_file_text(std::string_view bytes) {
  bytes = bytes.substr(0, bytes.find('\0'));
  FileText result;
  result.utf8 = bytes.starts_with(kByteOrderMark);
  if (result.utf8) bytes.remove_prefix(kByteOrderMark.size());
  result.utf8 = result.utf8 || cp1251::looks_like_utf8(bytes);
  result.lines = split_lines(bytes);
  result.unmapped_by_line.assign(result.lines.size(), 0);
  if (!result.utf8) return result;
  for (std::size_t i = 0; i < result.lines.size(); ++i) {
    cp1251::Encoded encoded = cp1251::from_utf8(result.lines[i]);
    result.lines[i] = std::move(encoded.text);
    result.unmapped_by_line[i] = encoded.unmapped;
    result.unmapped += encoded.unmapped;
  }
  return result;
}

FileReadResult read_text_file(const std::filesystem::path& path) {
  FileReadResult result;
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (ec || !std::filesystem::exists(status)) {
    result.error = "no such file";
    return result;
  }
  if (std::filesystem::is_directory(status)) {
    result.error = "is a directory";
    return result;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    result.error = "cannot be opened for reading";
    return result;
  }
  return read_text(in);
}

FileReadResult read_text(std::istream& in) {
  FileReadResult result;
  // Read up to one byte past the limit: a file that grows meanwhile, or a device, is refused
  // too. In pieces, so that a short text costs no 16 MB buffer.
  constexpr std::size_t kPiece = 64 * 1024;
  std::string bytes;
  while (bytes.size() <= kMaxTextFileSize) {
    const std::size_t have = bytes.size();
    const std::size_t want = std::min<std::size_t>(kPiece, kMaxTextFileSize + 1 - have);
    bytes.resize(have + want);
    in.read(bytes.data() + have, static_cast<std::streamsize>(want));
    bytes.resize(have + static_cast<std::size_t>(in.gcount()));
    if (!in) break;
  }
  if (in.bad()) {
    result.error = "cannot be read";
    return result;
  }
  if (bytes.size() > kMaxTextFileSize) {
    result.error = "is larger than 16 MB";
    return result;
  }
  // Counted before any line is made: a text of millions of empty lines costs nothing then.
  const std::string_view text = std::string_view(bytes).substr(0, bytes.find('\0'));
  if (line_count(text) > kMaxTextLines) {
    result.error = "has more than " + std::to_string(kMaxTextLines) +
                   " lines: more than a program text or a register file of this calculator can use";
    return result;
  }
  result.ok = true;
  result.text = decode_file_text(bytes);
  return result;
}

std::string encode_file_text(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) {
    out += line;
    out += "\r\n";
  }
  return out;
}

}  // namespace mk61x
