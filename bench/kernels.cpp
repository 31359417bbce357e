#include "kernels.h"

#include <cmath>

#include "engine/engine_math.h"
#include "engine/item_reading.h"
#include "engine/machine.h"

namespace mk61x::bench {
namespace {

// What a careful native loop does where the engine makes its overflow check: every value
// the arithmetic produces is tested against ±1E300, and the loop ends on the first that fails.
bool in_range(long double x) { return x <= kLimit && x >= -kLimit; }

// The loop registers and address registers are long double registers of the program, so
// the native loop keeps them as long double too and rounds them with the engine's own
// rounding, R(v): the baseline is the arithmetic, not a slower or faster library call.
bool count_down(long double& r) {
  const std::int64_t v = math::R(r) - 1;
  if (v > 0) {
    r = static_cast<long double>(v);
    return true;
  }
  r = 1;
  return false;
}

std::size_t step_up(long double& r) {
  const std::int64_t v = math::R(r) + 1;
  r = static_cast<long double>(v);
  return static_cast<std::size_t>(v);
}

// A register list with `values` at the given register numbers and "0" elsewhere.
std::vector<std::string> register_items(std::size_t count, std::vector<std::pair<std::size_t, std::string>> values) {
  std::vector<std::string> items(count, "0");
  for (auto& [index, text] : values) items[index] = std::move(text);
  return items;
}

// (a) 0: П-xa  1: +  2: FL0 0  4: С/П. X sums Ra once per pass.
long double count_and_add(NativeRegisters& r) {
  long double sum = 0;
  do {
    sum = sum + r[10];
    if (!in_range(sum)) break;
  } while (count_down(r[0]));
  return sum;
}

// (b) 0: П-x1 П-x2 x П-x3 : x-П1  6: FL0 0  8: С/П. R1 = R1 · R2 / R3 once per pass.
long double multiply_divide(NativeRegisters& r) {
  long double x = 0;
  do {
    x = r[1] * r[2];
    if (!in_range(x) || r[3] == 0) break;
    x = x / r[3];
    if (!in_range(x)) break;
    r[1] = x;
  } while (count_down(r[0]));
  return x;
}

// (c) 0: ПП 6  2: FL0 0  4: С/П  5: KНОП  6: П-xa + В/О. The addition of (a) in a subroutine;
// the native subroutine is a real call too.
[[gnu::noinline]] long double add_in_subroutine(long double sum, long double a) { return sum + a; }

long double call_subroutine(NativeRegisters& r) {
  long double sum = 0;
  do {
    sum = add_in_subroutine(sum, r[10]);
    if (!in_range(sum)) break;
  } while (count_down(r[0]));
  return sum;
}

// (d) 0: П-xe x-П4 П-xd x-П5 П-xc x-П1 Cx  7: KП-x4 + Kx-П5 FL1 7  12: FL0 0  14: С/П.
// Each pass sums the table R15..R214 and writes the running sums to R215..R414, both
// tables walked by address registers that count up before use.
long double indirect_table(NativeRegisters& r) {
  long double x = 0;
  do {
    r[4] = r[14];
    r[5] = r[13];
    r[1] = r[12];
    x = 0;
    do {
      x = x + r[step_up(r[4])];
      if (!in_range(x)) return x;
      r[step_up(r[5])] = x;
    } while (count_down(r[1]));
  } while (count_down(r[0]));
  return x;
}

// (e) 0: П-x0 Fsin П-xa + FSQR Fln +  7: FL0 0  9: С/П, in degrees. X sums
// ln √(sin R0° + Ra) once per pass.
long double functions(NativeRegisters& r) {
  long double sum = 0;
  do {
    long double x = std::sin(r[0] / 180 * math::kPi);
    x = x + r[10];
    if (!in_range(x) || x < 0) break;
    x = std::sqrt(x);
    if (x <= 0) break;
    x = math::kLn2 * std::log2(x);
    if (!in_range(x)) break;
    sum = sum + x;
    if (!in_range(sum)) break;
  } while (count_down(r[0]));
  return sum;
}

std::vector<std::pair<std::size_t, std::string>> table_registers() {
  std::vector<std::pair<std::size_t, std::string>> values = {
      {0, "5000"}, {12, "200"}, {13, "214"}, {14, "14"}};
  for (std::size_t i = 15; i < 215; ++i) values.emplace_back(i, std::to_string((i % 7) * 0.25));
  return values;
}

}  // namespace

const std::vector<Kernel>& kernels() {
  static const std::vector<Kernel> all = {
      {"a_count_add", {"6A", "10", "5D", "0", "50"}, register_items(11, {{0, "2000000"}, {10, "0.1"}}), 1,
       count_and_add},
      {"b_multiply_divide",
       {"61", "62", "12", "63", "13", "41", "5D", "0", "50"},
       register_items(4, {{0, "1000000"}, {1, "1.5"}, {2, "3.7"}, {3, "3.7000001"}}),
       1,
       multiply_divide},
      {"c_subroutine",
       {"53", "6", "5D", "0", "50", "54", "6A", "10", "52"},
       register_items(11, {{0, "1000000"}, {10, "0.1"}}),
       1,
       call_subroutine},
      {"d_indirect_table",
       {"6E", "44", "6D", "45", "6C", "41", "0D", "D4", "10", "B5", "5B", "7", "5D", "0", "50"},
       register_items(215, table_registers()),
       1,
       indirect_table},
      {"e_functions",
       {"60", "1C", "6A", "10", "21", "18", "10", "5D", "0", "50"},
       register_items(11, {{0, "500000"}, {10, "2"}}),
       1,
       functions},
  };
  return all;
}

NativeRegisters load_native_registers(const std::vector<std::string>& items) {
  NativeRegisters r(kRegisters + 1, 0.0L);
  for (std::size_t i = 0; i < items.size() && i < kRegisters; ++i) r[i] = read_register_item(items[i]);
  return r;
}

}  // namespace mk61x::bench
