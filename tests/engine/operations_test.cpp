// Every family of operation codes, as tables of small programs and their results.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "base/number_text.h"
#include "engine/engine_math.h"
#include "engine_harness.h"

namespace mk61x {
namespace {
using testing::EngineHarness;
using testing::Start;

constexpr long double kPi = math::kPi;

// An empty field is not compared, so a case names just what it is about. The exception is end:
// left out, it stands for RunEnd::Stop, so a case that expects an error has to say so.
struct Expect {
  std::optional<long double> x, y, z, t, bx;
  std::optional<RunEnd> end;  // default: Stop
  std::optional<int> step;
  std::vector<std::pair<unsigned, long double>> registers;
  // One tolerance serves the whole case: X, Y, Z, T, Bx and the registers alike.
  long double tolerance = 0;  // absolute; 0 means exact
};

// Filled by position: name, program, starting state, expected state. In the program text codes are
// hexadecimal and operand cells decimal, so "4F 250" stores in R250.
struct Case {
  const char* what;
  std::string program;
  Start start;
  Expect expect;
};

// Compares one value if the case expects it. The exact branch compares as long double, so an
// expected value needs the L suffix where its double is not the same number, as with 0.01L. It
// takes -0 and 0 as equal.
void check_value(const char* what, const char* name, std::optional<long double> expected, long double actual,
                 long double tolerance) {
  if (!expected) return;
  if (tolerance == 0) {
    EXPECT_EQ(actual, *expected) << what << ": " << name;
  } else {
    // EXPECT_NEAR works on doubles, so a tolerance below the spacing of doubles near the value
    // would demand equality. Near 90 that spacing is about 1.4e-14, which is why results of that
    // size use 1e-13 and those near 3 can use 1e-15.
    EXPECT_NEAR(static_cast<double>(actual), static_cast<double>(*expected), static_cast<double>(tolerance))
        << what << ": " << name;
  }
}

// Runs each case and compares the machine it leaves. The checks are EXPECTs, so a failing case is
// reported by its name and the rest still run.
void run_cases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    // A fresh harness for each case keeps registers, the return stack and the random state from
    // reaching the next one.
    EngineHarness h;
    const RunReport r = h.run(c.program, c.start);
    const Expect& e = c.expect;
    EXPECT_EQ(r.end, e.end.value_or(RunEnd::Stop)) << c.what;
    const Machine& m = h.m();
    check_value(c.what, "X", e.x, m.x, e.tolerance);
    check_value(c.what, "Y", e.y, m.y, e.tolerance);
    check_value(c.what, "Z", e.z, m.z, e.tolerance);
    check_value(c.what, "T", e.t, m.t, e.tolerance);
    check_value(c.what, "Bx", e.bx, m.bx, e.tolerance);
    // The step is the one a continued run would start from: after a С/П at step 4 it is 5.
    if (e.step) {
      EXPECT_EQ(h.engine.step(), *e.step) << c.what;
    }
    // Registers are read from the machine and not from the written-back text, so cells such as
    // R250 and the spare R1200 can be checked too.
    for (const auto& [reg, value] : e.registers) check_value(c.what, "register", value, m.reg[reg], e.tolerance);
  }
}

// A run starts with the entry open, so a first digit replaces X without a lift. In the first case
// 1 replaces 10, В↑ lifts to 1, 1, 20, 30 (the old T, 40, is lost), 2 replaces the copy in X, and
// + gives 3 while Y = 20, Z = 30 and T keeps its 30. Code 54 does nothing but close the entry,
// which is how the cases get a digit that lifts. The limit is the double 1e300, so that value is
// written without the L suffix.
TEST(DigitEntry, Table) {
  run_cases({
      {"1 В↑ 2 + as the first codes",
       "01 0E 02 10 50",
       {.x = 10, .y = 20, .z = 30, .t = 40},
       {.x = 3, .y = 20, .z = 30, .t = 30, .bx = 2}},
      {"2 В↑ 3 keeps the entry open", "02 0E 03 50", {}, {.x = 3, .y = 2}},
      {"a digit after + lifts", "02 0E 03 10 04 50", {}, {.x = 4, .y = 5}},
      {"1 . 5 ВП 2", "01 0A 05 0C 02 50", {}, {.x = 150}},
      {"ВП on 0 makes 1 first", "0C 03 50", {}, {.x = 1000}},
      {"1 ВП 2 5", "01 0C 02 05 50", {}, {.x = 1e25L}},
      {"a fourth exponent digit changes nothing", "01 0C 02 05 07 09 50", {}, {.x = 1e257L}},
      {"1 ВП 2 /-/", "01 0C 02 0B 50", {}, {.x = 0.01L}},
      {"/-/ twice in the exponent flips it back", "01 0C 05 0B 0B 50", {}, {.x = 1e5L}},
      {"5 /-/ 3 loses the sign", "05 0B 03 50", {}, {.x = 53}},
      {"/-/ after digits", "05 0B 50", {}, {.x = -5}},
      {"a second point reads the digits as a whole number", "01 0A 02 0A 03 50", {}, {.x = 12}},
      {". during the exponent is an error", "01 0C 0A 50", {}, {.x = 1, .end = RunEnd::Error, .step = 3}},
      {"the exponent is limited without an error", "09 0C 09 09 09 50", {}, {.x = 1e300}},
      {"Cx with the entry open: no lift", "0D 05 50", {.x = 7, .y = 9}, {.x = 5, .y = 9}},
      {"Cx with the entry closed: the digit lifts", "54 0D 05 50", {.x = 7, .y = 9}, {.x = 5, .y = 0}},
      {"a point with the entry closed does nothing", "54 0A 05 50", {.x = 7}, {.x = 5, .y = 7}},
      {"leading point", "0A 05 50", {}, {.x = 0.5L}},
      {"a digit after ВП and В↑ starts afresh", "02 0C 03 0E 04 50", {}, {.x = 4, .y = 2000}},
  });
}

// The five starting values differ, so a value that lands in the wrong place shows. Two-operand
// arithmetic drops the stack: 7 + 3 gives X = 10, then Y = 11 and Z = 13, with T still 13 and the
// old X in Bx. FBx and Fpi lift and leave Bx alone, and F@ rotates X into T. Division by zero
// changes neither the operands nor Bx.
TEST(Arithmetic, Table) {
  const Start s{.x = 3, .y = 7, .z = 11, .t = 13, .bx = 17};
  run_cases({
      {"+", "10 50", s, {.x = 10, .y = 11, .z = 13, .t = 13, .bx = 3}},
      {"-", "11 50", s, {.x = 4, .y = 11, .bx = 3}},
      {"x", "12 50", s, {.x = 21, .bx = 3}},
      {":", "13 50", s, {.x = 7.0L / 3, .y = 11, .bx = 3}},
      {": by zero", "13 50", {.x = 0, .y = 5, .bx = 9}, {.x = 0, .y = 5, .bx = 9, .end = RunEnd::Error, .step = 1}},
      {"<->", "14 50", s, {.x = 7, .y = 3, .z = 11, .bx = 3}},
      {"FBx", "0F 50", s, {.x = 17, .y = 3, .z = 7, .t = 11, .bx = 17}},
      {"Fpi", "20 50", s, {.x = kPi, .y = 3, .bx = 17}},
      {"F@", "25 50", {.x = 1, .y = 2, .z = 3, .t = 4}, {.x = 2, .y = 3, .z = 4, .t = 1, .bx = 1}},
  });
}

// Without an angle in Start the unit is radians. Results past 1E300 are errors: e^700 is about
// 1E304. A failing code leaves X as it was, and the Bx checks fix when X is saved: 10^x of 301
// leaves Bx at 0, while arcsin of 1.5 has already put 1.5 there. x^y raises X to the power Y and
// keeps Y, unlike the arithmetic codes. From 2^63 (about 9.22E18) on, the sine is 0, and tg of
// 1E20 is an error.
TEST(Functions, Table) {
  const long double tol = 1e-15L;
  run_cases({
      {"10^x", "15 50", {.x = 2}, {.x = 100, .bx = 2, .tolerance = 1e-13L}},
      {"10^x above 300", "15 50", {.x = 301}, {.x = 301, .bx = 0, .end = RunEnd::Error}},
      {"e^x", "16 50", {.x = 1}, {.x = 2.718281828459045235L, .tolerance = tol}},
      {"e^x beyond the limit", "16 50", {.x = 700}, {.x = 700, .end = RunEnd::Error}},
      {"lg", "17 50", {.x = 1000}, {.x = 3, .tolerance = tol}},
      {"lg 0", "17 50", {.x = 0}, {.end = RunEnd::Error}},
      {"ln", "18 50", {.x = 2.718281828459045}, {.x = 1, .tolerance = tol}},
      {"ln of a negative", "18 50", {.x = -1}, {.end = RunEnd::Error}},
      {"arcsin 1 in degrees", "19 50", {.x = 1, .angle = Angle::Degrees}, {.x = 90, .tolerance = 1e-13L}},
      {"arcsin 1 in grads", "19 50", {.x = 1, .angle = Angle::Grads}, {.x = 100, .tolerance = 1e-13L}},
      {"arcsin 1 in radians", "19 50", {.x = 1}, {.x = kPi / 2, .tolerance = tol}},
      {"arcsin 1.5 saves X first", "19 50", {.x = 1.5}, {.x = 1.5, .bx = 1.5, .end = RunEnd::Error}},
      {"arccos 0 in degrees", "1A 50", {.x = 0, .angle = Angle::Degrees}, {.x = 90, .tolerance = 1e-13L}},
      {"arccos -1", "1A 50", {.x = -1}, {.x = kPi, .tolerance = tol}},
      {"arctg 1 in degrees", "1B 50", {.x = 1, .angle = Angle::Degrees}, {.x = 45, .tolerance = 1e-13L}},
      {"sin 30 degrees", "1C 50", {.x = 30, .angle = Angle::Degrees}, {.x = 0.5L, .tolerance = tol}},
      {"sin 100 grads", "1C 50", {.x = 100, .angle = Angle::Grads}, {.x = 1, .tolerance = tol}},
      {"sin of 2^63 or more is 0", "1C 50", {.x = 1e30}, {.x = 0}},
      {"cos 60 degrees", "1D 50", {.x = 60, .angle = Angle::Degrees}, {.x = 0.5L, .tolerance = tol}},
      {"tg 45 degrees", "1E 50", {.x = 45, .angle = Angle::Degrees}, {.x = 1, .tolerance = tol}},
      {"tg where the cosine is 0", "1E 50", {.x = 1e20}, {.x = 1e20, .bx = 0, .end = RunEnd::Error}},
      {"square root", "21 50", {.x = 16}, {.x = 4, .bx = 16}},
      {"square root of a negative", "21 50", {.x = -1}, {.x = -1, .end = RunEnd::Error}},
      {"x^2", "22 50", {.x = 3}, {.x = 9}},
      {"1/x", "23 50", {.x = 4}, {.x = 0.25L}},
      {"1/0", "23 50", {.x = 0}, {.end = RunEnd::Error}},
      {"x^y", "24 50", {.x = 2, .y = 10}, {.x = 1024, .y = 10, .bx = 2, .tolerance = 1e-12L}},
      {"x^y of a negative", "24 50", {.x = -2, .y = 10}, {.x = -2, .end = RunEnd::Error}},
      {"x^y beyond the limit", "24 50", {.x = 10, .y = 301}, {.x = 10, .end = RunEnd::Error}},
  });
}

// Degree conversions read the decimals as minutes or seconds: 10.30 is 10 + 30/60 = 10.5. For
// 10.75 the sum 10 + 75/60 = 11.25 still reaches X, but the run ends in an error. [x] and {x} cut
// toward zero, so -3.75 leaves -0.75. In max a zero wins over a larger number, on either side. The
// bit operations work on 64-bit integers and saturate: -1e30 becomes -2^63, whose complement is
// 2^63 - 1. The error codes 27 to 29 leave the step two further on, whereas the unassigned 2B
// halts on its own step with an ordinary stop.
TEST(KOperations, Table) {
  run_cases({
      {"degrees.minutes", "26 50", {.x = 10.30}, {.x = 10.5L, .bx = 10.30, .tolerance = 1e-13L}},
      {"minutes of 60 or more", "26 50", {.x = 10.75}, {.x = 11.25L, .end = RunEnd::Error, .tolerance = 1e-13L}},
      {"3D is 26 again", "3D 50", {.x = 10.30}, {.x = 10.5L, .tolerance = 1e-13L}},
      {"K- is an error and moves on by two", "27 50", {}, {.end = RunEnd::Error, .step = 2}},
      {"Kx", "28 50", {}, {.end = RunEnd::Error, .step = 2}},
      {"K:", "29 50", {}, {.end = RunEnd::Error, .step = 2}},
      {"degrees.minutesseconds", "2A 50", {.x = 10.3030}, {.x = 10.5083333333333L, .tolerance = 1e-9L}},
      {"seconds of 60 or more", "2A 50", {.x = 10.2075}, {.end = RunEnd::Error}},
      {"degrees to degrees.minutesseconds", "30 50", {.x = 10.5}, {.x = 10.3L, .tolerance = 1e-13L}},
      {"degrees to degrees.minutes", "33 50", {.x = 10.5}, {.x = 10.3L, .tolerance = 1e-13L}},
      {"|x|", "31 50", {.x = -3}, {.x = 3, .bx = -3}},
      {"sign of a negative", "32 50", {.x = -3}, {.x = -1}},
      {"sign of a positive", "32 50", {.x = 0.5}, {.x = 1}},
      {"sign of 0", "32 50", {.x = 0}, {.x = 0}},
      {"[x]", "34 50", {.x = -3.7}, {.x = -3}},
      {"{x}", "35 50", {.x = -3.75}, {.x = -0.75L}},
      {"max with Y = 0", "36 50", {.x = 5, .y = 0}, {.x = 0, .y = 0}},
      {"max takes Y", "36 50", {.x = 5, .y = 7}, {.x = 7, .y = 7, .bx = 5}},
      {"max keeps X", "36 50", {.x = 7, .y = 5}, {.x = 7, .y = 5}},
      {"max with X = 0", "36 50", {.x = 0, .y = 5}, {.x = 0}},
      {"or rounds 2.5 to 2", "37 50", {.x = 5, .y = 2.5}, {.x = 7}},
      {"and", "38 50", {.x = 6, .y = 3}, {.x = 2}},
      {"xor", "39 50", {.x = 6, .y = 3}, {.x = 5}},
      {"not of 0", "3A 50", {.x = 0, .y = 99}, {.x = -1, .y = 99}},
      {"or beyond 64 bits saturates", "37 50", {.x = 1e30, .y = 0}, {.x = 9223372036854775807.0L}},
      {"not of a large negative saturates", "3A 50", {.x = -1e30}, {.x = 9223372036854775807.0L}},
      {"unassigned 2B stops on its step", "54 2B 50", {}, {.step = 1}},
  });
}

// Bx2 does not lift: after 3 + 4 the stack is X = 7, Y = 5, and 1F puts the 3 back in X with Y
// still 5. Round takes halves away from zero, so 2.5 gives 3 and -2.5 gives -3. The two limit
// checks differ at the boundary: F0 lets 1E300 itself pass and F1 refuses it. When F0 does stop, X
// has already been clamped to the limit with its sign kept.
TEST(Extensions, Table) {
  run_cases({
      {"Bx2 after + brings back the old X", "10 1F 50", {.x = 3, .y = 4, .z = 5}, {.x = 3, .y = 5, .bx = 3}},
      {"y->x", "3E 50", {.x = 3, .y = 7}, {.x = 7, .y = 7, .bx = 3}},
      {"Round 2.5", "3F 50", {.x = 2.5}, {.x = 3, .bx = 2.5}},
      {"Round -2.5", "3F 50", {.x = -2.5}, {.x = -3}},
      {"Round 2.4", "3F 50", {.x = 2.4}, {.x = 2}},
      {"Round -0.7", "3F 50", {.x = -0.7}, {.x = -1}},
      {"Number of a tiny value", "2F 50", {.x = 1e-301, .bx = 4}, {.x = 0, .bx = 4}},
      {"Input with an empty field", "3C 50", {.x = 5, .y = 6, .input = ""}, {.x = 0, .y = 6}},
      {"Input 2E3", "3C 50", {.input = "2E3"}, {.x = 2000}},
      {"Check passes 1E300", "F0 50", {.x = 1e300}, {.x = 1e300}},
      {"Check clamps and stops", "F0 50", {.x = -2e300}, {.x = -1e300, .end = RunEnd::Error, .step = 1}},
      {"F1 with 1E300 is an error", "F1 50", {.x = 1e300}, {.x = 1e300, .end = RunEnd::Error}},
      {"FF with a small X does nothing", "FF 50", {.x = 5}, {.x = 5, .step = 2}},
  });
}

TEST(Extensions, NumberKeepsFifteenDigits) {
  // clang-format off
  struct Case { double x; const char* text; };
  // The zero before the point counts as one of the fifteen digits, so 1/3 keeps fourteen decimals,
  // while 123.456789012346 keeps twelve. The sign does not count. Past fifteen digits a whole
  // number is filled with zeros: 1e20 / 3 becomes fifteen threes and five zeros.
  const Case cases[] = {{123.456789012345678, "123.456789012346"}, {1.0 / 3, "0.33333333333333"},
                        {2.0 / 3, "0.66666666666667"}, {-2.0 / 3, "-0.66666666666667"},
                        {1e20 / 3, "33333333333333300000"}, {0.05, "0.05"}};
  // clang-format on
  for (const auto& c : cases) {
    EngineHarness h;
    h.run("2F 50", {.x = c.x});
    // Compared as text, since the rounded decimal is what matters here and not the bits of the
    // nearest double.
    EXPECT_EQ(number_to_text(h.engine.x()), c.text) << c.x;
  }
}

// Had 5F closed the entry, the 2 would lift and start a new number, leaving X = 2 in place of 12.
TEST(Extensions, OutputBetweenDigitsLeavesTheEntryOpen) {
  EngineHarness h;
  h.run("01 5F 02 50");
  EXPECT_EQ(h.engine.x(), 12);
  EXPECT_EQ(h.outputs, std::vector<double>{1});
}

// The first pull gives 2, В↑ copies it to Y, the second pull puts 5 in X, and + makes 7. A value
// kept from the first pull would give 4.
TEST(Extensions, InputPullsTheFieldEveryTime) {
  EngineHarness h;
  int pulls = 0;
  h.on_input = [&] { return ++pulls == 1 ? 2.0 : 5.0; };
  h.run("3C 0E 3C 10 50");
  EXPECT_EQ(pulls, 2);
  EXPECT_EQ(h.engine.x(), 7);
}

// The state moves as s = s * 134775813 + 1 modulo 2^32, and X is s / 2^32. A fresh machine starts
// from 0, so the first value is 1 / 2^32. The second run must go on from that 1 and not from 0.
TEST(Random, LinearCongruentialStateLivesFromRunToRun) {
  EngineHarness h;
  h.run("3B 50", {.x = 9});
  EXPECT_EQ(h.m().x, 1.0L / 4294967296.0L);
  EXPECT_EQ(h.m().bx, 9);
  h.run("3B 3B 50");
  // s2 follows from the 1 left by the first run. The unsigned 32-bit arithmetic does the reduction
  // modulo 2^32 by wrapping.
  const std::uint32_t s2 = 134775813u + 1u;
  const std::uint32_t s3 = s2 * 134775813u + 1u;
  // The second run draws twice, so X comes from s3. A lift between the draws would have left s2 /
  // 2^32 in Y.
  EXPECT_EQ(h.m().x, static_cast<long double>(s3) / 4294967296.0L);
  EXPECT_EQ(h.m().y, 0);  // КСЧ does not lift
}

// The Cx (0D) between store and recall clears X, so the value found at the end can only come from
// the register. Operands above 1200 all mean the spare register: storing through 5000 and
// recalling through 1200 meet in the same cell. In the last case eleven lines are needed to reach
// R10, which 6A recalls.
TEST(Registers, DirectStoreAndRecall) {
  run_cases({
      {"x-П7 then П-x7", "47 0D 67 50", {.x = 5}, {.x = 5, .y = 0, .registers = {{7, 5}}}},
      {"x-Пe", "4E 50", {.x = 2}, {.registers = {{14, 2}}}},
      {"x-П with an operand", "4F 250 0D 6F 250 50", {.x = 3}, {.x = 3, .registers = {{250, 3}}}},
      {"an operand above 1200 reaches the spare register",
       "4F 5000 0D 6F 1200 50",
       {.x = 3},
       {.x = 3, .registers = {{1200, 3}}}},
      {"П-x lifts",
       "6A 50",
       {.x = 1, .y = 2, .registers = std::vector<std::string>(11, "4")},
       {.x = 4, .y = 1, .z = 2}},
  });
}

// Steps count from 0 and an operand takes a cell of its own. With no call open, В/О goes to step
// 1: in "51 3 50 52" that cell holds the jump's operand 3, which now runs as the digit 3, and the
// С/П at step 2 leaves step 3. Jumps and calls past the program memory go to step 12000, which
// stops and leaves 12001. After ПП and В/О the digit 1 lifts the 2, so a return closes the entry.
TEST(ControlFlow, JumpsCallsAndReturns) {
  run_cases({
      {"БП", "51 3 01 02 50", {}, {.x = 2, .step = 5}},
      {"БП beyond the program goes to step 12000", "51 20000 01", {}, {.step = 12001}},
      {"В/О first jumps to step 1", "51 3 50 52", {}, {.x = 3, .step = 3}},
      {"ПП and В/О", "53 4 01 50 02 52", {}, {.x = 1, .y = 2, .step = 4}},
      {"ПП beyond the program", "53 30000", {}, {.step = 12001}},
      {"С/П leaves the step after it", "54 54 50 54", {}, {.step = 3}},
  });
}

// The jump is taken when the named condition fails: 57 goes straight on for X other than 0, 59 for
// X >= 0, 5C for X < 0 and 5E for X = 0. The zero cases pin the side on which the boundary falls.
TEST(ControlFlow, ConditionalJumps) {
  // clang-format off
  struct Case { const char* code; double x; bool jumps; };
  const Case cases[] = {
      {"57", 1, false}, {"57", 0, true}, {"59", 0, false}, {"59", -1, true}, {"5C", -1, false},
      {"5C", 0, true},  {"5E", 0, false}, {"5E", 2, true},
  };
  // clang-format on
  for (const auto& c : cases) {
    EngineHarness h;
    // The operand 5 points at the digit 2. Going straight on runs 01 and С/П at step 3, leaving
    // step 4; jumping runs 02 and С/П at step 6, leaving step 7.
    h.run(std::string(c.code) + " 5 01 50 54 02 50", {.x = c.x});
    EXPECT_EQ(h.engine.x(), c.jumps ? 2 : 1) << c.code << " with X = " << c.x;
    EXPECT_EQ(h.engine.step(), c.jumps ? 7 : 4);
  }
}

TEST(ControlFlow, Loops) {
  // Each pass adds 1 to X: X counts the passes.
  // clang-format off
  struct Case { const char* code; unsigned reg; std::string value; double passes; long double after; };
  // A loop code counts its register down and jumps while the result is at least 1; otherwise it
  // leaves 1 in the register and goes on. So 3 makes three passes (3, 2, 1), and 0 or -5 make one
  // pass and end at 1 as well. A fraction is rounded first: 2.5 counts as 2.
  const Case cases[] = {
      {"5D", 0, "3", 3, 1}, {"5D", 0, "0", 1, 1}, {"5D", 0, "-5", 1, 1}, {"5B", 1, "2.5", 2, 1},
      {"58", 2, "4", 4, 1}, {"5A", 3, "1", 1, 1},
  };
  // clang-format on
  for (const auto& c : cases) {
    // The four loop codes use R0 to R3, so four lines are enough.
    std::vector<std::string> regs(4, "0");
    regs[c.reg] = c.value;
    EngineHarness h;
    h.run(std::string("01 10 ") + c.code + " 0 50", {.registers = regs});
    EXPECT_EQ(h.engine.x(), c.passes) << c.code << " with " << c.value;
    EXPECT_EQ(h.m().reg[c.reg], c.after);
  }
  // A loop register beyond the 64-bit range saturates: the loop goes on.
  EngineHarness h;
  // The text is beyond the range of long double and loads as infinity. It saturates to 2^63 - 1,
  // is counted down once to the value checked below, and the jump to step 3 is taken, so the halt
  // leaves step 4.
  h.run("5D 3 50 50", {.registers = {"1e99999"}});
  EXPECT_EQ(h.engine.step(), 4);
  EXPECT_EQ(h.m().reg[0], 9223372036854775806.0L);
}

// A call is accepted only if its return step lies before step 12000. Here the call sits at step
// 11997 and its operand at 11998, so it would return to 11999, the last step allowed. Its target
// 12000 then stops the run normally.
TEST(ControlFlow, CallsNearTheEndOfMemory) {
  std::vector<std::string> accepted(11997, "54");
  accepted.insert(accepted.end(), {"53", "12000"});
  EngineHarness h;
  EXPECT_EQ(h.run(accepted).end, RunEnd::Stop);
  EXPECT_EQ(h.m().return_pointer, 1);
  EXPECT_EQ(h.m().returns[0], 11999);

  // One code more moves the return step to 12000, and the call is refused. Nothing is pushed, and
  // since the harness is used again, the pointer of 0 also shows that the entry from the first run
  // is gone.
  std::vector<std::string> refused(11998, "54");
  refused.insert(refused.end(), {"53", "12000"});
  EXPECT_EQ(h.run(refused).end, RunEnd::Error);
  EXPECT_EQ(h.m().return_pointer, 0);
  EXPECT_EQ(h.engine.step(), 12000);  // the call's target
}

// The call at step 0 calls itself, so each accepted one pushes return step 2. Sixty-one fit; the
// 62nd fails without moving the pointer but is still counted as executed.
TEST(ControlFlow, The62ndNestedCallIsAnError) {
  EngineHarness h;
  const RunReport r = h.run("53 0");
  EXPECT_EQ(r.end, RunEnd::Error);
  EXPECT_EQ(r.steps_executed, 62u);
  EXPECT_EQ(h.m().return_pointer, 61);
  for (std::uint16_t cell : h.m().returns) EXPECT_EQ(cell, 2);
}

// Addressing through R0 to R3 counts the register down first and through R4 to R6 up first, while
// R7 to Re are only rounded. The address used is written back, so a target out of range shows
// there as 12000 for a jump or 1200 for a register: R0 = 0 counts to -1 and ends as 12000. The
// count happens even when a conditional jump is not taken. The F column uses R0 without counting
// it; after a store it runs the next cell as a code, so in "BF 7" the 7 lifts the 9 into Y.
TEST(IndirectAddressing, Table) {
  // Builds the fifteen lines R0 to Re, "0" unless set. The index is not checked, so it must stay
  // below 15.
  auto regs = [](std::initializer_list<std::pair<unsigned, const char*>> set) {
    std::vector<std::string> r(15, "0");
    for (auto [i, v] : set) r[i] = v;
    return r;
  };
  run_cases({
      {"KП-x0 counts R0 down first",
       "D0 50",
       {.registers = regs({{0, "5"}, {4, "44"}})},
       {.x = 44, .registers = {{0, 4}}}},
      {"KП-x4 counts R4 up first",
       "D4 50",
       {.registers = regs({{4, "5"}, {6, "66"}})},
       {.x = 66, .registers = {{4, 6}}}},
      {"KП-x7 rounds R7", "D7 50", {.registers = regs({{7, "5.4"}, {5, "55"}})}, {.x = 55, .registers = {{7, 5}}}},
      {"KБП0 with R0 = 0 goes to step 12000",
       "80 50",
       {.registers = regs({})},
       {.step = 12001, .registers = {{0, 12000}}}},
      {"Kx-П8 with R8 = -3 stores in the spare register",
       "B8 50",
       {.x = 9, .registers = regs({{8, "-3"}})},
       {.registers = {{1200, 9}, {8, 1200}}}},
      {"Kx#03 not taken still counts R3 down",
       "73 50",
       {.x = 1, .registers = regs({{3, "5"}})},
       {.step = 2, .registers = {{3, 4}}}},
      {"Kx=0e taken", "EE 01 50 50", {.x = 1, .registers = regs({{14, "3"}})}, {.x = 1, .step = 4}},
      {"Kx>0 tests X >= 0", "97 01 50", {.x = 0, .registers = regs({{7, "0"}})}, {.x = 1, .step = 3}},
      {"Kx<0 jumps unless X < 0", "C7 50 50 01 50", {.x = 2, .registers = regs({{7, "3"}})}, {.x = 1, .step = 5}},
      {"KПП returns to the step after it", "A7 50 54 52", {.registers = regs({{7, "3"}})}, {.step = 2}},
      {"an address register of infinity goes to step 12000",
       "87 50",
       {.registers = regs({{7, "1e99999"}})},
       {.step = 12001, .registers = {{7, 12000}}}},
      {"a register address beyond 64 bits reaches the spare register",
       "D9 50",
       {.registers = regs({{9, "1e30"}})},
       {.x = 0, .registers = {{9, 1200}}}},
      {"the F column jumps through R0 unchanged",
       "8F 7 50 50",
       {.registers = regs({{0, "3"}})},
       {.step = 4, .registers = {{0, 3}}}},
      {"the F column executes its operand cell",
       "BF 7 50",
       {.x = 9, .registers = regs({{0, "5"}})},
       {.x = 7, .y = 9, .registers = {{5, 9}, {0, 5}}}},
  });
}

}  // namespace
}  // namespace mk61x

namespace mk61x {
namespace {

// R(v) at the edges of its fast and slow paths agrees with the library's rounding.
TEST(Rounding, RAgreesWithLlrintAtEveryEdge) {
  // The values lie around 0, 2^61, 2^62 and the ends of the 64-bit range, where halves can still
  // be held by an 80-bit long double. They are kept as text because a double literal would lose
  // the fraction. All round to something a long long can hold, so llrint is defined for them.
  const char* values[] = {"2.5",
                          "3.5",
                          "-2.5",
                          "-0.5",
                          "0.5",
                          "2305843009213693951.5",
                          "2305843009213693952.5",
                          "2305843009213693953",
                          "-2305843009213693952.5",
                          "4611686018427387903.5",
                          "4611686018427387904.5",
                          "-4611686018427387904.5",
                          "9223372036854775806.5",
                          "9223372036854775807",
                          "-9223372036854775807.5",
                          "-9223372036854775808"};
  for (const char* v : values) {
    testing::EngineHarness h;
    h.run("60 0E 0D 37 50", {.registers = {v}});  // Y = R0, X = 0, then X = R(X) OR R(Y)
    // The program only recalls R0, so it still holds the value as loaded. Taking it from there
    // keeps any rounding in the text conversion out of the comparison.
    const long double loaded = h.m().reg[0];
    // llrint follows the current rounding mode, by default to nearest with halves to even: 2.5
    // gives 2 and 3.5 gives 4. OR with the 0 in X changes no bits, so X is R(R0) alone.
    EXPECT_EQ(h.m().x, static_cast<long double>(std::llrint(loaded))) << v;
  }
}

}  // namespace
}  // namespace mk61x
