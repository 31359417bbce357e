#pragma once
// What a face hands the calculator when the user presses С/П, and what it gets back: the
// boxes' texts as typed, the run's exchange with the user, and the results as the boxes
// and the register view show them.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine_container.h"
#include "engine/error_cause.h"
#include "engine/hiOrv61.h"
#include "engine/run_watch.h"

namespace mk61x {

// The angle-unit radio buttons: "Р" radians, "Г" degrees, "ГРД" grads, by the engine's numbers.
enum class AngleMode : std::int32_t { Radians = 0, Degrees = 1, Grads = 2 };

// The step box and the five stack boxes as the user sees them (cp1251).
struct BoxTexts {
  std::string step, x, y, z, t, bx;
};

struct RunRequest {
  BoxTexts boxes;
  // The request's own value. С/П sends none, which counts as the empty text: every box
  // whose text differs from it is taken, an empty one keeps what the calculator holds.
  std::optional<std::string> datum;
  AngleMode angle = AngleMode::Radians;
  // The run halts after exactly this many codes, as if С/П had been pressed.
  std::uint64_t step_budget = UINT64_MAX;
  // Debugging: every executed code reaches RunIo::code_executed, and the run halts before
  // executing a breakpoint step (never before its first code, so С/П goes on from one).
  // Runs without either pay nothing for them.
  bool trace = false;
  Breakpoints breakpoints;
};

// One executed code, as a trace shows it: the step of the code, the code, its operand
// where it takes one, its mnemonic, and X and Y as the code left them.
struct TracedCode {
  std::uint16_t step;
  std::uint16_t code;
  std::optional<std::uint16_t> operand;
  std::string_view mnemonic;  // cp1251, without the listing's spaces
  long double x, y;
};

// The exchange of a running program with the face that started it. Called on the run's
// own thread, in program order; the run goes on when a call returns.
class RunIo {
 public:
  virtual ~RunIo() = default;
  // "Input": the input field's text now (cp1251); the field starts as "0".
  virtual std::string input_text() { return "0"; }
  // "Output" of X.
  virtual void output(double /*x*/) {}
  // A box value the request took, before the run begins, in the order step, X, Y, Z, T,
  // Bx (cp1251): the box gets the same text again and the start step's line is selected.
  virtual void start_value_taken(StartCell /*cell*/, const std::string& /*text*/) {}
  // A traced run: every code, after it has run.
  virtual void code_executed(const TracedCode& /*code*/) {}
};

// Why a run stopped with an error, and which code failed.
struct RunError {
  ErrorCause cause;
  std::uint16_t step;    // the step of the failing code (the step counter has moved on)
  std::uint16_t code;
  std::string mnemonic;  // cp1251, without the listing's spaces
};

struct RunOutcome {
  RunEnd end = RunEnd::Stop;
  std::uint64_t steps_executed = 0;  // codes executed, exactly
  // Where the next run starts (after С/П at step n it is n + 1), and the stack.
  std::int32_t step = 0;
  double x = 0, y = 0, z = 0, t = 0, bx = 0;
  std::vector<std::string> registers;  // the register list as written back
  std::int32_t register_count = 0;
  std::optional<RunError> error;             // after an error
  std::optional<std::uint16_t> break_step;   // after a halt before a breakpoint

  // The texts the boxes show: the step in decimal, the stack by the number-to-text rule.
  BoxTexts box_texts() const;
};

}  // namespace mk61x
