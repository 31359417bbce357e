/*
 * Feeds short programs, given as lists of hexadecimal step texts, to the listing builder and
 * compares the resulting lines byte for byte. Expected text with Cyrillic is written in UTF-8 and
 * converted with cp, because the builder emits cp1251. A small fixture collects the lines through
 * the first target, while its callbacks record progress and completion. Listings run on one
 * fixture share one builder, which lets the tests check that an awaited operand or a stop request
 * does not carry over into the next listing.
 */
#include "text/listing_builder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "test_support.h"

namespace mk61x {
namespace {
using testing::cp;
using testing::cp_lines;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Lines = std::vector<std::string>;

// A listing builder with its events recorded.
struct Listing {
  ListingBuilder builder;
  std::vector<int> progress;
  int done = 0;

  Listing() {
    // Both callbacks capture this, so a Listing has to stay where it was constructed: a copy's
    // callbacks would still write into the original.
    builder.on_progress([this](int step) { progress.push_back(step); });
    builder.on_done([this] { ++done; });
  }

  // Lines are fresh for each call, but progress and done add up over repeated calls on one
  // Listing. The null second target means the lines go to one place only. Default options give
  // step numbers and mnemonics without codes.
  Lines build(const Lines& steps, const ListingOptions& options = {}) {
    Lines lines;
    const StringList list(steps);
    builder.build(
        list, options, [&](const std::string& line) { lines.push_back(line); }, nullptr);
    return lines;
  }
};

TEST(ListingBuilder, ColumnCombinations) {
  // clang-format off
  struct Case { ListingOptions options; Lines lines; };
  // The flags stand for numbers, mnemonics and codes, in that order. The bar appears only when
  // both the code and the mnemonic are shown, and with no column at all a step still yields one
  // empty line. Step 12 reads " 12" in the mnemonic column because it follows 4F.
  const Case cases[] = {
      {{true, true, false}, cp_lines({"000:  x-П0  ", "001:   x-П   ", "002:   12", "003:  П-x0  "})},
      {{true, true, true},
       cp_lines({"000:  40   |   x-П0  ", "001:  4F   |    x-П   ", "002:  12   |    12", "003:  60   |   П-x0  "})},
      {{true, false, true}, {"000:  40", "001:  4F", "002:  12", "003:  60"}},
      {{true, false, false}, {"000:  ", "001:  ", "002:  ", "003:  "}},
      {{false, true, false}, cp_lines({"x-П0  ", " x-П   ", " 12", "П-x0  "})},
      {{false, true, true}, cp_lines({"40   |   x-П0  ", "4F   |    x-П   ", "12   |    12", "60   |   П-x0  "})},
      {{false, false, true}, {"40", "4F", "12", "60"}},
      {{false, false, false}, {"", "", "", ""}},
  };
  // clang-format on
  for (const auto& c : cases) {
    Listing listing;
    EXPECT_EQ(listing.build({"40", "4F", "12", "60"}, c.options), c.lines)
        << c.options.numbers << c.options.mnemonics << c.options.codes;
  }
}

TEST(ListingBuilder, StepAfterAnOperandCodeIsListedAsOperand) {
  const ListingOptions mnemonics_only{false, true, false};
  // clang-format off
  struct Case { Lines steps; Lines lines; };
  // An operand is written as one space plus its trimmed, upper-case text, without a table lookup.
  // It also uses up the wait: in 51 51 51 the second step is the operand, so the third is an
  // operation again and shows its own mnemonic.
  const Case cases[] = {
      {{"51", "34", "12"}, cp_lines({" БП   ", " 34", "  x   "})},
      {{"53", "7"}, cp_lines({" ПП   ", " 7"})},
      {{"58", "0a"}, cp_lines({" FL2  ", " 0A"})},           // operand text in upper case
      {{"5C", "  12  "}, cp_lines({"Fx<0  ", " 12"})},        // and trimmed
      {{"6F", "e"}, cp_lines({" П-x   ", " E"})},
      {{"4F", "5"}, cp_lines({" x-П   ", " 5"})},
      {{"60", "12"}, cp_lines({"П-x0  ", "  x   "})},         // a register digit: no operand
      {{"40", "12"}, cp_lines({"x-П0  ", "  x   "})},
      {{"51", "51", "51"}, cp_lines({" БП   ", " 51", " БП   "})},  // an operand that looks like a code
      {{"7F", "12"}, {"  ?   ", "  x   "}},
      {{"5F", "12"}, {"Output", "  x   "}},
      {{"51", ""}, cp_lines({" БП   ", " "})},
  };
  // clang-format on
  for (const auto& c : cases) {
    Listing listing;
    EXPECT_EQ(listing.build(c.steps, mnemonics_only), c.lines) << c.steps[0];
  }
}

// Tries each code from 00 to FF with 12 as the following step, which tells the two readings apart:
// after 51 it must appear as " 12", after 50 as the multiplication entry "  x   ".
TEST(ListingBuilder, OperandCodesAreExactlyTheJumpsLoopsAndDigitlessRegisterCodes) {
  const std::set<unsigned> operand_codes = {0x4F, 0x51, 0x53, 0x57, 0x58, 0x59, 0x5A, 0x5B, 0x5C, 0x5D, 0x5E, 0x6F};
  const MnemonicTable table;
  for (unsigned code = 0; code < 256; ++code) {
    std::ostringstream hex;
    // No zero padding here, so codes below 10 hexadecimal go in as one digit, for example "A".
    hex << std::hex << std::uppercase << code;
    Listing listing;
    const Lines lines = listing.build({hex.str(), "12"}, {false, true, false});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], table.entry(code)) << hex.str();
    EXPECT_EQ(lines[1], operand_codes.contains(code) ? " 12" : "  x   ") << hex.str();
  }
}

TEST(ListingBuilder, EveryListingStartsOnAnOperation) {
  Listing listing;
  // The program ends on 51 with its operand still awaited. If that wait survived, the next listing
  // would show its first step as " 12" instead of "    x   " after the number.
  listing.build({"40", "51"});
  EXPECT_THAT(listing.build({"12", "13"}), ElementsAre("000:    x   ", "001:    :   "));

  // A listing stopped right after an operand code does not leak into the next one either.
  listing.builder.on_progress([&](int step) {
    // Stopping at step 0 leaves 53 waiting while its operand 12 is never reached.
    if (step == 0) listing.builder.stop();
  });
  listing.build({"53", "12"});
  // A null handler is accepted and switches progress reports off; otherwise the stopping handler
  // would stay in place for the next listing too.
  listing.builder.on_progress(nullptr);
  EXPECT_THAT(listing.build({"12"}), ElementsAre("000:    x   "));
}

// Completion is reported even when there was no step to list.
TEST(ListingBuilder, EmptyProgramGivesOnlyTheCompletion) {
  Listing listing;
  EXPECT_THAT(listing.build({}), IsEmpty());
  EXPECT_THAT(listing.progress, IsEmpty());
  EXPECT_EQ(listing.done, 1);
}

TEST(ListingBuilder, CodeValuesBeyondTheTable) {
  Listing listing;
  // 100 is entry 256; 101 has no entry and no line, but keeps its step number.
  EXPECT_THAT(listing.build({"100", "101", "12"}), ElementsAre("000:  :exit", "002:    x   "));
  // Progress counts steps, not lines: step 1 is reported although it produced no line.
  EXPECT_THAT(listing.progress, ElementsAre(0, 1, 2));
  EXPECT_EQ(listing.done, 1);
}

TEST(ListingBuilder, AnyStepTextGivesADefinedLine) {
  // clang-format off
  struct Case { std::string step; std::string line; };
  // A step's value comes from its leading hexadecimal digits after surrounding blanks are dropped,
  // and is 0 when there are none. So "0x51" stops at the x and gives entry 0, "-5" has no leading
  // digit and gives entry 0 as well, and a long run of zeros before 12 still gives code 12.
  const Case cases[] = {
      {"5f", "Output"}, {"5F", "Output"}, {" 5F\t", "Output"},
      {"5Fzz", "Output"},            // the leading hexadecimal digits count
      {"zz", "  0   "}, {"", "  0   "}, {"   ", "  0   "}, {"-5", "  0   "}, {"0x51", "  0   "},
      {"\x80\xFF\x01", "  0   "}, {cp("ВП"), "  0   "},
      {"000000000000000000000000012", "  x   "},
  };
  // clang-format on
  for (const auto& c : cases) {
    Listing listing;
    EXPECT_THAT(listing.build({c.step}, {false, true, false}), ElementsAre(c.line)) << c.step;
  }
  // Long runs of hexadecimal digits are past the table, whatever their length.
  for (const std::string& step : {std::string("FFFFFFFFFFFFFFFFFFFFFFFF"), std::string(100000, '1')}) {
    // Twenty-four F digits need 96 bits, more than a 64-bit integer holds, so the value must not
    // wrap round to a code inside the table. The step gives no line but is still reported as
    // progress.
    Listing listing;
    EXPECT_THAT(listing.build({step}, {false, true, false}), IsEmpty());
    EXPECT_THAT(listing.progress, ElementsAre(0));
  }
  // The code column holds the step exactly as the list holds it.
  Listing listing;
  EXPECT_THAT(listing.build({" 5f ", "51", "ab c"}, {false, false, true}), ElementsAre(" 5f ", "51", "ab c"));
}

TEST(ListingBuilder, StepNumbersKeepCountingPastTheLastStep) {
  Listing listing;
  // With only the number column on, each line is just its step number. Numbers start at 0, are
  // padded to three digits and simply grow wider from 1000 on, so 12002 steps end at 12001.
  const Lines lines = listing.build(Lines(12002, "0"), {true, false, false});
  ASSERT_EQ(lines.size(), 12002u);
  const std::pair<int, const char*> expected[] = {
      {0, "000:  "},   {9, "009:  "},     {10, "010:  "},      {99, "099:  "},      {100, "100:  "},
      {999, "999:  "}, {1000, "1000:  "}, {12000, "12000:  "}, {12001, "12001:  "},
  };
  for (const auto& [step, line] : expected) EXPECT_EQ(lines[step], line);
  ASSERT_EQ(listing.progress.size(), 12002u);
  EXPECT_EQ(listing.progress.back(), 12001);
  EXPECT_EQ(listing.done, 1);
}

TEST(ListingBuilder, StopEndsAfterTheCurrentStep) {
  Listing listing;
  // This handler replaces the recording one set by the fixture, so it has to store the step
  // itself. The stop comes during step 2, whose line is still delivered; steps 3 and 4 are not
  // started, and completion is reported all the same.
  listing.builder.on_progress([&](int step) {
    listing.progress.push_back(step);
    if (step == 2) listing.builder.stop();
  });
  EXPECT_THAT(listing.build({"1", "2", "3", "4", "5"}), ElementsAre("000:    1   ", "001:    2   ", "002:    3   "));
  EXPECT_THAT(listing.progress, ElementsAre(0, 1, 2));
  EXPECT_EQ(listing.done, 1);

  // A stop before a listing is forgotten when it starts.
  listing.builder.on_progress(nullptr);
  listing.builder.stop();
  EXPECT_EQ(listing.build({"1", "2", "3", "4"}).size(), 4u);
  // The count covers both listings on this builder: one from the stopped run and one from the full
  // run.
  EXPECT_EQ(listing.done, 2);
}

TEST(ListingBuilder, EveryLineGoesToTheFirstTargetThenTheSecond) {
  // The builder is used directly because the fixture passes no second target. The prefixes 1 and 2
  // in the shared log show that the targets alternate line by line, rather than one receiving the
  // whole listing first.
  ListingBuilder builder;
  Lines log;
  StringList prepared;
  const LineSink to_prepared = append_to(prepared);
  builder.build(
      StringList({"51", "7", "50"}), {},
      [&](const std::string& line) {
        log.push_back("1 " + line);
        to_prepared(line);
      },
      [&](const std::string& line) { log.push_back("2 " + line); });
  EXPECT_EQ(log, cp_lines({"1 000:   БП   ", "2 000:   БП   ", "1 001:   7", "2 001:   7", "1 002:   C/П  ",
                           "2 002:   C/П  "}));
  EXPECT_THAT(prepared.items(), ElementsAre(cp("000:   БП   "), "001:   7", cp("002:   C/П  ")));
}

// A real program as the assembler stores it: mean of N random numbers, N in X.
Lines read_program(const std::string& name) {
  // A file that cannot be opened yields an empty program; the caller's check for 23 steps catches
  // that.
  std::ifstream file(std::string(MK61X_SOURCE_DIR) + "/tests/text/fixtures/" + name, std::ios::binary);
  Lines steps;
  for (std::string line; std::getline(file, line);) {
    // Binary mode leaves the CR of a CRLF line end in the text, where it would end up in the code
    // column.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    steps.push_back(line);
  }
  return steps;
}

TEST(ListingBuilder, RealProgramListsEveryCodeWithItsTableEntry) {
  const Lines steps = read_program("mean_of_random.61");
  ASSERT_EQ(steps.size(), 23u);
  const std::set<unsigned> operand_codes = {0x4F, 0x51, 0x53, 0x57, 0x58, 0x59, 0x5A, 0x5B, 0x5C, 0x5D, 0x5E, 0x6F};
  Listing listing;
  const Lines lines = listing.build(steps, {true, true, true});
  ASSERT_EQ(lines.size(), steps.size());

  // The test follows the operand rule on its own: an operand code sets the flag, and the next step
  // clears it whatever its text looks like.
  bool operand_next = false;
  for (std::size_t step = 0; step < steps.size(); ++step) {
    const std::string& line = lines[step];
    // Two padding forms are enough for 23 steps. Step 14 holding 53 gives "014:  53   |   ", and
    // what follows is the mnemonic.
    const std::string head = (step < 10 ? "00" : "0") + std::to_string(step) + ":  " + steps[step] + "   |   ";
    ASSERT_TRUE(line.starts_with(head)) << line;
    const std::string mnemonic = line.substr(head.size());
    if (operand_next) {
      // Compared with the step as stored, so operands in the fixture program have to be trimmed
      // and in upper case already.
      EXPECT_EQ(mnemonic, " " + steps[step]) << line;
      operand_next = false;
    } else {
      // std::stoul throws on text with no leading hexadecimal digit, so each operation step of the
      // fixture program must be a code.
      const unsigned code = std::stoul(steps[step], nullptr, 16);
      EXPECT_EQ(mnemonic, listing.builder.table().entry(code)) << line;
      operand_next = operand_codes.contains(code);
    }
  }
  // These lines are spelled out, unlike the loop's expectations, which come from the builder's own
  // table and would follow a wrong entry there.
  EXPECT_EQ(lines[4], cp("004:  3B   |   КСЧ   "));
  EXPECT_EQ(lines[14], cp("014:  53   |    ПП   "));
  EXPECT_EQ(lines[15], "015:  20   |    20");  // the address 20, not the code 20 (Fpi)
  EXPECT_EQ(lines[16], "016:  5F   |   Output");
  EXPECT_EQ(lines[18], cp("018:  51   |    БП   "));
  EXPECT_EQ(lines[19], "019:  0   |    0");
}

}  // namespace
}  // namespace mk61x
