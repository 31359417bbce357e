#pragma once
// The symbols printed on the calculator's keys and in printed listings that Windows-1251
// cannot hold (the ↑ of В↑, the → of П→x, the ≥ of x≥0, ...), each with a spelling of the
// same key that the alias table holds. Text coming in from Unicode is written into cp1251
// through this table, so «В↑» reads as the key В↑ and «Fx≥0» as Fx≥0.
#include <optional>
#include <span>
#include <string_view>

namespace mk61x {

struct KeySymbol {
  // The entry holds only where the text before the symbol ends in these letters, compared by
  // the case rule and with Cyrillic look-alikes taken for their Latin letters ("KX" stands
  // for «Kx», «Кх», «kX» ...). Empty: wherever the symbol stands. One symbol alone may be
  // ambiguous: the ≥ of Fx≥0 is spelt ">=", the ≥ of the indirect Kx≥0n is spelt ">".
  std::string_view after;
  char32_t symbol;
  std::string_view spelling;  // cp1251
};

// Every entry; those with letters before the symbol come before the symbol's plain entry.
std::span<const KeySymbol> key_symbols();

// The spelling of `symbol` written after the cp1251 text `before`, or nothing when the
// symbol is no key symbol.
std::optional<std::string_view> key_symbol_spelling(std::string_view before, char32_t symbol);

}  // namespace mk61x
