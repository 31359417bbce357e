/*
 * Turns the text items of the register and program lists into numbers, giving a value for any text
 * rather than failing. Register items and entry texts go through a decimal reader that also
 * reports whether the text was well formed, with a shortcut for short entries. Program codes are
 * bare hexadecimal, operands signed decimal or prefixed hexadecimal; both are cut to 16 bits, and
 * unreadable ones become kNoOperationCode.
 */
#include "engine/item_reading.h"

#include <limits>
#include <optional>

#include "base/decimal_digits.h"
#include "base/string_rules.h"
#include "engine/machine.h"

namespace mk61x {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

struct DecimalReading {
  long double value;
  bool well_formed;
};

// Accepts leading spaces, a sign, digits with at most one point, and an exponent, with nothing
// after them. "5." and ".5" are well formed, "." is not. Two readings are built side by side
// because it is known only at the end which one counts.
DecimalReading read_decimal(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';

  DecimalDigits number;  // the well-formed reading
  DecimalDigits seen;    // every digit so far, as a whole number, for a malformed item
  bool mantissa_digit = false;
  for (; i < s.size() && is_digit(s[i]); ++i) {
    number.push_digit(s[i], false);
    seen.push_digit(s[i], false);
    mantissa_digit = true;
  }
  if (i < s.size() && s[i] == '.') {
    for (++i; i < s.size() && is_digit(s[i]); ++i) {
      number.push_digit(s[i], true);
      seen.push_digit(s[i], false);
      mantissa_digit = true;
    }
  }
  bool well_formed = mantissa_digit;
  if (well_formed && i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
    ++i;
    bool exponent_negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) exponent_negative = s[i++] == '-';
    std::int64_t exponent = 0;
    bool exponent_digit = false;
    for (; i < s.size() && is_digit(s[i]); ++i) {
      seen.push_digit(s[i], false);
      exponent_digit = true;
      // Further digits are consumed but no longer counted once the exponent reaches 100000000, so
      // it stays below 1000000000 and a long run of digits cannot overflow it.
      if (exponent < 100'000'000) exponent = exponent * 10 + (s[i] - '0');
    }
    well_formed = exponent_digit;
    number.add_exponent(exponent_negative ? -exponent : exponent);
  }
  if (i != s.size()) well_formed = false;

  // A malformed item gives the digits met before reading stopped, without sign, point or exponent:
  // "-1.5x" gives 15 and "2E3x" gives 23. With no digits it gives 0.
  if (!well_formed) return {seen.has_digits() ? seen.to_long_double() : 0.0L, false};
  const long double magnitude = number.to_long_double();
  return {negative ? -magnitude : magnitude, true};
}

bool is_write_back_word(std::string_view item) { return item == "+Inf" || item == "-Inf" || item == "Nan"; }

// Digit entry types short numbers; those convert exactly without a text conversion:
// up to 18 digits fit the 64-bit significand, and one division by an exact power of ten
// rounds correctly.
std::optional<long double> read_short_entry(std::string_view text) {
  // The text must consist of digits and points, as every other character is converted as if it
  // were a digit. A longer text, or one with a second point, is left to read_decimal().
  if (text.size() > 18) return std::nullopt;
  std::uint64_t digits = 0;
  // -1 means no point yet; from the point on it counts the digits behind it. "12.50" gives digits
  // 1250 and fraction 2, so 1250 / 100 = 12.5.
  int fraction = -1;
  for (char c : text) {
    if (c == '.') {
      if (fraction >= 0) return std::nullopt;
      fraction = 0;
    } else {
      digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
      if (fraction >= 0) ++fraction;
    }
  }
  if (fraction <= 0) return static_cast<long double>(digits);
  long double scale = 1;
  for (int k = 0; k < fraction; ++k) scale *= 10;
  return static_cast<long double>(digits) / scale;
}

// A text of hexadecimal digits (in either case) and nothing else, within 32 bits; nothing
// for any other text, an empty one too.
std::optional<std::uint32_t> hex_digits_only(std::string_view s) {
  if (s.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : s) {
    const int digit = hex_digit(c);
    if (digit < 0) return std::nullopt;
    value = value * 16 + static_cast<unsigned>(digit);
    // Checked after each digit, so value is below 2^32 before the next multiplication and cannot
    // overflow 64 bits, however long the text is.
    if (value > 0xFFFFFFFFu) return std::nullopt;
  }
  return static_cast<std::uint32_t>(value);
}

// Returns the magnitude only; the caller applies the sign. The sign matters here for the limit,
// since 2147483648 fits 32 bits only as a negative number.
std::optional<std::uint32_t> decimal_value(std::string_view s, bool negative) {
  if (s.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : s) {
    if (!is_digit(c)) return std::nullopt;
    value = value * 10 + static_cast<unsigned>(c - '0');
    if (value > (negative ? 2147483648u : 2147483647u)) return std::nullopt;
  }
  return static_cast<std::uint32_t>(value);
}

// Changes a to z alone, independent of the locale; other bytes, such as those of UTF-8 letters,
// pass unchanged.
char upper_latin(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

std::string upper_latin(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = upper_latin(c);
  return out;
}

}  // namespace

long double read_register_item(std::string_view item) {
  // The write-back's own texts for values without digits read back as those values, so a
  // register file the engine wrote keeps them.
  if (item == "+Inf") return std::numeric_limits<long double>::infinity();
  if (item == "-Inf") return -std::numeric_limits<long double>::infinity();
  if (item == "Nan") return std::numeric_limits<long double>::quiet_NaN();
  return read_decimal(item).value;
}

// Tells whether read_register_item() took the item at face value or had to make do with its
// digits. The three words match only in this exact spelling.
bool register_item_is_number(std::string_view item) { return is_write_back_word(item) || is_decimal_number(item); }

bool is_decimal_number(std::string_view text) { return read_decimal(text).well_formed; }

long double read_entry_text(std::string_view text) {
  if (auto fast = read_short_entry(text)) return *fast;
  return read_decimal(text).value;
}

std::uint16_t read_program_code(std::string_view item) {
  const auto value = hex_digits_only(item);
  // Only the low 16 bits are kept: "12345" is read as 0x2345. Spaces, signs and prefixes make the
  // item unreadable.
  return value ? static_cast<std::uint16_t>(*value) : kNoOperationCode;
}

std::uint16_t read_program_operand(std::string_view item) {
  // Raising the case first lets the prefixes "x" and "0x" match in either case.
  const std::string s = upper_latin(item);
  std::string_view rest = s;
  while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  bool negative = false;
  if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
    negative = rest.front() == '-';
    rest.remove_prefix(1);
  }
  std::optional<std::uint32_t> value;
  if (rest.starts_with('$') || rest.starts_with('X')) {
    value = hex_digits_only(rest.substr(1));
  } else if (rest.starts_with("0X")) {
    value = hex_digits_only(rest.substr(2));
  } else {
    value = decimal_value(rest, negative);
  }
  if (!value) return kNoOperationCode;
  const std::uint32_t magnitude = *value;
  // Negation in unsigned arithmetic gives two's complement, cut to 16 bits: "-1" becomes 0xFFFF,
  // "-$10" becomes 0xFFF0, and "65537" becomes 1.
  return static_cast<std::uint16_t>(negative ? 0u - magnitude : magnitude);
}

}  // namespace mk61x
