// The engine element's run cycle: loading, the loop's stop conditions, the overflow
// check and the register write-back.
#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>
#include <random>

#include "base/decimal_digits.h"
#include "engine/item_reading.h"
#include "engine/register_text.h"
#include "engine_harness.h"

namespace mk61x {
namespace {
using testing::EngineHarness;
using testing::Start;

// Each row is a program list with the cells it must load into. An item that can't be read becomes
// 0x54, the no-operation code, so the items after it keep their step numbers.
TEST(ProgramLoading, ItemsBecomeCells) {
  // clang-format off
  struct Case { std::vector<std::string> items; std::vector<std::uint16_t> cells; };
  // Codes are read as hexadecimal and operands as decimal unless marked by $, x or 0x. A leading
  // blank is accepted in an operand but makes a code unreadable, while a trailing blank spoils
  // both. Hexadecimal 10051 modulo 65536 is 0x51, which then takes 3 as its operand; 100000000
  // needs more than 32 bits and so counts as unreadable instead of being reduced.
  const Case cases[] = {
      {{"5f", "5F", "05F"}, {0x5F, 0x5F, 0x5F}},
      {{" 5F", "", "G1", "5F "}, {0x54, 0x54, 0x54, 0x54}},
      {{"51", "10"}, {0x51, 10}},            // the operand after 51 is decimal
      {{"51", "$10"}, {0x51, 16}},
      {{"51", "x10", "51", "0x1F"}, {0x51, 16, 0x51, 31}},
      {{"51", " 12", "51", "-1", "51", "+7"}, {0x51, 12, 0x51, 0xFFFF, 0x51, 7}},
      {{"51", "12 ", "51", "1a", "51", ""}, {0x51, 0x54, 0x51, 0x54, 0x51, 0x54}},
      {{"51", "70000"}, {0x51, 70000 % 65536}},
      {{"51", "99999999999"}, {0x51, 0x54}},  // out of range: unreadable
      {{"10051", "3"}, {0x51, 3}},           // kept modulo 65536, then an operand follows
      {{"FFFFFFFF", "100000000"}, {0xFFFF, 0x54}},
      {{"51", "51", "51"}, {0x51, 51, 0x51}},  // an operand is never itself a code
      {{"7F", "12", "F0", "12"}, {0x7F, 12, 0xF0, 0x12}},
      {{"4f", "1200", "6F", "5"}, {0x4F, 1200, 0x6F, 5}},
  };
  // clang-format on
  for (const auto& c : cases) {
    EngineHarness h;
    h.engine.limits.step_budget = 0;  // load only
    h.run(c.items);
    for (std::size_t i = 0; i < c.cells.size(); ++i)
      EXPECT_EQ(h.m().program[i], c.cells[i]) << "item " << i << " of " << c.items[0];
    // The cell after the last item must hold 0x50, the stop code, so that a short program ends by
    // itself.
    EXPECT_EQ(h.m().program[c.cells.size()], 0x50);
  }
}

TEST(ProgramLoading, OnlyTheFirst12000ItemsAreLoaded) {
  // Five items too many: indexes 0 to 11999 are loaded and cell 12000 must still hold the stop
  // code, not 0x54.
  std::vector<std::string> items(12005, "54");
  EngineHarness h;
  h.run(items);
  EXPECT_EQ(h.m().program[11999], 0x54);
  EXPECT_EQ(h.m().program[12000], 0x50);
}

TEST(RunCycle, EmptyProgramStopsAtOnce) {
  EngineHarness h;
  const RunReport r = h.run(std::vector<std::string>{}, {.x = 2.5, .step = 7});
  EXPECT_EQ(r.end, RunEnd::Stop);
  // The stop code counts as an executed step and moves the counter past itself, here from 7 to 8.
  EXPECT_EQ(r.steps_executed, 1u);
  EXPECT_EQ(h.engine.step(), 8);
  EXPECT_EQ(h.engine.x(), 2.5);
  EXPECT_EQ(h.stops, 1);
}

TEST(RunCycle, NoOperationsRunIntoTheStopStep) {
  EngineHarness h;
  h.run(std::vector<std::string>(12000, "54"));
  // Steps 0 to 11999 do nothing and the stop at step 12000 is the 12001st code, so the counter and
  // the count of executed steps agree.
  EXPECT_EQ(h.engine.step(), 12001);
  EXPECT_EQ(h.engine.last_report().steps_executed, 12001u);
  EXPECT_EQ(h.stops, 1);
}

TEST(RunCycle, StartStepsBeyondTheProgramStopAtStep12000) {
  // The harness narrows the start to 16 bits, so -1 becomes 65535 and 99999 becomes 34463. Each of
  // these starts lies at or beyond 12000 and must act like 12000, which leaves the counter at
  // 12001.
  for (std::int32_t start : {12000, 12001, 30000, 65535, -1, 99999}) {
    EngineHarness h;
    h.run("01 02 03", {.step = start});
    EXPECT_EQ(h.engine.step(), 12001) << start;
    EXPECT_EQ(h.stops, 1);
  }
  EngineHarness h;
  h.run("54 54 50", {.step = 65536 + 1});  // modulo 65536: step 1
  // Step 1 is a no-operation and step 2 the stop, which leaves the counter one further on, at 3.
  EXPECT_EQ(h.engine.step(), 3);
}

TEST(RunCycle, SkipPastAnOperandAt11999StopsSafelyAt12001) {
  std::vector<std::string> items(11999, "54");
  items.push_back("57");  // Fx#0 with X = 1 skips its operand, which is cell 12000
  EngineHarness h;
  const RunReport r = h.run(items, {.x = 1});
  EXPECT_EQ(r.end, RunEnd::Stop);
  // The skip already puts the counter at 12001. Stopping from there must leave 12001 and not
  // 12002, just as for a start beyond step 12000.
  EXPECT_EQ(h.engine.step(), 12001);
}

// Unlike the stop code, which leaves the counter one step further, an unassigned code leaves it on
// its own step. It ends the run as a plain stop, not as an error.
TEST(RunCycle, UnassignedCodesStopOnTheirStep) {
  for (const char* code : {"2B", "2C", "2D", "2E", "100", "FFFF"}) {
    EngineHarness h;
    h.run(std::string("54 ") + code + " 54");
    EXPECT_EQ(h.engine.step(), 1) << code;
    EXPECT_EQ(h.stops, 1);
    EXPECT_EQ(h.errors, 0);
  }
}

TEST(RunCycle, OverflowCheckClampsXAndStopsWithAnError) {
  // clang-format off
  struct Case { double x; double expected; bool error; };
  // X comes from the start values and 54 leaves it alone, so only the check after the code can
  // catch it. The clamp keeps the sign, and a value that is not a number becomes +1e300.
  const Case cases[] = {{2e300, 1e300, true}, {-2e300, -1e300, true}, {1e299, 1e299, false},
                        {std::numeric_limits<double>::infinity(), 1e300, true},
                        {std::numeric_limits<double>::quiet_NaN(), 1e300, true}};
  // clang-format on
  for (const auto& c : cases) {
    EngineHarness h;
    const RunReport r = h.run("54 50", {.x = c.x});
    EXPECT_EQ(r.end, c.error ? RunEnd::Error : RunEnd::Stop) << c.x;
    EXPECT_EQ(h.engine.x(), c.expected) << c.x;
    EXPECT_EQ(h.errors, c.error ? 1 : 0);
    // An error ends the run after step 0, with the counter at 1; otherwise the stop at step 1 is
    // reached and leaves 2.
    EXPECT_EQ(h.engine.step(), c.error ? 1 : 2);
  }
  // 1E300 itself passes, also when reached by arithmetic in extended precision.
  EngineHarness h;
  EXPECT_EQ(h.run("01 0C 03 00 00 50").end, RunEnd::Stop);
  EXPECT_EQ(h.m().x, 1e300L);
  EXPECT_EQ(h.run("54 50", {.x = 1e300}).end, RunEnd::Stop);
  EXPECT_EQ(h.run("22 50", {.x = 1e200}).end, RunEnd::Error);
  // The clamp gives the double 1e300, which differs from the extended 1e300L that digit entry made
  // above. That is why this literal has no L suffix; adding one would make the comparison fail.
  EXPECT_EQ(h.m().x, 1e300);
}

TEST(RegisterLoading, ReadsWellFormedItemsAndTheDigitsOfOthers) {
  // clang-format off
  struct Case { const char* item; long double value; };
  // In the malformed rows the sign, the point and the exponent mark are dropped and only digits
  // count: "-5x" gives 5, "1.5e" gives 15, and "1e5x" gives 15 because its 1 and 5 are joined. A
  // trailing blank is enough to make an item malformed.
  const Case cases[] = {
      {"1.5", 1.5L}, {" -2.5e3", -2500.0L}, {"+7", 7.0L}, {".5", 0.5L}, {"5.", 5.0L},
      {" 1.50000000000000E+0000", 1.5L}, {"-2.50000000000000E-0001", -0.25L},
      {"1e4933", std::numeric_limits<long double>::infinity()},
      {"-1e99999999999", -std::numeric_limits<long double>::infinity()},
      {"1e-99999", 0.0L}, {"", 0.0L}, {" ", 0.0L}, {"abc", 0.0L},
      // Not well formed: the digits seen before the offending character, as a whole number.
      {"1.2.3", 12.0L}, {"-5x", 5.0L}, {"1.5 ", 15.0L}, {"1.5e", 15.0L}, {"1e5x", 15.0L},
      {"12:30", 12.0L}, {"$10", 0.0L},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(read_register_item(c.item), c.value) << c.item;
  // This value is below the smallest normal long double and must survive as a subnormal instead of
  // becoming zero. The product with 0 adds nothing, so strtold alone sets the expected value.
  EXPECT_EQ(read_register_item("1e-4950"),
            std::numeric_limits<long double>::denorm_min() * 0 + strtold("1e-4950", nullptr));
  // The x forces the digits-only reading, and 5000 nines exceed the long double range, so that
  // path has to end in infinity too.
  EXPECT_EQ(read_register_item(std::string(5000, '9') + "x"), std::numeric_limits<long double>::infinity());
}

TEST(RegisterLoading, CountsTheItemsUpTo1200) {
  EngineHarness h;
  h.run("50", {.registers = {"1", "2", "3"}});
  EXPECT_EQ(h.m().reg[2], 3.0L);
  EXPECT_EQ(h.m().reg[3], 0.0L);
  // Counted while the run goes on; after it the write-back counts again.
  EXPECT_EQ(h.engine.register_count(), 3);
  // Of 1500 items the first 1200 are loaded, up to index 1199. Register 1200, the spare one, takes
  // nothing from the list and stays zero.
  h.run("50", {.registers = std::vector<std::string>(1500, "1")});
  EXPECT_EQ(h.m().reg[1199], 1.0L);
  EXPECT_EQ(h.m().reg[1200], 0.0L);
}

TEST(RegisterWriteBack, LineCounts) {
  // clang-format off
  struct Case { std::vector<std::string> registers; std::string program; std::size_t lines; int count; };
  // In these rows the count is one more than the highest nonzero register, at least 1 and at most
  // 1200, so the spare register gives 1200 and not 1201. The list ends up with the largest of 15,
  // its old length and that count: 20 items with R17 set stay 20 lines with a count of 18, while
  // R30 extends them to 31.
  const Case cases[] = {
      {{"1", "2", "3"}, "0D 40 41 42 50", 15, 1},                          // all zero: 15 lines, count 1
      {{}, "50", 15, 1},
      {std::vector<std::string>(20, "0"), "01 4F 17 50", 20, 18},            // only R17
      {std::vector<std::string>(20, "0"), "01 4F 30 50", 31, 31},            // only R30
      {{}, "01 4F 1199 50", 1200, 1200},                                    // k = 1199
      {{}, "01 4F 1200 50", 1200, 1200},                                    // only the spare register
      {std::vector<std::string>(1300, "0"), "01 4F 5 50", 1300, 6},         // over 1200: keeps length
  };
  // clang-format on
  for (const auto& c : cases) {
    EngineHarness h;
    h.run(c.program, {.registers = c.registers});
    EXPECT_EQ(h.registers.size(), c.lines) << c.program;
    EXPECT_EQ(h.engine.register_count(), c.count) << c.program;
  }
}

TEST(RegisterWriteBack, LongListsRewriteLines0To1200AndKeepTheRest) {
  std::vector<std::string> regs(1300, "7");
  EngineHarness h;
  h.run("01 4F 1200 50", {.registers = regs});
  EXPECT_EQ(h.registers[0], " 7.00000000000000E+0000");
  EXPECT_EQ(h.registers[1200], " 1.00000000000000E+0000");  // the spare register
  EXPECT_EQ(h.registers[1201], "7");
}

TEST(RegisterWriteBack, WrittenAfterAnErrorToo) {
  EngineHarness h;
  // 5 is stored in R0 before X is cleared and the division fails, so the list must show the 5 and
  // not the 1 it started with.
  h.run("05 40 0D 13", {.registers = {"1"}});
  EXPECT_EQ(h.errors, 1);
  EXPECT_EQ(h.registers[0], " 5.00000000000000E+0000");
}

TEST(RegisterText, Table) {
  // clang-format off
  struct Case { long double value; const char* text; };
  // Rounding is half up on the magnitude. The tie ending in 344.5 is the row that proves it, since
  // rounding to even would give 344 and not 345; the tie at 345.5 gives 346 under either rule.
  // Negative zero keeps its sign.
  const Case cases[] = {
      {1.5L, " 1.50000000000000E+0000"},
      {-0.25L, "-2.50000000000000E-0001"},
      {0.0L, " 0.00000000000000E+0000"},
      {-0.0L, "-0.00000000000000E+0000"},
      {1e300L, " 1.00000000000000E+0300"},
      {1.0L / 3, " 3.33333333333333E-0001"},
      {2.0L / 3, " 6.66666666666667E-0001"},
      {999999.9999999999L, " 1.00000000000000E+0006"},   // half up carries into a new digit
      {123456789012345.5L, " 1.23456789012346E+0014"},     // a tie rounds up
      {-123456789012344.5L, "-1.23456789012345E+0014"},
      {1e4000L, " 1.00000000000000E+4000"},
      {std::numeric_limits<long double>::denorm_min(), " 3.64519953188247E-4951"},
      {std::numeric_limits<long double>::quiet_NaN(), "Nan"},
      {std::numeric_limits<long double>::infinity(), "+Inf"},
      {-std::numeric_limits<long double>::infinity(), "-Inf"},
  };
  // clang-format on
  for (const auto& c : cases) {
    EXPECT_EQ(register_text(c.value), c.text) << static_cast<double>(c.value);
    if (std::isfinite(c.value)) {
      // Sign, digit, point, 14 digits, E, exponent sign and four exponent digits make 23
      // characters; the texts for infinities and for not a number are shorter.
      EXPECT_EQ(register_text(c.value).size(), 23u);
    }
  }
}

// The digits come from the standard library's conversion to 18 significant digits, rounded
// to 15 half up; a quicker exact path gives the same for the values it takes.
Scientific scientific_by_the_library(long double value) {
  char buf[48];
  // With 17 decimals the text has a fixed layout: the first digit at 0, the point at 1, decimals
  // from 2 to 18, the e at 19 and the exponent's sign at 20.
  const auto end = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 17).ptr;
  Scientific s{};
  s.negative = std::signbit(value);
  std::copy(buf, buf + 1, s.digits);
  std::copy(buf + 2, buf + 16, s.digits + 1);
  // from_chars accepts a minus but not a plus, so a plus is skipped and a minus is left in the
  // range it reads.
  std::from_chars(buf + 19 + (buf[20] == '+' ? 2 : 1), end, s.exponent);
  // buf[16] is the 16th significant digit, and it alone decides the rounding. The exponent is
  // passed along because a carry out of all nines, as in 9.99..., raises it by one.
  if (buf[16] >= '5') round_up_last_digit(s.digits, 15, s.exponent);
  return s;
}

TEST(RegisterText, DigitsAsTheStandardConversionGivesThem) {
  std::vector<long double> values = {0.0L,
                                     1,
                                     9,
                                     10,
                                     99,
                                     100,
                                     0.1L,
                                     0.5L,
                                     1e17L,
                                     1e18L,
                                     1e19L,
                                     9.99999999999999999e17L,
                                     0x1p63L,
                                     0x1p64L,
                                     std::nextafter(1e18L, 0.0L),
                                     std::nextafter(1e18L, 2e18L),
                                     1e-38L,
                                     1e45L,
                                     1e-300L,
                                     1e300L,
                                     0x1p-60L,
                                     std::numeric_limits<long double>::max(),
                                     std::numeric_limits<long double>::min()};
  // Ties at the 19th digit: 18 digits and a half, either parity, and a half of a unit
  // far below the 18th digit.
  for (const long double whole : {123456789012345678.0L, 123456789012345677.0L, 100000000000000000.0L})
    values.insert(values.end(),
                  {whole + 0.5L, whole + 0.25L, whole + 0.75L, (whole + 0.5L) / 1024, (whole + 0.5L) * 1024});
  // The fixed seed gives the same values on every run, so a failure can be repeated.
  std::mt19937_64 random(61);
  for (int i = 0; i < 20000; ++i) {
    // Significands and exponents of every kind, and whole numbers as the loop counts them.
    const std::uint64_t significand = random() | (std::uint64_t{1} << 63);
    const int exponent = static_cast<int>(random() % 400) - 200;
    // The top bit is set, so the significand lies between 2^63 and 2^64; taking 63 off the
    // exponent puts the value between 2^exponent and 2^(exponent+1).
    values.push_back(std::ldexp(static_cast<long double>(significand), exponent - 63));
    // The random shift of 0 to 63 bits spreads the whole numbers over all lengths, where unshifted
    // ones would nearly all be huge.
    values.push_back(static_cast<long double>(random() >> (random() % 64)));
    values.push_back(static_cast<long double>(random() % 100000) / 1000);
  }
  for (const long double v : values) {
    for (const long double signed_value : {v, -v}) {
      const Scientific expected = scientific_by_the_library(signed_value);
      const Scientific actual = scientific(signed_value);
      ASSERT_EQ(std::string(actual.digits, 15), std::string(expected.digits, 15)) << register_text(signed_value);
      ASSERT_EQ(actual.exponent, expected.exponent) << register_text(signed_value);
      ASSERT_EQ(actual.negative, expected.negative);
    }
  }
}

TEST(RegisterText, ReadsBackToTheFifteenDigitValue) {
  for (long double v : {1.5L, -0.0025L, 6.02214076e23L, 1.0L / 7, 1e-300L}) {
    const std::string text = register_text(v);
    // The texts are compared, not the values: 1/7 loses its digits after the fifteenth when
    // written, so the number read back need not equal v.
    EXPECT_EQ(register_text(read_register_item(text)), text);
  }
}

TEST(Vars, KeepTheirValuesBetweenRuns) {
  EngineHarness h;
  // The 7 replaces the starting X of 1, 0E lifts the stack to 7, 7, 2, 3 and drops the 4 from T,
  // and the 8 then overwrites X without another lift. Bx is not touched.
  h.run("07 0E 08 50", {.x = 1, .y = 2, .z = 3, .t = 4, .bx = 5});
  EXPECT_EQ(h.engine.x(), 8);
  EXPECT_EQ(h.engine.y(), 7);
  EXPECT_EQ(h.engine.z(), 2);
  EXPECT_EQ(h.engine.t(), 3);
  EXPECT_EQ(h.engine.bx(), 5);
  EXPECT_EQ(h.engine.step(), 4);
}

}  // namespace
}  // namespace mk61x
