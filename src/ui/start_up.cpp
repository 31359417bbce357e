#include "ui/start_up.h"

#include <QMessageBox>

#include "calculator/calculator.h"
#include "ui/file_buttons.h"
#include "ui/window_face.h"
#include "ui/window_language.h"
#include "ui/window_style.h"

namespace mk61x::ui {

bool asks_for_info(const QStringList& arguments) {
  return arguments.size() > 1 && arguments[1] == QStringLiteral("/i");
}

std::optional<QString> program_file_argument(const QStringList& arguments) {
  if (arguments.size() < 2 || asks_for_info(arguments) || arguments[1].isEmpty()) return std::nullopt;
  return arguments[1];
}

int run_program(QApplication& application, const QStringList& arguments) {
  QApplication::setApplicationName(QStringLiteral("mk61x"));
  QApplication::setApplicationVersion(QStringLiteral(MK61X_VERSION));
  // The desktop entry mk61x.desktop: the desktop shows its icon and name for the window.
  QGuiApplication::setDesktopFileName(QStringLiteral("mk61x"));
  if (asks_for_info(arguments)) {
    QMessageBox info(QMessageBox::NoIcon, QStringLiteral("HiAsm Info"), QStringLiteral("This program made by HiAsm."),
                     QMessageBox::Ok);
    info.exec();
    return 0;
  }
  use_window_style(application);
  use_window_language(application);
  Calculator calculator;
  WindowFace face(calculator);
  face.show();
  // Loaded once the window is up, so that a message about the file stands over it.
  if (const std::optional<QString> file = program_file_argument(arguments)) face.file_buttons().load_program(*file);
  return QApplication::exec();
}

}  // namespace mk61x::ui
