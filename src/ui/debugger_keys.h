#pragma once
// The debugger's keys, in the main window and in the debugger's own: F10 step over, F11 step
// into, Shift+F11 step out, Ctrl+F10 run to the selected listing line, F5 continue,
// Shift+F10 step back. (F9, a breakpoint on the selected line, is the listing's own.)
#include <QObject>

class QWidget;

namespace mk61x::ui {

class Debugger;

class DebuggerKeys : public QObject {
  Q_OBJECT
 public:
  // Both must outlive the keys, which are the debugger's children.
  DebuggerKeys(Debugger& debugger, QWidget& main_window);
};

}  // namespace mk61x::ui
