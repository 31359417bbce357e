#pragma once
// The hint line at the top of the window doubles as the window's status line: after a run
// that halted (С/П, Esc, a breakpoint) or that started past the program's end, and when the
// session could not be read, it says so in one line; the hint comes back when the next run
// starts. A text too long for the line is cut with "…" and shown whole as its tool tip.
#include <QObject>
#include <QString>

#include "calculator/run_request.h"

namespace mk61x::ui {

class SizingLabel;

class StatusLine : public QObject {
  Q_OBJECT
 public:
  // The label must outlive the line, which is its child.
  explicit StatusLine(SizingLabel& hint_label);

  void show(const QString& text);
  // The hint again.
  void clear();
  // What a run's end leaves to say, for a program of `program_steps` steps; nothing after a
  // run that stopped as the program meant it to, or failed (the blinking "Error" says so).
  void show_run_end(const RunOutcome& outcome, std::size_t program_steps);

  const QString& text() const { return text_; }

 private:
  SizingLabel& label_;
  QString hint_;
  QString text_;
};

}  // namespace mk61x::ui
