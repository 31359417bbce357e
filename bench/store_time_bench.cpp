// The time a program store takes in the window (offscreen), from the click on the store button
// until the listing has come, in ms, in rounds:
//   mk61x-store-bench FILE [ROUNDS]
// FILE is program text (UTF-8), put into the program editor as it is. Only the window's face
// and its controls are asked, as every build of the window has them, so that the same driver
// built against an older tree times that tree's store: tools/store_bench.sh runs both in turn.
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "calculator/calculator.h"
#include "ui/main_window.h"
#include "ui/main_window_controls.h"
#include "ui/sizing_label.h"
#include "ui/window_face.h"

namespace {

// Runs the event loop from the click until `done` holds, looked at every millisecond; the ms.
template <typename Done>
double ms_until(Done done, QPushButton& button) {
  QElapsedTimer clock;
  QEventLoop loop;
  QTimer look;
  QObject::connect(&look, &QTimer::timeout, [&] {
    if (done()) loop.quit();
  });
  QTimer::singleShot(0, &loop, [&] {
    clock.start();
    button.click();
    look.start(1);
  });
  loop.exec();
  return static_cast<double>(clock.nsecsElapsed()) * 1e-6;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const QTemporaryDir home;  // fresh folders for the window's settings and session
  qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
  qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
  QApplication application(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: mk61x-store-bench FILE [ROUNDS]\n");
    return 2;
  }
  QFile file(QString::fromLocal8Bit(argv[1]));
  if (!file.open(QIODevice::ReadOnly)) return 1;
  const QString text = QString::fromUtf8(file.readAll());
  const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1;
  for (int round = 0; round < rounds; ++round) {
    mk61x::Calculator calculator;
    mk61x::ui::WindowFace face(calculator);
    face.show();
    const mk61x::ui::MainWindowControls& controls = face.window().controls();
    controls.program_editor->setPlainText(text);
    // The listing has come when the status label counts its lines.
    const double ms = ms_until(
        [&] {
          return controls.banner_label->text().isEmpty() && controls.listing_box->count() > 0 &&
                 controls.status_label->text() == QString::number(controls.listing_box->count());
        },
        *controls.store_program_button);
    std::printf("%.1f ms, %d listing lines\n", ms, controls.listing_box->count());
  }
  return 0;
}
