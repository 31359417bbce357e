// The window's walk of the assembler on its two timers, as many lines a tick as its pace
// allows, with the guard timer carrying it over empty lines: the same program and the same
// rewritten lines as the walk at once, every line told in order, and the timing of every
// step, request after request, at one line a tick and at more.
#include "calculator/paced_program_store.h"

#include <gtest/gtest.h>

#include "asm/assembler_test_support.h"
#include "calculator/calculator_core.h"
#include "calculator/file_lines.h"
#include "calculator/manual_clock.h"
#include "test_support.h"

namespace mk61x {
namespace {

using std::chrono::milliseconds;
using testing::assemble_at_once;
using testing::Assembled;
using testing::cp_lines;
using testing::ProgramCase;

Assembled assemble_paced(std::vector<std::string> lines) {
  ManualClock clock;
  StringList prepared(std::move(lines));
  StringList program;
  Assembler assembler(prepared, program);
  PacedWalk walk(assembler, clock);
  int finished = 0;
  assembler.on_finished = [&] { ++finished; };
  walk.start();
  // One pace period per line and one more to end the walk; the guard may add its own.
  for (std::size_t tick = 0; finished == 0 && tick < 10 * (prepared.count() + 1); ++tick)
    clock.advance(PacedWalk::kPacePeriod);
  clock.run_until_idle();
  return {program.items(), prepared.items(), finished};
}

class PacedOperands : public ::testing::TestWithParam<ProgramCase> {};

TEST_P(PacedOperands, GiveWhatTheWalkAtOnceGives) {
  const Assembled at_once = assemble_at_once(cp_lines(GetParam().lines));
  const Assembled paced = assemble_paced(cp_lines(GetParam().lines));
  EXPECT_EQ(paced.finished, 1);
  EXPECT_EQ(paced.program, at_once.program);
  EXPECT_EQ(paced.prepared, at_once.prepared);
}

INSTANTIATE_TEST_SUITE_P(Cases, PacedOperands, ::testing::ValuesIn(testing::operand_cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The users' examples, stored by the window's paced store and at once: line for line the
// same program and the same prepared lines.
class PacedStore : public ::testing::TestWithParam<const char*> {};

TEST_P(PacedStore, GivesTheSameLineForLineAsAStoreAtOnce) {
  const FileRead file = read_file_lines(std::string(MK61X_SOURCE_DIR) + "/examples/" + GetParam() + ".61");
  ASSERT_TRUE(file.ok) << file.error;
  Calculator at_once;
  at_once.store_program_text(file.text.lines);

  Calculator paced;
  ManualClock clock;
  PacedProgramStore store(paced, clock);
  int finished = 0;
  store.on_finished = [&] { ++finished; };
  store.start(file.text.lines);
  clock.run_until_idle();
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(paced.program_list(), at_once.program_list());
  EXPECT_EQ(paced.core().preprocessor.prepared_lines().items(), at_once.core().preprocessor.prepared_lines().items());
}

INSTANTIATE_TEST_SUITE_P(Programs, PacedStore,
                         ::testing::Values("factorial", "quadratic", "gcd", "fahrenheit", "sum_of_squares"));

TEST(PacedLongText, LabelsPastTwelveThousandLinesResolveAsAtOnce) {
  const std::vector<std::string> lines = testing::lines_past_twelve_thousand();
  const Assembled at_once = assemble_at_once(lines);
  const Assembled paced = assemble_paced(lines);
  EXPECT_EQ(paced.program, at_once.program);
  EXPECT_EQ(paced.prepared, at_once.prepared);
}

// ---- The paced walk ----

class PacedWalkTest : public ::testing::Test {
 protected:
  void load(const std::vector<const char*>& utf8) {
    prepared.clear();
    for (const std::string& line : cp_lines(utf8)) prepared.append(line);
  }
  void tick(int ms) { clock.advance(milliseconds(ms)); }

  ManualClock clock;
  StringList prepared;
  StringList program;
  Assembler assembler{prepared, program};
  // One line a tick: every step has a tick of its own.
  PacedWalk walk{assembler, clock, {.most_lines = 1}};
  int finished = 0;
  std::vector<std::string> announced;

  void SetUp() override {
    assembler.on_finished = [this] { ++finished; };
    assembler.on_code_appended = [this](const std::string& code) { announced.push_back(code); };
  }
};

TEST_F(PacedWalkTest, AnEmptyListFinishesBeforeTheRequestReturns) {
  walk.start();
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(program.count(), 0u);
  EXPECT_EQ(clock.run_until_idle(), 0u);
}

TEST_F(PacedWalkTest, StepZeroRunsAtOnceAndEveryLaterStepWaitsForThePaceTimer) {
  load({"БП", "a", "a: Cx", "С/П"});
  walk.start();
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

TEST_F(PacedWalkTest, TheGuardTimerCarriesTheWalkOverAnEmptyLine) {
  load({"Cx", "", "С/П"});
  walk.start();
  tick(12);  // line 1 is empty: only the guard runs now, armed at 12 ms
  tick(72);  // the guard at 72 ms arms the pace timer, line 2 at 84 ms
  tick(11);
  EXPECT_EQ(finished, 0);
  tick(1);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(program.items(), (std::vector<std::string>{"0D", "50"}));
}

TEST_F(PacedWalkTest, ColonLinesLeaveTheGuardRunningWithoutExtraSteps) {
  load({":", ":", ":", ":", ":", ":", "Cx"});
  walk.start();
  tick(83);
  EXPECT_EQ(finished, 0);
  tick(1);  // 7 lines x 12 ms: the guard's expiry at 60 ms added no step
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(program.count(), 7u);
  clock.run_until_idle();
  EXPECT_EQ(finished, 1);
}

TEST_F(PacedWalkTest, AnEmptyOperandAfterItsLabelDoesNotStallTheWalk) {
  load({"БП", "7:", "С/П"});
  walk.start();
  tick(36);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(program.items(), (std::vector<std::string>{"51", "00", "50"}));
}

// At speed a tick takes as many lines as its pace allows, each told in order, and the walk
// gives what one line a tick gives.
TEST(PacedWalkAtSpeed, ATickTakesTheLinesItsPaceAllows) {
  ManualClock clock;
  std::vector<std::string> lines(10, "Cx");
  lines[4] = "";
  lines[6] = ":";
  StringList prepared(lines);
  StringList program;
  Assembler assembler(prepared, program);
  PacedWalk walk(assembler, clock, {.most_lines = 3, .most_time = std::chrono::hours(1)});
  std::vector<std::size_t> walked;
  assembler.on_line_walked = [&](std::size_t line, std::size_t count) {
    EXPECT_EQ(count, 10u);
    walked.push_back(line);
  };
  int finished = 0;
  assembler.on_finished = [&] { ++finished; };
  walk.start();
  EXPECT_EQ(walked, (std::vector<std::size_t>{0}));
  clock.advance(PacedWalk::kPacePeriod);
  EXPECT_EQ(walked, (std::vector<std::size_t>{0, 1, 2, 3}));
  clock.advance(PacedWalk::kPacePeriod);  // the empty line does not end the tick
  EXPECT_EQ(walked.back(), 6u);
  clock.advance(PacedWalk::kPacePeriod);
  EXPECT_EQ(walked.back(), 9u);
  EXPECT_EQ(finished, 0);
  clock.advance(PacedWalk::kPacePeriod);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(walked, (std::vector<std::size_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(program.items(), assemble_at_once(lines).program);
}

// A request that follows one whose last code took an operand that never came starts clean.
struct StaleFlagCase {
  const char* name;
  std::vector<const char*> first, second, second_codes;
};

void PrintTo(const StaleFlagCase& c, std::ostream* os) { *os << c.name; }

class FreshRequest : public PacedWalkTest, public ::testing::WithParamInterface<StaleFlagCase> {};

TEST_P(FreshRequest, DoesNotTakeItsFirstLineForTheLastRequestsOperand) {
  load(GetParam().first);
  walk.start();
  clock.run_until_idle();
  program.clear();
  load(GetParam().second);
  walk.start();
  clock.run_until_idle();
  EXPECT_EQ(finished, 2);
  EXPECT_EQ(program.items(), cp_lines(GetParam().second_codes));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FreshRequest,
    ::testing::Values(StaleFlagCase{"AfterAJump", {"Cx", "БП"}, {"0", "end: С/П"}, {"00", "50"}},
                      StaleFlagCase{"AfterARegisterStore", {"x-П"}, {"БП", "end", "end: С/П"}, {"51", "02", "50"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PacedWalkTest, ANewRequestDuringAWalkStartsOverWithOneCodePass) {
  load({"БП", "a", "Cx", "Cx", "Cx", "a: С/П"});
  walk.start();
  tick(12 * 3 + 5);
  const std::vector<const char*> second = {"b: Cx", "ПП", "b", "С/П"};
  load(second);  // the window prepares the text afresh for every request
  walk.start();
  clock.run_until_idle();
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(program.items(), assemble_at_once(cp_lines(second)).program);
  EXPECT_EQ(announced, program.items());
}

TEST_F(PacedWalkTest, AnEmptyRequestDuringAWalkEndsIt) {
  load({"БП", "a", "Cx", "a: С/П"});
  walk.start();
  tick(12);
  prepared.clear();
  walk.start();
  EXPECT_EQ(finished, 1);
  clock.run_until_idle();
  EXPECT_EQ(finished, 1) << "the old walk's timers must not start a second code pass";
  EXPECT_EQ(program.count(), 0u);
}

TEST_F(PacedWalkTest, ARequestFromInsideTheCodePassStopsItAfterTheCurrentLine) {
  load({"Cx", "Cx", "Cx"});
  const std::vector<const char*> second = {"БП", "b", "b: С/П"};
  assembler.on_code_appended = [&](const std::string& code) {
    announced.push_back(code);
    if (announced.size() == 1) {
      load(second);
      walk.start();
    }
  };
  walk.start();
  clock.run_until_idle();
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(program.items(), (std::vector<std::string>{"0D", "51", "02", "50"}));
}

}  // namespace
}  // namespace mk61x
