#pragma once
// The string rules every layer shares: the case rule, blanks and trimming, the line rule of
// the built-in tables, and the leading integer of a string. All work on Windows-1251 bytes.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mk61x {

// The case rule: Latin a-z and Cyrillic а-я lose bit 0x20, ё (0xB8) becomes Ё (0xA8);
// every other byte is unchanged.
constexpr char upper_char(char c) {
  const auto b = static_cast<unsigned char>(c);
  if ((b >= 0x61 && b <= 0x7A) || b >= 0xE0) return static_cast<char>(b & ~0x20);
  if (b == 0xB8) return static_cast<char>(0xA8);
  return c;
}

std::string upper(std::string_view text);

// Characters with codes 0 to 32 count as blanks.
constexpr bool is_blank(char c) { return static_cast<unsigned char>(c) <= 32; }

// The value of a hexadecimal digit, either case; -1 for any other character.
constexpr int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The line rule of the built-in tables: a line ends at a CR, an LF right after a CR belongs
// to the break, and the text after the last CR is the last line. A lone LF stays.
std::vector<std::string_view> split_at_cr(std::string_view text);

// Removes blanks from both ends.
std::string_view trim(std::string_view text);

// An optional "-" or "+" in the first position, then the decimal digits that follow up to
// the first other character; no digits give 0. Saturates at the 32-bit range.
std::int32_t leading_integer(std::string_view text);

// The same reading without a bound, for texts compared as numbers (labels, operands).
// Saturates at the 64-bit range.
std::int64_t leading_integer64(std::string_view text);

}  // namespace mk61x
