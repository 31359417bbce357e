// Bad command lines and bad files: a clear message on stderr and exit code 2 where it is an
// error, the window's result where the window accepts the input; never a crash or a hang.
#include <gtest/gtest.h>

#include <random>

#include "base/cp1251.h"
#include "cli_process.h"
#include "run_text.h"

namespace mk61x::testing {
namespace {

using Lines = std::vector<std::string>;

struct UsageCase {
  const char* name;
  Lines args;
  const char* message;  // a part of the stderr text
};

void PrintTo(const UsageCase& c, std::ostream* out) { *out << joined(c.args); }

class UsageError : public ::testing::TestWithParam<UsageCase> {};

TEST_P(UsageError, ExitsTwoWithAHintAndNothingOnStdout) {
  Lines args = GetParam().args;
  for (std::string& arg : args)
    if (arg == "@") arg = example("factorial.61");
  const CliResult result = run_cli(args);
  EXPECT_EQ(result.exit_code, 2);
  EXPECT_EQ(result.out, "");
  EXPECT_NE(result.err.find(GetParam().message), std::string::npos) << result.err;
  EXPECT_NE(result.err.find("mk61x-cli --help"), std::string::npos) << result.err;
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, UsageError,
    ::testing::Values(UsageCase{"NoArguments", {}, "a command is needed"},
                      UsageCase{"UnknownCommand", {"fly", "@"}, "unknown command \"fly\""},
                      UsageCase{"UnknownOption", {"run", "@", "--frobnicate"}, "unknown option \"--frobnicate\""},
                      UsageCase{"UnknownShortOption", {"run", "@", "-x"}, "unknown option \"-x\""},
                      UsageCase{"MissingValue", {"run", "@", "--x"}, "option --x needs a value"},
                      UsageCase{"NegativeStep", {"run", "@", "--step", "-1"}, "--step needs a non-negative"},
                      UsageCase{"NonNumericStep", {"run", "@", "--step", "abc"}, "not \"abc\""},
                      UsageCase{"EmptyStep", {"run", "@", "--step", ""}, "--step needs a non-negative"},
                      UsageCase{"BadAngle", {"run", "@", "--angle", "turns"}, "--angle is rad, grad or deg"},
                      UsageCase{"NegativeBudget", {"run", "@", "--max-steps", "-5"}, "--max-steps needs"},
                      UsageCase{"HugeBudget", {"run", "@", "--max-steps", "99999999999999999999999"}, "--max-steps"},
                      UsageCase{"ValueForAFlag", {"run", "@", "--json=yes"}, "--json takes no value"},
                      UsageCase{"OptionOfAnotherCommand", {"asm", "@", "--x", "1"}, "--x is not for asm"},
                      UsageCase{"RunOptionForList", {"list", "@", "--json"}, "--json is not for list"},
                      UsageCase{"ListOptionForRun", {"run", "@", "--no-codes"}, "--no-codes is not for run"},
                      UsageCase{"TwoFiles", {"run", "@", "@"}, "one FILE only"},
                      UsageCase{"StandardInputTwice", {"run", "-", "--regs", "-"}, "standard input"}),
    [](const ::testing::TestParamInfo<UsageCase>& info) { return std::string(info.param.name); });

// A file that cannot be read: its name and the reason on stderr, no hint, nothing on stdout.
void expect_unreadable(const CliResult& result, const std::string& name, const std::string& reason) {
  EXPECT_EQ(result.exit_code, 2);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "mk61x-cli: " + name + ": " + reason + "\n");
}

TEST(UnreadableFile, MissingFileOrDirectoryForEveryCommand) {
  TempDir dir;
  const std::string missing = (dir.path() / "no_such.61").string();
  for (const char* command : {"asm", "list", "run"}) {
    expect_unreadable(run_cli({command, missing}), missing, "no such file");
    expect_unreadable(run_cli({command, dir.path().string()}), dir.path().string(), "is a directory");
  }
  expect_unreadable(run_cli({"run", example("factorial.61"), "--regs", missing}), missing, "no such file");
}

// 20 MB, above the 16 MB every file of the program is held to, from a file and from a pipe.
TEST(UnreadableFile, TooLargeFileIsRefused) {
  TempDir dir;
  const std::string big(20u * 1024 * 1024, '1');
  const std::string path = dir.write("big.61", big);
  expect_unreadable(run_cli({"run", path}), path, "is larger than 16 MB");
  expect_unreadable(run_cli({"run", example("factorial.61"), "--regs", path}), path, "is larger than 16 MB");
  expect_unreadable(run_cli(CliCall{.args = {"asm", "-"}, .stdin_text = big}), "standard input",
                    "is larger than 16 MB");
}

// A source that never ends (/dev/zero) is read only to one byte past the limit, and refused:
// as the keys from standard input, and as a state file. Held to an address space that the
// whole stream would pass, unless the sanitizers' own shadow memory needs more.
TEST(UnreadableFile, EndlessSourcesAreRefusedAtTheLimit) {
  const std::optional<rlim_t> limit =
      MK61X_SANITIZED ? std::nullopt : std::optional<rlim_t>(rlim_t{2} * 1024 * 1024 * 1024);
  expect_unreadable(
      run_cli(CliCall{.args = {"keys", "--keys-file", "-"}, .stdin_file = "/dev/zero", .address_space_limit = limit}),
      "standard input", "is larger than 16 MB");
  expect_unreadable(run_cli(CliCall{.args = {"run", "--state", "/dev/zero"}, .address_space_limit = limit}),
                    "/dev/zero", "is larger than 256 MB: no state file comes near it");
}

// Under 16 MB but more than any program can use: too many lines, or a number line of more
// keys than the program memory holds steps. Refused with a message, at little cost.
TEST(UnreadableFile, TextsNoProgramCanUseAreRefused) {
  TempDir dir;
  const std::string lines = dir.write("lines.61", std::string(300'000, '\n'));
  expect_unreadable(
      run_cli({"asm", lines}), lines,
      "has more than 200000 lines: more than a program text or a register file of this calculator can use");
  expect_unreadable(
      run_cli(CliCall{.args = {"asm", "-"}, .stdin_text = std::string(300'000, '\n')}), "standard input",
      "has more than 200000 lines: more than a program text or a register file of this calculator can use");
  const std::string keys = dir.write("keys.61", "!" + std::string(300'000, '1') + "\n");
  expect_unreadable(run_cli({"run", keys}), keys,
                    "makes more than 200000 steps: more than a program of this calculator can use");
}

// The window loads an empty file as an empty editor: no program, so the run stops at once
// on the С/П that fills an empty program memory.
TEST(AcceptedFile, EmptyFileIsAnEmptyProgram) {
  TempDir dir;
  const std::string empty = dir.write("empty.61", "");
  const CliResult assembled = run_cli({"asm", empty});
  EXPECT_EQ(assembled.exit_code, 0);
  EXPECT_EQ(assembled.out, "");
  const CliResult listed = run_cli({"list", empty});
  EXPECT_EQ(listed.exit_code, 0);
  EXPECT_EQ(listed.out, "");

  const CliResult ran = run_cli({"run", empty, "--regs", empty});
  EXPECT_EQ(ran.exit_code, 0) << ran.err;
  const RunText text = parse_run_text(ran.out_lines());
  EXPECT_EQ(text.result.at("Step"), "1");
  EXPECT_EQ(text.result.at("Status"), "stop");
  EXPECT_EQ(text.registers.size(), 15u);  // the write-back always gives R0 to R14
}

// Random bytes, a NUL among them: the reader stops at the NUL, the assembler and the listing
// take whatever text comes before, and the run ends one way or another within its budget.
TEST(AcceptedFile, BinaryGarbageIsReadAsText) {
  std::mt19937 random(61);
  std::string garbage(64 * 1024, '\0');
  for (char& byte : garbage) byte = static_cast<char>(random() % 255 + 1);
  garbage[40000] = '\0';
  TempDir dir;
  const std::string path = dir.write("garbage.bin", garbage);

  for (const Lines& args :
       {Lines{"asm", path}, Lines{"list", path}, Lines{"asm", "--hex", path}, Lines{"list", "--hex", path}}) {
    const CliResult result = run_cli(args);
    EXPECT_EQ(result.exit_code, 0) << args[0] << " " << result.err;
    EXPECT_FALSE(result.out.empty());
    EXPECT_EQ(cp1251::from_utf8(result.out).unmapped, 0u) << "stdout is not UTF-8";
  }
  for (const Lines& args : {Lines{"run", path, "--max-steps", "1000000"},
                            Lines{"run", "--hex", path, "--max-steps", "1000000", "--regs", path},
                            Lines{"run", path, "--max-steps", "1000000", "--json"}}) {
    const CliResult result = run_cli(args);
    ASSERT_TRUE(result.finished);
    EXPECT_EQ(result.signal, 0);
    EXPECT_TRUE(result.exit_code == 0 || result.exit_code == 1 || result.exit_code == 3) << result.exit_code;
    EXPECT_EQ(cp1251::from_utf8(result.out).unmapped, 0u) << "stdout is not UTF-8";
  }
}

}  // namespace
}  // namespace mk61x::testing
