#pragma once
// The texts a face shows for the calculator's values, made by the core's own rules, and
// the built-in texts a face starts with. All cp1251.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace mk61x {

// A stack box's or the Output label's text: 15 significant digits in plain positional
// notation, trailing fraction zeros removed ("0.1", "-12", "Nan", "+Inf").
std::string box_text(double value);

// The value a box's text stands for (by the text-to-number rule), in exponent form with the
// same 15 significant digits: "1E-50" for the X of 1E-50, whose box text is 50 digits long.
std::string exponent_text_of_box(std::string_view text);

// The 23-character register text in which the machine writes registers back
// (" 1.50000000000000E+0000"), into `out`; returns its length.
inline constexpr std::size_t kRegisterTextLength = 23;
std::size_t machine_register_text(long double value, char (&out)[kRegisterTextLength]);
std::string machine_register_text(long double value);

// A code in upper-case hexadecimal digits, at least two: "05", "5F".
std::string code_text(unsigned code);

// The step a step box's text names: its leading sign and digits ("12abc" is 12; no digits
// give 0), as the listing line to select.
std::int32_t step_of_text(std::string_view text);

// A register's name as the register view writes it: "0"-"9", "a"-"e" for 10-14, then the
// decimal number from 15 on.
std::string register_name_of(std::size_t number);

// What the program editor holds when the window opens.
std::string_view initial_program_text();

}  // namespace mk61x
