#pragma once
// Runs of the calculator from the window. A run goes on the run worker's thread; the window
// stays itself meanwhile: it repaints, its timers tick (the clock, the blinker, a program
// store's walk) and it hears the user. While a run goes on:
//   - the status label shows "вычисляю...", and its usual text again afterwards;
//   - every control but the Input box and С/П is disabled (typing into the Input box is
//     how a new value reaches "Input");
//   - the Output label shows the latest "Output" value at the screen's pace;
//   - С/П or Esc halts the run between two codes: the results and the step of the next
//     code are shown and the registers written back; С/П then goes on exactly there;
//   - closing the window halts the run first, then closes;
//   - no run ever starts inside another.
// С/П and Enter in the step box or a stack box ask for a run; В/О sets the step box to 0.
// The debugger's keys (debugger_keys.h) ask for shaped runs: one code, a step over, ...
#include <QObject>
#include <QPointer>
#include <QShortcut>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "ui/run_worker.h"

class QWidget;

namespace mk61x::ui {

class CalculatorView;
class MainWindow;

class RunControl : public QObject {
  Q_OBJECT
 public:
  // All three must outlive the run control.
  RunControl(Calculator& calculator, MainWindow& window, CalculatorView& view);
  ~RunControl() override;

  // A run request from the window: a run, or during one, the request to halt it.
  void run();
  // A run whose request `shape`, when given, changes first (a step over, a run to a line).
  // Nothing during a run.
  void run_shaped(const std::function<void(RunRequest&)>& shape);
  // Shapes every request the window makes, С/П's too: the debugger's conditions, watches,
  // history and tape.
  std::function<void(RunRequest&)> shape_every_request;
  // After run_finished(): the outcome of the run.
  const RunOutcome& last_outcome() const { return worker_.outcome(); }
  RunWorker& worker() { return worker_; }
  bool running() const { return running_; }
  // Every run halts after this many codes, as if С/П had been pressed; unlimited unless set.
  void set_step_budget(std::uint64_t budget) { step_budget_ = budget; }

  // Asked before a run starts: true to start now; false when the run must wait (a store
  // going on), and the hook then calls `resume` once it may, which asks again.
  using BeforeRun = std::function<bool(std::function<void()> resume)>;
  void set_before_run(BeforeRun hook) { before_run_ = std::move(hook); }

  // What a run request takes from the window: the six boxes' texts, the angle unit latched
  // when the request was made and the listing's breakpoints. The request carries no value of
  // its own, so every box that is not empty is taken.
  RunRequest run_request() const;
  // Takes the angle unit from the radio buttons: "Г" degrees, else "ГРД" grads, else radians.
  void latch_angle_unit();
  // Nothing until the first request.
  std::optional<AngleUnit> angle_unit() const { return angle_unit_; }

  // The shortest time between two Output texts on the label while a run goes on.
  static constexpr int kOutputPaceMs = 16;

 signals:
  // A run starts, its start values taken.
  void run_started();
  // The run's results are shown and the window is itself again.
  void run_finished();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Disabled {
    QPointer<QWidget> control;
    bool was_enabled;
  };

  void start(const RunRequest& request);
  void halt();
  void output_ready();
  void show_latest_output();
  void finished();
  void enter_busy();
  void leave_busy();

  Calculator& calculator_;
  MainWindow& window_;
  CalculatorView& view_;
  RunWorker worker_;
  QShortcut halt_key_;
  QTimer output_pace_;
  bool output_waiting_ = false;  // a value came while the label was paced
  bool running_ = false;
  std::uint64_t step_budget_ = UINT64_MAX;
  std::vector<Disabled> disabled_;
  QPointer<QWidget> focus_before_;
  QString status_before_;
  bool close_after_run_ = false;
  std::optional<AngleUnit> angle_unit_;
  BeforeRun before_run_;
};

}  // namespace mk61x::ui
