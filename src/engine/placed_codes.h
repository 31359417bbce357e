#pragma once
// A key pressed on the calculator outside a program: its code, and its operand cell where it
// has one, run on the machine as a program holding them at the step counter runs them. The
// codes are written over program memory for that one run (the next run loads the program
// afresh), and the run ends as soon as the step counter leaves them: the key's codes run, and
// nothing of the program around them.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/machine.h"

namespace mk61x {

struct RunReport;

// Writes `codes` over program memory from `step` and returns the step they start at: `step`,
// or the step before it where the codes would reach past step 12000 (the cell after it is no
// program memory), so that they always stand within steps 0 to 12000.
std::uint16_t place_codes(Machine& m, std::uint16_t step, std::span<const std::uint16_t> codes);

// Executes the `cells` placed codes from m.pc, one code at a time, until the step counter
// leaves them (the codes went on past them or jumped away), the machine stops (an error, an
// unassigned code), or as many codes as there are cells have run (a jump back into them).
// A run that left them ends as a halted run does, so that the next run goes on from there.
RunReport execute_placed_codes(Machine& m, std::size_t cells);

}  // namespace mk61x
