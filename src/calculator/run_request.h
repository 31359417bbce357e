#pragma once
// What a face hands the calculator when the user presses С/П, and what it gets back: the
// boxes' texts as typed, the run's exchange with the user, and the results as the boxes
// and the register view show them.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine_container.h"
#include "engine/hiOrv61.h"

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
};

struct RunOutcome {
  RunEnd end = RunEnd::Stop;
  std::uint64_t steps_executed = 0;  // codes executed, exactly
  // Where the next run starts (after С/П at step n it is n + 1), and the stack.
  std::int32_t step = 0;
  double x = 0, y = 0, z = 0, t = 0, bx = 0;
  std::vector<std::string> registers;  // the register list as written back
  std::int32_t register_count = 0;

  // The texts the boxes show: the step in decimal, the stack by the number-to-text rule.
  BoxTexts box_texts() const;
};

}  // namespace mk61x
