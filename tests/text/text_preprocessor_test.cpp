#include "text/text_preprocessor.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support.h"

namespace mk61x {
namespace {
using testing::cp;
using ::testing::ElementsAre;

using Lines = std::vector<std::string>;

Lines prepare(const Lines& source) {
  TextPreprocessor preprocessor;
  preprocessor.run(StringList(source));
  EXPECT_EQ(preprocessor.line_count(), static_cast<int>(preprocessor.prepared_lines().count()));
  return preprocessor.prepared_lines().items();
}

struct Case {
  const char* source;                 // UTF-8
  std::vector<const char*> prepared;  // UTF-8
};

void expect_cases(const std::vector<Case>& cases) {
  for (const auto& c : cases) {
    EXPECT_EQ(prepare({cp(c.source)}), testing::cp_lines(c.prepared)) << c.source;
  }
}

TEST(TextPreprocessor, CommentsAndBlankLines) {
  EXPECT_THAT(prepare({"", "   ", "\t\r", "; note", "   ;", ";;"}), ::testing::IsEmpty());
  expect_cases({
      {"x-П0 ; store", {"x-П0"}},
      {"  x-П0  ", {"  x-П0  "}},  // no comment: the line keeps its spaces
      {"  x-П0  ;", {"x-П0"}},     // a comment trims what is left
      {"БП ; to ; end", {"БП"}},   // the first ";" starts the comment
      {"; !5", {}},                // a number inside a comment is no number
      {"!1.5 ; half", {"1", ".", "5"}},
  });
}

TEST(TextPreprocessor, NumberLinesBecomeKeysInKeyboardOrder) {
  expect_cases({
      {"!3.14", {"3", ".", "1", "4"}},
      {"! 2.5E-3", {"2", ".", "5", "ВП", "3", "/-/"}},
      {"!-2.5e3", {"2", ".", "5", "/-/", "ВП", "3"}},
      {"!-7", {"7", "/-/"}},
      {"!-1E-2", {"1", "/-/", "ВП", "2", "/-/"}},
      {"!+4", {"4"}},
      {"!12.5E-3", {"1", "2", ".", "5", "ВП", "3", "/-/"}},
      {"!-0.5", {"0", ".", "5", "/-/"}},
      {"!1е2", {"1", "ВП", "2"}},  // Cyrillic е
      {"!1Е2", {"1", "ВП", "2"}},  // Cyrillic Е
      {"!1e2e3", {"1", "ВП", "2", "ВП", "3"}},
      {"!5-3", {"5", "3", "/-/"}},
      {"!1 000", {"1", " ", "0", "0", "0"}},
      {"!1!2", {"1", "!", "2"}},
      {"!1e+2", {"1", "ВП", "2"}},
  });
}

TEST(TextPreprocessor, LabelStaysOnTheFirstKey) {
  expect_cases({
      {"A!12", {"A1", "2"}},
      {"x!7", {"x7"}},
      {"loop: ! 3.14", {"loop:3", ".", "1", "4"}},
      {"A!-5", {"A5", "/-/"}},
      {"A!+5", {"A5"}},
      {"A!-E5", {"A/-/", "ВП", "5"}},
      {"!E5", {"ВП", "5"}},
      {"A!E5", {"AВП", "5"}},
      {"A!", {}},  // no key, so no line for the label either
      {" 7 : ! 1 ; start", {"7 :1"}},
  });
}

TEST(TextPreprocessor, AnyBytesGiveADefinedResult) {
  expect_cases({
      {"!", {}},
      {"!.", {"."}},
      {"!E", {"ВП"}},
      {"!-", {"/-/"}},
      {"!+", {}},
      {"!1E-", {"1", "ВП", "/-/"}},
      {"!!", {"!"}},
      {"!abc", {"a", "b", "c"}},  // stray characters pass on as lines
      {"!-e", {"/-/", "ВП"}},
  });
  EXPECT_THAT(prepare({"\x01x-\xCF\x30\x7F"}), ElementsAre("\x01x-\xCF\x30\x7F"));
  EXPECT_THAT(prepare({"!\xFF\x80"}), ElementsAre("\xFF", "\x80"));
  const std::string long_line(100000, 'x');
  EXPECT_THAT(prepare({long_line}), ElementsAre(long_line));
  EXPECT_EQ(prepare({"!" + std::string(100000, '7')}).size(), 100000u);
}

TEST(TextPreprocessor, EachRunStartsAnEmptyList) {
  TextPreprocessor preprocessor;
  preprocessor.run(StringList({"!12", cp("С/П")}));
  EXPECT_EQ(preprocessor.line_count(), 3);
  preprocessor.prepared_lines().set(0, "1");  // the assembler rewrites lines in place
  EXPECT_THAT(preprocessor.prepared_lines().items(), ElementsAre("1", "2", cp("С/П")));
  preprocessor.run(StringList({"; nothing"}));
  EXPECT_EQ(preprocessor.line_count(), 0);
  EXPECT_EQ(preprocessor.prepared_lines().get(0), nullptr);
}

TEST(TextPreprocessor, WholeProgramInOrder) {
  const Lines source = {
      cp("; mean of two"), cp("x-П0"), "", cp("A: ! -1.5e-2 ; a constant"), cp("+"), cp("БП"), "A", cp("С/П")};
  EXPECT_EQ(prepare(source),
            (Lines{cp("x-П0"), "A:1", ".", "5", "/-/", cp("ВП"), "2", "/-/", "+", cp("БП"), "A", cp("С/П")}));
}

// Every prepared line knows the source line it came from, so that a warning about it names
// the line as the user wrote it; every key of a number names the number line.
TEST(TextPreprocessor, KeepsTheSourceLineOfEveryPreparedLine) {
  TextPreprocessor preprocessor;
  preprocessor.run(StringList({cp("; mean"), cp("x-П0"), "", "A: ! -1.5 ; a constant", "   ;", "!1 000", cp("С/П")}));
  EXPECT_THAT(preprocessor.source_lines(), ElementsAre(1, 3, 3, 3, 3, 5, 5, 5, 5, 5, 6));
  ASSERT_EQ(preprocessor.number_lines().size(), 2u);
  EXPECT_EQ(preprocessor.number_lines()[0].source_line, 3u);
  EXPECT_EQ(preprocessor.number_lines()[0].number, "-1.5");
  EXPECT_EQ(preprocessor.number_lines()[1].source_line, 5u);
  EXPECT_EQ(preprocessor.number_lines()[1].number, "1 000");

  preprocessor.run(StringList({"!2"}));
  EXPECT_THAT(preprocessor.source_lines(), ElementsAre(0));
  EXPECT_EQ(preprocessor.number_lines().size(), 1u);
}

// Number lines make one line per key: a text that would make more lines than any program
// can use leaves none, and says so; one that makes exactly as many is prepared in full.
TEST(TextPreprocessor, ATextTooLongForAnyProgramLeavesNoLine) {
  for (const std::size_t digits : {kMaxPreparedLines, kMaxPreparedLines + 1}) {
    TextPreprocessor preprocessor;
    preprocessor.run(StringList({"!" + std::string(digits, '7')}));
    EXPECT_EQ(preprocessor.too_long(), digits > kMaxPreparedLines);
    EXPECT_EQ(preprocessor.prepared_lines().count(), digits > kMaxPreparedLines ? 0u : digits);
    EXPECT_EQ(preprocessor.source_lines().size(), preprocessor.prepared_lines().count());
  }
}

}  // namespace
}  // namespace mk61x
