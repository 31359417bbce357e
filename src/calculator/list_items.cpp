/*
 * Hands out copies and counts of the calculator's lists under their mutex, and renders the
 * registers as listing lines. A size is only a snapshot: the list may change before the next call,
 * so register_item() checks its index again under its own lock.
 */
#include "calculator/calculator.h"
#include "calculator/calculator_core.h"
#include "text/register_listing_builder.h"

namespace mk61x {

std::string register_view_line(std::size_t number, std::string_view value, const RegisterViewOptions& options) {
  return register_line(number, value, {.raw = !options.normalised, .trimmed = options.trimmed});
}

std::optional<std::string> Calculator::register_item(std::size_t index) const {
  const std::lock_guard lock(core_->lists);
  if (index >= core_->registers.size()) return std::nullopt;
  // The copy is made before the lock is released.
  return core_->registers[index];
}

std::size_t Calculator::register_list_size() const {
  const std::lock_guard lock(core_->lists);
  return core_->registers.size();
}

std::vector<std::string> Calculator::register_view(const RegisterViewOptions& options) const {
  std::vector<std::string> lines;
  for_each_register_line(register_list(), options, [&lines](const std::string& line) { lines.push_back(line); });
  return lines;
}

std::size_t Calculator::program_size() const {
  const std::lock_guard lock(core_->lists);
  return core_->program.size();
}

}  // namespace mk61x
