// Programs written as their users write them give no warning, and neither does their
// listing as the fetch button puts it into the editor, in every form the listing options
// give: a listing line is warned exactly where storing it again would change its step.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "asm/prepared_line.h"
#include "engine/code_table.h"
#include "stored_text.h"
#include "test_support.h"
#include "text/listing_builder.h"

namespace mk61x {
namespace {
using testing::store_file;
using testing::store_lines;

std::vector<std::filesystem::path> program_files() {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(MK61X_SOURCE_DIR) / "examples"))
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

std::vector<std::string> listing(const std::vector<std::string>& program, ListingOptions options) {
  std::vector<std::string> lines;
  ListingBuilder builder;
  builder.build(
      StringList(program), options, [&](const std::string& line) { lines.push_back(line); }, [](const std::string&) {});
  return lines;
}

// A program's listing fetched into the editor and stored again: the lines whose step comes
// out changed, and the lines warned about.
struct Refetched {
  std::set<std::size_t> changed, warned;
  std::string said;
};

Refetched refetch(const std::vector<std::string>& program, ListingOptions options) {
  const std::vector<std::string> fetched = listing(program, options);
  EXPECT_EQ(fetched.size(), program.size());
  const testing::Stored again = store_lines(fetched);
  Refetched result;
  for (std::size_t step = 0; step < program.size(); ++step)
    if (step >= again.codes.size() || again.codes[step] != program[step]) result.changed.insert(step + 1);
  for (const TextWarning& w : again.warnings) result.warned.insert(w.line);
  result.said = said(again.warnings);
  return result;
}

// The forms the store accepts: the code column or the mnemonic column on.
std::vector<ListingOptions> storable_forms() {
  std::vector<ListingOptions> forms;
  for (const bool numbers : {true, false})
    for (const auto& [mnemonics, codes] : {std::pair{true, true}, {true, false}, {false, true}})
      forms.push_back({.numbers = numbers, .mnemonics = mnemonics, .codes = codes});
  return forms;
}

std::string form_name(ListingOptions o) {
  return std::string("numbers ") + (o.numbers ? "on" : "off") + ", mnemonics " + (o.mnemonics ? "on" : "off") +
         ", codes " + (o.codes ? "on" : "off");
}

class CleanProgram : public ::testing::TestWithParam<std::filesystem::path> {};

TEST_P(CleanProgram, GivesNoWarning) {
  const testing::Stored stored = store_file(read_file(GetParam()));
  ASSERT_FALSE(stored.codes.empty());
  EXPECT_TRUE(stored.warnings.empty()) << said(stored.warnings);
}

// Quiet where the listing reads back as itself; where it does not (a ":" of the mnemonic
// column without a step number in front is taken for the end of a label), the line is warned.
TEST_P(CleanProgram, ItsListingIsWarnedWhereStoringItAgainChangesAStep) {
  const std::vector<std::string> program = store_file(read_file(GetParam())).codes;
  for (const ListingOptions& form : storable_forms()) {
    const Refetched again = refetch(program, form);
    EXPECT_EQ(again.warned, again.changed) << form_name(form) << "\n" << again.said;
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

// Every code from 00 to FF, an operand after those that take one. With the code column on, a
// listing line is warned exactly where it would change. The mnemonic column alone cannot
// tell the codes whose mnemonic the table gives to another code too ("?", Ko'> of 3D):
// those change unwarned, but nothing is warned that does not change.
TEST(EveryCode, ItsListingIsWarnedWhereStoringItAgainChangesAStep) {
  std::vector<std::string> program;
  for (std::uint32_t code = 0; code <= 0xFF; ++code) {
    program.push_back(hex_text(code));
    if (code_row(code).operand.listing) program.push_back("07");
  }
  for (const ListingOptions& form : storable_forms()) {
    const Refetched again = refetch(program, form);
    if (form.codes) {
      EXPECT_EQ(again.warned, again.changed) << form_name(form) << "\n" << again.said;
    } else {
      EXPECT_TRUE(std::ranges::includes(again.changed, again.warned)) << form_name(form) << "\n" << again.said;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Files, CleanProgram, ::testing::ValuesIn(program_files()), [](const auto& info) {
  return info.param.parent_path().filename().string() + "_" + info.param.stem().string();
});

}  // namespace
}  // namespace mk61x
