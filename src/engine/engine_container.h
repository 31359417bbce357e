#pragma once
// The engine container: owns the program list and the register list, chooses at each run
// request which start values come from the caller and which carry over from the last run,
// and reports the step and the stack after every run, in a fixed order.
#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "base/list_object.h"
#include "engine/hiOrv61.h"
#include "engine/tdata.h"

namespace mk61x {

// The six start-value cells, each behind a value gate, in the order a run request takes
// them and the end of a run reports them (events 2 to 7).
enum class StartCell { Step, X, Y, Z, T, Bx };

// The step and the stack: as the caller shows them at a run request (data 0 to 5), and as
// the cells hold them.
struct StartValues {
  TData step, x, y, z, t, bx;
};

// Which member of StartValues each cell is, in the cells' order.
inline constexpr std::array<std::pair<StartCell, TData StartValues::*>, 6> kStartCells = {{
    {StartCell::Step, &StartValues::step},
    {StartCell::X, &StartValues::x},
    {StartCell::Y, &StartValues::y},
    {StartCell::Z, &StartValues::z},
    {StartCell::T, &StartValues::t},
    {StartCell::Bx, &StartValues::bx},
}};

// Hears what the container reports. Any number of listeners may listen; each hears every
// event, in the order they were added.
class EngineListener {
 public:
  virtual ~EngineListener() = default;
  // Events 2 to 7: a value was stored in a cell, at a run request (the value taken from
  // the caller, before the run) and after every run (the final one, in the cells' order).
  virtual void cell_stored(StartCell /*cell*/, const TData& /*value*/) {}
  // Events 0 and 1: the run ended, with X; after the final cell values.
  virtual void run_ended(bool /*error*/, double /*x*/) {}
  // Event 8: an "Output" of the running program, with X, while the run goes on.
  virtual void output(double /*x*/) {}
};

class EngineContainer {
 public:
  EngineContainer();
  EngineContainer(const EngineContainer&) = delete;
  EngineContainer& operator=(const EngineContainer&) = delete;

  // Data pulled from the caller while a run goes on: the angle unit when the run starts
  // (data 8: 0 radians, 1 degrees, 2 grads) and the input field's text at every "Input"
  // (data 9). Unset, they give nothing, which the engine reads as 0.
  std::function<TData()> angle_mode;
  std::function<TData()> input;

  void add_listener(EngineListener& listener);
  void remove_listener(EngineListener& listener);

  // Input 0: the start-value selection with `datum` against `caller`, then one run. A
  // request while a run is in progress does not nest: it asks that run to halt, like С/П
  // on the calculator.
  void run(const StartValues& caller = {}, const TData& datum = {});
  // Input 1 and input 5.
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
  const StringList& register_list() const { return registers_; }
  std::int32_t register_count() const { return engine_.register_count(); }
  StringList& program_list() { return program_; }
  const StringList& program_list() const { return program_; }
  const TData& last_output() const { return last_output_; }

  // The engine itself: run limits, the report of the last run, the machine.
  THIOrv61& engine() { return engine_; }
  const THIOrv61& engine() const { return engine_; }

 private:
  void select_start_values(const StartValues& caller, const TData& datum);
  void store(StartCell cell, TData StartValues::*member, const TData& value);
  void report_end(bool error);

  THIOrv61 engine_;
  StringList program_, registers_;
  // The step cell starts as the integer 0, the stack cells as the real 0.
  StartValues cells_{TData(std::int32_t{0}), TData(0.0), TData(0.0), TData(0.0), TData(0.0), TData(0.0)};
  TData last_output_;
  std::vector<EngineListener*> listeners_;
};

// The comparison of a value gate: by the kind of the caller's value u (text, integer,
// real); an empty u is never different.
bool gate_differs(const TData& u, const TData& datum);

}  // namespace mk61x
