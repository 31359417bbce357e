#include "engine/hiOrv61.h"

#include <algorithm>
#include <utility>

#include "engine/history.h"
#include "engine/history_tail.h"
#include "engine/item_reading.h"
#include "engine/placed_codes.h"
#include "engine/register_text.h"
#include "engine/run_loop.h"

namespace mk61x {

namespace {

// The items a run loads: the first `limit` of them.
std::span<const std::string> loaded(std::span<const std::string> items, std::size_t limit) {
  return items.first(std::min(items.size(), limit));
}

// The steps a run must look at before it executes them: its breakpoints, the step it runs
// to, and while it may wait for a return, every В/О.
std::vector<std::uint16_t> stop_marks(const RunWatch& watch, const Machine& m) {
  std::vector<std::uint16_t> marks;
  for (unsigned step = 0; step <= kStopStep; ++step)
    if (watch.breakpoints.contains(step)) marks.push_back(static_cast<std::uint16_t>(step));
  for (const ConditionalBreakpoint& condition : watch.conditions) marks.push_back(condition.step);
  if (watch.run_to) marks.push_back(*watch.run_to);
  if (watch.until_return || watch.step_over) {
    for (unsigned step = 0; step <= kStopStep; ++step)
      if (code_row(m.program[step]).op == Op::Return) marks.push_back(static_cast<std::uint16_t>(step));
  }
  return marks;
}

}  // namespace

THIOrv61::THIOrv61() : machine_(std::make_unique<Machine>()) {
  machine_->program.fill(kStopCode);
  machine_->reg.fill(0);
  machine_->returns.fill(1);
  machine_->entry.text.reserve(64);
}

THIOrv61::~THIOrv61() = default;

void THIOrv61::start_run(const RunStart& start, std::span<const std::string> program,
                         const std::vector<std::string>& registers, MachineIo& io) {
  Machine& m = *machine_;
  m.io = &io;
  m.program.fill(kStopCode);
  m.program[kStopStep + 1] = kBeyondMemoryCode;
  m.reg.fill(0);
  m.returns.fill(1);
  m.return_pointer = 0;
  m.angle = start.angle;
  m.bx = start.bx;
  m.t = start.t;
  m.z = start.z;
  m.y = start.y;
  m.x = start.x;
  // A start beyond the program goes to step 12000, which holds С/П.
  m.pc = std::min<std::uint16_t>(start.step, kStopStep);

  load_registers(registers);
  load_program(program);
  if (!key_codes.empty()) m.pc = place_codes(m, m.pc, key_codes);

  m.entry.open = true;
  m.entry.exponent = false;
  m.entry.text.clear();
  m.entry.exponent_digits = 0;
  m.entry.exponent_count = 0;
  m.entry.base_exponent = 0;
  m.stop = false;
  m.error = false;
  m.halt = false;
  m.at_breakpoint = false;
  const bool continued = continue_if_unchanged(program, registers);
  // A history goes back only through runs that go on from each other.
  if (!continued && watch.history) watch.history->clear();
  prepare_run(m, stop_marks(watch, m));
}

Continuation THIOrv61::machine_at(std::uint16_t pc, std::span<const std::string> program,
                                  const std::vector<std::string>& registers) const {
  const Machine& m = *machine_;
  const std::span<const std::string> texts = loaded(registers, kRegisters);
  const std::span<const std::string> items = loaded(program, kProgramSteps);
  return Continuation{pc,
                      m.returns,
                      m.return_pointer,
                      m.entry,
                      m.x,
                      m.y,
                      m.z,
                      m.t,
                      m.bx,
                      m.reg,
                      {texts.begin(), texts.end()},
                      {items.begin(), items.end()}};
}

void THIOrv61::keep_continuation(std::span<const std::string> program, const std::vector<std::string>& registers) {
  continuation_ = machine_at(machine_->pc, program, registers);
}

// A run that starts on the step where an interrupted run halted, with the same program,
// continues that run: what the caller did not change keeps its full precision.
bool THIOrv61::continue_if_unchanged(std::span<const std::string> program, const std::vector<std::string>& registers) {
  const std::optional<Continuation> r = std::exchange(continuation_, std::nullopt);
  Machine& m = *machine_;
  if (!r || m.pc != r->pc || !std::ranges::equal(loaded(program, kProgramSteps), r->program_items)) return false;
  m.returns = r->returns;
  m.return_pointer = r->return_pointer;
  m.entry = r->entry;
  m.reg[kSpareRegister] = r->reg[kSpareRegister];
  const std::span<const std::string> texts = loaded(registers, kRegisters);
  for (std::size_t i = 0; i < kRegisters; ++i) {
    // Past the written lines every register was zero, perhaps -0; a line that is still
    // missing there is unchanged too.
    const bool unchanged = i < texts.size() ? i < r->register_texts.size() && texts[i] == r->register_texts[i]
                                            : i >= r->register_texts.size();
    if (unchanged) m.reg[i] = r->reg[i];
  }
  // The caller sees doubles; a value it hands back unchanged keeps its extended digits.
  auto keep = [](long double& value, long double kept) {
    if (static_cast<double>(value) == static_cast<double>(kept)) value = kept;
  };
  keep(m.x, r->x);
  keep(m.y, r->y);
  keep(m.z, r->z);
  keep(m.t, r->t);
  keep(m.bx, r->bx);
  return true;
}

void THIOrv61::load_registers(const std::vector<std::string>& registers) {
  // Items past R1199 are read and dropped: reading them changes nothing.
  const std::span<const std::string> items = loaded(registers, kRegisters);
  for (std::size_t i = 0; i < items.size(); ++i) machine_->reg[i] = read_register_item(items[i]);
  register_count_ = static_cast<std::uint16_t>(items.size());
}

void THIOrv61::load_program(std::span<const std::string> program) {
  bool operand_pending = false;
  const std::span<const std::string> items = loaded(program, kProgramSteps);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const std::uint16_t value = operand_pending ? read_program_operand(items[i]) : read_program_code(items[i]);
    operand_pending = !operand_pending && loads_operand(value);
    machine_->program[i] = value;
  }
}

void THIOrv61::write_back_registers(std::vector<std::string>& registers) {
  const Machine& m = *machine_;
  unsigned highest = 0;
  for (unsigned r = kSpareRegister; r >= 1; --r) {
    if (m.reg[r] != 0) {  // NaN counts as not zero
      highest = r;
      break;
    }
  }
  register_count_ = static_cast<std::uint16_t>(highest >= kRegisters - 1 ? kRegisters : highest + 1);

  const std::size_t count = registers.size();
  // A list longer than 1200 lines keeps its length; lines 0 to 1200 are rewritten.
  const std::size_t lines =
      count > kRegisters ? kSpareRegister + 1 : std::max<std::size_t>({15, count, register_count_});
  if (registers.size() < lines) registers.resize(lines);
  for (std::size_t i = 0; i < lines; ++i) registers[i] = register_text(m.reg[i]);
}

// Why the run halts before the marked step it stands on; nothing when it goes on past it (a
// В/О it only looks at, a condition that does not hold).
std::optional<HaltReason> THIOrv61::reason_at_mark() const {
  const Machine& m = *machine_;
  const std::uint16_t step = m.pc;
  if (watch.breakpoints.contains(step)) return HaltReason{HaltKind::Break, step, std::nullopt, std::nullopt};
  if (watch.run_to == step) return HaltReason{HaltKind::RunTo, step, std::nullopt, std::nullopt};
  for (const ConditionalBreakpoint& c : watch.conditions)
    if (c.step == step && c.condition.holds(m)) return HaltReason{HaltKind::Condition, step, std::nullopt, c.index};
  return std::nullopt;
}

// One code alone, code by code: the first code of a run, which runs whatever mark stands on
// its step, or a marked code the run goes on past. A step over a call goes on until the
// call returns, over any other code it halts; the В/О a run waits for halts it.
std::uint64_t THIOrv61::run_one_code(bool first, std::optional<std::uint8_t>& return_depth,
                                     std::optional<HaltReason>& reason) {
  Machine& m = *machine_;
  const std::uint8_t depth = m.return_pointer;
  const Op op = m.decoded[m.pc].single;
  const std::uint64_t done = execute(m, 1, watch);
  if (m.stop) return done;
  if (first && watch.step_over) {
    if ((op == Op::Call || op == Op::IndirectCall) && m.return_pointer > depth) {
      return_depth = m.return_pointer;
    } else {
      m.halt = true;
      m.at_breakpoint = false;
    }
  }
  if (op == Op::Return && return_depth && depth <= *return_depth) {
    m.halt = true;
    m.at_breakpoint = false;
    m.changed_register = -1;
    reason = HaltReason{HaltKind::Return, m.pc, std::nullopt, std::nullopt};
  }
  return done;
}

RunReport THIOrv61::execute_with_limits() {
  Machine& m = *machine_;
  RunReport report;
  std::uint64_t budget = limits.step_budget;
  const std::uint64_t interval = std::max<std::uint64_t>(limits.check_interval, 1);
  const bool watched = watch.watched();
  std::optional<std::uint8_t> return_depth;
  if (watch.until_return) return_depth = m.return_pointer;
  std::optional<HaltReason> reason;
  m.changed_register = -1;
  bool first = true;
  bool go_past = true;  // the run's first code runs whatever mark stands on its step
  std::uint64_t since_check = 0;
  while (true) {
    std::uint64_t done = 0;
    if (go_past && budget != 0) done = run_one_code(first, return_depth, reason);
    first = go_past = false;
    // The rest of the interval: none when the first code alone filled it, so that the
    // check comes after exactly `check_interval` codes.
    const std::uint64_t codes = m.stop || m.halt || budget <= done
                                    ? 0
                                    : std::min(budget - done, interval - std::min(since_check + done, interval));
    if (codes != 0) done += watched ? execute(m, codes, watch) : execute(m, codes);
    report.steps_executed += done;
    budget -= done;
    since_check += done;
    if (m.stop) {
      report.end = m.error ? RunEnd::Error : RunEnd::Stop;
      if (m.error) report.error = m.error_place;
      return report;
    }
    if (m.halt && m.changed_register >= 0) {
      reason = HaltReason{HaltKind::Watch, m.pc, static_cast<unsigned>(m.changed_register), std::nullopt};
    } else if (m.halt && m.at_breakpoint && !reason) {
      reason = reason_at_mark();
      if (!reason) {
        m.halt = m.at_breakpoint = false;
        go_past = true;
      }
    }
    if (!m.halt && budget != 0 && since_check >= interval) {
      since_check = 0;
      if (tail_) tail_->checkpoint(report.steps_executed);
      if (limits.on_check) limits.on_check();
    }
    if (m.halt || budget == 0) {
      report.end = RunEnd::Interrupted;
      report.halt = reason;
      if (reason && reason->kind == HaltKind::Break) report.break_step = reason->step;
      return report;
    }
  }
}

bool THIOrv61::step_back(History& history, std::span<const std::string> program, std::vector<std::string>& registers) {
  if (running_ || !history.undo(*machine_)) return false;
  write_back_registers(registers);
  keep_continuation(program, registers);
  return true;
}

void THIOrv61::request_interrupt() {
  if (running_) machine_->halt = true;
}

RunReport THIOrv61::run(const RunStart& start, std::span<const std::string> program,
                        std::vector<std::string>& registers, MachineIo& io) {
  if (running_) {
    request_interrupt();
    RunReport nested;
    nested.end = RunEnd::Interrupted;
    return nested;
  }
  running_ = true;
  start_run(start, program, registers, io);
  // A history that nothing else makes go code by code is recorded from the run's tail; a
  // key's codes are no steps of the program and leave it alone.
  History* history = watch.history;
  std::optional<HistoryTail> tail;
  if (key_codes.empty() && history != nullptr && !watch.on_code && watch.watched_registers.empty()) {
    tail.emplace(*machine_, io);
    machine_->io = &tail->io();
    watch.history = nullptr;
  }
  tail_ = tail ? &*tail : nullptr;
  last_report_ = key_codes.empty() ? execute_with_limits() : execute_placed_codes(*machine_, key_codes.size());
  if (tail) {
    watch.history = history;
    machine_->io = &io;
    tail->record(*history, last_report_.steps_executed);
    tail_ = nullptr;
  }
  write_back_registers(registers);
  if (last_report_.end == RunEnd::Interrupted) keep_continuation(program, registers);
  machine_->io = nullptr;
  running_ = false;
  return last_report_;
}

}  // namespace mk61x
