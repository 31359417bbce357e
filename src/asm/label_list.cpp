#include "asm/label_list.h"

#include "asm/prepared_line.h"
#include "base/string_rules.h"

namespace mk61x {

void LabelList::scan(const ListObject& lines) {
  by_name_.clear();
  by_number_.clear();
  // In line order, so that a later label with the same name or number takes the place.
  for (std::size_t i = 0; i < lines.count(); ++i) {
    const auto label = label_of(*lines.get(i));
    if (!label) continue;
    std::string name = upper(*label);
    by_number_[leading_integer64(name)] = i;
    by_name_[std::move(name)] = i;
  }
}

std::optional<std::size_t> LabelList::resolve(std::string_view operand) const {
  if (operand.empty()) return std::nullopt;
  const bool numeric = operand.front() >= '0' && operand.front() <= '9';
  if (numeric) {
    const auto found = by_number_.find(leading_integer64(operand));
    if (found != by_number_.end()) return found->second;
  } else {
    const auto found = by_name_.find(operand);
    if (found != by_name_.end()) return found->second;
  }
  return std::nullopt;
}

}  // namespace mk61x
