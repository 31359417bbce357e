// Any file bytes read as lines: no line holds a line end or a NUL, a NUL that ends the text is
// told where it stands, reading the bytes from a file gives what decoding them gives, and
// lines written in the program's own format read back as the same lines whenever the written
// bytes cannot be taken for UTF-8 or UTF-16.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/cp1251.h"
#include "calculator/file_lines.h"
#include "fuzz_support.h"

namespace mk61x::fuzz {
namespace {

std::filesystem::path scratch_file() {
  static const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("mk61x_fuzz_file_lines_" + std::to_string(getpid()));
  return path;
}

}  // namespace
}  // namespace mk61x::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace mk61x;
  using namespace mk61x::fuzz;
  const std::string_view bytes = bytes_of(data, size);

  const FileLines text = decode_file_lines(bytes);
  for (const std::string& line : text.lines) {
    require(line.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos, "lines hold no line end or NUL");
    require(cp1251::from_utf8(cp1251::to_utf8(line)).text == line, "cp1251 lines pass the codec unchanged");
  }
  require(text.encoding != FileEncoding::Cp1251 || text.unmapped == 0,
          "only Unicode has characters cp1251 cannot hold");
  if (text.encoding == FileEncoding::Utf16) {
    require(
        !text.nul || (text.nul->offset % 2 == 0 && bytes.substr(text.nul->offset, 2) == std::string_view("\0\0", 2)),
        "UTF-16 ends at a NUL code unit");
  } else {
    require(text.nul ? text.nul->offset == bytes.find('\0') : bytes.find('\0') == std::string_view::npos,
            "the text ends at the first NUL byte, and only there");
  }
  if (text.nul) {
    require(text.nul->bytes_not_read == bytes.size() - text.nul->offset, "the bytes not read are the rest");
    require(text.nul->line == text.lines.size() || text.nul->line == text.lines.size() + 1,
            "the NUL stands on the last line read or just after it");
  }

  {
    std::ofstream out(scratch_file(), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  const FileRead read = read_file_lines(scratch_file());
  require(read.ok, "a small file reads");
  require(read.text.lines == text.lines && read.text.encoding == text.encoding && read.text.unmapped == text.unmapped &&
              read.text.nul.has_value() == text.nul.has_value(),
          "a file reads as its bytes decode");

  const std::string written = encode_file_lines(text.lines);
  const bool utf16_mark = written.starts_with("\xFF\xFE") || written.starts_with("\xFE\xFF");
  if (!cp1251::looks_like_utf8(written) && !utf16_mark) {
    require(decode_file_lines(written).lines == text.lines, "written lines read back as the same lines");
  }
  return 0;
}
