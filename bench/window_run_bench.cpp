// The window's run path against mk61x-cli on a loop that outputs every pass (1, +, Output,
// БП 00): the window runs it on its run worker with the whole window around it (offscreen),
// the terminal as a whole process writing every "Output" line to /dev/null. Both in every
// round, side by side; reported: passes per second of each and the ratio window ÷ terminal.
//
//   mk61x-window-bench PATH-TO-mk61x-cli [ROUNDS] [PASSES]
//   mk61x-window-bench --load FILE     loads FILE into the program editor as the load button
//                                      does and starts storing it, for a measure of the window's
//                                      peak memory on it (mk61x-peak-memory runs it so)
//   mk61x-window-bench --load-registers FILE   the same with the register editor
// Both print whether the file loaded and the longest time the window's event loop went
// without answering, in ms, while it loaded the file and while it stored it (the store of a
// program is followed for a second; it goes on on the window's timers).
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTextBlock>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string_view>
#include <vector>

#include "calculator/calculator.h"
#include "ui/calculator_view.h"
#include "ui/editor_file.h"
#include "ui/engine_transfers.h"
#include "ui/main_window.h"
#include "ui/main_window_controls.h"
#include "ui/run_control.h"
#include "ui/sizing_label.h"
#include "ui/window_face.h"

namespace {

const std::vector<std::string> kProgram = {"01", "10", "5F", "51", "00"};
constexpr std::uint64_t kCodesPerPass = 4;

// The longest time the event loop went without running a timer that is due every millisecond.
class EventLoopGaps {
 public:
  EventLoopGaps() {
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
    clock_.start();
    timer_.start(1);
  }
  // The longest gap since the last call, in ms.
  double take_longest() {
    tick();
    const double longest = static_cast<double>(longest_) * 1e-6;
    longest_ = 0;
    return longest;
  }

 private:
  void tick() {
    const qint64 now = clock_.nsecsElapsed();
    longest_ = std::max(longest_, now - last_);
    last_ = now;
  }
  QTimer timer_;
  QElapsedTimer clock_;
  qint64 last_ = 0;
  qint64 longest_ = 0;
};

// Runs the event loop for `ms`, the posted `action` first.
void run_event_loop(int ms, const std::function<void()>& action = {}) {
  QEventLoop loop;
  if (action) QTimer::singleShot(0, &loop, action);
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

// Runs the event loop, the posted `action` first, until `done` holds (looked at every
// millisecond), for `most_ms` at most; the time it took, in ms.
double run_until(const std::function<bool()>& done, int most_ms, const std::function<void()>& action = {}) {
  QElapsedTimer clock;
  clock.start();
  QEventLoop loop;
  QTimer look;
  QObject::connect(&look, &QTimer::timeout, [&] {
    if (done() || clock.elapsed() >= most_ms) loop.quit();
  });
  look.start(1);
  if (action) QTimer::singleShot(0, &loop, action);
  loop.exec();
  return static_cast<double>(clock.nsecsElapsed()) * 1e-6;
}

// Whether an editor has taken its whole text: a text going in by pieces makes it read-only
// until the last piece is in.
bool editor_idle(const QPlainTextEdit& editor) { return !editor.isReadOnly(); }

// Loads `file` into the program or the register editor as its load button does, then stores
// it; prints whether it loaded and the longest event-loop gaps of the two. Each is followed
// to its end (a program store for 30 s at most, on the window's timers), then for 100 ms more.
int load_and_store(const QString& file, bool registers) {
  mk61x::Calculator calculator;
  mk61x::ui::WindowFace session(calculator);
  session.show();
  // A text too long for any program is told in a message box, which would wait for a click.
  session.transfers().set_reporter([](const QString&) {});
  const mk61x::ui::MainWindowControls& controls = session.window().controls();
  EventLoopGaps gaps;
  run_event_loop(100);
  gaps.take_longest();
  QPlainTextEdit& editor = registers ? *controls.register_editor : *controls.program_editor;
  // A file refused leaves the editor as it was.
  const QString not_loaded = QStringLiteral("(not loaded)");
  editor.setPlainText(not_loaded);
  bool done = false;
  run_until([&] { return done; }, 60'000,
            [&] { mk61x::ui::load_file_into(editor, file, [&](const mk61x::ui::EditorLoad&) { done = true; }); });
  run_event_loop(100);
  const double load_gap = gaps.take_longest();
  const bool loaded = editor.document()->firstBlock().text() != not_loaded;
  run_until([&] { return !session.transfers().storing() && editor_idle(*controls.register_editor); }, 30'000,
            [&] { (registers ? controls.store_registers_button : controls.store_program_button)->click(); });
  run_event_loop(100);
  const double store_gap = gaps.take_longest();
  std::printf("%s %.1f %.1f\n", loaded ? "loaded" : "refused", load_gap, store_gap);
  return 0;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Seconds for `passes` passes through the window's run path.
double window_seconds(mk61x::ui::WindowFace& session, std::uint64_t passes) {
  mk61x::ui::RunControl& runs = session.run_control();
  runs.set_step_budget(passes * kCodesPerPass);
  QEventLoop done;
  QObject::connect(&runs, &mk61x::ui::RunControl::run_finished, &done, &QEventLoop::quit);
  QElapsedTimer clock;
  clock.start();
  session.window().controls().run_button->click();
  done.exec();
  return static_cast<double>(clock.nsecsElapsed()) * 1e-9;
}

// Seconds for `passes` passes of mk61x-cli as a whole process.
double terminal_seconds(const QString& cli, const QString& program, std::uint64_t passes) {
  QProcess process;
  process.setStandardOutputFile(QProcess::nullDevice());
  QElapsedTimer clock;
  clock.start();
  process.start(cli, {"run", program, "--hex", "--max-steps", QString::number(passes * kCodesPerPass)});
  process.waitForFinished(-1);
  const double seconds = static_cast<double>(clock.nsecsElapsed()) * 1e-9;
  if (process.exitCode() != 3) std::fprintf(stderr, "mk61x-cli ended with %d\n", process.exitCode());
  return seconds;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Fresh folders for the window's settings and session, unless the caller gave some.
  const QTemporaryDir home;
  if (qEnvironmentVariableIsEmpty("XDG_DATA_HOME")) qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
  if (qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME")) qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
  QApplication application(argc, argv);
  if (argc == 3 && (std::string_view(argv[1]) == "--load" || std::string_view(argv[1]) == "--load-registers"))
    return load_and_store(QString::fromLocal8Bit(argv[2]), std::string_view(argv[1]) == "--load-registers");
  if (argc < 2) {
    std::fprintf(stderr, "usage: mk61x-window-bench PATH-TO-mk61x-cli [ROUNDS] [PASSES]\n");
    return 2;
  }
  const QString cli = QString::fromLocal8Bit(argv[1]);
  const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
  const std::uint64_t passes = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 1'000'000;

  QTemporaryFile program;
  if (!program.open()) return 1;
  for (const std::string& code : kProgram) program.write((code + "\n").c_str());
  program.flush();

  mk61x::Calculator calculator;
  mk61x::ui::WindowFace session(calculator);
  session.show();
  calculator.store_program_list(kProgram);
  session.view().refresh_listing();

  std::vector<double> window, terminal;
  for (int round = 0; round < rounds; ++round) {
    // Each run starts from step 0 with X = 0, as the first one did.
    session.window().controls().return_button->click();
    window.push_back(window_seconds(session, passes));
    terminal.push_back(terminal_seconds(cli, program.fileName(), passes));
  }
  const double w = static_cast<double>(passes) / median(window);
  const double t = static_cast<double>(passes) / median(terminal);
  std::printf("Output every pass, %llu passes, median of %d rounds:\n", static_cast<unsigned long long>(passes),
              rounds);
  std::printf("  window run path  %12.0f passes/s\n", w);
  std::printf("  mk61x-cli        %12.0f passes/s\n", t);
  std::printf("  window / cli     %12.2f\n", w / t);
  return 0;
}
