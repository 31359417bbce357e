#pragma once
// The window's caption (title, version, release date), in the window's language, and the
// shorter task-bar title. The caption names the program editor's file and, with Qt's "[*]",
// shows "*" while its text differs from the file (QWidget::setWindowModified).
#include <QString>

namespace mk61x::ui {

// `file_name`: the file the program editor's text was loaded from or saved to; empty for none.
QString window_caption(const QString& file_name = {});
QString task_bar_title();

}  // namespace mk61x::ui
