#pragma once
// A warning about a program text or a register file: a line of it as the user wrote it, that
// the calculator reads otherwise than the user most likely meant. Each kind has a stable id and an
// English text made from a template and the pieces it names; a face that speaks another
// language translates the template by the id and fills it with the same pieces.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mk61x {

enum class WarningKind : std::uint8_t {
  UndefinedLabel,          // a jump operand names no label
  StepNotANumber,          // a jump operand starting with digits reads as another step
  StepBeyondMemory,        // a jump operand past the program memory
  StepTakenForLabel,       // a step number that a label named in letters answers to
  MissingOperand,          // a code that takes an operand has none written
  RegisterNotANumber,      // a register operand that is no decimal number
  RegisterBeyondMemory,    // a register operand past the registers
  DuplicateLabel,          // a label defined again; the later one wins
  PartOfText,              // a line that holds an alias, but is more than it
  NoKeyHexadecimal,        // a line that matches no alias, read by its hexadecimal digits
  NoKeyZero,               // a line that matches no alias and has no hexadecimal digits
  MixedLetters,            // a word of Latin and Cyrillic letters that the other alphabet reads otherwise
  SpaceInNumber,           // a number line with a blank inside the number
  NoCp1251Form,            // characters without a Windows-1251 form on a line of the program
  NulByte,                 // a NUL in the file, which ends the text: the rest is not read
  RegisterNameMismatch,    // a register line named for another register than the one it fills
  RegisterValueNotNumber,  // a register line whose value does not read as a number
  MoreWarnings,            // the last warning told: how many more there are on later lines
};

// The most warnings a check tells, the earliest by line; a MoreWarnings warning after them
// counts the rest.
inline constexpr std::size_t kMostWarnings = 1000;

struct WarningKindInfo {
  WarningKind kind;
  std::string_view id;    // snake_case ASCII, stable
  std::string_view text;  // English template, cp1251; %1, %2, ... stand for the pieces
};

// One entry per kind, in the order of the enumeration.
std::span<const WarningKindInfo> warning_kinds();
const WarningKindInfo& warning_kind_info(WarningKind kind);

struct TextWarning {
  std::size_t line;  // 1-based, in the source text as the user wrote it
  WarningKind kind;
  std::vector<std::string> args;  // the pieces, cp1251, for %1, %2, ... of the kind's template
  std::string text;               // the English text, cp1251

  std::string_view id() const { return warning_kind_info(kind).id; }
  bool operator==(const TextWarning&) const = default;
};

TextWarning make_warning(std::size_t line, WarningKind kind, std::vector<std::string> args);

// `text_template` with every %n (n from 1 to 9) replaced by args[n-1]; a %n without its piece
// is left as it stands.
std::string fill_template(std::string_view text_template, const std::vector<std::string>& args);

}  // namespace mk61x
