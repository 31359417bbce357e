#include "ui/status_line.h"

#include <QFontMetrics>

#include "ui/sizing_label.h"

namespace mk61x::ui {
namespace {

constexpr int kRoom = 365;

}  // namespace

StatusLine::StatusLine(SizingLabel& hint_label) : QObject(&hint_label), label_(hint_label), hint_(hint_label.text()) {}

void StatusLine::show(const QString& text) {
  text_ = text;
  // The line keeps to the hint's room, up to the fetch button.
  const QString shown = QFontMetrics(label_.font()).elidedText(text, Qt::ElideRight, kRoom);
  label_.set_text(shown);
  label_.setToolTip(shown == text ? QString() : text);
}

void StatusLine::clear() {
  text_.clear();
  label_.set_text(hint_);
  label_.setToolTip({});
}

void StatusLine::show_run_end(const RunOutcome& outcome, std::size_t program_steps) {
  if (outcome.status == RunStatus::Interrupted) {
    show(outcome.break_step ? tr("Breakpoint before step %1: С/П goes on from there").arg(outcome.step)
                            : tr("Halted before step %1: С/П goes on from there").arg(outcome.step));
    return;
  }
  // A start past the last step runs the С/П that fills the memory there, and nothing else.
  const bool past_the_end = outcome.status == RunStatus::Stop && outcome.steps_executed == 1 &&
                            static_cast<std::size_t>(outcome.start_step) >= program_steps;
  if (past_the_end) {
    show(tr("Step %1 is past the program's end: only С/П ran").arg(outcome.start_step));
    return;
  }
  clear();
}

}  // namespace mk61x::ui
