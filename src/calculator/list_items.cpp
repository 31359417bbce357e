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
  return core_->registers[index];
}

std::size_t Calculator::register_list_size() const {
  const std::lock_guard lock(core_->lists);
  return core_->registers.size();
}

std::size_t Calculator::program_size() const {
  const std::lock_guard lock(core_->lists);
  return core_->program.size();
}

}  // namespace mk61x
