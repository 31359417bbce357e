#pragma once
// The window with everything that works behind it, built and wired once at start-up: the
// main window, the error blinker and the clock on its labels, the run control, the file
// buttons and the transfers between the editors and the engine.
#include <memory>

namespace mk61x::ui {

class Clock;
class EngineTransfers;
class ErrorBlinker;
class FileButtons;
class MainWindow;
class RunControl;

class Session {
 public:
  Session();
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Shows the window and lists the engine's (empty) program once.
  void show();

  MainWindow& window() { return *window_; }
  ErrorBlinker& error_blinker() { return *error_blinker_; }
  Clock& clock() { return *clock_; }
  RunControl& run_control() { return *run_control_; }
  FileButtons& file_buttons() { return *file_buttons_; }
  EngineTransfers& transfers() { return *transfers_; }

 private:
  std::unique_ptr<MainWindow> window_;
  // Goes before the window: a run in progress is halted while the calculator is still there.
  std::unique_ptr<RunControl> run_control_;
  // The rest are children of the window and go with it.
  ErrorBlinker* error_blinker_;
  Clock* clock_;
  FileButtons* file_buttons_;
  EngineTransfers* transfers_;
};

}  // namespace mk61x::ui
