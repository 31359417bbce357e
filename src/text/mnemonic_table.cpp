#include "text/mnemonic_table.h"

#include "resources.h"

namespace mk61x {

MnemonicTable::MnemonicTable() : MnemonicTable(resources::mnemonic_table_text()) {}

MnemonicTable::MnemonicTable(std::string_view text) {
  entries_.reserve(kEntries);
  for (;;) {
    const std::size_t cr = text.find('\r');
    entries_.emplace_back(text.substr(0, cr));
    if (cr == std::string_view::npos) break;
    text.remove_prefix(cr + 1);
    if (!text.empty() && text.front() == '\n') text.remove_prefix(1);
  }
}

std::string_view MnemonicTable::entry(std::size_t i) const {
  return i < entries_.size() ? std::string_view(entries_[i]) : std::string_view();
}

}  // namespace mk61x
