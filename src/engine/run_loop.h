#pragma once
#include <cstdint>
#include <span>

#include "engine/machine.h"
#include "engine/run_watch.h"

namespace mk61x {

// Readies a loaded machine for execute(): decodes program memory, puts the stop marks on
// it, and looks whether every register lies within ±1E300. Due whenever a run starts,
// after the program and the registers are in place.
void prepare_run(Machine& m, std::span<const std::uint16_t> stop_marks = {});

// Executes codes from m.pc until the program stops (С/П, an unassigned code, an error),
// m.halt is set by a handler inside the run, the run comes to a stop mark (m.halt and
// m.at_breakpoint set, m.pc the marked step, its code not run), or `max_steps` codes have
// run. Returns the
// number of codes executed. After a stop, m.stop is set and m.error tells whether it was
// an error (m.error_place says which code failed and why); otherwise the run halted
// between two codes and m.pc is the step of the next.
std::uint64_t execute(Machine& m, std::uint64_t max_steps);

// The unwatched loop is built twice on x86-64: for processors that count leading zeros in
// one instruction, and for every x86-64. execute() above picks the one for the processor
// it runs on; this one runs the loop for every processor whatever the processor, so that
// the tests run it too. Elsewhere there is one loop and both are the same.
std::uint64_t execute_for_every_processor(Machine& m, std::uint64_t max_steps);

// The same run, watched: `watch.history` (when set) records every code before it runs,
// `watch.on_code` (when set) sees every executed code, the run halts after a code that
// changed a watched register (m.halt set, m.changed_register names it), and before a stop
// mark once it has executed a code (m.halt and m.at_breakpoint set, m.pc the marked step).
// The machine ends exactly as execute() leaves it.
std::uint64_t execute(Machine& m, std::uint64_t max_steps, const RunWatch& watch);

}  // namespace mk61x
