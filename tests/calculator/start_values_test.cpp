// The start values of a run as the window hands them over: which boxes a run takes and
// tells the face of, what carries over from the run before, the step box's reading,
// clearing, interrupts, step budgets, and runs that go on where an interrupted one halted.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "calculator/calculator.h"
#include "calculator/calculator_core.h"
#include "test_support.h"

namespace mk61x {
namespace {

using testing::items;

// Plays the window: six box texts and a log of the values the run took from them.
struct FakeWindow final : RunIo {
  void start_value_taken(StartValue value, const std::string& text) override { taken.emplace_back(value, text); }
  void output(double x) override {
    outputs.push_back(x);
    if (on_output) on_output();
  }

  RunOutcome run(Calculator& calculator, std::optional<std::string> datum = std::nullopt) {
    RunRequest request = this->request;
    request.datum = std::move(datum);
    taken.clear();
    outputs.clear();
    return calculator.run(request, *this);
  }

  RunRequest request;
  std::vector<std::pair<StartValue, std::string>> taken;
  std::vector<double> outputs;
  std::function<void()> on_output;
};

using Taken = std::vector<std::pair<StartValue, std::string>>;

TEST(StartValues, AFirstRequestMatchingTheDatumStartsFromZero) {
  Calculator c;
  c.store_program_list(items("54 50"));
  FakeWindow w;
  const RunOutcome outcome = w.run(c, "");
  EXPECT_TRUE(w.taken.empty());
  EXPECT_EQ(outcome.step, 2);
  EXPECT_EQ(outcome.x, 0);
  EXPECT_EQ(outcome.status, RunStatus::Stop);
}

TEST(StartValues, AChangedTextIsTakenAndToldBeforeTheRun) {
  Calculator c;
  c.store_program_list(items("22 50"));
  FakeWindow w;
  w.request.start.x = "2.5";
  EXPECT_EQ(w.run(c).x, 6.25);
  EXPECT_EQ(w.taken, (Taken{{StartValue::X, "2.5"}}));
}

TEST(StartValues, TheEndShowsTheStepAndTheStack) {
  Calculator c;
  c.store_program_list(items("54 54 54 54 54 54 54 50"));
  FakeWindow w;
  w.request.start = {"0", "2.5", "1", "2", "3", "4"};
  const RunOutcome outcome = w.run(c);
  EXPECT_EQ(outcome.step, 8);
  EXPECT_EQ(outcome.x, 2.5);
  EXPECT_EQ(outcome.y, 1);
  EXPECT_EQ(outcome.z, 2);
  EXPECT_EQ(outcome.t, 3);
  EXPECT_EQ(outcome.bx, 4);
  EXPECT_EQ(outcome.status, RunStatus::Stop);
  // Before the run: the six taken values, texts, in the order step, X, Y, Z, T, Bx.
  EXPECT_EQ(w.taken, (Taken{{StartValue::Step, "0"},
                            {StartValue::X, "2.5"},
                            {StartValue::Y, "1"},
                            {StartValue::Z, "2"},
                            {StartValue::T, "3"},
                            {StartValue::Bx, "4"}}));
}

TEST(StartValues, AnErrorEndsTheRunWithItsStatus) {
  Calculator c;
  c.store_program_list(items("0D 23"));
  FakeWindow w;
  const RunOutcome outcome = w.run(c);
  EXPECT_EQ(outcome.status, RunStatus::Error);
  EXPECT_EQ(outcome.x, 0);
}

TEST(StartValues, TheLastOutputIsKeptUntilTheNext) {
  Calculator c;
  FakeWindow w;
  EXPECT_FALSE(c.last_output());
  c.store_program_list(items("01 5F 02 5F 50"));
  w.run(c);
  EXPECT_EQ(w.outputs, (std::vector<double>{1, 12}));
  EXPECT_EQ(c.last_output(), 12);
  c.store_program_list(items("50"));
  w.run(c);
  EXPECT_EQ(c.last_output(), 12);
}

TEST(StartValues, ValuesMatchingTheDatumCarryOver) {
  Calculator c;
  c.store_program_list(items("22 50"));
  FakeWindow w;
  w.request.start = {"0", "3", "", "", "", ""};
  EXPECT_EQ(w.run(c).x, 9);
  w.request.start.x = "";  // X left empty: the machine's X carries over
  EXPECT_EQ(w.run(c).x, 81);
  // The window's Enter in the X box: its own text equals the datum, so it is not taken.
  w.request.start.x = "5";
  EXPECT_EQ(w.run(c, "5").x, 81.0 * 81.0);
}

// A box's text is compared with the datum as a text, character by character.
TEST(StartValues, ABoxIsTakenWhenItsTextDiffersFromTheDatum) {
  // clang-format off
  struct Case { const char* box; std::optional<std::string> datum; bool taken; };
  const Case cases[] = {
      {"5", "5", false}, {"5.0", "5", true}, {"5", std::nullopt, true}, {"", std::nullopt, false},
      {"", "5", true},   {" 5", "5", true},
  };
  // clang-format on
  for (const Case& k : cases) {
    Calculator c;
    c.store_program_list(items("50"));
    FakeWindow w;
    w.request.start.x = k.box;
    w.run(c, k.datum);
    const bool x_taken = std::ranges::any_of(w.taken, [](const auto& taken) { return taken.first == StartValue::X; });
    EXPECT_EQ(x_taken, k.taken) << k.box << " / " << k.datum.value_or("(none)");
  }
}

// The step box's text: its leading sign and digits, however many, modulo 65536; a start
// past the program runs the С/П at step 12000.
TEST(StartValues, TheStepBoxReadsItsLeadingDigitsModulo65536) {
  // clang-format off
  struct Case { const char* step; int stored; };
  const Case cases[] = {
      {"1e5", 2},            // a text by its leading digits: 1
      {"99999999999", 12001},  // 59391 modulo 65536: past the program
      {"2147483648", 1},     // 2^31: 0 modulo 65536, not the end of the 32-bit range
      {"4294967296", 1},
      {"65548", 13},         // 12 modulo 65536
      {"-65535", 2},         // 1 modulo 65536
      {"-0", 1},
      {" 3", 1},             // a leading space gives 0
  };
  // clang-format on
  for (const Case& k : cases) {
    Calculator c;
    c.store_program_list(items("50 50 50 50"));
    FakeWindow w;
    w.request.start.step = k.step;
    EXPECT_EQ(w.run(c).step, k.stored) << k.step;
  }
}

TEST(StartValues, ClearingEmptiesOneListOnly) {
  Calculator c;
  c.store_program_list({"50"});
  c.store_register_list({"1"});
  c.clear_registers();
  EXPECT_TRUE(c.register_list().empty());
  EXPECT_EQ(c.program_list().size(), 1u);
  c.clear_program();
  EXPECT_TRUE(c.program_list().empty());
}

TEST(StartValues, ARequestDuringTheRunHaltsAnEndlessLoop) {
  Calculator c;
  c.store_program_list(items("60 01 10 40 51 0"));  // R0 + 1 -> R0, for ever
  FakeWindow w;
  RunLimits& limits = c.core().engine.limits;
  limits.check_interval = 1000;
  int checks = 0;
  const std::function<void()> poll = limits.on_check;
  limits.on_check = [&] {
    if (++checks == 3) w.run(c);  // С/П pressed during the run
    poll();
  };
  const RunOutcome outcome = w.run(c);
  EXPECT_EQ(outcome.status, RunStatus::Interrupted);
  EXPECT_EQ(outcome.steps_executed, 3000u);
  EXPECT_EQ(outcome.step, 0);  // five codes a pass: 3000 codes end a pass
  EXPECT_EQ(outcome.registers[0], " 6.00000000000000E+0002");
}

TEST(StartValues, ABudgetStopsAfterExactlyNCodes) {
  Calculator c;
  c.store_program_list(items("60 01 10 40 51 0"));
  FakeWindow w;
  w.request.step_budget = 17;
  const RunOutcome outcome = w.run(c);
  EXPECT_EQ(outcome.status, RunStatus::Interrupted);
  EXPECT_EQ(outcome.steps_executed, 17u);
  EXPECT_EQ(outcome.step, 2);  // three passes of five codes, then two more
}

TEST(StartValues, AReentrantRequestFromOutputDoesNoHarm) {
  Calculator c;
  c.store_program_list(items("01 5F 02 5F 50"));
  FakeWindow w;
  int outputs = 0;
  w.on_output = [&] {
    ++outputs;
    w.run(c);  // does not nest: the run halts after the Output
  };
  RunOutcome outcome = w.run(c);
  EXPECT_EQ(outputs, 1);
  EXPECT_EQ(outcome.status, RunStatus::Interrupted);
  EXPECT_EQ(outcome.step, 2);
  EXPECT_EQ(outcome.x, 1);
  // С/П again goes on from there, with the digit entry still open.
  w.on_output = nullptr;
  outcome = w.run(c, "");
  EXPECT_EQ(outcome.status, RunStatus::Stop);
  EXPECT_EQ(outcome.x, 12);
}

// A program that uses subroutines, digit entry, fractions and the spare register: halted
// after any number of codes and continued, it ends exactly as an uninterrupted run.
TEST(StartValues, ContinuedRunsEndExactlyAsUninterruptedOnes) {
  const std::string program =
      "01 0A 07 40 "     // R0 = 1.7 (a fraction: the register text keeps only 15 digits)
      "05 41 "           // R1 = 5 loop counter
      "60 53 14 40 "     // 6: R0 = f(R0) by a subroutine
      "5B 6 "            // FL1 -> 6
      "60 50 "           // X = R0
      "23 03 0A 03 10 "  // 14: 1/x + 3.3
      "4F 1200 52";      // the spare register keeps the last value, then В/О
  Calculator reference;
  reference.store_program_list(items(program));
  FakeWindow rw;
  const RunOutcome full = rw.run(reference);
  ASSERT_EQ(full.status, RunStatus::Stop);
  const Machine& done = reference.core().engine.machine();

  for (std::uint64_t n = 1; n < full.steps_executed; ++n) {
    Calculator c;
    c.store_program_list(items(program));
    FakeWindow w;
    w.request.step_budget = n;
    ASSERT_EQ(w.run(c).status, RunStatus::Interrupted);
    w.request.step_budget = UINT64_MAX;
    const RunOutcome outcome = w.run(c);  // every box equals the datum: everything carries over
    EXPECT_EQ(outcome.status, RunStatus::Stop) << n;
    EXPECT_EQ(c.core().engine.machine().x, done.x) << n;
    EXPECT_EQ(c.core().engine.machine().reg, done.reg) << n;
    EXPECT_EQ(outcome.step, full.step) << n;
  }
}

}  // namespace
}  // namespace mk61x
