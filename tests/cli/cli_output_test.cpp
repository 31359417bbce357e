// Where the results go and what happens when they cannot all get there: a run that outputs
// every pass keeps no memory for its Output values, in text and in JSON; a write that fails
// (a full disk, a closed standard output, a file-size limit, a reader that has gone) ends
// the program with exit code 4 and one line on stderr; Ctrl-C while a full pipe blocks the
// output still lets every result line through.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <signal.h>

#include <string>

#include "cli_process.h"
#include "run_text.h"

namespace mk61x::testing {
namespace {

using Lines = std::vector<std::string>;
using Stdout = CliCall::Stdout;

RunText run_text(const CliResult& result) { return parse_run_text(result.out_lines()); }

// 1, +, Output, БП: an Output every pass, for ever.
std::string endless_output() { return fixture("output_every_pass.61"); }

// Far less than the Output values of ten million steps take when kept.
constexpr rlim_t kHundredMegabytes = rlim_t{100} << 20;

struct FlatCase {
  const char* name;
  Lines options;
};
void PrintTo(const FlatCase& c, std::ostream* out) { *out << c.name; }

class FlatMemory : public ::testing::TestWithParam<FlatCase> {};

TEST_P(FlatMemory, TenMillionStepsOfOutputFitInAHundredMegabytes) {
  // The sanitizers' shadow memory alone takes more address space than that.
  if (MK61X_SANITIZED) GTEST_SKIP() << "an address-space limit does not suit the sanitizer build";
  Lines args = {"run", endless_output(), "--max-steps", "10000000"};
  args.insert(args.end(), GetParam().options.begin(), GetParam().options.end());
  const CliResult result =
      run_cli(CliCall{.args = args, .stdout_to = Stdout::DevNull, .address_space_limit = kHundredMegabytes});
  EXPECT_EQ(result.signal, 0);
  EXPECT_EQ(result.exit_code, 3) << result.err;
  EXPECT_EQ(result.err, "");
}

INSTANTIATE_TEST_SUITE_P(Modes, FlatMemory,
                         ::testing::Values(FlatCase{"Text", {}}, FlatCase{"Json", {"--json"}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct FailedWriteCase {
  const char* name;
  Stdout stdout_to;
  const char* reason;  // strerror's text, at the end of the one stderr line
  bool endless = false;
};
void PrintTo(const FailedWriteCase& c, std::ostream* out) { *out << c.name; }

class FailedWrite : public ::testing::TestWithParam<FailedWriteCase> {};

// The run ends at once and nothing pretends it went well.
TEST_P(FailedWrite, EndsWithExitCodeFourAndSaysWhy) {
  const FailedWriteCase& c = GetParam();
  TempDir folder;
  const std::string file = (folder.path() / "out").string();
  Lines args = {"run", c.endless ? endless_output() : example("factorial.61"), "--x", "5"};
  if (!c.endless) args.push_back("--json");
  const CliResult result = run_cli(CliCall{.args = args,
                                           .stdout_to = c.stdout_to,
                                           .stdout_file = file,
                                           .file_size_limit = c.stdout_to == Stdout::File ? rlim_t{1024} : RLIM_INFINITY,
                                           .ignore_sigpipe = true,
                                           .ignore_sigxfsz = true});
  ASSERT_TRUE(result.finished) << "the run went on after its reader had gone";
  EXPECT_EQ(result.signal, 0);
  EXPECT_EQ(result.exit_code, 4);
  EXPECT_EQ(result.err, std::string("mk61x-cli: cannot write to standard output: ") + c.reason + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Destinations, FailedWrite,
    ::testing::Values(FailedWriteCase{"DevFull", Stdout::DevFull, "No space left on device"},
                      FailedWriteCase{"Closed", Stdout::Closed, "Bad file descriptor"},
                      FailedWriteCase{"FileSizeLimit", Stdout::File, "File too large", true},
                      FailedWriteCase{"ReaderGoneWithSigpipeIgnored", Stdout::ReaderGone, "Broken pipe", true}),
    [](const auto& info) { return std::string(info.param.name); });

// `mk61x-cli run prog | less`, then Ctrl-C while the pipe is full: the write waiting on the
// pipe is interrupted and taken up again, so every result line arrives.
TEST(CtrlC, WithAFullPipeTheResultsStillArriveInFull) {
  const CliResult result = run_cli(CliCall{.args = {"run", endless_output()},
                                           .on_stdout_full = [](pid_t pid) { kill(pid, SIGINT); }});
  ASSERT_TRUE(result.finished);
  EXPECT_EQ(result.signal, 0);
  EXPECT_EQ(result.exit_code, 3) << result.err;
  const RunText text = run_text(result);
  EXPECT_GT(text.outputs.size(), 1000u);
  EXPECT_EQ(text.result.at("Status"), "interrupted");
  EXPECT_EQ(text.result.at("X"), text.outputs.back());  // halted right after an Output
  ASSERT_EQ(text.registers.size(), 15u);
  EXPECT_EQ(text.registers.back(), "e:   0.00000000000000E+0000");
}

}  // namespace
}  // namespace mk61x::testing
