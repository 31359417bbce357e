/*
 * Pins the reading of numbers from loosely typed text and their writing in plain and exponent
 * form, by tables of inputs with exact results. A last test joins the reader and the plain writer
 * in a round trip.
 */
#include "base/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace mk61x {
namespace {

TEST(TextToNumber, Table) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  // clang-format off
  struct Case { std::string text; double value; };
  // Stray characters are skipped, so "12abc34" is 1234, but a second point ends the number, so
  // "1.2.3" is 1.2. An E with no digits before it gives 0, and one with none after it changes
  // nothing. The long rows check that leading zeros cost no precision and that an exponent too big
  // for 64 bits ends in infinity or 0 instead of wrapping.
  const Case cases[] = {
      {"1.50", 1.5}, {"2E3", 2000}, {"1e-3", 0.001}, {"-0", 0}, {"1,5", 15}, {"abc", 0},
      {"1.2.3", 1.2}, {" 12 ", 12}, {"", 0}, {"+5", 5}, {"1e+2", 100}, {"12abc34", 1234},
      {"5E", 5}, {"E5", 0}, {"-", 0}, {".5", 0.5}, {"5.", 5}, {"1.5e3.7", 1500},
      {"1e2e3", 100}, {" -5", 5},  // "-" counts only in the first position
      {" 1.50000000000000E+0000", 1.5}, {"-2.50000000000000E-0003", -0.0025},
      {"0.1", 0.1}, {"2.2250738585072011e-308", 2.2250738585072011e-308},
      {"4.9e-324", 4.9e-324}, {"1e999", kInf}, {"-1e999", -kInf}, {"1e-999", 0},
      {"1" + std::string(400, '0'), kInf}, {"0." + std::string(400, '0') + "1", 0},
      {"1e99999999999999999999", kInf}, {"1e-99999999999999999999", 0},
      {"0." + std::string(20000, '3'), 1.0 / 3}, {std::string(20000, '0') + "7", 7},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(text_to_number(c.text), c.value) << c.text.substr(0, 40);
  // The table can't see this, because -0.0 compares equal to 0.
  EXPECT_TRUE(std::signbit(text_to_number("-0")));
}

TEST(NumberToText, Table) {
  // clang-format off
  struct Case { double value; std::string text; };
  // Values are rounded to fifteen significant digits and written without an exponent, zeros
  // filling the places after them: 123456789012345678 becomes 123456789012346000. Rounding half to
  // even would turn the tie 1000000000000025 into ...020 instead of ...030.
  const Case cases[] = {
      {1.5, "1.5"}, {2000, "2000"}, {-0.0025, "-0.0025"}, {1.0 / 3, "0.333333333333333"},
      {2.0 / 3, "0.666666666666667"}, {1e20, "100000000000000000000"}, {-0.0, "0"}, {0.0, "0"},
      {0.1, "0.1"}, {1e-5, "0.00001"}, {123456789012345678.0, "123456789012346000"},
      {0.99999999999999994, "1"}, {-7, "-7"}, {12.5, "12.5"}, {1e-20, "0.00000000000000000001"},
      // Exact ties at the sixteenth digit round away from zero.
      {1000000000000005.0, "1000000000000010"}, {1000000000000025.0, "1000000000000030"},
      {-1000000000000025.0, "-1000000000000030"}, {100000000000000.5, "100000000000001"},
      // Just below a tie rounds down.
      {std::nextafter(1000000000000025.0, 0.0), "1000000000000020"},
      {std::numeric_limits<double>::quiet_NaN(), "Nan"},
      {std::numeric_limits<double>::infinity(), "+Inf"},
      {-std::numeric_limits<double>::infinity(), "-Inf"},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(number_to_text(c.value), c.text) << c.value;
  // The zeros are filler after the rounded digits; the exact decimal expansion of this double has
  // other digits there.
  EXPECT_EQ(number_to_text(1e300), "1" + std::string(300, '0'));
  EXPECT_EQ(number_to_text(4.9e-324), "0." + std::string(323, '0') + "494065645841247");
}

TEST(NumberToExponentText, Table) {
  // clang-format off
  struct Case { double value; std::string text; };
  // The exponent has a sign but no padding, and zero gets no exponent at all. Ties round as in the
  // plain form.
  const Case cases[] = {
      {1e-50, "1E-50"}, {1e150, "1E+150"}, {-1.23456789e25, "-1.23456789E+25"}, {5, "5E+0"},
      {1.0 / 3, "3.33333333333333E-1"}, {1000000000000025.0, "1.00000000000003E+15"}, {0.0, "0"},
      {std::numeric_limits<double>::infinity(), "+Inf"},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(number_to_exponent_text(c.value), c.text) << c.value;
}

// Compares texts, not doubles: 1/7 is written 0.142857142857143, which reads back as a slightly
// different double but is written the same again. This needs values in the normal range, as the
// smallest doubles lie too far apart to hold fifteen digits.
TEST(NumberText, FifteenDigitTextsReadBackToTheSameText) {
  for (double v : {1.0 / 7, 2.0 / 3, 1e-300, 6.02214076e23, 299792458.0, 0.000123456789012345}) {
    const std::string text = number_to_text(v);
    EXPECT_EQ(number_to_text(text_to_number(text)), text);
  }
}

}  // namespace
}  // namespace mk61x
