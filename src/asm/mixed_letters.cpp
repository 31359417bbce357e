/*
 * Looks for a mixed-alphabet word by respelling it and reading the text again: a respelling counts
 * only if code_of_text gives it a different code. The second function instead compares spellings
 * directly with the table's aliases. Neither changes the table or keeps anything between calls.
 */
#include "asm/mixed_letters.h"

#include <algorithm>

#include "asm/line_walk.h"
#include "base/look_alikes.h"
#include "base/string_rules.h"

namespace mk61x {

std::optional<OtherAlphabetReading> other_alphabet_reading(const AliasTable& table, std::string_view text,
                                                           std::string_view code) {
  std::size_t start = 0;
  while (start < text.size()) {
    if (is_blank(text[start])) {
      ++start;
      continue;
    }
    std::size_t end = start;
    while (end < text.size() && !is_blank(text[end])) ++end;
    const std::string_view word = text.substr(start, end - start);
    if (std::ranges::any_of(word, is_latin_letter) && std::ranges::any_of(word, is_cyrillic_letter)) {
      // Cyrillic is tried first, so it wins when both respellings would change the code.
      for (char (*look_alike)(char) : {cyrillic_look_alike, latin_look_alike}) {
        std::string other(text);
        // One char gives one char, so the word keeps its place and the rest of the text stays as
        // written.
        std::transform(word.begin(), word.end(), other.begin() + static_cast<std::ptrdiff_t>(start), look_alike);
        if (other == text) continue;
        std::string other_code = code_of_text(table, other);
        if (other_code != code) return OtherAlphabetReading{std::move(other), std::move(other_code)};
      }
    }
    start = end;
  }
  return std::nullopt;
}

bool is_alias_in_one_alphabet(const AliasTable& table, std::string_view text, std::string_view code) {
  // Texts that differ only by look-alike letters read the same once every look-alike is Latin.
  const auto canonical = [](std::string_view spelling) {
    std::string out = upper(spelling);
    std::ranges::transform(out, out.begin(), latin_look_alike);
    return out;
  };
  const std::string written = canonical(text);
  for (const AliasTable::Row& row : table.rows()) {
    // The search goes on past a row whose aliases do not match, so rows sharing a key are all
    // tried.
    if (row.key != code) continue;
    for (const std::string& alias : row.aliases)
      if (canonical(alias) == written) return true;
  }
  return false;
}

}  // namespace mk61x
