#pragma once
// How the assembler reads one prepared line: the step label in front of the first ":", and
// the hexadecimal reading of text that no alias matches.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mk61x {

// The text after the first ":" of the line, trimmed (the whole line, trimmed, when it has no
// ":"); nothing for an empty line.
std::optional<std::string_view> text_after_label(std::string_view line);

// The label in front of the first ":" of the trimmed line, trimmed; nothing when the line has
// no ":" or nothing stands before it.
std::optional<std::string_view> label_of(std::string_view line);

// True when the trimmed line starts with ":": such a line is the division key, never a label.
bool starts_with_colon(std::string_view line);

// The leading hexadecimal digits of the text (either letter case), read up to the first other
// character in 32-bit unsigned arithmetic, so more than eight digits wrap around; 0 when the
// text starts with no hexadecimal digit. How the assembler reads a line no alias matches.
std::uint32_t leading_hex_wrapping(std::string_view text);

// 0-9, A-F and a-f.
bool is_hex_digit(char c);

// Upper-case hexadecimal digits, at least two: "05", "12", "ABC".
std::string hex_text(std::uint32_t value);

}  // namespace mk61x
