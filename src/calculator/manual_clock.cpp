/*
 * Simulates time as a number that moves only on request. Each timer enters itself in the clock's
 * list while it lives, and arming stamps it with an expiry and a sequence number. The clock then
 * repeatedly picks the earliest running timer and calls it back on the caller's own thread.
 */
#include "calculator/manual_clock.h"

#include <algorithm>
#include <utility>

namespace mk61x {

class ManualClock::Timer final : public OneShotTimer {
 public:
  Timer(ManualClock& clock, std::chrono::milliseconds period, std::function<void()> expired)
      : clock_(clock), period_(period), expired_(std::move(expired)) {
    clock_.timers_.push_back(this);
  }
  ~Timer() override { std::erase(clock_.timers_, this); }

  void arm() override {
    if (running_) return;
    running_ = true;
    expiry_ = clock_.now_ + period_;
    sequence_ = clock_.arm_sequence_++;
  }
  void disarm() override { running_ = false; }
  bool running() const override { return running_; }

  bool due_before(const Timer& other) const {
    return expiry_ != other.expiry_ ? expiry_ < other.expiry_ : sequence_ < other.sequence_;
  }

  ManualClock& clock_;
  std::chrono::milliseconds period_;
  std::function<void()> expired_;
  bool running_ = false;
  std::chrono::milliseconds expiry_{0};
  std::uint64_t sequence_ = 0;
};

std::unique_ptr<OneShotTimer> ManualClock::one_shot(std::chrono::milliseconds period, std::function<void()> expired) {
  return std::make_unique<Timer>(*this, period, std::move(expired));
}

ManualClock::Timer* ManualClock::earliest() const {
  Timer* found = nullptr;
  for (Timer* timer : timers_)
    if (timer->running_ && (found == nullptr || timer->due_before(*found))) found = timer;
  return found;
}

void ManualClock::fire(Timer& timer) {
  now_ = std::max(now_, timer.expiry_);
  // Cleared before the callback, because arm() ignores a running timer and a callback could not
  // arm its own timer again.
  timer.running_ = false;
  timer.expired_();
}

void ManualClock::advance(std::chrono::milliseconds span) {
  const auto target = now_ + span;
  // The earliest timer is looked up afresh after each firing, since a callback may arm or disarm
  // timers. A 12 ms timer that rearms itself fires at 12, 24 and 36 in an advance of 40 from 0.
  for (Timer* next = earliest(); next != nullptr && next->expiry_ <= target; next = earliest()) fire(*next);
  now_ = target;
}

bool ManualClock::fire_next() {
  Timer* next = earliest();
  if (next == nullptr) return false;
  fire(*next);
  return true;
}

std::size_t ManualClock::run_until_idle() {
  std::size_t fired = 0;
  while (fire_next()) ++fired;
  return fired;
}

}  // namespace mk61x
