#include "text/hiOrvPos.h"

#include <gtest/gtest.h>

namespace mk61x {
namespace {

TEST(THIOrvPos, PositionCountsFromOne) {
  // clang-format off
  struct Case { const char* str; const char* sub_str; std::size_t position; };
  const Case cases[] = {
      {"x-\xCF\x30 ; store", ";", 6}, {";", ";", 1}, {"abc", "c", 3}, {"abcabc", "bc", 2}, {"abc", "abcd", 0},
      {"abc", "x", 0}, {"abc", "", 0}, {"", "a", 0}, {"", "", 0}, {"a!b!c", "!", 2},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(THIOrvPos::position(c.str, c.sub_str), c.position) << c.str;
  EXPECT_EQ(THIOrvPos::position(std::string_view("a\0;", 3), ";"), 3u);  // any bytes
}

TEST(THIOrvPos, EmptyPropertiesGiveWayToTheTriggeringData) {
  EXPECT_EQ(THIOrvPos("", ";").do_position("ab;c"), 3u);   // Str from the data
  EXPECT_EQ(THIOrvPos("ab;c", "").do_position(";"), 3u);   // SubStr from the data
  EXPECT_EQ(THIOrvPos("ab;c", "c").do_position(";"), 4u);  // both set: the data is not read
  EXPECT_EQ(THIOrvPos("", "").do_position("abc"), 0u);     // Str used the data up
  EXPECT_EQ(THIOrvPos("", ";").do_position(), 0u);
}

}  // namespace
}  // namespace mk61x
