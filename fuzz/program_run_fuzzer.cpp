// A program list of any items loads, runs within a step budget and writes the registers
// back. Halted anywhere, by the budget (the headless runner) or by an interrupt request
// (the window's С/П during a run), and continued, it ends exactly as the run without the halt.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/engine_container.h"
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

void load(EngineContainer& c, const std::vector<std::string>& items, std::int32_t angle) {
  for (const std::string& item : items) c.program_list().append(item);
  c.input = [] { return TData("-2.5"); };
  c.angle_mode = [angle] { return TData(angle); };
}

void check_run(EngineContainer& c) {
  const Machine& m = c.engine().machine();
  require(m.x <= kLimit && m.x >= -kLimit, "X stays within 1E300 after every code");
  require(c.step() >= 0 && c.step() <= 12001, "the step counter stays in program memory");
  require(c.register_list().count() >= 15, "at least 15 register lines are written back");
  for (const std::string& line : c.register_list().items())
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
  const auto angle = static_cast<std::int32_t>(hash % 3);

  EngineContainer whole;
  load(whole, items, angle);
  whole.engine().limits.step_budget = kBudget;
  whole.run();
  check_run(whole);
  const RunReport full = whole.engine().last_report();
  require(full.steps_executed <= kBudget, "a run keeps its step budget");
  if (full.steps_executed < 2) return 0;

  // Halt after `first` codes, then continue with the rest of the budget.
  const std::uint64_t first = 1 + (hash >> 2) % (full.steps_executed - 1);
  EngineContainer halted;
  load(halted, items, angle);
  RunLimits& limits = halted.engine().limits;
  if (hash & 0x100) {
    limits.step_budget = first;
  } else {
    limits.step_budget = kBudget;
    limits.check_interval = first;
    limits.on_check = [&halted] { halted.run(); };  // a run request during a run halts it
  }
  halted.run();
  check_run(halted);
  const RunReport before = halted.engine().last_report();
  require(before.end == RunEnd::Interrupted && before.steps_executed == first, "a halt comes after exactly N codes");

  limits = RunLimits{};
  limits.step_budget = kBudget - first;
  halted.run();
  check_run(halted);
  const RunReport after = halted.engine().last_report();
  require(after.end == full.end, "a continued run ends as the whole run");
  require(first + after.steps_executed == full.steps_executed, "a continued run takes the remaining codes");
  require(same_machine(halted.engine().machine(), whole.engine().machine()),
          "a continued run leaves the machine as the whole run");
  require(same_register_lines(whole.register_list().items(), halted.register_list().items()),
          "a continued run writes the registers back as the whole run");
  return 0;
}
