#pragma once
// THIOrv61, the engine element: one doRun is one synchronous run of the program list
// against the register list, from start values pulled through its data links, ending
// with the registers written back and onStop or onError.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "base/list_object.h"
#include "engine/error_cause.h"
#include "engine/machine.h"
#include "engine/run_watch.h"
#include "engine/tdata.h"

namespace mk61x {

// Why a run ended.
enum class RunEnd { Stop, Error, Interrupted };

struct RunReport {
  RunEnd end = RunEnd::Stop;
  std::uint64_t steps_executed = 0;  // codes executed, exactly
  std::optional<ErrorPlace> error;   // after an error: why, and which code failed
  // After a halt before a breakpoint of the watch: that breakpoint, the step counter.
  std::optional<std::uint16_t> break_step;
};

// Optional limits of a run, set by the caller that owns the loop (the window offers С/П
// and Esc during a run, the headless runner a step budget and Ctrl-C). By default a run
// ends only by the program.
struct RunLimits {
  // Halt after exactly this many codes, as if С/П had been pressed.
  std::uint64_t step_budget = UINT64_MAX;
  // Called every `check_interval` codes while the run goes on: the place where the window
  // handles its pending messages and a terminal looks for Ctrl-C. It may call
  // request_interrupt().
  std::function<void()> on_check;
  std::uint64_t check_interval = 1u << 16;
};

class THIOrv61 {
 public:
  // Data links, pulled when a run starts (Input: at every "Input"). A link left empty
  // gives way to its property.
  struct Links {
    std::function<TData()> step, x, y, z, t, bx, input, angle_mode;
    std::function<ListObject*()> registers, program;
  };
  struct Properties {
    std::int32_t step = 0;
    double x = 0, y = 0, z = 0, t = 0, bx = 0, input = 0;
    std::int32_t angle_mode = 1;  // 0 radians, 1 degrees, 2 grads, other values radians
  };

  THIOrv61();
  ~THIOrv61();
  THIOrv61(const THIOrv61&) = delete;
  THIOrv61& operator=(const THIOrv61&) = delete;

  Links links;
  Properties properties;
  RunLimits limits;
  // A trace listener and breakpoints, for a debugger. A run without them goes through the
  // plain loop, which pays nothing for them.
  RunWatch watch;

  std::function<void(double x)> onStop;
  std::function<void(double x)> onError;
  std::function<void(double x)> onOutput;  // from inside a run; the run goes on after it

  // One complete run. A request made while a run is in progress (from onOutput or from
  // on_check) does not nest: it asks the run in progress to halt, like С/П on the
  // calculator, and itself reports Interrupted with no steps.
  RunReport doRun();
  bool running() const { return running_; }

  // Halts the run in progress after the code it is executing: the registers are written
  // back, onStop fires, and step() is the step of the next code. The next run that starts
  // there goes on exactly where this one halted (return stack, digit entry, and the
  // extended values of every register and stack value the caller left as they were).
  // For the run's own thread (handlers of onOutput, Input and on_check); between runs it
  // does nothing.
  void request_interrupt();

  // Vars, valid between runs (and during one, as far as the run has come).
  std::int32_t step() const { return machine_->pc; }
  double x() const { return static_cast<double>(machine_->x); }
  double y() const { return static_cast<double>(machine_->y); }
  double z() const { return static_cast<double>(machine_->z); }
  double t() const { return static_cast<double>(machine_->t); }
  double bx() const { return static_cast<double>(machine_->bx); }
  std::int32_t register_count() const { return register_count_; }
  const RunReport& last_report() const { return last_report_; }

  // The machine itself, extended precision and all, for tests and tools.
  const Machine& machine() const { return *machine_; }

 private:
  class Io;
  struct Resume;
  void start_run();
  void keep_for_resume(ListObject* program, ListObject* registers);
  void resume_if_unchanged(ListObject* program, ListObject* registers);
  void load_registers(ListObject* registers);
  void load_program(ListObject* program);
  void write_back_registers(ListObject* registers);
  RunReport execute_with_limits();

  std::unique_ptr<Machine> machine_;
  std::unique_ptr<Io> io_;
  std::unique_ptr<Resume> resume_;  // set after an interrupted run
  std::uint16_t register_count_ = 0;
  bool running_ = false;
  RunReport last_report_;
};

}  // namespace mk61x
