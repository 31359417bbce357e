/*
 * Answers alias lookups by plain scanning: the constructor splits the stored text into rows of one
 * key and its aliases, all in upper case, and a call raises its own text to upper case and tries
 * those rows in stored order.
 */
#include "reference_lookup.h"

#include "base/string_rules.h"

namespace mk61x::testing {

ReferenceLookup::ReferenceLookup(std::string_view stored_text) {
  std::vector<std::string> stored_rows(1);
  for (std::size_t i = 0; i < stored_text.size(); ++i) {
    if (stored_text[i] == '\r') {
      if (i + 1 < stored_text.size() && stored_text[i + 1] == '\n') ++i;
      stored_rows.emplace_back();
    } else {
      stored_rows.back() += stored_text[i];
    }
  }
  if (stored_rows.back().empty()) stored_rows.pop_back();

  for (const std::string& stored : stored_rows) {
    const std::string row = upper(stored);
    const std::size_t equals = row.find('=');
    // Without an '=' the position is npos, so substr takes the whole row as the key and the row
    // gets no aliases.
    ReferenceRow parsed{std::string(trim(std::string_view(row).substr(0, equals))), {}};
    if (equals != std::string::npos) {
      std::string rest(trim(std::string_view(row).substr(equals + 1)));
      std::size_t start = 0;
      for (std::size_t semicolon; (semicolon = rest.find(';', start)) != std::string::npos; start = semicolon + 1)
        parsed.aliases.emplace_back(trim(std::string_view(rest).substr(start, semicolon - start)));
      // The piece after the last semicolon counts too: "K=A;;B" gives A, an empty alias and B, and
      // "K=" gives one empty alias.
      parsed.aliases.emplace_back(trim(std::string_view(rest).substr(start)));
    }
    rows_.push_back(std::move(parsed));
  }
}

std::optional<std::string> ReferenceLookup::operator()(std::string_view text) const {
  const std::string u = upper(text);
  // The first matching row wins, even if a later one holds a longer alias. Empty aliases are
  // skipped because find would match them in any text.
  for (const ReferenceRow& row : rows_)
    for (const std::string& alias : row.aliases)
      if (!alias.empty() && u.find(alias) != std::string::npos) return row.key;
  return std::nullopt;
}

}  // namespace mk61x::testing
