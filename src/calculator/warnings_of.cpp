#include "calculator/warnings_of.h"

#include <string>

#include "base/cp1251.h"

namespace mk61x {

std::vector<Warning> warnings_of(std::vector<TextWarning> warnings) {
  std::vector<Warning> converted;
  converted.reserve(warnings.size());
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
    warnings.push_back({i + 1, warning_kind_info(WarningKind::NoCp1251Form).id, {count},
                        "characters without a Windows-1251 form: " + count + ", each read as \xAB" +
                            std::string(1, cp1251::kNoFormChar) + "\xBB"});
  }
  return warnings;
}

}  // namespace mk61x
