#pragma once
// What mk61x-cli prints: the core's cp1251 lines as UTF-8 for the terminal, and what a run
// produces, as text lines or as one JSON object. Both forms are written as the run goes
// on: the Output values as they come (nothing of them is kept), the results at the end.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/run_request.h"
#include "calculator/warning.h"
#include "cli/checked_output.h"

namespace mk61x::cli {

// Each line converted to UTF-8 and followed by a line end.
void write_lines(CheckedOutput& out, const std::vector<std::string>& cp1251_lines);

class RunResultWriter {
 public:
  virtual ~RunResultWriter() = default;
  // An "Output" of the running program: the Output label's new text (cp1251).
  virtual void output(const std::string& value) = 0;
  // The end of the run: the boxes, the status and the registers.
  virtual void results(const RunOutcome& outcome) = 0;
};

// How the halts a debugger asked for are told: only when the run was asked for more than
// --break (`told`), with the conditions as the user typed them (UTF-8), by their index.
struct StopTelling {
  bool told = false;
  std::vector<std::string> conditions;
};

// "Output: V" lines as the run produces them; then the X, Y, Z, T, Bx, Step and Status
// lines, "Error: CAUSE at step N (CODE MNEMONIC)" after an error, "Break: N" after a halt
// before a breakpoint, "Stopped: KIND at step N" after a halt told, and the register view,
// «name:  value» per register, as stored (raw) or normalised through the number conversions.
std::unique_ptr<RunResultWriter> text_result_writer(CheckedOutput& out, bool normalised, StopTelling stops = {});

// The warnings of one input file of a run.
struct FileWarnings {
  std::string file;  // as messages name it: "standard input" for "-"
  std::vector<Warning> warnings;
};

// One object on one line: "warnings" (the checks' of FILE and of the --regs file, {"file",
// "line", "id", "text"} each), then
// "outputs" as the run produces them, then "status", "step", "x", "y", "z", "t", "bx",
// "registers" (as the register list holds them), "register_count" and "steps_executed";
// after an error "error": {"cause" (its identifier), "text", "step", "code", "mnemonic",
// "line" (the source line)}, after a halt before a breakpoint "break": N, and after a halt
// told "stopped_by": {"kind", "step", "line", "register" (a watch), "condition"}.
std::unique_ptr<RunResultWriter> json_result_writer(CheckedOutput& out, const std::vector<FileWarnings>& warnings,
                                                    StopTelling stops = {});

}  // namespace mk61x::cli
