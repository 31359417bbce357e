#pragma once
// Words that mix Latin and Cyrillic letters: the alias table spells most keys wholly in one
// alphabet or the other, so «Кx-П7» (a Cyrillic К, a Latin x) is not the indirect store
// Kx-П7 but holds the direct store x-П7. This finds the reading the user more likely meant.
#include <optional>
#include <string>
#include <string_view>

#include "asm/alias_table.h"

namespace mk61x {

struct OtherAlphabetReading {
  std::string text;  // the text with one word turned wholly into one alphabet
  std::string code;  // what that text reads as
};

// For a text after its label that reads as `code`: the first of its words holding both Latin
// and Cyrillic letters whose look-alikes, written wholly in Cyrillic (or else wholly in Latin),
// make the text read as another code; nothing when no such word exists.
std::optional<OtherAlphabetReading> other_alphabet_reading(const AliasTable& table, std::string_view text,
                                                           std::string_view code);

// True when the text, its look-alike letters written wholly in Latin or wholly in Cyrillic, is
// one of the table's own spellings of `code`: «КНОП» with a Cyrillic К is the KНОП it reads as,
// typed as a Russian keyboard types it.
bool is_alias_in_one_alphabet(const AliasTable& table, std::string_view text, std::string_view code);

}  // namespace mk61x
