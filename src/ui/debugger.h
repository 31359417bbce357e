#pragma once
// The window's debugger: the steps (over, into, out), a run to the selected listing line, a
// continue, a step back through the history; every run the window makes carries the
// listing's conditions and watches, the history while its switch is on and the tape's
// trace while the tape is on. After each run its status line says why the run stopped, and
// a failed run marks its source line in the program editor, the cause on hover, for as long
// as the failing step stays marked in the listing.
#include <QObject>

#include "ui/stop_texts.h"
#include "ui/tape_feed.h"

namespace mk61x {
class Calculator;
}

namespace mk61x::ui {

class CalculatorView;
class DebuggerWindow;
class EditorMarks;
class MainWindow;
class RunControl;

class Debugger : public QObject {
  Q_OBJECT
 public:
  // All must outlive the debugger, which is the window's child.
  Debugger(Calculator& calculator, MainWindow& window, CalculatorView& view, RunControl& run_control,
           EditorMarks& editor_marks);

  // F10: ПП and KПП with their subroutine as one step, any other code alone.
  void step_over();
  // F11: one code.
  void step_into();
  // Shift+F11: on until the current subroutine returns.
  void step_out();
  // Ctrl+F10: on from where the calculator is until the step of the selected listing line.
  void run_to_selected_line();
  // F5: on, as С/П.
  void continue_run();
  // Shift+F10: the newest executed code taken back.
  void step_back();

  DebuggerWindow& debugger_window() { return *window_; }
  // The debugger's window, beside the main window.
  void show_window();

 private:
  void start(DebugAction action, const std::function<void(RunRequest&)>& shape);
  void shape(RunRequest& request);
  void finished();

  Calculator& calculator_;
  MainWindow& main_;
  CalculatorView& view_;
  RunControl& run_control_;
  EditorMarks& editor_marks_;
  TapeFeed feed_;
  DebuggerWindow* window_;
  DebugAction action_ = DebugAction::Run;
  QStringList conditions_;  // the last request's, as the user wrote them
};

}  // namespace mk61x::ui
