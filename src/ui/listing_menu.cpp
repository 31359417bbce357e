/*
 * Offers the debugging actions of one listing line and turns typed answers into marks. A right
 * click selects the line, builds a menu for its row and runs it. The actions go to ListingMarks or
 * to the debugger, two of them by way of ask_condition() and ask_watch(). Those get their text
 * through ask_text and refuse bad input through report, and marks change only after the text has
 * been accepted.
 */
#include "ui/listing_menu.h"

#include <QInputDialog>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>

#include "calculator/debugging.h"
#include "ui/debugger.h"
#include "ui/debugger_window.h"
#include "ui/listing_marks.h"
#include "ui/qt_text.h"

namespace mk61x::ui {

ListingMenu::ListingMenu(QListWidget& listing, ListingMarks& marks, Debugger& debugger)
    : QObject(&listing), listing_(listing), marks_(marks), debugger_(debugger) {
  // A cancelled dialog gives nullopt, which must stay distinct from an empty answer:
  // ask_condition() takes the empty one as a breakpoint without a condition.
  ask_text = [this](const QString& title, const QString& label, const QString& text) -> std::optional<QString> {
    bool ok = false;
    const QString answer = QInputDialog::getText(&listing_, title, label, QLineEdit::Normal, text, &ok);
    if (!ok) return std::nullopt;
    return answer;
  };
  report = [this](const QString& text) { QMessageBox::warning(&listing_, tr("Debugger"), text); };
  listing_.setContextMenuPolicy(Qt::CustomContextMenu);
  connect(&listing_, &QListWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    const int row = listing_.row(listing_.itemAt(at));
    // A click below the last line hits no item and gives row -1.
    if (row < 0) return;
    listing_.setCurrentRow(row);
    QMenu* menu = menu_for(row);
    menu->exec(listing_.viewport()->mapToGlobal(at));
    // exec() returns only when the menu has closed and the chosen action has run, so the menu is
    // no longer in use here.
    delete menu;
  });
}

QMenu* ListingMenu::menu_for(int row) {
  auto* menu = new QMenu(&listing_);
  QAction* breakpoint = menu->addAction(tr("Breakpoint\tF9"), [this, row] { marks_.toggle_breakpoint(row); });
  breakpoint->setObjectName(QStringLiteral("BreakpointAction"));
  breakpoint->setCheckable(true);
  breakpoint->setChecked(marks_.breakpoints().contains(static_cast<unsigned>(row)));
  menu->addAction(tr("Condition..."), [this, row] { ask_condition(row); })
      ->setObjectName(QStringLiteral("ConditionAction"));
  menu->addAction(tr("Watch a register..."), [this, row] { ask_watch(row); })
      ->setObjectName(QStringLiteral("WatchAction"));
  menu->addSeparator();
  menu->addAction(tr("Run to this line\tCtrl+F10"),
                  [this, row] {
                    // run_to_selected_line() takes no row, so the line has to be the current one
                    // before the call.
                    listing_.setCurrentRow(row);
                    debugger_.run_to_selected_line();
                  })
      ->setObjectName(QStringLiteral("RunToAction"));
  menu->addAction(tr("Debugger window"), [this] { debugger_.show_window(); })
      ->setObjectName(QStringLiteral("DebuggerWindowAction"));
  return menu;
}

void ListingMenu::ask_condition(int row) {
  const auto known = marks_.conditions().find(static_cast<unsigned>(row));
  const std::optional<QString> answer =
      ask_text(tr("Condition"),
               tr("Step %1 stops a run while this holds (X, Y or R0-R9, Ra-Re, R15-R1200; = != ≠ < <= > >=; a "
                  "number), e.g. X=0, R5>100, Rb<=1E-3; empty: always")
                   .arg(row),
               known == marks_.conditions().end() ? QString() : known->second);
  if (!answer) return;
  const QString condition = answer->trimmed();
  // Empty text skips the check. " X=0 " is trimmed to "X=0" and checked, while blanks alone become
  // an empty condition, which still sets a breakpoint on a line that had none.
  if (!condition.isEmpty() && !is_condition(to_cp1251(condition))) {
    report(tr("\"%1\" is no condition: VALUE OP NUMBER, as X=0, R5>100 or Rb<=1E-3").arg(condition));
    return;
  }
  marks_.set_condition(row, condition);
}

void ListingMenu::ask_watch(int row) {
  const std::optional<QString> answer =
      ask_text(tr("Watch"),
               tr("A run stops right after a code that changes this register (R0-R9, Ra-Re, "
                  "R15-R1200); a register watched already is watched no longer"),
               QStringLiteral("R0"));
  if (!answer) return;
  const std::optional<unsigned> reg = register_number_of(to_cp1251(answer->trimmed()));
  if (!reg) {
    report(tr("\"%1\" is no register: R0-R9, Ra-Re or R15-R1200").arg(answer->trimmed()));
    return;
  }
  // The row matters only when the watch is new; for a register already watched this ends the
  // watch, whichever line it was on.
  marks_.toggle_watch(*reg, row);
}

}  // namespace mk61x::ui
