#include "ui/start_up.h"

#include <QMessageBox>
#include <csignal>

#include "calculator/calculator.h"
#include "ui/file_buttons.h"
#include "ui/keypad.h"
#include "ui/session_keeper.h"
#include "ui/session_menu.h"
#include "ui/window_face.h"
#include "ui/window_language.h"
#include "ui/window_style.h"

namespace mk61x::ui {

int run_program(QApplication& application, const QStringList& arguments) {
  QApplication::setApplicationName(QStringLiteral("mk61x"));
  QApplication::setApplicationVersion(QStringLiteral(MK61X_VERSION));
  // The desktop entry mk61x.desktop: the desktop shows its icon and name for the window.
  QGuiApplication::setDesktopFileName(QStringLiteral("mk61x"));
  const WindowCommandLine command_line = read_window_command_line(arguments);
  if (const std::optional<int> answered = answer_on_the_terminal(command_line, true)) return *answered;
  if (command_line.action == WindowCommandLine::Action::Info) {
    QMessageBox info(QMessageBox::NoIcon, QApplication::applicationName(),
                     QApplication::applicationName() + u' ' + QApplication::applicationVersion(), QMessageBox::Ok);
    info.exec();
    return 0;
  }
  // A save past a file-size limit (ulimit -f) then fails as a save to a full disk does: the
  // old file and the editor's text are kept and the user is told, instead of the window
  // being killed by SIGXFSZ in the middle of the save.
  std::signal(SIGXFSZ, SIG_IGN);
  use_window_style(application);
  use_window_language(application);
  Calculator calculator;
  WindowFace face(calculator);
  // The session comes back before the window shows (a fresh start restores none), the file
  // named on the command line after it, so that the file takes the program editor.
  SessionKeeper session(face, calculator);
  new SessionMenu(face.window(), session);  // the window's child
  session.start(command_line.given.contains(QStringLiteral("fresh")));
  face.show();
  if (command_line.given.contains(QStringLiteral("keypad"))) face.keypad().open();
  // Loaded once the window is up, so that a message about the file stands over it.
  if (command_line.file) face.file_buttons().load_program(*command_line.file);
  const int exit_code = QApplication::exec();
  session.save_now();
  return exit_code;
}

}  // namespace mk61x::ui
