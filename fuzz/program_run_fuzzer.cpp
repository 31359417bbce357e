// A program list of any items loads, runs within a step budget and writes the registers
// back. Halted anywhere, by the budget (the headless runner) or by an interrupt request
// (the window's С/П during a run), and continued, it ends exactly as the run without the halt.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "calculator/calculator.h"
#include "calculator/calculator_core.h"
#include "engine/register_text.h"
#include "fuzz_support.h"

namespace mk61x::fuzz {
namespace {

constexpr std::uint64_t kBudget = 20'000;

// The same value, NaN for NaN, and -0 told apart from +0.
bool same(long double a, long double b) {
  if (std::isnan(a)) return std::isnan(b);
  return a == b && std::signbit(a) == std::signbit(b);
}

bool same_machine(const Machine& a, const Machine& b) {
  if (!same(a.x, b.x) || !same(a.y, b.y) || !same(a.z, b.z) || !same(a.t, b.t) || !same(a.bx, b.bx)) return false;
  for (std::size_t i = 0; i < a.reg.size(); ++i)
    if (!same(a.reg[i], b.reg[i])) return false;
  return a.pc == b.pc && a.returns == b.returns && a.return_pointer == b.return_pointer &&
         a.entry.open == b.entry.open && a.entry.exponent == b.entry.exponent && a.entry.text == b.entry.text &&
         a.entry.exponent_digits == b.entry.exponent_digits && a.entry.exponent_count == b.entry.exponent_count &&
         a.entry.base_exponent == b.entry.base_exponent && a.random_state == b.random_state;
}

bool is_zero_text(const std::string& line) { return line == register_text(0.0L) || line == register_text(-0.0L); }

// The write-back never shortens the list, so a halt halfway may leave more lines than the
// whole run: those can only hold registers that are zero again at the end.
bool same_register_lines(const std::vector<std::string>& whole, const std::vector<std::string>& continued) {
  if (continued.size() < whole.size() || !std::equal(whole.begin(), whole.end(), continued.begin())) return false;
  return std::all_of(continued.begin() + static_cast<std::ptrdiff_t>(whole.size()), continued.end(), is_zero_text);
}

// Every "Input" reads the field's text "-2.5".
struct FieldIo final : RunIo {
  std::string input_text() override { return "-2.5"; }
};

void check_run(const Calculator& c, const RunOutcome& outcome) {
  const Machine& m = c.core().engine.machine();
  require(m.x <= kLimit && m.x >= -kLimit, "X stays within 1E300 after every code");
  require(outcome.step >= 0 && outcome.step <= 12001, "the step counter stays in program memory");
  require(outcome.registers.size() >= 15, "at least 15 register lines are written back");
  for (const std::string& line : outcome.registers)
    require(line.size() == 23 || line == "Nan" || line == "+Inf" || line == "-Inf",
            "register texts are 23 characters long");
}

}  // namespace
}  // namespace mk61x::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace mk61x;
  using namespace mk61x::fuzz;
  const std::string_view bytes = bytes_of(data, size);
  const std::vector<std::string> items = lines_of(bytes);
  const std::size_t hash = std::hash<std::string_view>{}(bytes);
  RunRequest request;
  request.angle = static_cast<AngleUnit>(hash % 3);
  FieldIo io;

  Calculator whole;
  whole.store_program_list(items);
  request.step_budget = kBudget;
  const RunOutcome full = whole.run(request, io);
  check_run(whole, full);
  require(full.steps_executed <= kBudget, "a run keeps its step budget");
  if (full.steps_executed < 2) return 0;

  // Halt after `first` codes, then continue with the rest of the budget.
  const std::uint64_t first = 1 + (hash >> 2) % (full.steps_executed - 1);
  Calculator halted;
  halted.store_program_list(items);
  RunLimits& limits = halted.core().engine.limits;
  const std::function<void()> poll = limits.on_check;
  if (hash & 0x100) {
    request.step_budget = first;
  } else {
    limits.check_interval = first;
    limits.on_check = [&] {
      halted.run(request, io);  // a run request during a run halts it
      poll();
    };
  }
  const RunOutcome before = halted.run(request, io);
  check_run(halted, before);
  require(before.status == RunStatus::Interrupted && before.steps_executed == first,
          "a halt comes after exactly N codes");

  limits = RunLimits{};
  limits.on_check = poll;
  request.step_budget = kBudget - first;
  const RunOutcome after = halted.run(request, io);
  check_run(halted, after);
  require(after.status == full.status, "a continued run ends as the whole run");
  require(first + after.steps_executed == full.steps_executed, "a continued run takes the remaining codes");
  require(same_machine(halted.core().engine.machine(), whole.core().engine.machine()),
          "a continued run leaves the machine as the whole run");
  require(same_register_lines(full.registers, after.registers),
          "a continued run writes the registers back as the whole run");
  return 0;
}
