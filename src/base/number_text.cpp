#include "base/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "base/decimal_digits.h"
#include "base/string_rules.h"

namespace mk61x {

double text_to_number(std::string_view text) {
  std::size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) i = 1;

  DecimalDigits number;
  bool seen_point = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      number.push_digit(c, seen_point);
    } else if (c == '.') {
      if (seen_point) break;
      seen_point = true;
    } else if (c == 'E' || c == 'e') {
      number.add_exponent(leading_integer64(text.substr(i + 1)));
      break;
    }
  }
  if (!number.has_digits()) return 0.0;
  const double magnitude = number.to_double();
  return negative ? -magnitude : magnitude;
}

namespace {

// The first `count` significant digits of |value| with the decimal exponent of the first,
// rounded to nearest with ties away from zero.
struct Rounded {
  char digits[24];
  int count;
  int exponent;
};

// Scientific text of |value| with `precision` digits after the point, exactly rounded
// (ties to even), split into digits and exponent.
void scientific(double magnitude, int precision, char* digits, int& exponent) {
  char buf[64];
  auto end = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, precision).ptr;
  const char* e = std::find(buf, end, 'e');
  int k = 0;
  digits[k++] = buf[0];
  for (const char* p = buf + 2; p < e; ++p) digits[k++] = *p;
  std::from_chars(e + (e[1] == '+' ? 2 : 1), end, exponent);
}

// True when |value| lies exactly halfway between two 15-digit decimals. Ties are rare;
// the cheap 17-digit form tells when the exact expansion is worth printing in full.
bool is_exact_tie_at_15(double magnitude) {
  char digits[24];
  int exponent = 0;
  scientific(magnitude, 16, digits, exponent);
  if (digits[15] != '5' || digits[16] != '0') return false;
  // glibc prints the exact binary value for any precision; a double has at most 767
  // significant decimal digits.
  char full[800];
  const locale_t previous = uselocale(c_locale());
  const int length = std::snprintf(full, sizeof full, "%.780e", magnitude);
  uselocale(previous);
  // full: d '.' 780 digits 'e' ...; digit 16 is at index 16 (after the point).
  if (length < 18 || full[16] != '5') return false;
  for (int i = 17; full[i] != 'e'; ++i)
    if (full[i] != '0') return false;
  return true;
}

Rounded round_to_15(double magnitude) {
  Rounded r{};
  r.count = 15;
  scientific(magnitude, 14, r.digits, r.exponent);
  if (is_exact_tie_at_15(magnitude)) {
    // Half away from zero: take the truncated digits and add one unit in the last place.
    scientific(magnitude, 16, r.digits, r.exponent);
    round_up_last_digit(r.digits, 15, r.exponent);
  }
  return r;
}

// The 15 significant digits without the zeros after the last other one.
int significant_digits(const Rounded& r) {
  int significant = r.count;
  while (significant > 1 && r.digits[significant - 1] == '0') --significant;
  return significant;
}

}  // namespace

std::string number_to_exponent_text(double value) {
  if (std::isnan(value) || std::isinf(value) || value == 0) return number_to_text(value);
  const Rounded r = round_to_15(std::fabs(value));
  const int significant = significant_digits(r);
  std::string out;
  if (value < 0) out.push_back('-');
  out.push_back(r.digits[0]);
  if (significant > 1) {
    out.push_back('.');
    out.append(r.digits + 1, r.digits + significant);
  }
  out += r.exponent < 0 ? "E-" : "E+";
  out += std::to_string(std::abs(r.exponent));
  return out;
}

std::string number_to_text(double value) {
  if (std::isnan(value)) return "Nan";
  if (std::isinf(value)) return value > 0 ? "+Inf" : "-Inf";
  if (value == 0) return "0";

  const Rounded r = round_to_15(std::fabs(value));
  const int significant = significant_digits(r);

  std::string out;
  if (value < 0) out.push_back('-');
  if (r.exponent >= 0) {
    const int integer_digits = r.exponent + 1;
    for (int k = 0; k < integer_digits; ++k) out.push_back(k < significant ? r.digits[k] : '0');
    if (significant > integer_digits) {
      out.push_back('.');
      out.append(r.digits + integer_digits, r.digits + significant);
    }
  } else {
    out.append("0.");
    out.append(static_cast<std::size_t>(-r.exponent - 1), '0');
    out.append(r.digits, r.digits + significant);
  }
  return out;
}

}  // namespace mk61x
