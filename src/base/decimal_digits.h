#pragma once
// A decimal number collected digit by digit and converted to binary with correct rounding.
// The number readers of the program (text boxes, register items, digit entry) differ in
// what they accept; they share this collector so that the same digits always give the
// same value, whatever the locale of the process.
#include <locale.h>
#include <cstdint>
#include <string>

namespace mk61x {

// The "C" locale, created once: number texts always use "." whatever the user's locale.
locale_t c_locale();

// Adds one unit in the last place of `count` decimal digits ("1.49" -> "1.50"); a carry out
// of the first digit gives "1000..." and raises the decimal exponent.
void round_up_last_digit(char* digits, int count, int& exponent);

class DecimalDigits {
 public:
  // Appends one digit '0'..'9'; `fraction` tells that it stands after the decimal point.
  void push_digit(char digit, bool fraction);
  // Multiplies the number by 10^k (saturating).
  void add_exponent(std::int64_t k);

  bool has_digits() const { return any_digit_; }
  double to_double() const;
  long double to_long_double() const;

 private:
  std::string text() const;

  std::size_t digit_count() const { return leading_count_ + rest_.size(); }

  // Significant digits without leading zeros; value = digits * 10^exponent_. The first
  // kLeadingDigits are kept as an integer, the rest as text: the numbers the program reads
  // most (register texts, typed values) then convert without a text. Digits past
  // kMaxDigits only matter for rounding: a non-zero one is kept as a final sticky "1".
  static constexpr std::size_t kMaxDigits = 12000;
  static constexpr std::size_t kLeadingDigits = 19;  // below 2^64
  std::uint64_t leading_ = 0;
  std::size_t leading_count_ = 0;
  std::string rest_;
  bool dropped_nonzero_ = false;
  std::int64_t exponent_ = 0;
  bool any_digit_ = false;
};

}  // namespace mk61x
