/*
 * Formats register values as lines and passes them to a sink in index order, reporting progress
 * after each line. register_value_of_line undoes the formatting by dropping the name.
 */
#include "text/register_listing_builder.h"

#include "base/number_text.h"
#include "base/string_rules.h"

namespace mk61x {

std::string register_name(std::size_t number) {
  if (number < 10) return std::string(1, static_cast<char>('0' + number));
  // Register 12 gives 'a' + 2, which is "c".
  if (number < 15) return std::string(1, static_cast<char>('a' + (number - 10)));
  return std::to_string(number);
}

std::string register_value_of_line(std::string_view line) {
  // The first colon ends the name, so later colons stay in the value.
  const std::size_t colon = line.find(':');
  return std::string(trim(colon == std::string_view::npos ? line : line.substr(colon + 1)));
}

std::string register_line(std::size_t number, std::string_view value, const RegisterListingOptions& options) {
  std::string line = register_name(number);
  line += kRegisterSeparator;
  const std::string_view shown = options.trimmed ? trim(value) : value;
  line += options.raw ? std::string(shown) : number_to_text(text_to_number(shown));
  return line;
}

void RegisterListingBuilder::build(std::span<const std::string> registers, const RegisterListingOptions& options,
                                   const LineSink& target) {
  // Cleared on entry, so a stop requested before the build has no effect; one made from
  // on_progress ends the loop before the next register.
  stop_requested_ = false;
  for (std::size_t i = 0; i < registers.size() && !stop_requested_; ++i) {
    const std::string line = register_line(i, registers[i], options);
    if (target) target(line);
    if (on_progress_) on_progress_(register_name(i));
  }
}

}  // namespace mk61x
