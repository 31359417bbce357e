#include "kernels.h"

#include <algorithm>
#include <cmath>

#include "engine/engine_math.h"
#include "engine/item_reading.h"
#include "engine/machine.h"

namespace mk61x::bench {
namespace {

// What a careful native loop does where the engine makes its overflow check: every value
// the arithmetic produces is tested against ±1E300, and the loop ends on the first that fails.
bool in_range(long double x) { return x <= kLimit && x >= -kLimit; }

// ---- The loops as first written: registers in the vector, rounded by the engine's R(v).

// FL: R(r) - 1 while it stays above 0, else the loop ends with r = 1; R(v) by `Round`.
template <std::int64_t (*Round)(long double)>
bool count_down_by(long double& r) {
  const std::int64_t v = Round(r) - 1;
  if (v > 0) {
    r = static_cast<long double>(v);
    return true;
  }
  r = 1;
  return false;
}

bool count_down(long double& r) { return count_down_by<math::R>(r); }

std::size_t step_up(long double& r) {
  const std::int64_t v = math::R(r) + 1;
  r = static_cast<long double>(v);
  return static_cast<std::size_t>(v);
}

// ---- The semantic loops' rounding: R(v) in its fastest exact form.

// The FPU's rounding store rounds to nearest with ties to even, as R(v) does, and takes
// the value straight from the FPU register the loop keeps it in. Beyond 2^62 (never in
// these kernels) the engine's saturating R(v) is the exact one.
std::int64_t round_to_integer(long double v) {
#if defined(__x86_64__) || defined(__i386__)
  if (std::fabs(v) < 0x1p62L) [[likely]] {
    std::int64_t rounded;
    asm("fistpll %0" : "=m"(rounded) : "t"(v) : "st");
    return rounded;
  }
#endif
  return math::R(v);
}

bool count_down_fast(long double& r) { return count_down_by<round_to_integer>(r); }

// An address register that counts up before use (R4-R6), clamped to the spare register.
std::size_t step_up_fast(long double& r) {
  std::int64_t v = round_to_integer(r) + 1;
  if (v < 0 || v > static_cast<std::int64_t>(kSpareRegister)) v = kSpareRegister;
  r = static_cast<long double>(v);
  return static_cast<std::size_t>(v);
}

// How many passes an FL loop makes on a register: R(r), and one pass at least.
std::int64_t passes_of(long double r) { return std::max<std::int64_t>(math::R(r), 1); }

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

long double count_and_add_semantic(NativeRegisters& r) {
  const long double a = r[10];
  long double r0 = r[0], sum = 0;
  do {
    sum = sum + a;
    if (!in_range(sum)) break;
  } while (count_down_fast(r0));
  r[0] = r0;
  return sum;
}

long double count_and_add_plain(NativeRegisters& r) {
  const long double a = r[10];
  long double sum = 0;
  for (std::int64_t i = passes_of(r[0]); i > 0; --i) sum += a;
  return sum;
}

// (a′) 0: П-x1 П-x2 + x-П1  4: FL0 0  6: С/П. R1 = R1 + R2 once per pass.
long double recall_add_store(NativeRegisters& r) {
  long double x = 0;
  do {
    x = r[1] + r[2];
    if (!in_range(x)) break;
    r[1] = x;
  } while (count_down(r[0]));
  return x;
}

long double recall_add_store_semantic(NativeRegisters& r) {
  const long double r2 = r[2];
  long double r0 = r[0], r1 = r[1], x = 0;
  do {
    x = r1 + r2;
    if (!in_range(x)) break;
    r1 = x;
  } while (count_down_fast(r0));
  r[0] = r0;
  r[1] = r1;
  return x;
}

long double recall_add_store_plain(NativeRegisters& r) {
  const long double r2 = r[2];
  long double r1 = r[1];
  for (std::int64_t i = passes_of(r[0]); i > 0; --i) r1 += r2;
  r[1] = r1;
  return r1;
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

long double multiply_divide_semantic(NativeRegisters& r) {
  const long double r2 = r[2], r3 = r[3];
  long double r0 = r[0], r1 = r[1], x = 0;
  do {
    x = r1 * r2;
    if (!in_range(x) || r3 == 0) break;
    x = x / r3;
    if (!in_range(x)) break;
    r1 = x;
  } while (count_down_fast(r0));
  r[0] = r0;
  r[1] = r1;
  return x;
}

long double multiply_divide_plain(NativeRegisters& r) {
  const long double r2 = r[2], r3 = r[3];
  long double r1 = r[1];
  for (std::int64_t i = passes_of(r[0]); i > 0; --i) r1 = r1 * r2 / r3;
  r[1] = r1;
  return r1;
}

// (c) 0: ПП 6  2: FL0 0  4: С/П  5: KНОП  6: П-xa + В/О. The addition of (a) in a subroutine;
// the first native subroutine is a real call too. The semantic loop's fastest form of a
// call and its return is the addition in place, as a compiler inlines it.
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

long double indirect_table_semantic(NativeRegisters& r) {
  long double r0 = r[0], x = 0;
  do {
    long double r4 = r[14], r5 = r[13], r1 = r[12];
    x = 0;
    do {
      x = x + r[step_up_fast(r4)];
      if (!in_range(x)) return x;
      r[step_up_fast(r5)] = x;
    } while (count_down_fast(r1));
    r[4] = r4;
    r[5] = r5;
    r[1] = r1;
  } while (count_down_fast(r0));
  r[0] = r0;
  return x;
}

long double indirect_table_plain(NativeRegisters& r) {
  const auto first = static_cast<std::size_t>(math::R(r[14])) + 1;
  const auto sums = static_cast<std::size_t>(math::R(r[13])) + 1;
  const std::int64_t length = passes_of(r[12]);
  long double x = 0;
  for (std::int64_t pass = passes_of(r[0]); pass > 0; --pass) {
    x = 0;
    for (std::int64_t i = 0; i < length; ++i) {
      x += r[first + static_cast<std::size_t>(i)];
      r[sums + static_cast<std::size_t>(i)] = x;
    }
  }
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

long double functions_semantic(NativeRegisters& r) {
  const long double a = r[10];
  long double r0 = r[0], sum = 0;
  do {
    long double x = std::sin(r0 / 180 * math::kPi);
    x = x + a;
    if (!in_range(x) || x < 0) break;
    x = std::sqrt(x);
    if (x <= 0) break;
    x = math::kLn2 * std::log2(x);
    if (!in_range(x)) break;
    sum = sum + x;
    if (!in_range(sum)) break;
  } while (count_down_fast(r0));
  r[0] = r0;
  return sum;
}

long double functions_plain(NativeRegisters& r) {
  const long double a = r[10];
  long double sum = 0;
  for (std::int64_t i = passes_of(r[0]); i > 0; --i)
    sum += math::kLn2 * std::log2(std::sqrt(std::sin(static_cast<long double>(i) / 180 * math::kPi) + a));
  return sum;
}

std::vector<std::pair<std::size_t, std::string>> table_registers() {
  std::vector<std::pair<std::size_t, std::string>> values = {{0, "5000"}, {12, "200"}, {13, "214"}, {14, "14"}};
  for (std::size_t i = 15; i < 215; ++i) values.emplace_back(i, std::to_string((i % 7) * 0.25));
  return values;
}

}  // namespace

const std::vector<Kernel>& kernels() {
  static const std::vector<Kernel> all = {
      {"a_count_add",
       {"6A", "10", "5D", "0", "50"},
       register_items(11, {{0, "2000000"}, {10, "0.1"}}),
       Angle::Degrees,
       count_and_add,
       count_and_add_semantic,
       count_and_add_plain},
      {"a2_recall_add_store",
       {"61", "62", "10", "41", "5D", "0", "50"},
       register_items(3, {{0, "10000000"}, {2, "1"}}),
       Angle::Degrees,
       recall_add_store,
       recall_add_store_semantic,
       recall_add_store_plain},
      {"b_multiply_divide",
       {"61", "62", "12", "63", "13", "41", "5D", "0", "50"},
       register_items(4, {{0, "1000000"}, {1, "1.5"}, {2, "3.7"}, {3, "3.7000001"}}),
       Angle::Degrees,
       multiply_divide,
       multiply_divide_semantic,
       multiply_divide_plain},
      {"c_subroutine",
       {"53", "6", "5D", "0", "50", "54", "6A", "10", "52"},
       register_items(11, {{0, "1000000"}, {10, "0.1"}}),
       Angle::Degrees,
       call_subroutine,
       count_and_add_semantic,
       count_and_add_plain},
      {"d_indirect_table",
       {"6E", "44", "6D", "45", "6C", "41", "0D", "D4", "10", "B5", "5B", "7", "5D", "0", "50"},
       register_items(215, table_registers()),
       Angle::Degrees,
       indirect_table,
       indirect_table_semantic,
       indirect_table_plain},
      {"e_functions",
       {"60", "1C", "6A", "10", "21", "18", "10", "5D", "0", "50"},
       register_items(11, {{0, "500000"}, {10, "2"}}),
       Angle::Degrees,
       functions,
       functions_semantic,
       functions_plain},
  };
  return all;
}

NativeRegisters load_native_registers(const std::vector<std::string>& items) {
  NativeRegisters r(kRegisters + 1, 0.0L);
  for (std::size_t i = 0; i < items.size() && i < kRegisters; ++i) r[i] = read_register_item(items[i]);
  return r;
}

}  // namespace mk61x::bench
