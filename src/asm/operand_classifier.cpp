/*
 * Keeps the expected operand in two flags between calls, so an operand is told by its position and
 * not by its text.
 */
#include "asm/operand_classifier.h"

#include "asm/line_text.h"
#include "engine/code_table.h"
#include "base/text_rules.h"

namespace mk61x {

OperandClassifier::Outcome OperandClassifier::classify(std::string_view text) {
  // Tested before pending_, which is set for a register operand too and would turn it into a
  // JumpOperand.
  if (register_) {
    reset();
    return Outcome::RegisterOperand;
  }
  if (pending_) {
    reset();
    return Outcome::JumpOperand;
  }
  switch (operand_of(hex_value(trim(upper(text))))) {
    case Operand::Register:
      pending_ = register_ = true;
      return Outcome::CodeTakingOperand;
    case Operand::Address:
      pending_ = true;
      return Outcome::CodeTakingOperand;
    case Operand::None:
      break;
  }
  return Outcome::Code;
}

}  // namespace mk61x
