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

using Encoding = FileEncoding;
constexpr Encoding kCp1251 = Encoding::Cp1251;
constexpr Encoding kUtf8 = Encoding::Utf8;
constexpr Encoding kUtf16 = Encoding::Utf16;

TEST(TextFile, LineEndsAndEncodings) {
  // clang-format off
  struct Case { std::string bytes; Lines lines; Encoding encoding; };
  const Case cases[] = {
      {"51\r\n10\r\n", {"51", "10"}, kCp1251},
      {"51\r\n10", {"51", "10"}, kCp1251},
      {"51\n10\n", {"51", "10"}, kCp1251},          // LF only, as most editors here write
      {"51\r10\r", {"51", "10"}, kCp1251},
      {"a\r\n\r\nb\n\nc", {"a", "", "b", "", "c"}, kCp1251},
      {"\r\n", {""}, kCp1251},
      {"", {}, kCp1251},
      {"ab\0cd\r\nef", {"ab"}, kCp1251},            // up to the first NUL
      {"\xC8\xCF" "0\r\n", {cp("ИП0")}, kCp1251},   // cp1251, the program's own format
      {"\xD0\x98\xD0\x9F" "0\n", {cp("ИП0")}, kUtf8},  // the same text in UTF-8
      // The byte order mark is a signature: it goes, and the file is UTF-8.
      {"\xEF\xBB\xBF!3\n", {"!3"}, kUtf8},
      {"\xEF\xBB\xBF\xD0\x98\xD0\x9F" "0\r\n", {cp("ИП0")}, kUtf8},
      {"\xEF\xBB\xBF\r\n51", {"", "51"}, kUtf8},
      {"\xEF\xBB\xBF", {}, kUtf8},
      {"\xEF\xBB\xBF\xEF\xBB\xBF", {"\xA4"}, kUtf8},   // only the first is a signature
      {"\xC8\xEF\xBB\xBF", {cp("Ип»ї")}, kCp1251},    // not at the start: cp1251 text as ever
      // UTF-16 with its mark, in either byte order: «ИП0», CR LF, «С/П».
      {std::string("\xFF\xFE\x18\x04\x1F\x04" "0\0\r\0\n\0!\x04/\0\x1F\x04", 18), {cp("ИП0"), cp("С/П")}, kUtf16},
      {std::string("\xFE\xFF\x04\x18\x04\x1F\0" "0\0\r\0\n\x04!\0/\x04\x1F", 18), {cp("ИП0"), cp("С/П")}, kUtf16},
      {"\xFF\xFE", {}, kUtf16},
      {std::string("\xFF\xFE" "5\0\n\0" "1\0\0\0" "2\0", 12), {"5", "1"}, kUtf16},  // up to the NUL unit
      {std::string("\xFF\xFE" "5\0" "\0" "1", 6), {"5\xA4"}, kUtf16},  // half a unit of NUL is none
  };
  // clang-format on
  for (const auto& c : cases) {
    const FileLines t = decode_file_lines(c.bytes);
    EXPECT_EQ(t.lines, c.lines) << testing::utf8(c.bytes);
    EXPECT_EQ(t.encoding, c.encoding) << testing::utf8(c.bytes);
  }
}

// The text ends at the first NUL, and the reader tells where: its offset in the file, the line
// it cuts, and how many bytes were not read.
TEST(TextFile, ANulEndsTheTextAndIsToldWhere) {
  // clang-format off
  struct Case { std::string bytes; std::size_t lines; NulByte nul; };
  const Case cases[] = {
      {std::string("1\n2\n+\n\0\n5\n*\n", 12), 3, {6, 4, 6}},          // on a line of its own
      {std::string("ab\0cd\r\nef", 10), 1, {2, 1, 8}},                 // inside a line, which it cuts
      {std::string("\0" "51\r\n", 5), 0, {0, 1, 5}},                    // at the start
      {std::string("51\r\n\0", 5), 1, {4, 2, 1}},                       // the last byte
      {std::string("\xEF\xBB\xBF" "1\r\n\0", 7), 1, {6, 2, 1}},         // after the UTF-8 mark
      {std::string("\xFF\xFE" "1\0\n\0\0\0" "2\0", 10), 1, {6, 2, 4}},  // a NUL unit in UTF-16
      {std::string("\xFE\xFF\0" "1\0\0", 6), 1, {4, 1, 2}},
  };
  // clang-format on
  for (const Case& c : cases) {
    const FileLines text = decode_file_lines(c.bytes);
    EXPECT_EQ(text.lines.size(), c.lines) << testing::utf8(c.bytes);
    ASSERT_TRUE(text.nul) << testing::utf8(c.bytes);
    EXPECT_EQ(text.nul->offset, c.nul.offset) << testing::utf8(c.bytes);
    EXPECT_EQ(text.nul->line, c.nul.line) << testing::utf8(c.bytes);
    EXPECT_EQ(text.nul->bytes_not_read, c.nul.bytes_not_read) << testing::utf8(c.bytes);
  }
  EXPECT_FALSE(decode_file_lines("51\r\n10\r\n").nul);
  EXPECT_FALSE(decode_file_lines(std::string("\xFF\xFE"
                                             "5\0\0"
                                             "1",
                                             6))
                   .nul);
}

// UTF-16 halves of no surrogate pair and an odd last byte are characters without a cp1251
// form; a pair is one character.
TEST(TextFile, BrokenUtf16IsCountedAsCharactersWithoutAForm) {
  // 1, a lone lead surrogate, 2, a pair (U+1F600), a lone trail surrogate, an odd byte.
  const FileLines text =
      decode_file_lines(std::string("\xFF\xFE"
                                    "1\0\x3D\xD8"
                                    "2\0\x3D\xD8\x00\xDE\x00\xDE"
                                    "x",
                                    15));
  EXPECT_EQ(text.lines, Lines{"1\xA4"
                              "2\xA4\xA4\xA4"});
  EXPECT_EQ(text.unmapped, 4u);
}

// Characters cp1251 cannot hold are counted in all and line by line, for the warnings that
// name their lines; the mark after a signature that the rest breaks shows where bytes were lost.
TEST(TextFile, CharactersWithoutACp1251FormAreCountedByLine) {
  const FileLines text = decode_file_lines(
      "a\n\xE4\xB8\xAD"
      "b\xE4\xB8\xAD\r\nc\n");  // a, 中b中, c
  EXPECT_EQ(text.lines, (Lines{"a",
                               "\xA4"
                               "b\xA4",
                               "c"}));
  EXPECT_EQ(text.unmapped, 2u);
  EXPECT_EQ(text.unmapped_by_line, (std::vector<std::size_t>{0, 2, 0}));

  const FileLines marked = decode_file_lines("\xEF\xBB\xBF\xC8\xCF\n");  // cp1251 «ИП» after the mark
  EXPECT_EQ(marked.lines, Lines{"\xA4\xA4"});
  EXPECT_EQ(marked.unmapped_by_line, std::vector<std::size_t>{2});
  EXPECT_EQ(decode_file_lines(cp("x-П0\r\n")).unmapped_by_line, std::vector<std::size_t>{0});
}

TEST(TextFile, WritingUsesCrLfAfterEveryLine) {
  EXPECT_EQ(encode_file_lines({"51", "10"}), "51\r\n10\r\n");
  EXPECT_EQ(encode_file_lines({}), "");
  const Lines lines = {cp("ИП0"), "", "x"};
  EXPECT_EQ(decode_file_lines(encode_file_lines(lines)).lines, lines);
}

TEST(TextFile, ReadingRefusesWhatIsNoReadableFile) {
  const auto dir = std::filesystem::temp_directory_path() / ("mk61x_file_lines_test_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  EXPECT_EQ(read_file_lines(dir / "missing").error, "no such file");
  EXPECT_EQ(read_file_lines(dir).error, "is a directory");
  {
    std::ofstream big(dir / "big", std::ios::binary);
    big.seekp(static_cast<std::streamoff>(kMaxTextFileSize));
    big.put('x');
  }
  EXPECT_EQ(read_file_lines(dir / "big").error, "is larger than 16 MB");
  // Line breaks alone are refused by their count, before any line is made; as many lines as
  // the limit allows are read.
  for (const std::size_t lines : {kMaxTextLines, kMaxTextLines + 1}) {
    {
      std::ofstream many(dir / "many", std::ios::binary);
      many << std::string(lines, '\n');
    }
    const FileRead many = read_file_lines(dir / "many");
    EXPECT_EQ(many.ok, lines == kMaxTextLines);
    EXPECT_EQ(many.text.lines.size(), many.ok ? lines : 0u);
    if (!many.ok) {
      EXPECT_EQ(many.error,
                "has more than 200000 lines: more than a program text or a register file of this calculator can use");
    }
  }
  {
    std::ofstream ok(dir / "ok", std::ios::binary);
    ok << "50\n";
  }
  const FileRead r = read_file_lines(dir / "ok");
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.text.lines, Lines{"50"});
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace mk61x
