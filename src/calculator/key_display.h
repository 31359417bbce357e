#pragma once
// What the keypad's display shows, made from the machine: X as the machine holds it, the
// number being typed, and in ПРГ the codes of the last three steps beside the step counter.
// All cp1251.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/machine.h"

namespace mk61x {

// X to 15 significant digits: in positional notation from 1E-7 up to below 1E15 ("5",
// "0.333333333333333", "-12.5"), otherwise as mantissa and exponent ("1.5 -12", "1. 20").
std::string display_number(long double x);

// The display in АВТ: the mantissa as it is typed ("12.", "-0.5"), during exponent entry the
// mantissa and the exponent ("1.5 02"), otherwise X.
std::string automatic_display(const Machine& machine);

// The display in ПРГ: the program's items at the three steps before `step`, the latest
// first, each as the listing's code column shows it (blank where the program has none),
// then the step counter in five digits: "03 0E 02  00003". `pending`, the operand being
// typed, stands in place of the three codes.
std::string programming_display(const std::vector<std::string>& program, std::uint16_t step,
                                const std::string& pending);

// What the display shows after an error.
inline constexpr std::string_view kErrorDisplay = "\xC5\xC3\xC3\xCE\xC3";  // ЕГГОГ

}  // namespace mk61x
