#pragma once
// The engine's own number texts: the 23-character register text in which registers are
// written back (" 1.50000000000000E+0000"), and its parts, which exponent entry reuses.
#include <cstddef>
#include <string>

namespace mk61x {

// A finite value as 15 significant digits d.dddddddddddddd and a decimal exponent, rounded
// half up from the value's first 18 significant digits. Zero gives 0.00000000000000E+0000.
struct Scientific {
  bool negative;  // also for -0
  char digits[15];
  int exponent;
};
Scientific scientific(long double value);

// The value of the digits with the given exponent: ±d.dddddddddddddd * 10^exponent.
long double from_scientific(bool negative, const char (&digits)[15], int exponent);

// Sign or space, the 15 digits as d.dddddddddddddd, "E", a signed 4-digit exponent;
// "Nan", "+Inf" and "-Inf" for the values that have no digits.
std::string register_text(long double value);

// The same text into `out`, without a string of its own; returns its length.
inline constexpr std::size_t kRegisterTextSize = 23;
std::size_t register_text(long double value, char (&out)[kRegisterTextSize]);

}  // namespace mk61x
