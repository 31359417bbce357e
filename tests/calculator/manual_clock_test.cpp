/*
 * Checks one-shot timers on a clock that moves only when a test advances it, so expiries are exact
 * and nothing sleeps. The fixture's timers append their name and the clock's time to one shared
 * string, and the tests compare that string after arming, disarming and advancing.
 */
#include "calculator/manual_clock.h"

#include <gtest/gtest.h>

#include <string>

namespace mk61x {
namespace {

using std::chrono::milliseconds;

class ManualClockTest : public ::testing::Test {
 protected:
  // The handler reads the clock as it fires, so the log shows the expiry time, not the end of the
  // advance.
  std::unique_ptr<OneShotTimer> timer(const std::string& name, int period_ms) {
    return clock.one_shot(milliseconds(period_ms),
                          [this, name] { fired += name + "@" + std::to_string(clock.now().count()) + " "; });
  }

  ManualClock clock;
  std::string fired;
};

TEST_F(ManualClockTest, ArmingARunningTimerKeepsItsExpiry) {
  auto pace = timer("pace", 12);
  pace->arm();
  clock.advance(milliseconds(10));
  // Still due at 12 ms; a restarted countdown would end at 22.
  pace->arm();
  EXPECT_TRUE(pace->running());
  clock.advance(milliseconds(2));
  EXPECT_EQ(fired, "pace@12 ");
  EXPECT_FALSE(pace->running());
  pace->arm();  // stopped now, so it starts afresh
  clock.advance(milliseconds(12));
  EXPECT_EQ(fired, "pace@12 pace@24 ");
}

TEST_F(ManualClockTest, DisarmingStopsTheCountdown) {
  auto guard = timer("guard", 60);
  guard->arm();
  clock.advance(milliseconds(30));
  guard->disarm();
  EXPECT_FALSE(guard->running());
  clock.advance(milliseconds(100));
  EXPECT_EQ(fired, "");
  EXPECT_FALSE(clock.fire_next());
}

TEST_F(ManualClockTest, AdvanceFiresEveryExpiryOnTheWayInTimeOrder) {
  auto guard = timer("guard", 60);
  auto pace = timer("pace", 12);
  auto twin = timer("twin", 12);
  guard->arm();
  // Armed before pace though created after it, which tells arming order from creation order.
  twin->arm();
  pace->arm();
  clock.advance(milliseconds(11));
  EXPECT_EQ(fired, "");
  clock.advance(milliseconds(100));
  EXPECT_EQ(fired, "twin@12 pace@12 guard@60 ");  // equal expiries in the order armed
  EXPECT_EQ(clock.now(), milliseconds(111));
}

TEST_F(ManualClockTest, TimersArmedByAHandlerFireWithinTheSameAdvance) {
  int ticks = 0;
  // Declared before it is assigned because the handler captures it by reference to arm it again.
  std::unique_ptr<OneShotTimer> pace;
  pace = clock.one_shot(milliseconds(12), [&] {
    if (++ticks < 5) pace->arm();
  });
  pace->arm();
  clock.advance(milliseconds(50));
  // Expiries at 12, 24, 36 and 48 ms fit into 50; the fifth, at 60, stays pending.
  EXPECT_EQ(ticks, 4);
  EXPECT_EQ(clock.run_until_idle(), 1u);
  EXPECT_EQ(ticks, 5);
  EXPECT_EQ(clock.now(), milliseconds(60));
}

TEST_F(ManualClockTest, FireNextJumpsToTheEarliestExpiry) {
  auto guard = timer("guard", 60);
  auto pace = timer("pace", 12);
  guard->arm();
  pace->arm();
  EXPECT_TRUE(clock.fire_next());
  EXPECT_EQ(fired, "pace@12 ");
  EXPECT_TRUE(clock.fire_next());
  EXPECT_EQ(fired, "pace@12 guard@60 ");
  EXPECT_FALSE(clock.fire_next());
}

TEST_F(ManualClockTest, ADestroyedTimerNeverFires) {
  auto pace = timer("pace", 12);
  pace->arm();
  pace.reset();
  EXPECT_EQ(clock.run_until_idle(), 0u);
  EXPECT_EQ(fired, "");
}

}  // namespace
}  // namespace mk61x
