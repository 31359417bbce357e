#include "calculator/file_lines.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "test_support.h"

namespace mk61x {
namespace {
using testing::cp;
using Lines = std::vector<std::string>;

TEST(TextFile, LineEndsAndEncodings) {
  struct Case { std::string bytes; Lines lines; bool utf8; };
  const Case cases[] = {
      {"51\r\n10\r\n", {"51", "10"}, false},
      {"51\r\n10", {"51", "10"}, false},
      {"51\n10\n", {"51", "10"}, false},          // LF only, as most editors here write
      {"51\r10\r", {"51", "10"}, false},
      {"a\r\n\r\nb\n\nc", {"a", "", "b", "", "c"}, false},
      {"\r\n", {""}, false},
      {"", {}, false},
      {"ab\0cd\r\nef", {"ab"}, false},            // up to the first NUL
      {"\xC8\xCF" "0\r\n", {cp("ИП0")}, false},   // cp1251, the program's own format
      {"\xD0\x98\xD0\x9F" "0\n", {cp("ИП0")}, true},  // the same text in UTF-8
      // The byte order mark is a signature: it goes, and the file is UTF-8.
      {"\xEF\xBB\xBF!3\n", {"!3"}, true},
      {"\xEF\xBB\xBF\xD0\x98\xD0\x9F" "0\r\n", {cp("ИП0")}, true},
      {"\xEF\xBB\xBF\r\n51", {"", "51"}, true},
      {"\xEF\xBB\xBF", {}, true},
      {"\xEF\xBB\xBF\xEF\xBB\xBF", {"\xA4"}, true},   // only the first is a signature
      {"\xC8\xEF\xBB\xBF", {cp("Ип»ї")}, false},    // not at the start: cp1251 text as ever
  };
  for (const auto& c : cases) {
    const FileText t = decode_file_text(c.bytes);
    EXPECT_EQ(t.lines, c.lines) << testing::utf8(c.bytes);
    EXPECT_EQ(t.utf8, c.utf8) << testing::utf8(c.bytes);
  }
}

// Characters cp1251 cannot hold are counted in all and line by line, for the warnings that
// name their lines; the mark after a signature that the rest breaks shows where bytes were lost.
TEST(TextFile, CharactersWithoutACp1251FormAreCountedByLine) {
  const FileText text = decode_file_text("a\n\xE4\xB8\xAD" "b\xE4\xB8\xAD\r\nc\n");  // a, 中b中, c
  EXPECT_EQ(text.lines, (Lines{"a", "\xA4" "b\xA4", "c"}));
  EXPECT_EQ(text.unmapped, 2u);
  EXPECT_EQ(text.unmapped_by_line, (std::vector<std::size_t>{0, 2, 0}));

  const FileText marked = decode_file_text("\xEF\xBB\xBF\xC8\xCF\n");  // cp1251 «ИП» after the mark
  EXPECT_EQ(marked.lines, Lines{"\xA4\xA4"});
  EXPECT_EQ(marked.unmapped_by_line, std::vector<std::size_t>{2});
  EXPECT_EQ(decode_file_text(cp("x-П0\r\n")).unmapped_by_line, std::vector<std::size_t>{0});
}

TEST(TextFile, WritingUsesCrLfAfterEveryLine) {
  EXPECT_EQ(encode_file_text({"51", "10"}), "51\r\n10\r\n");
  EXPECT_EQ(encode_file_text({}), "");
  const Lines lines = {cp("ИП0"), "", "x"};
  EXPECT_EQ(decode_file_text(encode_file_text(lines)).lines, lines);
}

TEST(TextFile, ReadingRefusesWhatIsNoReadableFile) {
  const auto dir = std::filesystem::temp_directory_path() / ("mk61x_text_file_test_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  EXPECT_EQ(read_text_file(dir / "missing").error, "no such file");
  EXPECT_EQ(read_text_file(dir).error, "is a directory");
  {
    std::ofstream big(dir / "big", std::ios::binary);
    big.seekp(static_cast<std::streamoff>(kMaxTextFileSize));
    big.put('x');
  }
  EXPECT_EQ(read_text_file(dir / "big").error, "is larger than 16 MB");
  // Line breaks alone are refused by their count, before any line is made; as many lines as
  // the limit allows are read.
  for (const std::size_t lines : {kMaxTextLines, kMaxTextLines + 1}) {
    {
      std::ofstream many(dir / "many", std::ios::binary);
      many << std::string(lines, '\n');
    }
    const FileReadResult many = read_text_file(dir / "many");
    EXPECT_EQ(many.ok, lines == kMaxTextLines);
    EXPECT_EQ(many.text.lines.size(), many.ok ? lines : 0u);
    if (!many.ok) {
      EXPECT_EQ(many.error, "has more than 200000 lines: more than a program text or a register file of this calculator can use");
    }
  }
  {
    std::ofstream ok(dir / "ok", std::ios::binary);
    ok << "50\n";
  }
  const FileReadResult r = read_text_file(dir / "ok");
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.text.lines, Lines{"50"});
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace mk61x
