#pragma once
// ErrorBlinker: after a failure the banner shows "Error" and the empty text by turns, a
// second each, until one of the stoppers. A start while blinking restarts the rhythm: blank
// at once, "Error" a second later.
#include <QObject>
#include <QTimer>

namespace mk61x::ui {

class SizingLabel;

class ErrorBlinker : public QObject {
  Q_OBJECT
 public:
  static constexpr int kPeriodMs = 1000;

  explicit ErrorBlinker(SizingLabel& banner, QObject* parent = nullptr);

  void start();
  void stop();
  // One timer tick: the phase turns over.
  void tick();

  bool blinking() const { return timer_.isActive(); }
  const QTimer& timer() const { return timer_; }

 private:
  void show_phase();

  SizingLabel& banner_;
  QTimer timer_;
  bool on_ = false;
};

}  // namespace mk61x::ui
