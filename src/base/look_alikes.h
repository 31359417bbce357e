#pragma once
// Latin and Cyrillic letters that look alike on the keys and in listings, in Windows-1251:
// A-А, B-В, C-С, E-Е, H-Н, K-К, M-М, O-О, P-Р, T-Т, X-Х, Y-У, and D-Д, which the alias table
// pairs for the register symbol d as it pairs а в с д е with a b c d e. Lower-case letters
// pair as their capitals do.
#include <array>
#include <utility>

namespace mk61x {

constexpr bool is_latin_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// А to я, and Ё ё.
constexpr bool is_cyrillic_letter(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b >= 0xC0 || b == 0xA8 || b == 0xB8;
}

namespace detail {
// Capital Latin letter, capital Cyrillic letter in cp1251.
inline constexpr std::array<std::pair<char, char>, 13> kLookAlikeCapitals = {{
    {'A', '\xC0'},
    {'B', '\xC2'},
    {'C', '\xD1'},
    {'D', '\xC4'},
    {'E', '\xC5'},
    {'H', '\xCD'},
    {'K', '\xCA'},
    {'M', '\xCC'},
    {'O', '\xCE'},
    {'P', '\xD0'},
    {'T', '\xD2'},
    {'X', '\xD5'},
    {'Y', '\xD3'},
}};
// Latin a-z and Cyrillic а-я are their capitals with bit 0x20 set.
constexpr char lower_bit(char c) { return static_cast<char>(static_cast<unsigned char>(c) | 0x20); }
}  // namespace detail

// The Latin look-alike of a Cyrillic letter, keeping its case; any other character as it is.
constexpr char latin_look_alike(char c) {
  for (const auto& [latin, cyrillic] : detail::kLookAlikeCapitals) {
    if (c == cyrillic) return latin;
    if (c == detail::lower_bit(cyrillic)) return detail::lower_bit(latin);
  }
  return c;
}

// The Cyrillic look-alike of a Latin letter, keeping its case; any other character as it is.
constexpr char cyrillic_look_alike(char c) {
  for (const auto& [latin, cyrillic] : detail::kLookAlikeCapitals) {
    if (c == latin) return cyrillic;
    if (c == detail::lower_bit(latin)) return detail::lower_bit(cyrillic);
  }
  return c;
}

static_assert(latin_look_alike('\xF5') == 'x' && cyrillic_look_alike('K') == '\xCA');
static_assert(latin_look_alike('\xCF') == '\xCF' && cyrillic_look_alike('F') == 'F');  // П, F have none

}  // namespace mk61x
