#pragma once
// What a run waits for in the window: a store going on (С/П during a program store runs the
// new program once it is the calculator's), a file going into the register editor, and the
// register lines typed or loaded since their last store or refresh, which a run takes first,
// as it takes the stack boxes.
#include <QObject>
#include <functional>

class QPlainTextEdit;

namespace mk61x::ui {

class EngineTransfers;

class RunGate : public QObject {
  Q_OBJECT
 public:
  // Both must outlive the gate, which is `transfers`' child.
  RunGate(EngineTransfers& transfers, QPlainTextEdit& register_editor);

  // The run control's hook (RunControl::set_before_run): true when the run may start now;
  // otherwise `resume` is called once the run may, at most once however often it is asked
  // meanwhile.
  bool ready(std::function<void()> resume);

 private:
  EngineTransfers& transfers_;
  QPlainTextEdit& register_editor_;
  bool waiting_ = false;
};

}  // namespace mk61x::ui
