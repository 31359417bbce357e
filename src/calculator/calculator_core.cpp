#include "calculator/calculator_core.h"

#include <algorithm>

namespace mk61x {

void Calculator::Core::carry_from_engine(Angle angle) {
  carried = {
      static_cast<std::uint16_t>(engine.step()), engine.x(), engine.y(), engine.z(), engine.t(), engine.bx(), angle};
}

std::vector<std::string> first_items(const std::vector<std::string>& items, std::size_t most) {
  return {items.begin(), items.begin() + static_cast<std::ptrdiff_t>(std::min(items.size(), most))};
}

}  // namespace mk61x
