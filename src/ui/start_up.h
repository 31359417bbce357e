#pragma once
// The program from start to exit: the "/i" switch, or the window until it is closed, with its
// session restored (unless --fresh) and kept, and the program file named on the command line
// loaded into its editor.
#include <QApplication>
#include <QStringList>

#include "ui/window_command_line.h"

namespace mk61x::ui {

// With `arguments` as the command line gives them (the program's name first): shows the
// info box for "/i", or the window, with the program file loaded as the program load
// button loads it; returns the exit code once it is closed. A command line answered on the
// terminal (help, version, a wrong option) is answered so, and opens nothing.
int run_program(QApplication& application, const QStringList& arguments);

}  // namespace mk61x::ui
