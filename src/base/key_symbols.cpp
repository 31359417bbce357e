#include "base/key_symbols.h"

#include <algorithm>
#include <array>

#include "base/look_alikes.h"
#include "base/string_rules.h"

namespace mk61x {
namespace {

constexpr std::array<KeySymbol, 16> kKeySymbols = {{
    {"KX", U'\u2265', ">"},    // Kx≥0n, the indirect jump: the table spells it Kx>0n
    {"K", U'\u2265', ">"},     // K≥0n, as K>0n
    {"", U'\u2265', ">="},     // ≥ of Fx≥0 and x≥0
    {"", U'\u2260', "#"},      // ≠ of Fx≠0, x≠0, Kx≠0n
    {"B", U'\u2191', "|"},     // ↑ of В↑
    {"", U'\u2191', "\xC2|"},  // ↑ alone stands for the key В↑
    {"", U'\u2192', "->"},     // → of П→x, x→П, KП→x, Kx→П
    {"", U'\u2194', "<->"},    // ↔, the exchange of X and Y
    {"", U'\u00F7', "/"},      // ÷
    {"", U'\u00D7', "*"},      // ×
    {"", U'\u2212', "-"},      // − (the minus sign), and the − of /−/, x−П, П−x
    {"", U'\u221A', "sqr"},    // √, F√
    {"", U'\u03C0', "pi"},     // π, Fπ
    {"", U'\u00B2', "^2"},     // ² of x², Fx²
    {"", U'\u02E3', "^x"},     // ˣ of 10ˣ, eˣ
    {"", U'\u02B8', "^y"},     // ʸ of xʸ
}};

// A letter as the entries name it: upper case, Latin for a Cyrillic look-alike.
char folded(char c) { return latin_look_alike(upper_char(c)); }

bool ends_with_folded(std::string_view text, std::string_view letters) {
  if (letters.size() > text.size()) return false;
  return std::ranges::equal(text.substr(text.size() - letters.size()), letters,
                            [](char written, char letter) { return folded(written) == letter; });
}

}  // namespace

std::span<const KeySymbol> key_symbols() { return kKeySymbols; }

std::optional<std::string_view> key_symbol_spelling(std::string_view before, char32_t symbol) {
  for (const KeySymbol& entry : kKeySymbols)
    if (entry.symbol == symbol && ends_with_folded(before, entry.after)) return entry.spelling;
  return std::nullopt;
}

}  // namespace mk61x
