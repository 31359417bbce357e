// What a debugger halts a run for from a terminal besides --break: a condition on a
// breakpoint, a watched register, a step to run to, a return; each told as a line and in
// JSON with its source line, each an interruption. A condition or a register that does not
// read is refused before anything runs. And a failed run names its source line on stderr.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

#include "cli_process.h"
#include "run_text.h"

namespace mk61x::testing {
namespace {

using Lines = std::vector<std::string>;

struct StopCase {
  const char* name;
  Lines options;
  const char* kind;
  unsigned step;
  unsigned line;  // of examples/factorial.61
  const char* x;
  nlohmann::json extra;  // the members of "stopped_by" besides kind, step and line
};

void PrintTo(const StopCase& c, std::ostream* out) { *out << c.name; }

class Stop : public ::testing::TestWithParam<StopCase> {};

// The factorial of 5: x-П0 at step 0, the loop ИП0 × FL0 at steps 2 to 5 (lines 12 to 15),
// x-П 15 at 6 and 7, С/П at 8.
TEST_P(Stop, IsAnInterruptionToldAsTextAndJson) {
  const StopCase& c = GetParam();
  Lines args = {"run", example("factorial.61"), "--x", "5"};
  args.insert(args.end(), c.options.begin(), c.options.end());
  const CliResult text = run_cli(args);
  EXPECT_EQ(text.exit_code, 3) << text.err;
  const Lines out = text.out_lines();
  const RunText results = parse_run_text(out);
  EXPECT_EQ(results.result.at("Status"), "interrupted");
  EXPECT_EQ(results.result.at("Step"), std::to_string(c.step));
  EXPECT_EQ(results.result.at("X"), c.x);
  const std::string told = std::string("Stopped: ") + c.kind + " at step " + std::to_string(c.step);
  EXPECT_NE(std::find(out.begin(), out.end(), told), out.end()) << told;

  args.push_back("--json");
  const CliResult json_run = run_cli(args);
  EXPECT_EQ(json_run.exit_code, 3);
  const nlohmann::json json = nlohmann::json::parse(json_run.out);
  nlohmann::json expected = {{"kind", c.kind}, {"step", c.step}, {"line", c.line}};
  if (c.extra.is_object()) expected.update(c.extra);
  EXPECT_EQ(json["stopped_by"], expected);
  EXPECT_EQ(json["status"], "interrupted");
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, Stop,
    ::testing::Values(
        StopCase{"condition", {"--break-if", "4:R0<=3"}, "condition", 4, 14, "60", {{"condition", "R0<=3"}}},
        StopCase{"condition_with_the_sign_not_equal",
                 {"--break-if", "2:X≠5"},
                 "condition",
                 2,
                 12,
                 "1",
                 {{"condition", "X≠5"}}},
        StopCase{"the_first_of_two_conditions_that_holds",
                 {"--break-if", "3:Y<0", "--break-if", "3:Y>=20"},
                 "condition",
                 3,
                 13,
                 "3",
                 {{"condition", "Y>=20"}}},
        StopCase{"watch", {"--watch", "R15"}, "watch", 8, 18, "120", {{"register", 15}}},
        // From step 1 R0 is 0: FL0 leaves it at 1 and goes past its operand.
        StopCase{
            "watch_of_the_loop_register", {"--watch", "r0", "--step", "1"}, "watch", 6, 16, "0", {{"register", 0}}},
        StopCase{"run_to", {"--run-to", "6"}, "run_to", 6, 16, "120", {}},
        StopCase{"break_among_them", {"--break", "3", "--run-to", "6"}, "break", 3, 13, "5", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Stop, UntilReturnHaltsAfterTheReturnOfTheSubroutineItStartedIn) {
  TempDir folder;
  // ПП 4, С/П; at 4: 7, ПП 8, В/О; at 8: 8, В/О.
  const std::string file = folder.write("calls.61", "53\n4\n50\n54\n07\n53\n8\n52\n08\n52\n");
  const CliResult inner = run_cli({"run", file, "--hex", "--step", "4", "--until-return", "--json"});
  EXPECT_EQ(inner.exit_code, 3) << inner.err;
  const nlohmann::json json = nlohmann::json::parse(inner.out);
  // The call at 5 returns from 9 to the run's own depth and goes on; the В/О at 7 returns
  // from an empty return stack, below it, and halts on the step cell 0 still holds: 7.
  EXPECT_EQ(json["stopped_by"], (nlohmann::json{{"kind", "return"}, {"step", 7}, {"line", 8}}));
  // A run that starts with no call waiting and calls and returns to its own depth stops as ever.
  const CliResult whole = run_cli({"run", file, "--hex", "--until-return"});
  EXPECT_EQ(whole.exit_code, 0) << whole.err;
}

TEST(Stop, RunsWithoutTheNewOptionsTellNone) {
  const CliResult halted = run_cli({"run", example("factorial.61"), "--x", "3", "--break", "3", "--json"});
  EXPECT_EQ(halted.exit_code, 3);
  const nlohmann::json json = nlohmann::json::parse(halted.out);
  EXPECT_EQ(json["break"], 3);
  EXPECT_FALSE(json.contains("stopped_by"));
  const Lines out = run_cli({"run", example("factorial.61"), "--x", "3", "--break", "3"}).out_lines();
  EXPECT_TRUE(std::none_of(out.begin(), out.end(), [](const std::string& l) { return l.starts_with("Stopped:"); }));
}

struct Refused {
  Lines options;
  const char* message;
};

TEST(Stop, AConditionOrARegisterThatDoesNotReadIsRefused) {
  const Refused cases[] = {
      {{"--break-if", "4:Z=1"},
       "mk61x-cli: --break-if: \"Z=1\" is no condition (VALUE OP NUMBER: X, Y or R0-R9, Ra-Re, R15-R1200; = != ≠ < "
       "<= > >=; a number, e.g. X=0, R5>100, Rb<=1E-3)"},
      {{"--break-if", "4:X=abc"},
       "mk61x-cli: --break-if: \"X=abc\" is no condition (VALUE OP NUMBER: X, Y or R0-R9, Ra-Re, R15-R1200; = != ≠ < "
       "<= > >=; a number, e.g. X=0, R5>100, Rb<=1E-3)"},
      {{"--break-if", "X=0"}, "mk61x-cli: --break-if needs N:CONDITION with a step N from 0 to 12000, not \"X=0\""},
      {{"--break-if", "12001:X=0"},
       "mk61x-cli: --break-if needs N:CONDITION with a step N from 0 to 12000, not \"12001:X=0\""},
      {{"--watch", "R1201"}, "mk61x-cli: --watch needs a register R0-R9, Ra-Re or R15-R1200, not \"R1201\""},
      {{"--watch", "5"}, "mk61x-cli: --watch needs a register R0-R9, Ra-Re or R15-R1200, not \"5\""},
      {{"--run-to", "-3"}, "mk61x-cli: --run-to needs a step from 0 to 12000, not \"-3\""},
  };
  for (const Refused& c : cases) {
    Lines args = {"run", fixture("output_every_pass.61")};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const CliResult result = run_cli(args);
    EXPECT_EQ(result.exit_code, 2) << joined(c.options);
    EXPECT_EQ(result.out, "") << joined(c.options);
    ASSERT_FALSE(result.err_lines().empty());
    EXPECT_EQ(result.err_lines()[0], c.message);
  }
}

// The failing step's source line: on stderr as editors read it, in JSON's "error".
TEST(ErrorLine, NamesTheSourceLineOfTheFailingStep) {
  const std::string file = fixture("division_on_line_five.61");
  const CliResult text = run_cli({"run", file});
  EXPECT_EQ(text.exit_code, 1);
  EXPECT_EQ(text.err_lines(), (Lines{file + ":5: error: division by zero (step 3, code 13)"}));
  const Lines out = text.out_lines();
  EXPECT_NE(std::find(out.begin(), out.end(), "Error: division by zero at step 3 (13 :)"), out.end());

  const CliResult json = run_cli({"run", file, "--json", "--trace"});
  EXPECT_EQ(nlohmann::json::parse(json.out)["error"]["line"], 5);
  const Lines err = json.err_lines();
  ASSERT_EQ(err.size(), 5u);  // four traced codes, then the error line
  EXPECT_EQ(nlohmann::json::parse(err[3])["line"], 5);
  EXPECT_EQ(err[4], file + ":5: error: division by zero (step 3, code 13)");

  // A program list: step N is its line N + 1; standard input is named so.
  const CliResult hex = run_cli({.args = {"run", "--hex", "-"}, .stdin_text = "01\n0D\n13\n50\n"});
  EXPECT_EQ(hex.err_lines(), (Lines{"standard input:3: error: division by zero (step 2, code 13)"}));
}

}  // namespace
}  // namespace mk61x::testing
