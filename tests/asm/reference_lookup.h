#pragma once
// The alias lookup done the plain way, row after row with a substring search per alias, to
// check the table's automaton against. Rows are parsed here on their own, not by AliasTable.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mk61x::testing {

struct ReferenceRow {
  std::string key;
  std::vector<std::string> aliases;  // upper case, trimmed, empty ones kept
};

class ReferenceLookup {
 public:
  explicit ReferenceLookup(std::string_view stored_text);
  std::optional<std::string> operator()(std::string_view text) const;
  const std::vector<ReferenceRow>& rows() const { return rows_; }

 private:
  std::vector<ReferenceRow> rows_;
};

}  // namespace mk61x::testing
