/*
 * Splits a table text into entries kept as copies, so the text may go away afterwards; the views
 * that entry returns last no longer than the table.
 */
#include "text/mnemonic_table.h"

#include "base/resources.h"
#include "base/string_rules.h"

namespace mk61x {

MnemonicTable::MnemonicTable() : MnemonicTable(resources::mnemonic_table_text()) {}

MnemonicTable::MnemonicTable(std::string_view text) {
  for (std::string_view entry : split_at_cr(text)) entries_.emplace_back(entry);
}

std::string_view MnemonicTable::entry(std::size_t i) const {
  return i < entries_.size() ? std::string_view(entries_[i]) : std::string_view();
}

}  // namespace mk61x
