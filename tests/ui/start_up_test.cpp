// Start-up: exactly "/i" as the first argument shows the info box alone and ends; --help,
// --version and a wrong option are answered on the terminal; the first argument that is no
// option names a program file, which the window loads into its editor as the program load
// button does, with the same message when it cannot; further arguments are ignored.
#include <QAbstractButton>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "editor_loading.h"
#include "licence_file.h"
#include "ui/editor_file.h"
#include "ui/file_buttons.h"
#include "ui/keypad_window.h"
#include "ui/main_window.h"
#include "ui/main_window_controls.h"
#include "ui/qt_text.h"
#include "ui/start_up.h"

using mk61x::ui::MainWindow;

namespace {

const QString kFactorial = QStringLiteral(MK61X_SOURCE_DIR "/examples/factorial.61");
const QString kInitialProgram = QStringLiteral("stop\ngoto\n0");

template <typename Widget>
Widget* shown_top_level() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* found = qobject_cast<Widget*>(widget); found && found->isVisible()) return found;
  }
  return nullptr;
}

// Calls `check` on the window's thread as soon as `ready` holds, once.
void once_ready(std::function<bool()> ready, std::function<void()> check) {
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [poll, ready = std::move(ready), check = std::move(check)] {
    if (!ready()) return;
    poll->stop();
    poll->deleteLater();
    check();
  });
  poll->start(10);
}

// What the program load button gives for a file: the editor's text and the message.
struct Loaded {
  QString text;
  QString message;
};

Loaded as_the_load_button_loads(const QString& file_name) {
  QPlainTextEdit editor(kInitialProgram);
  const QString message = mk61x::testing::load_and_wait(editor, file_name);
  return {editor.toPlainText(), message};
}

// The last program file name, which the file buttons keep.
QString last_program_file_name(MainWindow& window) {
  const auto* buttons = window.findChild<mk61x::ui::FileButtons*>();
  return buttons != nullptr ? buttons->last_program_file_name() : QStringLiteral("(no file buttons)");
}

// The window is up, and the file named on the command line has been read and is in (or told).
bool window_with_its_file() {
  MainWindow* window = shown_top_level<MainWindow>();
  const auto* buttons = window != nullptr ? window->findChild<mk61x::ui::FileButtons*>() : nullptr;
  return buttons != nullptr && !buttons->loading();
}

}  // namespace

class StartUpTest : public QObject {
  Q_OBJECT
  QTemporaryDir folder_;
  std::unique_ptr<QTemporaryDir> home_;

 private slots:
  // Every start is a first start: the session of one is no other's.
  void init() {
    home_ = std::make_unique<QTemporaryDir>();
    qputenv("XDG_DATA_HOME", home_->path().toUtf8());
  }

  void asks_for_info_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("info");
    QTest::newRow("/i") << QStringList{"mk61x", "/i"} << true;
    QTest::newRow("/i and more") << QStringList{"mk61x", "/i", "x"} << true;
    QTest::newRow("/I") << QStringList{"mk61x", "/I"} << false;
    QTest::newRow("-i") << QStringList{"mk61x", "-i"} << false;
    QTest::newRow("/i second") << QStringList{"mk61x", "x", "/i"} << false;
    QTest::newRow("/i with a space") << QStringList{"mk61x", "/i "} << false;
    QTest::newRow("none") << QStringList{"mk61x"} << false;
  }
  void asks_for_info() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, info);
    QCOMPARE(mk61x::ui::asks_for_info(arguments), info);
  }

  void info_switch_shows_the_box_alone_and_ends() {
    bool seen = false;
    once_ready([] { return QApplication::activeModalWidget() != nullptr; },
               [&seen] {
                 auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                 QVERIFY(box);
                 QCOMPARE(box->windowTitle(), QStringLiteral("mk61x"));
                 QCOMPARE(box->text(), QStringLiteral("mk61x " MK61X_VERSION));
                 QCOMPARE(box->standardButtons(), QMessageBox::Ok);
                 QVERIFY(!shown_top_level<MainWindow>());
                 seen = true;
                 box->button(QMessageBox::Ok)->click();
               });
    QCOMPARE(mk61x::ui::run_program(*qApp, {"mk61x", "/i"}), 0);
    QVERIFY(seen);
    QVERIFY(!shown_top_level<MainWindow>());
  }

  // What each command line asks for: the window with a file or none, the info box, or an
  // answer on the terminal. Qt's parser reads options; "/i" is looked at before it.
  void reads_the_command_line_data() {
    using Action = mk61x::ui::WindowCommandLine::Action;
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("file");  // Window: the file to load, empty for none; UsageError: the message
    QTest::newRow("none") << QStringList{"mk61x"} << Action::Window << QString();
    QTest::newRow("an empty argument") << QStringList{"mk61x", ""} << Action::Window << QString();
    QTest::newRow("a file") << QStringList{"mk61x", "f.61"} << Action::Window << QStringLiteral("f.61");
    QTest::newRow("more after it") << QStringList{"mk61x", "f.61", "/i", "x"} << Action::Window
                                   << QStringLiteral("f.61");
    QTest::newRow("/I") << QStringList{"mk61x", "/I"} << Action::Window << QStringLiteral("/I");
    QTest::newRow("- alone") << QStringList{"mk61x", "-"} << Action::Window << QStringLiteral("-");
    QTest::newRow("a file after --") << QStringList{"mk61x", "--", "-i"} << Action::Window << QStringLiteral("-i");
    QTest::newRow("/i") << QStringList{"mk61x", "/i"} << Action::Info << QString();
    QTest::newRow("/i before an option") << QStringList{"mk61x", "/i", "--bogus"} << Action::Info << QString();
    QTest::newRow("--help") << QStringList{"mk61x", "--help"} << Action::Help << QString();
    QTest::newRow("-h after a file") << QStringList{"mk61x", "f.61", "-h"} << Action::Help << QString();
    QTest::newRow("--version") << QStringList{"mk61x", "--version"} << Action::Version << QString();
    QTest::newRow("-i") << QStringList{"mk61x", "-i"} << Action::UsageError << QStringLiteral("Unknown option 'i'.");
    QTest::newRow("--bogus after --help")
        << QStringList{"mk61x", "--help", "--bogus"} << Action::UsageError << QStringLiteral("Unknown option 'bogus'.");
    QTest::newRow("a value for --version") << QStringList{"mk61x", "--version=2"} << Action::UsageError
                                           << QStringLiteral("Unexpected value after '--version'.");
  }
  void reads_the_command_line() {
    using Action = mk61x::ui::WindowCommandLine::Action;
    QFETCH(QStringList, arguments);
    QFETCH(Action, action);
    QFETCH(QString, file);
    const mk61x::ui::WindowCommandLine command_line = mk61x::ui::read_window_command_line(arguments);
    QCOMPARE(command_line.action, action);
    if (action == Action::Window) QCOMPARE(command_line.file.value_or(QString()), file);
    if (action == Action::UsageError) QCOMPARE(command_line.text, file);
    // The name and version first; under them the licence line names the holder as the
    // LICENSE file does, and the licence.
    if (action == Action::Version) {
      const QStringList lines = command_line.text.split(u'\n', Qt::SkipEmptyParts);
      QCOMPARE(lines.size(), 2);
      QCOMPARE(lines[0], QStringLiteral("mk61x " MK61X_VERSION));
      QVERIFY2(lines[1].startsWith(QString::fromStdString(mk61x::testing::licence_copyright_line()) + u'.'),
               qPrintable(lines[1]));
      QVERIFY(lines[1].contains(QStringLiteral("MIT License")));
    }
  }

  // A display is an X one, a Wayland one or a platform named by QT_QPA_PLATFORM; a variable
  // set to nothing names none.
  void display_available_data() {
    QTest::addColumn<QStringList>("set");  // NAME=VALUE; the other two are unset
    QTest::addColumn<bool>("available");
    QTest::newRow("nothing") << QStringList{} << false;
    QTest::newRow("all empty") << QStringList{"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM="} << false;
    QTest::newRow("X") << QStringList{"DISPLAY=:0"} << true;
    QTest::newRow("Wayland") << QStringList{"WAYLAND_DISPLAY=wayland-0"} << true;
    QTest::newRow("offscreen") << QStringList{"QT_QPA_PLATFORM=offscreen"} << true;
  }
  void display_available() {
    QFETCH(QStringList, set);
    QFETCH(bool, available);
    const char* const names[] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
    QList<std::optional<QByteArray>> saved;
    for (const char* name : names) {
      saved << (qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
      qunsetenv(name);
    }
    for (const QString& assignment : set) {
      const qsizetype equals = assignment.indexOf(u'=');
      qputenv(assignment.left(equals).toLatin1().constData(), assignment.mid(equals + 1).toLatin1());
    }
    const bool found = mk61x::ui::display_available();
    for (qsizetype i = 0; i < saved.size(); ++i) {
      if (saved[i]) qputenv(names[i], *saved[i]);
      else qunsetenv(names[i]);
    }
    QCOMPARE(found, available);
  }

  // Every other command line starts the window; a first argument is the program file, read
  // as the load button reads it: its lines, or the button's message with the editor as it was.
  void other_arguments_start_the_window_with_the_file_loaded_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file");  // empty: nothing is loaded
    const QString missing = folder_.filePath(QStringLiteral("gone.61"));
    QTest::newRow("none") << QStringList{"mk61x"} << QString();
    QTest::newRow("an empty argument") << QStringList{"mk61x", ""} << QString();
    QTest::newRow("a program file") << QStringList{"mk61x", kFactorial} << kFactorial;
    QTest::newRow("more after it") << QStringList{"mk61x", kFactorial, "/i", "x"} << kFactorial;
    QTest::newRow("a missing file") << QStringList{"mk61x", missing} << missing;
    QTest::newRow("a folder") << QStringList{"mk61x", folder_.path()} << folder_.path();
    QTest::newRow("/I") << QStringList{"mk61x", "/I"} << QStringLiteral("/I");
    QTest::newRow("/i second") << QStringList{"mk61x", "x", "/i"} << QStringLiteral("x");
  }
  void other_arguments_start_the_window_with_the_file_loaded() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
    const Loaded expected = file.isEmpty() ? Loaded{kInitialProgram, {}} : as_the_load_button_loads(file);
    // A file that loads brings its own lines, not the built-in program's.
    if (!file.isEmpty() && expected.message.isEmpty()) QVERIFY(expected.text != kInitialProgram);
    bool message_seen = expected.message.isEmpty();
    bool window_seen = false;
    once_ready(window_with_its_file, [&] {
      // The message stands over the window; only when it is closed does the window go on.
      if (!message_seen) {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        QCOMPARE(box->text(), expected.message);
        message_seen = true;
        box->accept();
      }
      once_ready([] { return !QApplication::activeModalWidget(); },
                 [&] {
                   MainWindow* window = shown_top_level<MainWindow>();
                   QVERIFY(window);
                   QVERIFY(!shown_top_level<QMessageBox>());
                   QCOMPARE(window->controls().program_editor->toPlainText(), expected.text);
                   QCOMPARE(last_program_file_name(*window), file);
                   window_seen = true;
                   window->close();
                 });
    });
    QCOMPARE(mk61x::ui::run_program(*qApp, arguments), 0);
    QVERIFY(message_seen);
    QVERIFY(window_seen);
  }

  // --keypad opens the keypad beside the window; closing the window ends the program.
  void keypad_option_opens_the_keypad() {
    bool seen = false;
    once_ready([] { return shown_top_level<mk61x::ui::KeypadWindow>() != nullptr; },
               [&] {
                 QVERIFY(shown_top_level<MainWindow>());
                 seen = true;
                 shown_top_level<MainWindow>()->close();
               });
    QCOMPARE(mk61x::ui::run_program(*qApp, {"mk61x", "--keypad"}), 0);
    QVERIFY(seen);
  }
};

QTEST_MAIN(StartUpTest)
#include "start_up_test.moc"
