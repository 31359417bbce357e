/*
 * Ties each key of one table to a Debugger method and creates every shortcut twice, once in the
 * main window and once in the debugger's, so that the keys work in whichever is active.
 */
#include "ui/debugger_keys.h"

#include <QKeySequence>
#include <QShortcut>

#include "ui/debugger.h"
#include "ui/debugger_window.h"

namespace mk61x::ui {
namespace {

struct DebuggerKey {
  QKeyCombination key;
  void (Debugger::*action)();
};

const DebuggerKey kKeys[] = {
    {Qt::Key_F10, &Debugger::step_over},
    {Qt::Key_F11, &Debugger::step_into},
    {Qt::SHIFT | Qt::Key_F11, &Debugger::step_out},
    {Qt::CTRL | Qt::Key_F10, &Debugger::run_to_selected_line},
    {Qt::Key_F5, &Debugger::continue_run},
    {Qt::SHIFT | Qt::Key_F10, &Debugger::step_back},
};

}  // namespace

DebuggerKeys::DebuggerKeys(Debugger& debugger, QWidget& main_window) : QObject(&debugger) {
  for (QWidget* window : {&main_window, static_cast<QWidget*>(&debugger.debugger_window())}) {
    for (const DebuggerKey& key : kKeys) {
      auto* shortcut = new QShortcut(QKeySequence(key.key), window);
      // Each copy answers only while its own window is active; with an application-wide context
      // the two would be ambiguous, and Qt would not emit activated.
      shortcut->setContext(Qt::WindowShortcut);
      connect(shortcut, &QShortcut::activated, &debugger, key.action);
    }
  }
}

}  // namespace mk61x::ui
