#pragma once
// THIOrv61, the engine element: one run() is one synchronous run of a program list against
// a register list, from the step counter and the stack the caller hands it, ending with
// every register written back into the register list.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/error_cause.h"
#include "engine/machine.h"
#include "engine/run_watch.h"

namespace mk61x {

// Why a run ended.
enum class RunEnd { Stop, Error, Interrupted };

struct RunReport {
  RunEnd end = RunEnd::Stop;
  std::uint64_t steps_executed = 0;  // codes executed, exactly
  std::optional<ErrorPlace> error;   // after an error: why, and which code failed
  // After a halt before a breakpoint of the watch: that breakpoint, the step counter.
  std::optional<std::uint16_t> break_step;
  // After a halt the watch asked for: why (a breakpoint, a condition, a watched register,
  // the step run to, a return).
  std::optional<HaltReason> halt;
};

// What a run starts from besides the two lists: the step counter and the stack as the
// calculator selected them (a start value carries double precision only; the machine
// computes in extended precision from there on), and the angle unit of the whole run.
struct RunStart {
  std::uint16_t step = 0;  // kept modulo 65536; past 12000 the run starts at step 12000
  double x = 0, y = 0, z = 0, t = 0, bx = 0;
  Angle angle = Angle::Radians;
};

// What a halted run leaves for the run that goes on from it: the machine as it halted, and
// the two lists as the write-back left them, by which the next run tells what the caller
// changed meanwhile. A run that starts on `pc` with the same program goes on exactly here.
struct Continuation {
  std::uint16_t pc;
  std::array<std::uint16_t, kReturnCells> returns;
  std::uint8_t return_pointer;
  EntryState entry;
  long double x, y, z, t, bx;
  std::array<long double, kRegisters + 1> reg;
  std::vector<std::string> register_texts;  // the list as written back
  std::vector<std::string> program_items;
};

// Optional limits of a run, set by the caller that owns the loop (the window offers С/П
// and Esc during a run, the headless runner a step budget and Ctrl-C). By default a run
// ends only by the program.
struct RunLimits {
  // Halt after exactly this many codes, as if С/П had been pressed.
  std::uint64_t step_budget = UINT64_MAX;
  // Called every `check_interval` codes while the run goes on: where the caller looks
  // whether the user asked for a halt (С/П or Esc in the window, Ctrl-C in a terminal). It
  // may call request_interrupt().
  std::function<void()> on_check;
  std::uint64_t check_interval = 1u << 16;
};

class HistoryTail;

class THIOrv61 {
 public:
  THIOrv61();
  ~THIOrv61();
  THIOrv61(const THIOrv61&) = delete;
  THIOrv61& operator=(const THIOrv61&) = delete;

  RunLimits limits;
  // A trace listener, breakpoints, conditions, watches and a history, for a debugger. A run
  // with none of them, or with breakpoints alone, goes through the plain loop, which stops
  // at a breakpoint's mark and pays nothing for marks it never reaches.
  RunWatch watch;
  // A key pressed outside a program (placed_codes.h): its code and its operand cell, which
  // stand at the start step in place of the program's and are all the run executes. Empty
  // for a run of the program; the caller sets it for each run, as it sets the limits.
  std::vector<std::uint16_t> key_codes;

  // One complete run. Program memory, registers, return stack and entry state are made
  // afresh; the first 12000 items of `program` and the first 1200 of `registers` are
  // loaded; the program runs from `start` until it stops; then every register is written
  // back into `registers` (a list of more than 1200 items keeps its length, a shorter one
  // ends with at least 15 lines). "Input" and "Output" go through `io`, inside the run.
  //
  // A run that starts on the step where an interrupted run halted, with the same program,
  // goes on exactly there: the return stack, digit entry, and the extended values of every
  // register and stack value the caller left as they were.
  //
  // A request made while a run is in progress (from `io` or from on_check) does not nest:
  // it asks the run in progress to halt, like С/П on the calculator, and itself reports
  // Interrupted with no steps.
  RunReport run(const RunStart& start, std::span<const std::string> program, std::vector<std::string>& registers,
                MachineIo& io);
  bool running() const { return running_; }

  // Halts the run in progress after the code it is executing: the registers are written
  // back and step() is the step of the next code. For the run's own thread (inside
  // "Input", "Output" and on_check); between runs it does nothing.
  void request_interrupt();

  // The step counter and the stack as the last run left them (during one, as far as it has
  // come), and the register count: set by loading and again by the write-back.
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

  // Where the next run goes on, after a halt: set by every interrupted run and taken by the
  // next run that starts (whether it goes on there or not). Whoever keeps a machine between
  // runs (a state file, the keys, a step back) sets it.
  const std::optional<Continuation>& continuation() const { return continuation_; }
  void set_continuation(std::optional<Continuation> continuation) { continuation_ = std::move(continuation); }
  // The same, taken away, for whoever changes it and sets it again without a copy.
  std::optional<Continuation> take_continuation() { return std::exchange(continuation_, std::nullopt); }
  // The machine as the last run left it, as a continuation that goes on at `pc`; `program`
  // and `registers` are the lists as the caller holds them, the registers as written back.
  Continuation machine_at(std::uint16_t pc, std::span<const std::string> program,
                          const std::vector<std::string>& registers) const;
  // Takes the newest code of `history` back: the machine as it was before that code, its
  // registers written back into `registers`, and the continuation set, so that the next run
  // from the step it shows goes on exactly there. False when the history holds none.
  bool step_back(History& history, std::span<const std::string> program, std::vector<std::string>& registers);

  // The state of КСЧ's generator, which every run keeps from the last.
  std::uint32_t random_state() const { return machine_->random_state; }
  void set_random_state(std::uint32_t state) { machine_->random_state = state; }

 private:
  void start_run(const RunStart& start, std::span<const std::string> program, const std::vector<std::string>& registers,
                 MachineIo& io);
  void keep_continuation(std::span<const std::string> program, const std::vector<std::string>& registers);
  bool continue_if_unchanged(std::span<const std::string> program, const std::vector<std::string>& registers);
  void load_registers(const std::vector<std::string>& registers);
  void load_program(std::span<const std::string> program);
  void write_back_registers(std::vector<std::string>& registers);
  RunReport execute_with_limits();
  std::uint64_t run_one_code(bool first, std::optional<std::uint8_t>& return_depth, std::optional<HaltReason>& reason);
  std::optional<HaltReason> reason_at_mark() const;

  std::unique_ptr<Machine> machine_;
  std::optional<Continuation> continuation_;
  std::uint16_t register_count_ = 0;
  bool running_ = false;
  HistoryTail* tail_ = nullptr;  // while a run records its history from its tail
  RunReport last_report_;
};

}  // namespace mk61x
