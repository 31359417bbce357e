#pragma once
// The alias table ("Str3"): which written forms stand for which operation code. A line
// matches a row when one of the row's aliases occurs anywhere inside it, and the first
// matching row in stored order wins, so the order settles lines holding several aliases.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mk61x {

class AliasTable {
 public:
  struct Row {
    std::string key;                   // two hexadecimal digits, upper case
    std::vector<std::string> aliases;  // upper case, trimmed, never empty
  };

  // Parses the stored text: rows end at a CR (an LF right after it is skipped), each row is
  // converted by the case rule and split into "key = alias; alias; ...".
  explicit AliasTable(std::string_view text);

  // The built-in table, parsed once for the program's life.
  static const AliasTable& builtin();

  // The key of the first row one of whose aliases occurs in `text` (after the case rule),
  // or nothing. The text is taken as it is, not trimmed.
  std::optional<std::string> lookup(std::string_view text) const;

  // What Lookup found, for telling the user how a text was read.
  struct Match {
    const Row* row;     // the first row one of whose aliases occurs in the text
    std::size_t alias;  // the first of the row's aliases that occurs in it
    std::size_t at;     // where that alias first occurs, in bytes from the text's start
    // The text (after the case rule) is one of the row's aliases itself, not merely holds one.
    bool whole;
  };
  std::optional<Match> match(std::string_view text) const;

  const std::vector<Row>& rows() const { return rows_; }

 private:
  void build_automaton();
  // The index of the first row with an alias in `text`, or kNoRow.
  std::uint32_t first_row(std::string_view text) const;

  std::vector<Row> rows_;
  // Every alias of every row is matched in one left-to-right scan: a complete automaton over
  // the bytes that occur in aliases (all other bytes share class 0). Each state knows the
  // earliest row any alias ending there belongs to, which keeps the first-matching-row rule.
  std::uint8_t byte_class_[256] = {};
  std::size_t class_count_ = 1;
  std::vector<std::uint32_t> next_;       // state * class_count_ + class -> state
  std::vector<std::uint32_t> first_row_;  // state -> earliest row matched there, or kNoRow
  static constexpr std::uint32_t kNoRow = UINT32_MAX;
};

}  // namespace mk61x
