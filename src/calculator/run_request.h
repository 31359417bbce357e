#pragma once
// What a face hands the calculator when the user presses С/П, and what it gets back: the
// boxes' texts as typed, the angle unit, the run's exchange with the user, and the results
// as the boxes and the register view show them.
#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace mk61x {

// The angle unit the trigonometric codes work in: the radio buttons "Р", "Г" and "ГРД",
// and --angle rad|deg|grad.
enum class AngleUnit : std::uint8_t { Radians, Degrees, Grads };

// The step box and the five stack boxes as the user typed them (cp1251).
struct StartValues {
  std::string step, x, y, z, t, bx;
};

// The six start values one by one, in the order a run takes them and its end shows them:
// the step, then X, Y, Z, T and Bx. Every face walks this table instead of naming them.
enum class StartValue : std::uint8_t { Step, X, Y, Z, T, Bx };
struct StartValueRow {
  StartValue value;
  std::string_view caption;  // "X", "Bx", "Step": as the text results and the boxes call it
  std::string_view key;      // "x", "bx", "step": the JSON key
  std::string StartValues::*text;
};
inline constexpr std::array<StartValueRow, 6> kStartValueRows = {{
    {StartValue::Step, "Step", "step", &StartValues::step},
    {StartValue::X, "X", "x", &StartValues::x},
    {StartValue::Y, "Y", "y", &StartValues::y},
    {StartValue::Z, "Z", "z", &StartValues::z},
    {StartValue::T, "T", "t", &StartValues::t},
    {StartValue::Bx, "Bx", "bx", &StartValues::bx},
}};

struct RunRequest {
  StartValues start;
  // The request's own value. С/П sends none, which counts as the empty text: every box
  // whose text differs from it is taken, an empty one keeps what the calculator holds
  // (the value the last run ended with).
  std::optional<std::string> datum;
  AngleUnit angle = AngleUnit::Radians;
  // The run halts after exactly this many codes, as if С/П had been pressed.
  std::uint64_t step_budget = UINT64_MAX;
  // Debugging: every executed code reaches RunIo::code_executed, and the run halts before
  // executing a breakpoint step (never before its first code, so С/П goes on from one).
  // Runs without either pay nothing for them.
  bool trace = false;
  std::set<unsigned> breakpoints;  // steps 0 to 12000
  // A key pressed outside a program (key_machine.h): its code and its operand cell, which
  // run at the start step in place of what the program holds there, and nothing after them.
  // Empty for a run of the program.
  std::vector<std::uint16_t> key_codes;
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
  // A start value the request took from its box, before the run begins, in the table's
  // order (cp1251): the box gets the same text again and the start step's line is selected.
  virtual void start_value_taken(StartValue /*value*/, const std::string& /*text*/) {}
  // A traced run: every code, after it has run.
  virtual void code_executed(const TracedCode& /*code*/) {}
};

// How a run ended: "stop", "error" or "interrupted" (by С/П, a step budget or a breakpoint).
enum class RunStatus : std::uint8_t { Stop, Error, Interrupted };
std::string_view status_word(RunStatus status);

// Why a run stopped with an error, and which code failed.
struct RunError {
  std::string_view cause_id;    // "division_by_zero": stable, for tools and translations
  std::string_view cause_text;  // "division by zero"
  std::uint16_t step;           // the step of the failing code (the step counter has moved on)
  std::uint16_t code;
  std::string mnemonic;         // cp1251, without the listing's spaces
};

struct RunOutcome {
  RunStatus status = RunStatus::Stop;
  std::uint64_t steps_executed = 0;  // codes executed, exactly
  // Where the next run starts (after С/П at step n it is n + 1), and the stack.
  std::int32_t step = 0;
  double x = 0, y = 0, z = 0, t = 0, bx = 0;
  std::vector<std::string> registers;  // the register list as written back
  std::int32_t register_count = 0;
  std::optional<RunError> error;             // after an error
  std::optional<std::uint16_t> break_step;   // after a halt before a breakpoint

  // The texts the boxes show: the step in decimal, the stack by the number-to-text rule.
  StartValues shown() const;
};

}  // namespace mk61x
