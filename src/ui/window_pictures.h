#pragma once
// The window icon, the program's icon rendered at 64 x 64 by the build (resources/mk61x.svg),
// and the 16 x 16 picture of the fetch button, built in as XPM text
// (resources/fetch_program.xpm), both through the Qt resources.
#include <QPixmap>

namespace mk61x::ui {

QPixmap window_icon();
QPixmap fetch_picture();

}  // namespace mk61x::ui
