/*
 * Pins how a value built from nothing, text, a double or an integer converts, and which kind it
 * reports.
 */
#include "engine/tdata.h"

#include <gtest/gtest.h>

#include <limits>

namespace mk61x {
namespace {

TEST(TData, ConversionsByKind) {
  EXPECT_EQ(TData().to_integer(), 0);
  EXPECT_EQ(TData().to_real(), 0.0);
  EXPECT_EQ(TData().to_text(), "");
  EXPECT_EQ(TData("-12abc").to_integer(), -12);
  // The leading blank ends the number before any digit; strtol would skip it and give 12.
  EXPECT_EQ(TData(" 12").to_integer(), 0);
  EXPECT_EQ(TData("2E3").to_real(), 2000.0);
  EXPECT_EQ(TData(2.5).to_integer(), 2);  // ties to even
  EXPECT_EQ(TData(3.5).to_integer(), 4);
  EXPECT_EQ(TData(-2.5).to_integer(), -2);
  // Clamped to the int32 limit: a plain cast of 1e20, or of the NaN below, is undefined.
  EXPECT_EQ(TData(1e20).to_integer(), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(TData(std::numeric_limits<double>::quiet_NaN()).to_integer(), 0);
  EXPECT_EQ(TData(7).to_real(), 7.0);
  EXPECT_EQ(TData(-7).to_text(), "-7");
  // Not the 17-digit form, 0.10000000000000001.
  EXPECT_EQ(TData(0.1).to_text(), "0.1");
  EXPECT_EQ(TData(0.1).kind(), TData::Kind::Real);
  EXPECT_EQ(TData(std::int32_t{1}).kind(), TData::Kind::Integer);
  EXPECT_EQ(TData("x").kind(), TData::Kind::Text);
}

}  // namespace
}  // namespace mk61x
