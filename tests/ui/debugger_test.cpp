// The window's debugger as a user meets it: each key (F10 over a call, F11 into it,
// Shift+F11 out of it, Ctrl+F10 to the selected line, F5 on, Shift+F10 back), the status
// line saying why each run stopped, a condition and a watch set from a listing line's menu
// and shown in its tool tip, stepping back to the very state and on again, the paper tape
// of a loop with its copy, its file and its limit, and the failing source line marked in
// the program editor with its cause.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QtTest>

#include "calculator/debugging.h"
#include "ui/debugger.h"
#include "ui/debugger_window.h"
#include "ui/editor_marks.h"
#include "ui/engine_transfers.h"
#include "ui/hiOrvEdit.h"
#include "ui/listing_marks.h"
#include "ui/listing_menu.h"
#include "ui/paper_tape.h"
#include "ui/stack_panel.h"
#include "ui/window_language.h"
#include "window_fixture.h"

using mk61x::testing::u;
using Register = mk61x::ui::StackPanel::Register;

namespace {

struct Press {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

}  // namespace

Q_DECLARE_METATYPE(QList<Press>)

class DebuggerTest : public QObject, mk61x::testing::WindowFixture {
  Q_OBJECT

  QTemporaryDir xdg_;

  QString x() { return c().stack_panel->text(Register::X); }
  QString status() { return face().debugger().debugger_window().status(); }
  mk61x::ui::DebuggerWindow& debugger_window() { return face().debugger().debugger_window(); }
  mk61x::ui::ListingMenu& menu() { return *c().listing_box->findChild<mk61x::ui::ListingMenu*>(); }
  bool press(Press p) {
    return run_and_wait([&] { QTest::keyClick(&window(), p.key, p.modifiers); });
  }
  // The menu's next question answered with `answer`.
  void answer_with(const QString& answer) {
    menu().ask_text = [answer](const QString&, const QString&, const QString&) { return std::optional(answer); };
  }

 private slots:
  void initTestCase() {
    qputenv("XDG_DATA_HOME", (xdg_.path() + "/data").toUtf8());
    qputenv("XDG_CONFIG_HOME", (xdg_.path() + "/config").toUtf8());
    QVERIFY(mk61x::ui::use_window_language(*qApp));
  }
  void init() { QVERIFY(start()); }
  void cleanup() { stop(); }

  // ПП 4, С/П at 2; at 4: 1, 2, В/О.
  void each_key_steps_as_a_debugger_does_data() {
    QTest::addColumn<QList<Press>>("keys");
    QTest::addColumn<int>("selected");  // the listing line selected before the last key
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("said");
    QTest::newRow("F11 steps into the call") << QList<Press>{{Qt::Key_F11}} << -1 << "4"
                                             << "0" << u("Шаг выполнен; следующий шаг 4 (строка 5)");
    QTest::newRow("F10 steps over it") << QList<Press>{{Qt::Key_F10}} << -1 << "2"
                                       << "12" << u("Возврат из подпрограммы: шаг 2 (строка 3)");
    QTest::newRow("F10 on another code is one code") << QList<Press>{{Qt::Key_F11}, {Qt::Key_F10}} << -1 << "5"
                                                     << "1" << u("Шаг выполнен; следующий шаг 5 (строка 6)");
    QTest::newRow("Shift+F11 steps out") << QList<Press>{{Qt::Key_F11}, {Qt::Key_F11, Qt::ShiftModifier}} << -1 << "2"
                                         << "12" << u("Возврат из подпрограммы: шаг 2 (строка 3)");
    QTest::newRow("Ctrl+F10 runs to the selected line") << QList<Press>{{Qt::Key_F10, Qt::ControlModifier}} << 5 << "5"
                                                        << "1" << u("Дошли до шага 5 (строка 6)");
    QTest::newRow("F5 goes on as С/П") << QList<Press>{{Qt::Key_F11}, {Qt::Key_F5}} << -1 << "3"
                                       << "12" << u("Программа остановилась; следующий шаг 3 (строка 4)");
  }
  void each_key_steps_as_a_debugger_does() {
    QFETCH(QList<Press>, keys);
    QFETCH(int, selected);
    load_program({"53", "4", "50", "54", "01", "02", "52"});
    c().step_box->set_text("0");
    for (qsizetype k = 0; k < keys.size(); ++k) {
      if (k + 1 == keys.size() && selected >= 0) c().listing_box->setCurrentRow(selected);
      QVERIFY(press(keys[k]));
    }
    QTEST(c().step_box->text(), "step");
    QTEST(x(), "x");
    QTEST(status(), "said");
    QVERIFY(debugger_window().isVisible());
  }

  void a_condition_from_the_line_menu_stops_a_run_while_it_holds() {
    load_program({"60", "01", "10", "40", "51", "0"});  // R0 + 1 -> R0 for ever
    QStringList refused;
    menu().report = [&refused](const QString& text) { refused << text; };
    answer_with("Q=1");
    menu().ask_condition(0);
    QCOMPARE(refused.size(), 1);
    QVERIFY(view().listing_marks().conditions().empty());

    answer_with(u("R0≠0"));  // the code page has no ≠: it reads as #
    menu().ask_condition(3);
    answer_with("R0=5");
    menu().ask_condition(0);
    QVERIFY(c().listing_box->item(0)->toolTip().contains("R0=5"));
    QVERIFY(c().listing_box->item(0)->font().bold());
    QVERIFY(run_and_wait([this] { QTest::keyClick(&window(), Qt::Key_F5); }));
    QCOMPARE(status(), u("Выполнено условие R0≠0: шаг 3 (строка 4)"));
    // F5 goes on from the condition's step, which runs first: R0 is not 0 there again.
    QVERIFY(run_and_wait([this] { QTest::keyClick(&window(), Qt::Key_F5); }));
    QCOMPARE(c().step_box->text(), u("3"));
    // Without the first condition the second stops the run when R0 is 5.
    answer_with("");
    menu().ask_condition(3);
    c().listing_box->setCurrentRow(3);
    QTest::keyClick(&window(), Qt::Key_F9);  // the plain breakpoint the empty condition left goes
    QVERIFY(run_and_wait([this] { QTest::keyClick(&window(), Qt::Key_F5); }));
    QCOMPARE(status(), u("Выполнено условие R0=5: шаг 0 (строка 1)"));
    QCOMPARE(calculator().register_view({}).front(), u("0:   5.00000000000000E+0000").toStdString());
  }

  void a_watch_from_the_line_menu_stops_a_run_after_the_register_changes() {
    load_program({"60", "01", "10", "40", "51", "0"});
    answer_with("R0");
    menu().ask_watch(3);
    QVERIFY(c().listing_box->item(3)->toolTip().contains("R0"));
    QVERIFY(run_and_wait([this] { QTest::keyClick(&window(), Qt::Key_F5); }));
    QCOMPARE(status(), u("Изменился R0; следующий шаг 4 (строка 5)"));
    QCOMPARE(x(), u("1"));
    answer_with("R0");
    menu().ask_watch(3);  // asked for again: watched no longer
    QVERIFY(!c().listing_box->item(3)->toolTip().contains("R0"));
    QVERIFY(view().listing_marks().watches().empty());
  }

  // 1 В↑ 2 + С/П: back code by code to the state each code left, and on again from there.
  void step_back_restores_the_machine_and_the_run_goes_on_from_it() {
    load_program({"01", "0E", "02", "10", "50"});
    c().step_box->set_text("0");
    QVERIFY(run_and_wait([this] { QTest::keyClick(&window(), Qt::Key_F5); }));
    QCOMPARE(x(), u("3"));
    const struct {
      const char* step;
      const char* x;
      const char* y;
    } back[] = {{"4", "3", "0"}, {"3", "2", "1"}, {"2", "1", "1"}};
    for (const auto& expected : back) {
      QTest::keyClick(&window(), Qt::Key_F10, Qt::ShiftModifier);
      QCOMPARE(c().step_box->text(), u(expected.step));
      QCOMPARE(x(), u(expected.x));
      QCOMPARE(c().stack_panel->text(Register::Y), u(expected.y));
    }
    QVERIFY(status().startsWith(u("Шаг назад, к шагу 2 (строка 3); в истории ещё 2 кода")));
    QVERIFY(run_and_wait([this] { QTest::keyClick(&window(), Qt::Key_F5); }));
    QCOMPARE(x(), u("3"));
    QCOMPARE(c().step_box->text(), u("5"));

    // With the history switched off a run keeps nothing to step back to.
    debugger_window().history_check()->click();
    c().step_box->set_text("0");
    QVERIFY(run_and_wait([this] { QTest::keyClick(&window(), Qt::Key_F5); }));
    QTest::keyClick(&window(), Qt::Key_F10, Qt::ShiftModifier);
    QCOMPARE(status(), u("История шагов выключена: включите её, чтобы шагать назад"));
    QCOMPARE(c().step_box->text(), u("5"));
  }

  // 20 in R0, then П-x0 FL0 20 times, and С/П: 44 codes on the tape, in order.
  void the_tape_prints_every_step_while_it_is_on() {
    load_program({"02", "00", "40", "60", "5D", "3", "50"});
    c().step_box->set_text("0");
    QVERIFY(run_and_wait([this] { c().run_button->click(); }));
    mk61x::ui::PaperTape& tape = debugger_window().tape();
    QCOMPARE(tape.text(), QString());  // off at first: nothing printed

    debugger_window().tape_check()->click();
    c().step_box->set_text("0");
    QVERIFY(run_and_wait([this] { c().run_button->click(); }));
    const QStringList lines = tape.text().split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 44);
    QCOMPARE(lines.front(), u("000  02  2                          2"));
    QCOMPARE(lines[4], u("004  5D  FL0 3                     20"));
    QCOMPARE(lines.back(), u("006  50  C/П                        1"));
    QCOMPARE(tape.dropped_text(), QString());

    tape.copy();
    QCOMPARE(QApplication::clipboard()->text(), tape.text());
    QTemporaryDir folder;
    const QString file = folder.filePath("tape.txt");
    tape.asker = [file](const mk61x::ui::FileQuestion&, QWidget*) {
      return std::optional(mk61x::ui::FileAnswer{file, {}});
    };
    tape.save();
    QFile saved(file);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(saved.readAll()), tape.text());

    // Past 10 000 lines the newest stay and the rest are counted.
    load_program({"51", "0"});
    run_control().set_step_budget(10'010);
    c().step_box->set_text("0");
    QVERIFY(run_and_wait([this] { c().run_button->click(); }));
    QCOMPARE(tape.text().count(u'\n'), 10'000);
    QCOMPARE(tape.dropped_text(), u("Старых строк не хранится: 54"));
  }

  // Line 5 of the text divides by zero: the editor marks that line, the cause on hover.
  void a_failed_run_marks_its_source_line_in_the_editor() {
    type_lines(c().program_editor, {"; 10 : 0", "1", "0", "Cx", ":", "C/П"});
    QSignalSpy listed(c().listing_box->model(), &QAbstractItemModel::rowsInserted);
    c().store_program_button->click();
    QTRY_VERIFY(c().listing_box->count() == 5);
    c().step_box->set_text("0");
    QVERIFY(run_and_wait([this] { c().run_button->click(); }));
    const mk61x::ui::EditorMarks& marks = face().transfers().marks();
    QCOMPARE(marks.error_line(), std::optional<int>(5));
    const int line_five = c().program_editor->document()->findBlockByNumber(4).position();
    QCOMPARE(marks.tool_tip_at(line_five), u("деление на ноль в шаге 3 (13 :)"));
    QCOMPARE(marks.tool_tip_at(0), QString());
    QCOMPARE(status(), u("Ошибка: деление на ноль в шаге 3 (строка 5)"));
    // В/0 stops the blinking "Error", and the marks go with it.
    c().return_button->click();
    QCOMPARE(marks.error_line(), std::nullopt);
  }
};

QTEST_MAIN(DebuggerTest)
#include "debugger_test.moc"
