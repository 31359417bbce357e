// Every program of examples/ states, in its own comments, the command lines that run it and
// the results they give:
//
//   ; $ mk61x-cli run examples/factorial.61 --x 5
//   ; expect: X = 120
//   ; expect: 15 = 1.20000000000000E+0002
//
// A program played on the calculator's keys states the keys of one session instead, on one
// or more "keys:" lines in a row, which mk61x-cli keys presses with the program stored:
//
//   ; keys: В/О С/П 5 0 С/П
//   ; expect: Output = 1
//
// Each "$" line and each session is run through mk61x-cli and every "expect:" line below it,
// up to the next "$" line or session, must hold: NAME is what mk61x-cli prints before a colon (X, Y, Z, T, Bx, Step,
// Status, a register's name) and VALUE what it prints after it; "Output" lists every
// "Output" value in order, separated by ", ". Words of the command line are separated by
// spaces; "examples/NAME" is a file of the examples folder.
//
// The folder is the source tree's, or the one MK61X_EXAMPLES_DIR names (an installed one,
// run with the installed mk61x-cli that MK61X_CLI names). Files are read as the programs read
// them: UTF-8 or Windows-1251, any line ends; the source tree keeps both kinds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "calculator/file_lines.h"
#include "calculator/unicode.h"
#include "cli_process.h"

namespace mk61x::testing {
namespace {

namespace fs = std::filesystem;

fs::path examples_dir() {
  const char* named = std::getenv("MK61X_EXAMPLES_DIR");
  return named ? fs::path(named) : fs::path(MK61X_SOURCE_DIR) / "examples";
}

struct Expectation {
  std::string name, value;
  std::string line;  // as written, for the message of a failure
};

struct ExampleRun {
  std::vector<std::string> args;  // after "mk61x-cli"
  std::vector<Expectation> expectations;
};

std::string trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1));
}

bool starts_with(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

std::vector<std::string> words_of(const std::string& text) {
  std::istringstream stream(text);
  return {std::istream_iterator<std::string>(stream), std::istream_iterator<std::string>()};
}

// The runs a program file states, or a text telling what is wrong with them.
struct StatedRuns {
  std::vector<ExampleRun> runs;
  std::string error;
};

StatedRuns stated_runs(const fs::path& file) {
  const FileRead read = read_file_lines(file);
  if (!read.ok) return {{}, read.error};
  StatedRuns stated;
  for (const std::string& line : read.text.lines) {
    const std::string text = trimmed(unicode::utf8_of(line));
    if (!starts_with(text, ";")) continue;
    const std::string comment = trimmed(std::string_view(text).substr(1));
    if (starts_with(comment, "$ ")) {
      std::vector<std::string> words = words_of(comment.substr(2));
      if (words.empty() || words[0] != "mk61x-cli") return {{}, "a command line that is not mk61x-cli's: " + comment};
      words.erase(words.begin());
      for (std::string& word : words)
        if (starts_with(word, "examples/")) word = (examples_dir() / word.substr(9)).string();
      stated.runs.push_back({std::move(words), {}});
    } else if (starts_with(comment, "keys:")) {
      const std::string words = trimmed(std::string_view(comment).substr(5));
      // A session goes on over the "keys:" lines that follow one another.
      if (!stated.runs.empty() && stated.runs.back().args.front() == "keys" && stated.runs.back().expectations.empty())
        stated.runs.back().args.back() += " " + words;
      else stated.runs.push_back({{"keys", "--program", file.string(), "--", words}, {}});
    } else if (starts_with(comment, "expect:")) {
      const std::string body = trimmed(std::string_view(comment).substr(7));
      const std::size_t equals = body.find(" = ");
      if (equals == std::string::npos) return {{}, "an expectation without \" = \": " + comment};
      if (stated.runs.empty()) return {{}, "an expectation before any command line: " + comment};
      stated.runs.back().expectations.push_back({body.substr(0, equals), trimmed(body.substr(equals + 3)), comment});
    }
  }
  if (stated.runs.empty()) return {{}, "no command line (\"; $ mk61x-cli ...\") and no keys (\"; keys: ...\")"};
  for (const ExampleRun& run : stated.runs)
    if (run.expectations.empty()) return {{}, "a command line with no expectation: mk61x-cli " + joined(run.args)};
  return stated;
}

// What a run printed: every "name: value" line by its name, the Output values in order.
struct Printed {
  std::map<std::string, std::string> values;
  std::vector<std::string> outputs;
};

Printed printed_by(const CliResult& result) {
  Printed printed;
  for (const std::string& line : result.out_lines()) {
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    const std::string name = line.substr(0, colon), value = trimmed(std::string_view(line).substr(colon + 1));
    if (name == "Output") printed.outputs.push_back(value);
    else printed.values[name] = value;
  }
  return printed;
}

std::string listed(const std::vector<std::string>& values) {
  std::string text;
  for (const std::string& value : values) text += (text.empty() ? "" : ", ") + value;
  return text;
}

// The exit code mk61x-cli gives with each status it prints.
const std::map<std::string, int> kExitCodeOfStatus = {{"stop", 0}, {"error", 1}, {"interrupted", 3}};

std::vector<fs::path> example_files() {
  std::vector<fs::path> files;
  std::error_code missing;
  for (const fs::directory_entry& entry : fs::directory_iterator(examples_dir(), missing))
    if (entry.path().extension() == ".61") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

class Example : public ::testing::TestWithParam<fs::path> {};

TEST_P(Example, GivesTheResultsItStates) {
  const StatedRuns stated = stated_runs(GetParam());
  ASSERT_EQ(stated.error, "");
  for (const ExampleRun& run : stated.runs) {
    SCOPED_TRACE("mk61x-cli " + joined(run.args));
    const CliResult result = run_cli(run.args);
    EXPECT_EQ(result.err, "");
    const Printed printed = printed_by(result);
    const auto status = printed.values.find("Status");
    ASSERT_NE(status, printed.values.end()) << result.out;
    ASSERT_TRUE(kExitCodeOfStatus.contains(status->second)) << status->second;
    EXPECT_EQ(result.exit_code, kExitCodeOfStatus.at(status->second));
    for (const Expectation& expected : run.expectations) {
      if (expected.name == "Output") {
        EXPECT_EQ(listed(printed.outputs), expected.value) << expected.line;
        continue;
      }
      const auto found = printed.values.find(expected.name);
      if (found == printed.values.end()) ADD_FAILURE() << expected.line << ": nothing printed as " << expected.name;
      else EXPECT_EQ(found->second, expected.value) << expected.line;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Examples, Example, ::testing::ValuesIn(example_files()),
                         [](const ::testing::TestParamInfo<fs::path>& info) {
                           std::string name = info.param.stem().string();
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

// A folder that is not there, or holds no program, must not pass for a folder of examples
// that all hold.
TEST(ExamplesFolder, HoldsPrograms) { EXPECT_FALSE(example_files().empty()) << examples_dir(); }

// The source tree's examples run from UTF-8 with LF and from Windows-1251 with CR LF, the
// programs' own format: at least one of each is kept, so that both readings stay tested.
TEST(ExamplesFolder, KeepsBothEncodings) {
  if (std::getenv("MK61X_EXAMPLES_DIR")) GTEST_SKIP() << "an installed folder, UTF-8 throughout";
  bool utf8_lf = false, cp1251_crlf = false;
  for (const fs::path& file : example_files()) {
    std::ifstream stream(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    const bool crlf = bytes.find("\r\n") != std::string::npos;
    const bool utf8 = decode_file_lines(bytes).encoding == FileEncoding::Utf8;
    utf8_lf = utf8_lf || (utf8 && !crlf);
    cp1251_crlf = cp1251_crlf || (!utf8 && crlf);
  }
  EXPECT_TRUE(utf8_lf) << "no example in UTF-8 with LF";
  EXPECT_TRUE(cp1251_crlf) << "no example in Windows-1251 with CR LF";
}

}  // namespace
}  // namespace mk61x::testing
