#include "base/decimal_digits.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cstdlib>
#include <limits>
#include <optional>

namespace mk61x {

locale_t c_locale() {
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", nullptr);
  return locale;
}

namespace {
// Far beyond any extended value: the conversion then gives infinity or zero.
constexpr std::int64_t kExponentBound = 1'000'000;
}  // namespace

void round_up_last_digit(char* digits, int count, int& exponent) {
  int k = count - 1;
  while (k >= 0 && digits[k] == '9') digits[k--] = '0';
  if (k >= 0) {
    ++digits[k];
  } else {
    digits[0] = '1';
    ++exponent;
  }
}

void DecimalDigits::push_digit(char digit, bool fraction) {
  any_digit_ = true;
  if (digit_count() < kMaxDigits) {
    if (fraction) exponent_ = std::max(exponent_ - 1, -kExponentBound);
    if (digit_count() == 0 && digit == '0') return;
    if (leading_count_ < kLeadingDigits) {
      leading_ = leading_ * 10 + static_cast<std::uint64_t>(digit - '0');
      ++leading_count_;
    } else {
      rest_.push_back(digit);
    }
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
  if (digit_count() == 0) return "0";
  std::string out = std::to_string(leading_);  // the first digit is not 0: all of them
  out += rest_;
  std::int64_t exponent = exponent_;
  if (dropped_nonzero_) {
    out.push_back('1');
    --exponent;
  }
  out.push_back('e');
  out += std::to_string(exponent);
  return out;
}

namespace {

// 10^0 to 10^n, each exact in T.
template <typename T, std::size_t n>
constexpr std::array<T, n + 1> powers_of_ten() {
  std::array<T, n + 1> powers{};
  T power = 1;
  for (T& p : powers) {
    p = power;
    power *= 10;
  }
  return powers;
}

// When the digits are an integer that T holds exactly and 10^|exponent| is exact in T as
// well, one multiplication or division gives the correctly rounded value, the same the
// text conversion gives. T's operations must round to T itself, not to a wider type.
template <typename T, std::uint64_t kMaxExact, std::size_t kMaxPower>
std::optional<T> exact_product(std::uint64_t digits, std::int64_t exponent) {
  static constexpr auto kPowers = powers_of_ten<T, kMaxPower>();
  if (digits > kMaxExact || exponent < -static_cast<std::int64_t>(kMaxPower) ||
      exponent > static_cast<std::int64_t>(kMaxPower))
    return std::nullopt;
  const T value = static_cast<T>(digits);
  return exponent < 0 ? value / kPowers[static_cast<std::size_t>(-exponent)]
                      : value * kPowers[static_cast<std::size_t>(exponent)];
}

}  // namespace

double DecimalDigits::to_double() const {
  // 2^53 and 10^22 are the limits of the exact doubles.
  if constexpr (FLT_EVAL_METHOD == 0 && std::numeric_limits<double>::digits == 53) {
    if (rest_.empty())
      if (const auto value = exact_product<double, std::uint64_t{1} << 53, 22>(leading_, exponent_)) return *value;
  }
  const std::string t = text();
  return strtod_l(t.c_str(), nullptr, c_locale());
}

long double DecimalDigits::to_long_double() const {
  // Every 19-digit integer and 10^27 (5^27 is below 2^64) are exact with a 64-bit significand.
  if constexpr ((FLT_EVAL_METHOD == 0 || FLT_EVAL_METHOD == 2) && std::numeric_limits<long double>::digits >= 64) {
    if (rest_.empty())
      if (const auto value = exact_product<long double, UINT64_MAX, 27>(leading_, exponent_)) return *value;
  }
  const std::string t = text();
  return strtold_l(t.c_str(), nullptr, c_locale());
}

}  // namespace mk61x
