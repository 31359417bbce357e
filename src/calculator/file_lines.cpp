#include "calculator/file_lines.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "asm/text_warning.h"
#include "base/cp1251.h"
#include "calculator/warnings_of.h"

namespace mk61x {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";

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

std::size_t line_count(std::string_view text) {
  std::size_t lines = 0;
  for_each_line(text, [&](std::string_view) { ++lines; });
  return lines;
}

// The offset of the first NUL code unit of UTF-16 `units` (from their start), or npos.
std::size_t nul_unit(std::string_view units) {
  for (std::size_t pos = 0; pos + 1 < units.size(); pos += 2)
    if (units[pos] == '\0' && units[pos + 1] == '\0') return pos;
  return std::string_view::npos;
}

// The file's text before its lines are made: UTF-8 or cp1251 bytes up to the NUL, without
// a byte order mark, and where the NUL stood.
class FileBytes {
 public:
  explicit FileBytes(std::string_view bytes) {
    const bool little_endian = bytes.starts_with(kUtf16LittleEndianMark);
    if (little_endian || bytes.starts_with(kUtf16BigEndianMark)) {
      encoding_ = FileEncoding::Utf16;
      const std::string_view units = bytes.substr(kUtf16LittleEndianMark.size());
      const std::size_t nul = nul_unit(units);
      if (nul != std::string_view::npos) nul_offset_ = kUtf16LittleEndianMark.size() + nul;
      decoded_ = cp1251::utf16_to_utf8(units.substr(0, nul), !little_endian);
      text_ = decoded_;
    } else {
      nul_offset_ = bytes.find('\0');
      text_ = bytes.substr(0, nul_offset_);
      if (text_.starts_with(kByteOrderMark)) {
        encoding_ = FileEncoding::Utf8;
        text_.remove_prefix(kByteOrderMark.size());
      } else if (cp1251::looks_like_utf8(text_)) {
        encoding_ = FileEncoding::Utf8;
      }
    }
    file_size_ = bytes.size();
  }
  FileBytes(const FileBytes&) = delete;
  FileBytes& operator=(const FileBytes&) = delete;

  std::string_view text() const { return text_; }

  FileLines lines() const {
    FileLines result;
    result.encoding = encoding_;
    for_each_line(text_, [&](std::string_view line) { result.lines.emplace_back(line); });
    result.unmapped_by_line.assign(result.lines.size(), 0);
    if (nul_offset_ != std::string_view::npos) {
      // A text that ends in a line break has the NUL on a line of its own.
      const bool ends_open = !text_.empty() && text_.back() != '\r' && text_.back() != '\n';
      result.nul = NulByte{.offset = nul_offset_,
                           .line = result.lines.size() + (ends_open ? 0 : 1),
                           .bytes_not_read = file_size_ - nul_offset_};
    }
    if (encoding_ == FileEncoding::Cp1251) return result;
    for (std::size_t i = 0; i < result.lines.size(); ++i) {
      cp1251::Encoded encoded = cp1251::from_utf8(result.lines[i]);
      result.lines[i] = std::move(encoded.text);
      result.unmapped_by_line[i] = encoded.unmapped;
      result.unmapped += encoded.unmapped;
    }
    return result;
  }

 private:
  FileEncoding encoding_ = FileEncoding::Cp1251;
  std::string decoded_;  // a UTF-16 file's text as UTF-8
  std::string_view text_;
  std::size_t nul_offset_ = std::string_view::npos;
  std::size_t file_size_ = 0;
};

}  // namespace

FileLines decode_file_lines(std::string_view bytes) { return FileBytes(bytes).lines(); }

BytesRead read_file_bytes(const std::filesystem::path& path, std::size_t most) {
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (ec || !std::filesystem::exists(status)) return {.bytes = std::nullopt, .error = "no such file"};
  if (std::filesystem::is_directory(status)) return {.bytes = std::nullopt, .error = "is a directory"};
  std::ifstream in(path, std::ios::binary);
  if (!in) return {.bytes = std::nullopt, .error = "cannot be opened for reading"};
  return read_stream_bytes(in, most);
}

BytesRead read_stream_bytes(std::istream& in, std::size_t most) {
  // In pieces, so that a short text costs no buffer of the limit's size.
  constexpr std::size_t kPiece = 64 * 1024;
  std::string bytes;
  while (bytes.size() <= most) {
    const std::size_t have = bytes.size();
    const std::size_t want = std::min<std::size_t>(kPiece, most + 1 - have);
    bytes.resize(have + want);
    in.read(bytes.data() + have, static_cast<std::streamsize>(want));
    bytes.resize(have + static_cast<std::size_t>(in.gcount()));
    if (!in) break;
  }
  if (in.bad()) return {.bytes = std::nullopt, .error = "cannot be read"};
  return {.bytes = std::move(bytes), .error = {}};
}

namespace {

FileRead lines_of_read(const BytesRead& read) {
  if (!read.bytes) {
    FileRead result;
    result.error = read.error;
    return result;
  }
  return read_byte_lines(*read.bytes);
}

}  // namespace

FileRead read_file_lines(const std::filesystem::path& path) { return lines_of_read(read_file_bytes(path)); }

FileRead read_stream_lines(std::istream& in) { return lines_of_read(read_stream_bytes(in)); }

FileRead read_byte_lines(std::string_view bytes) {
  FileRead result;
  if (bytes.size() > kMaxTextFileSize) {
    result.error = "is larger than 16 MB";
    return result;
  }
  const FileBytes file(bytes);
  // Counted before any line is made: a text of millions of empty lines costs nothing then.
  if (line_count(file.text()) > kMaxTextLines) {
    result.error = "has more than " + std::to_string(kMaxTextLines) +
                   " lines: more than a program text or a register file of this calculator can use";
    return result;
  }
  result.ok = true;
  result.text = file.lines();
  return result;
}

std::string encode_file_lines(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) {
    out += line;
    out += "\r\n";
  }
  return out;
}

std::vector<Warning> with_nul_byte_warning(std::vector<Warning> warnings, const FileLines& text) {
  // No line read lies past the NUL's, so the warnings stay in the order of their lines.
  if (text.nul) {
    std::vector<Warning> nul =
        warnings_of({make_warning(text.nul->line, WarningKind::NulByte,
                                  {std::to_string(text.nul->offset), std::to_string(text.nul->bytes_not_read)})});
    warnings.push_back(std::move(nul.front()));
  }
  return warnings;
}

}  // namespace mk61x
