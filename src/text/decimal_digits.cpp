#include "text/decimal_digits.h"

#include <algorithm>
#include <cstdlib>

namespace mk61x {

locale_t c_locale() {
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", nullptr);
  return locale;
}

namespace {
// Far beyond any extended value: the conversion then gives infinity or zero.
constexpr std::int64_t kExponentBound = 1'000'000;
}

void DecimalDigits::push_digit(char digit, bool fraction) {
  any_digit_ = true;
  if (digits_.size() < kMaxDigits) {
    if (fraction) exponent_ = std::max(exponent_ - 1, -kExponentBound);
    if (!digits_.empty() || digit != '0') digits_.push_back(digit);
    return;
  }
  // The digit is dropped; an integer digit still shifts the value by one place.
  if (!fraction) exponent_ = std::min(exponent_ + 1, kExponentBound);
  dropped_nonzero_ = dropped_nonzero_ || digit != '0';
}

void DecimalDigits::add_exponent(std::int64_t k) {
  k = std::clamp(k, -kExponentBound, kExponentBound);
  exponent_ = std::clamp(exponent_ + k, -kExponentBound, kExponentBound);
}

std::string DecimalDigits::text() const {
  if (digits_.empty()) return "0";
  std::string out = digits_;
  std::int64_t exponent = exponent_;
  if (dropped_nonzero_) {
    out.push_back('1');
    --exponent;
  }
  out.push_back('e');
  out += std::to_string(exponent);
  return out;
}

double DecimalDigits::to_double() const {
  const std::string t = text();
  return strtod_l(t.c_str(), nullptr, c_locale());
}

long double DecimalDigits::to_long_double() const {
  const std::string t = text();
  return strtold_l(t.c_str(), nullptr, c_locale());
}

}  // namespace mk61x
