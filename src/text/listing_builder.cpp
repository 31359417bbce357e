#include "text/listing_builder.h"

#include <optional>
#include <string_view>

#include "base/string_rules.h"
#include "engine/code_table.h"

namespace mk61x {
namespace {

// Above every table entry: a step text whose code value reaches it has no line.
constexpr unsigned kNoEntry = MnemonicTable::kEntries;

// The code value of the leading hexadecimal digits; 0 when there are none. Long runs of
// digits stop growing once they are past the table, so any text is safe.
unsigned leading_hex_code(std::string_view text) {
  unsigned value = 0;
  for (const char c : text) {
    const int digit = hex_digit(c);
    if (digit < 0) break;
    value = value >= kNoEntry ? kNoEntry : value * 16 + static_cast<unsigned>(digit);
  }
  return value;
}

// «007:  », «042:  », «123:  », «1234:  »: at least three digits.
std::string number_part(int step) {
  std::string digits = std::to_string(step);
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  return digits + ":  ";
}

// The line of one step, or nothing when its code value has no table entry.
// `operand_pending` carries the "next step is an operand" state from step to step.
std::optional<std::string> step_line(const std::string& text, int step, const ListingOptions& options,
                                     const MnemonicTable& table, bool& operand_pending) {
  std::string line = options.numbers ? number_part(step) : std::string();
  if (options.codes) line += text;
  // Without the mnemonic column a step is never read as a code, so it cannot start an operand.
  if (!options.mnemonics) return line;
  if (options.codes) line += kListingSeparator;

  const std::string operand_text(trim(upper(text)));
  if (operand_pending) {
    operand_pending = false;
    line += ' ';
    line += operand_text;
    return line;
  }
  const unsigned code = leading_hex_code(operand_text);
  if (code_row(code).operand.listing) operand_pending = true;
  if (code >= kNoEntry) return std::nullopt;
  line += table.entry(code);
  return line;
}

}  // namespace

void ListingBuilder::build(const ListObject& steps, const ListingOptions& options, const LineSink& first,
                           const LineSink& second) {
  stop_requested_ = false;
  // Every listing starts on an operation: a program that ended on БП must not turn the
  // first step of the next listing into an operand.
  bool operand_pending = false;
  int step = -1;
  for (std::size_t i = 0; !stop_requested_; ++i) {
    const std::string* text = steps.get(i);
    if (text == nullptr) break;
    ++step;
    if (on_progress_) on_progress_(step);
    const std::optional<std::string> line = step_line(*text, step, options, table_, operand_pending);
    if (!line) continue;
    if (first) first(*line);
    if (second) second(*line);
  }
  if (on_done_) on_done_();
}

}  // namespace mk61x
