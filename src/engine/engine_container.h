#pragma once
// The engine container: owns the program list and the register list, chooses at each run
// request which start values come from the caller and which carry over from the last run,
// and reports the step and the stack after every run, in a fixed order.
//
// Its points keep the numbers the window wires to (see the enums).
#include <array>
#include <functional>

#include "engine/hiOrv61.h"
#include "base/list_object.h"
#include "engine/tdata.h"

namespace mk61x {

class EngineContainer {
 public:
  // Inputs 2, 3, 4 and 6 (loading and saving the lists from files) are not wired here.
  enum class Input { Run = 0, ClearRegisters = 1, ClearProgram = 5 };

  enum class Event {
    Stopped = 0,        // X: the run ended without an error
    StoppedWithError,   // X: the run ended with an error
    Step,               // a value was stored in the step cell
    X, Y, Z, T, Bx,     // a value was stored in that cell
    Output,             // an "Output" of the running program
    Count
  };

  // Values pulled from the caller.
  enum class Data {
    Step = 0,              // the step as the user sees it
    X, Y, Z, T, Bx,        // the stack as the user sees it
    ProgramFileName,       // for the file inputs, not wired in this program
    RegisterFileName,
    AngleMode,             // 0 radians, 1 degrees, 2 grads
    Input,                 // the text "Input" reads
    Count
  };

  EngineContainer();

  std::array<std::function<TData()>, static_cast<std::size_t>(Data::Count)> data;
  std::array<std::function<void(const TData&)>, static_cast<std::size_t>(Event::Count)> events;

  void input(Input which, const TData& datum = {});
  // Input 0: the start-value selection with `datum`, then one run. A request while a run
  // is in progress does not nest: it asks that run to halt, like С/П on the calculator.
  void run(const TData& datum = {});
  void clear_registers() { registers_.clear(); }
  void clear_program() { program_.clear(); }

  // Vars 0 to 9.
  std::int32_t step() const { return engine_.step(); }
  double x() const { return engine_.x(); }
  double y() const { return engine_.y(); }
  double z() const { return engine_.z(); }
  double t() const { return engine_.t(); }
  double bx() const { return engine_.bx(); }
  StringList& register_list() { return registers_; }
  std::int32_t register_count() const { return engine_.register_count(); }
  StringList& program_list() { return program_; }
  const TData& last_output() const { return last_output_; }

  // The engine itself: run limits, the report of the last run, the machine.
  THIOrv61& engine() { return engine_; }
  const THIOrv61& engine() const { return engine_; }

 private:
  // The six start-value cells: step, X, Y, Z, T, Bx.
  static constexpr std::size_t kCells = 6;

  void fire(Event event, const TData& value);
  void select_start_values(const TData& datum);
  void report_end(bool error);
  TData pull(Data which) const;

  THIOrv61 engine_;
  StringList program_, registers_;
  std::array<TData, kCells> cells_;
  TData last_output_;
};

// The comparison of a value gate: by the kind of the caller's value u (text, integer,
// real); an empty u is never different.
bool gate_differs(const TData& u, const TData& datum);

}  // namespace mk61x
