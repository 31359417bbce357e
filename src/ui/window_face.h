#pragma once
// The window face: the main window and every part that brings it to life, built and wired
// once at start-up over one calculator, each part given what it works on. The main window
// lays the controls out; the view shows the calculator in them; the run control runs it;
// the transfers move texts between the editors and the calculator; the file buttons load
// and save the editors; the clipboard takes the listing; the error blinker and the clock
// tick on their labels; the keypad presses the calculator's keys in a window of its own; the
// run gate holds a run back while a store goes on; the status line says what a run left to
// say; the title names the program's file.
#include <memory>

namespace mk61x {
class Calculator;
}

namespace mk61x::ui {

class CalculatorView;
class Clock;
class Debugger;
class EngineTransfers;
class ErrorBlinker;
class FileButtons;
class Keypad;
class MainWindow;
class RunControl;
class RunGate;
class StatusLine;
class WindowTitle;

class WindowFace {
 public:
  // The calculator must outlive the face.
  explicit WindowFace(Calculator& calculator);
  ~WindowFace();
  WindowFace(const WindowFace&) = delete;
  WindowFace& operator=(const WindowFace&) = delete;

  // Shows the window and lists the calculator's program.
  void show();

  MainWindow& window() { return *window_; }
  CalculatorView& view() { return *view_; }
  ErrorBlinker& error_blinker() { return *error_blinker_; }
  Clock& clock() { return *clock_; }
  RunControl& run_control() { return *run_control_; }
  FileButtons& file_buttons() { return *file_buttons_; }
  EngineTransfers& transfers() { return *transfers_; }
  StatusLine& status_line() { return *status_line_; }
  WindowTitle& title() { return *title_; }
  Debugger& debugger() { return *debugger_; }
  Keypad& keypad() { return *keypad_; }

 private:
  std::unique_ptr<MainWindow> window_;
  // The rest but the run control are children of the window and go with it.
  CalculatorView* view_;
  ErrorBlinker* error_blinker_;
  // Goes before the window: a run in progress is halted while the window is still there.
  std::unique_ptr<RunControl> run_control_;
  Clock* clock_;
  FileButtons* file_buttons_;
  EngineTransfers* transfers_;
  RunGate* run_gate_;
  StatusLine* status_line_;
  WindowTitle* title_;
  Debugger* debugger_;
  Keypad* keypad_;
};

}  // namespace mk61x::ui
