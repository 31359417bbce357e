// mk61x, the window.
#include <QApplication>

#include "ui/start_up.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  return mk61x::ui::run_program(application, QApplication::arguments());
}
