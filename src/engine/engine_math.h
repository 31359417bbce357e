#pragma once
// The arithmetic vocabulary of the operations: Int, Frac, R, the angle unit and the
// constants the functions are computed with (base-2 power and logarithm, as the MK-61
// functions of this engine have always been computed).
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "engine/machine.h"

namespace mk61x::math {

inline constexpr long double kPi = 3.14159265358979323846264338327950288L;
inline constexpr long double kLog2Of10 = 3.32192809488736234787031942948939018L;
inline constexpr long double kLog2OfE = 1.44269504088896340735992468100189214L;
inline constexpr long double kLn2 = 0.693147180559945309417232121458176568L;

// A long double is the FPU's 80-bit format stored little-endian, so its significand and its
// sign and exponent can be read and written in memory by their bits (bits_of below).
inline constexpr bool kExtendedLayout =
    std::numeric_limits<long double>::digits == 64 && std::endian::native == std::endian::little;

// v truncated toward zero, and the rest with the sign of v.
[[gnu::always_inline]] inline long double Int(long double v) { return std::trunc(v); }
[[gnu::always_inline]] inline long double Frac(long double v) { return v - std::trunc(v); }

// 2^p, the one power all exponentials go through.
[[gnu::always_inline]] inline long double pow2(long double p) { return std::exp2(p); }

// R(v): v rounded to the nearest integer, ties to even, as a signed 64-bit integer.
// Values beyond the range saturate; NaN gives 0.
[[gnu::always_inline]] inline std::int64_t R(long double v) {
  constexpr long double kTwo63 = 9223372036854775808.0L;
  if constexpr (kExtendedLayout) {
    // The loop and address registers: with |v| below 2^61, v + 1.5·2^63 lies well inside
    // [2^63, 2^64), where the 64-bit significand has no bits below the units. The addition
    // rounds v as llrint does (to nearest, ties to even), and the significand is then
    // 1.5·2^63 + R(v). This saves the library call in every FL and indirect code.
    constexpr long double kTwo61 = 2305843009213693952.0L;
    if (v > -kTwo61 && v < kTwo61) [[likely]] {
      const long double shifted = v + 1.5L * kTwo63;
      std::uint64_t significand;
      std::memcpy(&significand, &shifted, sizeof significand);
      return static_cast<std::int64_t>(significand - 0xC000000000000000u);
    }
  }
  if (std::isnan(v)) return 0;
  if (v >= kTwo63 - 0.5L) return std::numeric_limits<std::int64_t>::max();  // rounds to 2^63
  if (v < -kTwo63) return std::numeric_limits<std::int64_t>::min();
  return std::llrint(v);  // the default rounding mode: to nearest, ties to even
}

// The loop and address registers are read and written in memory, by their bits: R(v) of a
// register takes no trip through the FPU, and neither does the whole number written back.
// Both give exactly what R(v) above and the conversion of a whole number give.
struct ValueBits {
  std::uint64_t significand;    // with the explicit leading bit
  std::uint16_t sign_exponent;  // the sign in the top bit, then the biased binary exponent
};

[[gnu::always_inline]] inline ValueBits bits_of(const long double& cell) {
  ValueBits b;
  std::memcpy(&b.significand, &cell, sizeof b.significand);
  std::memcpy(&b.sign_exponent, reinterpret_cast<const char*>(&cell) + sizeof b.significand, sizeof b.sign_exponent);
  return b;
}

[[gnu::always_inline]] inline bool is_nan(ValueBits b) {
  return (b.sign_exponent & 0x7FFF) == 0x7FFF && (b.significand << 1) != 0;
}

// R(v) of a value by its bits, as R() gives it; `Saturating` false lets a value that rounds
// to ±2^63 wrap round to -2^63, which no caller that clamps to an address range tells apart.
template <bool Saturating = true>
[[gnu::always_inline]] inline std::int64_t R_of_bits(ValueBits b) {
  const bool negative = b.sign_exponent & 0x8000;
  // |v| = significand · 2^-fraction_bits.
  const int fraction_bits = 16383 + 63 - (b.sign_exponent & 0x7FFF);
  constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
  if (fraction_bits >= 1 && fraction_bits <= 63) [[likely]] {
    const std::uint64_t whole = b.significand >> fraction_bits;
    // The fraction in the top bits, below 2^64 − 1 with at least one low bit clear: to
    // nearest, a tie to the even neighbour. Below 2^63 before rounding, at most 2^63 after.
    const std::uint64_t rest = b.significand << (64 - fraction_bits);
    const std::uint64_t rounded = whole + ((rest + (whole & 1)) > kHalf ? 1 : 0);
    if (Saturating && rounded == kHalf) {
      return negative ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    }
    return static_cast<std::int64_t>(negative ? 0 - rounded : rounded);
  }
  if (fraction_bits == 64) return b.significand > kHalf ? (negative ? -1 : 1) : 0;  // 1/2 <= |v| < 1
  if (fraction_bits > 64) return 0;                                                 // |v| < 1/2, 0, denormals
  if (is_nan(b)) return 0;
  return negative ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}

// R(v) of a register.
template <bool Saturating = true>
[[gnu::always_inline]] inline std::int64_t R_of_register(const long double& cell) {
  if constexpr (!kExtendedLayout) {
    return R(cell);
  } else {
    return R_of_bits<Saturating>(bits_of(cell));
  }
}

// A register takes the whole number v, the same bits as static_cast<long double>(v).
[[gnu::always_inline]] inline void set_whole(long double& cell, std::uint64_t v) {
  if constexpr (!kExtendedLayout) {
    cell = static_cast<long double>(v);
  } else {
    std::uint64_t significand = 0;
    std::uint16_t sign_exponent = 0;
    if (v != 0) {
      const int lead = std::countl_zero(v);
      significand = v << lead;
      sign_exponent = static_cast<std::uint16_t>(16383 + 63 - lead);
    }
    std::memcpy(&cell, &significand, sizeof significand);
    std::memcpy(reinterpret_cast<char*>(&cell) + sizeof significand, &sign_exponent, sizeof sign_exponent);
  }
}

[[gnu::always_inline]] inline long double to_radians(long double a, Angle unit) {
  switch (unit) {
    case Angle::Degrees: return a / 180 * kPi;
    case Angle::Grads: return a / 200 * kPi;
    case Angle::Radians: break;
  }
  return a;
}

[[gnu::always_inline]] inline long double from_radians(long double r, Angle unit) {
  switch (unit) {
    case Angle::Degrees: return r / kPi * 180;
    case Angle::Grads: return r / kPi * 200;
    case Angle::Radians: break;
  }
  return r;
}

// sin and cos of a radian argument; from 2^63 on the argument has no fraction left and
// the functions give 0.
[[gnu::always_inline]] inline long double sine(long double r) {
  return std::fabs(r) >= 9223372036854775808.0L ? 0 : std::sin(r);
}
[[gnu::always_inline]] inline long double cosine(long double r) {
  return std::fabs(r) >= 9223372036854775808.0L ? 0 : std::cos(r);
}

}  // namespace mk61x::math
