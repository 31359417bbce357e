// What a user typed reaches the calculator and stays undoable, and what the window shows says
// what happened: register lines typed and not stored are taken by С/П; the fetch is one step
// of Undo; С/П during a store runs the new program; a breakpoint goes with its program and
// its mark stays in sight on the selected line; a number too long for its box is marked cut
// and given whole; register lines that read otherwise are underlined; a long program stores
// at speed; a halt and a start past the program's end are named; the caption names the file
// and marks a changed text.
#include <QApplication>
#include <QHelpEvent>
#include <QPushButton>
#include <QTextBlock>
#include <QToolButton>
#include <QToolTip>

#include "editor_loading.h"
#include "ui/engine_transfers.h"
#include "ui/file_buttons.h"
#include "ui/hiOrvEdit.h"
#include "ui/listing_marks.h"
#include "ui/sizing_label.h"
#include "ui/stack_panel.h"
#include "ui/window_language.h"
#include "ui/window_title.h"
#include "window_fixture.h"

using mk61x::testing::u;
using mk61x::ui::StackPanel;
using Register = StackPanel::Register;

namespace {

const QString kExamples = QStringLiteral(MK61X_SOURCE_DIR "/examples/");

// An endless counter: 1, +, БП 00.
constexpr std::initializer_list<const char*> kEndlessLoop = {"01", "10", "51", "00"};

bool reddish(QRgb pixel) { return qRed(pixel) > 180 && qGreen(pixel) < 80 && qBlue(pixel) < 80; }

}  // namespace

class TypedWorkTest : public QObject, mk61x::testing::WindowFixture {
  Q_OBJECT

  // Stores the program editor's text and waits for its listing.
  void load_example(const char* name) {
    QCOMPARE(mk61x::testing::load_and_wait(*c().program_editor, kExamples + QString::fromUtf8(name)), QString());
  }

 private slots:
  void initTestCase() { QVERIFY(mk61x::ui::use_window_language(*qApp)); }
  void init() { QVERIFY(start()); }
  void cleanup() { stop(); }

  // With quadratic.61 stored, registers typed as the register view shows them and never
  // stored: В/О, С/П gives the first root, and the editor shows the registers the run used.
  void registers_typed_and_not_stored_reach_the_run() {
    load_example("quadratic.61");
    store_program();
    type_lines(c().register_editor, {"0:  0", "1:  -5", "2:  6"});
    c().return_button->click();
    QVERIFY(run_and_wait([this] { c().run_button->click(); }));
    QCOMPARE(c().stack_panel->text(Register::X), u("3"));
    QTRY_COMPARE(c().register_editor->document()->findBlockByNumber(1).text(), u("1:  -5.00000000000000E+0000"));
  }

  // Enter in a stack box takes them too, as it takes the boxes.
  void enter_takes_them_as_well() {
    load_program({"61", "50"});  // ИП1, С/П
    type_lines(c().register_editor, {"0:  0", "1:  42"});
    QVERIFY(run_and_wait([this] { QTest::keyClick(c().stack_panel->box(Register::X), Qt::Key_Return); }));
    QCOMPARE(c().stack_panel->text(Register::X), u("42"));
  }

  void the_fetch_is_one_step_of_undo() {
    const QString typed = u("; сумма\nloop: x-П0\nБП\nloop\n");
    c().program_editor->setPlainText(typed);
    load_program({"40", "51", "00"});
    c().fetch_program_button->click();
    QCOMPARE(c().program_editor->document()->blockCount(), 4);
    QVERIFY(c().program_editor->toPlainText().startsWith(u("000:")));
    c().program_editor->undo();
    QCOMPARE(c().program_editor->toPlainText(), typed);
    c().program_editor->redo();
    QVERIFY(c().program_editor->toPlainText().startsWith(u("000:")));
  }

  // С/П pressed as the store begins waits for it, then runs the program just stored.
  void run_during_a_store_runs_the_new_program() {
    load_program({"01", "50"});
    c().program_editor->setPlainText(u("2\nВ↑\n3\n+\nС/П\n"));
    QVERIFY(run_and_wait([this] {
      c().store_program_button->click();
      c().run_button->click();
    }));
    QCOMPARE(c().stack_panel->text(Register::X), u("5"));
    QCOMPARE(listing().size(), 5);
  }

  // A breakpoint set on a throw-away program does not stop fahrenheit.61 stored after it.
  void breakpoints_go_with_their_program() {
    load_program({"54", "54", "54", "54", "50"});
    view().listing_marks().toggle_breakpoint(3);
    load_example("fahrenheit.61");
    store_program();
    QVERIFY(view().listing_marks().breakpoints().empty());
    c().stack_panel->set(Register::X, u("100"));
    c().return_button->click();
    QVERIFY(run_and_wait([this] { c().run_button->click(); }));
    QCOMPARE(c().stack_panel->text(Register::X), u("37.7777777777778"));
    // Storing the same codes again keeps them.
    view().listing_marks().toggle_breakpoint(2);
    store_program();
    QCOMPARE(view().listing_marks().breakpoints(), std::set<unsigned>{2});
  }

  void a_breakpoint_on_the_selected_line_stays_in_sight() {
    load_program({"01", "02", "03"});
    view().listing_marks().toggle_breakpoint(1);
    c().listing_box->setCurrentRow(1);
    const QRect line = c().listing_box->visualItemRect(c().listing_box->item(1));
    const QImage drawn = c().listing_box->viewport()->grab().toImage();
    bool marked = false;
    for (int y = line.top(); y <= line.bottom(); ++y)
      for (int x = line.left(); x <= line.right(); ++x) marked = marked || reddish(drawn.pixel(x, y));
    QVERIFY(marked);
  }

  void a_number_too_long_for_its_box_is_marked_cut_data() {
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("exponent_form");
    QTest::newRow("1E-50") << u("1E-50") << u("1E-50");
    QTest::newRow("1E150") << u("1E150") << u("1E+150");
    QTest::newRow("-1.23456789E-40") << u("-1.23456789E-40") << u("-1.23456789E-40");
  }
  void a_number_too_long_for_its_box_is_marked_cut() {
    QFETCH(QString, x);
    QFETCH(QString, exponent_form);
    load_program({"50"});
    c().stack_panel->set(Register::X, x);
    QVERIFY(run_and_wait([this] { c().run_button->click(); }));
    mk61x::ui::THIOrvEdit* box = c().stack_panel->box(Register::X);
    QVERIFY(box->text().size() > 40);  // the text stays what the number-to-text rule makes
    QVERIFY(box->elided());
    QCOMPARE(box->toolTip(), exponent_form);
    // A short number keeps the box's own tool tip; the Input box's is its caption's.
    box->set_text(u("2.5"));
    QVERIFY(!box->elided());
    QCOMPARE(box->toolTip(), QString());
    c().input_box->set_text(u("0.0000000000000000000000000000000000001"));
    QCOMPARE(c().input_box->toolTip(), u("1E-37"));
    c().input_box->set_text(u("0"));
    QCOMPARE(c().input_box->toolTip(), u("Для команды \"Input\""));
  }

  // The seventh line named "a", a decimal comma and letters: each line underlined, its
  // reason as its tool tip, and still there once the view is rebuilt after the store.
  void register_lines_that_read_otherwise_are_underlined() {
    type_lines(c().register_editor, {"0:  1,5", "1:  abc", "2:  0", "3:  0", "4:  0", "5:  0", "a:  9.99E+99"});
    c().store_registers_button->click();
    QTRY_COMPARE(c().register_editor->extraSelections().size(), 3);
    QCOMPARE(c().register_editor->document()->findBlockByNumber(6).text(), u("6:  9.99E+99"));
    const QTextBlock seventh = c().register_editor->document()->findBlockByNumber(6);
    const QRect place = c().register_editor->cursorRect(QTextCursor(seventh));
    QHelpEvent help(QEvent::ToolTip, place.center(), c().register_editor->viewport()->mapToGlobal(place.center()));
    QApplication::sendEvent(c().register_editor->viewport(), &help);
    QCOMPARE(QToolTip::text(), u("строка названа «a», но это строка регистра 6: её значение попадает в R6"));
  }

  // At one line a pace period, 3000 lines took 36 s.
  void a_long_program_stores_at_speed() {
    c().program_editor->setPlainText(QStringList(3000, u("Cx")).join(u'\n'));
    c().store_program_button->click();
    QTRY_COMPARE_WITH_TIMEOUT(c().listing_box->count(), 3000, 15'000);
  }

  void a_halt_is_named_in_the_status_line() {
    load_program(kEndlessLoop);
    QVERIFY(run_and_wait([this] {
      c().run_button->click();
      QTimer::singleShot(50, [this] { c().run_button->click(); });
    }));
    const QString hint = c().hint_label->text();
    QCOMPARE(hint, u("Остановлено перед шагом %1: С/П продолжит счёт").arg(c().step_box->text()));
    // The hint comes back with the next run.
    load_program({"50"});
    c().return_button->click();
    QVERIFY(run_and_wait([this] { c().run_button->click(); }));
    QCOMPARE(c().hint_label->text(), u("Введите данные в регистры и нажмите С/П или \"Enter\""));
  }

  void a_start_past_the_programs_end_is_named() {
    load_program({"01", "50"});
    c().step_box->set_text(u("5"));
    QVERIFY(run_and_wait([this] { c().run_button->click(); }));
    QCOMPARE(c().hint_label->text(), u("Шаг 5 за концом программы: выполнен только С/П"));
  }

  // The caption is Russian, names the program's file once it is loaded or saved, and marks a
  // text changed since with "*".
  void the_caption_names_the_file_and_marks_a_changed_text() {
    QVERIFY2(window().windowTitle().contains(u("калькулятор")), qPrintable(window().windowTitle()));
    QVERIFY(!window().isWindowModified());
    face().file_buttons().load_program(kExamples + u("factorial.61"));
    QTRY_VERIFY(!face().file_buttons().loading());
    QVERIFY(window().windowTitle().startsWith(u("factorial.61[*] — mk61x")));
    QVERIFY(!window().isWindowModified());
    type_text(c().program_editor, u("x"));
    QVERIFY(window().isWindowModified());
  }
};

QTEST_MAIN(TypedWorkTest)
#include "typed_work_test.moc"
