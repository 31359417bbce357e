// Why and where a run failed: every error rule of the machine names its cause, the step of
// the failing code and that code, in the plain loop and in the watched one alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "engine/error_cause.h"
#include "engine_harness.h"

namespace mk61x {
namespace {
using testing::EngineHarness;
using testing::items;
using testing::registers;
using testing::Start;

constexpr double kInf = std::numeric_limits<double>::infinity();

// A program of 12000 no-operation steps with `code` at `step`, reached by БП from step 0.
std::vector<std::string> at_the_end(unsigned step, std::vector<std::string> code) {
  std::vector<std::string> program(kProgramSteps, "54");
  program[0] = "51";
  program[1] = std::to_string(step);
  std::copy(code.begin(), code.end(), program.begin() + step);
  return program;
}

struct Case {
  const char* what;
  std::vector<std::string> program;
  Start start;
  ErrorCause cause;
  std::uint16_t step;
  std::uint16_t code;
};

std::vector<Case> cases() {
  using enum ErrorCause;
  return {
      {"1 ВП .", items("01 0C 0A 50"), {}, PointInExponent, 2, 0x0A},
      {"5 В↑ Cx :", items("05 0E 0D 13 50"), {}, DivisionByZero, 3, 0x13},
      // A recall and the division after it run as one pair, which leaves a zero divisor to
      // the division alone.
      {"5 П-x0 : with R0 = 0", items("05 60 13 50"), {}, DivisionByZero, 2, 0x13},
      {"5 KП-x7 : with R7 = 0", items("05 D7 13 50"), {}, DivisionByZero, 2, 0x13},
      {"10^301", items("03 00 01 15 50"), {}, PowerOfTenTooLarge, 3, 0x15},
      {"e^700", items("07 00 00 16 50"), {}, PowerOfETooLarge, 3, 0x16},
      {"lg 0", items("0D 17 50"), {}, LgNotPositive, 1, 0x17},
      {"ln -1", items("01 0B 18 50"), {}, LnNotPositive, 2, 0x18},
      {"arcsin 2", items("02 19 50"), {}, ArcsinOutOfRange, 1, 0x19},
      {"arccos -2", items("02 0B 1A 50"), {}, ArccosOutOfRange, 2, 0x1A},
      {"tg 1E20, whose cosine is 0", items("01 0C 02 00 1E 50"), {}, TangentCosineZero, 4, 0x1E},
      {"square root of -1", items("01 0B 21 50"), {}, SquareRootOfNegative, 2, 0x21},
      {"1/0", items("0D 23 50"), {}, ReciprocalOfZero, 1, 0x23},
      {"0^2", items("02 0E 0D 24 50"), {}, PowerBaseNotPositive, 3, 0x24},
      {"10^301 as x^y", items("03 00 01 0E 01 00 24 50"), {}, PowerTooLarge, 6, 0x24},
      {"10°75'", items("01 00 0A 07 05 26 50"), {}, MinutesOrSecondsOf60, 5, 0x26},
      {"10°75' by 3D", items("01 00 0A 07 05 3D 50"), {}, MinutesOrSecondsOf60, 5, 0x3D},
      {"10°20'75\"", items("01 00 0A 02 00 07 05 2A 50"), {}, MinutesOrSecondsOf60, 7, 0x2A},
      {"K-", items("54 27 50"), {}, AlwaysErrorCode, 1, 0x27},
      {"Kx", items("54 28 50"), {}, AlwaysErrorCode, 1, 0x28},
      {"K:", items("54 29 50"), {}, AlwaysErrorCode, 1, 0x29},
      {"1E200 squared", items("01 0C 02 00 00 22 50"), {}, Overflow, 5, 0x22},
      {"X of 2E300 from the stack box", items("54 50"), {.x = 2e300}, Overflow, 0, 0x54},
      {"infinity times 0", items("54 12 50"), {.y = kInf}, NotANumber, 1, 0x12},
      {"X not a number from the stack box",
       items("54 50"),
       {.x = std::numeric_limits<double>::quiet_NaN()},
       NotANumber,
       0,
       0x54},
      {"1 ВП 300 F1", items("01 0C 03 00 00 F1 50"), {}, HighCodeWithLargeX, 5, 0xF1},
      {"ПП at step 11998", at_the_end(11998, {"53", "0"}), {}, CallAtMemoryEnd, 11998, 0x53},
      {"KПП at step 11999",
       at_the_end(11999, {"A7"}),
       {.registers = {"0", "0", "0", "0", "0", "0", "0", "5"}},
       CallAtMemoryEnd,
       11999,
       0xA7},
      {"the 62nd call without a return", items("53 0"), {}, ReturnStackFull, 0, 0x53},
      {"Check of 2E300", items("F0 50"), {.x = 2e300}, CheckOutOfRange, 0, 0xF0},
      // The operation's own cause wins over the overflow check that follows it.
      {"square root of minus infinity", items("21 50"), {.x = -kInf}, SquareRootOfNegative, 0, 0x21},
  };
}

TEST(ErrorPlace, EveryCauseWithItsStepAndCode) {
  for (const bool watched : {false, true}) {
    for (const Case& c : cases()) {
      EngineHarness h;
      if (watched) h.engine.watch.on_code = [](const ExecutedCode&, const Machine&) {};
      const RunReport r = h.run(c.program, c.start);
      const std::string what = std::string(c.what) + (watched ? " (watched)" : "");
      EXPECT_EQ(r.end, RunEnd::Error) << what;
      ASSERT_TRUE(r.error.has_value()) << what;
      EXPECT_EQ(error_cause_id(r.error->cause), error_cause_id(c.cause)) << what;
      EXPECT_EQ(r.error->step, c.step) << what;
      EXPECT_EQ(r.error->code, c.code) << what;
      // The code table knows every code that fails of its own.
      if (c.cause != ErrorCause::Overflow && c.cause != ErrorCause::NotANumber) {
        EXPECT_TRUE(code_row(c.code).can_fail) << what;
      }
      EXPECT_EQ(h.engine.last_report().error, r.error) << what;
      EXPECT_FALSE(r.break_step) << what;
    }
  }
}

TEST(ErrorPlace, TheStepCounterMovesOnAsBefore) {
  EngineHarness h;
  // K- moves on by two; a call too near the end jumps to its target all the same.
  EXPECT_EQ(h.run("54 27 50").error->step, 1);
  EXPECT_EQ(h.engine.step(), 3);
  EXPECT_EQ(h.run(at_the_end(11998, {"53", "7"})).error->step, 11998);
  EXPECT_EQ(h.engine.step(), 7);
}

TEST(ErrorPlace, OnlyAfterAnError) {
  EngineHarness h;
  EXPECT_FALSE(h.run("01 50").error);
  h.engine.limits.step_budget = 1;
  EXPECT_EQ(h.run("01 50").end, RunEnd::Interrupted);
  EXPECT_FALSE(h.engine.last_report().error);
}

// The high codes fail from 1E300 on, also for the 1E300 that the machine itself makes,
// which lies just below the double that a stack box gives; Check lets both pass.
TEST(HighCodes, FailFromTheMachinesOwn1E300) {
  struct Edge {
    const char* what;
    const char* program;
    Start start;
    bool error;
  };
  const Edge edges[] = {
      {"1 ВП 300 F1", "01 0C 03 00 00 F1 50", {}, true},
      {"a register of 1E300 recalled before FF", "6A FF 50", {.registers = registers({{10, "1E300"}})}, true},
      {"the register text of 1E300", "60 FA 50", {.registers = {" 1.00000000000000E+0300"}}, true},
      {"the double 1E300 of a stack box", "F1 50", {.x = 1e300}, true},
      {"just below 1E300", "60 FF 50", {.registers = {"9.99999999999999E299"}}, false},
      {"-1E300", "60 F1 50", {.registers = {"-1E300"}}, false},
      {"Check of the machine's 1E300", "01 0C 03 00 00 F0 50", {}, false},
      {"Check of the double 1E300", "F0 50", {.x = 1e300}, false},
  };
  for (const Edge& e : edges) {
    EngineHarness h;
    const RunReport r = h.run(e.program, e.start);
    EXPECT_EQ(r.end, e.error ? RunEnd::Error : RunEnd::Stop) << e.what;
    if (e.error) {
      ASSERT_TRUE(r.error) << e.what;
      EXPECT_EQ(error_cause_id(r.error->cause), "high_code_with_large_x") << e.what;
    }
  }
  EngineHarness h;
  h.run("01 0C 03 00 00 F0 50");
  EXPECT_EQ(h.m().x, 1e300L);  // Check leaves it as it is
}

TEST(ErrorCauses, StableIdentifiersAndTexts) {
  std::set<std::string_view> ids;
  for (std::size_t i = 0; i < static_cast<std::size_t>(ErrorCause::Count); ++i) {
    const auto cause = static_cast<ErrorCause>(i);
    const std::string_view id = error_cause_id(cause);
    EXPECT_FALSE(id.empty()) << i;
    EXPECT_TRUE(std::all_of(id.begin(), id.end(), [](char ch) {
      return (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '_';
    })) << id;
    EXPECT_TRUE(ids.insert(id).second) << id << " twice";
    const std::string_view text = error_cause_text(cause);
    EXPECT_FALSE(text.empty()) << id;
    EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](char ch) { return ch >= ' ' && ch <= '~'; })) << id;
  }
  EXPECT_EQ(error_cause_id(ErrorCause::DivisionByZero), "division_by_zero");
  EXPECT_EQ(error_cause_text(ErrorCause::DivisionByZero), "division by zero");
}

}  // namespace
}  // namespace mk61x
