#include "asm/line_walk.h"

#include "asm/line_text.h"
#include "base/text_rules.h"

namespace mk61x {

LineWalk::Reading LineWalk::read(std::string_view line) {
  if (starts_with_colon(line)) {
    // The classifier is not asked: an operand still pending stays pending.
    operand_next_ = false;
    return {Role::Division, {}};
  }
  const auto after_label = text_after_label(line);
  if (!after_label) return {};

  Reading reading;
  if (operand_next_) {
    reading.key = std::string(*after_label);
  } else {
    reading.key = table_->lookup(*after_label).value_or(upper(*after_label));
  }
  switch (classifier_.classify(reading.key)) {
    case OperandClassifier::Outcome::Code:
      reading.role = Role::Code;
      break;
    case OperandClassifier::Outcome::CodeTakingOperand:
      reading.role = Role::CodeWithOperand;
      operand_next_ = true;
      break;
    case OperandClassifier::Outcome::JumpOperand:
      reading.role = Role::JumpOperand;
      operand_next_ = false;
      break;
    case OperandClassifier::Outcome::RegisterOperand:
      reading.role = Role::RegisterOperand;
      operand_next_ = false;
      break;
  }
  return reading;
}

void LineWalk::restart() {
  classifier_.reset();
  operand_next_ = false;
}

std::string code_of_text(const AliasTable& table, std::string_view text) {
  if (auto key = table.lookup(text)) return *key;
  return hex_text(hex_value(text));
}

std::string code_of_line(const AliasTable& table, std::string_view line) {
  return code_of_text(table, starts_with_colon(line) ? line : *text_after_label(line));
}

}  // namespace mk61x
