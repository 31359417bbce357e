/*
 * Puts messages that arrive as identifiers or fixed English words into the window's language. Four
 * constant tables pair a key with an English source text. A lookup finds its row by exact key and
 * translates the source through QCoreApplication at the moment of the call; without a row, the
 * caller's own text comes back, so an unknown message is still shown. Warnings take one step more,
 * as their pieces are filled into the translated template. Nothing is cached: a string already
 * returned does not follow a later change of translator.
 */
#include "ui/core_texts.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <vector>

#include "ui/qt_text.h"

namespace mk61x::ui {
namespace {

// One row of a lookup table. Both members refer to string literals, which last as long as the
// program, so the tables can be constexpr and views of their keys can be handed out.
struct CoreText {
  // Compared byte for byte, case included: "No such file" would not find the row "no such file". A
  // key has to change together with the words or identifier it stands for, or the lookup misses
  // and the text stays untranslated.
  std::string_view key;  // the identifier, or the words of the system
  // Also what translate() looks the translation up by, so rewording it here loses the existing
  // translation until the translation files follow. With no translation installed this text itself
  // is shown: the key "is a directory" then reads "is a folder, not a file".
  const char* source;    // the English text, which the translation replaces
};

// Has to equal the context spelled out in each QT_TRANSLATE_NOOP. That macro only marks a literal
// for Qt's extraction tool, which reads the source text, so the rows repeat the literal instead of
// naming this constant. If the two differed, translate() would find no entry and the English would
// show.
constexpr char kContext[] = "core_texts";

// Why a program or register file could not be read (calculator/file_lines.h).
constexpr std::array kTexts = {
    CoreText{"no such file", QT_TRANSLATE_NOOP("core_texts", "no such file")},
    CoreText{"is a directory", QT_TRANSLATE_NOOP("core_texts", "is a folder, not a file")},
    CoreText{"cannot be opened for reading", QT_TRANSLATE_NOOP("core_texts", "cannot be opened for reading")},
    CoreText{"cannot be read", QT_TRANSLATE_NOOP("core_texts", "cannot be read")},
    CoreText{"is larger than 16 MB", QT_TRANSLATE_NOOP("core_texts", "is larger than 16 MB")},
    CoreText{"has more than 200000 lines: more than a program text or a register file of this calculator can use",
             QT_TRANSLATE_NOOP("core_texts",
                               "has more than 200000 lines: more than a program text or a register "
                               "file of this calculator can use")},
    // The window reads regular files only (ui/regular_file.h).
    CoreText{"is a named pipe, not a file", QT_TRANSLATE_NOOP("core_texts", "is a named pipe (FIFO), not a file")},
    CoreText{"is a device, not a file", QT_TRANSLATE_NOOP("core_texts", "is a device, not a file")},
    CoreText{"is a socket, not a file", QT_TRANSLATE_NOOP("core_texts", "is a socket, not a file")},
};

// Why a run stopped with an error, by the cause's identifier.
constexpr std::array kCauseTexts = {
    CoreText{"point_in_exponent", QT_TRANSLATE_NOOP("core_texts", "point during exponent entry")},
    CoreText{"division_by_zero", QT_TRANSLATE_NOOP("core_texts", "division by zero")},
    CoreText{"power_of_ten_too_large", QT_TRANSLATE_NOOP("core_texts", "10^X with X above 300")},
    CoreText{"power_of_e_too_large", QT_TRANSLATE_NOOP("core_texts", "e^X beyond 1E300")},
    CoreText{"lg_not_positive", QT_TRANSLATE_NOOP("core_texts", "lg of a value not above 0")},
    CoreText{"ln_not_positive", QT_TRANSLATE_NOOP("core_texts", "ln of a value not above 0")},
    CoreText{"arcsin_out_of_range", QT_TRANSLATE_NOOP("core_texts", "arcsine outside -1..1")},
    CoreText{"arccos_out_of_range", QT_TRANSLATE_NOOP("core_texts", "arccosine outside -1..1")},
    CoreText{"tangent_cosine_zero", QT_TRANSLATE_NOOP("core_texts", "tangent where the cosine is 0")},
    CoreText{"square_root_of_negative", QT_TRANSLATE_NOOP("core_texts", "square root of a negative value")},
    CoreText{"reciprocal_of_zero", QT_TRANSLATE_NOOP("core_texts", "1/X of 0")},
    CoreText{"power_base_not_positive", QT_TRANSLATE_NOOP("core_texts", "X^Y with X not above 0")},
    CoreText{"power_too_large", QT_TRANSLATE_NOOP("core_texts", "X^Y beyond 1E300")},
    CoreText{"minutes_or_seconds_of_60", QT_TRANSLATE_NOOP("core_texts", "minutes or seconds of 60 or more")},
    CoreText{"always_error_code", QT_TRANSLATE_NOOP("core_texts", "a code that always errs")},
    CoreText{"overflow", QT_TRANSLATE_NOOP("core_texts", "X beyond 1E300 in magnitude")},
    CoreText{"not_a_number", QT_TRANSLATE_NOOP("core_texts", "X is not a number")},
    CoreText{"high_code_with_large_x", QT_TRANSLATE_NOOP("core_texts", "unassigned code with X of 1E300 or more")},
    CoreText{"call_at_memory_end", QT_TRANSLATE_NOOP("core_texts", "call with a return step of 12000 or more")},
    CoreText{"return_stack_full", QT_TRANSLATE_NOOP("core_texts", "return stack full")},
    CoreText{"check_out_of_range", QT_TRANSLATE_NOOP("core_texts", "Check found X beyond 1E300")},
};

// The text check's warnings (asm/text_warning.h), by the identifier of their kind; %1, %2, ...
// stand for the warning's pieces, as in the core's own texts.
constexpr std::array kWarningTexts = {
    CoreText{"undefined_label", QT_TRANSLATE_NOOP("core_texts", "no label «%1» is defined: the jump goes to step %2")},
    CoreText{"step_not_a_number",
             QT_TRANSLATE_NOOP("core_texts", "the step «%1» is not a number: the jump goes to step %2")},
    CoreText{"step_beyond_memory",
             QT_TRANSLATE_NOOP("core_texts", "step %1 is beyond the program memory: the jump goes to step %2")},
    CoreText{
        "step_taken_for_label",
        QT_TRANSLATE_NOOP("core_texts", "step %1 is taken for the label «%2» on line %3: the jump goes to step %4")},
    CoreText{"missing_operand", QT_TRANSLATE_NOOP("core_texts", "%1 takes an operand, but none is written after it")},
    CoreText{"register_not_a_number",
             QT_TRANSLATE_NOOP("core_texts", "the register «%1» is not a number: it reads as register R%2")},
    CoreText{"register_beyond_memory",
             QT_TRANSLATE_NOOP("core_texts", "register R%1 is beyond the registers: it reads as register R%2")},
    CoreText{"duplicate_label", QT_TRANSLATE_NOOP("core_texts",
                                                  "the label «%1» is defined again (first on line %2): "
                                                  "jumps to it go to this line")},
    CoreText{"part_of_text", QT_TRANSLATE_NOOP("core_texts", "«%1» is read as %2 from its part «%3»")},
    CoreText{"no_key_hexadecimal",
             QT_TRANSLATE_NOOP("core_texts", "«%1» matches no key: read as the hexadecimal code %2")},
    CoreText{"no_key_zero", QT_TRANSLATE_NOOP("core_texts", "«%1» matches no key: read as code 00")},
    CoreText{"mixed_letters", QT_TRANSLATE_NOOP("core_texts",
                                                "«%1» mixes Latin and Cyrillic letters: read as %2, "
                                                "but «%3» would be %4")},
    CoreText{"space_in_number",
             QT_TRANSLATE_NOOP("core_texts", "the number «%1» has a space inside: the space is keyed as 0, giving %2")},
    CoreText{"no_cp1251_form", QT_TRANSLATE_NOOP("core_texts",
                                                 "characters without a Windows-1251 form: %1, each "
                                                 "read as «¤», which matches no key")},
    CoreText{"nul_byte", QT_TRANSLATE_NOOP("core_texts",
                                           "a NUL byte at offset %1 ends the text: the %2 bytes from "
                                           "it to the end of the file are not read")},
    CoreText{"register_name_mismatch", QT_TRANSLATE_NOOP("core_texts",
                                                         "the line is named «%1», but it is the line of "
                                                         "register %2: its value goes into R%3")},
    CoreText{"register_value_not_number",
             QT_TRANSLATE_NOOP("core_texts", "the value «%1» is not a number: R%2 reads it as %3")},
    CoreText{"more_warnings", QT_TRANSLATE_NOOP("core_texts", "%1 more warnings on later lines are not told")},
};

// The C library's words for the failures a save meets.
constexpr std::array kSystemReasons = {
    CoreText{"File too large", QT_TRANSLATE_NOOP("core_texts", "the file would grow past the size allowed")},
    CoreText{"No space left on device", QT_TRANSLATE_NOOP("core_texts", "no space is left on the disk")},
    CoreText{"Disk quota exceeded", QT_TRANSLATE_NOOP("core_texts", "the disk quota is used up")},
    CoreText{"Permission denied", QT_TRANSLATE_NOOP("core_texts", "permission denied")},
    CoreText{"Read-only file system", QT_TRANSLATE_NOOP("core_texts", "the disk can only be read")},
    CoreText{"Input/output error", QT_TRANSLATE_NOOP("core_texts", "the disk failed to read or write")},
    CoreText{"Is a directory", QT_TRANSLATE_NOOP("core_texts", "is a folder, not a file")},
    CoreText{"No such file or directory", QT_TRANSLATE_NOOP("core_texts", "no such file or folder")},
};

// A template because each table has its own length. Gives null when no row has the key; each
// caller tests for that before it reads the source.
template <std::size_t N>
const CoreText* row_of(const std::array<CoreText, N>& rows, std::string_view key) {
  // A linear scan that stops at the first match: of two rows with the same key, the second would
  // never be used.
  const auto row = std::find_if(rows.begin(), rows.end(), [key](const CoreText& text) { return text.key == key; });
  // The address points into the caller's table, taken by reference. It stays valid after the
  // return because the tables are constants of static lifetime.
  return row == rows.end() ? nullptr : &*row;
}

// Lists the keys in table order, untranslated. The views point at the literals, so they outlive
// the vector.
template <std::size_t N>
std::vector<std::string_view> keys_of(const std::array<CoreText, N>& rows) {
  std::vector<std::string_view> keys;
  for (const CoreText& text : rows) keys.push_back(text.key);
  return keys;
}

}  // namespace

// An identifier without a row is returned as it came, only converted to QString.
QString core_text(std::string_view identifier) {
  const CoreText* row = row_of(kTexts, identifier);
  return row == nullptr ? to_qstring(identifier) : QCoreApplication::translate(kContext, row->source);
}

// The identifier alone picks the row; the English text serves only when there is none. So
// "division_by_zero" gives its translated row whatever wording comes with it.
QString cause_text(std::string_view cause_id, std::string_view english_text) {
  const CoreText* row = row_of(kCauseTexts, cause_id);
  return row == nullptr ? to_qstring(english_text) : QCoreApplication::translate(kContext, row->source);
}

// Goes from the translated template to cp1251, fills the pieces there, then converts the whole
// back. For "undefined_label" the first piece lands in «%1» and the second in the step, wherever
// the translation places them. A translation has to keep the same %n marks and use characters that
// cp1251 can hold.
QString warning_text(const Warning& warning) {
  const CoreText* row = row_of(kWarningTexts, warning.id);
  // The fallback text is shown as it stands: no pieces are filled into it here.
  if (row == nullptr) return to_qstring(warning.text);
  // The translation is filled as the core fills its own text; the pieces are cp1251 already.
  return to_qstring(fill_pieces(to_cp1251(QCoreApplication::translate(kContext, row->source)), warning));
}

// Matches the whole reason, so words in another language or with anything added pass through
// unchanged.
QString system_reason(const QString& reason) {
  // Owns the UTF-8 bytes that the view in the next statement reads. The row found points into the
  // table, not into these bytes.
  const QByteArray key = reason.toUtf8();
  const CoreText* row = row_of(kSystemReasons, std::string_view(key.constData(), static_cast<std::size_t>(key.size())));
  return row == nullptr ? reason : QCoreApplication::translate(kContext, row->source);
}

// Gives the keys that core_text() matches, not the texts shown. A new vector is built at each
// call.
std::vector<std::string_view> core_text_identifiers() { return keys_of(kTexts); }
std::vector<std::string_view> system_reasons() { return keys_of(kSystemReasons); }

}  // namespace mk61x::ui
