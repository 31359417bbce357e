/*
 * Splits a prepared line at its first colon and converts between text and hexadecimal codes. The
 * views returned point into the caller's line, which must outlive them.
 */
#include "asm/prepared_line.h"

#include "base/string_rules.h"

namespace mk61x {

std::optional<std::string_view> text_after_label(std::string_view line) {
  if (line.empty()) return std::nullopt;
  const std::size_t colon = line.find(':');
  // Only the first colon cuts: "A:B:C" gives "B:C".
  return trim(colon == std::string_view::npos ? line : line.substr(colon + 1));
}

std::optional<std::string_view> label_of(std::string_view line) {
  const std::string_view trimmed = trim(line);
  const std::size_t colon = trimmed.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const std::string_view label = trim(trimmed.substr(0, colon));
  if (label.empty()) return std::nullopt;
  return label;
}

bool starts_with_colon(std::string_view line) {
  const std::string_view trimmed = trim(line);
  return !trimmed.empty() && trimmed.front() == ':';
}

bool is_hex_digit(char c) { return hex_digit(c) >= 0; }

std::uint32_t leading_hex_wrapping(std::string_view text) {
  std::uint32_t value = 0;
  for (char c : text) {
    const int digit = hex_digit(c);
    if (digit < 0) break;
    // A ninth digit pushes out the first: "123456789" gives 0x23456789.
    value = value * 16 + static_cast<std::uint32_t>(digit);
  }
  return value;
}

std::string hex_text(std::uint32_t value) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string reversed;
  do {
    reversed.push_back(kDigits[value % 16]);
    value /= 16;
  } while (value != 0);
  // The digits are still in reverse here, so the appended 0 ends up in front: 5 becomes "50", then
  // "05".
  if (reversed.size() < 2) reversed.push_back('0');
  return {reversed.rbegin(), reversed.rend()};
}

}  // namespace mk61x
