/*
 * Wraps a single-shot QTimer as the core's one-shot timer, which can be armed again after it has
 * expired or been disarmed.
 */
#include "ui/qt_timer_service.h"

#include <QTimer>

namespace mk61x::ui {
namespace {

class QtOneShotTimer final : public OneShotTimer {
 public:
  QtOneShotTimer(std::chrono::milliseconds period, std::function<void()> expired) {
    timer_.setSingleShot(true);
    timer_.setInterval(period);
    // The connection ends with timer_, so destroying this object also drops the callback.
    QObject::connect(&timer_, &QTimer::timeout, [expired = std::move(expired)] { expired(); });
  }

  // QTimer::start restarts a running countdown; a running timer must keep its expiry.
  void arm() override {
    // With a period of 100 ms, armed at 0 and again at 60, it still expires at 100.
    if (!timer_.isActive()) timer_.start();
  }
  void disarm() override { timer_.stop(); }
  bool running() const override { return timer_.isActive(); }

 private:
  QTimer timer_;
};

}  // namespace

std::unique_ptr<OneShotTimer> QtTimerService::one_shot(std::chrono::milliseconds period,
                                                       std::function<void()> expired) {
  return std::make_unique<QtOneShotTimer>(period, std::move(expired));
}

}  // namespace mk61x::ui
