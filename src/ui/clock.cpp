/*
 * Turns a time into the label's text and rewrites that label at each timeout.
 */
#include "ui/clock.h"

#include "ui/sizing_label.h"

namespace mk61x::ui {

QString clock_text(QTime time, bool separator_on) {
  const QChar separator = separator_on ? u':' : u' ';
  return QString::number(time.hour()) + separator + QStringLiteral("%1 ").arg(time.minute(), 2, 10, QChar(u'0'));
}

Clock::Clock(SizingLabel& label, TimeSource now, QObject* parent)
    : QObject(parent), label_(label), now_(std::move(now)) {
  timer_.setInterval(kPeriodMs);
  connect(&timer_, &QTimer::timeout, this, &Clock::tick);
  timer_.start();
}

void Clock::tick() {
  // Turned over before the text is made: starting from false, the first tick shows the colon.
  separator_on_ = !separator_on_;
  label_.set_text(clock_text(now_(), separator_on_));
}

}  // namespace mk61x::ui
