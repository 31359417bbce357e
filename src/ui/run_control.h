#pragma once
// Runs of the engine from the window. A run goes on the window's thread; every 2^16 codes,
// and at every "Output", the window's pending messages are handled, so that it repaints,
// moves, shows the Output values and hears the user. While a run goes on:
//   - the status label shows "вычисляю...", and its usual text again afterwards;
//   - every control but the Input box and С/П is disabled (typing into the Input box is
//     how a new value reaches "Input");
//   - С/П or Esc halts the run between two codes: the results and the step of the next
//     code are shown and the registers written back; С/П then goes on exactly there;
//   - closing the window halts the run first, then closes;
//   - no run ever starts inside another.
#include <QObject>
#include <QPointer>
#include <vector>

#include "engine/tdata.h"

class QWidget;

namespace mk61x::ui {

class MainWindow;

class RunControl : public QObject {
  Q_OBJECT
 public:
  // A child of the window, whose engine it hooks for good.
  explicit RunControl(MainWindow& window);

  // A run request from the window: a run, or during one, the request to halt it.
  void run(const TData& datum);
  bool running() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Disabled {
    QPointer<QWidget> control;
    bool was_enabled;
  };

  void show_output(const TData& value);
  void halt();
  void enter_busy();
  void leave_busy();

  MainWindow& window_;
  std::vector<QWidget*> controls_a_run_disables_;
  std::vector<Disabled> disabled_;
  QPointer<QWidget> focus_before_;
  QString status_before_;
  bool close_after_run_ = false;
};

}  // namespace mk61x::ui
