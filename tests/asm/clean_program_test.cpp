// Programs written as their users write them give no warning, and neither does their
// listing as the fetch button puts it into the editor, in every form the listing options
// give: a listing line is warned exactly where storing it again would change its step.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "stored_text.h"
#include "test_support.h"
#include "text/listing_builder.h"

namespace mk61x {
namespace {
using testing::store_file;
using testing::store_lines;

std::vector<std::filesystem::path> program_files() {
  std::vector<std::filesystem::path> files;
  for (const char* folder : {"examples", "tests/asm/fixtures"})
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(MK61X_SOURCE_DIR) / folder))
      if (entry.path().extension() == ".61") files.push_back(entry.path());
  return files;
}

std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::string said(const std::vector<TextWarning>& warnings) {
  std::string text;
  for (const TextWarning& w : warnings) text += std::to_string(w.line) + ": " + testing::utf8(w.text) + "\n";
  return text;
}

class CleanProgram : public ::testing::TestWithParam<std::filesystem::path> {
 protected:
  std::vector<std::string> listing(const std::vector<std::string>& program, ListingOptions options) {
    std::vector<std::string> lines;
    ListingBuilder builder;
    builder.build(StringList(program), options, [&](const std::string& line) { lines.push_back(line); },
                  [](const std::string&) {});
    return lines;
  }
};

TEST_P(CleanProgram, GivesNoWarning) {
  const testing::Stored stored = store_file(read_file(GetParam()));
  ASSERT_FALSE(stored.codes.empty());
  EXPECT_TRUE(stored.warnings.empty()) << said(stored.warnings);
}

TEST_P(CleanProgram, ItsListingIsWarnedWhereStoringItAgainChangesAStep) {
  const std::vector<std::string> program = store_file(read_file(GetParam())).codes;
  for (const bool numbers : {true, false}) {
    // The store needs the code column or the mnemonic column.
    for (const auto& [mnemonics, codes] : {std::pair{true, true}, {true, false}, {false, true}}) {
      const ListingOptions options{.numbers = numbers, .mnemonics = mnemonics, .codes = codes};
      const std::vector<std::string> fetched = listing(program, options);
      ASSERT_EQ(fetched.size(), program.size());
      const testing::Stored again = store_lines(fetched);
      ASSERT_EQ(again.codes.size(), program.size());
      std::set<std::size_t> changed, warned;
      for (std::size_t step = 0; step < program.size(); ++step)
        if (again.codes[step] != program[step]) changed.insert(step + 1);  // the line of the step
      for (const TextWarning& w : again.warnings) warned.insert(w.line);
      EXPECT_EQ(warned, changed) << "numbers " << numbers << ", mnemonics " << mnemonics << ", codes " << codes
                                 << "\n" << said(again.warnings);
    }
  }
}

// The step numbers alone are no program: every line reads as 00 and says so.
TEST_P(CleanProgram, ItsListingOfStepNumbersAloneIsWarnedOnEveryLine) {
  const std::vector<std::string> program = store_file(read_file(GetParam())).codes;
  const testing::Stored again = store_lines(listing(program, {.numbers = true, .mnemonics = false, .codes = false}));
  std::set<std::size_t> warned;
  for (const TextWarning& w : again.warnings) warned.insert(w.line);
  EXPECT_EQ(warned.size(), program.size());
}

INSTANTIATE_TEST_SUITE_P(Files, CleanProgram, ::testing::ValuesIn(program_files()), [](const auto& info) {
  return info.param.parent_path().filename().string() + "_" + info.param.stem().string();
});

}  // namespace
}  // namespace mk61x
