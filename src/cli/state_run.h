#pragma once
// A run from a state file and into one (--state, --save-state): the machine, the program and
// the registers as the window's session or an earlier run left them, so that a run halted
// there goes on here exactly, and back. The state's own sections of a face (the window's
// editors and controls) go through a run untouched.
#include <optional>
#include <string>

#include "calculator/calculator.h"
#include "calculator/state_file.h"

namespace mk61x::cli {

// What a state gives the run besides the calculator's state.
struct StartingState {
  AngleUnit angle;         // the unit the machine was left in, for a run without --angle
  StateSections sections;  // a face's, written back by --save-state
};

// The calculator := the state file `name`; nothing, after a message on stderr, for a file
// that cannot be read or is no state this build can take (then the calculator is as it was).
std::optional<StartingState> load_state(Calculator& calculator, const std::string& name);

// Writes the calculator's state into the file `name`, through a temporary file beside it
// that takes its place once it is complete; false after a message on stderr.
bool save_state(const Calculator& calculator, const std::string& name, const StateSections& sections);

}  // namespace mk61x::cli
