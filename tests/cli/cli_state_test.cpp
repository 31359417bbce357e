// Runs from a state file and into one: a run halted anywhere and saved goes on from the
// state exactly as the run that was never halted; FILE is then optional and standard input is
// not read, a FILE or --regs given replaces the state's; a state file that is no state of
// this version is refused naming the field, with exit code 2 and nothing run; the state file
// is one of the run's inputs, which --trace may not overwrite.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <string>

#include "cli_process.h"
#include "run_text.h"

namespace mk61x::testing {
namespace {

using Lines = std::vector<std::string>;

// A subroutine that makes an extended value, digit entry a halt may cut in two, and the
// random generator drawn before and after the call.
constexpr const char* kSubroutine = "1\n2\nx-П0\nКСЧ\nx-П1\nПП\nsub\nКСЧ\n+\nС/П\nsub: ИП1\n3\n/\nx-П2\nВ/О\n";

// Parses standard output alone, so messages on stderr don't disturb it. Output that is not JSON
// throws, which fails the calling test.
nlohmann::json json_of(const CliResult& result) { return nlohmann::json::parse(result.out); }

// Binary mode keeps the bytes exact for comparison. A path that cannot be opened yields an empty
// string, not an error, so callers first assert that the run that wrote the file succeeded.
std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

TEST(State, ARunHaltedAnywhereGoesOnAsTheRunNeverHalted) {
  TempDir folder;
  const std::string program = folder.write("sub.61", kSubroutine);
  const CliResult whole = run_cli({"run", program, "--json", "--angle", "deg"});
  ASSERT_EQ(whole.exit_code, 0) << whole.err;
  nlohmann::json expected = json_of(whole);
  // The length of the unbroken run bounds the loop below. It then leaves the expected object,
  // because a resumed run counts its own steps alone.
  const int steps = expected["steps_executed"];
  expected.erase("steps_executed");
  const std::string state = (folder.path() / "state.json").string();
  // Ends one short of the full length, so that the first run has a step left to do and must end
  // interrupted, with exit code 3.
  for (int halt_after = 1; halt_after < steps; ++halt_after) {
    SCOPED_TRACE("halted after " + std::to_string(halt_after));
    const CliResult first =
        run_cli({"run", program, "--angle", "deg", "--max-steps", std::to_string(halt_after), "--save-state", state});
    ASSERT_EQ(first.exit_code, 3) << first.err;
    // Neither the program nor --angle is given again: both have to come out of the state, or the
    // comparison below fails.
    const CliResult rest = run_cli({"run", "--state", state, "--json"});
    ASSERT_EQ(rest.exit_code, 0) << rest.err;
    nlohmann::json continued = json_of(rest);
    // The two parts must add up to the whole: halted after 4 steps, the rest has to report steps -
    // 4, so no step is lost or done twice at the cut.
    EXPECT_EQ(continued["steps_executed"].get<int>() + halt_after, steps);
    continued.erase("steps_executed");
    EXPECT_EQ(continued, expected);
  }
}

TEST(State, SavedOverItselfItGoesOnRunByRun) {
  TempDir folder;
  const std::string program = folder.write("sub.61", kSubroutine);
  const std::string state = (folder.path() / "state.json").string();
  ASSERT_EQ(run_cli({"run", program, "--max-steps", "4", "--save-state", state}).exit_code, 3);
  // Reads and writes the same path, so the state must be taken in before it is replaced. The third
  // run then starts 8 steps into the program.
  ASSERT_EQ(run_cli({"run", "--state", state, "--max-steps", "4", "--save-state", state}).exit_code, 3);
  const CliResult rest = run_cli({"run", "--state", state, "--json"});
  nlohmann::json continued = json_of(rest);
  nlohmann::json whole = json_of(run_cli({"run", program, "--json"}));
  EXPECT_EQ(continued["x"], whole["x"]);
  EXPECT_EQ(continued["registers"], whole["registers"]);
}

TEST(State, StandardInputIsNotReadForFile) {
  TempDir folder;
  const std::string state = (folder.path() / "state.json").string();
  ASSERT_EQ(run_cli({"run", example("factorial.61"), "--x", "5", "--max-steps", "3", "--save-state", state}).exit_code,
            3);
  CliCall call;
  call.args = {"run", "--state", state};
  // Were this text read as FILE, it would take the place of the saved program, and X would not
  // come out as 5! = 120.
  call.stdin_text = "this is no program\n";
  const CliResult result = run_cli(call);
  EXPECT_EQ(result.exit_code, 0) << result.err;
  EXPECT_EQ(parse_run_text(result.out_lines()).result.at("X"), "120");
}

TEST(State, AFileOrRegistersGivenTakeTheStatesPlace) {
  TempDir folder;
  const std::string state = (folder.path() / "state.json").string();
  ASSERT_EQ(run_cli({"run", example("factorial.61"), "--x", "5", "--save-state", state}).exit_code, 0);
  // Fills R0 to R2, whose sum 1 + 2 + 3 = 6 is the X expected below. The state's own program and
  // registers come from a finished factorial of 5.
  const std::string regs = folder.write("r.regs", "0:  1\n1:  2\n2:  3\n");
  // From the state's stop, the step given: the sum of three registers.
  const CliResult result =
      run_cli({"run", "--state", state, fixture("add_registers.61"), "--regs", regs, "--step", "0"});
  EXPECT_EQ(result.exit_code, 0) << result.err;
  EXPECT_EQ(parse_run_text(result.out_lines()).result.at("X"), "6");
}

TEST(State, TheSessionsOwnSectionsGoThroughARun) {
  TempDir folder;
  // A state without a program or a "machine" section still loads. The "window" section is nothing
  // a command-line run needs, which makes it a good probe for data that must pass through
  // untouched.
  const std::string state = folder.write(
      "session.json", R"({"format": "mk61x state", "version": 1, "window": {"program_editor": ["1", "С/П"]}})");
  ASSERT_EQ(run_cli({"run", "--state", state, "--save-state", state}).exit_code, 0);
  const nlohmann::json saved = nlohmann::json::parse(read_file(state));
  // A braced list of two plain strings becomes a JSON array, since nlohmann makes an object only
  // from a list of key and value pairs. The extra parentheses keep the comma from splitting the
  // macro's arguments.
  EXPECT_EQ(saved["window"]["program_editor"], (nlohmann::json{"1", "С/П"}));
  EXPECT_EQ(saved["version"], 1);
  // The input had no such section, so the run itself must have added it on saving.
  EXPECT_TRUE(saved["machine"].is_object());
}

// One state file that must be refused. The name becomes part of the test's name, so it has to be
// unique and made of ASCII letters, digits and underscores.
struct Refused {
  const char* name;
  const char* text;
  const char* error;  // after "mk61x-cli: STATE: "
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Refused.
// Without it a failing case is printed as raw bytes.
void PrintTo(const Refused& r, std::ostream* out) { *out << r.name; }

class StateRefused : public ::testing::TestWithParam<Refused> {};

TEST_P(StateRefused, EndsWithExitCodeTwoBeforeAnythingRuns) {
  TempDir folder;
  const std::string state = folder.write("state.json", GetParam().text);
  const std::string saved = (folder.path() / "saved.json").string();
  // FILE is a good program, so the state is the one thing to refuse. The second path serves as
  // evidence: had the run gone ahead, saved.json would exist.
  const CliResult result = run_cli({"run", "--state", state, example("factorial.61"), "--save-state", saved});
  EXPECT_EQ(result.exit_code, 2);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err_lines(),
            Lines{"mk61x-cli: " + state + ": not a state file this mk61x-cli can start from: " + GetParam().error});
  EXPECT_FALSE(std::filesystem::exists(saved));
}

INSTANTIATE_TEST_SUITE_P(
    Files, StateRefused,
    ::testing::Values(
        Refused{"NewerVersion", R"({"format": "mk61x state", "version": 7})",
                "version: 7 is newer than this mk61x reads (1)"},
        Refused{"NoJson", "{\"format\": \"mk61x state\", \"version\": 1,\n",
                "not JSON: parse error at line 2, column 1: "
                "syntax error while parsing object key - unexpected end of input; expected string literal"},
        Refused{"ImpossibleValue",
                R"({"format": "mk61x state", "version": 1, "machine": {"step": 0, "angle": "rad", "x": {"text": "1"},
                    "y": {"text": "0"}, "z": {"text": "0"}, "t": {"text": "0"}, "bx": {"text": "0"},
                    "register_count": 5000, "random_state": 0}})",
                "machine.register_count: must be a whole number from 0 to 1200"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(State, AFileThatCannotBeReadIsRefused) {
  TempDir folder;
  const std::string missing = (folder.path() / "none.json").string();
  const CliResult result = run_cli({"run", "--state", missing});
  EXPECT_EQ(result.exit_code, 2);
  // The reason is the system's text for a missing file, which keeps this case apart from a file
  // that was read but holds no valid state.
  EXPECT_EQ(result.err_lines(), Lines{"mk61x-cli: " + missing + ": No such file or directory"});
}

TEST(State, TheTraceMayNotOverwriteIt) {
  TempDir folder;
  const std::string state = (folder.path() / "state.json").string();
  ASSERT_EQ(run_cli({"run", example("factorial.61"), "--save-state", state}).exit_code, 0);
  // Taken before the refused run. Opening the file for the trace would already truncate it, so the
  // check must come before the trace is opened.
  const std::string before = read_file(state);
  const CliResult result = run_cli({"run", "--state", state, "--trace=" + state});
  EXPECT_EQ(result.exit_code, 2);
  EXPECT_EQ(result.err_lines(),
            Lines{"mk61x-cli: --trace=" + state + " is the state file " + state + ": the trace would overwrite it"});
  EXPECT_EQ(read_file(state), before);
}

TEST(State, AStateThatCannotBeWrittenEndsWithExitCodeFour) {
  TempDir folder;
  // The parent folder is not created, so opening the file for writing fails whatever the user's
  // rights are.
  const std::string into = (folder.path() / "no-such-folder" / "state.json").string();
  const CliResult result = run_cli({"run", example("factorial.61"), "--x", "3", "--save-state", into});
  EXPECT_EQ(result.exit_code, 4);
  // X is 3! = 6: the run finishes and prints its results although saving fails, and exit code 4
  // tells this apart from a refusal, which gives 2.
  EXPECT_EQ(parse_run_text(result.out_lines()).result.at("X"), "6") << "the results come first";
  EXPECT_EQ(result.err_lines(),
            Lines{"mk61x-cli: " + into + ": the state cannot be written: No such file or directory"});
}

TEST(State, StandardInputHoldsNoState) {
  const CliResult result = run_cli({"run", example("factorial.61"), "--state", "-"});
  EXPECT_EQ(result.exit_code, 2);
  // A wrong option value also gets the hint to --help, unlike a bad state file, which gets one
  // line.
  EXPECT_EQ(result.err_lines(),
            (Lines{"mk61x-cli: --state needs a file name, not standard input", "Try \"mk61x-cli --help\"."}));
}

}  // namespace
}  // namespace mk61x::testing
