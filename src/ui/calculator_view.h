#pragma once
// What the window shows of the calculator: the listing with its marks, the register view,
// the step and the stack a run takes and leaves in the boxes, how far a program store has
// come, and the failing step of the last run. The listing's check boxes and SCI rebuild
// what they shape; F9 and a double click put a breakpoint on a listing line or take it away.
//
// The error blinker is asked to start and stop with the two signals.
#include <QObject>
#include <QString>

#include "calculator/calculator.h"

namespace mk61x::ui {

class ListingFill;
class ListingMarks;
class MainWindow;
struct MainWindowControls;

class CalculatorView : public QObject {
  Q_OBJECT
 public:
  // Both must outlive the view, which is the window's child.
  CalculatorView(Calculator& calculator, MainWindow& window);

  // Empties the listing box, stops the error blinker, then lists the program anew.
  void refresh_listing();
  // The listing alone, into whatever the listing box holds (at start-up it is empty), by
  // pieces (listing_fill.h); the step count, the marks, the selected line and the banner once
  // it is all in.
  void build_listing();
  // Rebuilds the register editor from the calculator's register list.
  void refresh_register_view();
  // The register count and the last register's name beside the step box.
  void show_register_labels();
  // Selects line `index` of the listing box as if the user had, when there is such a line.
  void select_listing_line(int index);

  // A start value a run took from its box (before the run), or its final value: the box
  // := the text with its change notification; for the step, its listing line is selected.
  void show_value(StartValue value, const QString& text);
  // The machine as a run or a key left it: the step and the stack in their boxes, the step's
  // listing line selected (none past the last line), the register view rebuilt.
  void show_state(const StartValues& values, int step);
  // The end of a run: the step and the stack in their boxes, the register view rebuilt, and
  // after an error the failing step marked and the blinker asked to start.
  void show_run_end(const RunOutcome& outcome);

  // The strip under "Ждите!" while a program store walks its lines, and its end.
  void show_store_progress(std::size_t line, std::size_t lines);
  void end_store_progress();

  ListingMarks& listing_marks() { return *listing_marks_; }

  // "division by zero at step 3 (13 :)", in the window's language: what the blinking
  // "Error" and the listing's mark tell of an error.
  static QString error_description(const RunError& error);

 signals:
  void error_blinker_start_requested();
  void error_blinker_stop_requested();

 private:
  // The failing step's mark in the listing and the banner's tool tip that tells its cause.
  void clear_error_mark();
  const MainWindowControls& controls() const;

  Calculator& calculator_;
  MainWindow& window_;
  ListingMarks* listing_marks_;
  ListingFill* listing_fill_;
};

}  // namespace mk61x::ui
