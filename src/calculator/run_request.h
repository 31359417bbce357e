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

// A breakpoint that halts a run only while its condition holds: VALUE OP NUMBER, VALUE
// one of X, Y, R0-R9, Ra-Re, R15-R1200, OP one of = != # (≠) < <= > >=, NUMBER well formed
// and read by the number-text rule: «X=0», «R5>100», «Rb<=1E-3» (cp1251).
struct ConditionalBreak {
  unsigned step;  // 0 to 12000
  std::string condition;
};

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
  // More for a debugger, each a halt as С/П is (RunOutcome::stopped_by tells which): the
  // conditional breakpoints, the registers watched (0 to 1200: the run halts right after a
  // code that changed one), the step run to (halted before, never before the first code),
  // the first return below the call depth the run starts at, one step over a call (ПП and
  // KПП run until they return; any other code is one step). Breakpoints, the step run to
  // and the return cost nothing until they are reached; watches go code by code.
  std::vector<ConditionalBreak> conditional_breaks;
  std::vector<unsigned> watches;
  std::optional<unsigned> run_to;
  bool until_return = false;
  bool step_over = false;
  // The executed codes are kept, so that step_back() (calculator/debugging.h) can take them
  // back one by one; a run without it forgets the codes kept before.
  bool keep_history = false;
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
  std::optional<std::size_t> line;  // the source line the code came from (from 1)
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
  std::string mnemonic;  // cp1251, without the listing's spaces
  // The line of the program text (from 1) the failing step came from; for a program list,
  // the item's line.
  std::optional<std::size_t> line;
};

// Why a debugger's halt came: a breakpoint, a conditional one, a watched register, the
// step run to, a return.
enum class StopKind : std::uint8_t { Break, Condition, Watch, RunTo, Return };
// "break", "condition", "watch", "run_to", "return".
std::string_view stop_kind_word(StopKind kind);

struct StopReason {
  StopKind kind;
  std::uint16_t step;                          // where the run halted: the step of the next code
  std::optional<std::size_t> line;             // that step's source line
  std::optional<unsigned> watched;             // Watch: the register that changed
  std::optional<std::string> condition;        // Condition: its text as given (cp1251)
  std::optional<std::size_t> condition_index;  // Condition: which of the request's conditional_breaks
};

struct RunOutcome {
  RunStatus status = RunStatus::Stop;
  std::uint64_t steps_executed = 0;  // codes executed, exactly
  std::int32_t start_step = 0;       // the step the run started on
  // Where the next run starts (after С/П at step n it is n + 1), and the stack.
  std::int32_t step = 0;
  double x = 0, y = 0, z = 0, t = 0, bx = 0;
  std::vector<std::string> registers;  // the register list as written back
  std::int32_t register_count = 0;
  std::optional<RunError> error;            // after an error
  std::optional<std::uint16_t> break_step;  // after a halt before a breakpoint
  std::optional<StopReason> stopped_by;     // after any halt a debugger asked for

  // The texts the boxes show: the step in decimal, the stack by the number-to-text rule.
  StartValues shown() const;
};

}  // namespace mk61x
