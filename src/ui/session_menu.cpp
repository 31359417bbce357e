/*
 * Gives the window two actions, reachable from the session button's menu and by shortcut, that ask
 * for a file name and pass it to the keeper. The keeper answers with an empty text on success; any
 * other text goes to the reporter together with the file's name.
 */
#include "ui/session_menu.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMessageBox>
#include <QToolButton>

#include "ui/main_window.h"
#include "ui/session_keeper.h"
#include "ui/window_caption.h"

namespace mk61x::ui {
namespace {

// Captions and patterns take turns, parted by the same bar.
const QString kSessionFilter = QStringLiteral("mk61x session (*.json)|*.json|All|*.*");

}  // namespace

SessionMenu::SessionMenu(MainWindow& window, SessionKeeper& keeper)
    : QObject(&window),
      window_(window),
      keeper_(keeper),
      save_(new QAction(tr("Save the session to a file..."), this)),
      load_(new QAction(tr("Load a session from a file..."), this)),
      save_dialog_(FileDialogKind::Save, tr("Save the session..."), kSessionFilter),
      load_dialog_(FileDialogKind::Open, tr("Load a session..."), kSessionFilter),
      reporter_([this](const QString& text) { QMessageBox::warning(&window_, task_bar_title(), text); }) {
  save_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  load_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
  // The shortcuts work from anywhere in the window, the menu closed.
  for (QAction* action : {save_, load_}) {
    action->setShortcutContext(Qt::WindowShortcut);
    // A shortcut works only through a widget that holds its action, and the closed menu is not a
    // visible one.
    window.addAction(action);
  }
  connect(save_, &QAction::triggered, this, &SessionMenu::save_session);
  connect(load_, &QAction::triggered, this, &SessionMenu::load_session);
  // The button does not take ownership of a menu set on it, so the window is made its parent.
  auto* menu = new QMenu(&window);
  menu->addAction(save_);
  menu->addAction(load_);
  window.controls().session_button->setMenu(menu);
}

void SessionMenu::save_session() {
  const std::optional<QString> name = save_dialog_.ask(&window_, asker_);
  // No name means that the user gave up, which is not reported as a failure.
  if (!name) return;
  const QString failure = keeper_.save_to(*name);
  if (!failure.isEmpty())
    reporter_(tr("%1: %2.\n\nThe session was not saved.").arg(QDir::toNativeSeparators(*name), failure));
}

void SessionMenu::load_session() {
  const std::optional<QString> name = load_dialog_.ask(&window_, asker_);
  if (!name) return;
  // The message below holds because the keeper returns a fault only from the checks it makes
  // before it changes the calculator or the window.
  const QString failure = keeper_.load_from(*name);
  if (!failure.isEmpty())
    reporter_(
        tr("%1: %2.\n\nNothing was loaded; the window is as it was.").arg(QDir::toNativeSeparators(*name), failure));
}

}  // namespace mk61x::ui
