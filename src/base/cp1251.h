#pragma once
// The one Windows-1251 codec of the program. Text inside the core is cp1251 bytes in
// std::string; the window and the terminal speak Unicode and convert here.
#include <string>
#include <string_view>

namespace mk61x::cp1251 {

// The Unicode character of a cp1251 byte. Every byte has one (0x98, unassigned in the
// code page, maps to U+0098), so decoding never fails and round-trips byte for byte.
char32_t to_unicode(unsigned char byte);

// The cp1251 byte of a Unicode character, or -1 when the code page cannot hold it.
int from_unicode(char32_t ch);

std::string to_utf8(std::string_view cp1251_text);

// What a character without a cp1251 form is written as: "¤" (A4), which no spelling of any
// key holds, which no rule of the program text gives a meaning (no blank, digit, sign,
// comment or label mark) and which the case rule leaves alone. A line holding it therefore
// never reads as a key by accident, and the sign shows in the editor and in a warning that
// something was lost, where a "?" would have read as the key Bx2.
inline constexpr char kNoFormChar = '\xA4';

struct Encoded {
  std::string text;      // cp1251 bytes
  std::size_t unmapped;  // characters the code page cannot hold, each written as kNoFormChar
};
// The door from Unicode into the core. The symbols of the calculator's keys that the code
// page lacks are spelt as the alias table spells their keys (key_symbols.h); every other
// character the code page cannot hold, and every invalid UTF-8 sequence, becomes kNoFormChar
// and is counted. Characters the code page holds are written as they are.
Encoded from_utf8(std::string_view utf8_text);

// True when the bytes are valid UTF-8 and hold at least one multi-byte sequence: such a
// file is taken for UTF-8, every other file for cp1251 (cp1251 Cyrillic is never valid UTF-8
// in practice, "ИП" being C8 CF).
bool looks_like_utf8(std::string_view bytes);

// UTF-16 code units, two bytes each in the byte order given, as UTF-8. A code unit that is
// half of no surrogate pair, and an odd last byte, become the byte FF, which is no UTF-8:
// from_utf8 then counts each as a character without a cp1251 form.
std::string utf16_to_utf8(std::string_view bytes, bool big_endian);

}  // namespace mk61x::cp1251
