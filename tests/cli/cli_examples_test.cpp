// What the examples' own command lines cannot say (tests/examples runs those): a second
// run that goes on from the first one's printed registers, and the count of steps of a long
// loop.
#include <gtest/gtest.h>

#include "cli_process.h"
#include "run_text.h"

namespace mk61x::testing {
namespace {

// The window's second С/П, across two processes: the first run's register lines go back in
// as a register file, and the run starts at the step the first one printed.
TEST(ExampleProgram, QuadraticGivesItsSecondRootFromThePrintedRegisters) {
  const CliResult first = run_cli({"run", example("quadratic.61"), "--regs", example("quadratic.regs")});
  ASSERT_EQ(first.exit_code, 0) << first.err;
  const RunText first_text = parse_run_text(first.out_lines());
  EXPECT_EQ(first_text.result_captions, (std::vector<std::string>{"X", "Y", "Z", "T", "Bx", "Step", "Status"}));

  TempDir dir;
  std::string register_file;
  for (const std::string& line : first_text.registers) register_file += line + "\n";
  const std::string regs = dir.write("after_first_root.regs", register_file);
  const CliResult second =
      run_cli({"run", example("quadratic.61"), "--regs", regs, "--step", first_text.result.at("Step")});
  ASSERT_EQ(second.exit_code, 0) << second.err;
  EXPECT_EQ(parse_run_text(second.out_lines()).result.at("X"), "2");
}

// 6 codes before the loop, 14 per term, 4 after it.
TEST(ExampleProgram, LongLoopCountsItsSteps) {
  const CliResult result = run_cli({"run", example("leibniz_pi.61"), "--x", "1000", "--json"});
  ASSERT_EQ(result.exit_code, 0) << result.err;
  EXPECT_NE(result.out.find("\"steps_executed\":14010}"), std::string::npos) << result.out;
}

}  // namespace
}  // namespace mk61x::testing
