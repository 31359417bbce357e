#pragma once
// The window's caption (title, version, release date) and the shorter task-bar title.
#include <QString>

namespace mk61x::ui {

QString window_caption();
QString task_bar_title();

}  // namespace mk61x::ui
