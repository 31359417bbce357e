// The calculator both faces drive: runs from the boxes' texts with the window's carry-over,
// the register list a run reads and writes back (also past R1200), the error of a failed
// run with its mnemonic, the trace, breakpoints and halts from another thread.
#include "calculator/calculator.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace mk61x {
namespace {

using testing::items;

struct Recorder final : RunIo {
  std::string input_text() override { return input; }
  void output(double x) override { outputs.push_back(x); }
  void start_value_taken(StartValue cell, const std::string& text) override { taken.emplace_back(cell, text); }
  void code_executed(const TracedCode& code) override { traced.push_back(code); }

  std::string input = "0";
  std::vector<double> outputs;
  std::vector<std::pair<StartValue, std::string>> taken;
  std::vector<TracedCode> traced;
};

RunRequest request_with_x(const std::string& x) {
  RunRequest request;
  request.start = {"0", x, "", "", "", ""};
  return request;
}

TEST(Calculator, RunsFromTheBoxesAndCarriesTheRestOver) {
  Calculator calculator;
  calculator.store_program_list(items("22 50"));  // x², С/П
  Recorder io;
  RunOutcome outcome = calculator.run(request_with_x("3"), io);
  EXPECT_EQ(outcome.status, RunStatus::Stop);
  EXPECT_EQ(outcome.x, 9);
  EXPECT_EQ(outcome.step, 2);
  EXPECT_EQ(outcome.shown().x, "9");
  // The step box and X were taken; the empty boxes were not.
  EXPECT_EQ(io.taken, (std::vector<std::pair<StartValue, std::string>>{{StartValue::Step, "0"}, {StartValue::X, "3"}}));
  outcome = calculator.run(request_with_x(""), io);  // X left empty: the 9 carries over
  EXPECT_EQ(outcome.x, 81);
}

TEST(Calculator, StoresProgramTextAndTellsItsWarnings) {
  Calculator calculator;
  const Calculator::StoredText stored = calculator.store_program_text({"loop: 1", "goto", "lopo", ""});
  EXPECT_TRUE(stored.stored);
  EXPECT_EQ(calculator.program_list(), items("01 51 00"));
  ASSERT_EQ(stored.warnings.size(), 1u);
  EXPECT_EQ(stored.warnings[0].line, 3u);
  EXPECT_EQ(stored.warnings[0].id, "undefined_label");
  // The register transfer: the text after the first colon, and no register for the final
  // line break.
  calculator.store_registers({"0:  1.5", "a:  7", ""});
  EXPECT_EQ(calculator.register_list(), (std::vector<std::string>{"1.5", "7"}));
}

// The engine reads R0 to R1199; a longer register list keeps its lines past them, and its
// length, through a run, while the lines it reads are written back.
TEST(Calculator, ARegisterListPastTheRegistersKeepsItsTail) {
  Calculator calculator;
  std::vector<std::string> registers(1500, "3");
  registers[1400] = "tail";
  calculator.store_register_list(registers);
  calculator.store_program_list(items("60 01 10 40 50"));  // R0 + 1 -> R0
  Recorder io;
  const RunOutcome outcome = calculator.run(request_with_x(""), io);
  ASSERT_EQ(outcome.registers.size(), 1500u);
  EXPECT_EQ(outcome.registers[0], " 4.00000000000000E+0000");
  EXPECT_EQ(outcome.registers[1199], " 3.00000000000000E+0000");
  EXPECT_EQ(outcome.registers[1200], " 0.00000000000000E+0000");  // the spare register
  EXPECT_EQ(outcome.registers[1201], "3");
  EXPECT_EQ(outcome.registers[1400], "tail");
  EXPECT_EQ(calculator.register_list(), outcome.registers);
}

// One program per cause is the engine's table; here the calculator adds the mnemonic.
TEST(Calculator, AnErrorSaysWhyAndWhereWithTheMnemonic) {
  struct Case {
    const char* program;
    const char* cause;
    std::uint16_t step, code;
    const char* mnemonic;
  };
  const Case cases[] = {
      {"05 0E 0D 13 50", "division_by_zero", 3, 0x13, ":"},
      {"0D 23 50", "reciprocal_of_zero", 1, 0x23, "F1/x"},
      {"01 0C 03 00 00 F1 50", "high_code_with_large_x", 5, 0xF1, "?"},
      {"01 0B 21 50", "square_root_of_negative", 2, 0x21, "FSQR"},
  };
  for (const Case& c : cases) {
    Calculator calculator;
    calculator.store_program_list(items(c.program));
    Recorder io;
    const RunOutcome outcome = calculator.run(request_with_x(""), io);
    EXPECT_EQ(outcome.status, RunStatus::Error) << c.program;
    ASSERT_TRUE(outcome.error) << c.program;
    EXPECT_EQ(outcome.error->cause_id, c.cause) << c.program;
    EXPECT_EQ(outcome.error->step, c.step) << c.program;
    EXPECT_EQ(outcome.error->code, c.code) << c.program;
    EXPECT_EQ(outcome.error->mnemonic, c.mnemonic) << c.program;
  }
  Calculator calculator;
  calculator.store_program_list(items("01 50"));
  Recorder io;
  EXPECT_FALSE(calculator.run(request_with_x(""), io).error);
}

TEST(Calculator, ATracedRunShowsEveryCode) {
  Calculator calculator;
  calculator.store_program_list(items("02 0E 03 10 51 6 50"));  // 2 В↑ 3 + БП 6, С/П
  Recorder io;
  RunRequest request = request_with_x("");
  request.trace = true;
  calculator.run(request, io);
  ASSERT_EQ(io.traced.size(), 6u);
  EXPECT_EQ(io.traced[3].step, 3);
  EXPECT_EQ(io.traced[3].mnemonic, "+");
  EXPECT_EQ(io.traced[3].x, 5);
  EXPECT_EQ(io.traced[3].y, 0);
  EXPECT_EQ(io.traced[4].code, 0x51);
  EXPECT_EQ(io.traced[4].operand, std::optional<std::uint16_t>(6));
  EXPECT_EQ(io.traced[5].step, 6);
  // Untraced, nothing reaches the listener.
  Recorder quiet;
  calculator.run(request_with_x(""), quiet);
  EXPECT_TRUE(quiet.traced.empty());
}

TEST(Calculator, ABreakpointHaltsBeforeItsStepAndARunGoesOnFromIt) {
  Calculator calculator;
  calculator.store_program_list(items("01 02 03 04 50"));
  Recorder io;
  RunRequest request = request_with_x("");
  request.breakpoints.insert(2);
  RunOutcome outcome = calculator.run(request, io);
  EXPECT_EQ(outcome.status, RunStatus::Interrupted);
  EXPECT_EQ(outcome.break_step, std::optional<std::uint16_t>(2));
  EXPECT_EQ(outcome.step, 2);
  EXPECT_EQ(outcome.x, 12);
  // С/П again from the breakpoint: it goes on, digit entry and all.
  request.start = outcome.shown();
  outcome = calculator.run(request, io);
  EXPECT_EQ(outcome.status, RunStatus::Stop);
  EXPECT_FALSE(outcome.break_step);
  EXPECT_EQ(outcome.x, 1234);
}

// С/П in the window halts a run on the run's thread from the window's thread.
TEST(Calculator, InterruptFromAnotherThreadHaltsTheRun) {
  Calculator calculator;
  calculator.store_program_list(items("01 10 51 0"));  // 1 + БП 0, for ever
  RunIo io;
  std::atomic<bool> started{false};
  std::thread halter([&] {
    while (!calculator.running()) std::this_thread::yield();
    started = true;
    calculator.interrupt();
  });
  const RunOutcome outcome = calculator.run(request_with_x(""), io);
  halter.join();
  EXPECT_TRUE(started);
  EXPECT_EQ(outcome.status, RunStatus::Interrupted);
  EXPECT_FALSE(calculator.running());
}

}  // namespace
}  // namespace mk61x
