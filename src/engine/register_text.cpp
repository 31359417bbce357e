#include "engine/register_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "base/decimal_digits.h"

namespace mk61x {

Scientific scientific(long double value) {
  Scientific s{};
  s.negative = std::signbit(value);
  char buf[48];
  // d.ddddddddddddddddde±X: 18 significant digits.
  const auto end = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 17).ptr;
  char digits18[18];
  digits18[0] = buf[0];
  std::copy(buf + 2, buf + 19, digits18 + 1);
  const char* e = buf + 19;
  int exponent = 0;
  std::from_chars(e + (e[1] == '+' ? 2 : 1), end, exponent);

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

std::string register_text(long double value) {
  if (std::isnan(value)) return "Nan";
  if (std::isinf(value)) return value > 0 ? "+Inf" : "-Inf";
  const Scientific s = scientific(value);
  std::string out(23, '0');
  out[0] = s.negative ? '-' : ' ';
  out[1] = s.digits[0];
  out[2] = '.';
  std::copy(s.digits + 1, s.digits + 15, out.begin() + 3);
  out[17] = 'E';
  out[18] = s.exponent < 0 ? '-' : '+';
  int magnitude = std::abs(s.exponent);
  for (int k = 22; k >= 19; --k, magnitude /= 10) out[k] = static_cast<char>('0' + magnitude % 10);
  return out;
}

}  // namespace mk61x
