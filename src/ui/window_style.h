#pragma once
// The window's look: the classic style of sunken 3-D boxes on a grey window face, with the
// check box and radio button marks as small as the layout expects, so that captions such
// as "HEX" in a 40-pixel check box keep room for their text.
#include <QApplication>

namespace mk61x::ui {

// Gives the application the window's style; before the window is created.
void use_window_style(QApplication& application);

}  // namespace mk61x::ui
