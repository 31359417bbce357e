#include "calculator/calculator.h"

#include <algorithm>

#include "asm/assembler.h"
#include "asm/text_check.h"
#include "base/text_rules.h"
#include "text/mnemonic_table.h"
#include "text/register_listing_builder.h"

namespace mk61x {

BoxTexts RunOutcome::box_texts() const {
  return {TData(step).to_text(), TData(x).to_text(),  TData(y).to_text(),
          TData(z).to_text(),    TData(t).to_text(), TData(bx).to_text()};
}

namespace {

// The mnemonic column of the listing, without its spaces.
std::string_view mnemonic_of(std::uint16_t code) {
  static const MnemonicTable table;
  return trim(table.entry(code));
}

std::vector<std::string> first_items(const std::vector<std::string>& items, std::size_t most) {
  return {items.begin(), items.begin() + static_cast<std::ptrdiff_t>(std::min(items.size(), most))};
}

}  // namespace

Calculator::Calculator() {
  container_.add_listener(*this);
  container_.input = [this] {
    TData text(io_ != nullptr ? io_->input_text() : std::string("0"));
    poll_interrupt();  // the user may have asked for a halt while a prompt waited
    return text;
  };
  container_.engine().limits.on_check = [this] { poll_interrupt(); };
}

Calculator::~Calculator() { container_.remove_listener(*this); }

Calculator::StoredText Calculator::store_program_text(std::vector<std::string> editor_lines,
                                                     std::span<const std::size_t> unmapped_by_line) {
  clear_program();
  {
    const StringList source(std::move(editor_lines));
    preprocessor_.run(source);
  }
  if (preprocessor_.too_long()) return {.stored = false, .warnings = {}};
  StoredText stored{.warnings = check_prepared_text(unmapped_by_line)};
  StringList codes;
  assemble_now(preprocessor_.prepared_lines(), codes);
  store_program_list(codes.take_items());
  return stored;
}

std::vector<TextWarning> Calculator::check_prepared_text(std::span<const std::size_t> unmapped_by_line) const {
  return check_program_text(preprocessor_, alias_table_, unmapped_by_line);
}

void Calculator::store_program_list(std::vector<std::string> items) {
  const std::lock_guard lock(lists_);
  program_ = std::move(items);
}

void Calculator::clear_program() {
  const std::lock_guard lock(lists_);
  program_.clear();
}

std::vector<std::string> Calculator::program_list() const {
  const std::lock_guard lock(lists_);
  return program_;
}

void Calculator::store_registers(const std::vector<std::string>& editor_lines) {
  // The empty line after a final line break ends the last register's line; it is none of its
  // own, so a register file stored and listed again has as many lines as before.
  std::size_t lines = editor_lines.size();
  if (lines > 0 && editor_lines.back().empty()) --lines;
  std::vector<std::string> values;
  values.reserve(lines);
  for (std::size_t i = 0; i < lines; ++i) values.push_back(register_value_of_line(editor_lines[i]));
  store_register_list(std::move(values));
}

void Calculator::store_register_list(std::vector<std::string> items) {
  const std::lock_guard lock(lists_);
  registers_ = std::move(items);
}

void Calculator::clear_registers() {
  const std::lock_guard lock(lists_);
  registers_.clear();
}

std::vector<std::string> Calculator::register_list() const {
  const std::lock_guard lock(lists_);
  return registers_;
}

std::int32_t Calculator::register_count() const {
  const std::lock_guard lock(lists_);
  return register_count_;
}

TData Calculator::last_output() const {
  const std::lock_guard lock(lists_);
  return last_output_;
}

RunOutcome Calculator::run(const RunRequest& request, RunIo& io) {
  if (running_.exchange(true, std::memory_order_acq_rel)) {
    // From inside the run: the request halts it, as С/П does.
    interrupt();
    RunOutcome nested;
    nested.end = RunEnd::Interrupted;
    return nested;
  }
  {
    // What the engine reads: the first 12000 program items, the first 1200 registers and,
    // so that the write-back keeps a longer list's length, one more.
    const std::lock_guard lock(lists_);
    container_.program_list() = StringList(first_items(program_, kProgramSteps));
    container_.register_list() = StringList(first_items(registers_, kRegisters + 1));
  }
  io_ = &io;
  const BoxTexts& b = request.boxes;
  const StartValues shown{TData(b.step), TData(b.x), TData(b.y), TData(b.z), TData(b.t), TData(b.bx)};
  container_.angle_mode = [angle = request.angle] { return TData(static_cast<std::int32_t>(angle)); };
  THIOrv61& engine = container_.engine();
  engine.limits.step_budget = request.step_budget;
  engine.watch.breakpoints = request.breakpoints;
  engine.watch.on_code = nullptr;
  if (request.trace) {
    engine.watch.on_code = [&io](const ExecutedCode& executed, const Machine& m) {
      io.code_executed({executed.step, executed.code, executed.operand, mnemonic_of(executed.code), m.x, m.y});
    };
  }
  container_.run(shown, TData(request.datum.value_or(std::string())));
  engine.watch.on_code = nullptr;
  io_ = nullptr;

  const RunReport& report = container_.engine().last_report();
  RunOutcome outcome{.end = report.end,
                     .steps_executed = report.steps_executed,
                     .step = container_.step(),
                     .x = container_.x(),
                     .y = container_.y(),
                     .z = container_.z(),
                     .t = container_.t(),
                     .bx = container_.bx(),
                     .registers = {},
                     .register_count = container_.register_count(),
                     .error = std::nullopt,
                     .break_step = report.break_step};
  if (report.error) {
    const ErrorPlace& place = *report.error;
    outcome.error = RunError{place.cause, place.step, place.code, std::string(mnemonic_of(place.code))};
  }
  {
    // The written-back lines take their places; lines past them stay as they were.
    const std::lock_guard lock(lists_);
    std::vector<std::string> written = container_.register_list().take_items();
    if (registers_.size() < written.size()) registers_.resize(written.size());
    std::move(written.begin(), written.end(), registers_.begin());
    outcome.registers = registers_;
    register_count_ = outcome.register_count;
    last_output_ = container_.last_output();
  }
  // A halt asked for before the run began (the request may wait for the run's thread) was
  // taken by this run; one asked for later came too late for it.
  interrupt_requested_.store(false, std::memory_order_relaxed);
  running_.store(false, std::memory_order_release);
  return outcome;
}

void Calculator::cell_stored(StartCell cell, const TData& value) {
  // Before the run: the values the request took. After it the final values come the same
  // way; the outcome carries those.
  if (io_ != nullptr && !container_.engine().running()) io_->start_value_taken(cell, value.to_text());
}

void Calculator::output(double x) {
  io_->output(x);
  poll_interrupt();
}

void Calculator::poll_interrupt() {
  if (interrupt_requested_.load(std::memory_order_relaxed)) container_.engine().request_interrupt();
}

}  // namespace mk61x
