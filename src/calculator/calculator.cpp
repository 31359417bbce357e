#include "calculator/calculator.h"

#include <algorithm>

#include "asm/alias_table.h"
#include "asm/assembler.h"
#include "asm/program_check.h"
#include "base/list_object.h"
#include "base/number_text.h"
#include "base/string_rules.h"
#include "calculator/calculator_core.h"
#include "calculator/debugging_run.h"
#include "calculator/machine_outcome.h"
#include "calculator/program_text.h"
#include "calculator/warnings_of.h"
#include "engine/code_table.h"
#include "text/register_listing_builder.h"

namespace mk61x {

static_assert(Calculator::kStopStep == mk61x::kStopStep);
static_assert(Calculator::kMostPreparedLines == kMaxPreparedLines);

namespace {

constexpr Angle kMachineAngles[] = {Angle::Radians, Angle::Degrees, Angle::Grads};              // by AngleUnit
constexpr RunStatus kStatuses[] = {RunStatus::Stop, RunStatus::Error, RunStatus::Interrupted};  // by RunEnd

// The step box's text as the step counter keeps it: its leading sign and digits, however
// many, modulo 65536.
std::uint16_t step_counter_of(std::string_view text) {
  std::size_t i = 0;
  bool negative = false;
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
    negative = text[0] == '-';
    i = 1;
  }
  std::uint16_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    value = static_cast<std::uint16_t>(value * 10u + static_cast<unsigned>(text[i] - '0'));
  return negative ? static_cast<std::uint16_t>(0u - value) : value;
}

// The start values of a run: a box whose text differs from the request's datum is taken
// (and the face told so, in the table's order); every other value is the one carried over.
RunStart select_start(const RunRequest& request, const RunStart& carried, RunIo& io) {
  const std::string datum = request.datum.value_or(std::string());
  RunStart start = carried;
  start.angle = kMachineAngles[static_cast<std::size_t>(request.angle)];
  for (const StartValueRow& row : kStartValueRows) {
    const std::string& box = request.start.*row.text;
    if (box == datum) continue;
    io.start_value_taken(row.value, box);
    switch (row.value) {
      case StartValue::Step: start.step = step_counter_of(box); break;
      case StartValue::X: start.x = text_to_number(box); break;
      case StartValue::Y: start.y = text_to_number(box); break;
      case StartValue::Z: start.z = text_to_number(box); break;
      case StartValue::T: start.t = text_to_number(box); break;
      case StartValue::Bx: start.bx = text_to_number(box); break;
    }
  }
  return start;
}

}  // namespace

// "Input" and "Output" of the running program, between the machine and the face.
class Calculator::Exchange final : public MachineIo {
 public:
  Exchange(Calculator& calculator, RunIo& io) : calculator_(calculator), io_(io) {}

  double input() override {
    const std::string text = io_.input_text();
    calculator_.poll_interrupt();  // the user may have asked for a halt while a prompt waited
    return text_to_number(text);
  }
  void output(double x) override {
    last_output = x;
    io_.output(x);
    calculator_.poll_interrupt();
  }

  std::optional<double> last_output;

 private:
  Calculator& calculator_;
  RunIo& io_;
};

Calculator::Calculator() : core_(std::make_unique<Core>()) {
  core_->engine.limits.on_check = [this] { poll_interrupt(); };
}

Calculator::~Calculator() = default;

Calculator::StoredText Calculator::store_program_text(std::vector<std::string> editor_lines,
                                                      std::span<const std::size_t> unmapped_by_line) {
  clear_program();
  std::string text = joined_lines(editor_lines);
  TextPreprocessor& preprocessor = core_->preprocessor;
  preprocessor.run(StringList(std::move(editor_lines)));
  if (preprocessor.too_long()) return {.stored = false, .warnings = {}};
  StoredText stored{.warnings = warnings_of(check_program_text(preprocessor, AliasTable::builtin(), unmapped_by_line))};
  StringList codes;
  assemble_now(preprocessor.prepared_lines(), codes);
  core_->set_program(codes.take_items(), std::move(text), step_lines_of(preprocessor));
  return stored;
}

std::vector<Warning> Calculator::store_program_list(std::vector<std::string> items,
                                                    std::span<const std::size_t> unmapped_by_line) {
  core_->set_program(std::move(items));
  return lost_character_warnings(unmapped_by_line);
}

void Calculator::clear_program() {
  const std::lock_guard lock(core_->lists);
  core_->program.clear();
  core_->program_text.reset();
  core_->step_lines.reset();
}

std::vector<std::string> Calculator::program_list() const {
  const std::lock_guard lock(core_->lists);
  return core_->program;
}

Calculator::Listing Calculator::listing(const ListingColumns& columns) {
  Listing listing;
  const ListingOptions options{.numbers = columns.numbers, .mnemonics = columns.mnemonics, .codes = columns.codes};
  core_->listing.on_progress([&listing](int step) { listing.steps = static_cast<std::size_t>(step) + 1; });
  core_->listing.build(StringList(program_list()), options, append_to(core_->preprocessor.prepared_lines()),
                       [&listing](const std::string& line) { listing.lines.push_back(line); });
  core_->listing.on_progress(nullptr);
  return listing;
}

std::vector<Warning> Calculator::store_registers(std::vector<std::string> editor_lines,
                                                 std::span<const std::size_t> unmapped_by_line) {
  // The empty line after a final line break ends the last register's line; it is none of its
  // own, so a register file stored and listed again has as many lines as before.
  if (!editor_lines.empty() && editor_lines.back().empty()) editor_lines.pop_back();
  std::vector<Warning> warnings = register_line_warnings(editor_lines, unmapped_by_line);
  // Each line becomes its value in place: a file of 200000 lines is never held twice.
  for (std::string& line : editor_lines) line = register_value_of_line(line);
  store_register_list(std::move(editor_lines));
  return warnings;
}

void Calculator::store_register_list(std::vector<std::string> items) {
  const std::lock_guard lock(core_->lists);
  core_->registers = std::move(items);
}

void Calculator::clear_registers() {
  const std::lock_guard lock(core_->lists);
  core_->registers.clear();
}

std::vector<std::string> Calculator::register_list() const {
  const std::lock_guard lock(core_->lists);
  return core_->registers;
}

std::int32_t Calculator::register_count() const {
  const std::lock_guard lock(core_->lists);
  return core_->register_count;
}

void for_each_register_line(const std::vector<std::string>& registers, const RegisterViewOptions& options,
                            const std::function<void(const std::string&)>& line) {
  RegisterListingBuilder().build(registers, {.raw = !options.normalised, .trimmed = options.trimmed}, line);
}

std::optional<double> Calculator::last_output() const {
  const std::lock_guard lock(core_->lists);
  return core_->last_output;
}

RunOutcome Calculator::run(const RunRequest& request, RunIo& io) {
  if (running_.exchange(true, std::memory_order_acq_rel)) {
    // From inside the run: the request halts it, as С/П does.
    interrupt();
    RunOutcome nested;
    nested.status = RunStatus::Interrupted;
    return nested;
  }
  Core& core = *core_;
  // What the engine reads: the first 12000 program items, the first 1200 registers and,
  // so that the write-back keeps a longer list's length, one more.
  std::vector<std::string> program, registers;
  std::optional<std::vector<std::size_t>> step_lines;
  {
    const std::lock_guard lock(core.lists);
    program = first_items(core.program, kProgramSteps);
    registers = first_items(core.registers, kRegisters + 1);
    step_lines = core.step_lines;
  }
  const RunStart start = select_start(request, core.carried, io);
  THIOrv61& engine = core.engine;
  engine.key_codes = request.key_codes;
  engine.limits.step_budget = request.step_budget;
  watch_run(core, request, io, step_lines);
  Exchange exchange(*this, io);
  const RunReport report = engine.run(start, program, registers, exchange);
  engine.watch.on_code = nullptr;
  core.carry_from_engine(start.angle);

  RunOutcome outcome = machine_outcome(engine, engine.step(), {}, engine.register_count());
  outcome.status = kStatuses[static_cast<std::size_t>(report.end)];
  outcome.steps_executed = report.steps_executed;
  outcome.start_step = std::min<std::int32_t>(start.step, kStopStep);
  outcome.break_step = report.break_step;
  describe_end(request, report, step_lines, outcome);
  {
    // The written-back lines take their places; lines past them stay as they were.
    const std::lock_guard lock(core.lists);
    if (core.registers.size() < registers.size()) core.registers.resize(registers.size());
    std::move(registers.begin(), registers.end(), core.registers.begin());
    outcome.registers = core.registers;
    core.register_count = outcome.register_count;
    if (exchange.last_output) core.last_output = exchange.last_output;
  }
  // A halt asked for before the run began (the request may wait for the run's thread) was
  // taken by this run; one asked for later came too late for it.
  interrupt_requested_.store(false, std::memory_order_relaxed);
  running_.store(false, std::memory_order_release);
  return outcome;
}

void Calculator::poll_interrupt() {
  if (interrupt_requested_.load(std::memory_order_relaxed)) core_->engine.request_interrupt();
}

}  // namespace mk61x
