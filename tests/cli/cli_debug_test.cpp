// Finding out why a program goes wrong, from a terminal: the error line and the JSON error
// with the cause, the step of the failing code, the code and its mnemonic, for every cause;
// the trace of every executed code on stderr or into a file, as text or JSON, never into a
// file the run reads or another run traces into; breakpoints that halt a run before their
// step, as С/П would.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "cli_process.h"
#include "run_text.h"

namespace mk61x::testing {
namespace {

using Lines = std::vector<std::string>;

// A program list of 12000 steps: БП to `step`, where `code` stands, no-operations elsewhere.
std::string at_the_end(unsigned step, const Lines& code) {
  // One list item stands for one step, so index and step number agree. For example,
  // at_the_end(11998, {"53", "0"}) fills the last two steps, 11998 and 11999.
  Lines program(12000, "54");
  program[0] = "51";
  // The operand of the jump takes one step of its own, written in decimal as a single item
  // ("11998"), so steps 0 and 1 are both taken and `step` has to be 2 or more.
  program[1] = std::to_string(step);
  // std::copy writes over existing items and never grows the vector: `step` plus the length of
  // `code` must not exceed 12000.
  std::copy(code.begin(), code.end(), program.begin() + step);
  std::string text;
  for (const std::string& item : program) text += item + "\n";
  return text;
}

// Splits at any run of blanks, so "01 0C 0A 50" becomes four lines and the position of a word,
// counted from 0, is its step. Blank input gives an empty list.
std::string list(const std::string& codes) {
  std::istringstream in(codes);
  std::string text;
  for (std::string item; in >> item;) text += item + "\n";
  return text;
}

// One way to fail: what to run and what both output forms must say about it. `cause` doubles as
// the test's name, so it must be unique and hold only ASCII letters, digits and underscores.
struct CauseCase {
  const char* cause;
  std::string program;  // a program list, for --hex
  // Added after the program's own arguments. An option that needs a value must bring it along,
  // because --json is appended behind these for the second run.
  Lines options;
  const char* text;
  // Counted from 0, operands included: in "05 0E 0D 13 50" the dividing code 13 stands at step 3.
  unsigned step;
  const char* code;
  const char* mnemonic;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CauseCase. Without it a failure message would dump the bytes of the struct.
void PrintTo(const CauseCase& c, std::ostream* out) { *out << c.cause; }

class ErrorCause : public ::testing::TestWithParam<CauseCase> {};

// Runs the same program twice, first for the text lines and then with --json, so that both forms
// are held to the same row of the table.
TEST_P(ErrorCause, IsToldInTextAndJson) {
  const CauseCase& c = GetParam();
  TempDir folder;
  const std::string file = folder.write("program", c.program);
  Lines args = {"run", file, "--hex"};
  args.insert(args.end(), c.options.begin(), c.options.end());
  const CliResult text = run_cli(args);
  // Exit status 1 means the program itself erred. The other tests here expect 2 for refused
  // arguments, 3 for a run halted early and 4 for a trace that could not be written.
  EXPECT_EQ(text.exit_code, 1) << text.err;
  const Lines out = text.out_lines();
  const auto status = std::find(out.begin(), out.end(), "Status: error");
  // These two checks must end the test on failure, since the iterator is advanced and read right
  // after them.
  ASSERT_NE(status, out.end());
  ASSERT_NE(status + 1, out.end());
  // The error line has to follow the status line directly. For division by zero it reads "Error:
  // division by zero at step 3 (13 :)".
  EXPECT_EQ(*(status + 1), std::string("Error: ") + c.text + " at step " + std::to_string(c.step) + " (" + c.code +
                               " " + c.mnemonic + ")");

  args.push_back("--json");
  const CliResult json_run = run_cli(args);
  EXPECT_EQ(json_run.exit_code, 1);
  // The parser throws on malformed output, which also fails the test; any stray text around the
  // JSON would show up here.
  const nlohmann::json json = nlohmann::json::parse(json_run.out);
  const nlohmann::json& error = json["error"];
  EXPECT_EQ(error["cause"], c.cause);
  EXPECT_EQ(error["text"], c.text);
  EXPECT_EQ(error["step"], c.step);
  EXPECT_EQ(error["code"], c.code);
  EXPECT_EQ(error["mnemonic"], c.mnemonic);
}

// The values sit just past a limit or well beyond it: 3 0 1 gives 301 for 10^X, 7 0 0 gives e^700
// or about 1E304, 1E200 squared gives 1E400, and 10.75 holds 75 minutes. "53 0" calls step 0 from
// step 0, so each call adds a return until the stack is full. The call at 11998 has its operand at
// 11999 and would have to return to 12000, past the last step. When changing a program, count its
// step again.
INSTANTIATE_TEST_SUITE_P(
    EveryCause, ErrorCause,
    ::testing::Values(
        CauseCase{"point_in_exponent", list("01 0C 0A 50"), {}, "point during exponent entry", 2, "0A", "."},
        CauseCase{"division_by_zero", list("05 0E 0D 13 50"), {}, "division by zero", 3, "13", ":"},
        CauseCase{"power_of_ten_too_large", list("03 00 01 15 50"), {}, "10^X with X above 300", 3, "15", "F10^x"},
        CauseCase{"power_of_e_too_large", list("07 00 00 16 50"), {}, "e^X beyond 1E300", 3, "16", "Fe^x"},
        CauseCase{"lg_not_positive", list("0D 17 50"), {}, "lg of a value not above 0", 1, "17", "Flg"},
        CauseCase{"ln_not_positive", list("01 0B 18 50"), {}, "ln of a value not above 0", 2, "18", "Fln"},
        CauseCase{"arcsin_out_of_range", list("02 19 50"), {}, "arcsine outside -1..1", 1, "19", "F\\sin"},
        CauseCase{"arccos_out_of_range", list("02 0B 1A 50"), {}, "arccosine outside -1..1", 2, "1A", "F\\cos"},
        CauseCase{
            "tangent_cosine_zero", list("01 0C 02 00 1E 50"), {}, "tangent where the cosine is 0", 4, "1E", "Ftg"},
        CauseCase{
            "square_root_of_negative", list("01 0B 21 50"), {}, "square root of a negative value", 2, "21", "FSQR"},
        CauseCase{"reciprocal_of_zero", list("0D 23 50"), {}, "1/X of 0", 1, "23", "F1/x"},
        CauseCase{"power_base_not_positive", list("02 0E 0D 24 50"), {}, "X^Y with X not above 0", 3, "24", "Fx^y"},
        CauseCase{"power_too_large", list("03 00 01 0E 01 00 24 50"), {}, "X^Y beyond 1E300", 6, "24", "Fx^y"},
        CauseCase{"minutes_or_seconds_of_60",
                  list("01 00 0A 07 05 26 50"),
                  {},
                  "minutes or seconds of 60 or more",
                  5,
                  "26",
                  "Ko'>"},
        CauseCase{"always_error_code", list("54 27 50"), {}, "a code that always errs", 1, "27", "K-"},
        CauseCase{"overflow", list("01 0C 02 00 00 22 50"), {}, "X beyond 1E300 in magnitude", 5, "22", "Fx^2"},
        CauseCase{"not_a_number", list("54 12 50"), {"--y", "1e999"}, "X is not a number", 1, "12", "x"},
        CauseCase{"high_code_with_large_x",
                  list("01 0C 03 00 00 F1 50"),
                  {},
                  "unassigned code with X of 1E300 or more",
                  5,
                  "F1",
                  "?"},
        CauseCase{"call_at_memory_end",
                  at_the_end(11998, {"53", "0"}),
                  {},
                  "call with a return step of 12000 or more",
                  11998,
                  "53",
                  "ПП"},
        CauseCase{"return_stack_full", list("53 0"), {}, "return stack full", 0, "53", "ПП"},
        CauseCase{
            "check_out_of_range", list("F0 50"), {"--x", "2e300"}, "Check found X beyond 1E300", 0, "F0", "Check"}),
    [](const auto& info) { return std::string(info.param.cause); });

// The factorial of 3, every code as it runs: step, code, operand, mnemonic, X and Y.
TEST(Trace, ShowsEveryCodeOfTheFactorial) {
  const CliResult result = run_cli({"run", example("factorial.61"), "--x", "3", "--trace"});
  ASSERT_EQ(result.exit_code, 0) << result.err;
  // X and Y are the values after the code has run: the row for step 1 already shows the entered 1
  // in X and the 3 moved to Y. FL0 takes steps 4 and 5, so the loop either returns to 2 or goes on
  // at 6. The recalled counter runs 3, 2, 1, and the product 3, 6, 6.
  const Lines expected = {
      "000:  40         x-П0     X  3.00000000000000E+0000  Y  0.00000000000000E+0000",
      "001:  01         1        X  1.00000000000000E+0000  Y  3.00000000000000E+0000",
      "002:  60         П-x0     X  3.00000000000000E+0000  Y  1.00000000000000E+0000",
      "003:  12         x        X  3.00000000000000E+0000  Y  3.00000000000000E+0000",
      "004:  5D  2      FL0      X  3.00000000000000E+0000  Y  3.00000000000000E+0000",
      "002:  60         П-x0     X  2.00000000000000E+0000  Y  3.00000000000000E+0000",
      "003:  12         x        X  6.00000000000000E+0000  Y  3.00000000000000E+0000",
      "004:  5D  2      FL0      X  6.00000000000000E+0000  Y  3.00000000000000E+0000",
      "002:  60         П-x0     X  1.00000000000000E+0000  Y  6.00000000000000E+0000",
      "003:  12         x        X  6.00000000000000E+0000  Y  3.00000000000000E+0000",
      "004:  5D  2      FL0      X  6.00000000000000E+0000  Y  3.00000000000000E+0000",
      "006:  4F  15     x-П      X  6.00000000000000E+0000  Y  3.00000000000000E+0000",
      "008:  50         C/П      X  6.00000000000000E+0000  Y  3.00000000000000E+0000",
  };
  // Comparing the whole of stderr also proves that nothing but the trace is written there.
  EXPECT_EQ(result.err_lines(), expected);
  EXPECT_EQ(parse_run_text(result.out_lines()).result.at("X"), "6");  // the results as ever
}

TEST(Trace, AsJsonIntoAFile) {
  TempDir folder;
  const std::string trace = (folder.path() / "trace.jsonl").string();
  const CliResult result = run_cli({"run", example("factorial.61"), "--x", "3", "--json", "--trace=" + trace});
  ASSERT_EQ(result.exit_code, 0) << result.err;
  // With a file named, the trace must leave stderr empty.
  EXPECT_EQ(result.err, "");
  std::ifstream in(trace);
  std::stringstream text;
  text << in.rdbuf();
  const Lines lines = lines_of(text.str());
  // The same 13 codes as in the text trace, one JSON object per line. The check ends the test
  // because lines[0] and lines[4] are read below.
  ASSERT_EQ(lines.size(), 13u);
  // Index 4 is the fifth executed code, the first FL0, chosen because it has an operand.
  const nlohmann::json loop = nlohmann::json::parse(lines[4]);
  // Whole objects are compared, so an extra or missing key fails as well. X and Y are strings that
  // keep all digits and the blank in the sign's place.
  EXPECT_EQ(loop, nlohmann::json::parse(R"({"step": 4, "code": "5D", "operand": 2, "mnemonic": "FL0",
                                          "x": " 3.00000000000000E+0000", "y": " 3.00000000000000E+0000",
                                          "line": 14})"));
  // The first code, x-П0, takes a single step; its operand key is left out, not set to null.
  EXPECT_FALSE(nlohmann::json::parse(lines[0]).contains("operand"));
  EXPECT_EQ(nlohmann::json::parse(result.out)["x"], "6");
}

// A trace file that cannot be opened is a usage error; one that cannot take the trace ends
// the run as a failed write of the results does.
TEST(Trace, ItsFileIsCheckedLikeTheResults) {
  // The file is opened before the program starts, which is why no results are printed.
  const CliResult missing = run_cli({"run", example("factorial.61"), "--trace=/no/such/folder/trace"});
  EXPECT_EQ(missing.exit_code, 2);
  EXPECT_EQ(missing.out, "");
  EXPECT_EQ(missing.err_lines(), (Lines{"mk61x-cli: /no/such/folder/trace: No such file or directory"}));
  // /dev/full opens normally and fails each write with "No space left on device", so this reaches
  // the failure during the run and not the one at opening.
  const CliResult full = run_cli({"run", fixture("output_every_pass.61"), "--trace=/dev/full"});
  EXPECT_EQ(full.exit_code, 4);
  EXPECT_EQ(full.err_lines(), (Lines{"mk61x-cli: cannot write to /dev/full: No space left on device"}));
  TempDir folder;
  // Here the failure comes after part of the trace has been written, once the file reaches 4096
  // bytes.
  const CliResult limited =
      run_cli(CliCall{.args = {"run", fixture("output_every_pass.61"), "--trace=" + (folder.path() / "trace").string()},
                      .file_size_limit = 4096});
  // Passing a file size limit raises SIGXFSZ, which kills a process by default. No signal here
  // means the run survived it, saw the failed write and ended by itself with a message.
  EXPECT_EQ(limited.signal, 0);
  EXPECT_EQ(limited.exit_code, 4);
  EXPECT_EQ(limited.err_lines(),
            (Lines{"mk61x-cli: cannot write to " + (folder.path() / "trace").string() + ": File too large"}));
  // Standard error closed (2>&-): the trace cannot be written, and nothing pretends it was.
  const CliResult closed =
      run_cli(CliCall{.args = {"run", example("factorial.61"), "--x", "3", "--trace"}, .stderr_closed = true});
  EXPECT_EQ(closed.exit_code, 4);
  EXPECT_EQ(parse_run_text(closed.out_lines()).result.at("X"), "6");  // the results as ever
}

// The program as the trace's file names it; every case leaves the file it names unread by
// the trace.
struct ClashCase {
  // Becomes the test's name, so letters and digits only, and unique.
  const char* name;
  // Makes the files in `folder` ("p.61", "r.regs" and their links) and gives the arguments.
  std::function<Lines(const std::filesystem::path& folder)> args;
  // Looked for between " is " and a blank, so it must match the message's wording exactly.
  const char* role;  // what the message calls the file
  // When true, p.61 is also opened as standard input, for the row whose FILE is "-".
  bool through_standard_input = false;
};
void PrintTo(const ClashCase& c, std::ostream* out) { *out << c.name; }

class TraceClash : public ::testing::TestWithParam<ClashCase> {};

// A trace into a file the run was given would overwrite it: refused before anything runs.
TEST_P(TraceClash, IntoAnInputFileIsRefused) {
  const ClashCase& c = GetParam();
  TempDir folder;
  // Both files must exist before c.args runs, because the rows create links to them.
  const std::string program = folder.write("p.61", "5\nx-П0\nС/П\n");
  const std::string registers = folder.write("r.regs", "0:  7\n");
  const Lines args = c.args(folder.path());
  const CliResult result = run_cli(CliCall{.args = args, .stdin_file = c.through_standard_input ? program : ""});
  EXPECT_EQ(result.exit_code, 2);
  EXPECT_EQ(result.out, "");
  // Exactly one line is expected; the checks after it look at its fixed parts only, as the paths
  // between them differ from row to row.
  ASSERT_EQ(result.err_lines().size(), 1u) << result.err;
  EXPECT_TRUE(result.err_lines()[0].starts_with("mk61x-cli: --trace=")) << result.err;
  EXPECT_NE(result.err.find(std::string(" is ") + c.role + " "), std::string::npos) << result.err;
  EXPECT_NE(result.err.find(": the trace would overwrite it"), std::string::npos) << result.err;
  // Reading the files back catches a refusal that comes too late: opening the trace for writing
  // could already have emptied them.
  std::ifstream kept_program(program), kept_registers(registers);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept_program), {}), "5\nx-П0\nС/П\n");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept_registers), {}), "0:  7\n");
}

// Comparing the path strings would catch only the plain rows. The others name one file in two
// ways, or give no path for it at all, so the check has to recognise the file itself.
INSTANTIATE_TEST_SUITE_P(
    Names, TraceClash,
    ::testing::Values(
        ClashCase{"TheProgramFile",
                  [](const std::filesystem::path& f) {
                    return Lines{"run", (f / "p.61").string(), "--trace=" + (f / "p.61").string()};
                  },
                  "the program file"},
        ClashCase{"TheProgramFileByAnotherPath",
                  [](const std::filesystem::path& f) {
                    // The directory must really exist, or the system could not resolve "sub/.." to
                    // the folder.
                    std::filesystem::create_directory(f / "sub");
                    return Lines{"run", (f / "p.61").string(), "--trace=" + (f / "sub" / ".." / "." / "p.61").string()};
                  },
                  "the program file"},
        ClashCase{"TheProgramFileByAHardLink",
                  [](const std::filesystem::path& f) {
                    // Both names of a hard link are equally real, so resolving paths to a
                    // canonical form would not show that they are one file.
                    std::filesystem::create_hard_link(f / "p.61", f / "hard.61");
                    return Lines{"run", (f / "p.61").string(), "--trace=" + (f / "hard.61").string()};
                  },
                  "the program file"},
        ClashCase{"TheProgramFileByASymbolicLink",
                  [](const std::filesystem::path& f) {
                    // Here the link is the program's name and the trace names its target; the
                    // register file's row below has it the other way round.
                    std::filesystem::create_symlink(f / "p.61", f / "soft.61");
                    return Lines{"run", (f / "soft.61").string(), "--trace=" + (f / "p.61").string()};
                  },
                  "the program file"},
        ClashCase{"TheProgramOnStandardInput",
                  [](const std::filesystem::path& f) {
                    // The arguments never name the program file; only the open standard input can
                    // tell which file it is.
                    return Lines{"run", "-", "--trace=" + (f / "p.61").string()};
                  },
                  "the program file", true},
        ClashCase{"TheRegisterFile",
                  [](const std::filesystem::path& f) {
                    return Lines{"run", (f / "p.61").string(), "--regs", (f / "r.regs").string(),
                                 "--trace=" + (f / "r.regs").string()};
                  },
                  "the register file"},
        ClashCase{"TheRegisterFileByASymbolicLink",
                  [](const std::filesystem::path& f) {
                    std::filesystem::create_symlink(f / "r.regs", f / "soft.regs");
                    return Lines{"run",    (f / "p.61").string(),
                                 "--regs", (f / "r.regs").string(),
                                 "--json", "--trace=" + (f / "soft.regs").string()};
                  },
                  "the register file"}),
    [](const auto& info) { return std::string(info.param.name); });

struct SharedTraceCase {
  const char* name;
  // Selects both the trace path and which of the two outcomes the test expects.
  bool in_a_regular_file;  // else /dev/null, which is never locked
};
void PrintTo(const SharedTraceCase& c, std::ostream* out) { *out << c.name; }

class SharedTrace : public ::testing::TestWithParam<SharedTraceCase> {};

// Two runs at once tracing into one file would splice their lines: the second is refused
// while the first writes; /dev/null takes any number of traces.
TEST_P(SharedTrace, ASecondRunIsRefusedWhileTheFirstTraces) {
  TempDir folder;
  const std::string trace = GetParam().in_a_regular_file ? (folder.path() / "trace").string() : "/dev/null";
  // The first run shows 1, then waits at "Input" for a terminal that never answers.
  const std::string waiting = folder.write("wait.61", "1\nout\ninput\nС/П\n");
  CliResult second;
  bool second_ran = false;
  // run_cli returns only when its process has ended, so the second run has to be started from the
  // callback, while the first is still waiting for input.
  const CliResult first =
      run_cli(CliCall{.args = {"run", waiting, "--interactive", "--trace=" + trace},
                      .keep_stdin_open = true,
                      .on_stdout = [&](pid_t pid, const std::string&) {
                        // Output may arrive in several pieces; std::exchange lets only the first
                        // call start the second run.
                        if (std::exchange(second_ran, true)) return;
                        second = run_cli({"run", example("factorial.61"), "--x", "3", "--trace=" + trace});
                        // Sent after the second run has ended, so the two surely overlapped.
                        // Without it the first run would go on waiting for input.
                        kill(pid, SIGINT);
                      }});
  // Had the first run printed nothing, `second` would still be a default value and the checks
  // below would mean nothing.
  ASSERT_TRUE(second_ran);
  EXPECT_EQ(first.exit_code, 3) << first.err;
  if (GetParam().in_a_regular_file) {
    EXPECT_EQ(second.exit_code, 2);
    EXPECT_EQ(second.out, "");
    EXPECT_EQ(second.err_lines(), Lines{"mk61x-cli: " + trace + ": another run is writing its trace into this file"});
    // x-П0 is the first code of factorial.61 and does not occur in the waiting program, so a row
    // with it could only come from the second run.
    std::ifstream in(trace);
    for (const std::string& line : lines_of(std::string(std::istreambuf_iterator<char>(in), {})))
      EXPECT_EQ(line.find("x-П0"), std::string::npos) << "the second run traced into the file: " << line;
    // Once the first run has ended, the file is free again.
    const CliResult third = run_cli({"run", example("factorial.61"), "--x", "3", "--trace=" + trace});
    EXPECT_EQ(third.exit_code, 0) << third.err;
  } else {
    EXPECT_EQ(second.exit_code, 0) << second.err;
  }
}

INSTANTIATE_TEST_SUITE_P(Files, SharedTrace,
                         ::testing::Values(SharedTraceCase{"RegularFile", true}, SharedTraceCase{"DevNull", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// "--trace prog.61": the option takes no separate value, so the next word stays FILE.
TEST(Trace, TakesNoSeparateValue) {
  // If --trace took the next word as its value, the factorial would become the trace file and the
  // run would lose its program.
  const CliResult result = run_cli({"run", "--trace", example("factorial.61"), "--x", "3"});
  EXPECT_EQ(result.exit_code, 0) << result.err;
  EXPECT_EQ(result.err_lines().size(), 13u);
}

TEST(Trace, ABudgetEndsATracedRunLikeAnyOther) {
  // Each executed code gives one row, so a budget of 10 gives exactly 10 rows; the exit status is
  // that of a halted run, and no extra message joins the trace.
  const CliResult result = run_cli({"run", fixture("output_every_pass.61"), "--trace", "--max-steps", "10"});
  EXPECT_EQ(result.exit_code, 3);
  EXPECT_EQ(result.err_lines().size(), 10u);
}

TEST(Break, HaltsBeforeItsStepAndAnotherRunGoesOnFromIt) {
  // --break may be repeated. Step 3 comes first on the way, so the run halts there and never
  // reaches 8.
  const CliResult halted = run_cli({"run", example("factorial.61"), "--x", "3", "--break", "3", "--break", "8"});
  EXPECT_EQ(halted.exit_code, 3) << halted.err;
  const Lines out = halted.out_lines();
  const RunText text = parse_run_text(out);
  EXPECT_EQ(text.result.at("Status"), "interrupted");
  EXPECT_EQ(text.result.at("Step"), "3");
  EXPECT_NE(std::find(out.begin(), out.end(), "Break: 3"), out.end());

  // Started on a breakpoint, a run does not halt before its first code.
  const CliResult json_run =
      run_cli({"run", example("factorial.61"), "--step", "3", "--break", "3", "--break", "8", "--json"});
  EXPECT_EQ(json_run.exit_code, 3);
  const nlohmann::json json = nlohmann::json::parse(json_run.out);
  // Had FL0 gone back to step 2, the breakpoint at 3 would have halted the run on the second pass.
  // Ending at 8 shows that only the first code was exempt and the loop was left at once, by way of
  // steps 3, 4, 6 and 8.
  EXPECT_EQ(json["break"], 8);
  EXPECT_EQ(json["step"], 8);
  EXPECT_EQ(json["status"], "interrupted");

  const CliResult plain = run_cli({"run", example("factorial.61"), "--x", "3", "--json"});
  // Both keys are absent after a normal stop, so a reader of the JSON can test for their presence.
  EXPECT_FALSE(nlohmann::json::parse(plain.out).contains("break"));
  EXPECT_FALSE(nlohmann::json::parse(plain.out).contains("error"));
}

TEST(Break, NeedsAStepOfTheProgramMemory) {
  // One above the range, one below it and one that is no number. "-1" must be taken as the
  // option's value, not as another option. The message counts 12000 as allowed, although the last
  // step of a full program is 11999.
  for (const char* step : {"12001", "-1", "x"}) {
    const CliResult result = run_cli({"run", example("factorial.61"), "--break", step});
    EXPECT_EQ(result.exit_code, 2) << step;
    EXPECT_EQ(result.err_lines()[0],
              std::string("mk61x-cli: --break needs a step from 0 to 12000, not \"") + step + "\"");
  }
}

}  // namespace
}  // namespace mk61x::testing
