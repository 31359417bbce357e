// Finding out in the window why a program goes wrong: the failing step marked in the
// listing with its cause on the line and on the blinking "Error"; F10 stepping one code at a
// time where no call is; breakpoints put on and taken off with F9 or a double click, a run stopping before a
// marked step and С/П going on from there; the listing selecting the step a run stopped at.
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "ui/listing_marks.h"
#include "ui/sizing_label.h"
#include "ui/stack_panel.h"
#include "ui/window_language.h"
#include "window_fixture.h"

using mk61x::RunEnd;
using mk61x::testing::u;
using Register = mk61x::ui::StackPanel::Register;

class DebuggingTest : public QObject, mk61x::testing::WindowFixture {
  Q_OBJECT

  QString x() { return c().stack_panel->text(Register::X); }
  QListWidgetItem* line(int step) { return c().listing_box->item(step); }
  bool marked_as_breakpoint(int step) { return line(step)->font().bold(); }
  bool press(int key) {
    return run_and_wait([this, key] { QTest::keyClick(&window(), static_cast<Qt::Key>(key)); });
  }

 private slots:
  void initTestCase() { QVERIFY(mk61x::ui::use_window_language(*qApp)); }
  void init() { QVERIFY(start()); }
  void cleanup() { stop(); }

  // A division by zero at step 40 of 60: the step and the cause, where the user looks.
  void a_failed_run_marks_its_failing_step() {
    std::vector<std::string> program(60, "54");
    program[38] = "0D";  // Cx
    program[39] = "13";  // ÷
    program[59] = "50";
    calculator().store_program_list(program);
    view().refresh_listing();
    const QStringList before = listing();
    QVERIFY(run_and_wait([this] { c().run_button->click(); }));

    QCOMPARE(c().step_box->text(), u("40"));  // the step after the failing code, as ever
    QCOMPARE(c().listing_box->currentRow(), 40);
    const QString cause = u("деление на ноль в шаге 39 (13 :)");
    QCOMPARE(line(39)->toolTip(), cause);
    QVERIFY(line(39)->background().color() != line(38)->background().color());
    QCOMPARE(c().banner_label->toolTip(), cause);
    QCOMPARE(listing(), before);  // the lines' texts stay plain

    // Enter runs again and keeps "Error" blinking, and the mark with it; В/0 stops both.
    c().return_button->click();
    QCOMPARE(view().listing_marks().error_step(), std::nullopt);
    QCOMPARE(c().banner_label->toolTip(), QString());
    QVERIFY(run_and_wait([this] { QTest::keyClick(c().step_box, Qt::Key_Return); }));
    QCOMPARE(view().listing_marks().error_step(), std::optional<int>(39));

    // A run that goes well takes the mark away.
    calculator().store_program_list({"50"});
    view().refresh_listing();
    c().step_box->set_text("0");
    QVERIFY(run_and_wait([this] { c().run_button->click(); }));
    QCOMPARE(view().listing_marks().error_step(), std::nullopt);
    QCOMPARE(c().banner_label->toolTip(), QString());
  }

  // 1, 2, +, С/П: each F10 runs one code (none is a call) and shows the stack and the step.
  void f10_runs_one_code_at_a_time() {
    load_program({"01", "02", "10", "50"});
    c().step_box->set_text("0");
    const char* expected_x[] = {"1", "12", "12", "12"};
    for (int step = 0; step < 4; ++step) {
      QVERIFY(press(Qt::Key_F10));
      QCOMPARE(x(), u(expected_x[step]));
      QCOMPARE(c().step_box->text(), QString::number(step + 1));
      QCOMPARE(c().listing_box->currentRow(), step + 1 < 4 ? step + 1 : -1);
    }
    QCOMPARE(calculator().core().engine.last_report().end, RunEnd::Stop);  // the fourth code was С/П
  }

  void breakpoints_stop_a_run_before_their_step_and_run_goes_on() {
    load_program({"01", "02", "03", "04", "05", "50"});
    // F9 on the selected line, a double click on another; a second F9 takes one away.
    c().listing_box->setCurrentRow(2);
    QTest::keyClick(&window(), Qt::Key_F9);
    QVERIFY(marked_as_breakpoint(2));
    const QPoint fourth = c().listing_box->visualItemRect(line(4)).center();
    QTest::mouseClick(c().listing_box->viewport(), Qt::LeftButton, {}, fourth);
    QTest::mouseDClick(c().listing_box->viewport(), Qt::LeftButton, {}, fourth);
    QVERIFY(marked_as_breakpoint(4));
    c().listing_box->setCurrentRow(1);
    QTest::keyClick(&window(), Qt::Key_F9);
    QTest::keyClick(&window(), Qt::Key_F9);
    QVERIFY(!marked_as_breakpoint(1));
    QCOMPARE(line(2)->text(), u("002:  03   |     3   "));  // the text stays as listed

    c().step_box->set_text("0");
    QVERIFY(run_and_wait([this] { c().run_button->click(); }));
    QCOMPARE(calculator().core().engine.last_report().break_step, std::optional<std::uint16_t>(2));
    QCOMPARE(c().step_box->text(), u("2"));
    QCOMPARE(c().listing_box->currentRow(), 2);
    QCOMPARE(x(), u("12"));
    QVERIFY(run_and_wait([this] { c().run_button->click(); }));  // goes on from the breakpoint
    QCOMPARE(c().step_box->text(), u("4"));
    QCOMPARE(x(), u("1234"));
    QVERIFY(run_and_wait([this] { c().run_button->click(); }));
    QCOMPARE(calculator().core().engine.last_report().end, RunEnd::Stop);
    QCOMPARE(x(), u("12345"));
    // The marks outlive a refresh of the listing.
    c().numbers_check->click();
    QVERIFY(marked_as_breakpoint(2) && marked_as_breakpoint(4));
  }
};

QTEST_MAIN(DebuggingTest)
#include "debugging_test.moc"
