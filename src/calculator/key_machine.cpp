#include "calculator/key_machine.h"

#include <algorithm>
#include <mutex>
#include <span>
#include <utility>

#include "calculator/calculator_core.h"
#include "calculator/key_display.h"
#include "calculator/key_entry.h"
#include "calculator/machine_outcome.h"
#include "calculator/value_texts.h"
#include "engine/code_table.h"

namespace mk61x {
namespace {

std::uint16_t within_memory(std::uint32_t step) { return static_cast<std::uint16_t>(std::min(step, kStopStep)); }

// A key's own run, of its codes or of none, is no run of the program: it has no trace,
// breakpoint, condition, watch or history.
void forget_debugging(RunRequest& request) {
  request.trace = false;
  request.breakpoints.clear();
  request.conditional_breaks.clear();
  request.watches.clear();
  request.run_to.reset();
  request.until_return = false;
  request.step_over = false;
  request.keep_history = false;
}

// The stack's rows of the start values; the key machine keeps the step itself.
constexpr std::span<const StartValueRow> kStackRows = std::span(kStartValueRows).subspan(1);

}  // namespace

KeyMachine::KeyMachine(Calculator& calculator) : calculator_(calculator), entry_(std::make_unique<KeyEntry>()) {}

KeyMachine::~KeyMachine() = default;

KeyMode KeyMachine::mode() const { return entry_->mode(); }

void KeyMachine::set_mode(KeyMode mode) { entry_->set_mode(mode); }

// The step box: what the key machine showed there, or nothing, leaves the step counter; a
// typed step is taken as a run takes it (modulo 65536, at most 12000).
std::uint16_t KeyMachine::step_of(const std::string& box) const {
  if (box.empty() || box == shown_.step) return step_;
  return within_memory(static_cast<std::uint16_t>(step_of_text(box)));
}

// A run request from the boxes: a stack box as the key machine showed it asks for the
// machine's own value (an empty text, which a run takes as "keep what you hold"); a typed
// one is taken. The step is the machine's too: the step counter, kept in it beforehand.
RunRequest KeyMachine::request_of(const RunRequest& boxes) const {
  RunRequest request = boxes;
  request.datum.reset();
  request.key_codes.clear();
  request.start.step.clear();
  for (const StartValueRow& row : kStackRows) {
    std::string& text = request.start.*row.text;
    if (text == shown_.*row.text) text.clear();
  }
  return request;
}

// The next run starts on the step counter and goes on with the machine kept between keys:
// the step a run starts on when its box asks for none, and the continuation's step and
// program (the program may have changed since, key by key or from the editor).
void KeyMachine::keep_step_in_machine() {
  Calculator::Core& core = calculator_.core();
  core.carried.step = step_;
  std::optional<Continuation> continuation = core.engine.take_continuation();
  if (!continuation) return;
  continuation->pc = step_;
  {
    const std::lock_guard lock(core.lists);
    const std::span<const std::string> program =
        std::span(core.program).first(std::min<std::size_t>(core.program.size(), kProgramSteps));
    if (!std::ranges::equal(program, continuation->program_items))
      continuation->program_items.assign(program.begin(), program.end());
  }
  core.engine.set_continuation(std::move(continuation));
}

// Values typed into the stack boxes reach the machine before a key that acts on it: a run
// of no code at all takes them.
bool KeyMachine::take_typed_boxes(const RunRequest& boxes, RunIo& io) {
  RunRequest request = request_of(boxes);
  if (std::all_of(kStackRows.begin(), kStackRows.end(),
                  [&](const StartValueRow& row) { return (request.start.*row.text).empty(); }))
    return false;
  keep_step_in_machine();
  request.step_budget = 0;
  forget_debugging(request);
  const StartValues taken = calculator_.run(request, io).shown();
  for (const StartValueRow& row : kStackRows) shown_.*row.text = taken.*row.text;
  return true;
}

KeyResult KeyMachine::press(Key key, const RunRequest& boxes, RunIo& io) {
  if (calculator_.running()) {
    // No key acts while a run goes on; С/П halts it.
    if (key == Key::RunStop) calculator_.interrupt();
    return now(boxes);
  }
  if (left_by_run_) {
    // A run that stopped keeps no continuation of its own: the keys go on from its machine.
    THIOrv61& engine = calculator_.core().engine;
    if (!engine.continuation())
      engine.set_continuation(engine.machine_at(step_, calculator_.program_list(), *left_by_run_));
    left_by_run_.reset();
  }
  step_ = step_of(boxes.start.step);
  error_.reset();
  const KeyCommand command = entry_->press(key);
  using Act = KeyCommand::Act;
  const bool programming = entry_->mode() == KeyMode::Programming;
  // The keys that run something take what was typed into the boxes with their run.
  if (command.act == Act::RunStop) return program_run(boxes, boxes.step_budget);
  if (command.act == Act::StepOne) {
    one_step_ = true;
    return program_run(boxes, 1);
  }
  if (command.act == Act::Code && !programming) return run_code(command.code, command.operand, boxes, io);
  take_typed_boxes(boxes, io);
  switch (command.act) {
    case Act::StepForward: return moved_to(within_memory(step_ + 1u), boxes);
    case Act::StepBack: return moved_to(step_ > 0 ? static_cast<std::uint16_t>(step_ - 1) : 0, boxes);
    case Act::Return: return moved_to(0, boxes);
    case Act::Goto: return moved_to(within_memory(command.operand.value_or(0)), boxes);
    case Act::Code:
      return write(command.code, command.operand ? std::optional(command.operand_digits) : std::nullopt, boxes);
    default: return moved_to(step_, boxes);
  }
}

KeyResult KeyMachine::press_and_run(Key key, const RunRequest& boxes, RunIo& io) {
  KeyResult result = press(key, boxes, io);
  if (!result.run) return result;
  return run_done(calculator_.run(*result.run, io));
}

KeyResult KeyMachine::now(const RunRequest& boxes) const {
  KeyResult result;
  result.outcome =
      machine_outcome(calculator_.core().engine, step_, calculator_.register_list(), calculator_.register_count());
  result.outcome.error = error_;
  if (error_) result.outcome.status = RunStatus::Error;
  result.boxes = boxes.start;
  result.boxes.step = std::to_string(step_);
  result.display = display();
  return result;
}

// The boxes after a key that ran nothing: the step counter, and the stack as the boxes held
// it, a typed value as the machine took it.
KeyResult KeyMachine::moved_to(std::uint16_t step, const RunRequest& boxes) {
  step_ = step;
  keep_step_in_machine();
  KeyResult result = now(boxes);
  for (const StartValueRow& row : kStackRows)
    if (!(result.boxes.*row.text).empty()) result.boxes.*row.text = shown_.*row.text;
  shown_.step = result.boxes.step;
  return result;
}

// ПРГ: the code, and its operand in the next step as its digits were typed, at the step
// counter, which moves past them. The program grows with С/П steps, as the memory past a program holds, up to there.
KeyResult KeyMachine::write(std::uint16_t code, std::optional<std::string> operand, const RunRequest& boxes) {
  const std::size_t cells = operand ? 2 : 1;
  const bool fits = step_ + cells <= kProgramSteps;
  if (fits) {
    std::vector<std::string> program = calculator_.program_list();
    if (program.size() < step_ + cells) program.resize(step_ + cells, code_text(kStopCode));
    program[step_] = code_text(code);
    if (operand) program[step_ + 1] = *operand;
    calculator_.store_program_list(std::move(program));
  }
  KeyResult result = moved_to(static_cast<std::uint16_t>(fits ? step_ + cells : step_), boxes);
  result.program_changed = fits;
  return result;
}

// АВТ: the code runs at the step counter as a program holding it there runs it. The counter
// stays where it was when the code went on past its cells, and follows it where it jumped.
KeyResult KeyMachine::run_code(std::uint16_t code, std::optional<std::uint32_t> operand, const RunRequest& boxes,
                               RunIo& io) {
  std::vector<std::uint16_t> codes{code};
  if (operand) codes.push_back(static_cast<std::uint16_t>(*operand));
  const std::uint16_t counter = step_;
  // Where the engine places them: at the counter, or just before it where they would reach
  // past step 12000.
  step_ = static_cast<std::uint16_t>(std::min<std::size_t>(step_, kStopStep + 1 - codes.size()));
  keep_step_in_machine();
  RunRequest request = request_of(boxes);
  request.key_codes = codes;
  forget_debugging(request);
  RunOutcome outcome = calculator_.run(request, io);
  const bool went_on = outcome.step == static_cast<std::int32_t>(step_ + codes.size());
  step_ = went_on ? counter : within_memory(static_cast<std::uint32_t>(outcome.step));
  // The key has done what it does: no run is left halted.
  if (outcome.status == RunStatus::Interrupted) outcome.status = RunStatus::Stop;
  return after_run(std::move(outcome));
}

KeyResult KeyMachine::program_run(const RunRequest& boxes, std::uint64_t budget) {
  keep_step_in_machine();
  KeyResult result = now(boxes);
  RunRequest request = request_of(boxes);
  request.step_budget = std::min(budget, boxes.step_budget);
  result.run = std::move(request);
  return result;
}

void KeyMachine::run_ended(const RunOutcome& outcome) {
  step_ = within_memory(static_cast<std::uint32_t>(std::max(outcome.step, 0)));
  shown_ = outcome.shown();
  left_by_run_ = outcome.registers;
}

KeyResult KeyMachine::run_done(const RunOutcome& run) {
  RunOutcome outcome = run;
  step_ = within_memory(static_cast<std::uint32_t>(std::max(outcome.step, 0)));
  // ПП's one code is all it asked for.
  if (std::exchange(one_step_, false) && outcome.status == RunStatus::Interrupted && outcome.steps_executed == 1)
    outcome.status = RunStatus::Stop;
  return after_run(std::move(outcome));
}

// The machine as the run left it goes on from the step counter at the next run, whoever
// starts it.
KeyResult KeyMachine::after_run(RunOutcome outcome) {
  error_ = outcome.error;
  Calculator::Core& core = calculator_.core();
  // A run that halted has left its continuation; one that stopped has not.
  std::optional<Continuation> continuation = core.engine.take_continuation();
  if (!continuation) continuation = core.engine.machine_at(step_, calculator_.program_list(), outcome.registers);
  continuation->pc = step_;
  core.engine.set_continuation(std::move(continuation));
  core.carried.step = step_;
  outcome.step = step_;
  KeyResult result;
  result.boxes = outcome.shown();
  shown_ = result.boxes;
  result.outcome = std::move(outcome);
  result.display = display();
  return result;
}

KeyDisplay KeyMachine::display() const {
  KeyDisplay display;
  display.mode = entry_->mode();
  display.f = entry_->prefix() == Prefix::F;
  display.k = entry_->prefix() == Prefix::K;
  display.error = error_;
  const std::string pending = entry_->pending();
  if (display.mode == KeyMode::Programming)
    display.text = programming_display(calculator_.program_list(), step_, pending);
  else if (error_) display.text = kErrorDisplay;
  else if (!pending.empty()) display.text = pending;
  else display.text = automatic_display(calculator_.core().engine.machine());
  return display;
}

}  // namespace mk61x
