// Every program of examples/ run through mk61x-cli as its top comment says, against results
// worked out by hand from what the program computes.
#include <gtest/gtest.h>

#include <algorithm>

#include "cli_process.h"
#include "run_text.h"

namespace mk61x::testing {
namespace {

struct ExampleRun {
  const char* file;
  std::vector<std::string> args;  // after FILE; "@name" stands for examples/name
  std::vector<std::string> outputs;
  const char* x;
  const char* step;
  std::vector<std::string> register_lines;  // lines the register view must hold
};

void PrintTo(const ExampleRun& run, std::ostream* out) { *out << run.file << " " << joined(run.args); }

std::vector<std::string> with_paths(std::vector<std::string> args) {
  for (std::string& arg : args)
    if (!arg.empty() && arg[0] == '@') arg = example(arg.substr(1));
  return args;
}

class ExampleProgram : public ::testing::TestWithParam<ExampleRun> {};

TEST_P(ExampleProgram, PrintsItsResults) {
  const ExampleRun& run = GetParam();
  std::vector<std::string> args = {"run", example(run.file)};
  for (std::string& arg : with_paths(run.args)) args.push_back(std::move(arg));
  const CliResult result = run_cli(args);
  ASSERT_EQ(result.exit_code, 0) << result.err;
  EXPECT_EQ(result.err, "");

  const RunText text = parse_run_text(result.out_lines());
  EXPECT_EQ(text.outputs, run.outputs);
  EXPECT_EQ(text.result_captions, (std::vector<std::string>{"X", "Y", "Z", "T", "Bx", "Step", "Status"}));
  EXPECT_EQ(text.result.at("X"), run.x);
  EXPECT_EQ(text.result.at("Step"), run.step);
  EXPECT_EQ(text.result.at("Status"), "stop");
  for (const std::string& line : run.register_lines)
    EXPECT_NE(std::find(text.registers.begin(), text.registers.end(), line), text.registers.end()) << line;
}

INSTANTIATE_TEST_SUITE_P(
    Examples, ExampleProgram,
    ::testing::Values(
        ExampleRun{"factorial.61", {"--x", "5"}, {}, "120", "9", {"0:   1.00000000000000E+0000", "15:   1.20000000000000E+0002"}},
        ExampleRun{"quadratic.61", {"--regs", "@quadratic.regs"}, {}, "3", "13",
                   {"a:   2.50000000000000E+0000", "b:   5.00000000000000E-0001"}},
        ExampleRun{"gcd.61", {"--regs", "@gcd.regs"}, {}, "6", "7",
                   {"1:   6.00000000000000E+0000", "2:   6.00000000000000E+0000"}},
        ExampleRun{"fahrenheit.61", {"--x", "212"}, {}, "100", "9", {}},
        ExampleRun{"fahrenheit.61", {"--x", "-40"}, {}, "-40", "9", {}},
        ExampleRun{"sum_of_squares.61", {"--x", "10"}, {}, "385", "13", {"9:   3.85000000000000E+0002"}},
        ExampleRun{"average.61", {"--input", "3", "--input", "4", "--input", "8", "--input", "15"}, {"4", "6", "9"},
                   "9", "20", {"1:   2.70000000000000E+0001", "2:   3.00000000000000E+0000"}},
        ExampleRun{"squares_table.61", {"--x", "5", "--normalised"}, {}, "19", "17",
                   {"15:  1", "16:  4", "17:  9", "18:  16", "19:  25", "4:  19"}},
        // 4 * (1 - 1/3 + ... - 1/1999) = 3.1405926538397929...
        ExampleRun{"leibniz_pi.61", {"--x", "1000"}, {}, "3.14059265383979", "25", {}}));

// The window's second С/П, across two processes: the first run's register lines go back in
// as a register file, and the run starts at the step the first one printed.
TEST(ExampleProgram, QuadraticGivesItsSecondRootFromThePrintedRegisters) {
  const CliResult first = run_cli({"run", example("quadratic.61"), "--regs", example("quadratic.regs")});
  ASSERT_EQ(first.exit_code, 0) << first.err;
  const RunText first_text = parse_run_text(first.out_lines());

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
