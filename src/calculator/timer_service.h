#pragma once
// One-shot timers as the calculator needs them: the paced program store walks the
// assembler's lines on them. The window backs them with toolkit timers whose ticks arrive on
// its own thread; tests back them with a ManualClock whose expiries are fired by hand.
#include <chrono>
#include <functional>
#include <memory>

namespace mk61x {

class OneShotTimer {
 public:
  virtual ~OneShotTimer() = default;
  // Starts the countdown. A timer that is already running keeps its expiry where it was
  // (a toolkit timer whose start restarts must check that it is inactive first).
  virtual void arm() = 0;
  // Stops the countdown; nothing fires.
  virtual void disarm() = 0;
  virtual bool running() const = 0;
};

class TimerService {
 public:
  virtual ~TimerService() = default;
  // A stopped timer that calls `expired` once each time an armed countdown of `period` runs
  // out. Expiries never interrupt a running handler.
  virtual std::unique_ptr<OneShotTimer> one_shot(std::chrono::milliseconds period, std::function<void()> expired) = 0;
};

}  // namespace mk61x
