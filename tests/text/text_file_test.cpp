/*
 * Checks how file bytes become cp1251 lines and back, and which paths the reader turns down.
 * Decoding and encoding are tested on strings in memory; the reader is tested on real files in a
 * temporary directory.
 */
#include "text/text_file.h"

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
  // Plain ASCII counts as not UTF-8. The bytes C8 CF 30 are no valid UTF-8 sequence, so they are
  // kept as cp1251.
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
  };
  for (const auto& c : cases) {
    const FileText t = decode_file_text(c.bytes);
    EXPECT_EQ(t.lines, c.lines) << testing::utf8(c.bytes);
    EXPECT_EQ(t.utf8, c.utf8);
  }
  // One character of three bytes with no cp1251 counterpart becomes a single question mark and
  // counts once.
  const FileText chinese = decode_file_text("\xE4\xB8\xAD\n");
  EXPECT_EQ(chinese.lines, Lines{"?"});
  EXPECT_EQ(chinese.unmapped, 1u);
}

TEST(TextFile, WritingUsesCrLfAfterEveryLine) {
  EXPECT_EQ(encode_file_text({"51", "10"}), "51\r\n10\r\n");
  EXPECT_EQ(encode_file_text({}), "");
  const Lines lines = {cp("ИП0"), "", "x"};
  EXPECT_EQ(decode_file_text(encode_file_text(lines)).lines, lines);
}

TEST(TextFile, ReadingRefusesWhatIsNoReadableFile) {
  // The process id keeps test runs going on at the same time out of each other's directory.
  const auto dir = std::filesystem::temp_directory_path() / ("mk61x_text_file_test_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  EXPECT_EQ(read_text_file(dir / "missing").error, "no such file");
  EXPECT_EQ(read_text_file(dir).error, "is a directory");
  {
    std::ofstream big(dir / "big", std::ios::binary);
    // Seeking to the limit and writing one byte makes the file exactly one byte too large. The
    // block closes the stream, so the data is on file before it is read.
    big.seekp(static_cast<std::streamoff>(kMaxTextFileSize));
    big.put('x');
  }
  EXPECT_EQ(read_text_file(dir / "big").error, "is larger than 16 MB");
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
