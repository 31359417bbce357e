/*
 * Turns typed text into calculator keys. The text is cut at blanks and each word is looked up in
 * one table of spellings, which is also handed out whole for listing. Reading stops at the first
 * word that matches nothing, with an error telling its place.
 */
#include "cli/key_words.h"

#include <algorithm>
#include <array>

namespace mk61x::cli {
namespace {

// The array has kKeyCount elements: with a row too few it would still compile and end in an empty
// one.
const std::array<KeyWordRow, kKeyCount> kRows = {{
    {Key::F, {"F"}},
    {Key::K, {"K"}},
    {Key::StepForward, {"ШГ→", "ШГ->", "SST"}},
    {Key::StepBack, {"ШГ←", "ШГ<-", "BST"}},
    {Key::Return, {"В/О", "V/O", "RTN"}},
    {Key::RunStop, {"С/П", "C/P", "R/S"}},
    {Key::Recall, {"П→x", "П->x", "П-x", "RCL"}},
    {Key::Store, {"x→П", "x->П", "x-П", "STO"}},
    {Key::Goto, {"БП", "GTO"}},
    {Key::Call, {"ПП", "GSB"}},
    {Key::Digit0, {"0"}},
    {Key::Digit1, {"1"}},
    {Key::Digit2, {"2"}},
    {Key::Digit3, {"3"}},
    {Key::Digit4, {"4"}},
    {Key::Digit5, {"5"}},
    {Key::Digit6, {"6"}},
    {Key::Digit7, {"7"}},
    {Key::Digit8, {"8"}},
    {Key::Digit9, {"9"}},
    {Key::Point, {".", ","}},
    {Key::ChangeSign, {"/-/", "CHS"}},
    {Key::Exponent, {"ВП", "EE"}},
    {Key::ClearX, {"Cx", "Сx", "CLX"}},  // the C of the first is Latin, of the second Cyrillic
    {Key::Enter, {"В↑", "В|", "B|", "ENTER"}},
    {Key::Swap, {"↔", "<->", "XY"}},
    {Key::Plus, {"+"}},
    {Key::Minus, {"−", "-"}},
    {Key::Times, {"×", "*"}},
    {Key::Divide, {"÷", "/", ":"}},
}};

// Only A to Z change, so the bytes of Cyrillic letters and arrows in UTF-8 pass through untouched.
char latin_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool same_word(std::string_view typed, std::string_view word) {
  return std::ranges::equal(typed, word, [](char a, char b) { return latin_lower(a) == latin_lower(b); });
}

// These are ASCII, and no byte of a multi-byte UTF-8 character is, so a cut here never splits a
// letter.
bool blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

std::span<const KeyWordRow> key_word_rows() { return kRows; }

std::optional<Key> key_of_word(std::string_view word) {
  for (const KeyWordRow& row : kRows)
    for (const std::string_view spelling : row.words)
      if (same_word(word, spelling)) return row.key;
  return std::nullopt;
}

KeysOfText keys_of_text(std::string_view text) {
  KeysOfText result;
  const bool lines = text.find_first_of("\r\n") != std::string_view::npos;
  std::size_t line = 1, count = 0, i = 0;
  while (i < text.size()) {
    if (blank(text[i])) {
      // CR LF is one line end.
      if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) ++line;
      ++i;
      continue;
    }
    const std::size_t end =
        std::find_if(text.begin() + static_cast<std::ptrdiff_t>(i), text.end(), blank) - text.begin();
    const std::string_view word = text.substr(i, end - i);
    ++count;
    if (const std::optional<Key> key = key_of_word(word)) {
      result.keys.push_back(*key);
    } else {
      result.error = "unknown key \"" + std::string(word) + "\" (" +
                     (lines ? "line " + std::to_string(line) + ", " : std::string()) + "word " + std::to_string(count) +
                     ")";
      return result;
    }
    i = end;
  }
  return result;
}

}  // namespace mk61x::cli
