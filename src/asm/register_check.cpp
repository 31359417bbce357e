/*
 * Compares each line of a register listing, up to kRegisters of them, with the register its
 * position fills, and collects a warning where the name or the value does not fit. The index i is
 * both line index and register number, so the lines must arrive unfiltered and in order. Both
 * tests report through one lambda, which caps the list and counts what it leaves out for a closing
 * entry.
 */
#include "asm/register_check.h"

#include <algorithm>

#include "base/number_text.h"
#include "base/string_rules.h"
#include "engine/code_table.h"
#include "engine/item_reading.h"
#include "text/register_listing_builder.h"

namespace mk61x {
namespace {

bool all_digits(std::string_view text) {
  // all_of is true for an empty range, and names_register needs at least one character for its
  // name.size() - 1.
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The register view's name of the register, in either case, or its number written out.
bool names_register(std::string_view name, std::size_t number) {
  if (upper(name) == upper(register_name(number))) return true;
  if (!all_digits(name)) return false;
  // Leading zeros go, but the last character stays: "007" becomes "7" and "000" becomes "0".
  const std::string_view digits = name.substr(std::min(name.find_first_not_of('0'), name.size() - 1));
  return digits == std::to_string(number);
}

}  // namespace

std::vector<TextWarning> check_register_lines(std::span<const std::string> lines) {
  std::vector<TextWarning> warnings;
  std::size_t dropped = 0;
  auto warn = [&](std::size_t i, WarningKind kind, std::vector<std::string> args) {
    if (warnings.size() < kMostWarnings) warnings.push_back(make_warning(i + 1, kind, std::move(args)));
    else ++dropped;
  };
  const std::size_t checked = std::min<std::size_t>(lines.size(), kRegisters);
  for (std::size_t i = 0; i < checked; ++i) {
    const std::string_view line = lines[i];
    const std::size_t colon = line.find(':');
    if (colon != std::string_view::npos) {
      const std::string_view name = trim(line.substr(0, colon));
      if (!name.empty() && !names_register(name, i))
        warn(i, WarningKind::RegisterNameMismatch, {std::string(name), register_name(i), std::to_string(i)});
    }
    const std::string value = register_value_of_line(line);
    if (!value.empty() && !register_item_is_number(value)) {
      const double read = static_cast<double>(read_register_item(value));
      warn(i, WarningKind::RegisterValueNotNumber, {value, std::to_string(i), number_to_text(read)});
    }
  }
  // dropped grows only once kMostWarnings entries are held, so back() has an element here.
  if (dropped != 0)
    warnings.push_back(make_warning(warnings.back().line, WarningKind::MoreWarnings, {std::to_string(dropped)}));
  return warnings;
}

}  // namespace mk61x
