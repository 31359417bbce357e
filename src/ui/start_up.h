#pragma once
// The program from start to exit: the "/i" switch, or the window until it is closed.
#include <QApplication>
#include <QStringList>

namespace mk61x::ui {

// True when the first argument after the program's name is exactly "/i".
bool asks_for_info(const QStringList& arguments);

// With `arguments` as the command line gives them (the program's name first): shows the
// info box for "/i", or the window; returns the exit code once it is closed.
int run_program(QApplication& application, const QStringList& arguments);

}  // namespace mk61x::ui
