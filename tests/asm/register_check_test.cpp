// Register lines that the register transfer reads otherwise than their writer most likely
// meant: a line named for another register than the one its place fills, and a value that
// does not read as a number, each told on its line with what the calculator makes of it.
#include "asm/register_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support.h"

namespace mk61x {
namespace {

using testing::cp;

struct Case {
  // Becomes the suffix of the test's name, so it must be unique and made of letters and digits.
  const char* name;
  std::vector<const char*> lines;  // UTF-8
  std::vector<const char*> texts;  // "LINE: TEXT", UTF-8
};

// GoogleTest finds this by argument-dependent lookup; without it a failure would print the raw
// bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class RegisterCheck : public ::testing::TestWithParam<Case> {};

TEST_P(RegisterCheck, TellsEachLineAsTheTransferReadsIt) {
  const std::vector<std::string> lines = testing::cp_lines(GetParam().lines);
  std::vector<std::string> told;
  for (const TextWarning& w : check_register_lines(lines))
    told.push_back(std::to_string(w.line) + ": " + testing::utf8(w.text));
  std::vector<std::string> expected(GetParam().texts.begin(), GetParam().texts.end());
  // Comparing whole vectors pins order and count as well, so a case with no texts fails on any
  // warning.
  EXPECT_EQ(told, expected);
}

// A line's place, counted from 0, picks its register, while warnings count lines from 1. A blank
// line still takes a place, so "11:  2" on the third line goes to R2. Names may be hexadecimal
// letters in either case or decimal numbers, so "013" is right for register 13. The transfer reads
// values by other rules than text_to_number: "1,5" gives 1 here and 15 there. When name and value
// are both wrong, the name is told first.
INSTANTIATE_TEST_SUITE_P(
    Lines, RegisterCheck,
    ::testing::Values(Case{"TheViewsOwnLines",
                           {"0:  1.5", "1:  -2.5E-0003", "2:  +Inf", "3:  Nan", "4:", "5", "6:  .5", "7:  5."},
                           {}},
                      Case{"NamesInEitherCaseOrAsNumbers",
                           {"0: 1", "1: 1", "2: 1", "3: 1", "4: 1", "5: 1", "6: 1", "7: 1", "8: 1", "9: 1", "A: 1",
                            "11: 1", "c: 1", "013: 1", "e: 1", "15: 1"},
                           {}},
                      Case{"ANameOfAnotherRegister",
                           {"0:  0", "1:  -5", "2:  6", "3:  0", "4:  0", "5:  0", "a:  9.99E+99"},
                           {"7: the line is named «a», but it is the line of register 6: its value goes into R6"}},
                      Case{"ANameThatIsNoRegister",
                           {"x:  1", "", "11:  2"},
                           {"1: the line is named «x», but it is the line of register 0: its value goes into R0",
                            "3: the line is named «11», but it is the line of register 2: its value goes into R2"}},
                      Case{"ValuesThatAreNoNumbers",
                           {"0:  1,5", "1:  abc", "2:  1.5.5", "3:  2E", "4:  - 3"},
                           {"1: the value «1,5» is not a number: R0 reads it as 1",
                            "2: the value «abc» is not a number: R1 reads it as 0",
                            "3: the value «1.5.5» is not a number: R2 reads it as 15",
                            "4: the value «2E» is not a number: R3 reads it as 2",
                            "5: the value «- 3» is not a number: R4 reads it as 0"}},
                      Case{"BothOnOneLine",
                           {"7:  №"},
                           {"1: the line is named «7», but it is the line of register 0: its value goes into R0",
                            "1: the value «№» is not a number: R0 reads it as 0"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RegisterCheckBeyond, LinesPastTheLastRegisterAreNotChecked) {
  std::vector<std::string> lines(1201, "x:  y");
  const std::vector<TextWarning> warnings = check_register_lines(lines);
  // Has to stop the test on failure, since the next check indexes element 999.
  ASSERT_EQ(warnings.size(), 1001u);
  EXPECT_EQ(warnings[999].line, 500u);
  EXPECT_EQ(warnings.back().id(), "more_warnings");
  EXPECT_EQ(warnings.back().args, std::vector<std::string>{"1400"});
}

}  // namespace
}  // namespace mk61x
