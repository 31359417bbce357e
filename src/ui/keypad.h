#pragma once
// The keypad: the calculator's keys in a window of their own beside the main window, on the
// calculator the main window shows. Each key acts through the calculator's key machine
// (calculator/key_machine.h) on what the main window's boxes hold, and after each key the
// boxes, the step box, the register view and the listing show the new state. С/П and ПП
// start their runs through the main window's run control, as its own С/П does. While a run
// goes on, С/П halts it and every other key waits for its end, to act in the order pressed.
//
// The keypad window opens from the main window's keypad button, Ctrl+Shift+K, or
// mk61x --keypad. Its angle switch is the main window's.
#include <QObject>
#include <deque>

#include "calculator/key_machine.h"

namespace mk61x::ui {

class CalculatorView;
class KeypadWindow;
class MainWindow;
class RunControl;

class Keypad : public QObject {
  Q_OBJECT
 public:
  // All four must outlive the keypad, which is the main window's child.
  Keypad(Calculator& calculator, MainWindow& window, CalculatorView& view, RunControl& run_control);
  ~Keypad() override;

  // Shows the keypad window beside the main window and gives it the focus.
  void open();
  // One key, as a click on it.
  void press(Key key);

  KeypadWindow& keypad_window() { return *keypad_window_; }
  KeyMode mode() const { return machine_.mode(); }
  // A restored session's mode, shown on the display.
  void set_mode(KeyMode mode);

 private:
  class WindowIo;

  void act(Key key);
  void run_finished();
  void show(const KeyResult& result);
  void show_display(const KeyDisplay& display);
  void keep_angles_alike();

  MainWindow& window_;
  CalculatorView& view_;
  RunControl& run_control_;
  KeyMachine machine_;
  KeypadWindow* keypad_window_;
  std::deque<Key> waiting_;  // keys pressed during a run
  bool run_is_ours_ = false;
};

}  // namespace mk61x::ui
