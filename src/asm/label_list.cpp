#include "asm/label_list.h"

#include "asm/line_text.h"
#include "text/text_rules.h"

namespace mk61x {

void LabelList::scan(const ListObject& lines) {
  labels_.clear();
  for (std::size_t i = 0; i < lines.count(); ++i)
    if (const auto label = label_of(*lines.get(i))) labels_.push_back({i, upper(*label)});
}

std::optional<std::size_t> LabelList::resolve(std::string_view operand) const {
  if (operand.empty()) return std::nullopt;
  const bool numeric = operand.front() >= '0' && operand.front() <= '9';
  const auto number = numeric ? leading_integer64(operand) : 0;
  std::optional<std::size_t> found;
  for (const Label& label : labels_) {
    const bool match = numeric ? leading_integer64(label.name) == number : label.name == operand;
    if (match) found = label.line;
  }
  return found;
}

}  // namespace mk61x
