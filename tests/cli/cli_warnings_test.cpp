// The text check's warnings as a script or an editor sees them: on stderr in the compilers'
// form FILE:LINE: warning: TEXT, for asm, list and run alike; in the JSON object; silenced
// by --no-warnings; made fatal by --strict. Clean programs stay quiet.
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
  for (const Lines& args : {Lines{"asm", file, "--no-warnings"}, Lines{"run", file, "--max-steps", "100", "--no-warnings"}}) {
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

INSTANTIATE_TEST_SUITE_P(
    Commands, Strict,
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
  EXPECT_EQ(json["warnings"][0]["line"], 4);
  EXPECT_EQ(json["warnings"][0]["id"], "undefined_label");
  EXPECT_EQ(json["warnings"][0]["text"], "no label «lopo» is defined: the jump goes to step 0");
  EXPECT_EQ(json["warnings"][1]["line"], 6);
  EXPECT_EQ(json["warnings"][1]["id"], "no_key_zero");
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

}  // namespace
}  // namespace mk61x::testing
