// Real MK-61 programs written as a user types them (labels, comments, number lines, mixed
// spellings), prepared, assembled and listed back, against program lists and mnemonics
// written by hand from the tables. The programs are the users' examples, read from examples/.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "assembler_test_support.h"
#include "base/cp1251.h"
#include "base/string_rules.h"
#include "text/listing_builder.h"
#include "text/text_preprocessor.h"

namespace mk61x {
namespace {

using testing::assemble_at_once;
using testing::Assembled;

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << "cannot read " << path;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// A file's lines: split at each CR or LF, an LF right after a CR belonging to its break.
std::vector<std::string> file_lines(std::string_view bytes) {
  std::vector<std::string> lines(1);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' || bytes[i] == '\n') {
      if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
      lines.emplace_back();
    } else {
      lines.back() += bytes[i];
    }
  }
  if (lines.back().empty()) lines.pop_back();
  return lines;
}

// An example program's lines in the core's Windows-1251, from a file in that code page or in
// UTF-8, with CR LF or LF line ends.
std::vector<std::string> prepare(const std::string& path) {
  const std::string bytes = read_file(path);
  TextPreprocessor preprocessor;
  preprocessor.run(StringList(file_lines(cp1251::looks_like_utf8(bytes) ? cp1251::from_utf8(bytes).text : bytes)));
  return preprocessor.prepared_lines().items();
}

const std::string kFixtures = std::string(MK61X_SOURCE_DIR) + "/tests/asm/fixtures/";
const std::string kExamples = std::string(MK61X_SOURCE_DIR) + "/examples/";

class ProgramFixture : public ::testing::TestWithParam<const char*> {
 protected:
  std::string name() const { return GetParam(); }
  std::vector<std::string> expected_codes() const { return file_lines(read_file(kFixtures + name() + ".codes")); }
};

TEST_P(ProgramFixture, AssemblesToItsProgramList) {
  const Assembled result = assemble_at_once(prepare(kExamples + name() + ".61"));
  EXPECT_EQ(result.program, expected_codes());
}

// The mnemonic column alone, without the spaces that align it.
TEST_P(ProgramFixture, ListsBackToItsMnemonics) {
  const Assembled result = assemble_at_once(prepare(kExamples + name() + ".61"));
  std::vector<std::string> mnemonics;
  ListingBuilder listing;
  listing.build(
      StringList(result.program), ListingOptions{.numbers = false, .mnemonics = true, .codes = false},
      [&](const std::string& line) { mnemonics.emplace_back(trim(line)); }, [](const std::string&) {});
  EXPECT_EQ(mnemonics, file_lines(read_file(kFixtures + name() + ".listing")));
}

INSTANTIATE_TEST_SUITE_P(Programs, ProgramFixture,
                         ::testing::Values("factorial", "quadratic", "gcd", "fahrenheit", "sum_of_squares"));

}  // namespace
}  // namespace mk61x
