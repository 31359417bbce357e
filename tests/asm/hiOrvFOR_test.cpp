#include "asm/hiOrvFOR.h"

#include <gtest/gtest.h>

#include <string>

namespace mk61x {
namespace {

// Appends one event to a log: its kind, its value and a space.
void note(std::string& log, char kind, THIOrvFOR::Value value) {
  log += kind;
  log += std::to_string(value);
  log += ' ';
}

// Records the loop's events as "e0 e1 s2 ".
struct Recorder {
  explicit Recorder(THIOrvFOR& loop) {
    loop.onEvent = [this](THIOrvFOR::Value v) { note(log, 'e', v); };
    loop.onStop = [this](THIOrvFOR::Value v) { note(log, 's', v); };
  }
  std::string log;
};

struct LoopCase {
  THIOrvFOR::Value start, end, step;
  int nexts;  // doNext calls after doStart
  const char* log;
};

void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.log; }

class SteppingLoop : public ::testing::TestWithParam<LoopCase> {};

TEST_P(SteppingLoop, FiresItsValuesThenStops) {
  THIOrvFOR loop;
  Recorder recorder(loop);
  loop.Start = GetParam().start;
  loop.End = GetParam().end;
  loop.Step = GetParam().step;
  loop.doStart();
  for (int i = 0; i < GetParam().nexts; ++i) loop.doNext();
  EXPECT_EQ(recorder.log, GetParam().log);
}

INSTANTIATE_TEST_SUITE_P(Cases, SteppingLoop,
                         ::testing::Values(LoopCase{0, -1, 1, 0, "s0 "},  // nothing to walk
                                           LoopCase{0, 2, 1, 3, "e0 e1 e2 s2 "},
                                           LoopCase{0, 2, 1, 5,
                                                    "e0 e1 e2 s2 s2 s2 "},  // every doNext past the end stops again
                                           LoopCase{0, 0, 1, 1, "e0 s0 "}, LoopCase{3, 7, 2, 3, "e3 e5 e7 s7 "},
                                           LoopCase{3, 8, 2, 3, "e3 e5 e7 s7 "},  // the last value short of the end
                                           LoopCase{5, 1, -2, 3, "e5 e3 e1 s1 "},
                                           LoopCase{1, 5, -1, 1, "s0 s0 "},   // wrong direction: stops at once, at 0
                                           LoopCase{4, 9, 0, 1, "s0 s0 "}));  // no step: stops, the value stays 0

TEST(SteppingLoopElement, PositionIsTheValueLastReached) {
  THIOrvFOR loop;
  loop.Start = 2;
  loop.End = 3;
  loop.Step = 1;
  EXPECT_EQ(loop.Position(), 0);
  loop.doStart();
  EXPECT_EQ(loop.Position(), 2);
  loop.doNext();
  loop.doNext();
  EXPECT_EQ(loop.Position(), 3);
  loop.End = -1;
  loop.doStart();
  EXPECT_EQ(loop.Position(), 0);
}

TEST(SteppingLoopElement, DataSourcesTakeThePlaceOfTheirProperties) {
  THIOrvFOR loop;
  Recorder recorder(loop);
  THIOrvFOR::Value counter = 1;
  loop.Start = 0;
  loop.End = 100;
  loop.Step = 1;
  loop.EndSource = [&] { return counter; };
  loop.doStart();
  counter = 5;  // latched at doStart: the walk keeps its end
  loop.doNext();
  loop.doNext();
  EXPECT_EQ(recorder.log, "e0 e1 s1 ");
}

TEST(SteppingLoopElement, TheDataOfDoStartServesTheFirstZeroProperty) {
  THIOrvFOR loop;
  Recorder recorder(loop);
  loop.Start = 1;
  loop.End = 0;   // takes the data
  loop.Step = 0;  // the data is used up: stays 0
  loop.doStart(4);
  EXPECT_EQ(recorder.log, "s0 ");

  loop.Step = 1;
  recorder.log.clear();
  loop.doStart(2);
  loop.doNext();
  loop.doNext();
  EXPECT_EQ(recorder.log, "e1 e2 s2 ");
}

TEST(SteppingLoopElement, AHandlerMayStartTheLoopOverFromItsStopEvent) {
  THIOrvFOR loop;
  std::string log;
  int rounds = 0;
  loop.Start = 0;
  loop.End = 1;
  loop.Step = 1;
  loop.onEvent = [&](THIOrvFOR::Value v) { note(log, 'e', v); };
  loop.onStop = [&](THIOrvFOR::Value v) {
    note(log, 's', v);
    if (++rounds == 1) loop.doStart();
  };
  loop.doStart();
  loop.doNext();
  loop.doNext();
  loop.doNext();
  loop.doNext();
  EXPECT_EQ(log, "e0 e1 s1 e0 e1 s1 ");
}

}  // namespace
}  // namespace mk61x
