#pragma once
// The main window: every control of the table in main_window_controls.cpp and the
// calculator behind them, wired once at start-up. It owns the listing refresh, the register
// view refresh and the angle-mode latch that several reactions share, shows what a run
// takes and leaves in the boxes, and how far a program store has come.
//
// A run is asked for with run_requested, after the angle mode has been latched; the error
// blinker is asked to start and stop with its two signals. The run control and the blinker
// connect to them; the file and transfer buttons are left to the file transfers, which
// find them in controls().
#include <QWidget>
#include <optional>
#include <vector>

#include "calculator/calculator.h"
#include "calculator/paced_program_store.h"
#include "text/listing_builder.h"
#include "text/register_listing_builder.h"
#include "ui/listing_marks.h"
#include "ui/main_window_controls.h"
#include "ui/qt_timer_service.h"

namespace mk61x::ui {

// The clipboard format of the copied listing: the cp1251 bytes, as a plain 8-bit text.
inline constexpr char kCp1251TextMime[] = "text/plain;charset=windows-1251";

class MainWindow : public QWidget {
  Q_OBJECT
 public:
  static constexpr QSize kOuterSize{800, 425};
  static constexpr QPoint kOuterPosition{1, 116};

  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  // Empties the listing box, stops a listing in progress and the error blinker, then
  // lists the engine's program anew.
  void refresh_listing();
  // The listing alone, into whatever the listing box holds (at start-up it is empty).
  void build_listing();
  // Rebuilds the register editor from the engine's register list.
  void refresh_register_view();
  // Takes the angle mode from the radio buttons: "Г" 1, else "ГРД" 2, else 0.
  void latch_angle_mode();
  // Selects line `index` of the listing box as if the user had, when there is such a line.
  void select_listing_line(int index);
  // Puts the listing box's lines on the clipboard, each followed by CR LF, replacing what
  // was there; an empty listing box leaves the clipboard empty.
  void copy_listing();

  // What a run request takes from the window: the six boxes' texts and the latched angle
  // mode. The request carries no value of its own, so every box that is not empty is taken.
  RunRequest run_request() const;
  // A start value a run took from its box (before the run), or its final value: the box
  // := the text with its change notification; for the step, its listing line is selected.
  void show_start_value(StartCell cell, const QString& text);
  // The end of a run: the step and the stack in their boxes, the register view rebuilt, and
  // after an error the blinker asked to start.
  void show_run_end(const RunOutcome& outcome);

  std::optional<int> angle_mode() const { return angle_mode_; }
  const MainWindowControls& controls() const { return controls_; }
  // The controls a run disables; the others stay live (С/П halts the run, the Input box
  // feeds "Input").
  const std::vector<QWidget*>& idle_during_run() const { return idle_during_run_; }
  Calculator& calculator() { return calculator_; }
  ListingMarks& listing_marks() { return *listing_marks_; }
  PacedProgramStore& program_store() { return program_store_; }

 signals:
  // С/П, or Enter in the step box or a stack box: the same request, the boxes as typed.
  void run_requested();
  // F10: one code from the step in the step box, the boxes as typed.
  void single_step_requested();
  void error_blinker_start_requested();
  void error_blinker_stop_requested();

 protected:
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  // The failing step's mark in the listing and the banner's tool tip that tells its cause.
  void clear_error_mark();
  void set_tab_order(std::vector<std::pair<int, QWidget*>> stops);
  // "division by zero at step 3 (13 :)", in the window's language.
  QString error_description(const RunError& error) const;
  void wire_controls();
  void wire_text_builders();
  void keep_outer_size();

  void request_run();
  void show_store_progress(std::size_t line, std::size_t lines);
  void end_store_progress();
  void clear_registers();
  void clear_all();

  Calculator calculator_;
  QtTimerService timers_;
  PacedProgramStore program_store_{calculator_, timers_};
  ListingBuilder listing_builder_;
  RegisterListingBuilder register_builder_;
  MainWindowControls controls_;
  ListingMarks* listing_marks_ = nullptr;
  std::vector<QWidget*> idle_during_run_;
  std::optional<int> angle_mode_;  // empty until the first latch
};

}  // namespace mk61x::ui
