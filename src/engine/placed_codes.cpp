/*
 * Copies a key's codes into program memory and runs them there singly. Between the two calls
 * prepare_run() must decode the changed memory, and m.pc must be the returned step.
 */
#include "engine/placed_codes.h"

#include <algorithm>

#include "engine/hiOrv61.h"
#include "engine/run_loop.h"

namespace mk61x {

std::uint16_t place_codes(Machine& m, std::uint16_t step, std::span<const std::uint16_t> codes) {
  const std::size_t cells = std::min<std::size_t>(codes.size(), kStopStep + 1);
  // Two codes at step 12000 start at 11999; capping `cells` first keeps this subtraction from
  // wrapping.
  const auto first = static_cast<std::uint16_t>(std::min<std::size_t>(step, kStopStep + 1 - cells));
  std::copy_n(codes.begin(), cells, m.program.begin() + first);
  return first;
}

RunReport execute_placed_codes(Machine& m, std::size_t cells) {
  RunReport report;
  const unsigned first = m.pc;
  for (std::size_t code = 0; code < cells; ++code) {
    // A budget of one is below the plain loop's three, so no pair runs past the placed cells.
    report.steps_executed += execute(m, 1);
    if (m.stop) {
      report.end = m.error ? RunEnd::Error : RunEnd::Stop;
      if (m.error) report.error = m.error_place;
      return report;
    }
    if (m.pc < first || m.pc >= first + cells) break;
  }
  report.end = RunEnd::Interrupted;
  return report;
}

}  // namespace mk61x
