/*
 * Totals a warning list, expanding its summary entry, and fills templates from a warning's pieces.
 */
#include "calculator/warning.h"

#include <charconv>

#include "asm/text_warning.h"

namespace mk61x {

std::size_t warning_total(const std::vector<Warning>& warnings) {
  std::size_t total = 0;
  for (const Warning& warning : warnings) {
    std::size_t more = 0;
    // Without pieces the view is empty, from_chars reports an error and the entry counts as one.
    // Two plain warnings and a summary whose piece is "40" total 42.
    const std::string_view count = warning.args.empty() ? std::string_view() : std::string_view(warning.args.front());
    const bool counts_more = warning.id == warning_kind_info(WarningKind::MoreWarnings).id &&
                             std::from_chars(count.data(), count.data() + count.size(), more).ec == std::errc();
    total += counts_more ? more : 1;
  }
  return total;
}

std::string fill_pieces(std::string_view text_template, const Warning& warning) {
  return fill_template(text_template, warning.args);
}

}  // namespace mk61x
