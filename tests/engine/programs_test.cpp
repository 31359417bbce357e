// Complete calculator programs, kept as program lists in fixtures, run to their answers.
#include <gtest/gtest.h>

#include <cmath>

#include "engine_harness.h"

namespace mk61x {
namespace {
using testing::EngineHarness;
using testing::load_fixture;
using testing::registers;
using testing::Start;

// Each program gets its input in X or in registers and is judged by how it ends, by X and by the
// registers it leaves. A fresh harness per case keeps one program's registers out of the next.
TEST(Programs, RunToTheirAnswers) {
  struct Case {
    const char* fixture;
    Start start;
    RunEnd end;
    long double x;
    std::vector<std::pair<unsigned, long double>> regs;
    // Applies to X only; the registers are compared exactly.
    long double tolerance = 0;
  };
  // The quadratic takes its coefficients from R1 to R3 and leaves the roots in R4 and R5, the
  // second also in X: 2, 4, -6 has discriminant 16 + 48 = 64, so the roots are (-4 + 8) / 4 = 1
  // and (-4 - 8) / 4 = -3. The table sum is 45 + 10.5 = 55.5; R4 ends at 29, the last register of
  // the table, and R0 at the 1 a finished loop leaves.
  const Case cases[] = {
      {"factorial.hex", {.x = 5}, RunEnd::Stop, 120, {{0, 1}}},
      {"factorial.hex", {.x = 20}, RunEnd::Stop, 2432902008176640000.0L, {}},
      {"e_series.hex", {}, RunEnd::Stop, 2.71828182845904523536L, {}, 1e-15L},
      {"quadratic.hex", {.registers = registers({{1, "1"}, {2, "-3"}, {3, "2"}})}, RunEnd::Stop, 1, {{4, 2}, {5, 1}}},
      {"quadratic.hex", {.registers = registers({{1, "2"}, {2, "4"}, {3, "-6"}})}, RunEnd::Stop, -3, {{4, 1}, {5, -3}}},
      {"sum_of_squares.hex", {.x = 3}, RunEnd::Stop, 14, {{1, 14}}},
      {"sum_of_squares.hex", {.x = 10}, RunEnd::Stop, 385, {{1, 385}}},
      {"table_sum.hex",
       {.registers = registers({{20, "1"},
                                {21, "2"},
                                {22, "3"},
                                {23, "4"},
                                {24, "5"},
                                {25, "6"},
                                {26, "7"},
                                {27, "8"},
                                {28, "9"},
                                {29, "10.5"}})},
       RunEnd::Stop,
       55.5L,
       {{4, 29}, {0, 1}}},
  };
  for (const auto& c : cases) {
    EngineHarness h;
    const RunReport r = h.run(load_fixture(c.fixture), c.start);
    EXPECT_EQ(r.end, c.end) << c.fixture;
    if (c.tolerance == 0) {
      EXPECT_EQ(h.m().x, c.x) << c.fixture;
    } else {
      EXPECT_NEAR(static_cast<double>(h.m().x), static_cast<double>(c.x), static_cast<double>(c.tolerance));
    }
    for (const auto& [reg, value] : c.regs) EXPECT_EQ(h.m().reg[reg], value) << c.fixture << " R" << reg;
  }
}

// With coefficients 1, 2, 5 the discriminant is 4 - 20 = -16. The failing square root leaves its
// argument in X, so the user can see why the run stopped.
TEST(Programs, NegativeDiscriminantStopsAtTheSquareRoot) {
  EngineHarness h;
  const RunReport r = h.run(load_fixture("quadratic.hex"), {.registers = registers({{1, "1"}, {2, "2"}, {3, "5"}})});
  EXPECT_EQ(r.end, RunEnd::Error);
  EXPECT_EQ(h.engine.step(), 9);
  EXPECT_EQ(h.m().x, -16);  // D, as the square root found it
  // The error is reported to the host exactly once.
  EXPECT_EQ(h.errors, 1);
  // The registers are written back after the error too.
  EXPECT_EQ(h.registers[2], " 2.00000000000000E+0000");
}

}  // namespace
}  // namespace mk61x
