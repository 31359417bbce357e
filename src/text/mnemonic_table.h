#pragma once
// The listing's mnemonic column: one entry per code value 0-255, and entry 256 ":exit".
// Entries keep their spaces; they align the listing's columns.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mk61x {

class MnemonicTable {
 public:
  static constexpr std::size_t kEntries = 257;

  // The built-in table (resources/mnemonics.txt).
  MnemonicTable();
  // A table read from text: split at every CR, an LF right after a CR is skipped, and the
  // text after the last CR is the last entry.
  explicit MnemonicTable(std::string_view text);

  std::size_t size() const { return entries_.size(); }
  // Entry i; an empty text past the end, so a short table lists nothing rather than fails.
  std::string_view entry(std::size_t i) const;

 private:
  std::vector<std::string> entries_;
};

}  // namespace mk61x
