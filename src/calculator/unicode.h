#pragma once
// The faces speak Unicode, the core Windows-1251 bytes: every crossing goes through the
// core's one codec, here.
#include <cstddef>
#include <string>
#include <string_view>

namespace mk61x::unicode {

// Every cp1251 byte has a character, so this never fails and round-trips byte for byte.
std::string utf8_of(std::string_view cp1251_text);

// What a character without a cp1251 form becomes: "¤" (A4), which matches no key and
// which no rule of the program text gives a meaning.
inline constexpr char kNoFormChar = '\xA4';

struct Cp1251Text {
  std::string text;      // cp1251 bytes
  std::size_t unmapped;  // characters the code page cannot hold, each written as kNoFormChar
};
// The symbols of the calculator's keys that the code page lacks are spelt as the alias
// table spells their keys; every other character the code page cannot hold, and every
// invalid UTF-8 sequence, becomes kNoFormChar and is counted.
Cp1251Text cp1251_of(std::string_view utf8_text);

}  // namespace mk61x::unicode
