/*
 * Checks the byte-wise text helpers for letter case, trimming and leading integers, with cp
 * turning the UTF-8 literals into code page bytes where Cyrillic is involved.
 */
#include "base/string_rules.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace mk61x {
namespace {
using testing::cp;

TEST(TextRules, UpperFollowsTheCaseRuleOnly) {
  EXPECT_EQ(upper(cp("abz АБВ абвя ёЁ x-пa")), cp("ABZ АБВ АБВЯ ЁЁ X-ПA"));
  // Look-alike letters stay in their own alphabet.
  EXPECT_EQ(upper(cp("х")), cp("Х"));
  EXPECT_NE(upper(cp("х")), "X");
  // Bytes outside both alphabets are unchanged.
  EXPECT_EQ(upper("\x01{|}~\x7F\xB9"), "\x01{|}~\x7F\xB9");
}

TEST(TextRules, TrimRemovesControlsAndSpacesOnly) {
  EXPECT_EQ(trim(" \t\r\n x y \x01\x1F"), "x y");
  EXPECT_EQ(trim("   "), "");
  // The byte must be compared as unsigned: as a signed char 0xA0 is negative and would pass for a
  // control.
  EXPECT_EQ(trim("\xA0x\xA0"), "\xA0x\xA0");  // no-break space is above 32
}

TEST(TextRules, LeadingInteger) {
  // clang-format off
  struct Case { const char* text; std::int64_t value; };
  // Reading stops at the first character that doesn't fit, and a leading space already does that,
  // so " 5" is 0. Values out of range stick at the nearest limit.
  const Case cases[] = {
      {"12", 12}, {"-7x", -7}, {"+5", 5}, {"", 0}, {"abc", 0}, {" 5", 0}, {"0012", 12},
      {"--1", 0}, {"12.9", 12}, {"99999999999999999999999", INT64_MAX},
      {"-99999999999999999999999", INT64_MIN}, {"-9223372036854775808", INT64_MIN},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(leading_integer64(c.text), c.value) << c.text;
  // The 32-bit form clamps as well; merely cutting off the high bits would give 1215752191.
  EXPECT_EQ(leading_integer("99999999999"), INT32_MAX);
  EXPECT_EQ(leading_integer("-99999999999"), INT32_MIN);
  EXPECT_EQ(leading_integer("-42"), -42);
}

}  // namespace
}  // namespace mk61x
