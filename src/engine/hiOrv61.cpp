#include "engine/hiOrv61.h"

#include <algorithm>
#include <vector>

#include "engine/item_reading.h"
#include "engine/register_text.h"
#include "engine/run_loop.h"

namespace mk61x {

class THIOrv61::Io final : public MachineIo {
 public:
  explicit Io(THIOrv61& owner) : owner_(owner) {}
  double input() override {
    return owner_.links.input ? owner_.links.input().to_real() : owner_.properties.input;
  }
  void output(double x) override {
    if (owner_.onOutput) owner_.onOutput(x);
  }

 private:
  THIOrv61& owner_;
};

// What an interrupted run leaves for the run that continues it.
struct THIOrv61::Resume {
  std::uint16_t pc;
  std::array<std::uint16_t, kReturnCells> returns;
  std::uint8_t return_pointer;
  EntryState entry;
  long double x, y, z, t, bx;
  std::array<long double, kRegisters + 1> reg;
  std::vector<std::string> register_texts;  // the list as written back
  std::vector<std::string> program_items;
};

namespace {

std::vector<std::string> items_of(const ListObject* list, std::size_t limit) {
  std::vector<std::string> items;
  if (!list) return items;
  for (std::size_t i = 0; i < limit; ++i) {
    const std::string* item = list->get(i);
    if (!item) break;
    items.push_back(*item);
  }
  return items;
}

double pull_real(const std::function<TData()>& link, double property) {
  return link ? link().to_real() : property;
}

std::int32_t pull_integer(const std::function<TData()>& link, std::int32_t property) {
  return link ? link().to_integer() : property;
}

AngleUnit angle_unit(std::int32_t mode) {
  switch (mode) {
    case 1: return AngleUnit::Degrees;
    case 2: return AngleUnit::Grads;
    default: return AngleUnit::Radians;
  }
}

}  // namespace

THIOrv61::THIOrv61() : machine_(std::make_unique<Machine>()), io_(std::make_unique<Io>(*this)) {
  machine_->program.fill(kStopCode);
  machine_->reg.fill(0);
  machine_->returns.fill(1);
  machine_->entry.text.reserve(64);
  machine_->io = io_.get();
}

THIOrv61::~THIOrv61() = default;

void THIOrv61::start_run() {
  Machine& m = *machine_;
  m.program.fill(kStopCode);
  m.program[kStopStep + 1] = kBeyondMemoryCode;
  m.reg.fill(0);
  m.returns.fill(1);
  m.return_pointer = 0;
  m.bx = m.x = m.y = m.z = m.t = 0;
  m.angle = angle_unit(pull_integer(links.angle_mode, properties.angle_mode));

  m.bx = pull_real(links.bx, properties.bx);
  m.t = pull_real(links.t, properties.t);
  m.z = pull_real(links.z, properties.z);
  m.y = pull_real(links.y, properties.y);
  m.x = pull_real(links.x, properties.x);
  // Kept modulo 65536, the whole value; a start beyond the program goes to step 12000,
  // which holds С/П.
  const std::uint16_t step =
      links.step ? links.step().to_uint16_wrapping() : static_cast<std::uint16_t>(properties.step);
  m.pc = std::min<std::uint16_t>(step, kStopStep);

  ListObject* registers = links.registers ? links.registers() : nullptr;
  ListObject* program = links.program ? links.program() : nullptr;
  load_registers(registers);
  load_program(program);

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
  resume_if_unchanged(program, registers);
  prepare_run(m);
}

void THIOrv61::keep_for_resume(ListObject* program, ListObject* registers) {
  const Machine& m = *machine_;
  resume_ = std::make_unique<Resume>(Resume{m.pc, m.returns, m.return_pointer, m.entry, m.x, m.y, m.z, m.t, m.bx,
                                            m.reg, items_of(registers, kRegisters),
                                            items_of(program, kProgramSteps)});
}

// A run that starts on the step where an interrupted run halted, with the same program,
// continues that run: what the caller did not change keeps its full precision.
void THIOrv61::resume_if_unchanged(ListObject* program, ListObject* registers) {
  std::unique_ptr<Resume> r = std::move(resume_);
  Machine& m = *machine_;
  if (!r || m.pc != r->pc || items_of(program, kProgramSteps) != r->program_items) return;
  m.returns = r->returns;
  m.return_pointer = r->return_pointer;
  m.entry = r->entry;
  m.reg[kSpareRegister] = r->reg[kSpareRegister];
  const std::vector<std::string> texts = items_of(registers, kRegisters);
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
}

void THIOrv61::load_registers(ListObject* registers) {
  register_count_ = 0;
  if (!registers) return;
  // Items past R1199 are read and dropped: reading them changes nothing.
  std::size_t i = 0;
  for (; i < kRegisters; ++i) {
    const std::string* item = registers->get(i);
    if (!item) break;
    machine_->reg[i] = read_register_item(*item);
  }
  register_count_ = static_cast<std::uint16_t>(i);
}

void THIOrv61::load_program(ListObject* program) {
  if (!program) return;
  bool operand_pending = false;
  for (std::size_t i = 0; i < kProgramSteps; ++i) {
    const std::string* item = program->get(i);
    if (!item) break;
    const std::uint16_t value = operand_pending ? read_program_operand(*item) : read_program_code(*item);
    operand_pending = !operand_pending && loads_operand(value);
    machine_->program[i] = value;
  }
}

void THIOrv61::write_back_registers(ListObject* registers) {
  const Machine& m = *machine_;
  unsigned highest = 0;
  for (unsigned r = kSpareRegister; r >= 1; --r) {
    if (m.reg[r] != 0) {  // NaN counts as not zero
      highest = r;
      break;
    }
  }
  register_count_ = static_cast<std::uint16_t>(highest >= kRegisters - 1 ? kRegisters : highest + 1);
  if (!registers) return;

  const std::size_t count = registers->count();
  // A list longer than 1200 lines keeps its length; lines 0 to 1200 are rewritten.
  const std::size_t lines = count > kRegisters ? kSpareRegister + 1
                                               : std::max<std::size_t>({15, count, register_count_});
  for (std::size_t i = 0; i < lines; ++i) {
    std::string text = register_text(m.reg[i]);
    if (i < count) registers->set(i, std::move(text));
    else registers->append(std::move(text));
  }
}

RunReport THIOrv61::execute_with_limits() {
  Machine& m = *machine_;
  RunReport report;
  std::uint64_t budget = limits.step_budget;
  const std::uint64_t interval = std::max<std::uint64_t>(limits.check_interval, 1);
  const bool watched = watch.active();
  while (true) {
    const std::uint64_t codes = std::min(budget, interval);
    const std::uint64_t done = watched ? execute(m, codes, watch) : execute(m, codes);
    report.steps_executed += done;
    budget -= done;
    if (m.stop) {
      report.end = m.error ? RunEnd::Error : RunEnd::Stop;
      if (m.error) report.error = m.error_place;
      return report;
    }
    if (!m.halt && budget != 0 && limits.on_check) limits.on_check();
    if (m.halt || budget == 0) {
      report.end = RunEnd::Interrupted;
      if (m.at_breakpoint) report.break_step = m.pc;
      return report;
    }
  }
}

void THIOrv61::request_interrupt() {
  if (running_) machine_->halt = true;
}

RunReport THIOrv61::doRun() {
  if (running_) {
    request_interrupt();
    RunReport nested;
    nested.end = RunEnd::Interrupted;
    return nested;
  }
  running_ = true;
  start_run();
  last_report_ = execute_with_limits();
  ListObject* registers = links.registers ? links.registers() : nullptr;
  write_back_registers(registers);
  if (last_report_.end == RunEnd::Interrupted) keep_for_resume(links.program ? links.program() : nullptr, registers);
  const double x = static_cast<double>(machine_->x);
  if (last_report_.end == RunEnd::Error) {
    if (onError) onError(x);
  } else if (onStop) {
    onStop(x);
  }
  // Idle again only once the closing event has fired.
  running_ = false;
  return last_report_;
}

}  // namespace mk61x
