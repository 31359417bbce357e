/*
 * Hands each argument to one core routine and adds no formatting of its own; exponent_text_of_box
 * chains two, parsing the text before formatting it.
 */
#include "calculator/value_texts.h"

#include "asm/prepared_line.h"
#include "base/number_text.h"
#include "base/resources.h"
#include "base/string_rules.h"
#include "engine/register_text.h"
#include "text/register_listing_builder.h"

namespace mk61x {

// `out` is passed straight on to register_text, so a buffer of the header's length has to be the
// size the core names.
static_assert(kRegisterTextLength == kRegisterTextSize);

std::string box_text(double value) { return number_to_text(value); }

std::string exponent_text_of_box(std::string_view text) { return number_to_exponent_text(text_to_number(text)); }

std::size_t machine_register_text(long double value, char (&out)[kRegisterTextLength]) {
  return register_text(value, out);
}

std::string machine_register_text(long double value) { return register_text(value); }

std::string code_text(unsigned code) { return hex_text(code); }

std::int32_t step_of_text(std::string_view text) { return leading_integer(text); }

std::string register_name_of(std::size_t number) { return register_name(number); }

std::string_view initial_program_text() { return resources::initial_program_text(); }

}  // namespace mk61x
