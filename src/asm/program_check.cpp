#include "asm/program_check.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "asm/label_list.h"
#include "asm/line_walk.h"
#include "asm/mixed_letters.h"
#include "asm/prepared_line.h"
#include "base/cp1251.h"
#include "base/string_rules.h"
#include "engine/code_table.h"
#include "engine/item_reading.h"
#include "text/mnemonic_table.h"

namespace mk61x {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The leading decimal digits of a text, as written.
std::string_view leading_digits(std::string_view text) {
  std::size_t n = 0;
  while (n < text.size() && is_digit(text[n])) ++n;
  return text.substr(0, n);
}

// Hexadecimal digits that give a code from 00 to FF: a code written as such, with at most
// two digits after its leading zeros. Counted, not read: the reading wraps round above
// eight digits, so "1000000FF" reads as FF and is no code written as such.
bool is_plain_code(std::string_view text) {
  if (text.empty() || !std::ranges::all_of(text, is_hex_digit)) return false;
  return text.size() - std::min(text.find_first_not_of('0'), text.size()) <= 2;
}

// A line of the listing as the fetch button puts it into the editor, with the code column
// and the mnemonic column both on («40   |   x-П0»; the step number is the line's label),
// whose code column says what the line reads as. Such a line is read by its mnemonic, so a
// line whose code column disagrees (an edited code, or a mnemonic the table spells for two
// codes) is worth a warning; one that agrees is not.
bool is_listing_line_of(std::string_view text, std::string_view code) {
  const std::size_t column = static_cast<std::size_t>(std::ranges::find_if_not(text, is_hex_digit) - text.begin());
  if (column == 0 || column == text.size() || !is_blank(text[column])) return false;
  return trim(text.substr(column)).starts_with('|') &&
         leading_hex_wrapping(text.substr(0, column)) == leading_hex_wrapping(code);
}

// The number after the "!" with every blank keyed as the 0 it is read as.
std::string as_keyed(std::string_view number) {
  std::string keyed(number);
  std::ranges::replace_if(keyed, is_blank, '0');
  return keyed;
}

// The listing's table, parsed once, for naming keys in the warnings.
const MnemonicTable& builtin_mnemonics() {
  static const MnemonicTable table;
  return table;
}

// The first lines of a list, read where they stand.
class ListPrefix final : public ListObject {
 public:
  ListPrefix(const ListObject& list, std::size_t count) : list_(list), count_(count) {}
  const std::string* get(std::size_t i) const override { return i < count_ ? list_.get(i) : nullptr; }
  std::size_t count() const override { return count_; }
  // Read only: the check changes nothing.
  void set(std::size_t, std::string) override {}
  void append(std::string) override {}

 private:
  const ListObject& list_;
  std::size_t count_;
};

class TextCheck {
 public:
  TextCheck(const TextPreprocessor& text, const AliasTable& table, std::span<const std::size_t> unmapped)
      : text_(text),
        table_(table),
        unmapped_(unmapped),
        // Lines the listing appended after the run come from no source line and are not read.
        lines_(text.prepared_lines(), std::min(text.prepared_lines().count(), text.source_lines().size())) {
    labels_.scan(lines_);
    for (const NumberLine& number : text.number_lines()) number_source_lines_.insert(number.source_line);
  }

  std::vector<TextWarning> run() {
    check_labels();
    walk();
    check_numbers();
    check_unmapped();
    keep_the_earliest(kMostWarnings);
    std::vector<TextWarning> warnings;
    warnings.reserve(warnings_.size() + 1);
    for (Found& found : warnings_) warnings.push_back(std::move(found.warning));
    if (dropped_ != 0)
      warnings.push_back(make_warning(warnings.back().line, WarningKind::MoreWarnings, {std::to_string(dropped_)}));
    return warnings;
  }

 private:
  const std::string& line(std::size_t i) const { return *lines_.get(i); }
  std::size_t source_line(std::size_t i) const { return text_.source_lines()[i] + 1; }
  void warn(std::size_t i, WarningKind kind, std::vector<std::string> args) {
    add(make_warning(source_line(i), kind, std::move(args)));
  }

  // A text of garbage warns on every line: what is told stays a readable number of
  // warnings, the earliest by line, however long the text.
  struct Found {
    std::size_t sequence;  // keeps the order of warnings on the same line
    TextWarning warning;
  };
  static bool earlier(const Found& a, const Found& b) {
    return a.warning.line != b.warning.line ? a.warning.line < b.warning.line : a.sequence < b.sequence;
  }
  void add(TextWarning warning) {
    warnings_.push_back({sequence_++, std::move(warning)});
    if (warnings_.size() >= 2 * kMostWarnings) keep_the_earliest(kMostWarnings);
  }
  void keep_the_earliest(std::size_t most) {
    if (warnings_.size() > most) {
      std::ranges::nth_element(warnings_, warnings_.begin() + static_cast<std::ptrdiff_t>(most), earlier);
      dropped_ += warnings_.size() - most;
      warnings_.resize(most);
    }
    std::ranges::sort(warnings_, earlier);
  }

  // "47 (x-П7)": a code with its mnemonic, or the code alone beyond the table.
  std::string key_name(std::string_view code) const {
    const std::uint32_t value = leading_hex_wrapping(code);
    if (value >= kCodeTable.size()) return std::string(code);
    return std::string(code) + " (" + std::string(trim(mnemonics_.entry(value))) + ")";
  }

  void check_labels();
  void walk();
  void check_code_line(std::size_t i, std::string_view text);
  void check_jump_operand(std::size_t i, const LineWalk::Reading& reading, std::string_view code_name);
  void check_register_operand(std::size_t i, std::string_view code_name);
  void check_numbers();
  void check_unmapped();

  const TextPreprocessor& text_;
  const AliasTable& table_;
  std::span<const std::size_t> unmapped_;
  const MnemonicTable& mnemonics_ = builtin_mnemonics();
  const ListPrefix lines_;
  LabelList labels_;
  std::set<std::size_t> number_source_lines_;
  std::vector<Found> warnings_;
  std::size_t sequence_ = 0;
  std::size_t dropped_ = 0;  // warnings past the most that are told
};

// The same label name, or two labels in digits that read as the same number («5:», «05:»):
// the later one takes the jumps to both.
void TextCheck::check_labels() {
  std::map<std::string, std::size_t> by_name;
  std::map<std::int64_t, std::size_t> by_number;
  for (std::size_t i = 0; i < lines_.count(); ++i) {
    const auto label = label_of(line(i));
    if (!label) continue;
    const std::string name = upper(*label);
    const bool numeric = is_digit(name.front());
    std::optional<std::size_t> first;
    if (const auto same_name = by_name.find(name); same_name != by_name.end()) {
      first = same_name->second;
    } else if (const auto same_number = by_number.find(leading_integer64(name));
               numeric && same_number != by_number.end()) {
      first = same_number->second;
    }
    if (first) {
      warn(i, WarningKind::DuplicateLabel, {std::string(*label), std::to_string(source_line(*first))});
      continue;
    }
    by_name.emplace(name, i);
    if (numeric) by_number.emplace(leading_integer64(name), i);
  }
}

void TextCheck::walk() {
  LineWalk walk(table_);
  std::size_t code_line = 0;  // the last code that takes an operand, and its name
  std::string code_name;
  for (std::size_t i = 0; i < lines_.count(); ++i) {
    const LineWalk::Reading reading = walk.read(line(i));
    switch (reading.role) {
      case LineWalk::Role::Empty: break;
      case LineWalk::Role::Division: check_code_line(i, trim(line(i))); break;
      case LineWalk::Role::Code: check_code_line(i, *text_after_label(line(i))); break;
      case LineWalk::Role::CodeWithOperand:
        check_code_line(i, *text_after_label(line(i)));
        code_line = i;
        code_name = key_name(code_of_line(table_, line(i)));
        break;
      case LineWalk::Role::JumpOperand: check_jump_operand(i, reading, code_name); break;
      case LineWalk::Role::RegisterOperand: check_register_operand(i, code_name); break;
    }
  }
  if (walk.operand_pending()) warn(code_line, WarningKind::MissingOperand, {code_name});
}

// A line read as a code: quiet when it is a key's spelling itself, a digit or a plain code,
// or a listing line that reads as its code column says.
void TextCheck::check_code_line(std::size_t i, std::string_view text) {
  const std::string written(trim(line(i)));
  if (written.empty()) return;  // a blank inside a number: told with the number line
  const auto match = table_.match(text);
  if (match && match->whole) return;
  const std::string code = code_of_text(table_, text);
  if (is_listing_line_of(text, code)) return;
  if (auto other = other_alphabet_reading(table_, text, code)) {
    warn(i, WarningKind::MixedLetters,
         {std::string(text), key_name(code), std::move(other->text), key_name(other->code)});
    return;
  }
  if (match) {
    if (is_alias_in_one_alphabet(table_, text, code)) return;
    const std::string_view part = text.substr(match->at, match->row->aliases[match->alias].size());
    warn(i, WarningKind::PartOfText, {written, key_name(code), std::string(part)});
    return;
  }
  // The keys of a number line are its digits; what else it holds is no code the user wrote.
  const bool from_number = number_source_lines_.contains(text_.source_lines()[i]);
  if (from_number ? text.size() == 1 && is_digit(text.front()) : is_plain_code(text)) return;
  if (leading_hex_wrapping(text) == 0) {
    warn(i, WarningKind::NoKeyZero, {written});
  } else {
    warn(i, WarningKind::NoKeyHexadecimal, {written, code});
  }
}

// Where the engine's loader takes an operand line: the code pass's code for it read as a
// decimal operand, clamped as the run clamps it.
unsigned operand_destination(const AliasTable& table, std::string_view line, unsigned limit) {
  return std::min<unsigned>(read_program_operand(code_of_line(table, line)), limit);
}

void TextCheck::check_jump_operand(std::size_t i, const LineWalk::Reading& reading, std::string_view code_name) {
  const std::string operand(trim(upper(reading.key)));
  const std::string_view written = *text_after_label(line(i));
  if (operand.empty()) {
    warn(i, WarningKind::MissingOperand, {std::string(code_name)});
    return;
  }
  const auto target = labels_.resolve(operand);
  if (!is_digit(operand.front())) {
    if (!target) {
      warn(i, WarningKind::UndefinedLabel,
           {std::string(written), std::to_string(operand_destination(table_, line(i), kStopStep))});
    }
    return;
  }
  const std::string digits(leading_digits(operand));
  const std::int64_t number = leading_integer64(operand);
  if (target) {
    // A label in letters reads as the number 0, so "0" answers to it.
    const std::string label(*label_of(line(*target)));
    if (!is_digit(label.front()) && static_cast<std::int64_t>(*target) != number) {
      warn(i, WarningKind::StepTakenForLabel,
           {digits, label, std::to_string(source_line(*target)), std::to_string(*target)});
    }
    return;
  }
  const std::int64_t destination = operand_destination(table_, line(i), kStopStep);
  if (number > kStopStep) {
    warn(i, WarningKind::StepBeyondMemory, {digits, std::to_string(destination)});
  } else if (destination != number) {
    warn(i, WarningKind::StepNotANumber, {std::string(written), std::to_string(destination)});
  }
}

void TextCheck::check_register_operand(std::size_t i, std::string_view code_name) {
  const std::string_view written = *text_after_label(line(i));
  if (written.empty()) {
    warn(i, WarningKind::MissingOperand, {std::string(code_name)});
    return;
  }
  const std::int64_t destination = operand_destination(table_, line(i), kSpareRegister);
  const std::int64_t number = leading_integer64(written);
  if (is_digit(written.front()) && number > kSpareRegister) {
    warn(i, WarningKind::RegisterBeyondMemory, {std::string(leading_digits(written)), std::to_string(destination)});
  } else if (!is_digit(written.front()) || destination != number) {
    warn(i, WarningKind::RegisterNotANumber, {std::string(written), std::to_string(destination)});
  }
}

void TextCheck::check_numbers() {
  for (const NumberLine& number : text_.number_lines()) {
    if (std::ranges::none_of(number.number, is_blank)) continue;
    add(make_warning(number.source_line + 1, WarningKind::SpaceInNumber, {number.number, as_keyed(number.number)}));
  }
}

void TextCheck::check_unmapped() {
  std::set<std::size_t> reported;
  for (std::size_t i = 0; i < lines_.count(); ++i) {
    const std::size_t source = text_.source_lines()[i];
    if (source >= unmapped_.size() || unmapped_[source] == 0 || reported.contains(source)) continue;
    if (line(i).find(cp1251::kNoFormChar) == std::string::npos) continue;
    reported.insert(source);
    warn(i, WarningKind::NoCp1251Form, {std::to_string(unmapped_[source])});
  }
}

}  // namespace

std::vector<TextWarning> check_program_text(const TextPreprocessor& text, const AliasTable& table,
                                            std::span<const std::size_t> unmapped_by_line) {
  return TextCheck(text, table, unmapped_by_line).run();
}

}  // namespace mk61x
