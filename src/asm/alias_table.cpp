/*
 * Parses the alias text into rows and compiles their aliases into one automaton, so a scan costs
 * one table step per byte however many aliases there are. The constructor reads the rows before it
 * builds the automaton, whose states refer to rows by index. Both lookup and match start from the
 * row index that first_row finds, and nothing here changes the tables after construction.
 */
#include "asm/alias_table.h"

#include <algorithm>
#include <queue>

#include "base/resources.h"
#include "base/string_rules.h"

namespace mk61x {

namespace {

// The first "=" splits the row, so a later one stays part of an alias. A row without "=" has a key
// but no aliases and so never matches.
AliasTable::Row parse_row(std::string_view stored) {
  const std::string row = upper(stored);
  const std::string_view view = row;
  const std::size_t equals = view.find('=');
  AliasTable::Row parsed;
  parsed.key = std::string(trim(view.substr(0, equals)));
  if (equals == std::string_view::npos) return parsed;
  std::string_view rest = trim(view.substr(equals + 1));
  while (true) {
    const std::size_t semicolon = rest.find(';');
    const std::string_view alias = trim(rest.substr(0, semicolon));
    // An empty alias, as between ";;", would end in the root state and so match every non-empty
    // text.
    if (!alias.empty()) parsed.aliases.emplace_back(alias);
    if (semicolon == std::string_view::npos) break;
    rest.remove_prefix(semicolon + 1);
  }
  return parsed;
}

}  // namespace

AliasTable::AliasTable(std::string_view text) {
  for (std::string_view stored : split_at_cr(text)) rows_.push_back(parse_row(stored));
  build_automaton();
}

const AliasTable& AliasTable::builtin() {
  static const AliasTable table(resources::alias_table_text());
  return table;
}

void AliasTable::build_automaton() {
  for (const Row& row : rows_)
    for (const std::string& alias : row.aliases)
      for (char c : alias) {
        auto& cls = byte_class_[static_cast<unsigned char>(c)];
        if (cls == 0) cls = static_cast<std::uint8_t>(class_count_++);
      }

  // The trie of all aliases; 0 marks a missing edge until the links below complete it
  // (no edge leads back to the root in a trie).
  next_.assign(class_count_, 0);
  first_row_.assign(1, kNoRow);
  for (std::uint32_t r = 0; r < rows_.size(); ++r)
    for (const std::string& alias : rows_[r].aliases) {
      std::uint32_t state = 0;
      for (char c : alias) {
        const std::size_t edge = state * class_count_ + byte_class_[static_cast<unsigned char>(c)];
        if (next_[edge] == 0) {
          // The new state's number is its index in first_row_, so both tables must grow together.
          next_[edge] = static_cast<std::uint32_t>(first_row_.size());
          first_row_.push_back(kNoRow);
          next_.resize(next_.size() + class_count_, 0);
        }
        state = next_[edge];
      }
      first_row_[state] = std::min(first_row_[state], r);
    }

  // Breadth first: each state takes over the missing edges and the earliest row of its
  // longest proper suffix that is also in the trie.
  std::vector<std::uint32_t> suffix(first_row_.size(), 0);
  std::queue<std::uint32_t> pending;
  for (std::size_t cls = 0; cls < class_count_; ++cls)
    if (next_[cls] != 0) pending.push(next_[cls]);
  while (!pending.empty()) {
    const std::uint32_t state = pending.front();
    pending.pop();
    // The suffix is shorter, so breadth-first order has already completed its row and edges. With
    // "B" in row 0 and "AB" in row 1, the state for "AB" takes row 0 here.
    first_row_[state] = std::min(first_row_[state], first_row_[suffix[state]]);
    for (std::size_t cls = 0; cls < class_count_; ++cls) {
      std::uint32_t& edge = next_[state * class_count_ + cls];
      const std::uint32_t fallback = next_[suffix[state] * class_count_ + cls];
      if (edge == 0) {
        edge = fallback;
      } else {
        suffix[edge] = fallback;
        pending.push(edge);
      }
    }
  }
}

std::uint32_t AliasTable::first_row(std::string_view text) const {
  std::uint32_t state = 0;
  std::uint32_t best = kNoRow;
  for (char c : text) {
    // A byte found in no alias has class 0, whose edges all stay 0, so it sends the scan back to
    // the root.
    state = next_[state * class_count_ + byte_class_[static_cast<unsigned char>(upper_char(c))]];
    best = std::min(best, first_row_[state]);
    if (best == 0) break;
  }
  return best;
}

std::optional<std::string> AliasTable::lookup(std::string_view text) const {
  const std::uint32_t row = first_row(text);
  if (row == kNoRow) return std::nullopt;
  return rows_[row].key;
}

std::optional<AliasTable::Match> AliasTable::match(std::string_view text) const {
  const std::uint32_t index = first_row(text);
  if (index == kNoRow) return std::nullopt;
  const Row& row = rows_[index];
  const std::string written = upper(text);
  // An alias index equal to the alias count means none found yet. The loop goes on after the first
  // hit, since a later alias may be the whole text: for "A; AB", the text "AB" gives alias 0 and
  // whole true.
  Match found{&row, row.aliases.size(), std::string::npos, false};
  for (std::size_t a = 0; a < row.aliases.size(); ++a) {
    const std::size_t at = written.find(row.aliases[a]);
    if (at == std::string::npos) continue;
    if (found.alias == row.aliases.size()) {
      found.alias = a;
      found.at = at;
    }
    found.whole = found.whole || row.aliases[a] == written;
  }
  return found;
}

}  // namespace mk61x
