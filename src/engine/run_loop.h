#pragma once
#include <cstdint>

#include "engine/machine.h"

namespace mk61x {

// Executes codes from m.pc until the program stops (С/П, an unassigned code, an error),
// m.halt is set by a handler inside the run, or `max_steps` codes have run. Returns the
// number of codes executed. After a stop, m.stop is set and m.error tells whether it was
// an error; otherwise the run halted between two codes and m.pc is the step of the next.
std::uint64_t execute(Machine& m, std::uint64_t max_steps);

}  // namespace mk61x
