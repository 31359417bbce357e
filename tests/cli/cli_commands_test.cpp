// The commands asm and list, --help and --version, and the ways FILE can be given: as text
// in cp1251 or UTF-8 with any line ends, as a program list (--hex), or on standard input.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "cli_process.h"
#include "licence_file.h"
#include "test_support.h"

namespace mk61x::testing {
namespace {

using Lines = std::vector<std::string>;

// examples/factorial.61 by hand: x-П0, 1, ИП0, x, FL0 to step 2, x-П with register 15, С/П.
const Lines kFactorialCodes = {"40", "01", "60", "12", "5D", "02", "4F", "15", "50"};

TEST(AsmCommand, PrintsTheProgramListOfAnExample) {
  const CliResult result = run_cli({"asm", example("factorial.61")});
  EXPECT_EQ(result.exit_code, 0) << result.err;
  EXPECT_EQ(result.out_lines(), kFactorialCodes);
  EXPECT_EQ(result.err, "");
}

TEST(AsmCommand, HexFileItemsStayAsWritten) {
  TempDir dir;
  const CliResult result = run_cli({"asm", "--hex", dir.write("program.61", "51\r\n7\r\n 0e \r\n")});
  EXPECT_EQ(result.exit_code, 0) << result.err;
  EXPECT_EQ(result.out_lines(), (Lines{"51", "7", " 0e "}));
}

// The same program however the file is stored: the reader takes CR LF, LF and CR, and
// UTF-8 as well as cp1251.
TEST(AsmCommand, ReadsUtf8AndEveryLineEnd) {
  const std::string utf8_text =
      "        x-П0\n        1\nloop:   ИП0\n        *\n        FL0\n        loop\n"
      "        x-П\n        15\n        С/П\n";
  std::string cr_only = cp(utf8_text);
  std::replace(cr_only.begin(), cr_only.end(), '\n', '\r');
  TempDir dir;
  for (const std::string& path : {dir.write("utf8_lf.61", utf8_text), dir.write("cp1251_cr.61", cr_only)}) {
    const CliResult result = run_cli({"asm", path});
    EXPECT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(result.out_lines(), kFactorialCodes) << path;
  }
}

TEST(AsmCommand, ReadsStandardInput) {
  std::ifstream in(example("factorial.61"), std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const CliResult result = run_cli(CliCall{.args = {"asm", "-"}, .stdin_text = text});
  EXPECT_EQ(result.exit_code, 0) << result.err;
  EXPECT_EQ(result.out_lines(), kFactorialCodes);
}

// With no FILE named, standard input is read when it is a pipe or a regular file, as cat and
// grep read it; a terminal, /dev/null or a closed standard input give "FILE is missing", and a
// terminal is never waited on. Standard input that --regs reads holds no FILE.
struct UnnamedFileCase {
  const char* name;
  CliCall::Stdin from;
  bool regular_file;  // standard input is the program file itself
  Lines extra_args;
  bool read;  // the program comes from standard input
};

void PrintTo(const UnnamedFileCase& c, std::ostream* out) { *out << c.name; }

class UnnamedFile : public ::testing::TestWithParam<UnnamedFileCase> {};

TEST_P(UnnamedFile, IsStandardInputWhenThatIsAPipeOrAFile) {
  const std::string factorial = example("factorial.61");
  std::ifstream in(factorial, std::ios::binary);
  CliCall call{.args = {"run", "--x", "5"}, .stdin_text{std::istreambuf_iterator<char>(in), {}}};
  call.args.insert(call.args.end(), GetParam().extra_args.begin(), GetParam().extra_args.end());
  call.stdin_from = GetParam().from;
  if (GetParam().regular_file) call.stdin_file = factorial;
  const CliResult result = run_cli(call);
  ASSERT_TRUE(result.finished) << "waited on standard input";
  if (GetParam().read) {
    EXPECT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(result.out_lines().at(0), "X: 120");
  } else {
    EXPECT_EQ(result.exit_code, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find("FILE is missing"), std::string::npos) << result.err;
  }
}

using Stdin = CliCall::Stdin;
INSTANTIATE_TEST_SUITE_P(StandardInput, UnnamedFile,
                         ::testing::Values(UnnamedFileCase{"Pipe", Stdin::Pipe, false, {}, true},
                                           UnnamedFileCase{"RegularFile", Stdin::Pipe, true, {}, true},
                                           UnnamedFileCase{"DevNull", Stdin::DevNull, false, {}, false},
                                           UnnamedFileCase{"Closed", Stdin::Closed, false, {}, false},
                                           UnnamedFileCase{"Terminal", Stdin::Terminal, false, {}, false},
                                           UnnamedFileCase{"PipeForRegs", Stdin::Pipe, false, {"--regs", "-"}, false}),
                         [](const ::testing::TestParamInfo<UnnamedFileCase>& info) {
                           return std::string(info.param.name);
                         });

struct ListingCase {
  Lines flags;
  Lines lines;  // UTF-8, as the terminal gets them
};

void PrintTo(const ListingCase& c, std::ostream* out) { *out << (c.flags.empty() ? "every column" : joined(c.flags)); }

class ListCommand : public ::testing::TestWithParam<ListingCase> {};

// The program 40, 4F, 12, 60: a store with a register digit, one whose register is the
// next step (listed as an operand), and a recall.
TEST_P(ListCommand, ShowsTheColumnsAsTheWindowsCheckBoxesWould) {
  TempDir dir;
  Lines args = {"list", dir.write("program.61", "40\r\n4F\r\n12\r\n60\r\n"), "--hex"};
  args.insert(args.end(), GetParam().flags.begin(), GetParam().flags.end());
  const CliResult result = run_cli(args);
  EXPECT_EQ(result.exit_code, 0) << result.err;
  EXPECT_EQ(result.out_lines(), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Columns, ListCommand,
    ::testing::Values(
        ListingCase{{},
                    {"000:  40   |   x-П0  ", "001:  4F   |    x-П   ", "002:  12   |    12", "003:  60   |   П-x0  "}},
        ListingCase{{"--no-codes"}, {"000:  x-П0  ", "001:   x-П   ", "002:   12", "003:  П-x0  "}},
        ListingCase{{"--no-numbers"}, {"40   |   x-П0  ", "4F   |    x-П   ", "12   |    12", "60   |   П-x0  "}},
        ListingCase{{"--no-mnemonics"}, {"000:  40", "001:  4F", "002:  12", "003:  60"}},
        ListingCase{{"--no-numbers", "--no-codes"}, {"x-П0  ", " x-П   ", " 12", "П-x0  "}},
        ListingCase{{"--no-numbers", "--no-codes", "--no-mnemonics"}, {"", "", "", ""}}));

TEST(ListCommand, ListsAnExampleFromItsText) {
  const CliResult result = run_cli({"list", example("fahrenheit.61"), "--no-codes"});
  EXPECT_EQ(result.exit_code, 0) << result.err;
  const Lines lines = result.out_lines();
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines[0], "000:   В|   ");
  EXPECT_EQ(lines[8], "008:   C/П  ");
  EXPECT_EQ(lines[10], "010:   00");
}

TEST(HelpAndVersion, HelpPrintsItsTextAndExitsZero) {
  for (const Lines& args : {Lines{"--help"}, Lines{"-h"}, Lines{"run", "--help"}, Lines{"list", "x.61", "--help"}}) {
    const CliResult result = run_cli(args);
    EXPECT_EQ(result.exit_code, 0) << args[0];
    EXPECT_NE(result.out.find("mk61x-cli run FILE [OPTION]..."), std::string::npos) << args[0];
    EXPECT_NE(result.out.find("--max-steps N"), std::string::npos);
    // Filled to a terminal's width, as help2man reads it too: 80 characters, UTF-8 counted as characters.
    for (const std::string& line : result.out_lines()) {
      const auto characters = std::count_if(line.begin(), line.end(), [](char c) { return (c & 0xC0) != 0x80; });
      EXPECT_LE(characters, 80) << line;
    }
  }
}

// The name and version stay the first line, which scripts and help2man read; under it the
// licence line names the holder as the LICENSE file does, and the licence.
TEST(HelpAndVersion, VersionIsTheFirstLineAndTheLicenceTheSecond) {
  const CliResult version = run_cli({"--version"});
  EXPECT_EQ(version.exit_code, 0);
  const Lines lines = version.out_lines();
  ASSERT_EQ(lines.size(), 2u) << version.out;
  EXPECT_EQ(lines[0], std::string("mk61x-cli ") + MK61X_VERSION);
  EXPECT_TRUE(lines[1].starts_with(licence_copyright_line() + ".")) << lines[1];
  EXPECT_NE(lines[1].find("MIT License"), std::string::npos) << lines[1];
}

// Options may stand before or after FILE, and take their value as the next word or after "=".
TEST(OptionPlaces, GiveTheSameRun) {
  const std::string file = example("factorial.61");
  const CliResult after = run_cli({"run", file, "--x", "4", "--json"});
  ASSERT_EQ(after.exit_code, 0) << after.err;
  EXPECT_NE(after.out.find("\"x\":\"24\""), std::string::npos) << after.out;
  for (const Lines& args : {Lines{"run", "--x", "4", "--json", file}, Lines{"run", "--json", "--x=4", file},
                            Lines{"run", "--json", "--x", "4", "--", file}}) {
    const CliResult result = run_cli(args);
    EXPECT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(result.out, after.out);
  }
}

}  // namespace
}  // namespace mk61x::testing
