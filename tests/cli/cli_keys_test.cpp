// mk61x-cli keys: the key sequences of key_sequences.h against mk61x-cli run of their
// programs; every spelling of every key; the keys from a file or standard input; a program
// stored first and run by its keys; start values, --json, "--"; unknown words; the keys after
// an error.
#include <gtest/gtest.h>

#include <signal.h>

#include <regex>
#include <utility>

#include "cli_process.h"
#include "key_sequences.h"
#include "run_text.h"
#include "test_support.h"

namespace mk61x::testing {
namespace {

using Lines = std::vector<std::string>;

// The lines printed but the steps: the keys leave the step counter where their codes went,
// the program stops past its С/П; a key fails at the step counter, the program's code where
// it stands.
Lines without_step(const CliResult& result) {
  Lines lines = result.out_lines();
  std::erase_if(lines, [](const std::string& line) { return line.starts_with("Step: "); });
  for (std::string& line : lines)
    if (line.starts_with("Error: ")) line = std::regex_replace(line, std::regex(" at step [0-9]+ "), " ");
  return lines;
}

class KeysCommandAsRun : public ::testing::TestWithParam<KeySequence> {};

TEST_P(KeysCommandAsRun, PrintsWhatRunOfTheProgramPrints) {
  const KeySequence& s = GetParam();
  TempDir dir;
  std::string registers, program;
  for (const std::string& value : items(s.registers)) registers += value + "\n";
  for (const std::string& item : items(s.program)) program += item + "\n";
  program += "50\n";
  const Lines start = {"--x", s.x, "--y", s.y, "--angle", s.angle, "--regs", dir.write("start.regs", registers)};

  Lines keys_args = {"keys", s.keys};
  keys_args.insert(keys_args.end(), start.begin(), start.end());
  Lines run_args = {"run", "--hex", dir.write("program.61", program)};
  run_args.insert(run_args.end(), start.begin(), start.end());
  const CliResult keys = run_cli(keys_args);
  const CliResult run = run_cli(run_args);
  EXPECT_EQ(keys.err, "");
  EXPECT_EQ(keys.exit_code, run.exit_code);
  EXPECT_EQ(without_step(keys), without_step(run));
}

INSTANTIATE_TEST_SUITE_P(Table, KeysCommandAsRun, ::testing::ValuesIn(kKeySequences),
                         [](const ::testing::TestParamInfo<KeySequence>& info) { return info.param.name; });

// Every word of every key: each row's two sequences differ only in how their keys are
// spelt, and print the same.
struct Spelling {
  const char* name;
  const char* words;
  const char* same_as;
};

class KeyWords : public ::testing::TestWithParam<Spelling> {};

TEST_P(KeyWords, NameTheSameKeys) {
  const Lines program = {"--program", example("factorial.61"), "--x", "4"};
  Lines spelt = {"keys", GetParam().words}, canonical = {"keys", GetParam().same_as};
  spelt.insert(spelt.end(), program.begin(), program.end());
  canonical.insert(canonical.end(), program.begin(), program.end());
  const CliResult a = run_cli(spelt), b = run_cli(canonical);
  EXPECT_EQ(a.err, "");
  EXPECT_EQ(a.exit_code, 0);
  EXPECT_EQ(a.out, b.out);
}

const Spelling kSpellings[] = {
    {"StepForward", "ШГ→ ШГ-> sst", "SST SST SST"},
    {"StepBack", "GTO 0 9 ШГ← ШГ<- Bst", "GTO 0 9 BST BST BST"},
    {"Return", "GTO 0 9 В/О 1 GTO 0 9 V/O 2 GTO 0 9 rtn", "GTO 0 9 RTN 1 GTO 0 9 RTN 2 GTO 0 9 RTN"},
    {"RunStop", "С/П C/P r/s", "R/S R/S R/S"},
    {"StoreAndRecall", "x→П 3 П→x 3 x->П 4 П->x 4 x-П 5 П-x 5 X-П 6 П-X 6",
     "STO 3 RCL 3 STO 4 RCL 4 STO 5 RCL 5 STO 6 RCL 6"},
    {"GotoAndCall", "БП 0 2 ПП gto 0 2 gsb", "GTO 0 2 GSB GTO 0 2 GSB"},
    {"PrefixesAndLayers", "f 2 k 4 F + K 5", "F 2 K 4 F + K 5"},
    {"Entry", "1 , 5 /-/ ВП 2 chs", "1 . 5 CHS EE 2 CHS"},
    {"ClearX", "7 Cx 8 Сx 9 cLx", "7 CLX 8 CLX 9 CLX"},
    {"Enter", "1 В↑ 2 В| 3 B| 4 b| 5 enter", "1 ENTER 2 ENTER 3 ENTER 4 ENTER 5 ENTER"},
    {"Swap", "1 ↔ 2 <-> 3 xY", "1 XY 2 XY 3 XY"},
    {"Arithmetic", "9 + 8 − 7 - 6 × 5 * 4 ÷ 3 / 2 :", "9 + 8 - 7 - 6 * 5 * 4 / 3 / 2 /"},
};

INSTANTIATE_TEST_SUITE_P(Table, KeyWords, ::testing::ValuesIn(kSpellings),
                         [](const ::testing::TestParamInfo<Spelling>& info) { return info.param.name; });

// A program stored first is run by its keys: factorial.61 from step 0 with 5 in X.
TEST(KeysCommand, RunsTheProgramItStores) {
  const CliResult result = run_cli({"keys", "В/О С/П", "--program", example("factorial.61"), "--x", "5"});
  EXPECT_EQ(result.exit_code, 0) << result.err;
  const RunText text = parse_run_text(result.out_lines());
  EXPECT_EQ(text.result.at("X"), "120");
  EXPECT_EQ(text.result.at("Step"), "9");
  EXPECT_EQ(text.result.at("Status"), "stop");

  TempDir dir;
  // 5 В↑ С/П as a program list: Output of X, then С/П; the keys 3 С/П 4 С/П give two runs.
  const std::string list = dir.write("out.61", "5F\n50\n51\n00\n");
  const CliResult outputs = run_cli({"keys", "3 R/S 4 R/S", "--program", list, "--hex", "--json"});
  EXPECT_EQ(outputs.exit_code, 0) << outputs.err;
  EXPECT_NE(outputs.out.find("\"outputs\":[\"3\",\"34\"]"), std::string::npos) << outputs.out;
  EXPECT_NE(outputs.out.find("\"status\":\"stop\",\"step\":2"), std::string::npos) << outputs.out;
}

// TEXT, a keys file in UTF-8 or cp1251, or standard input; "--" before a TEXT that starts
// with "-".
TEST(KeysCommand, ReadsTheKeysFromTextFileOrStandardInput) {
  TempDir dir;
  const std::string utf8 = dir.write("keys.txt", "2 В↑ 3\r\n↔ ÷\n");
  const std::string cp1251 = dir.write("keys_cp1251.txt", cp("2 В| 3\r\n<-> /\r\n"));
  const Lines expected = run_cli({"keys", "2 ENTER 3 XY /"}).out_lines();
  EXPECT_EQ(run_cli({"keys", "--keys-file", utf8}).out_lines(), expected);
  EXPECT_EQ(run_cli({"keys", "--keys-file", cp1251}).out_lines(), expected);
  EXPECT_EQ(run_cli(CliCall{.args = {"keys", "--keys-file", "-"}, .stdin_text = "2 В↑ 3 ↔ ÷"}).out_lines(), expected);
  EXPECT_EQ(run_cli(CliCall{.args = {"keys"}, .stdin_text = "2 ENTER 3 XY /"}).out_lines(), expected);
  const CliResult minus = run_cli({"keys", "--x", "7", "--y", "9", "--", "- 5"});
  EXPECT_EQ(minus.exit_code, 0) << minus.err;
  EXPECT_EQ(parse_run_text(minus.out_lines()).result.at("X"), "5");
  EXPECT_EQ(parse_run_text(minus.out_lines()).result.at("Y"), "2");
}

// An unknown word: named with its place, exit status 2, nothing pressed and nothing printed.
TEST(KeysCommand, RefusesAnUnknownWordBeforePressingAnyKey) {
  TempDir dir;
  const std::string keys = dir.write("keys.txt", "2 ENTER\n3 П×x +\n");
  const std::string program = dir.write("out.61", "5F\n50\n");
  struct Case {
    Lines args;
    std::string message;
  };
  for (const Case& c : {Case{{"keys", "5 R/S ИП0 R/S", "--program", program, "--hex"},
                             "mk61x-cli: unknown key \"ИП0\" (word 3); the key words are in mk61x-cli --help\n"},
                        Case{{"keys", "--keys-file", keys},
                             "mk61x-cli: " + keys +
                                 ": unknown key \"П×x\" (line 2, word 4); the key words are in "
                                 "mk61x-cli --help\n"}}) {
    const CliResult result = run_cli(c.args);
    EXPECT_EQ(result.exit_code, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, c.message);
  }
}

TEST(KeysCommand, UsageErrors) {
  TempDir dir;
  const std::string keys = dir.write("keys.txt", "1");
  for (const auto& [args, message] : std::vector<std::pair<Lines, std::string>>{
           {{"keys", "1", "--keys-file", keys}, "TEXT and --keys-file both give keys"},
           {{"keys", "1", "2"}, "one TEXT only"},
           {{"keys", "--keys-file", "-", "--program", "-"}, "standard input can hold"},
           {{"keys", "1", "--max-steps", "5"}, "--max-steps is not for keys"},
           {{"run", example("factorial.61"), "--program", keys}, "--program is not for run"}}) {
    const CliResult result = run_cli(CliCall{.args = args, .stdin_from = CliCall::Stdin::DevNull});
    EXPECT_EQ(result.exit_code, 2) << joined(args);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find(message), std::string::npos) << result.err;
  }
  const CliResult missing = run_cli(CliCall{.args = {"keys"}, .stdin_from = CliCall::Stdin::DevNull});
  EXPECT_EQ(missing.exit_code, 2);
  EXPECT_NE(missing.err.find("TEXT is missing"), std::string::npos) << missing.err;
}

// After ЕГГОГ the keys go on: the error shows only when the last key failed.
TEST(KeysCommand, KeysAfterAnErrorGoOn) {
  const CliResult failed = run_cli({"keys", "1 ENTER 0 /"});
  EXPECT_EQ(failed.exit_code, 1);
  const RunText error = parse_run_text(failed.out_lines());
  EXPECT_EQ(error.result.at("Status"), "error");
  EXPECT_EQ(error.registers.front(), "Error: division by zero at step 0 (13 :)");

  const CliResult after = run_cli({"keys", "1 ENTER 0 / CLX 5 +"});
  EXPECT_EQ(after.exit_code, 0);
  const RunText text = parse_run_text(after.out_lines());
  EXPECT_EQ(text.result.at("Status"), "stop");
  // The failed ÷ left 0 over 1 with the entry closed: Cx, then 5 lifts the 0, and + adds it.
  EXPECT_EQ(text.result.at("X"), "5");
  EXPECT_EQ(text.result.at("Y"), "1");
}

// Ctrl-C during a run a key started halts it like С/П; the keys after it are not pressed.
TEST(KeysCommand, CtrlCHaltsTheRunAndPressesNoMoreKeys) {
  TempDir dir;
  const std::string endless = dir.write("endless.61", "5F\n51\n00\n");  // Output, БП 00
  bool signalled = false;
  const CliResult result = run_cli(CliCall{.args = {"keys", "3 R/S 7", "--program", endless, "--hex"},
                                           .on_stdout = [&](pid_t pid, const std::string&) {
                                             if (!std::exchange(signalled, true)) kill(pid, SIGINT);
                                           }});
  ASSERT_TRUE(signalled);
  EXPECT_EQ(result.exit_code, 3) << result.err;
  const RunText text = parse_run_text(result.out_lines());
  EXPECT_EQ(text.result.at("Status"), "interrupted");
  EXPECT_EQ(text.result.at("X"), "3");
}

}  // namespace
}  // namespace mk61x::testing
