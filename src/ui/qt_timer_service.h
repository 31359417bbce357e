#pragma once
// The program store's one-shot timers on the window's thread: each is a single-shot QTimer, so
// its expiry arrives as a message and never interrupts a running handler.
#include "calculator/timer_service.h"

namespace mk61x::ui {

class QtTimerService final : public TimerService {
 public:
  std::unique_ptr<OneShotTimer> one_shot(std::chrono::milliseconds period, std::function<void()> expired) override;
};

}  // namespace mk61x::ui
