// Programs that never stop: the headless runner ends them with a step budget, the window
// with an interrupt request from its message check (Esc, С/П); either way the registers are
// written back, and the next run goes on from the halt.
#include "engine/engine_container.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/register_text.h"
#include "engine_harness.h"

namespace mk61x {
namespace {

// R0 + 1 -> R0, five codes a pass, for ever.
constexpr const char* kCountForever = "60 01 10 40 51 0";

void load(EngineContainer& c, const std::string& program) {
  for (const std::string& item : testing::items(program)) c.program_list().append(item);
}

TEST(EndlessRuns, AStepBudgetEndsThemWithTheRegistersWrittenBack) {
  EngineContainer c;
  load(c, kCountForever);
  struct StopCount final : EngineListener {
    void run_ended(bool error, double) override { stops += error ? 0 : 1; }
    int stops = 0;
  } count;
  c.add_listener(count);
  c.engine().limits.step_budget = 10'000'000;
  c.run();
  EXPECT_EQ(c.engine().last_report().end, RunEnd::Interrupted);
  EXPECT_EQ(c.engine().last_report().steps_executed, 10'000'000u);
  EXPECT_EQ(count.stops, 1);
  EXPECT_EQ(c.step(), 0);
  ASSERT_EQ(c.register_list().count(), 15u);
  EXPECT_EQ(*c.register_list().get(0), register_text(2'000'000));
  // The next run goes on from the halt: seven more codes finish a pass and start the next.
  c.engine().limits.step_budget = 7;
  c.run();
  EXPECT_EQ(c.step(), 2);
  EXPECT_EQ(*c.register_list().get(0), register_text(2'000'001));
}

TEST(EndlessRuns, AnInterruptRequestFromTheMessageCheckEndsThem) {
  EngineContainer c;
  load(c, kCountForever);
  int checks = 0;
  c.engine().limits.check_interval = 4096;
  c.engine().limits.on_check = [&] {
    if (++checks == 100) c.engine().request_interrupt();
  };
  c.run();
  EXPECT_EQ(c.engine().last_report().end, RunEnd::Interrupted);
  EXPECT_EQ(c.engine().last_report().steps_executed, 409'600u);
  EXPECT_EQ(c.step(), 0);
  EXPECT_EQ(*c.register_list().get(0), register_text(409'600 / 5));
  EXPECT_FALSE(c.engine().running());
  // Between runs an interrupt request changes nothing.
  c.engine().request_interrupt();
  c.engine().limits = RunLimits{};
  c.engine().limits.step_budget = 5;
  c.run();
  EXPECT_EQ(c.engine().last_report().steps_executed, 5u);
}

// A register past the written-back lines that holds -0 at the halt has no line to come back
// from; the continued run must keep its -0, as the run without the halt does. Found by
// fuzz/program_run_fuzzer.cpp (fuzz/corpus/program_run/negative_zero_past_the_lines).
TEST(ContinuedRuns, KeepANegativeZeroPastTheWrittenLines) {
  const std::string program = "0B 4F 100 54 50";  // X = -0 into R100, then КНОП and С/П
  EngineContainer whole;
  load(whole, program);
  whole.run();
  ASSERT_TRUE(std::signbit(whole.engine().machine().reg[100]));

  EngineContainer halted;
  load(halted, program);
  halted.engine().limits.step_budget = 2;  // after x-П 100
  halted.run();
  ASSERT_EQ(halted.register_list().count(), 15u);
  halted.engine().limits = RunLimits{};
  halted.run();
  EXPECT_EQ(halted.engine().last_report().end, RunEnd::Stop);
  EXPECT_TRUE(std::signbit(halted.engine().machine().reg[100]));
}

}  // namespace
}  // namespace mk61x
