#include "asm/assembler.h"

#include <gtest/gtest.h>

#include "assembler_test_support.h"
#include "test_support.h"

namespace mk61x {
namespace {

using std::chrono::milliseconds;
using testing::Assembled;
using testing::assemble_at_once;
using testing::assemble_paced;
using testing::cp;

std::vector<std::string> cp_lines(const std::vector<const char*>& utf8) {
  std::vector<std::string> lines;
  for (const char* line : utf8) lines.push_back(cp(line));
  return lines;
}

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

INSTANTIATE_TEST_SUITE_P(Labels, OneLine, ::testing::Values(
    LineCase{"12: С/П", "50"}, LineCase{"  loop:  x-П0 ", "40"}, LineCase{"12:", "00"}, LineCase{"K:", "00"},
    LineCase{"a:b: Cx", "0D"}));  // only the first ":" ends the label; "b: Cx" is looked up

// The division key ":" written alone is never a label.
INSTANTIATE_TEST_SUITE_P(Colons, OneLine, ::testing::Values(
    LineCase{":", "13"}, LineCase{"  :", "13"}, LineCase{":x", "23"}, LineCase{"K/", "29"}));

// No alias: the leading hexadecimal digits are the code.
INSTANTIATE_TEST_SUITE_P(HexadecimalFallback, OneLine, ::testing::Values(
    LineCase{"5", "05"}, LineCase{"12", "12"}, LineCase{"0012", "12"}, LineCase{"0E", "0E"}, LineCase{"abc", "ABC"},
    LineCase{"a5", "A5"}, LineCase{"1f2g", "1F2"}, LineCase{"123456789", "23456789"},
    LineCase{"FFFFFFFFF", "FFFFFFFF"}, LineCase{"zz", "00"}, LineCase{"7: 3", "03"}));

TEST(AssemblerLines, StrayBytesStillGiveACodeEach) {
  const Assembled result = assemble_at_once({"\x01\x02", "\xFF\xFE", "\x80\x98", "#$%", " \t "});
  EXPECT_EQ(result.program, (std::vector<std::string>{"00", "00", "00", "57", "00"}));
}

TEST(AssemblerLines, AnEmptyLineGivesNoCode) {
  const Assembled result = assemble_at_once(cp_lines({"Cx", "", "С/П"}));
  EXPECT_EQ(result.program, (std::vector<std::string>{"0D", "50"}));
}

// ---- Operands and labels ----

struct ProgramCase {
  const char* name;
  std::vector<const char*> lines;     // UTF-8 prepared lines
  std::vector<const char*> codes;     // the program list
  std::vector<const char*> prepared;  // the prepared lines after the walk
};

void PrintTo(const ProgramCase& c, std::ostream* os) { *os << c.name; }

class Operands : public ::testing::TestWithParam<ProgramCase> {};

TEST_P(Operands, ResolveAsTheLabelsSay) {
  const Assembled result = assemble_at_once(cp_lines(GetParam().lines));
  EXPECT_EQ(result.program, cp_lines(GetParam().codes));
  EXPECT_EQ(result.prepared, cp_lines(GetParam().prepared));
}

TEST_P(Operands, PacedWalkGivesTheSame) {
  const Assembled at_once = assemble_at_once(cp_lines(GetParam().lines));
  const Assembled paced = assemble_paced(cp_lines(GetParam().lines));
  EXPECT_EQ(paced.finished, 1);
  EXPECT_EQ(paced.program, at_once.program);
  EXPECT_EQ(paced.prepared, at_once.prepared);
}

INSTANTIATE_TEST_SUITE_P(Cases, Operands, ::testing::Values(
    ProgramCase{"NumberWithoutMatchingLabelIsAStep",
                {"00: БП", "01: 12"}, {"51", "12"}, {"00: БП", "01: 12"}},
    ProgramCase{"LabelBeforeItsJump",
                {"Cx", "Cx", "Cx", "loop: x-П0", "БП", "loop"}, {"0D", "0D", "0D", "40", "51", "03"},
                {"Cx", "Cx", "Cx", "loop: x-П0", "БП", "3"}},
    ProgramCase{"LabelAfterItsJump",
                {"БП", "end", "Cx", "end: С/П"}, {"51", "03", "0D", "50"}, {"БП", "3", "Cx", "end: С/П"}},
    ProgramCase{"NumberMatchesANumericLabel",
                {"БП", "12", "Cx", "12: С/П"}, {"51", "03", "0D", "50"}, {"БП", "3", "Cx", "12: С/П"}},
    ProgramCase{"NumbersCompareAsNumbers",
                {"БП", "5", "Cx", "Cx", "Cx", "Cx", "Cx", "05: С/П"}, {"51", "07", "0D", "0D", "0D", "0D", "0D", "50"},
                {"БП", "7", "Cx", "Cx", "Cx", "Cx", "Cx", "05: С/П"}},
    ProgramCase{"NumberWithoutAnyLabelIsKept",
                {"БП", "20", "Cx"}, {"51", "20", "0D"}, {"БП", "20", "Cx"}},
    ProgramCase{"ZeroMatchesEveryLabelThatReadsAsZero",
                {"a: Cx", "БП", "0", "b: Cx"}, {"0D", "51", "03", "0D"}, {"a: Cx", "БП", "3", "b: Cx"}},
    ProgramCase{"TheLaterOfTwoEqualLabelsWins",
                {"a: Cx", "a: Cx", "БП", "a"}, {"0D", "0D", "51", "01"}, {"a: Cx", "a: Cx", "БП", "1"}},
    ProgramCase{"LabelsIgnoreLetterCase",
                {"Loop: Cx", "БП", "LOOP", "  My Label : Cx", "ПП", "my label"}, {"0D", "51", "00", "0D", "53", "03"},
                {"Loop: Cx", "БП", "0", "  My Label : Cx", "ПП", "3"}},
    ProgramCase{"UnknownLabelStaysAndIsReadLikeAnyLine",
                {"БП", "sin", "ПП", "nowhere"}, {"51", "1C", "53", "00"}, {"БП", "sin", "ПП", "nowhere"}},
    ProgramCase{"EveryAddressCodeTakesAJumpOperand",
                {"loop: Cx", "FL0", "loop", "x#0", "loop", "Fx>=0", "loop", "Fx<0", "loop", "Fx=0", "loop", "L1",
                 "loop", "L2", "loop", "L3", "loop", "ПП", "loop", "goto", "loop"},
                {"0D", "5D", "00", "57", "00", "59", "00", "5C", "00", "5E", "00", "5B", "00", "58", "00", "5A", "00",
                 "53", "00", "51", "00"},
                {"loop: Cx", "FL0", "0", "x#0", "0", "Fx>=0", "0", "Fx<0", "0", "Fx=0", "0", "L1", "0", "L2", "0",
                 "L3", "0", "ПП", "0", "goto", "0"}},
    ProgramCase{"ACodeWrittenInHexadecimalTakesItsOperandToo",
                {"51", "loop", "loop: С/П"}, {"51", "02", "50"}, {"51", "2", "loop: С/П"}},
    ProgramCase{"AnOperandLineLosesItsOwnLabel",
                {"БП", "x: loop", "loop: С/П"}, {"51", "02", "50"}, {"БП", "2", "loop: С/П"}},
    ProgramCase{"RegisterOperandsAreNeverResolved",
                {"12: x-П", "12", "П-x", "100", "100: Cx"}, {"4F", "12", "6F", "100", "0D"},
                {"12: x-П", "12", "П-x", "100", "100: Cx"}},
    ProgramCase{"RegistersWithTheirSymbolTakeNoOperand",
                {"x-Пa", "5", "ИПе", "3", "П->xd", "x-П", "7"}, {"4A", "05", "6E", "03", "6D", "4F", "07"},
                {"x-Пa", "5", "ИПе", "3", "П->xd", "x-П", "7"}},
    ProgramCase{"AColonLineBetweenAJumpAndItsOperand",  // ":" resets the walk, not the pending operand
                {"a: Cx", "БП", ":", "a"}, {"0D", "51", "13", "00"}, {"a: Cx", "БП", ":", "0"}},
    ProgramCase{"AnEmptyOperandAfterItsLabelStays",
                {"БП", "7:", "С/П", "БП", "x:", "x: Cx"}, {"51", "00", "50", "51", "00", "0D"},
                {"БП", "7:", "С/П", "БП", "x:", "x: Cx"}},
    ProgramCase{"AJumpAtTheEndHasNoOperand",
                {"Cx", "БП"}, {"0D", "51"}, {"Cx", "БП"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A prepared text longer than 12001 lines (number lines expand into several) is walked to
// its end with its labels resolved; the engine loads only the first 12000 steps.
TEST(AssemblerLongText, LabelsPastTwelveThousandLinesResolve) {
  std::vector<std::string> lines = cp_lines({"БП", "far", "ПП", "12001"});
  lines.resize(12001, "Cx");
  lines.push_back("12001: Cx");  // line 12001
  lines.push_back(cp("БП"));
  lines.push_back("near");
  lines.push_back(cp("far: С/П"));  // line 12004
  lines.push_back("near: Cx");      // line 12005
  const Assembled at_once = assemble_at_once(lines);
  ASSERT_EQ(at_once.program.size(), lines.size());
  EXPECT_EQ(at_once.prepared[1], "12004");
  EXPECT_EQ(at_once.prepared[3], "12001");
  EXPECT_EQ(at_once.prepared[12003], "12005");
  EXPECT_EQ(at_once.program[1], "12004");
  EXPECT_EQ(at_once.program[12003], "12005");
  EXPECT_EQ(at_once.program[12004], "50");

  const Assembled paced = assemble_paced(lines);
  EXPECT_EQ(paced.program, at_once.program);
  EXPECT_EQ(paced.prepared, at_once.prepared);
}

// ---- The paced walk ----

class PacedWalk : public ::testing::Test {
 protected:
  void load(const std::vector<const char*>& utf8) {
    prepared.clear();
    for (const std::string& line : cp_lines(utf8)) prepared.append(line);
  }
  void tick(int ms) { clock.advance(milliseconds(ms)); }

  ManualClock clock;
  StringList prepared;
  StringList program;
  Assembler assembler{prepared, program, clock};
  int finished = 0;
  std::vector<std::string> announced;

  void SetUp() override {
    assembler.on_finished = [this] { ++finished; };
    assembler.on_code_appended = [this](const std::string& code) { announced.push_back(code); };
  }
};

TEST_F(PacedWalk, AnEmptyListFinishesBeforeTheRequestReturns) {
  assembler.assemble();
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(program.count(), 0u);
  EXPECT_EQ(clock.run_until_idle(), 0u);
}

TEST_F(PacedWalk, StepZeroRunsAtOnceAndEveryLaterStepWaitsForThePaceTimer) {
  load({"БП", "a", "a: Cx", "С/П"});
  assembler.assemble();
  EXPECT_EQ(*prepared.get(1), "a");
  tick(12);  // line 1: the operand
  EXPECT_EQ(*prepared.get(1), "2");
  tick(12 + 12);  // lines 2 and 3
  tick(11);
  EXPECT_EQ(program.count(), 0u) << "the codes come only when the walk has passed the last line";
  EXPECT_EQ(finished, 0);
  tick(1);  // 4 lines x 12 ms
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(program.items(), (std::vector<std::string>{"51", "02", "0D", "50"}));
  EXPECT_EQ(announced, program.items());
}

TEST_F(PacedWalk, TheGuardTimerCarriesTheWalkOverAnEmptyLine) {
  load({"Cx", "", "С/П"});
  assembler.assemble();
  tick(12);  // line 1 is empty: only the guard runs now, armed at 12 ms
  tick(72);  // the guard at 72 ms arms the pace timer, line 2 at 84 ms
  tick(11);
  EXPECT_EQ(finished, 0);
  tick(1);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(program.items(), (std::vector<std::string>{"0D", "50"}));
}

TEST_F(PacedWalk, ColonLinesLeaveTheGuardRunningWithoutExtraSteps) {
  load({":", ":", ":", ":", ":", ":", "Cx"});
  assembler.assemble();
  tick(83);
  EXPECT_EQ(finished, 0);
  tick(1);  // 7 lines x 12 ms: the guard's expiry at 60 ms added no step
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(program.count(), 7u);
  clock.run_until_idle();
  EXPECT_EQ(finished, 1);
}

TEST_F(PacedWalk, AnEmptyOperandAfterItsLabelDoesNotStallTheWalk) {
  load({"БП", "7:", "С/П"});
  assembler.assemble();
  tick(36);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(program.items(), (std::vector<std::string>{"51", "00", "50"}));
}

// A request that follows one whose last code took an operand that never came starts clean.
struct StaleFlagCase {
  const char* name;
  std::vector<const char*> first, second, second_codes;
};

void PrintTo(const StaleFlagCase& c, std::ostream* os) { *os << c.name; }

class FreshRequest : public PacedWalk, public ::testing::WithParamInterface<StaleFlagCase> {};

TEST_P(FreshRequest, DoesNotTakeItsFirstLineForTheLastRequestsOperand) {
  load(GetParam().first);
  assembler.assemble();
  clock.run_until_idle();
  program.clear();
  load(GetParam().second);
  assembler.assemble();
  clock.run_until_idle();
  EXPECT_EQ(finished, 2);
  EXPECT_EQ(program.items(), cp_lines(GetParam().second_codes));
}

INSTANTIATE_TEST_SUITE_P(Cases, FreshRequest, ::testing::Values(
    StaleFlagCase{"AfterAJump", {"Cx", "БП"}, {"0", "end: С/П"}, {"00", "50"}},
    StaleFlagCase{"AfterARegisterStore", {"x-П"}, {"БП", "end", "end: С/П"}, {"51", "02", "50"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PacedWalk, ANewRequestDuringAWalkStartsOverWithOneCodePass) {
  load({"БП", "a", "Cx", "Cx", "Cx", "a: С/П"});
  assembler.assemble();
  tick(12 * 3 + 5);
  const std::vector<const char*> second = {"b: Cx", "ПП", "b", "С/П"};
  load(second);  // the window prepares the text afresh for every request
  assembler.assemble();
  clock.run_until_idle();
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(program.items(), assemble_at_once(cp_lines(second)).program);
  EXPECT_EQ(announced, program.items());
}

TEST_F(PacedWalk, AnEmptyRequestDuringAWalkEndsIt) {
  load({"БП", "a", "Cx", "a: С/П"});
  assembler.assemble();
  tick(12);
  prepared.clear();
  assembler.assemble();
  EXPECT_EQ(finished, 1);
  clock.run_until_idle();
  EXPECT_EQ(finished, 1) << "the old walk's timers must not start a second code pass";
  EXPECT_EQ(program.count(), 0u);
}

TEST_F(PacedWalk, ARequestFromInsideTheCodePassStopsItAfterTheCurrentLine) {
  load({"Cx", "Cx", "Cx"});
  const std::vector<const char*> second = {"БП", "b", "b: С/П"};
  assembler.on_code_appended = [&](const std::string& code) {
    announced.push_back(code);
    if (announced.size() == 1) {
      load(second);
      assembler.assemble();
    }
  };
  assembler.assemble();
  clock.run_until_idle();
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(program.items(), (std::vector<std::string>{"0D", "51", "02", "50"}));
}

}  // namespace
}  // namespace mk61x
