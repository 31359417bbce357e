// Where the results go and what happens when they cannot all get there: a run that outputs
// every pass keeps no memory for its Output values, in text and in JSON; a write that fails
// (a full disk, a closed standard output, a file-size limit, a reader that has gone) ends
// the program with exit code 4 and one line on stderr, and a standard output in non-blocking
// mode is waited for; Ctrl-C while a full pipe blocks the output still lets every result line
// through, and so does a second SIGINT at once, as timeout(1) sends it; one a second later
// ends the program.
#include <gtest/gtest.h>
#include <signal.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <utility>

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

INSTANTIATE_TEST_SUITE_P(Modes, FlatMemory, ::testing::Values(FlatCase{"Text", {}}, FlatCase{"Json", {"--json"}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct FailedWriteCase {
  const char* name;
  Stdout stdout_to;
  const char* reason;  // strerror's text, at the end of the one stderr line
  bool endless = false;
  bool sigpipe_ignored = true;  // by whoever started the program
  bool sigxfsz_ignored = true;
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
  const CliResult result =
      run_cli(CliCall{.args = args,
                      .stdout_to = c.stdout_to,
                      .stdout_file = file,
                      .file_size_limit = c.stdout_to == Stdout::File ? rlim_t{1024} : RLIM_INFINITY,
                      .ignore_sigpipe = c.sigpipe_ignored,
                      .ignore_sigxfsz = c.sigxfsz_ignored});
  ASSERT_TRUE(result.finished) << "the run went on after its reader had gone";
  EXPECT_EQ(result.signal, 0);
  EXPECT_EQ(result.exit_code, 4);
  EXPECT_EQ(result.err, std::string("mk61x-cli: cannot write to standard output: ") + c.reason + "\n");
}

INSTANTIATE_TEST_SUITE_P(Destinations, FailedWrite,
                         ::testing::Values(FailedWriteCase{"DevFull", Stdout::DevFull, "No space left on device"},
                                           FailedWriteCase{"Closed", Stdout::Closed, "Bad file descriptor"},
                                           FailedWriteCase{"FileSizeLimit", Stdout::File, "File too large", true},
                                           // A file-size limit is no signal that kills the program, whoever started it.
                                           FailedWriteCase{"FileSizeLimitWithSigxfszAsItComes", Stdout::File,
                                                           "File too large", true, true, false},
                                           FailedWriteCase{"ReaderGoneWithSigpipeIgnored", Stdout::ReaderGone,
                                                           "Broken pipe", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// `mk61x-cli run prog | less`, then Ctrl-C while the pipe is full: the write waiting on the
// pipe is interrupted and taken up again, so every result line arrives.
TEST(CtrlC, WithAFullPipeTheResultsStillArriveInFull) {
  const CliResult result =
      run_cli(CliCall{.args = {"run", endless_output()}, .on_stdout_full = [](pid_t pid) { kill(pid, SIGINT); }});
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

// A reader that has gone ends the program by SIGPIPE, as --help says, unless SIGPIPE is ignored
// (FailedWrite above).
TEST(ReaderGone, EndsTheProgramBySigpipe) {
  const CliResult result = run_cli(CliCall{.args = {"run", endless_output()}, .stdout_to = Stdout::ReaderGone});
  ASSERT_TRUE(result.finished);
  EXPECT_EQ(result.signal, SIGPIPE);
}

// A parent that leaves standard output in non-blocking mode: a full pipe is waited for, and
// every line arrives.
TEST(NonBlockingOutput, IsWaitedForAndWrittenInFull) {
  const CliResult result = run_cli(CliCall{.args = {"run", endless_output(), "--max-steps", "400000"},
                                           .stdout_nonblocking = true,
                                           .on_stdout_full = [](pid_t) {}});
  ASSERT_TRUE(result.finished);
  EXPECT_EQ(result.exit_code, 3) << result.err;
  EXPECT_EQ(result.err, "");
  const RunText text = run_text(result);
  EXPECT_EQ(text.outputs.size(), 100'000u);
  ASSERT_EQ(text.registers.size(), 15u);
}

// True once `pid` has taken `signal` (it is no longer pending): its handler has run or is running.
bool taken(pid_t pid, int signal) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  const unsigned long long bit = 1ull << (signal - 1);
  for (std::string line; std::getline(status, line);) {
    if (!line.starts_with("SigPnd:") && !line.starts_with("ShdPnd:")) continue;
    if (std::stoull(line.substr(line.find(':') + 1), nullptr, 16) & bit) return false;
  }
  return true;
}

void interrupt_twice_at_once(pid_t pid) {
  kill(pid, SIGINT);
  while (!taken(pid, SIGINT)) {
  }
  kill(pid, SIGINT);
}

struct InterruptCase {
  const char* name;
  Lines args;
  std::function<CliCall()> call;  // how the signals come
  bool results_written;           // else the program ends by SIGINT at the second one
  // How often the run is made: where the signals come as a sender times them, one round
  // may by chance see the second merged into the first.
  int rounds = 1;
};
void PrintTo(const InterruptCase& c, std::ostream* out) { *out << c.name; }

class SecondInterrupt : public ::testing::TestWithParam<InterruptCase> {};

TEST_P(SecondInterrupt, WithinASecondIsIgnoredUntilTheResultsAreWritten) {
  const InterruptCase& c = GetParam();
  for (int round = 0; round < c.rounds; ++round) {
    TempDir folder;
    CliCall call = c.call();
    call.args = c.args;
    if (call.stdout_to == Stdout::File) call.stdout_file = (folder.path() / "out").string();
    const CliResult result = run_cli(call);
    ASSERT_TRUE(result.finished);
    if (!c.results_written) {
      EXPECT_EQ(result.signal, SIGINT);
      continue;
    }
    EXPECT_EQ(result.signal, 0);
    EXPECT_EQ(result.exit_code, 3) << result.err;
    std::string out = result.out;
    if (call.stdout_to == Stdout::File) {
      std::ifstream in(call.stdout_file);
      out.assign(std::istreambuf_iterator<char>(in), {});
    }
    if (c.args.back() != "--json") {
      const RunText text = parse_run_text(lines_of(out));
      EXPECT_EQ(text.result.at("Status"), "interrupted");
      EXPECT_EQ(text.registers.size(), 15u);
      continue;
    }
    const nlohmann::json json = nlohmann::json::parse(out, nullptr, false);
    ASSERT_FALSE(json.is_discarded()) << "round " << round << ": the JSON object is cut: "
                                      << out.substr(out.size() > 200 ? out.size() - 200 : 0);
    EXPECT_EQ(json["status"], "interrupted");
    EXPECT_EQ(json["registers"].size(), 15u);
  }
}

INSTANTIATE_TEST_SUITE_P(Senders, SecondInterrupt,
                         ::testing::Values(
                             // timeout(1) signals the program, then its process group, which holds the program too.
                             InterruptCase{"TimeoutSignalsTwice",
                                           {"run", endless_output(), "--json"},
                                           [] {
                                             return CliCall{
                                                 .launcher = {"timeout", "--preserve-status", "-s", "INT", "0.3"},
                                                 .stdout_to = Stdout::File};
                                           },
                                           true,
                                           4},
                             InterruptCase{"TwoSignalsAtOnce",
                                           {"run", fixture("endless_output.61")},
                                           [] {
                                             return CliCall{
                                                 .on_stdout = [sent = false](pid_t pid, const std::string&) mutable {
                                                   if (!std::exchange(sent, true)) interrupt_twice_at_once(pid);
                                                 }};
                                           },
                                           true},
                             InterruptCase{"TwoSignalsAtOnceWhileTheOutputWaits",
                                           {"run", endless_output(), "--json"},
                                           [] { return CliCall{.on_stdout_full = interrupt_twice_at_once}; },
                                           true},
                             // A user pressing Ctrl-C again on output that nobody takes.
                             InterruptCase{"ASecondSignalASecondLaterWhileTheOutputWaits",
                                           {"run", endless_output()},
                                           [] {
                                             return CliCall{.on_stdout_full = [](pid_t pid) {
                                               kill(pid, SIGINT);
                                               std::this_thread::sleep_for(std::chrono::milliseconds(1200));
                                               kill(pid, SIGINT);
                                             }};
                                           },
                                           false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mk61x::testing
