#pragma once
// The check of register lines as the register transfer stores them: warnings about the lines
// that the calculator reads otherwise than their writer most likely meant. A line's place
// gives its register, whatever its name says, and its value is read by the engine's rule,
// which makes the digits of a text that is no number into a whole number. The check changes
// nothing.
#include <span>
#include <string>
#include <vector>

#include "asm/text_warning.h"

namespace mk61x {

// The warnings for the lines of a register editor or file, in line order: a name before the
// first ":" that is not the name of that line's register ("a" on the line of R6), and a value
// after it that does not read as a number ("1,5", "abc"). A line without a name, and an
// empty value, which reads as 0, are as meant. Only the lines that become registers (R0 to
// R1199) are checked; at most kMostWarnings are told, then how many more there are.
std::vector<TextWarning> check_register_lines(std::span<const std::string> lines);

}  // namespace mk61x
