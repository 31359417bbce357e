// The engine container as the window drives it: start-value selection, the order of its
// events, carry-over, clearing, interrupts and step budgets.
#include "engine/engine_container.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine_harness.h"

namespace mk61x {
namespace {
// The container's events as the tests log them: the cell events 2 to 7, the end events 0
// and 1, and the Output event 8.
enum class Event { Stopped, StoppedWithError, Step, X, Y, Z, T, Bx, Output };

Event event_of(StartCell cell) {
  switch (cell) {
    case StartCell::Step: return Event::Step;
    case StartCell::X: return Event::X;
    case StartCell::Y: return Event::Y;
    case StartCell::Z: return Event::Z;
    case StartCell::T: return Event::T;
    case StartCell::Bx: return Event::Bx;
  }
  return Event::Step;
}

// Plays the window: six box texts, the angle mode and the input field, and a log of every
// event the container fires.
struct FakeCaller final : EngineListener {
  explicit FakeCaller(EngineContainer& c) : container(c) {
    c.angle_mode = [this] { return TData(angle); };
    c.input = [this] { return TData(input); };
    c.add_listener(*this);
  }
  ~FakeCaller() override { container.remove_listener(*this); }

  void cell_stored(StartCell cell, const TData& value) override { log.emplace_back(event_of(cell), value); }
  void run_ended(bool error, double x) override {
    log.emplace_back(error ? Event::StoppedWithError : Event::Stopped, TData(x));
  }
  void output(double x) override {
    log.emplace_back(Event::Output, TData(x));
    if (on_output) on_output();
  }

  void load(const std::string& program) {
    container.clear_program();
    for (const auto& item : testing::items(program)) container.program_list().append(item);
  }
  // The six box texts as the caller shows them: step, X, Y, Z, T, Bx.
  StartValues shown() const {
    return {TData(boxes[0]), TData(boxes[1]), TData(boxes[2]), TData(boxes[3]), TData(boxes[4]), TData(boxes[5])};
  }
  void run(const TData& datum = {}) { container.run(shown(), datum); }

  EngineContainer& container;
  std::array<std::string, 6> boxes{};  // step, X, Y, Z, T, Bx
  std::int32_t angle = 0;
  std::string input = "0";
  std::vector<std::pair<Event, TData>> log;
  std::function<void()> on_output;
};

TEST(EngineContainer, FirstRequestMatchingTheDatumStartsFromZero) {
  EngineContainer c;
  FakeCaller w(c);
  w.boxes = {"", "", "", "", "", ""};
  w.load("54 50");
  w.run(TData(""));
  ASSERT_EQ(w.log.size(), 7u);  // only the end events
  EXPECT_EQ(w.log[0], std::make_pair(Event::Step, TData(std::int32_t{2})));
  EXPECT_EQ(w.log[1], std::make_pair(Event::X, TData(0.0)));
  EXPECT_EQ(w.log[6], std::make_pair(Event::Stopped, TData(0.0)));
}

TEST(EngineContainer, AChangedTextIsTakenAndAnnouncedBeforeTheRun) {
  EngineContainer c;
  FakeCaller w(c);
  w.boxes = {"", "2.5", "", "", "", ""};
  w.load("22 50");
  w.run();
  ASSERT_FALSE(w.log.empty());
  EXPECT_EQ(w.log[0], std::make_pair(Event::X, TData("2.5")));
  EXPECT_EQ(c.x(), 6.25);
}

TEST(EngineContainer, EndEventsInOrder) {
  EngineContainer c;
  FakeCaller w(c);
  w.boxes = {"0", "2.5", "1", "2", "3", "4"};
  w.load("54 54 54 54 54 54 54 50");
  w.run();
  const std::vector<std::pair<Event, TData>> end(w.log.end() - 7, w.log.end());
  const std::vector<std::pair<Event, TData>> expected = {
      {Event::Step, TData(std::int32_t{8})}, {Event::X, TData(2.5)}, {Event::Y, TData(1.0)},
      {Event::Z, TData(2.0)},                {Event::T, TData(3.0)}, {Event::Bx, TData(4.0)},
      {Event::Stopped, TData(2.5)}};
  EXPECT_EQ(end, expected);
  // Before the run: the six taken values, texts, in the order step, X, Y, Z, T, Bx.
  EXPECT_EQ(w.log[0], std::make_pair(Event::Step, TData("0")));
  EXPECT_EQ(w.log[5], std::make_pair(Event::Bx, TData("4")));
}

TEST(EngineContainer, ErrorsEndWithEvent1) {
  EngineContainer c;
  FakeCaller w(c);
  w.load("0D 23");
  w.run();
  EXPECT_EQ(w.log.back(), std::make_pair(Event::StoppedWithError, TData(0.0)));
}

TEST(EngineContainer, OutputStoresVar9AndFiresEvent8InsideTheRun) {
  EngineContainer c;
  FakeCaller w(c);
  EXPECT_TRUE(c.last_output().empty());
  w.load("01 5F 02 5F 50");
  w.run();
  EXPECT_EQ(w.log[0], std::make_pair(Event::Output, TData(1.0)));
  EXPECT_EQ(w.log[1], std::make_pair(Event::Output, TData(12.0)));
  EXPECT_EQ(w.log[2].first, Event::Step);
  EXPECT_EQ(c.last_output(), TData(12.0));
  w.load("50");
  w.run();
  EXPECT_EQ(c.last_output(), TData(12.0));  // until the next Output
}

TEST(EngineContainer, ValuesMatchingTheDatumCarryOver) {
  EngineContainer c;
  FakeCaller w(c);
  w.load("22 50");
  w.boxes = {"0", "3", "", "", "", ""};
  w.run();
  EXPECT_EQ(c.x(), 9);
  w.boxes = {"0", "", "", "", "", ""};  // X left empty: the engine's X carries over
  w.run();
  EXPECT_EQ(c.x(), 81);
  // The window's Enter in the X box: its own text equals the datum, so it is not taken.
  w.boxes = {"0", "5", "", "", "", ""};
  w.run(TData("5"));
  EXPECT_EQ(c.x(), 81.0 * 81.0);
}

TEST(EngineContainer, ValueGatesCompareByTheCallersKind) {
  struct Case { TData u; TData datum; bool differs; };
  const Case cases[] = {
      {TData("5"), TData(5.0), false},   {TData("5.0"), TData(5.0), true},   {TData("5"), TData(), true},
      {TData(""), TData(), false},       {TData(std::int32_t{5}), TData("5abc"), false},
      {TData(std::int32_t{2}), TData(2.4), false}, {TData(2.5), TData("2.5"), false},
      {TData(2.5), TData(), true},       {TData(), TData("anything"), false},
  };
  for (const auto& c : cases) EXPECT_EQ(gate_differs(c.u, c.datum), c.differs) << c.u.to_text() << " / " << c.datum.to_text();
}

TEST(EngineContainer, ClearInputs) {
  EngineContainer c;
  c.program_list().append("50");
  c.register_list().append("1");
  c.clear_registers();
  EXPECT_EQ(c.register_list().count(), 0u);
  EXPECT_EQ(c.program_list().count(), 1u);
  c.clear_program();
  EXPECT_EQ(c.program_list().count(), 0u);
}

TEST(EngineContainer, AnInterruptStopsAnEndlessLoop) {
  EngineContainer c;
  FakeCaller w(c);
  w.load("60 01 10 40 51 0");  // R0 + 1 -> R0, for ever
  int checks = 0;
  c.engine().limits.check_interval = 1000;
  c.engine().limits.on_check = [&] {
    if (++checks == 3) w.run();  // С/П pressed during the run
  };
  w.run();
  const RunReport& r = c.engine().last_report();
  EXPECT_EQ(r.end, RunEnd::Interrupted);
  EXPECT_EQ(r.steps_executed, 3000u);
  EXPECT_EQ(c.step(), 0);  // five codes a pass: 3000 codes end a pass
  EXPECT_EQ(w.log.back().first, Event::Stopped);
  EXPECT_EQ(*c.register_list().get(0), " 6.00000000000000E+0002");
}

TEST(EngineContainer, ABudgetStopsAfterExactlyNCodes) {
  EngineContainer c;
  FakeCaller w(c);
  w.load("60 01 10 40 51 0");
  c.engine().limits.step_budget = 17;
  w.run();
  EXPECT_EQ(c.engine().last_report().end, RunEnd::Interrupted);
  EXPECT_EQ(c.engine().last_report().steps_executed, 17u);
  EXPECT_EQ(c.step(), 2);  // three passes of five codes, then two more
}

TEST(EngineContainer, AReentrantRequestFromOutputDoesNoHarm) {
  EngineContainer c;
  FakeCaller w(c);
  w.load("01 5F 02 5F 50");
  int outputs = 0;
  w.on_output = [&] {
    ++outputs;
    w.run();  // does not nest: the run halts after the Output
  };
  w.run();
  EXPECT_EQ(outputs, 1);
  EXPECT_EQ(c.engine().last_report().end, RunEnd::Interrupted);
  EXPECT_EQ(c.step(), 2);
  EXPECT_EQ(c.x(), 1);
  // С/П again goes on from there, with the digit entry still open.
  w.boxes = {"", "", "", "", "", ""};
  w.on_output = nullptr;
  w.run(TData(""));
  EXPECT_EQ(c.engine().last_report().end, RunEnd::Stop);
  EXPECT_EQ(c.x(), 12);
}

// A program that uses subroutines, digit entry, fractions and the spare register: halted
// after any number of codes and continued, it ends exactly as an uninterrupted run.
TEST(EngineContainer, ContinuedRunsEndExactlyAsUninterruptedOnes) {
  const std::string program =
      "01 0A 07 40 "       // R0 = 1.7 (a fraction: the register text keeps only 15 digits)
      "05 41 "             // R1 = 5 loop counter
      "60 53 14 40 "       // 6: R0 = f(R0) by a subroutine
      "5B 6 "              // FL1 -> 6
      "60 50 "             // X = R0
      "23 03 0A 03 10 "    // 14: 1/x + 3.3
      "4F 1200 52";        // the spare register keeps the last value, then В/О
  EngineContainer reference;
  FakeCaller rw(reference);
  rw.load(program);
  rw.run();
  const RunReport full = reference.engine().last_report();
  ASSERT_EQ(full.end, RunEnd::Stop);

  for (std::uint64_t n = 1; n < full.steps_executed; ++n) {
    EngineContainer c;
    FakeCaller w(c);
    w.load(program);
    c.engine().limits.step_budget = n;
    w.run();
    ASSERT_EQ(c.engine().last_report().end, RunEnd::Interrupted);
    c.engine().limits.step_budget = UINT64_MAX;
    w.run();  // every box equals the datum: everything carries over
    EXPECT_EQ(c.engine().last_report().end, RunEnd::Stop) << n;
    EXPECT_EQ(c.engine().machine().x, reference.engine().machine().x) << n;
    EXPECT_EQ(c.engine().machine().reg, reference.engine().machine().reg) << n;
    EXPECT_EQ(c.step(), reference.step()) << n;
  }
}

}  // namespace
}  // namespace mk61x
