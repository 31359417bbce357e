// The options of `run`: the start values the window's boxes would hold, the angle unit, the
// register file, the input field, the step budget and Ctrl-C, and the two forms of results.
#include <gtest/gtest.h>
#include <signal.h>

#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "cli_process.h"
#include "run_text.h"

namespace mk61x::testing {
namespace {

using Lines = std::vector<std::string>;

RunText run_text(const CliResult& result) { return parse_run_text(result.out_lines()); }

struct StartValueCase {
  Lines args;
  Lines stack;  // X, Y, Z, T, Bx as printed
};

void PrintTo(const StartValueCase& c, std::ostream* out) {
  *out << (c.args.empty() ? "no stack options" : joined(c.args));
}

class StackBoxes : public ::testing::TestWithParam<StartValueCase> {};

// The program is С/П alone: the stack comes back as it went in, through the boxes' texts and
// the text-to-number rule.
TEST_P(StackBoxes, ReadTheirTextsAsTheWindowDoes) {
  TempDir dir;
  Lines args = {"run", "--hex", dir.write("stop.61", "50\r\n")};
  args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
  const CliResult result = run_cli(args);
  ASSERT_EQ(result.exit_code, 0) << result.err;
  const RunText text = run_text(result);
  EXPECT_EQ(
      (Lines{text.result.at("X"), text.result.at("Y"), text.result.at("Z"), text.result.at("T"), text.result.at("Bx")}),
      GetParam().stack);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, StackBoxes,
    ::testing::Values(StartValueCase{{}, {"0", "0", "0", "0", "0"}},
                      StartValueCase{{"--x", "1.50", "--y", "2E3", "--z", "-0.0025", "--t", "1e20", "--bx", "-5"},
                                     {"1.5", "2000", "-0.0025", "100000000000000000000", "-5"}},
                      // Any text is accepted: letters and spaces are skipped, a comma too.
                      StartValueCase{{"--x", "abc", "--y", "1,5", "--z", " 12 ", "--t", "1.2.3", "--bx", ""},
                                     {"0", "15", "12", "1.2", "0"}}));

struct StepCase {
  const char* step;
  const char* stop_step;
};

void PrintTo(const StepCase& c, std::ostream* out) { *out << "--step " << c.step; }

class StartStep : public ::testing::TestWithParam<StepCase> {};

// Five С/П: a run stops on its first step and reports the one after it. A start beyond the
// program goes to step 12000, which always holds С/П.
TEST_P(StartStep, StartsWhereTheStepBoxSays) {
  TempDir dir;
  const CliResult result =
      run_cli({"run", "--hex", dir.write("stops.61", "50\r\n50\r\n50\r\n50\r\n50\r\n"), "--step", GetParam().step});
  ASSERT_EQ(result.exit_code, 0) << result.err;
  EXPECT_EQ(run_text(result).result.at("Step"), GetParam().stop_step);
}

INSTANTIATE_TEST_SUITE_P(Steps, StartStep,
                         ::testing::Values(StepCase{"0", "1"}, StepCase{"3", "4"}, StepCase{"007", "8"},
                                           StepCase{"12000", "12001"}, StepCase{"99999", "12001"},
                                           // The whole value modulo 65536, however long the text.
                                           StepCase{"65536", "1"}, StepCase{"65539", "4"}, StepCase{"2147483648", "1"},
                                           StepCase{"4294967299", "4"}));

TEST(AngleUnit, ChoosesHowSineReadsX) {
  const struct {
    Lines angle;
    const char* sine_of_90;
  } cases[] = {{{}, "0.893996663600558"},
               {{"--angle", "rad"}, "0.893996663600558"},
               {{"--angle", "deg"}, "1"},
               {{"--angle", "grad"}, "0.987688340595138"}};  // 90 grads are 81 degrees
  for (const auto& c : cases) {
    Lines args = {"run", fixture("sine.61"), "--x", "90"};
    args.insert(args.end(), c.angle.begin(), c.angle.end());
    const CliResult result = run_cli(args);
    ASSERT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(run_text(result).result.at("X"), c.sine_of_90) << (c.angle.empty() ? "default" : c.angle[1]);
  }
}

// Each line is one register in turn; the text after its first ":" counts, trimmed, and the
// name before it is not read.
TEST(RegisterFile, TakesTheTextAfterTheFirstColon) {
  TempDir dir;
  const struct {
    const char* content;
    const char* sum;
  } cases[] = {{"7\r\n8\r\n", "15"},
               {"0:  1.5\r\na:  2\r\nx\r\n", "3.5"},
               {"5:  1\n5:  2\n5:  4\n", "7"},
               {"12:30: 4\r\n", "30"}};
  for (const auto& c : cases) {
    const CliResult result = run_cli({"run", fixture("add_registers.61"), "--regs", dir.write("r.regs", c.content)});
    ASSERT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(run_text(result).result.at("X"), c.sum) << c.content;
  }
}

TEST(StandardInput, HoldsTheRegisterFileOrTheProgram) {
  std::ifstream in(fixture("add_registers.61"), std::ios::binary);
  const std::string program((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  TempDir dir;
  const CliResult from_stdin_regs =
      run_cli(CliCall{.args = {"run", fixture("add_registers.61"), "--regs", "-"}, .stdin_text = "7\n8\n"});
  EXPECT_EQ(from_stdin_regs.exit_code, 0) << from_stdin_regs.err;
  EXPECT_EQ(run_text(from_stdin_regs).result.at("X"), "15");
  const CliResult from_stdin_program =
      run_cli(CliCall{.args = {"run", "-", "--regs", dir.write("r.regs", "7\n8\n")}, .stdin_text = program});
  EXPECT_EQ(from_stdin_program.exit_code, 0) << from_stdin_program.err;
  EXPECT_EQ(run_text(from_stdin_program).result.at("X"), "15");
}

// Garbage is stored as it is and read by the engine when the run starts: a text that is no
// number counts as the digits before its first stray character.
TEST(RegisterFile, GarbageLinesAreReadAsTheEngineReadsThem) {
  TempDir dir;
  const std::string garbage = std::string("0:  1.5\r\nno number here\r\n\x01\x02\xff\xfe:\r\n") + "3:  25kg\r\n";
  const CliResult result = run_cli(
      {"run", "--hex", dir.write("stop.61", "50\r\n"), "--regs", dir.write("garbage.regs", garbage), "--normalised"});
  ASSERT_EQ(result.exit_code, 0) << result.err;
  const Lines registers = run_text(result).registers;
  ASSERT_GE(registers.size(), 4u);
  EXPECT_EQ(Lines(registers.begin(), registers.begin() + 4), (Lines{"0:  1.5", "1:  0", "2:  0", "3:  25"}));
}

// The window's register editor holds a loaded file's lines each with its line end; the empty
// line after the last line break is no register: 16 values give 16 registers.
TEST(RegisterFile, TheEditorsEmptyLastLineIsNoRegister) {
  TempDir dir;
  std::string sixteen;
  for (int i = 1; i <= 16; ++i) sixteen += std::to_string(i) + "\r\n";
  const CliResult result = run_cli(
      {"run", "--hex", dir.write("stop.61", "50\r\n"), "--regs", dir.write("16.regs", sixteen), "--normalised"});
  ASSERT_EQ(result.exit_code, 0) << result.err;
  const Lines registers = run_text(result).registers;
  ASSERT_EQ(registers.size(), 16u);
  EXPECT_EQ(registers[15], "15:  16");
}

struct InputCase {
  Lines args;
  std::string stdin_text;
  Lines outputs;
};

void PrintTo(const InputCase& c, std::ostream* out) {
  *out << (c.args.empty() ? "no input options" : joined(c.args)) << (c.stdin_text.empty() ? "" : " with stdin");
}

class InputField : public ::testing::TestWithParam<InputCase> {};

// Three "Input", each shown by "Output".
TEST_P(InputField, GivesEachInputItsText) {
  Lines args = {"run", fixture("input_three_times.61")};
  args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
  const CliResult result = run_cli(CliCall{.args = args, .stdin_text = GetParam().stdin_text});
  ASSERT_EQ(result.exit_code, 0) << result.err;
  EXPECT_EQ(run_text(result).outputs, GetParam().outputs);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, InputField,
    ::testing::Values(InputCase{{}, "", {"0", "0", "0"}},
                      InputCase{{"--input", "1", "--input", "2"}, "", {"1", "2", "2"}},
                      InputCase{{"--input", "2E3"}, "", {"2000", "2000", "2000"}},
                      InputCase{{"--input", "abc", "--input", ""}, "", {"0", "0", "0"}},
                      // Not asked for: standard input is never read.
                      InputCase{{"--input", "4"}, "9\n9\n9\n", {"4", "4", "4"}},
                      // Each prompt shows the field; an empty answer or the end of input keeps it.
                      InputCase{{"--interactive"}, "7\n\n9\n", {"7", "7", "9"}},
                      InputCase{{"--interactive", "--input", "5", "--input", "6"}, "\n", {"5", "6", "6"}}));

TEST(InputField, InteractivePromptsOnStderr) {
  const CliResult result =
      run_cli(CliCall{.args = {"run", fixture("input_three_times.61"), "--interactive"}, .stdin_text = "3\n"});
  ASSERT_EQ(result.exit_code, 0) << result.err;
  EXPECT_NE(result.err.find("Input [0]: "), std::string::npos) << result.err;
  EXPECT_NE(result.err.find("Input [3]: "), std::string::npos) << result.err;
  EXPECT_EQ(result.out.find("Input ["), std::string::npos);
}

// A terminal left open and silent: without --interactive the run never waits for it.
TEST(InputField, NeverWaitsForAnOpenTerminal) {
  const CliResult result = run_cli(CliCall{.args = {"run", fixture("input_three_times.61")}, .keep_stdin_open = true});
  EXPECT_TRUE(result.finished);
  EXPECT_EQ(result.exit_code, 0) << result.err;
}

TEST(StepBudget, InterruptsTheRunLikeRunStop) {
  for (const char* budget : {"0", "1000", "123457"}) {
    const CliResult result =
        run_cli({"run", example("leibniz_pi.61"), "--x", "1000000000", "--max-steps", budget, "--json"});
    EXPECT_EQ(result.exit_code, 3) << result.err;
    const nlohmann::json json = nlohmann::json::parse(result.out);
    EXPECT_EQ(json["status"], "interrupted");
    EXPECT_EQ(json["steps_executed"], std::stoull(budget));
  }
  const CliResult text = run_cli({"run", example("leibniz_pi.61"), "--x", "1000000000", "--max-steps", "500"});
  EXPECT_EQ(text.exit_code, 3);
  EXPECT_EQ(run_text(text).result.at("Status"), "interrupted");
}

TEST(StepBudget, ARunThatEndsWithinItStops) {
  const CliResult result = run_cli({"run", example("factorial.61"), "--x", "5", "--max-steps", "19"});
  EXPECT_EQ(result.exit_code, 0) << result.err;
  EXPECT_EQ(run_text(result).result.at("Status"), "stop");
}

// Ctrl-C once the first "Output" has streamed out: the run halts, the results so far follow.
TEST(CtrlC, InterruptsARunThatNeverEnds) {
  bool sent = false;
  const CliResult result = run_cli(
      CliCall{.args = {"run", fixture("endless_output.61")}, .on_stdout = [&](pid_t pid, const std::string& out) {
                if (!sent && out.find("Output: 1\n") != std::string::npos) {
                  kill(pid, SIGINT);
                  sent = true;
                }
              }});
  ASSERT_TRUE(result.finished);
  EXPECT_EQ(result.signal, 0);
  EXPECT_EQ(result.exit_code, 3);
  const RunText text = run_text(result);
  EXPECT_EQ(text.outputs, Lines{"1"});
  EXPECT_EQ(text.result.at("Status"), "interrupted");
  EXPECT_EQ(text.result.at("X"), "1");
}

TEST(RunError, StopsWithStatusErrorAndExitOne) {
  const CliResult result = run_cli({"run", fixture("one_over_zero.61")});
  EXPECT_EQ(result.exit_code, 1) << result.err;
  EXPECT_EQ(run_text(result).result.at("Status"), "error");
}

TEST(RegisterView, RawByDefaultNormalisedOnRequest) {
  const CliResult raw = run_cli({"run", example("factorial.61"), "--x", "5"});
  const CliResult normalised = run_cli({"run", example("factorial.61"), "--x", "5", "--normalised"});
  ASSERT_EQ(raw.exit_code, 0);
  ASSERT_EQ(normalised.exit_code, 0);
  const Lines raw_lines = run_text(raw).registers, normalised_lines = run_text(normalised).registers;
  ASSERT_EQ(raw_lines.size(), 16u);
  ASSERT_EQ(normalised_lines.size(), 16u);
  EXPECT_EQ(raw_lines[0], "0:   1.00000000000000E+0000");
  EXPECT_EQ(normalised_lines[0], "0:  1");
  EXPECT_EQ(raw_lines[15], "15:   1.20000000000000E+0002");
  EXPECT_EQ(normalised_lines[15], "15:  120");
}

// One object, its keys in the documented order (the text check's warnings and the Output
// values first, as they come), the same texts as the text form.
TEST(JsonOutput, HoldsWhatTheTextFormShows) {
  const CliResult text =
      run_cli({"run", example("average.61"), "--input", "3", "--input", "4", "--input", "8", "--input", "15"});
  const CliResult json_run = run_cli(
      {"run", example("average.61"), "--input", "3", "--input", "4", "--input", "8", "--input", "15", "--json"});
  ASSERT_EQ(text.exit_code, 0);
  ASSERT_EQ(json_run.exit_code, 0);
  const nlohmann::ordered_json json = nlohmann::ordered_json::parse(json_run.out);
  Lines keys;
  for (const auto& item : json.items()) keys.push_back(item.key());
  EXPECT_EQ(keys, (Lines{"warnings", "outputs", "status", "step", "x", "y", "z", "t", "bx", "registers",
                         "register_count", "steps_executed"}));

  const RunText shown = run_text(text);
  EXPECT_EQ(json["status"], shown.result.at("Status"));
  EXPECT_EQ(json["step"], std::stoi(shown.result.at("Step")));
  EXPECT_EQ(json["x"], shown.result.at("X"));
  EXPECT_EQ(json["y"], shown.result.at("Y"));
  EXPECT_EQ(json["z"], shown.result.at("Z"));
  EXPECT_EQ(json["t"], shown.result.at("T"));
  EXPECT_EQ(json["bx"], shown.result.at("Bx"));
  EXPECT_EQ(json["outputs"].get<Lines>(), shown.outputs);
  ASSERT_EQ(json["registers"].size(), shown.registers.size());
  EXPECT_EQ(json["registers"][1], " 2.70000000000000E+0001");
  EXPECT_EQ(shown.registers[1], "1:   2.70000000000000E+0001");
  EXPECT_EQ(json["register_count"], 3);  // R0 to R2, the last one that is not 0
  EXPECT_EQ(json_run.out.find("Output:"), std::string::npos);
  EXPECT_EQ(json["warnings"], nlohmann::ordered_json::array());
}

}  // namespace
}  // namespace mk61x::testing
