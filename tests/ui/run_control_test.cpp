// Runs driven through the whole window: a typed program stored, run and read back; the
// three ways to start a run; an error that sets "Error" blinking; "Output" seen while the
// run goes on and "Input" reading what was typed meanwhile; an endless loop halted by Esc,
// by С/П or by closing the window, with the window busy meanwhile and the run going on
// exactly where it halted.
#include <QCheckBox>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "ui/clock.h"
#include "ui/error_blinker.h"
#include "ui/hiOrvEdit.h"
#include "ui/run_control.h"
#include "ui/sizing_label.h"
#include "ui/stack_panel.h"
#include "window_fixture.h"

using mk61x::Calculator;
using mk61x::RunEnd;
using mk61x::testing::u;
using mk61x::ui::StackPanel;
using Register = StackPanel::Register;

namespace {

// Calls `act` at the first handling of window messages from now on: while the run that
// the caller starts next goes on.
void during_the_run(std::function<void()> act) { QTimer::singleShot(0, std::move(act)); }

// An endless counter: 1, +, БП 00.
constexpr std::initializer_list<const char*> kEndlessLoop = {"01", "10", "51", "00"};
// Far more codes than any halt here needs: a halt that does not come ends the run there
// instead of hanging the test.
constexpr std::uint64_t kSafetyBudget = std::uint64_t{1} << 28;

enum class Halt { EscInInputBox, EscOnRunButton, RunButtonClick, Close };

}  // namespace

Q_DECLARE_METATYPE(Halt)

class RunControlTest : public QObject, mk61x::testing::WindowFixture {
  Q_OBJECT

  // What the window looked like while the run was going on.
  struct BusyView {
    bool running = false;
    QString status;
    QStringList enabled;  // of the controls that take input
    QStringList disabled;
  };
  BusyView look_while_running() {
    BusyView view;
    view.running = run_control().running();
    view.status = c().status_label->text();
    for (const char* name :
         {"InputBox", "RunButton", "StepBox", "StackBoxX", "StoreProgramButton", "ProgramEditor", "RegisterEditor",
          "ListingBox", "NumbersCheck", "DegreesRadio", "ClearAllButton", "FetchProgramButton", "SaveProgramButton"}) {
      auto* control = window().findChild<QWidget*>(u(name));
      (control->isEnabled() ? view.enabled : view.disabled) << u(name);
    }
    return view;
  }
  QString box(Register which) { return c().stack_panel->text(which); }
  void halted_by_the_user() {
    QCOMPARE(calculator().core().engine.last_report().end, RunEnd::Interrupted);
    QVERIFY(calculator().core().engine.last_report().steps_executed < kSafetyBudget);
  }

 private slots:
  void init() {
    QVERIFY(start());
    run_control().set_step_budget(kSafetyBudget);
  }
  void cleanup() { stop(); }

  void a_typed_program_is_stored_run_and_read_back() {
    type_lines(c().program_editor, {"2", "В|", "3", "+", "x-П0", "С/П"});
    c().store_program_button->click();
    QCOMPARE(c().banner_label->text(), u("Ждите!"));
    QTRY_COMPARE(c().listing_box->count(), 6);  // the assembler's timers have run
    QCOMPARE(listing().last(), u("005:  50   |    C/П  "));
    QCOMPARE(c().banner_label->text(), QString());
    QCOMPARE(c().status_label->text(), u("6"));

    c().sci_check->click();  // register values as numbers
    QVERIFY(run_and_wait([this] { c().run_button->click(); }));
    QCOMPARE(box(Register::X), u("5"));
    QCOMPARE(box(Register::Bx), u("3"));
    QCOMPARE(c().step_box->text(), u("6"));  // the step after С/П
    QCOMPARE(c().register_editor->toPlainText().section(u'\n', 0, 0), u("0:  5"));
    QCOMPARE(c().status_label->text(), u("6"));  // its usual text again
    QVERIFY(!face().error_blinker().blinking());
  }

  // +, С/П at step 0 and ÷, С/П at step 2, over X "2" and Y "3" typed into their boxes:
  // every starter takes the six boxes as they are, the box just typed into too, so Enter
  // runs what С/П runs.
  void each_starter_takes_the_boxes_as_typed_data() {
    QTest::addColumn<QString>("starter");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("step_after");
    QTest::newRow("С/П") << u("RunButton") << u("0") << u("5") << u("2");
    QTest::newRow("Enter in the X box") << u("StackBoxX") << u("0") << u("5") << u("2");
    QTest::newRow("Enter in the Y box") << u("StackBoxY") << u("0") << u("5") << u("2");
    QTest::newRow("Enter in the T box") << u("StackBoxT") << u("0") << u("5") << u("2");
    QTest::newRow("С/П from step 2") << u("RunButton") << u("2") << u("1.5") << u("4");
    // The step typed, and an X box that holds the same text as the step box.
    QTest::newRow("Enter in the step box") << u("StepBox") << u("2") << u("1.5") << u("4");
  }
  void each_starter_takes_the_boxes_as_typed() {
    QFETCH(QString, starter);
    QFETCH(QString, step);
    QFETCH(QString, x);
    QFETCH(QString, step_after);
    load_program({"10", "50", "13", "50"});
    QWidget* control = window().findChild<QWidget*>(starter);
    // Typed as the user types, into boxes that held nothing or the step the engine holds.
    for (auto [box, text] : {std::pair{c().stack_panel->box(Register::X), u("2")},
                             std::pair{c().stack_panel->box(Register::Y), u("3")}, std::pair{c().step_box, step}}) {
      box->setFocus();
      box->selectAll();
      type_text(box, text);
    }
    QVERIFY(run_and_wait([control] {
      if (auto* button = qobject_cast<QPushButton*>(control)) {
        button->click();
      } else {
        control->setFocus();
        QTest::keyClick(control, Qt::Key_Return);
      }
    }));
    QCOMPARE(box(Register::X), x);
    QCOMPARE(c().step_box->text(), step_after);
  }

  void an_error_sets_error_blinking_until_a_stopper() {
    load_program({"00", "13", "50"});  // 0, ÷: 0 / 0
    mk61x::ui::ErrorBlinker& blinker = face().error_blinker();
    QVERIFY(run_and_wait([this] { c().run_button->click(); }));
    QVERIFY(blinker.blinking());
    QCOMPARE(blinker.timer().interval(), 1000);
    QCOMPARE(c().banner_label->text(), QString());
    blinker.tick();
    QCOMPARE(c().banner_label->text(), u("Error"));
    QCOMPARE(c().step_box->text(), u("2"));
    // Enter in the step box runs again and keeps it blinking; В/0 stops it.
    QVERIFY(run_and_wait([this] { QTest::keyClick(c().step_box, Qt::Key_Return); }));
    QVERIFY(blinker.blinking());
    c().return_button->click();
    QVERIFY(!blinker.blinking());
    QCOMPARE(c().banner_label->text(), QString());
  }

  void output_shows_its_value_data() {
    QTest::addColumn<QStringList>("program");
    QTest::addColumn<QString>("text");
    QTest::newRow("2.5") << QStringList{"02", "0A", "05", "5F", "50"} << u("2.5");
    QTest::newRow("1/3") << QStringList{"01", "0E", "03", "13", "5F", "50"} << u("0.333333333333333");
  }
  void output_shows_its_value() {
    QFETCH(QStringList, program);
    QFETCH(QString, text);
    std::vector<std::string> codes;
    for (const QString& code : program) codes.push_back(code.toStdString());
    calculator().store_program_list(codes);
    QVERIFY(run_and_wait([this] { c().run_button->click(); }));
    QCOMPARE(c().output_label->text(), text);
  }

  // Input, Output, БП 00: the Output label shows the values while the run goes on, and a
  // value typed into the Input box meanwhile reaches the next "Input".
  void output_and_input_while_the_run_goes_on() {
    load_program({"3C", "5F", "51", "00"});
    std::optional<BusyView> at_first_output;
    QString first_output;
    std::optional<bool> seven_seen_while_running;
    QTimer poll;
    poll.setInterval(0);
    connect(&poll, &QTimer::timeout, [&] {
      if (!at_first_output) {
        if (c().output_label->text() == u("-")) return;  // no Output shown yet
        at_first_output = look_while_running();
        first_output = c().output_label->text();
        c().input_box->selectAll();
        QTest::keyClicks(c().input_box, "7");
      } else if (!seven_seen_while_running && c().output_label->text() == u("7")) {
        seven_seen_while_running = run_control().running();
        QTest::keyClick(c().input_box, Qt::Key_Escape);
      }
    });
    poll.start();
    QVERIFY(run_and_wait([this] { c().run_button->click(); }));
    poll.stop();

    QVERIFY(at_first_output);
    QVERIFY(at_first_output->running);
    QCOMPARE(first_output, u("0"));
    QCOMPARE(at_first_output->enabled, (QStringList{"InputBox", "RunButton"}));
    QCOMPARE(seven_seen_while_running, std::optional<bool>(true));
    halted_by_the_user();
    QCOMPARE(box(Register::X), u("7"));
    QCOMPARE(calculator().last_output(), std::optional<double>(7.0));
  }

  void an_endless_loop_halts_data() {
    QTest::addColumn<Halt>("halt");
    QTest::newRow("Esc in the Input box") << Halt::EscInInputBox;
    QTest::newRow("Esc on С/П") << Halt::EscOnRunButton;
    QTest::newRow("С/П clicked") << Halt::RunButtonClick;
    QTest::newRow("the window closed") << Halt::Close;
  }
  void an_endless_loop_halts() {
    QFETCH(Halt, halt);
    load_program(kEndlessLoop);
    c().status_label->set_text("4");
    c().step_box->setFocus();
    c().register_editor->setPlainText("stale");
    BusyView busy;
    bool close_accepted = true;
    during_the_run([&] {
      busy = look_while_running();
      switch (halt) {
        case Halt::EscInInputBox: QTest::keyClick(c().input_box, Qt::Key_Escape); break;
        case Halt::EscOnRunButton: QTest::keyClick(c().run_button, Qt::Key_Escape); break;
        case Halt::RunButtonClick: QTest::mouseClick(c().run_button, Qt::LeftButton); break;
        case Halt::Close: close_accepted = window().close(); break;
      }
    });
    QVERIFY(run_and_wait([this] { c().run_button->click(); }));

    QVERIFY(busy.running);
    QCOMPARE(busy.status, u("вычисляю..."));
    QCOMPARE(busy.enabled, (QStringList{"InputBox", "RunButton"}));
    halted_by_the_user();
    QVERIFY(!run_control().running());
    // The results of the halt: the step of the next code, the stack, the registers.
    const mk61x::THIOrv61& engine = calculator().core().engine;
    QCOMPARE(c().step_box->text(), QString::number(engine.step()));
    QCOMPARE(c().listing_box->currentRow(), engine.step());
    QCOMPARE(box(Register::X), QString::number(engine.x(), 'g', 15));
    QVERIFY(c().register_editor->toPlainText() != u("stale"));
    // The window is itself again.
    QCOMPARE(c().status_label->text(), u("4"));
    QCOMPARE(look_while_running().disabled, QStringList());
    QCOMPARE(window().isVisible(), halt != Halt::Close);
    QVERIFY(!close_accepted || halt != Halt::Close);  // the close waited for the halt
    if (halt != Halt::Close) QCOMPARE(QApplication::focusWidget(), c().step_box);
  }

  // Halted twice, by Esc and by С/П, the loop is where one run of as many codes would be.
  void a_halted_run_goes_on_exactly_where_it_halted() {
    load_program(kEndlessLoop);
    std::uint64_t codes = 0;
    during_the_run([] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); });
    QVERIFY(run_and_wait([this] { c().run_button->click(); }));
    halted_by_the_user();
    codes += calculator().core().engine.last_report().steps_executed;
    during_the_run([this] { QTest::mouseClick(c().run_button, Qt::LeftButton); });
    QVERIFY(run_and_wait([this] { c().run_button->click(); }));
    halted_by_the_user();
    codes += calculator().core().engine.last_report().steps_executed;

    Calculator one_run;
    one_run.store_program_list(std::vector<std::string>(kEndlessLoop.begin(), kEndlessLoop.end()));
    mk61x::RunRequest request;
    request.step_budget = codes;
    mk61x::RunIo io;
    const mk61x::RunOutcome outcome = one_run.run(request, io);
    const mk61x::THIOrv61& engine = calculator().core().engine;
    QCOMPARE(engine.step(), outcome.step);
    QCOMPARE(engine.x(), outcome.x);
    QCOMPARE(engine.y(), outcome.y);
    QCOMPARE(c().step_box->text(), QString::number(outcome.step));
  }

  // While a long run goes on the window stays itself: the clock ticks and the window
  // repaints; the run goes on meanwhile until it is halted.
  void the_window_lives_while_a_long_run_goes_on() {
    load_program(kEndlessLoop);
    run_control().set_step_budget(UINT64_MAX);  // only the halt ends it
    struct PaintCount final : QObject {
      bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
      }
      int paints = 0;
    } painted;
    c().clock_label->installEventFilter(&painted);
    int ticks = 0;
    connect(&face().clock().timer(), &QTimer::timeout, this, [&ticks] { ++ticks; });

    c().run_button->click();
    QTest::qWait(5000);
    const bool still_running = run_control().running();
    const int ticks_during = ticks;
    const int paints_during = painted.paints;
    QVERIFY(run_and_wait([this] { QTest::keyClick(c().run_button, Qt::Key_Escape); }));
    c().clock_label->removeEventFilter(&painted);

    QVERIFY(still_running);
    QVERIFY2(ticks_during >= 3, qPrintable(QString::number(ticks_during)));
    QVERIFY2(paints_during >= 3, qPrintable(QString::number(paints_during)));
    QCOMPARE(calculator().core().engine.last_report().end, RunEnd::Interrupted);
  }

  // A run request during a run, from any starter, only halts it.
  void a_request_during_a_run_starts_no_second_run() {
    load_program(kEndlessLoop);
    QSignalSpy step_reports(c().step_box, &mk61x::ui::THIOrvEdit::changed);
    during_the_run([this] {
      run_control().run();
      run_control().run();
    });
    QVERIFY(run_and_wait([this] { c().run_button->click(); }));
    halted_by_the_user();
    QCOMPARE(step_reports.count(), 2);  // the step taken at the start, the step of the halt
  }
};

QTEST_MAIN(RunControlTest)
#include "run_control_test.moc"
