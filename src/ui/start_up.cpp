#include "ui/start_up.h"

#include <QMessageBox>

#include "ui/session.h"
#include "ui/window_language.h"
#include "ui/window_style.h"

namespace mk61x::ui {

bool asks_for_info(const QStringList& arguments) {
  return arguments.size() > 1 && arguments[1] == QStringLiteral("/i");
}

int run_program(QApplication& application, const QStringList& arguments) {
  QApplication::setApplicationName(QStringLiteral("mk61x"));
  if (asks_for_info(arguments)) {
    QMessageBox info(QMessageBox::NoIcon, QStringLiteral("HiAsm Info"), QStringLiteral("This program made by HiAsm."),
                     QMessageBox::Ok);
    info.exec();
    return 0;
  }
  use_window_style(application);
  use_window_language(application);
  Session session;
  session.show();
  return QApplication::exec();
}

}  // namespace mk61x::ui
