/*
 * Converts text between Windows-1251, UTF-8 and UTF-16, one character at a time by way of its code
 * point. append_utf8 is the encoder shared by to_utf8 and utf16_to_utf8; next_utf8 is the decoder
 * shared by from_utf8 and looks_like_utf8, so detection and conversion agree on what is valid.
 * UTF-16 reaches cp1251 in two steps, through utf16_to_utf8 and then from_utf8. No function keeps
 * state between calls.
 */
#include "base/cp1251.h"

#include <array>
#include <optional>

#include "base/key_symbols.h"

namespace mk61x::cp1251 {
namespace {

// Bytes 0x80..0xBF; 0xC0..0xFF are U+0410..U+044F in order, below 0x80 is ASCII.
constexpr std::array<char16_t, 64> kHighHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

// Does not test ch, so callers must keep surrogates out. The lead byte carries the top bits and
// each later byte six more: U+0416 gives D0 96.
void append_utf8(std::string& out, char32_t ch) {
  if (ch < 0x80) {
    out.push_back(static_cast<char>(ch));
  } else if (ch < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (ch >> 6)));
    out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
  } else if (ch < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (ch >> 12)));
    out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (ch >> 18)));
    out.push_back(static_cast<char>(0x80 | ((ch >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
  }
}

// Decodes one UTF-8 sequence at text[pos]; advances pos. Rejects overlong forms,
// surrogates and values above U+10FFFF.
std::optional<char32_t> next_utf8(std::string_view text, std::size_t& pos) {
  // pos must be below text.size(). Each failure below moves on by one byte only, so a valid
  // character straight after a bad lead byte is still read.
  const auto lead = static_cast<unsigned char>(text[pos]);
  int length = 0;
  char32_t ch = 0;
  if (lead < 0x80) {
    ++pos;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2;
    ch = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    ch = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    ch = lead & 0x07;
  } else {
    ++pos;
    return std::nullopt;
  }
  if (pos + length > text.size()) {
    ++pos;
    return std::nullopt;
  }
  for (int k = 1; k < length; ++k) {
    const auto cont = static_cast<unsigned char>(text[pos + k]);
    if ((cont & 0xC0) != 0x80) {
      ++pos;
      return std::nullopt;
    }
    ch = (ch << 6) | (cont & 0x3F);
  }
  // Indexed by length, which is at least 2 here. C0 AF decodes to 2F, below the 80 that two bytes
  // must reach, and is refused.
  static constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
  if (ch < kMinimum[length] || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) {
    ++pos;
    return std::nullopt;
  }
  pos += length;
  return ch;
}

}  // namespace

char32_t to_unicode(unsigned char byte) {
  if (byte < 0x80) return byte;
  if (byte >= 0xC0) return 0x0410 + (byte - 0xC0);
  return kHighHalf[byte - 0x80];
}

// Undoes to_unicode: U+0418 lies in the letter range and gives C8, while U+0401 is found at index
// 40 of the table and gives A8.
int from_unicode(char32_t ch) {
  if (ch < 0x80) return static_cast<int>(ch);
  if (ch >= 0x0410 && ch <= 0x044F) return static_cast<int>(0xC0 + (ch - 0x0410));
  for (std::size_t i = 0; i < kHighHalf.size(); ++i)
    if (kHighHalf[i] == ch) return static_cast<int>(0x80 + i);
  return -1;
}

std::string to_utf8(std::string_view cp1251_text) {
  std::string out;
  // Two bytes are enough for a Cyrillic letter; a character such as № takes three, so the string
  // may still grow.
  out.reserve(cp1251_text.size() * 2);
  for (char c : cp1251_text) append_utf8(out, to_unicode(static_cast<unsigned char>(c)));
  return out;
}

Encoded from_utf8(std::string_view utf8_text) {
  Encoded result{{}, 0};
  result.text.reserve(utf8_text.size());
  std::size_t pos = 0;
  while (pos < utf8_text.size()) {
    const auto ch = next_utf8(utf8_text, pos);
    const int byte = ch ? from_unicode(*ch) : -1;
    // A genuine U+00A4 has the byte A4, so it passes here and is not counted as unmapped.
    if (byte >= 0) {
      result.text.push_back(static_cast<char>(byte));
    } else if (const auto spelling = ch ? key_symbol_spelling(result.text, *ch) : std::nullopt) {
      // The spelling depends on the text already written: after "Kx" a ≥ becomes ">", after "Fx"
      // it becomes ">=". It does not count as unmapped.
      result.text += *spelling;
    } else {
      result.text.push_back(kNoFormChar);
      ++result.unmapped;
    }
  }
  return result;
}

bool looks_like_utf8(std::string_view bytes) {
  bool multi_byte = false;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    // Has to be read before next_utf8 moves pos.
    const bool ascii = static_cast<unsigned char>(bytes[pos]) < 0x80;
    if (!next_utf8(bytes, pos)) return false;
    multi_byte = multi_byte || !ascii;
  }
  // Empty and pure ASCII input give false.
  return multi_byte;
}

std::string utf16_to_utf8(std::string_view bytes, bool big_endian) {
  const auto unit_at = [&](std::size_t pos) {
    const auto first = static_cast<unsigned char>(bytes[pos]);
    const auto second = static_cast<unsigned char>(bytes[pos + 1]);
    return static_cast<char32_t>(big_endian ? first << 8 | second : second << 8 | first);
  };
  const auto is_lead = [](char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; };
  const auto is_trail = [](char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; };
  constexpr char kNoUtf8 = '\xFF';
  std::string out;
  out.reserve(bytes.size());
  std::size_t pos = 0;
  for (; pos + 1 < bytes.size(); pos += 2) {
    const char32_t unit = unit_at(pos);
    // A pair takes four bytes; the test of pos + 3 keeps the second unit within the input.
    if (is_lead(unit) && pos + 3 < bytes.size() && is_trail(unit_at(pos + 2))) {
      // The units D83D DE00 give 10000 + F400 + 200 = 1F600, in hexadecimal.
      append_utf8(out, 0x10000 + ((unit - 0xD800) << 10) + (unit_at(pos + 2) - 0xDC00));
      pos += 2;
    } else if (is_lead(unit) || is_trail(unit)) {
      // Only this unit is consumed, so the one after a lone lead is judged by itself.
      out.push_back(kNoUtf8);
    } else {
      append_utf8(out, unit);
    }
  }
  // pos is short of the end here only when the byte count is odd.
  if (pos < bytes.size()) out.push_back(kNoUtf8);
  return out;
}

}  // namespace mk61x::cp1251
