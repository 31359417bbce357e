#pragma once
// Marks on the listing's lines, never in their text (so Copy and the fetch button still
// carry plain lines): breakpoint steps in bold dark red with a red dot at the line's end,
// which stays in sight on the selected line too, toggled with F9 on the selected line or by a
// double click, and the failing step of the last run on a red ground, its cause as the line's
// tool tip. A breakpoint may carry a condition, and a line may name registers a run watches;
// both show in the line's tool tip. The listing is rebuilt at every refresh; the marks are
// put on again.
#include <QColor>
#include <QObject>
#include <QString>
#include <optional>

#include <map>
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
  // Every breakpoint goes, with its condition: the program they were set on is gone.
  void clear_breakpoints();
  // The breakpoints := `steps` (a restored session's), each from 0 to 12000; the conditions
  // of the others go.
  void set_breakpoints(const std::set<unsigned>& steps);

  // The step becomes a breakpoint that halts a run only while `condition` holds (as the
  // user wrote it); an empty condition leaves a plain breakpoint.
  void set_condition(int step, const QString& condition);
  const std::map<unsigned, QString>& conditions() const { return conditions_; }
  // A register a run watches, chosen on the line of `step`, whose tool tip names it; asked
  // for again, it is watched no longer.
  void toggle_watch(unsigned reg, int step);
  const std::map<unsigned, int>& watches() const { return watches_; }  // register -> its line
  // The watches := `watches` (a restored session's).
  void set_watches(const std::map<unsigned, int>& watches);

  void mark_error(int step, const QString& cause);
  void clear_error();
  std::optional<int> error_step() const { return error_step_; }

  // Puts the marks on a listing just built, whose lines come unmarked.
  void apply();

 signals:
  // A breakpoint, a condition or a watch was set or taken away.
  void breakpoints_changed();

 private:
  void show_line(int step);

  QListWidget& listing_;
  std::set<unsigned> breakpoints_;          // steps
  std::map<unsigned, QString> conditions_;  // step -> condition
  std::map<unsigned, int> watches_;
  std::optional<int> error_step_;
  QString error_cause_;
};

}  // namespace mk61x::ui
