// mk61x, the window.
#include <QApplication>
#include <QCoreApplication>

#include "ui/start_up.h"

int main(int argc, char* argv[]) {
  // Help, version, a wrong option and a missing display are answered before Qt opens a
  // display, which aborts the program where there is none. A plain application object is
  // enough for that: it gives the arguments as the terminal's encoding has them and the
  // program's name that --help shows.
  {
    const QCoreApplication terminal(argc, argv);
    const mk61x::ui::WindowCommandLine command_line =
        mk61x::ui::read_window_command_line(QCoreApplication::arguments());
    if (const std::optional<int> answered =
            mk61x::ui::answer_on_the_terminal(command_line, mk61x::ui::display_available()))
      return *answered;
  }
  QApplication application(argc, argv);
  return mk61x::ui::run_program(application, QApplication::arguments());
}
