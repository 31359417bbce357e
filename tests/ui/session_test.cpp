// The window's session: everything the user typed and set comes back after a restart, the
// machine too (a halted run goes on as if nothing had happened); it is written shortly after
// a change and when the window closes; --fresh starts as a first start and keeps the old one
// as its backup; one that cannot be read is set aside and said so; a state that mk61x-cli
// wrote loads into the window, and a run halted in the window goes on in mk61x-cli exactly; a
// session saved into a file of the user's loads back.
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCheckBox>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QToolButton>
#include <csignal>
#include <memory>

#include "calculator/state_file.h"
#include "calculator/value_texts.h"
#include "editor_loading.h"
#include "file_bytes.h"
#include "test_support.h"
#include "ui/engine_transfers.h"
#include "ui/file_buttons.h"
#include "ui/hiOrvEdit.h"
#include "ui/keypad.h"
#include "ui/listing_marks.h"
#include "ui/main_window.h"
#include "ui/paced_editor.h"
#include "ui/qt_text.h"
#include "ui/session_keeper.h"
#include "ui/session_menu.h"
#include "ui/sizing_label.h"
#include "ui/stack_panel.h"
#include "ui/start_up.h"
#include "ui/status_line.h"
#include "ui/window_language.h"
#include "ui/window_title.h"
#include "window_fixture.h"

using mk61x::Calculator;
using mk61x::testing::cp;
using mk61x::testing::read_bytes;
using mk61x::testing::u;
using mk61x::testing::write_bytes;
using mk61x::ui::SessionFile;
using mk61x::ui::SessionKeeper;
using mk61x::ui::StackPanel;
using Register = StackPanel::Register;

namespace {

// A subroutine that makes an extended value, digit entry a halt may cut in two, and the
// random generator drawn before and after the call.
const QStringList kSubroutine = {u("1"), u("2"),   u("x-П0"),     u("КСЧ"), u("x-П1"), u("ПП"),   u("sub"), u("КСЧ"),
                                 u("+"), u("С/П"), u("sub: ИП1"), u("3"),   u("/"),    u("x-П2"), u("В/О")};

// What the user sees of the window.
struct Seen {
  QString program, registers, step, x, y, input, output, title;
  QStringList listing;
  bool degrees, sci, numbers;
  std::set<unsigned> breakpoints;
  std::map<unsigned, QString> conditions;
  std::map<unsigned, int> watches;
  bool programming;
  QPoint place;
  bool operator==(const Seen&) const = default;
};

}  // namespace

class SessionTest : public QObject, mk61x::testing::WindowFixture {
  Q_OBJECT
  std::unique_ptr<QTemporaryDir> folder_;
  std::unique_ptr<SessionKeeper> keeper_;

  QString session_path() const { return folder_->filePath(u("session.json")); }
  SessionKeeper& keeper() { return *keeper_; }

  // The program as a whole starts it: a calculator, the window, its session restored.
  bool start_window(bool fresh = false) {
    keeper_.reset();
    stop();
    start_without_showing();
    keeper_ = std::make_unique<SessionKeeper>(face(), calculator(), SessionFile(session_path()));
    keeper_->start(fresh);
    face().show();
    return QTest::qWaitForWindowExposed(&window()) &&
           QTest::qWaitFor([this] { return !mk61x::ui::PacedEditor::of(*c().register_editor).busy(); });
  }
  // The window closes: the session is written once more.
  void close_window() {
    keeper_->save_now();
    keeper_.reset();
    stop();
  }

  Seen seen() {
    // A listing going in is waited for; the check below sees one that never came.
    (void)QTest::qWaitFor([this] { return c().banner_label->text().isEmpty(); });
    return {c().program_editor->toPlainText(),
            c().register_editor->toPlainText(),
            c().step_box->text(),
            c().stack_panel->text(Register::X),
            c().stack_panel->text(Register::Y),
            c().input_box->text(),
            c().output_label->text(),
            window().windowTitle() + (window().isWindowModified() ? u(" modified") : QString()),
            listing(),
            c().degrees_radio->isChecked(),
            c().sci_check->isChecked(),
            c().numbers_check->isChecked(),
            view().listing_marks().breakpoints(),
            view().listing_marks().conditions(),
            view().listing_marks().watches(),
            face().keypad().mode() == mk61x::KeyMode::Programming,
            window().pos()};
  }

 private slots:
  void initTestCase() { QVERIFY(mk61x::ui::use_window_language(*qApp)); }
  void init() {
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(start_window());
  }
  void cleanup() {
    keeper_.reset();
    stop();
  }

  // A program stored and run, and a text typed afterwards and not stored; registers typed
  // and not stored; the boxes, the angle unit, the check boxes, Input and Output, breakpoints
  // with and without a condition, a watch, the keypad's mode and the window's place: all of
  // it comes back, and the registers typed still reach the next run.
  void everything_typed_and_set_comes_back() {
    type_lines(c().program_editor, {"ИП0", "+", "out", "С/П"});
    store_program();
    c().stack_panel->set(Register::X, u("41"));
    QVERIFY(run_and_wait([this] { c().run_button->click(); }));
    type_lines(c().program_editor, {"; not stored", "ИП0", "С/П"});
    c().sci_check->click();
    c().numbers_check->click();
    type_lines(c().register_editor, {"0:  2.5", "1:  -7"});
    c().stack_panel->set(Register::Y, u("1E-50"));
    c().input_box->set_text(u("12"));
    c().degrees_radio->setChecked(true);
    view().listing_marks().toggle_breakpoint(2);
    view().listing_marks().set_condition(1, u("X=0"));
    view().listing_marks().toggle_watch(5, 0);
    face().keypad().set_mode(mk61x::KeyMode::Programming);
    window().move(40, 130);
    const Seen before = seen();
    QCOMPARE(before.output, u("41"));
    const std::vector<std::string> program = calculator().program_list();

    close_window();
    QVERIFY(start_window());
    QCOMPARE(seen(), before);
    QCOMPARE(before.conditions.at(1), u("X=0"));
    QVERIFY(before.programming);
    QCOMPARE(calculator().program_list(), program);
    QVERIFY(face().transfers().registers_edited());
    // The text typed afterwards is not stored: the program that runs is the one stored, with
    // the registers typed, up to the breakpoint.
    c().return_button->click();
    QVERIFY(run_and_wait([this] { c().run_button->click(); }));
    QCOMPARE(c().stack_panel->text(Register::X), u("43.5"));
    QCOMPARE(c().step_box->text(), u("2"));  // the breakpoint holds it before "Output"
    QCOMPARE(c().hint_label->text(), u("Точка останова перед шагом 2: С/П продолжит счёт"));
  }

  // A run halted anywhere inside the subroutine goes on after a restart exactly as it goes
  // on without one.
  void a_halted_run_goes_on_after_a_restart_data() {
    QTest::addColumn<int>("halt_after");
    for (int codes : {2, 6, 8, 10}) QTest::newRow(qPrintable(QString::number(codes))) << codes;
  }
  void a_halted_run_goes_on_after_a_restart() {
    QFETCH(int, halt_after);
    QString expected[2];
    for (const bool restart : {false, true}) {
      QVERIFY(start_window(true));
      c().program_editor->setPlainText(kSubroutine.join(u'\n'));
      store_program();
      run_control().set_step_budget(static_cast<std::uint64_t>(halt_after));
      QVERIFY(run_and_wait([this] { c().run_button->click(); }));
      if (restart) {
        close_window();
        QVERIFY(start_window());
      }
      run_control().set_step_budget(UINT64_MAX);
      QVERIFY(run_and_wait([this] { c().run_button->click(); }));
      expected[restart] = c().stack_panel->text(Register::X) + u' ' + c().step_box->text() + u' ' +
                          QString::number(calculator().core().engine.random_state()) + u' ' +
                          c().register_editor->document()->findBlockByNumber(2).text();
    }
    QCOMPARE(expected[1], expected[0]);
  }

  void a_change_is_written_shortly_after() {
    QVERIFY(!QFile::exists(session_path()));
    type_lines(c().program_editor, {"5", "С/П"});
    QTRY_VERIFY(QFile::exists(session_path()));
    QVERIFY(read_bytes(session_path()).contains(u("\"text\":\"5\\nС/П\\n\"").toUtf8()));
  }

  // A session that cannot be written is said once in the status line.
  void a_session_that_cannot_be_written_is_told() {
    keeper_.reset();
    keeper_ = std::make_unique<SessionKeeper>(face(), calculator(), SessionFile(u("/dev/null/mk61x/session.json")));
    keeper_->start(false);
    type_lines(c().program_editor, {"1"});
    QTRY_VERIFY(face().status_line().text().startsWith(u("Сеанс не записывается (")));
  }

  // A session cut short by a file-size limit (ulimit -f, SIGXFSZ ignored as the window
  // ignores it) is told as a failure, and the session written before stays whole. In a
  // process of its own, so that the limit is not this test's.
  void a_session_cut_by_a_size_limit_keeps_the_old_one() {
    const QString path = session_path();
    const QByteArray old(3000, '2');
    QVERIFY(write_bytes(path, old));
    const pid_t child = fork();
    if (child == 0) {
      std::signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{1000, 1000};
      setrlimit(RLIMIT_FSIZE, &limit);
      _exit(mk61x::ui::write_whole_file(path, QByteArray(5000, '1')).isEmpty() ? 1 : 0);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0, "the cut write was taken for a whole one");
    QCOMPARE(read_bytes(path), old);
  }

  // Nothing of the old session, which is kept as the backup; then saved as usual.
  void a_fresh_start_keeps_the_old_session_as_its_backup() {
    type_lines(c().program_editor, {"7"});
    close_window();
    const QByteArray old = read_bytes(session_path());
    QVERIFY(start_window(true));
    QCOMPARE(c().program_editor->toPlainText(), u("stop\ngoto\n0"));
    QVERIFY(listing().isEmpty());
    QCOMPARE(c().hint_label->text(), u("Введите данные в регистры и нажмите С/П или \"Enter\""));
    QCOMPARE(read_bytes(session_path() + u(".bak")), old);
    QVERIFY(!QFile::exists(session_path()));
    type_lines(c().program_editor, {"8"});
    QTRY_VERIFY(QFile::exists(session_path()));
  }

  void a_session_that_cannot_be_read_is_set_aside_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("why");
    QTest::newRow("no JSON") << QByteArray("{\"format\": \"mk61x state\"") << u("not JSON: parse error");
    QTest::newRow("a newer version") << QByteArray(R"({"format": "mk61x state", "version": 9})")
                                     << u("version: 9 is newer than this mk61x reads (1)");
    QTest::newRow("a window of its own") << QByteArray(R"({"format": "mk61x state", "version": 1, "controls": []})")
                                         << u("controls: must be an object");
  }
  void a_session_that_cannot_be_read_is_set_aside() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, why);
    close_window();
    QVERIFY(write_bytes(session_path(), bytes));
    QVERIFY(start_window());
    QCOMPARE(c().program_editor->toPlainText(), u("stop\ngoto\n0"));
    QCOMPARE(read_bytes(session_path() + u(".broken")), bytes);
    QVERIFY(!QFile::exists(session_path()));
    const QString told = face().status_line().text();
    QVERIFY2(told.startsWith(u("Сеанс не прочитан (") + why), qPrintable(told));
    QVERIFY2(told.endsWith(u("): он сохранён как session.json.broken, окно начато заново.")), qPrintable(told));
  }

  // A state mk61x-cli wrote after a halt: the text its program came from, the boxes as the
  // machine holds them, its registers and its angle unit; С/П goes on.
  void a_state_of_the_terminal_loads_into_the_window() {
    Calculator terminal;
    std::vector<std::string> lines;
    for (const QString& line : kSubroutine) lines.push_back(cp(line.toStdString()));
    lines.emplace_back();  // the empty line after a file's last line break
    terminal.store_program_text(lines);
    mk61x::RunRequest request;
    request.angle = mk61x::AngleUnit::Degrees;
    request.step_budget = 6;
    mk61x::RunIo io;
    terminal.run(request, io);
    const QString state = folder_->filePath(u("state.json"));
    QVERIFY(write_bytes(state, QByteArray::fromStdString(mk61x::state_file_text(terminal))));
    request.step_budget = UINT64_MAX;
    const mk61x::RunOutcome rest = terminal.run(request, io);

    QCOMPARE(keeper().load_from(state), QString());
    QTRY_COMPARE(c().program_editor->toPlainText(), kSubroutine.join(u'\n') + u'\n');
    QCOMPARE(c().step_box->text(), u("10"));  // inside the subroutine
    QCOMPARE(c().stack_panel->text(Register::X), u("0.00000000023283064365387"));
    QVERIFY(c().degrees_radio->isChecked());
    QTRY_COMPARE(listing().size(), 15);
    QCOMPARE(c().register_editor->document()->findBlockByNumber(0).text(), u("0:  1.20000000000000E+0001"));
    QVERIFY(run_and_wait([this] { c().run_button->click(); }));
    QCOMPARE(c().stack_panel->text(Register::X), mk61x::ui::to_qstring(mk61x::box_text(rest.x)));
  }

  // Halted in the window inside the subroutine and saved, the run goes on in the terminal and
  // ends exactly as the run that never halted; the terminal's state comes back to the window.
  void a_run_halted_in_the_window_goes_on_in_the_terminal() {
    const QString program = folder_->filePath(u("sub.61"));
    QVERIFY(write_bytes(program, kSubroutine.join(u'\n').toUtf8() + '\n'));
    QProcess whole;
    whole.start(u(MK61X_CLI), {u("run"), program, u("--json")});
    QVERIFY(whole.waitForFinished());
    QJsonObject expected = QJsonDocument::fromJson(whole.readAllStandardOutput()).object();
    const int steps = expected.take(u("steps_executed")).toInt();

    QVERIFY(mk61x::testing::load_and_wait(*c().program_editor, program).isEmpty());
    store_program();
    constexpr int kHaltAfter = 8;  // in the subroutine, its "3" just keyed
    run_control().set_step_budget(kHaltAfter);
    QVERIFY(run_and_wait([this] { c().run_button->click(); }));
    QCOMPARE(c().step_box->text(), u("12"));
    const QString state = folder_->filePath(u("halted.json"));
    QCOMPARE(keeper().save_to(state), QString());

    QProcess rest;
    rest.start(u(MK61X_CLI), {u("run"), u("--state"), state, u("--json"), u("--save-state"), state});
    QVERIFY(rest.waitForFinished());
    QCOMPARE(rest.exitCode(), 0);
    QJsonObject continued = QJsonDocument::fromJson(rest.readAllStandardOutput()).object();
    QCOMPARE(continued.take(u("steps_executed")).toInt() + kHaltAfter, steps);
    QCOMPARE(continued, expected);

    // Back into the window: the run has ended there as it ended in the terminal.
    QCOMPARE(keeper().load_from(state), QString());
    QCOMPARE(c().step_box->text(), QString::number(expected[u("step")].toInt()));
    QCOMPARE(c().stack_panel->text(Register::X), expected[u("x")].toString());
  }

  // A session file chosen to load that is a named pipe or a folder is refused at once, the
  // window as it was; opening a pipe nobody writes would wait for ever.
  void a_session_file_that_is_no_file_is_refused() {
    const QString pipe = folder_->filePath(u("pipe.json"));
    QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    type_lines(c().program_editor, {"5"});
    QCOMPARE(keeper().load_from(pipe), u("это именованный канал (FIFO), а не файл"));
    QCOMPARE(keeper().load_from(folder_->path()), u("это папка, а не файл"));
    QCOMPARE(c().program_editor->toPlainText(), u("5\n"));
  }

  // The session into a file of the user's, through the button's menu, and back.
  void a_session_saved_into_a_file_loads_back() {
    auto* menu = new mk61x::ui::SessionMenu(window(), keeper());
    QCOMPARE(menu->save_action().shortcut(), QKeySequence(u("Ctrl+Shift+S")));
    QCOMPARE(menu->load_action().shortcut(), QKeySequence(u("Ctrl+Shift+O")));
    QCOMPARE(c().session_button->menu()->actions(), (QList<QAction*>{&menu->save_action(), &menu->load_action()}));
    const QString file = folder_->filePath(u("mine.json"));
    QStringList titles;
    menu->set_asker([&](const mk61x::ui::FileQuestion& question, QWidget*) {
      titles << question.title;
      return std::optional<mk61x::ui::FileAnswer>({file, question.name_filter});
    });
    QStringList reports;
    menu->set_reporter([&](const QString& text) { reports << text; });
    type_lines(c().program_editor, {"3", "С/П"});
    c().stack_panel->set(Register::X, u("9"));
    menu->save_action().trigger();
    type_lines(c().program_editor, {"4"});
    c().stack_panel->set(Register::X, u("10"));
    menu->load_action().trigger();
    QCOMPARE(titles, (QStringList{u("Сохранение сеанса"), u("Загрузка сеанса")}));
    QCOMPARE(reports, QStringList());
    QTRY_COMPARE(c().program_editor->toPlainText(), u("3\nС/П\n"));
    QCOMPARE(c().stack_panel->text(Register::X), u("9"));
    // A file that is no state: told, and the window as it was.
    QVERIFY(write_bytes(file, "[]"));
    menu->load_action().trigger();
    QCOMPARE(reports.size(), 1);
    QVERIFY2(reports[0].contains(u("the file: must be a JSON object")), qPrintable(reports[0]));
    QCOMPARE(c().program_editor->toPlainText(), u("3\nС/П\n"));
  }

  // The program from start to exit, twice, as a user closes the window and starts it again:
  // the program text, the registers and X typed the first time are there the second time.
  void closing_the_window_keeps_what_was_typed() {
    keeper_.reset();
    stop();
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    const auto main_window = [] {
      for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<mk61x::ui::MainWindow*>(widget); window && window->isVisible()) return window;
      return static_cast<mk61x::ui::MainWindow*>(nullptr);
    };
    QString seen_again[3];
    for (const bool again : {false, true}) {
      QTimer::singleShot(0, [&] {
        QVERIFY(QTest::qWaitFor([&] { return main_window() != nullptr; }));
        mk61x::ui::MainWindow& window = *main_window();
        const mk61x::ui::MainWindowControls& controls = window.controls();
        if (!again) {
          controls.program_editor->setPlainText(u("2\n3\n+\n"));
          controls.register_editor->setPlainText(u("0:  4\n"));
          controls.stack_panel->set(Register::X, u("5"));
        } else {
          QVERIFY(QTest::qWaitFor([&] { return !mk61x::ui::PacedEditor::of(*controls.register_editor).busy(); }));
          seen_again[0] = controls.program_editor->toPlainText();
          seen_again[1] = controls.register_editor->toPlainText();
          seen_again[2] = controls.stack_panel->text(Register::X);
        }
        window.close();
      });
      QCOMPARE(mk61x::ui::run_program(*qApp, {u("mk61x")}), 0);
    }
    QCOMPARE(seen_again[0], u("2\n3\n+\n"));
    QCOMPARE(seen_again[1], u("0:  4\n"));
    QCOMPARE(seen_again[2], u("5"));
  }
};

QTEST_MAIN(SessionTest)
#include "session_test.moc"
