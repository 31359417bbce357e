#pragma once
// The program from start to exit: the "/i" switch, or the window until it is closed, with
// the program file named on the command line loaded into its editor.
#include <QApplication>
#include <QString>
#include <QStringList>
#include <optional>

namespace mk61x::ui {

// True when the first argument after the program's name is exactly "/i".
bool asks_for_info(const QStringList& arguments);

// The program file to load at start-up: the first argument after the program's name,
// unless it asks for the info box or is empty. Further arguments are ignored.
std::optional<QString> program_file_argument(const QStringList& arguments);

// With `arguments` as the command line gives them (the program's name first): shows the
// info box for "/i", or the window, with the program file loaded as the program load
// button loads it; returns the exit code once it is closed.
int run_program(QApplication& application, const QStringList& arguments);

}  // namespace mk61x::ui
