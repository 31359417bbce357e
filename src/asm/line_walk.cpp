/*
 * Classifies prepared lines with a small state machine: a code that takes an operand sets next_,
 * and a later line consumes it. Alias lookup comes first, and the hexadecimal reading serves text
 * that no alias matches. The two free functions keep no state, so they give a line's code whatever
 * came before it.
 */
#include "asm/line_walk.h"

#include "asm/prepared_line.h"
#include "base/string_rules.h"
#include "engine/code_table.h"

namespace mk61x {

LineWalk::Reading LineWalk::read(std::string_view line) {
  if (starts_with_colon(line)) {
    if (next_ == Next::Address) next_ = Next::AddressAfterDivision;
    if (next_ == Next::Register) next_ = Next::RegisterAfterDivision;
    return {Role::Division, {}};
  }
  const auto after_label = text_after_label(line);
  // Only an empty line leaves here, with next_ untouched, so a pending operand keeps waiting; "A:"
  // goes on with empty text and can be that operand.
  if (!after_label) return {};

  const bool as_written = next_ == Next::Address || next_ == Next::Register;
  std::string key = as_written ? std::string(*after_label) : table_->lookup(*after_label).value_or(upper(*after_label));
  switch (next_) {
    case Next::Address:
    case Next::AddressAfterDivision: next_ = Next::Code; return {Role::JumpOperand, std::move(key)};
    case Next::Register:
    case Next::RegisterAfterDivision: next_ = Next::Code; return {Role::RegisterOperand, std::move(key)};
    case Next::Code: break;
  }
  // The assembler's column of the code table tells which codes take an operand.
  switch (code_row(leading_hex_wrapping(trim(upper(key)))).operand.assembler) {
    case Operand::Address: next_ = Next::Address; return {Role::CodeWithOperand, std::move(key)};
    case Operand::Register: next_ = Next::Register; return {Role::CodeWithOperand, std::move(key)};
    case Operand::None: break;
  }
  return {Role::Code, std::move(key)};
}

std::string code_of_text(const AliasTable& table, std::string_view text) {
  if (auto key = table.lookup(text)) return *key;
  return hex_text(leading_hex_wrapping(text));
}

std::string code_of_line(const AliasTable& table, std::string_view line) {
  // The colon test comes first because ":" cut at its colon would be looked up as empty text.
  return code_of_text(table, starts_with_colon(line) ? line : *text_after_label(line));
}

}  // namespace mk61x
