// The keypad window on the window's calculator: the key sequences of key_sequences.h pressed
// on it against a run of their programs; the computer's keyboard and its map; the main
// window's boxes as what the keys act on and as what they show; a program keyed in ПРГ in
// the listing; keys during a run; ЕГГОГ with its cause; where and how the keypad opens.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "calculator/calculator.h"
#include "key_sequences.h"
#include "ui/hiOrvEdit.h"
#include "ui/keypad.h"
#include "ui/keypad_window.h"
#include "ui/sizing_label.h"
#include "ui/stack_panel.h"
#include "ui/window_language.h"
#include "window_fixture.h"

using mk61x::Key;
using mk61x::testing::KeySequence;
using mk61x::testing::u;
using mk61x::ui::StackPanel;
using Register = StackPanel::Register;

Q_DECLARE_METATYPE(const KeySequence*)

namespace {

struct NoExchange final : mk61x::RunIo {};

std::vector<std::string> words(const char* text) { return mk61x::testing::items(text); }

}  // namespace

class KeypadTest : public QObject, mk61x::testing::WindowFixture {
  Q_OBJECT

  QTemporaryDir xdg_;  // a fresh home for what the window might keep

  mk61x::ui::Keypad& keypad() { return face().keypad(); }
  mk61x::ui::KeypadWindow& keys() { return keypad().keypad_window(); }
  QString box(Register which) { return c().stack_panel->text(which); }
  QString display() { return keys().display()->text(); }
  void click(const char* text) {
    for (const std::string& word : words(text)) {
      const std::size_t index = mk61x::testing::key_index_of(word);
      QVERIFY2(index < mk61x::kKeyCount, word.c_str());
      keys().key_button(static_cast<Key>(index))->click();
    }
  }

 private slots:
  void initTestCase() {
    QVERIFY(xdg_.isValid());
    qputenv("XDG_DATA_HOME", xdg_.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", xdg_.filePath(QStringLiteral("config")).toUtf8());
  }
  void init() {
    QVERIFY(start());
    keypad().open();
    QVERIFY(QTest::qWaitForWindowExposed(&keys()));
  }
  void cleanup() { stop(); }

  // Each sequence clicked on the keypad over the boxes and registers of its start leaves
  // the boxes and the registers as the run of its program does.
  void key_sequences_leave_what_their_programs_leave_data() {
    QTest::addColumn<const KeySequence*>("sequence");
    for (const KeySequence& s : mk61x::testing::kKeySequences) QTest::newRow(s.name) << &s;
  }
  void key_sequences_leave_what_their_programs_leave() {
    QFETCH(const KeySequence*, sequence);
    const std::vector<std::string> registers = words(sequence->registers);
    calculator().store_register_list(registers);
    c().stack_panel->set(Register::X, u(sequence->x));
    c().stack_panel->set(Register::Y, u(sequence->y));
    // The keypad's angle switch sets the main window's.
    const std::string angle = sequence->angle;
    QRadioButton* unit = angle == "deg" ? keys().degrees() : angle == "grad" ? keys().grads() : keys().radians();
    unit->click();
    QVERIFY(angle != "deg" || c().degrees_radio->isChecked());
    click(sequence->keys);

    mk61x::Calculator program;
    std::vector<std::string> items = words(sequence->program);
    items.emplace_back("50");
    program.store_program_list(items);
    program.store_register_list(registers);
    mk61x::RunRequest request;
    request.start = {"0", sequence->x, sequence->y, "", "", ""};
    request.angle = angle == "deg"    ? mk61x::AngleUnit::Degrees
                    : angle == "grad" ? mk61x::AngleUnit::Grads
                                      : mk61x::AngleUnit::Radians;
    NoExchange io;
    const mk61x::StartValues expected = program.run(request, io).shown();
    QCOMPARE(box(Register::X), u(expected.x.c_str()));
    QCOMPARE(box(Register::Y), u(expected.y.c_str()));
    QCOMPARE(box(Register::Z), u(expected.z.c_str()));
    QCOMPARE(box(Register::T), u(expected.t.c_str()));
    QCOMPARE(box(Register::Bx), u(expected.bx.c_str()));
    QVERIFY(calculator().register_list() == program.register_list());
  }

  void the_keyboard_presses_the_keys() {
    for (const int key : {int(Qt::Key_2), int(Qt::Key_Return), int(Qt::Key_3), int(Qt::Key_Plus)})
      QTest::keyClick(&keys(), static_cast<Qt::Key>(key));
    QCOMPARE(display(), u("5"));
    QCOMPARE(box(Register::X), u("5"));
    // F 7 by the Latin F and by the Russian layout's letter on the same key; Backspace is Cx.
    QTest::keyClick(&keys(), Qt::Key_Backspace);
    QTest::keyClicks(&keys(), QStringLiteral("1 ."));  // the space presses nothing
    QTest::keyClick(&keys(), Qt::Key_5);
    QTest::sendKeyEvent(QTest::Click, &keys(), Qt::Key_unknown, u("а"), Qt::NoModifier);
    QTest::keyClick(&keys(), Qt::Key_Comma);  // F ,: the rotation
    QTest::keyClick(&keys(), Qt::Key_F);
    QTest::keyClick(&keys(), Qt::Key_8);  // F 8: cos
    QCOMPARE(box(Register::Bx), u("0"));  // the rotation moved the 0 of T into X, then cos
    QCOMPARE(box(Register::X), u("1"));
    // The main window's keys are not the keypad's.
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_F5, Qt::Key_F9, Qt::Key_F10, Qt::Key_F11})
      QTest::keyClick(&keys(), key);
    QCOMPARE(box(Register::X), u("1"));
    QCOMPARE(c().step_box->text(), u("0"));
  }

  void the_keyboard_map_shows_on_demand() {
    QLabel* map = keys().findChild<QLabel*>(QStringLiteral("KeyboardKey%1").arg(int(Key::StepForward)));
    QVERIFY(map);
    QCOMPARE(map->text(), u("N"));
    QVERIFY(!keys().keyboard_map_shown());
    QTest::keyPress(&keys(), Qt::Key_Control);
    QVERIFY(keys().keyboard_map_shown());
    QTest::keyRelease(&keys(), Qt::Key_Control);
    QVERIFY(!keys().keyboard_map_shown());
    keys().keyboard_button()->click();
    QVERIFY(keys().keyboard_map_shown());
    QVERIFY(keys().findChild<QLabel*>(QStringLiteral("KeypadHelp"))->isVisible());
  }

  // What is typed into the main window's boxes is what the next key acts on; what the keys
  // leave shows there.
  void the_keys_act_on_the_boxes() {
    click("2 ENTER 3");
    QCOMPARE(box(Register::X), u("3"));
    QCOMPARE(box(Register::Y), u("2"));
    c().stack_panel->box(Register::X)->setFocus();
    c().stack_panel->box(Register::X)->selectAll();
    type_text(c().stack_panel->box(Register::X), u("10"));
    click("+");
    QCOMPARE(box(Register::X), u("12"));
    click("STO 5");
    QVERIFY(c().register_editor->toPlainText().contains(u("5:  1.20000000000000E+0001")));
    c().step_box->set_text(u("7"));
    click("SST");
    QCOMPARE(c().step_box->text(), u("8"));
  }

  // After a run of the main window the keys go on with the machine it left: a digit after a
  // stored result lifts the stack, as on the calculator, and the exact X stays.
  void the_keys_go_on_after_a_run_of_the_window() {
    load_program({"01", "0E", "03", "13", "40", "50"});  // 1 В↑ 3 ÷ x→П0 С/П
    QVERIFY(run_and_wait([this] { c().run_button->click(); }));
    QCOMPARE(box(Register::X), u("0.333333333333333"));
    click("7");
    QCOMPARE(box(Register::X), u("7"));
    QCOMPARE(box(Register::Y), u("0.333333333333333"));
    click("XY 3 *");  // 1/3 of 80 bits, times 3
    QCOMPARE(box(Register::X), u("1"));
    QCOMPARE(calculator().core().engine.machine().x, 3 * (1.0L / 3));
  }

  // ПРГ: the codes go into the listing as they are keyed, and the display shows the last
  // three with the step counter; the fetch button brings the program into the editor.
  void a_program_keyed_in_prg_shows_in_the_listing() {
    click("F EE 2 ENTER 3");
    QCOMPARE(display(), u("03 0E 02  00003"));
    QCOMPARE(keypad().mode(), mk61x::KeyMode::Programming);
    QCOMPARE(listing(),
             (QStringList{u("000:  02   |     2   "), u("001:  0E   |    В|   "), u("002:  03   |     3   ")}));
    QCOMPARE(c().step_box->text(), u("3"));
    click("+ R/S F CHS RTN R/S");  // back to АВТ, В/О, С/П: the program runs
    QVERIFY(QTest::qWaitFor([this] { return !run_control().running(); }));
    QCOMPARE(box(Register::X), u("5"));
    QCOMPARE(c().step_box->text(), u("5"));
    c().fetch_program_button->click();
    QVERIFY(c().program_editor->toPlainText().startsWith(u("000:  02   |     2   \n001:  0E")));
  }

  // С/П on the keypad as a store begins waits for it, then runs the program just stored with
  // the key machine's request, held past the key's own return.
  void r_s_during_a_store_runs_the_new_program() {
    load_program({"01", "50"});
    c().program_editor->setPlainText(u("2\nВ↑\n3\n+\nС/П\n"));
    QVERIFY(run_and_wait([this] {
      c().store_program_button->click();
      click("R/S");
    }));
    QCOMPARE(box(Register::X), u("5"));
    QCOMPARE(display().trimmed(), u("5"));
  }

  // During a run every key but С/П waits; С/П halts the run, and the waiting keys act after
  // it in the order pressed.
  void keys_wait_for_a_run_and_r_s_halts_it() {
    load_program({"01", "10", "5F", "51", "00"});  // an endless count, each pass shown in "Out:"
    QSignalSpy finished(&run_control(), &mk61x::ui::RunControl::run_finished);
    click("R/S");
    QVERIFY(run_control().running());
    QTRY_VERIFY(c().output_label->text().toDouble() > 0);
    click("STO 7 R/S");
    QVERIFY(finished.wait(kRunTimeoutMs));
    QTRY_VERIFY(!run_control().running());
    const QString x = box(Register::X);
    QVERIFY(x.toDouble() > 0);
    QVERIFY(calculator().register_list().at(7) != " 0.00000000000000E+0000");
    // R/S again goes on where the run halted: the count passes the halt's before the second
    // R/S halts the run again (X itself may be the 1 of a pass halted halfway).
    const double halted_at = std::max(x.toDouble(), box(Register::Y).toDouble());
    click("R/S");
    QVERIFY(run_control().running());
    QTRY_VERIFY(c().output_label->text().toDouble() > halted_at);
    click("R/S");
    QTRY_VERIFY(!run_control().running());
  }

  void an_error_shows_egg_with_its_cause() {
    click("1 ENTER 0 /");
    QCOMPARE(display(), u("ЕГГОГ"));
    QVERIFY2(keys().display()->toolTip().startsWith(u("division by zero at step 0")),
             qPrintable(keys().display()->toolTip()));
    click("CLX");
    QCOMPARE(display(), u("0"));
    QCOMPARE(keys().display()->toolTip(), QString());
  }

  void opens_beside_the_window_from_its_button_and_shortcut() {
    keys().close();
    QVERIFY(!keys().isVisible());
    c().keypad_button->click();
    QVERIFY(keys().isVisible());
    QVERIFY(keys().frameGeometry().left() >= window().frameGeometry().right() ||
            keys().frameGeometry().right() >= window().screen()->availableGeometry().right());
    keys().close();
    window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window()));
    QTest::keyClick(&window(), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(keys().isVisible());
  }

  // In the window's language the keypad's texts are Russian, and the opener's caption fits.
  void speaks_the_window_language() {
    stop();
    QVERIFY(mk61x::ui::use_window_language(*qApp));
    QVERIFY(start());
    auto russian = [](const QString& text) { return text.contains(QRegularExpression(QStringLiteral("[а-яА-Я]"))); };
    for (const QString& text :
         {keys().windowTitle(), c().keypad_button->text(), c().keypad_button->toolTip(),
          keys().keyboard_button()->text(), keys().keyboard_button()->toolTip(),
          keys().findChild<QLabel*>(QStringLiteral("KeypadHelp"))->text(),
          keys().findChild<QLabel*>(QStringLiteral("KeyboardKey%1").arg(int(Key::ClearX)))->text()})
      QVERIFY2(russian(text), qPrintable(text));
    QVERIFY(c().keypad_button->fontMetrics().boundingRect(c().keypad_button->text()).width() <
            c().keypad_button->width() - 4);
  }
};

QTEST_MAIN(KeypadTest)
#include "keypad_test.moc"
