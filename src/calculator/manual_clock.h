#pragma once
// A TimerService whose time moves only when asked: tests step the paced program store's walk
// tick by tick, or fire every expiry at once. The clock must outlive its timers.
#include <chrono>
#include <cstdint>
#include <vector>

#include "calculator/timer_service.h"

namespace mk61x {

class ManualClock final : public TimerService {
 public:
  ManualClock() = default;
  ManualClock(const ManualClock&) = delete;
  ManualClock& operator=(const ManualClock&) = delete;

  std::unique_ptr<OneShotTimer> one_shot(std::chrono::milliseconds period, std::function<void()> expired) override;

  std::chrono::milliseconds now() const { return now_; }

  // Moves time on by `span`, firing on the way every expiry that falls within it, earliest
  // first (equal expiries in the order they were armed), timers armed meanwhile included.
  void advance(std::chrono::milliseconds span);
  // Jumps to the earliest expiry and fires it; false when no timer is running.
  bool fire_next();
  // Fires expiries until no timer is running; returns how many fired.
  std::size_t run_until_idle();

 private:
  class Timer;
  friend class Timer;

  Timer* earliest() const;
  void fire(Timer& timer);

  std::chrono::milliseconds now_{0};
  std::uint64_t arm_sequence_ = 0;
  std::vector<Timer*> timers_;
};

}  // namespace mk61x
