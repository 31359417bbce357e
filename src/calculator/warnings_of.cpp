/*
 * Turns the text check's warnings into the faces' Warning type and builds further ones from
 * per-line counts of unmapped characters; register_line_warnings joins both sources and orders
 * them by line.
 */
#include "calculator/warnings_of.h"

#include <algorithm>
#include <string>

#include "asm/register_check.h"
#include "base/cp1251.h"

namespace mk61x {

std::vector<Warning> warnings_of(std::vector<TextWarning> warnings) {
  std::vector<Warning> converted;
  converted.reserve(warnings.size());
  // The vector is this function's own, so the pieces and the texts can be moved out of it.
  for (TextWarning& warning : warnings)
    converted.push_back({warning.line, warning.id(), std::move(warning.args), std::move(warning.text)});
  return converted;
}

std::vector<Warning> lost_character_warnings(std::span<const std::size_t> unmapped_by_line) {
  std::vector<Warning> warnings;
  for (std::size_t i = 0; i < unmapped_by_line.size(); ++i) {
    if (unmapped_by_line[i] == 0) continue;
    const std::string count = std::to_string(unmapped_by_line[i]);
    // Such a file matches no keys, so the text says less than the program text's warning.
    warnings.push_back({i + 1,
                        warning_kind_info(WarningKind::NoCp1251Form).id,
                        {count},
                        "characters without a Windows-1251 form: " + count + ", each read as \xAB" +
                            std::string(1, cp1251::kNoFormChar) + "\xBB"});
  }
  return warnings;
}

std::vector<Warning> register_line_warnings(std::span<const std::string> lines,
                                            std::span<const std::size_t> unmapped_by_line) {
  std::vector<Warning> warnings = warnings_of(check_register_lines(lines));
  std::vector<Warning> lost = lost_character_warnings(unmapped_by_line);
  warnings.insert(warnings.end(), std::make_move_iterator(lost.begin()), std::make_move_iterator(lost.end()));
  // Stable, so that on a line with both kinds the register check's warnings stay ahead of the lost
  // characters'.
  std::ranges::stable_sort(warnings, {}, &Warning::line);
  return warnings;
}

}  // namespace mk61x
