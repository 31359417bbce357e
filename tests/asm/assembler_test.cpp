#include "asm/assembler.h"

#include <gtest/gtest.h>

#include "assembler_test_support.h"
#include "test_support.h"

namespace mk61x {
namespace {

using testing::assemble_at_once;
using testing::Assembled;
using testing::cp;
using testing::cp_lines;
using testing::ProgramCase;

// ---- What one line gives ----

struct LineCase {
  const char* line;
  const char* code;
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.line; }

class OneLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(OneLine, GivesItsCode) {
  const Assembled result = assemble_at_once({cp(GetParam().line)});
  EXPECT_EQ(result.program, std::vector<std::string>{GetParam().code});
}

INSTANTIATE_TEST_SUITE_P(Labels, OneLine,
                         ::testing::Values(LineCase{"12: С/П", "50"}, LineCase{"  loop:  x-П0 ", "40"},
                                           LineCase{"12:", "00"}, LineCase{"K:", "00"},
                                           LineCase{"a:b: Cx",
                                                    "0D"}));  // only the first ":" ends the label; "b: Cx" is looked up

// The division key ":" written alone is never a label.
INSTANTIATE_TEST_SUITE_P(Colons, OneLine,
                         ::testing::Values(LineCase{":", "13"}, LineCase{"  :", "13"}, LineCase{":x", "23"},
                                           LineCase{"K/", "29"}));

// No alias: the leading hexadecimal digits are the code.
INSTANTIATE_TEST_SUITE_P(HexadecimalFallback, OneLine,
                         ::testing::Values(LineCase{"5", "05"}, LineCase{"12", "12"}, LineCase{"0012", "12"},
                                           LineCase{"0E", "0E"}, LineCase{"abc", "ABC"}, LineCase{"a5", "A5"},
                                           LineCase{"1f2g", "1F2"}, LineCase{"123456789", "23456789"},
                                           LineCase{"FFFFFFFFF", "FFFFFFFF"}, LineCase{"zz", "00"},
                                           LineCase{"7: 3", "03"}));

TEST(AssemblerLines, StrayBytesStillGiveACodeEach) {
  const Assembled result = assemble_at_once({"\x01\x02", "\xFF\xFE", "\x80\x98", "#$%", " \t "});
  EXPECT_EQ(result.program, (std::vector<std::string>{"00", "00", "00", "57", "00"}));
}

TEST(AssemblerLines, AnEmptyLineGivesNoCode) {
  const Assembled result = assemble_at_once(cp_lines({"Cx", "", "С/П"}));
  EXPECT_EQ(result.program, (std::vector<std::string>{"0D", "50"}));
}

// ---- Operands and labels ----

class Operands : public ::testing::TestWithParam<ProgramCase> {};

TEST_P(Operands, ResolveAsTheLabelsSay) {
  const Assembled result = assemble_at_once(cp_lines(GetParam().lines));
  EXPECT_EQ(result.program, cp_lines(GetParam().codes));
  EXPECT_EQ(result.prepared, cp_lines(GetParam().prepared));
}

INSTANTIATE_TEST_SUITE_P(Cases, Operands, ::testing::ValuesIn(testing::operand_cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// A prepared text longer than 12001 lines (number lines expand into several) is walked to
// its end with its labels resolved; the engine loads only the first 12000 steps.
TEST(AssemblerLongText, LabelsPastTwelveThousandLinesResolve) {
  const std::vector<std::string> lines = testing::lines_past_twelve_thousand();
  const Assembled at_once = assemble_at_once(lines);
  ASSERT_EQ(at_once.program.size(), lines.size());
  EXPECT_EQ(at_once.prepared[1], "12004");
  EXPECT_EQ(at_once.prepared[3], "12001");
  EXPECT_EQ(at_once.prepared[12003], "12005");
  EXPECT_EQ(at_once.program[1], "12004");
  EXPECT_EQ(at_once.program[12003], "12005");
  EXPECT_EQ(at_once.program[12004], "50");
}

// ---- The walk, one step at a time ----

// What each step tells its driver: the pace period after a line read or a ":" line, the
// guard period after an empty line; and that the walk has passed its last line, after
// which the code pass appends the codes, and only then.
TEST(AssemblerWalk, EachStepSaysWhatTheNextWaitsFor) {
  using enum WalkStep;
  StringList prepared(cp_lines({"БП", "a", ":", "", "a: Cx"}));
  StringList program;
  Assembler assembler(prepared, program);
  int finished = 0;
  std::vector<std::size_t> walked;
  assembler.on_finished = [&] { ++finished; };
  assembler.on_line_walked = [&](std::size_t line, std::size_t lines) {
    walked.push_back(line);
    EXPECT_EQ(lines, 5u);
  };
  std::vector<WalkStep> steps{assembler.start()};
  while (assembler.walking()) steps.push_back(assembler.step());
  EXPECT_EQ(steps, (std::vector<WalkStep>{LineRead, LineRead, Division, Empty, LineRead, Passed}));
  EXPECT_EQ(walked, (std::vector<std::size_t>{0, 1, 2, 3, 4}));
  EXPECT_EQ(*prepared.get(1), "4");
  EXPECT_EQ(program.count(), 0u);
  assembler.finish();
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(program.items(), (std::vector<std::string>{"51", "04", "13", "0D"}));
}

TEST(AssemblerWalk, NoLinesPassAtOnce) {
  StringList prepared;
  StringList program;
  Assembler assembler(prepared, program);
  EXPECT_EQ(assembler.start(), WalkStep::Passed);
  EXPECT_FALSE(assembler.walking());
}

}  // namespace
}  // namespace mk61x
