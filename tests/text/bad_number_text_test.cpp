// Number texts at the edges of the double range and past them, texts for values that have
// no digits, and digit strings longer than the reader keeps: what the boxes and the
// register view make of them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include "base/list_object.h"
#include "base/number_text.h"
#include "text/register_listing_builder.h"

namespace mk61x {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kDenormMin = std::numeric_limits<double>::denorm_min();

TEST(BadNumberTexts, ReadToTheNearestDouble) {
  const std::string zeros12000(12000, '0');
  // clang-format off
  struct Case { std::string text; double value; };
  const Case cases[] = {
      {"1.7976931348623157e308", DBL_MAX},
      {"1.7976931348623158e308", DBL_MAX},     // below half a unit past the largest double
      {"1.7976931348623159e308", kInf},
      {"-1.7976931348623159e308", -kInf},
      {"179769313486232" + std::string(294, '0'), kInf},  // the largest double's own 15 digits
      {std::string(309, '9'), kInf},
      {"2.4703282292062328e-324", kDenormMin},  // just over half the smallest denormal
      {"2.4703282292062327e-324", 0},
      {"-1e-400", -0.0},                        // the sign survives the underflow
      {"2.2250738585072009e-308", std::nextafter(DBL_MIN, 0.0)},
      // Past 12000 digits a digit only rounds: the last 1 breaks the tie at 2^53 + 1 upward.
      {"9007199254740993", 9007199254740992.0},
      {"9007199254740993" + zeros12000 + "1e-12001", 9007199254740994.0},
      {"1" + std::string(12500, '0') + "e-12500", 1},
      {"0." + std::string(12500, '0') + "5e12501", 5},
      // Texts for values without digits read as 0, and never as -0.
      {"NaN", 0}, {"nan", 0}, {"inf", 0}, {"-inf", 0}, {"+Inf", 0}, {"-Infinity", 0},
  };
  // clang-format on
  for (const auto& c : cases) {
    const double value = text_to_number(c.text);
    EXPECT_EQ(value, c.value) << c.text.substr(0, 30);
    EXPECT_EQ(std::signbit(value), std::signbit(c.value)) << c.text.substr(0, 30);
  }
}

TEST(BadNumberTexts, ExtremeDoublesAreWrittenInFull) {
  // clang-format off
  struct Case { double value; std::string text; };
  const Case cases[] = {
      {DBL_MAX, "179769313486232" + std::string(294, '0')},
      {-DBL_MAX, "-179769313486232" + std::string(294, '0')},
      // The fifteenth digit is 0 and goes with the trailing zeros.
      {DBL_MIN, "0." + std::string(307, '0') + "22250738585072"},
      {-kDenormMin, "-0." + std::string(323, '0') + "494065645841247"},
      // One step past the overflow limit shows as the limit itself.
      {std::nextafter(1e300, kInf), "1" + std::string(300, '0')},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(number_to_text(c.value), c.text) << c.value;
}

TEST(BadNumberTexts, TheNormalisedRegisterViewShowsWhatADoubleHolds) {
  // clang-format off
  struct Case { std::string stored; std::string shown; };
  const Case cases[] = {
      {" 1.00000000000000E+4000", "+Inf"},   // an extended value past the double range
      {"-1.00000000000000E+4000", "-Inf"},
      {" 3.64519953188247E-4951", "0"},      // the smallest extended denormal
      {"-0.00000000000000E+0000", "0"},
      {"+Inf", "0"},
      {"Nan", "0"},
      {"1" + std::string(400, '0'), "+Inf"},
  };
  // clang-format on
  for (const auto& c : cases) {
    StringList view;
    RegisterListingBuilder().build(std::vector<std::string>{c.stored}, {.raw = false}, append_to(view));
    EXPECT_THAT(view.items(), ::testing::ElementsAre("0:  " + c.shown)) << c.stored.substr(0, 30);
  }
}

}  // namespace
}  // namespace mk61x
