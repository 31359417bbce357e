#pragma once
// How the engine reads the texts of the program list and the register list when a run
// starts, and the digits typed by digit entry.
#include <cstdint>
#include <string_view>

namespace mk61x {

// A register item: optional leading spaces, an optional sign, digits with an optional
// decimal point, an optional exponent ("E" or "e", optional sign, digits). Beyond the
// extended range it gives ±infinity, far below it 0. An item that is not well formed gives
// the digits seen before the offending character as a whole number (no point, sign or
// exponent), as register files written for this program have always been read. The
// write-back's texts "+Inf", "-Inf" and "Nan" read back as the values they stand for.
long double read_register_item(std::string_view item);

// Whether a register item is well formed (or one of the write-back's three words), so that
// it reads as the number it shows.
bool register_item_is_number(std::string_view item);
// Whether a text is a decimal number as a well-formed register item writes one: an optional
// sign, digits with at most one point (at least one digit), and an optional exponent of "E"
// or "e", an optional sign and digits; leading spaces aside.
bool is_decimal_number(std::string_view text);

// The entry text of digit entry (digits and points), read the same way.
long double read_entry_text(std::string_view text);

// A program item read as a code: hexadecimal digits only. Anything else gives 54 (KНОП).
// The value is kept modulo 65536.
std::uint16_t read_program_code(std::string_view item);

// A program item read as the operand after an operand-taking code: optional leading
// spaces and sign, then decimal digits, or hexadecimal digits after "$", "X" or "0X".
// Anything else gives 54. The value is kept modulo 65536.
std::uint16_t read_program_operand(std::string_view item);

}  // namespace mk61x
