/*
 * A repeating timer flips one flag, and the banner text follows from that flag alone.
 */
#include "ui/error_blinker.h"

#include "ui/sizing_label.h"
#include "ui/status_texts.h"

namespace mk61x::ui {

ErrorBlinker::ErrorBlinker(SizingLabel& banner, QObject* parent) : QObject(parent), banner_(banner) {
  timer_.setInterval(kPeriodMs);
  connect(&timer_, &QTimer::timeout, this, &ErrorBlinker::tick);
}

void ErrorBlinker::start() {
  stop();
  timer_.start();
}

// Blanks the banner even when nothing blinks, so text of a caller's own must be set afterwards.
void ErrorBlinker::stop() {
  timer_.stop();
  on_ = false;
  show_phase();
}

void ErrorBlinker::tick() {
  on_ = !on_;
  show_phase();
}

void ErrorBlinker::show_phase() { banner_.set_text(on_ ? error_banner() : QString()); }

}  // namespace mk61x::ui
