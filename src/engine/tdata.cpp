/*
 * Converts the held value to the kind a reader asks for by switching on the kind it has now,
 * leaving the stored value as it is. The two integer readings part ways on large reals: to_integer
 * saturates at the 32-bit ends through round_to_int32, while to_uint16_wrapping keeps the
 * remainder modulo 65536. So 70000.0 reads as 70000 in the first and as 4464 in the second.
 */
#include "engine/tdata.h"

#include <cmath>
#include <limits>

#include "base/number_text.h"
#include "base/text_rules.h"

namespace mk61x {

std::int32_t round_to_int32(double value) {
  if (std::isnan(value)) return 0;
  constexpr double kMax = std::numeric_limits<std::int32_t>::max();
  constexpr double kMin = std::numeric_limits<std::int32_t>::min();
  const double rounded = std::nearbyint(value);
  // The ends are tested before the cast, because casting a double outside the 32-bit range is
  // undefined. Both limits are exact as doubles.
  if (rounded >= kMax) return std::numeric_limits<std::int32_t>::max();
  if (rounded <= kMin) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(rounded);
}

std::int32_t TData::to_integer() const {
  switch (kind()) {
    case Kind::Empty: return 0;
    case Kind::Integer: return std::get<std::int32_t>(value_);
    case Kind::Real: return round_to_int32(std::get<double>(value_));
    case Kind::Text: return leading_integer(std::get<std::string>(value_));
  }
  return 0;
}

namespace {

// The leading sign and digits of a text, modulo 65536, without a bound on their number.
std::uint16_t leading_integer_wrapping(std::string_view text) {
  std::size_t i = 0;
  bool negative = false;
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
    negative = text[0] == '-';
    i = 1;
  }
  std::uint16_t value = 0;
  // Cutting back to 16 bits after each digit keeps any length of text from overflowing: "65537"
  // goes from 6553 to 65537, which is kept as 1.
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    value = static_cast<std::uint16_t>(value * 10u + static_cast<unsigned>(text[i] - '0'));
  // Negation wraps as well: "-1" gives 65535.
  return negative ? static_cast<std::uint16_t>(0u - value) : value;
}

}  // namespace

std::uint16_t TData::to_uint16_wrapping() const {
  switch (kind()) {
    case Kind::Empty: return 0;
    case Kind::Integer: return static_cast<std::uint16_t>(std::get<std::int32_t>(value_));
    case Kind::Real: {
      const double value = std::get<double>(value_);
      // fmod of an infinity is NaN, which cannot be cast to an integer, so these values take the
      // saturating way first.
      if (!std::isfinite(value)) return static_cast<std::uint16_t>(round_to_int32(value));
      // Whole doubles are exact: the remainder of the rounded value is exact too.
      const double remainder = std::fmod(std::nearbyint(value), 65536.0);
      // The remainder has the sign of the value and lies within ±65535. It passes through a signed
      // integer because a negative double cannot be cast straight to an unsigned type: -1.0 gives
      // 65535.
      return static_cast<std::uint16_t>(static_cast<std::int32_t>(remainder));
    }
    case Kind::Text: return leading_integer_wrapping(std::get<std::string>(value_));
  }
  return 0;
}

double TData::to_real() const {
  switch (kind()) {
    case Kind::Empty: return 0.0;
    case Kind::Integer: return std::get<std::int32_t>(value_);
    case Kind::Real: return std::get<double>(value_);
    case Kind::Text: return text_to_number(std::get<std::string>(value_));
  }
  return 0.0;
}

std::string TData::to_text() const {
  switch (kind()) {
    case Kind::Empty: return {};
    case Kind::Integer: return std::to_string(std::get<std::int32_t>(value_));
    case Kind::Real: return number_to_text(std::get<double>(value_));
    case Kind::Text: return std::get<std::string>(value_);
  }
  return {};
}

}  // namespace mk61x
