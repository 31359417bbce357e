/*
 * Builds the window's translated caption, with or without a file name, and the untranslated
 * task-bar title from the version and release-date macros.
 */
#include "ui/window_caption.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace mk61x::ui {
namespace {

struct window_caption_texts {
  Q_DECLARE_TR_FUNCTIONS(window_caption_texts)
};

}  // namespace

QString window_caption(const QString& file_name) {
  if (file_name.isEmpty()) {
    return window_caption_texts::tr("mk61x[*] — MK-61 programmable calculator, version %1, %2")
        .arg(QStringLiteral(MK61X_VERSION), QStringLiteral(MK61X_RELEASE_DATE));
  }
  // Only the last part of the path is shown: "/tmp/a.txt" gives "a.txt". One arg call takes all
  // three values, so a "%2" in the file's name stays as it is.
  return window_caption_texts::tr("%1[*] — mk61x, MK-61 programmable calculator, version %2, %3")
      .arg(QFileInfo(file_name).fileName(), QStringLiteral(MK61X_VERSION), QStringLiteral(MK61X_RELEASE_DATE));
}

QString task_bar_title() { return QStringLiteral("mk61x " MK61X_VERSION); }

}  // namespace mk61x::ui
