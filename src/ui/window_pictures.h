#pragma once
// The window icon and the 16 x 16 picture of the fetch button, built in as XPM text
// (resources/window_icon.xpm, resources/fetch_program.xpm) through the Qt resources.
#include <QPixmap>

namespace mk61x::ui {

QPixmap window_icon();
QPixmap fetch_picture();

}  // namespace mk61x::ui
