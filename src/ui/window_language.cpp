#include "ui/window_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace mk61x::ui {
namespace {

bool qt_russian = false;

// A translator of `application` from `file` in `folder`, installed; nothing when there is none.
bool install(QCoreApplication& application, const QString& file, const QString& folder = {}) {
  auto* translator = new QTranslator(&application);
  if (!translator->load(file, folder)) {
    delete translator;
    return false;
  }
  QCoreApplication::installTranslator(translator);
  return true;
}

}  // namespace

bool use_window_language(QCoreApplication& application) {
  if (!qt_russian)
    qt_russian = install(application, QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  return install(application, QStringLiteral(":/translations/mk61x_ru.qm"));
}

bool qt_speaks_russian() { return qt_russian; }

}  // namespace mk61x::ui
