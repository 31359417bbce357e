/*
 * Moves state between the calculator's lists, its engine and the start values of the next run.
 */
#include "calculator/calculator_core.h"

#include <algorithm>

namespace mk61x {

void Calculator::Core::carry_from_engine(Angle angle) {
  carried = {
      static_cast<std::uint16_t>(engine.step()), engine.x(), engine.y(), engine.z(), engine.t(), engine.bx(), angle};
}

void Calculator::Core::set_program(std::vector<std::string> codes, std::optional<std::string> text,
                                   std::optional<std::vector<std::size_t>> lines) {
  // The mutex is not recursive, so the caller must not already hold it.
  const std::lock_guard lock(this->lists);
  program = std::move(codes);
  program_text = std::move(text);
  step_lines = std::move(lines);
}

std::vector<std::string> first_items(const std::vector<std::string>& items, std::size_t most) {
  // A shorter list is copied whole; the minimum keeps the end iterator within it.
  return {items.begin(), items.begin() + static_cast<std::ptrdiff_t>(std::min(items.size(), most))};
}

}  // namespace mk61x
