#pragma once
// What mk61x-cli prints: the core's cp1251 lines as UTF-8 for the terminal, and the results
// of a run as text lines or as one JSON object.
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/run_request.h"

namespace mk61x::cli {

// Each line converted to UTF-8 and followed by a line end.
void print_lines(std::ostream& out, const std::vector<std::string>& cp1251_lines);

std::string_view status_word(RunEnd end);

// "Output: V" as the run produces it, flushed so that a long run streams.
void print_output_line(std::ostream& out, const std::string& value);

// X, Y, Z, T, Bx, Step and Status lines, then the register view: «name:  value» per
// register, as stored (raw) or normalised through the number conversions.
void print_run_text(std::ostream& out, const RunOutcome& outcome, bool normalised);

// {"status", "step", "x", "y", "z", "t", "bx", "outputs", "registers", "register_count",
// "steps_executed"} on one line; the registers as the register list holds them, the
// Output label's texts in the order the run produced them.
void print_run_json(std::ostream& out, const RunOutcome& outcome, const std::vector<std::string>& outputs);

}  // namespace mk61x::cli
