#pragma once
// Marks on the listing's lines, never in their text (so Copy and the fetch button still
// carry plain lines): breakpoint steps in bold dark red with a red dot at the line's end,
// which stays in sight on the selected line too, toggled with F9 on the selected line or by a
// double click; and the failing step of the last run on a red ground, its cause as the line's
// tool tip. The listing is rebuilt at every refresh; the marks are put on again.
#include <QColor>
#include <QObject>
#include <QString>
#include <optional>

#include <set>

class QListWidget;

namespace mk61x::ui {

class ListingMarks : public QObject {
  Q_OBJECT
 public:
  explicit ListingMarks(QListWidget& listing);

  // Line n of the listing is step n.
  void toggle_breakpoint(int step);
  const std::set<unsigned>& breakpoints() const { return breakpoints_; }
  // Every breakpoint goes: the program they were set on is gone.
  void clear_breakpoints();
  // The breakpoints := `steps` (a restored session's), each from 0 to 12000.
  void set_breakpoints(const std::set<unsigned>& steps);

  // The dot's colour, for whoever looks at the drawn listing.
  static QColor breakpoint_dot();

  void mark_error(int step, const QString& cause);
  void clear_error();
  std::optional<int> error_step() const { return error_step_; }

  // Puts the marks on a listing just built, whose lines come unmarked.
  void apply();

 signals:
  // A breakpoint was set or taken away.
  void breakpoints_changed();

 private:
  void show_line(int step);

  QListWidget& listing_;
  std::set<unsigned> breakpoints_;  // steps
  std::optional<int> error_step_;
  QString error_cause_;
};

}  // namespace mk61x::ui
