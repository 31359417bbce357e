/*
 * Makes a pixmap from a Qt resource at each call, which needs a running QGuiApplication.
 */
#include "ui/window_pictures.h"

namespace mk61x::ui {

QPixmap window_icon() { return QPixmap(QStringLiteral(":/pictures/window_icon.png")); }
QPixmap fetch_picture() { return QPixmap(QStringLiteral(":/pictures/fetch_program.xpm")); }

}  // namespace mk61x::ui
