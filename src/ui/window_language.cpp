#include "ui/window_language.h"

#include <QCoreApplication>
#include <QTranslator>

namespace mk61x::ui {

bool use_window_language(QCoreApplication& application) {
  auto* russian = new QTranslator(&application);
  if (!russian->load(QStringLiteral(":/translations/mk61x_ru.qm"))) {
    delete russian;
    return false;
  }
  QCoreApplication::installTranslator(russian);
  return true;
}

}  // namespace mk61x::ui
