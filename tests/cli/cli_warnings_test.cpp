// The text check's warnings as a script or an editor sees them: on stderr in the compilers'
// form FILE:LINE: warning: TEXT, for asm, list and run alike; in the JSON object; silenced
// by --no-warnings; made fatal by --strict, which counts them all. Clean programs stay quiet.
// A NUL, which ends what is read of a file, warns the same way.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

#include "cli_process.h"
#include "run_text.h"

namespace mk61x::testing {
namespace {

using Lines = std::vector<std::string>;

// A UTF-8 text with a label misspelt on line 4 and a word that is no key on line 6.
constexpr const char* kWarnedText =
    "; a loop that jumps to a label nobody wrote\n"
    "loop: 1\n"
    "БП\n"
    "lopo\n"
    "С/П\n"
    "qq\n";

TEST(Warnings, CleanExamplesStayQuiet) {
  for (const auto& entry : std::filesystem::directory_iterator(std::string(MK61X_SOURCE_DIR) + "/examples")) {
    if (entry.path().extension() != ".61") continue;
    const std::string file = entry.path().string();
    for (const Lines& args : {Lines{"asm", file}, Lines{"list", file}, Lines{"run", file, "--max-steps", "100000"}}) {
      const CliResult result = run_cli(args);
      EXPECT_EQ(result.err, "") << joined(args);
    }
  }
}

TEST(Warnings, NameTheFileAndTheLineForEveryCommand) {
  TempDir folder;
  const std::string file = folder.write("warned.61", kWarnedText);
  const Lines expected = {file + ":4: warning: no label «lopo» is defined: the jump goes to step 0",
                          file + ":6: warning: «qq» matches no key: read as code 00"};
  for (const Lines& args : {Lines{"asm", file}, Lines{"list", file}, Lines{"run", file, "--max-steps", "100"}}) {
    const CliResult result = run_cli(args);
    EXPECT_EQ(result.err_lines(), expected) << joined(args);
    EXPECT_NE(result.out, "") << joined(args);  // the warnings change nothing else
  }
}

TEST(Warnings, NoWarningsSilencesThem) {
  TempDir folder;
  const std::string file = folder.write("warned.61", kWarnedText);
  for (const Lines& args :
       {Lines{"asm", file, "--no-warnings"}, Lines{"run", file, "--max-steps", "100", "--no-warnings"}}) {
    const CliResult result = run_cli(args);
    EXPECT_EQ(result.err, "") << joined(args);
    EXPECT_EQ(result.exit_code, args[0] == "asm" ? 0 : 3);
  }
}

struct StrictCase {
  const char* name;
  Lines args;  // "@" stands for the file
  bool warned;
};

// 200000 lines that match no key: far more warnings than are told one by one.
std::string words_that_are_no_key() {
  std::string text;
  for (int i = 0; i < 200'000; ++i) text += "qq\n";
  return text;
}
void PrintTo(const StrictCase& c, std::ostream* out) { *out << c.name; }

class Strict : public ::testing::TestWithParam<StrictCase> {};

// Any warning ends the program before anything is printed or run; a clean text runs as ever.
TEST_P(Strict, AnyWarningEndsTheProgramWithExitCodeTwo) {
  TempDir folder;
  const std::string file = GetParam().warned ? folder.write("warned.61", kWarnedText) : example("factorial.61");
  Lines args = GetParam().args;
  for (std::string& arg : args)
    if (arg == "@") arg = file;
  const CliResult result = run_cli(args);
  if (GetParam().warned) {
    EXPECT_EQ(result.exit_code, 2);
    EXPECT_EQ(result.out, "");
    const Lines err = result.err_lines();
    ASSERT_FALSE(err.empty());
    EXPECT_EQ(err.back(), "mk61x-cli: " + file + ": 2 warnings, and --strict allows none");
    EXPECT_EQ(err.size(), std::find(args.begin(), args.end(), "--no-warnings") == args.end() ? 3u : 1u);
  } else {
    EXPECT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(result.err, "");
  }
}

// The summary names every warning, those not told one by one too.
TEST(Strict, CountsTheWarningsNotToldToo) {
  TempDir folder;
  const std::string file = folder.write("many.61", words_that_are_no_key());
  for (const Lines& args : {Lines{"asm", file, "--strict"}, Lines{"asm", file, "--strict", "--no-warnings"}}) {
    const CliResult result = run_cli(args);
    EXPECT_EQ(result.exit_code, 2);
    ASSERT_FALSE(result.err_lines().empty());
    EXPECT_EQ(result.err_lines().back(), "mk61x-cli: " + file + ": 200000 warnings, and --strict allows none");
  }
}

INSTANTIATE_TEST_SUITE_P(Commands, Strict,
                         ::testing::Values(StrictCase{"Asm", {"asm", "@", "--strict"}, true},
                                           StrictCase{"List", {"list", "--strict", "@"}, true},
                                           StrictCase{"Run", {"run", "@", "--strict", "--json"}, true},
                                           StrictCase{"Silenced", {"run", "@", "--strict", "--no-warnings"}, true},
                                           StrictCase{"Clean", {"run", "@", "--strict", "--x", "5"}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Warnings, TheJsonObjectHoldsThemToo) {
  TempDir folder;
  const std::string file = folder.write("warned.61", kWarnedText);
  const CliResult result = run_cli({"run", file, "--max-steps", "100", "--json"});
  ASSERT_EQ(result.exit_code, 3) << result.err;
  const nlohmann::json json = nlohmann::json::parse(result.out);
  ASSERT_EQ(json["warnings"].size(), 2u);
  EXPECT_EQ(json["warnings"][0]["file"], file);
  EXPECT_EQ(json["warnings"][0]["line"], 4);
  EXPECT_EQ(json["warnings"][0]["id"], "undefined_label");
  EXPECT_EQ(json["warnings"][0]["text"], "no label «lopo» is defined: the jump goes to step 0");
  EXPECT_EQ(json["warnings"][1]["line"], 6);
  EXPECT_EQ(json["warnings"][1]["id"], "no_key_zero");
}

// Register lines warn as program lines do: a name that is not the register its line fills,
// and a value that reads as no number, on stderr, in the JSON object beside the program's
// warnings with the file each is in, silenced by --no-warnings and counted by --strict.
TEST(RegisterWarnings, NameTheRegisterFileAndTheLine) {
  TempDir folder;
  const std::string program = folder.write("warned.61", kWarnedText);
  const std::string registers =
      folder.write("typed.regs", "0:  0\n1:  -5\n2:  1,5\n3:  abc\n4:  0\n5:  0\na:  9.99E+99\n");
  const Lines told = {registers + ":3: warning: the value «1,5» is not a number: R2 reads it as 1",
                      registers + ":4: warning: the value «abc» is not a number: R3 reads it as 0",
                      registers +
                          ":7: warning: the line is named «a», but it is the line of register 6: its value "
                          "goes into R6"};
  const CliResult text = run_cli({"run", fixture("add_registers.61"), "--regs", registers});
  EXPECT_EQ(text.exit_code, 0);
  EXPECT_EQ(text.err_lines(), told);
  EXPECT_EQ(parse_run_text(text.out_lines()).result.at("X"), "-4") << "the warnings change nothing";

  const CliResult json = run_cli({"run", program, "--regs", registers, "--max-steps", "100", "--json"});
  const nlohmann::json object = nlohmann::json::parse(json.out);
  ASSERT_EQ(object["warnings"].size(), 5u);
  EXPECT_EQ(object["warnings"][0]["file"], program);
  EXPECT_EQ(object["warnings"][2]["file"], registers);
  EXPECT_EQ(object["warnings"][2]["line"], 3);
  EXPECT_EQ(object["warnings"][2]["id"], "register_value_not_number");
  EXPECT_EQ(object["warnings"][4]["id"], "register_name_mismatch");

  EXPECT_EQ(run_cli({"run", fixture("add_registers.61"), "--regs", registers, "--no-warnings"}).err, "");
  const CliResult strict = run_cli({"run", fixture("add_registers.61"), "--regs", registers, "--strict"});
  EXPECT_EQ(strict.exit_code, 2);
  EXPECT_EQ(strict.out, "");
  EXPECT_EQ(strict.err_lines().back(), "mk61x-cli: " + registers + ": 3 warnings, and --strict allows none");
}

// A UTF-8 file with a byte order mark, and В↑ typed as on the key: both read as meant.
TEST(Warnings, ByteOrderMarkAndKeySymbolsReadAsMeant) {
  TempDir folder;
  const CliResult marked = run_cli({"asm", folder.write("bom.61", "\xEF\xBB\xBF!3\n2\n")});
  EXPECT_EQ(marked.out_lines(), (Lines{"03", "02"}));
  EXPECT_EQ(marked.err, "");
  const CliResult keys = run_cli({"run", folder.write("keys.61", "2\nВ↑\n3\n+\nС/П\n")});
  EXPECT_EQ(parse_run_text(keys.out_lines()).result.at("X"), "5");
  EXPECT_EQ(keys.err, "");
}

struct NulCase {
  const char* name;
  std::string bytes;
  Lines args;           // "@" stands for the file
  const char* warning;  // after "FILE:"
  const char* x;        // X of the run without --strict: the program up to the NUL
};
void PrintTo(const NulCase& c, std::ostream* out) { *out << c.name; }

class NulByte : public ::testing::TestWithParam<NulCase> {};

// A NUL ends what is read, and the cut is told: the line and the offset of the NUL, and how
// much was not read; with --strict it ends the program before anything runs.
TEST_P(NulByte, EndsTheTextWithAWarning) {
  const NulCase& c = GetParam();
  TempDir folder;
  const std::string file = folder.write("nul.61", c.bytes);
  Lines args = c.args;
  for (std::string& arg : args)
    if (arg == "@") arg = file;

  const CliResult run = run_cli(args);
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.err_lines(), Lines{file + ":" + c.warning});
  EXPECT_EQ(parse_run_text(run.out_lines()).result.at("X"), c.x);

  args.push_back("--strict");
  const CliResult strict = run_cli(args);
  EXPECT_EQ(strict.exit_code, 2);
  EXPECT_EQ(strict.out, "");
  EXPECT_EQ(strict.err_lines(),
            (Lines{file + ":" + c.warning, "mk61x-cli: " + file + ": 1 warning, and --strict allows none"}));
}

INSTANTIATE_TEST_SUITE_P(
    Files, NulByte,
    ::testing::Values(
        NulCase{
            "OnALineOfItsOwn",
            std::string("1\n2\n+\n\0\n5\n*\n", 12),
            {"run", "@"},
            "4: warning: a NUL byte at offset 6 ends the text: the 6 bytes from it to the end of the file are not read",
            "12"},
        NulCase{
            "InsideALine",
            std::string("1\n2\n+\n!5\0"
                        "5\n",
                        11),
            {"run", "@"},
            "4: warning: a NUL byte at offset 8 ends the text: the 3 bytes from it to the end of the file are not read",
            "5"},
        NulCase{
            "InAProgramList",
            std::string("01\n02\n10\n\0"
                        "12\n",
                        13),
            {"run", "--hex", "@"},
            "4: warning: a NUL byte at offset 9 ends the text: the 4 bytes from it to the end of the file are not read",
            "12"},
        NulCase{"InUtf16",
                std::string("\xFF\xFE"
                            "1\0\n\0"
                            "2\0\n\0+\0\n\0\0\0"
                            "5\0",
                            18),
                {"run", "@"},
                "4: warning: a NUL byte at offset 14 ends the text: the 4 bytes from it to the end of the file are not "
                "read",
                "12"},
        NulCase{"InTheRegisterFile",
                std::string("0:  5\n1:  6\0\n2:  7\n", 19),
                {"run", fixture("add_registers.61"), "--regs", "@"},
                "2: warning: a NUL byte at offset 11 ends the text: the 8 bytes from it to the end of the file are not "
                "read",
                "11"}),
    [](const auto& info) { return std::string(info.param.name); });

// The NUL's warning is in the JSON object's list too, by its id.
TEST(NulByte, IsInTheJsonObject) {
  TempDir folder;
  const std::string file = folder.write("nul.61", std::string("1\n2\n+\n\0\n5\n*\n", 12));
  const CliResult result = run_cli({"run", file, "--json"});
  ASSERT_EQ(result.exit_code, 0) << result.err;
  const nlohmann::json json = nlohmann::json::parse(result.out);
  ASSERT_EQ(json["warnings"].size(), 1u);
  EXPECT_EQ(json["warnings"][0]["line"], 4);
  EXPECT_EQ(json["warnings"][0]["id"], "nul_byte");
}

// A UTF-16 file with its byte order mark, as some editors write "Unicode", in either byte order.
TEST(Utf16, IsReadAsUtf16) {
  TempDir folder;
  const std::string little = folder.write("le.61", std::string("\xFF\xFE"
                                                               "5\0\n\0\x18\x04\x1F\x04"
                                                               "0\0\n\0+\0\n\0",
                                                               18));
  const std::string big = folder.write("be.61", std::string("\xFE\xFF\0"
                                                            "5\0\n\x04\x18\x04\x1F\0"
                                                            "0\0\n\0+\0\n",
                                                            18));
  for (const std::string& file : {little, big}) {
    const CliResult result = run_cli({"asm", file});
    EXPECT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out_lines(), (Lines{"05", "60", "10"})) << file;  // 5, ИП0, +
  }
}

}  // namespace
}  // namespace mk61x::testing
