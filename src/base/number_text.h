#pragma once
// The two conversions between reals and texts that values use wherever they cross from a
// text box into a number or back (stack boxes, Output label, value gates, register view).
#include <string>
#include <string_view>

namespace mk61x {

// Text to number. A leading "-" makes the result negative; digits before the first "."
// build the integer part and digits after it the fraction; a second "." ends the reading;
// "E" or "e" ends it too, and the rest is read as a whole exponent (optional sign, digits).
// Every other character is skipped. No digits give 0. Results beyond the double range
// become infinities ("1e999") or 0 ("1e-999"). Correctly rounded.
double text_to_number(std::string_view text);

// Number to text: 15 significant digits (a tie at the sixteenth rounds away from zero), in
// plain positional notation without exponent, trailing fraction zeros removed. Zero of
// either sign gives "0"; NaN gives "Nan" and the infinities "+Inf" and "-Inf", as the
// register text writes them.
std::string number_to_text(double value);

// The same 15 significant digits in exponent form, trailing zeros removed: "1E-50",
// "-1.23456789E+25", "5E+0". Zero, NaN and the infinities as number_to_text writes them.
std::string number_to_exponent_text(double value);

}  // namespace mk61x
