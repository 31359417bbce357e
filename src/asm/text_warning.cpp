/*
 * Turns a warning kind and its pieces into a finished warning with its English text. A constant
 * table holds one row per kind, at the position of the kind's numeric value, so a lookup is plain
 * indexing and a compile-time check guards the order. make_warning shortens the pieces first, then
 * fetches the row's template and has fill_template put them in, so the stored pieces and the text
 * agree.
 */
#include "asm/text_warning.h"

#include <array>
#include <charconv>

namespace mk61x {
namespace {

// Program text is quoted in « and », which no key spelling holds.
constexpr std::array<WarningKindInfo, 18> kKinds = {{
    {WarningKind::UndefinedLabel, "undefined_label", "no label \xAB%1\xBB is defined: the jump goes to step %2"},
    {WarningKind::StepNotANumber, "step_not_a_number", "the step \xAB%1\xBB is not a number: the jump goes to step %2"},
    {WarningKind::StepBeyondMemory, "step_beyond_memory",
     "step %1 is beyond the program memory: the jump goes to step %2"},
    {WarningKind::StepTakenForLabel, "step_taken_for_label",
     "step %1 is taken for the label \xAB%2\xBB on line %3: the jump goes to step %4"},
    {WarningKind::MissingOperand, "missing_operand", "%1 takes an operand, but none is written after it"},
    {WarningKind::RegisterNotANumber, "register_not_a_number",
     "the register \xAB%1\xBB is not a number: it reads as register R%2"},
    {WarningKind::RegisterBeyondMemory, "register_beyond_memory",
     "register R%1 is beyond the registers: it reads as register R%2"},
    {WarningKind::DuplicateLabel, "duplicate_label",
     "the label \xAB%1\xBB is defined again (first on line %2): jumps to it go to this line"},
    {WarningKind::PartOfText, "part_of_text", "\xAB%1\xBB is read as %2 from its part \xAB%3\xBB"},
    {WarningKind::NoKeyHexadecimal, "no_key_hexadecimal", "\xAB%1\xBB matches no key: read as the hexadecimal code %2"},
    {WarningKind::NoKeyZero, "no_key_zero", "\xAB%1\xBB matches no key: read as code 00"},
    {WarningKind::MixedLetters, "mixed_letters",
     "\xAB%1\xBB mixes Latin and Cyrillic letters: read as %2, but \xAB%3\xBB would be %4"},
    {WarningKind::SpaceInNumber, "space_in_number",
     "the number \xAB%1\xBB has a space inside: the space is keyed as 0, giving %2"},
    {WarningKind::NoCp1251Form, "no_cp1251_form",
     "characters without a Windows-1251 form: %1, each read as \xAB\xA4\xBB, which matches no key"},
    {WarningKind::NulByte, "nul_byte",
     "a NUL byte at offset %1 ends the text: the %2 bytes from it to the end of the file are not read"},
    {WarningKind::RegisterNameMismatch, "register_name_mismatch",
     "the line is named \xAB%1\xBB, but it is the line of register %2: its value goes into R%3"},
    {WarningKind::RegisterValueNotNumber, "register_value_not_number",
     "the value \xAB%1\xBB is not a number: R%2 reads it as %3"},
    {WarningKind::MoreWarnings, "more_warnings", "%1 more warnings on later lines are not told"},
}};

// A row left out would leave a value-initialised element at the end of the array, whose kind is 0
// instead of 17, so that is caught as well as a swap.
constexpr bool in_enumeration_order() {
  for (std::size_t i = 0; i < kKinds.size(); ++i)
    if (static_cast<std::size_t>(kKinds[i].kind) != i) return false;
  return true;
}
// The second condition ties the end of the table to MoreWarnings, which has to stay the last
// enumerator: a kind after it would have no row.
static_assert(in_enumeration_order() && kKinds.back().kind == WarningKind::MoreWarnings);

// In bytes, the closing ellipsis included.
constexpr std::size_t kLongestPiece = 60;

}  // namespace

std::span<const WarningKindInfo> warning_kinds() { return kKinds; }

// There is no range check: kind has to be one of the named enumerators.
const WarningKindInfo& warning_kind_info(WarningKind kind) { return kKinds[static_cast<std::size_t>(kind)]; }

// Works in one pass and does not scan an inserted piece again, so a "%2" inside quoted user text
// stays as written.
std::string fill_template(std::string_view text_template, const std::vector<std::string>& args) {
  std::string text;
  for (std::size_t i = 0; i < text_template.size(); ++i) {
    const char c = text_template[i];
    // Only one digit is read: "%10" is piece 1 followed by a "0". With two pieces given, "%3" is
    // copied as ordinary characters.
    const bool piece = c == '%' && i + 1 < text_template.size() && text_template[i + 1] >= '1' &&
                       text_template[i + 1] <= '9' &&
                       static_cast<std::size_t>(text_template[i + 1] - '1') < args.size();
    if (piece) {
      text += args[static_cast<std::size_t>(text_template[++i] - '1')];
    } else {
      text += c;
    }
  }
  return text;
}

TextWarning make_warning(std::size_t line, WarningKind kind, std::vector<std::string> args) {
  // A piece quotes the user's text; a very long line is told by its start.
  for (std::string& arg : args) {
    if (arg.size() <= kLongestPiece) continue;
    // A piece of 61 bytes becomes 59 and the ellipsis byte. In cp1251 one byte is one character,
    // so the cut splits none.
    arg.resize(kLongestPiece - 1);
    arg.push_back('\x85');  // …
  }
  // Has to come before args is moved into the result.
  std::string text = fill_template(warning_kind_info(kind).text, args);
  return {line, kind, std::move(args), std::move(text)};
}

}  // namespace mk61x
