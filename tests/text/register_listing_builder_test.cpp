/*
 * Turns lists of stored register texts into lines of the form name, colon, two spaces, value, and
 * checks both the raw and the normalised form of the value. The fixture gathers the lines in a
 * fresh list for each build, while a progress callback notes the register names. The last test
 * goes the other way and takes the value back out of such a line.
 */
#include "text/register_listing_builder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mk61x {
namespace {
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Lines = std::vector<std::string>;

struct RegisterListing {
  RegisterListingBuilder builder;
  Lines names;

  RegisterListing() {
    // The callback captures this, so the fixture must not be copied or moved. Names add up over
    // several builds on one fixture.
    builder.on_progress([this](const std::string& name) { names.push_back(name); });
  }

  Lines build(const Lines& registers, bool raw_values, bool trimmed = false) {
    StringList view;
    builder.build(registers, {.raw = raw_values, .trimmed = trimmed}, append_to(view));
    return view.items();
  }
};

TEST(RegisterListing, Names) {
  // clang-format off
  struct Case { std::size_t number; const char* name; };
  // Registers 10 to 14 take one letter, a to e; from 15 on the name is decimal again, so 15 is
  // "15" and not "f".
  const Case cases[] = {
      {0, "0"}, {9, "9"}, {10, "a"}, {11, "b"}, {12, "c"}, {13, "d"}, {14, "e"}, {15, "15"},
      {1199, "1199"}, {1200, "1200"}, {1201, "1201"}, {100000, "100000"},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(register_name(c.number), c.name) << c.number;
}

TEST(RegisterListing, RawAndNormalisedValues) {
  // clang-format off
  struct Case { std::string stored; std::string raw; std::string normalised; };
  // Raw passes the stored bytes through untouched, blanks and control characters included.
  // Normalised reads the text as a number and writes it anew: -2.5 with exponent -3 becomes
  // -0.0025, trailing zeros go, minus zero loses its sign, and text that is no number shows as 0.
  const Case cases[] = {
      {"1.5", "1.5", "1.5"},
      {"1.50", "1.50", "1.5"},
      {" 1.50000000000000E+0000", " 1.50000000000000E+0000", "1.5"},
      {"-2.50000000000000E-0003", "-2.50000000000000E-0003", "-0.0025"},
      {"-0", "-0", "0"},
      {"abc", "abc", "0"},
      {"", "", "0"},
      {"\xFF;x\x01", "\xFF;x\x01", "0"},
  };
  // clang-format on
  for (const auto& c : cases) {
    RegisterListing listing;
    EXPECT_THAT(listing.build({c.stored}, true), ElementsAre("0:  " + c.raw)) << c.stored;
    EXPECT_THAT(listing.build({c.stored}, false), ElementsAre("0:  " + c.normalised)) << c.stored;
  }
}

// The window's view: a line saved from it and stored again reads back the same, and the
// write-back's space for a positive sign is no part of the value.
TEST(RegisterListing, TrimmedValuesLoseTheBlanksAroundThem) {
  // clang-format off
  struct Case { std::string stored; std::string raw; std::string normalised; };
  // Trimming changes only the raw form here; the normalised values come out as they would without
  // it. A value of blanks alone becomes empty in the raw view, which leaves just "0:  ", but 0 in
  // the normalised one.
  const Case cases[] = {
      {" 1.50000000000000E+0000", "1.50000000000000E+0000", "1.5"},
      {"-2.50000000000000E-0003", "-2.50000000000000E-0003", "-0.0025"},
      {"\t7 \t", "7", "7"},
      {"   ", "", "0"},
  };
  // clang-format on
  for (const auto& c : cases) {
    RegisterListing listing;
    EXPECT_THAT(listing.build({c.stored}, true, true), ElementsAre("0:  " + c.raw)) << c.stored;
    EXPECT_THAT(listing.build({c.stored}, false, true), ElementsAre("0:  " + c.normalised)) << c.stored;
  }
}

TEST(RegisterListing, OneLinePerRegisterInOrder) {
  RegisterListing listing;
  EXPECT_THAT(listing.build({"1.5", "0", "-2"}, true), ElementsAre("0:  1.5", "1:  0", "2:  -2"));
  EXPECT_THAT(listing.names, ElementsAre("0", "1", "2"));
}

TEST(RegisterListing, NamesKeepCountingPastTheSpareRegister) {
  RegisterListing listing;
  // The list is long enough to pass index 1200, which gets an ordinary decimal name, as do the
  // registers after it.
  const Lines lines = listing.build(Lines(1203, "7"), false);
  ASSERT_EQ(lines.size(), 1203u);
  const std::pair<std::size_t, const char*> expected[] = {
      {0, "0:  7"},   {9, "9:  7"},       {10, "a:  7"},      {14, "e:  7"},
      {15, "15:  7"}, {1199, "1199:  7"}, {1200, "1200:  7"}, {1202, "1202:  7"},
  };
  for (const auto& [i, line] : expected) EXPECT_EQ(lines[i], line);
  ASSERT_EQ(listing.names.size(), 1203u);
  EXPECT_EQ(listing.names.back(), "1202");
}

// An empty list produces neither a line nor a progress report.
TEST(RegisterListing, EmptyListGivesNothing) {
  RegisterListing listing;
  EXPECT_THAT(listing.build({}, false), IsEmpty());
  EXPECT_THAT(listing.names, IsEmpty());
}

TEST(RegisterListing, StopEndsAfterTheCurrentRegister) {
  RegisterListing listing;
  // Replaces the recording handler, so it stores the name itself. The stop comes while register 1
  // is current: its line is still written, and registers 2 and 3 are left out.
  listing.builder.on_progress([&](const std::string& name) {
    listing.names.push_back(name);
    if (name == "1") listing.builder.stop();
  });
  EXPECT_THAT(listing.build({"1", "2", "3", "4"}, true), ElementsAre("0:  1", "1:  2"));
  EXPECT_THAT(listing.names, ElementsAre("0", "1"));
  // The next listing starts afresh.
  listing.builder.on_progress(nullptr);
  EXPECT_EQ(listing.build({"1", "2", "3", "4"}, true).size(), 4u);
}

// Register lines read back: the register transfer of the window and of the terminal.
TEST(RegisterLines, TheValueIsTheTextAfterTheFirstColonTrimmed) {
  // clang-format off
  struct Case { const char* line; const char* value; };
  // Only the first colon separates, so "12:30: 4" keeps "30: 4". A line without a colon is taken
  // whole as the value, and one with nothing after the colon gives an empty value.
  const Case cases[] = {{"0:  1.5", "1.5"}, {"a:  7", "7"},     {"x", "x"},       {"12:30: 4", "30: 4"},
                        {"b:", ""},         {"0: \t 5 \t", "5"}, {"", ""},         {"  -2  ", "-2"}};
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(register_value_of_line(c.line), c.value) << c.line;
}

}  // namespace
}  // namespace mk61x
