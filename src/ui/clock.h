#pragma once
// Clock: the time of day on the clock label, the separator between hours and minutes
// blinking with each tick of a one-second timer. Until the first tick the label keeps its
// initial text.
#include <QObject>
#include <QTime>
#include <QTimer>
#include <functional>

namespace mk61x::ui {

class SizingLabel;

// «9:05 » with the separator on, «9 05 » with it off: hours without a leading zero, two
// digits of minutes, one space after them.
QString clock_text(QTime time, bool separator_on);

class Clock : public QObject {
  Q_OBJECT
 public:
  static constexpr int kPeriodMs = 1000;
  using TimeSource = std::function<QTime()>;

  // Starts ticking at once; `now` gives the local time of day.
  explicit Clock(SizingLabel& label, TimeSource now = &QTime::currentTime, QObject* parent = nullptr);

  // One timer tick: the separator turns over and the time is read afresh.
  void tick();

  const QTimer& timer() const { return timer_; }

 private:
  SizingLabel& label_;
  TimeSource now_;
  QTimer timer_;
  bool separator_on_ = false;
};

}  // namespace mk61x::ui
