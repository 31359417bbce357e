#include "engine/register_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "base/decimal_digits.h"
#include "engine/engine_math.h"

namespace mk61x {
namespace {

// The first 18 significant decimal digits of a value, correctly rounded (to nearest, a tie
// to the even neighbour), as a whole number N of 18 digits, and the decimal exponent E of
// the first: value ≈ N · 10^(E − 17). What printf's "%.17Le" gives, which the standard
// library's conversion with a precision goes through, at a fraction of its cost: traces
// and the write-back make two register texts a code and 1200 a run.
struct Decimal18 {
  std::uint64_t digits;
  int exponent;
};

__extension__ typedef unsigned __int128 uint128;

constexpr std::uint64_t kTen17 = 100'000'000'000'000'000u;
constexpr std::uint64_t kTen18 = 1'000'000'000'000'000'000u;

// 5^k for k = 0..55 as 128-bit numbers (5^55 < 2^128).
constexpr std::array<uint128, 56> kPowersOfFive = [] {
  std::array<uint128, 56> powers{};
  uint128 p = 1;
  for (auto& power : powers) {
    power = p;
    p *= 5;
  }
  return powers;
}();

// A whole number and how the rest that was cut off compares with one half.
enum class Rest { None, BelowHalf, Half, AboveHalf };

std::uint64_t rounded(std::uint64_t whole, Rest rest) {
  const bool up = rest == Rest::AboveHalf || (rest == Rest::Half && (whole & 1) != 0);
  return whole + (up ? 1 : 0);
}

// floor(p / 2^shift) for the 192-bit p = high·2^128 + low, 0 < shift < 192, and how the
// rest compares with one half. The quotient fits 64 bits.
std::uint64_t shift_right(std::uint64_t high, uint128 low, int shift, Rest& rest) {
  auto bit = [&](int k) -> bool { return k >= 128 ? (high >> (k - 128)) & 1 : static_cast<bool>((low >> k) & 1); };
  auto any_below = [&](int k) -> bool {  // any bit below k set
    if (k <= 0) return false;
    if (k >= 128) return low != 0 || (k > 128 && (high & ((std::uint64_t{1} << (k - 128)) - 1)) != 0);
    return (low & ((uint128{1} << k) - 1)) != 0;
  };
  const bool half = bit(shift - 1);
  const bool sticky = any_below(shift - 1);
  rest = half ? (sticky ? Rest::AboveHalf : Rest::Half) : (sticky ? Rest::BelowHalf : Rest::None);
  if (shift >= 128) return high >> (shift - 128);
  return static_cast<std::uint64_t>((low >> shift) | (uint128{high} << (128 - shift)));
}

// floor(v · 10^s) and its rest, for v = significand · 2^binary_exponent; nothing where the
// numbers would not fit this path.
std::optional<std::uint64_t> scaled(std::uint64_t significand, int binary_exponent, int s, Rest& rest) {
  if (s >= 0) {
    // significand · 5^s · 2^(binary_exponent + s); the power of two divides.
    if (s > 55) return std::nullopt;
    const uint128 five = kPowersOfFive[static_cast<std::size_t>(s)];
    const uint128 low_part = uint128{significand} * static_cast<std::uint64_t>(five);
    const uint128 high_part = uint128{significand} * static_cast<std::uint64_t>(five >> 64);
    const uint128 low = low_part + (high_part << 64);
    const std::uint64_t high = static_cast<std::uint64_t>(high_part >> 64) + (low < low_part ? 1 : 0);
    const int shift = -(binary_exponent + s);
    if (shift <= 0 || shift >= 192) return std::nullopt;
    return shift_right(high, low, shift, rest);
  }
  // significand · 2^(binary_exponent − t) / 5^t, t = −s.
  const int t = -s;
  if (t > 27) return std::nullopt;
  const auto five = static_cast<std::uint64_t>(kPowersOfFive[static_cast<std::size_t>(t)]);
  const int u = binary_exponent - t;
  if (u >= 0) {
    if (u > 63) return std::nullopt;
    const uint128 n = uint128{significand} << u;
    const uint128 q = n / five;
    const uint128 r = n % five;
    if (q >> 64) return std::nullopt;
    rest = r == 0 ? Rest::None : 2 * r < five ? Rest::BelowHalf : 2 * r == five ? Rest::Half : Rest::AboveHalf;
    return static_cast<std::uint64_t>(q);
  }
  // floor(floor(significand / 5^t) / 2^−u), the rest from both divisions.
  const int down = -u;
  if (down > 63) return std::nullopt;
  const std::uint64_t q1 = significand / five;
  const std::uint64_t r1 = significand % five;
  const std::uint64_t low_bits = q1 & ((std::uint64_t{1} << down) - 1);
  const std::uint64_t half = std::uint64_t{1} << (down - 1);
  rest = low_bits > half || (low_bits == half && r1 != 0) ? Rest::AboveHalf
         : low_bits == half                               ? Rest::Half
         : low_bits != 0 || r1 != 0                       ? Rest::BelowHalf
                                                          : Rest::None;
  return q1 >> down;
}

std::optional<Decimal18> decimal18(long double magnitude) {
  if constexpr (!math::kExtendedLayout) {
    return std::nullopt;
  } else {
    if (magnitude == 0) return Decimal18{0, 0};
    const auto [significand, sign_exponent] = math::bits_of(magnitude);
    const int biased = sign_exponent & 0x7FFF;
    if (biased == 0 || biased == 0x7FFF || (significand >> 63) == 0) return std::nullopt;  // denormal, Inf, NaN
    const int binary_exponent = biased - 16383 - 63;
    // 10^k <= magnitude < 10^(k+2) for this k; the scaled value then has 18 or 19 digits.
    const int k = static_cast<int>(std::floor((binary_exponent + 63) * 0.30102999566398119521));
    for (int exponent : {k, k + 1}) {
      Rest rest = Rest::None;
      const std::optional<std::uint64_t> whole = scaled(significand, binary_exponent, 17 - exponent, rest);
      if (!whole) return std::nullopt;
      if (*whole >= kTen18) continue;  // 19 digits: the exponent is one more
      const std::uint64_t digits = rounded(*whole, rest);
      if (digits == kTen18) return Decimal18{kTen17, exponent + 1};
      if (digits < kTen17) return std::nullopt;  // not where the estimate says: leave it to the slow path
      return Decimal18{digits, exponent};
    }
    return std::nullopt;
  }
}

// The 18 digits and the exponent through the standard library: for the values the fast
// path leaves out.
Decimal18 decimal18_by_text(long double magnitude) {
  char buf[48];
  // d.ddddddddddddddddde±X: 18 significant digits.
  const auto end = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, 17).ptr;
  Decimal18 d{static_cast<std::uint64_t>(buf[0] - '0'), 0};
  for (int i = 2; i < 19; ++i) d.digits = d.digits * 10 + static_cast<std::uint64_t>(buf[i] - '0');
  const char* e = buf + 19;
  std::from_chars(e + (e[1] == '+' ? 2 : 1), end, d.exponent);
  return d;
}

}  // namespace

Scientific scientific(long double value) {
  Scientific s{};
  s.negative = std::signbit(value);
  const long double magnitude = std::fabs(value);
  const std::optional<Decimal18> quick = decimal18(magnitude);
  const Decimal18 d = quick ? *quick : decimal18_by_text(magnitude);
  char digits18[18];
  std::uint64_t rest = d.digits;
  for (int i = 17; i >= 0; --i, rest /= 10) digits18[i] = static_cast<char>('0' + rest % 10);
  int exponent = d.exponent;
  std::copy(digits18, digits18 + 15, s.digits);
  if (digits18[15] >= '5') round_up_last_digit(s.digits, 15, exponent);
  s.exponent = exponent;
  return s;
}

long double from_scientific(bool negative, const char (&digits)[15], int exponent) {
  DecimalDigits number;
  for (char d : digits) number.push_digit(d, false);
  number.add_exponent(static_cast<long long>(exponent) - 14);
  const long double magnitude = number.to_long_double();
  return negative ? -magnitude : magnitude;
}

std::size_t register_text(long double value, char (&out)[kRegisterTextSize]) {
  if (std::isnan(value)) return std::copy_n("Nan", 3, out) - out;
  if (std::isinf(value)) return std::copy_n(value > 0 ? "+Inf" : "-Inf", 4, out) - out;
  const Scientific s = scientific(value);
  out[0] = s.negative ? '-' : ' ';
  out[1] = s.digits[0];
  out[2] = '.';
  std::copy(s.digits + 1, s.digits + 15, out + 3);
  out[17] = 'E';
  out[18] = s.exponent < 0 ? '-' : '+';
  int magnitude = std::abs(s.exponent);
  for (int k = 22; k >= 19; --k, magnitude /= 10) out[k] = static_cast<char>('0' + magnitude % 10);
  return kRegisterTextSize;
}

std::string register_text(long double value) {
  char text[kRegisterTextSize];
  return std::string(text, register_text(value, text));
}

}  // namespace mk61x
