// Programs that never stop: the headless runner ends them with a step budget, the window
// with an interrupt request from its message check (Esc, С/П); either way the registers are
// written back, and the next run goes on from the halt.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/register_text.h"
#include "engine_harness.h"

namespace mk61x {
namespace {

using testing::EngineHarness;

// R0 + 1 -> R0, five codes a pass, for ever.
constexpr const char* kCountForever = "60 01 10 40 51 0";

TEST(EndlessRuns, AStepBudgetEndsThemWithTheRegistersWrittenBack) {
  EngineHarness h;
  h.engine.limits.step_budget = 10'000'000;
  const RunReport report = h.run(kCountForever);
  EXPECT_EQ(report.end, RunEnd::Interrupted);
  EXPECT_EQ(report.steps_executed, 10'000'000u);
  EXPECT_EQ(h.stops, 1);
  EXPECT_EQ(h.engine.step(), 0);
  ASSERT_EQ(h.registers.size(), 15u);
  EXPECT_EQ(h.registers[0], register_text(2'000'000));
  // The next run goes on from the halt: seven more codes finish a pass and start the next.
  h.engine.limits.step_budget = 7;
  h.run_on();
  EXPECT_EQ(h.engine.step(), 2);
  EXPECT_EQ(h.registers[0], register_text(2'000'001));
}

TEST(EndlessRuns, AnInterruptRequestFromTheMessageCheckEndsThem) {
  EngineHarness h;
  int checks = 0;
  h.engine.limits = RunLimits{};
  h.engine.limits.check_interval = 4096;
  h.engine.limits.on_check = [&] {
    if (++checks == 100) h.engine.request_interrupt();
  };
  const RunReport report = h.run(kCountForever);
  EXPECT_EQ(report.end, RunEnd::Interrupted);
  EXPECT_EQ(report.steps_executed, 409'600u);
  EXPECT_EQ(h.engine.step(), 0);
  EXPECT_EQ(h.registers[0], register_text(409'600 / 5));
  EXPECT_FALSE(h.engine.running());
  // Between runs an interrupt request changes nothing.
  h.engine.request_interrupt();
  h.engine.limits = RunLimits{};
  h.engine.limits.step_budget = 5;
  EXPECT_EQ(h.run_on().steps_executed, 5u);
}

// A register past the written-back lines that holds -0 at the halt has no line to come back
// from; the continued run must keep its -0, as the run without the halt does. Found by
// fuzz/program_run_fuzzer.cpp (fuzz/corpus/program_run/negative_zero_past_the_lines).
TEST(ContinuedRuns, KeepANegativeZeroPastTheWrittenLines) {
  const std::string program = "0B 4F 100 54 50";  // X = -0 into R100, then КНОП and С/П
  EngineHarness whole;
  whole.run(program);
  ASSERT_TRUE(std::signbit(whole.m().reg[100]));

  EngineHarness halted;
  halted.engine.limits.step_budget = 2;  // after x-П 100
  halted.run(program);
  ASSERT_EQ(halted.registers.size(), 15u);
  halted.engine.limits = RunLimits{};
  EXPECT_EQ(halted.run_on().end, RunEnd::Stop);
  EXPECT_TRUE(std::signbit(halted.m().reg[100]));
}

}  // namespace
}  // namespace mk61x
