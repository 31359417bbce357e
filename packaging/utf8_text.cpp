// Writes a program or register file as UTF-8 with LF line ends, as less and the editors of
// this platform read text:
//   mk61x_utf8_text IN OUT
// IN is read as both programs read their files (cp1251 or UTF-8, any line ends), and every
// line is written through the core's codec, so the copy means to the programs what IN does.
#include <cstdio>
#include <fstream>

#include "calculator/file_lines.h"
#include "calculator/unicode.h"

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: mk61x_utf8_text IN OUT\n");
    return 2;
  }
  const mk61x::FileRead read = mk61x::read_file_lines(argv[1]);
  if (!read.ok) {
    std::fprintf(stderr, "mk61x_utf8_text: %s: %s\n", argv[1], read.error.c_str());
    return 1;
  }
  // A UTF-8 character that cp1251 lacks would not come through; no program file has one.
  if (read.text.unmapped > 0) {
    std::fprintf(stderr, "mk61x_utf8_text: %s: %zu characters the programs cannot read\n", argv[1], read.text.unmapped);
    return 1;
  }
  std::ofstream out(argv[2], std::ios::binary);
  for (const std::string& line : read.text.lines) out << mk61x::unicode::utf8_of(line) << '\n';
  out.close();
  if (!out) {
    std::fprintf(stderr, "mk61x_utf8_text: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
