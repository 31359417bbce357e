// The main window's reactions: run requests from С/П and Enter with the angle unit latched
// first, the listing refresh under every column choice, the step box and the listing
// selection, the clear buttons and the stack lift, the register view with SCI on and off,
// the clipboard copy, the engine's notifications and pulls, and a program assembled on the
// window's own timers.
#include <QCheckBox>
#include <QClipboard>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBlock>
#include <QtTest>
#include <memory>
#include <optional>

#include "calculator/value_texts.h"
#include "test_support.h"
#include "ui/engine_transfers.h"
#include "ui/hiOrvEdit.h"
#include "ui/listing_clipboard.h"
#include "ui/qt_text.h"
#include "ui/sizing_label.h"
#include "ui/stack_panel.h"
#include "ui/window_style.h"
#include "window_fixture.h"

using mk61x::AngleUnit;
using mk61x::StartValue;
using mk61x::testing::cp;
using mk61x::ui::MainWindow;
using mk61x::ui::StackPanel;
using mk61x::ui::THIOrvEdit;
using Register = StackPanel::Register;

namespace {

using mk61x::testing::u;

// What the tests keep of a finished run. The angle is optional because the run control holds none
// until the first run latches one.
struct RunRequest {
  std::optional<AngleUnit> angle;  // as latched when the request went out
};

// Whether `box` shows the start of its text: its left half looks as that of a box of the
// same kind holding only as many first characters as fit. Without the caret, which the
// other box lacks.
bool shows_its_start(THIOrvEdit& box) {
  box.clearFocus();
  qsizetype fitting = 0;
  // Counts the first characters whose width stays under the box's width less 10 pixels, so the
  // comparison text never has to scroll in a box of the same size. For a text that fits whole, the
  // loop ends at its full length.
  while (fitting < box.text().size() &&
         box.fontMetrics().horizontalAdvance(box.text().left(fitting + 1)) < box.width() - 10) {
    ++fitting;
  }
  // The comparison box shares the parent, geometry and font, so a difference in the pictures comes
  // from the text shown. It is a local object, and its destruction at the end of the function
  // takes it out of the window again.
  THIOrvEdit start(box.text().left(fitting), box.parentWidget());
  start.setGeometry(box.geometry());
  start.setFont(box.font());
  // Only the left half is compared, because at the right edge the long text goes on with a cut
  // character where the shortened one has already ended.
  const QRect left_half(0, 0, box.width() / 2, box.height());
  return box.grab(left_half).toImage() == start.grab(left_half).toImage();
}

// One combination of the three column check boxes and the four lines that the program 40 4F 12 60
// must then give. The 12 comes out as a bare number in the command column since it is the operand
// of no command but a code without padding.
struct ListingCase {
  bool numbers, codes, mnemonics;
  std::array<const char*, 4> lines;
};

}  // namespace

// Lets a test row carry a pointer to its case; the cases must outlive the data function, so they
// are kept in a static array.
Q_DECLARE_METATYPE(const ListingCase*)

class MainWindowTest : public QObject, public mk61x::testing::WindowFixture {
  Q_OBJECT
  std::vector<RunRequest> runs_;  // the runs that finished, with the angle unit they latched
  // Counts of the view's requests to start and stop the error blinker. They begin at zero in each
  // test, and a test that first does something else that stops the blinker sets the count back
  // itself.
  int blinker_starts_ = 0;
  int blinker_stops_ = 0;

  // The program list, set directly, and not listed.
  void load_program(std::initializer_list<const char*> codes) {
    calculator().store_program_list(std::vector<std::string>(codes.begin(), codes.end()));
  }
  // С/П, and the run's results shown.
  bool click_run_and_wait() {
    return run_and_wait([this] { c().run_button->click(); });
  }

 private slots:
  void initTestCase() { mk61x::ui::use_window_style(*qApp); }

  void init() {
    // The window must be started before the run control and the view are reached for the
    // connections below. Since the counters are reset and connected after it, nothing emitted
    // while starting is counted.
    QVERIFY(start());
    runs_.clear();
    blinker_starts_ = blinker_stops_ = 0;
    // The angle is read from the run control as the run finishes, not from the radio buttons, so
    // the entry shows the unit the run control had latched. The window is the connection's
    // context, which ends the connection with the window.
    connect(&run_control(), &mk61x::ui::RunControl::run_finished, &window(),
            [this] { runs_.push_back({run_control().angle_unit()}); });
    connect(&view(), &mk61x::ui::CalculatorView::error_blinker_start_requested, [this] { ++blinker_starts_; });
    connect(&view(), &mk61x::ui::CalculatorView::error_blinker_stop_requested, [this] { ++blinker_stops_; });
  }
  void cleanup() { stop(); }

  void starts_with_nothing_listed() {
    QCOMPARE(c().listing_box->count(), 0);
    QCOMPARE(c().status_label->text(), u("-"));
    QCOMPARE(c().clock_label->text(), u(" -- : --"));
    QCOMPARE(c().banner_label->text(), QString());
    QCOMPARE(run_control().angle_unit(), std::nullopt);
  }

  // Enter in a box asks for the same run as С/П, with the boxes as typed; only С/П stops the
  // blinker. The request carries no value of its own, which would keep the box just typed
  // into from being taken.
  void run_requests_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("blinker_stops");
    QTest::newRow("С/П") << u("RunButton") << 1;
    QTest::newRow("Enter in the step box") << u("StepBox") << 0;
    for (const char* box : {"StackBoxX", "StackBoxY", "StackBoxZ", "StackBoxT", "StackBoxBx"}) {
      QTest::newRow(box) << u(box) << 0;
    }
  }
  void run_requests() {
    QFETCH(QString, source);
    QFETCH(int, blinker_stops);
    QWidget* control = window().findChild<QWidget*>(source);
    // The source is found by object name and its type decides how it is worked: a box is given a
    // text and gets Return, while the button is clicked. The text must still be "12" afterwards.
    if (auto* box = qobject_cast<THIOrvEdit*>(control)) {
      box->set_text(u("12"));
      QTest::keyClick(box, Qt::Key_Return);
      QCOMPARE(box->text(), u("12"));  // the key went no further
    } else {
      qobject_cast<QPushButton*>(control)->click();
    }
    // The run ends after the click or key has returned, so the test waits for run_finished to have
    // added its entry. With no radio button clicked, the unit latched is radians.
    QTRY_COMPARE(runs_.size(), std::size_t{1});
    QCOMPARE(runs_[0].angle, std::optional<AngleUnit>(AngleUnit::Radians));
    QVERIFY(!run_control().run_request().datum);
    QCOMPARE(blinker_stops_, blinker_stops);
  }

  void angle_mode_is_latched_at_each_run_data() {
    // The mode is the number behind AngleUnit, cast back in the test: 0 is radians, 1 degrees and
    // 2 grads. A new order of that enumeration would break these rows.
    QTest::addColumn<QStringList>("clicked");
    QTest::addColumn<int>("mode");
    QTest::newRow("Р as at start") << QStringList{} << 0;
    QTest::newRow("Г") << QStringList{"DegreesRadio"} << 1;
    QTest::newRow("ГРД") << QStringList{"GradsRadio"} << 2;
    QTest::newRow("Г then Р") << QStringList{"DegreesRadio", "RadiansRadio"} << 0;
    QTest::newRow("ГРД then Г") << QStringList{"GradsRadio", "DegreesRadio"} << 1;
  }
  void angle_mode_is_latched_at_each_run() {
    QFETCH(QStringList, clicked);
    QFETCH(int, mode);
    for (const QString& name : clicked) window().findChild<QRadioButton*>(name)->click();
    QCOMPARE(run_control().angle_unit(), std::nullopt);  // a click only moves the check mark
    QVERIFY(click_run_and_wait());
    QCOMPARE(runs_.back().angle, std::optional<AngleUnit>(AngleUnit(mode)));
    QCOMPARE(run_control().run_request().angle, AngleUnit(mode));
    // A second run, started by Enter in the step box without touching the radio buttons, must
    // latch the same unit. Waiting for it first makes runs_.back() the entry of this run and not
    // of the one before.
    QVERIFY(run_and_wait([this] { QTest::keyClick(c().step_box, Qt::Key_Return); }));
    QCOMPARE(runs_.back().angle, std::optional<AngleUnit>(AngleUnit(mode)));
  }

  void listing_refresh_follows_the_check_boxes_data() {
    // Static, as the rows point into it. With numbers alone each line keeps its "000:  " prefix
    // and nothing more, and with all three columns off the listing still has four lines, each of
    // them empty.
    static const ListingCase cases[] = {
        {true,
         true,
         true,
         {"000:  40   |   x-П0  ", "001:  4F   |    x-П   ", "002:  12   |    12", "003:  60   |   П-x0  "}},
        {true, false, true, {"000:  x-П0  ", "001:   x-П   ", "002:   12", "003:  П-x0  "}},
        {true, true, false, {"000:  40", "001:  4F", "002:  12", "003:  60"}},
        {true, false, false, {"000:  ", "001:  ", "002:  ", "003:  "}},
        {false, true, true, {"40   |   x-П0  ", "4F   |    x-П   ", "12   |    12", "60   |   П-x0  "}},
        {false, false, true, {"x-П0  ", " x-П   ", " 12", "П-x0  "}},
        {false, true, false, {"40", "4F", "12", "60"}},
        {false, false, false, {"", "", "", ""}},
    };
    QTest::addColumn<const ListingCase*>("c");
    for (const ListingCase& row : cases) {
      const QString name = QStringLiteral("N.%1 HEX%2 Команды.%3").arg(row.numbers).arg(row.codes).arg(row.mnemonics);
      QTest::newRow(qPrintable(name)) << &row;
    }
  }
  void listing_refresh_follows_the_check_boxes() {
    QFETCH(const ListingCase*, c);
    load_program({"40", "4F", "12", "60"});
    const auto& controls = window().controls();
    // The step box decides which row is selected after each refresh, so "2" here is why row 2 is
    // expected below.
    controls.step_box->set_text("2");
    const std::array<std::pair<QCheckBox*, bool>, 3> boxes = {{{controls.numbers_check, c->numbers},
                                                               {controls.codes_check, c->codes},
                                                               {controls.mnemonics_check, c->mnemonics}}};
    QStringList expected;
    for (const char* line : c->lines) expected << u(line);
    // Each box in turn is the one clicked; a second click lists the program afresh.
    for (const auto& [clicked, want] : boxes) {
      // The two other boxes are put in their wanted state and the clicked one in the opposite, so
      // that the click itself brings about the wanted combination. For codes off, for example, the
      // codes box is first checked and then clicked off.
      for (const auto& [box, state] : boxes) box->setChecked(box == clicked ? !state : state);
      // Read just before the click, as the prepared lines are not emptied between refreshes: each
      // of the three passes must add exactly four, and the last of them, at prepared_before + 3,
      // must equal the last listed line.
      const std::size_t prepared_before = calculator().core().preprocessor.prepared_lines().count();
      blinker_stops_ = 0;
      clicked->click();
      QCOMPARE(clicked->isChecked(), want);
      QCOMPARE(listing(), expected);
      QCOMPARE(controls.status_label->text(), u("4"));
      QCOMPARE(controls.listing_box->currentRow(), 2);
      QCOMPARE(blinker_stops_, 1);
      // The listing goes to the prepared line list as well, after what it held.
      const mk61x::StringList& prepared = calculator().core().preprocessor.prepared_lines();
      QCOMPARE(prepared.count(), prepared_before + 4);
      QCOMPARE(mk61x::ui::to_qstring(*prepared.get(prepared_before + 3)), expected[3]);
    }
  }

  void listing_refresh_selects_the_step_box_line_data() {
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("step_after");
    // With three lines listed, rows 0 to 2 exist. When a row is selected the step box is rewritten
    // with its number, so "1x" becomes "1"; when none is, as for "5" or "-1", the row is -1 and
    // the box keeps its text.
    QTest::newRow("inside") << u("2") << 2 << u("2");
    QTest::newRow("past the end") << u("5") << -1 << u("5");
    QTest::newRow("negative") << u("-1") << -1 << u("-1");
    QTest::newRow("digits up to a letter") << u("1x") << 1 << u("1");
    QTest::newRow("plus sign") << u("+1") << 1 << u("1");
    QTest::newRow("a leading space reads as 0") << u(" 2") << 0 << u("0");
    QTest::newRow("empty reads as 0") << QString() << 0 << u("0");
  }
  void listing_refresh_selects_the_step_box_line() {
    QFETCH(QString, step);
    QFETCH(int, row);
    QFETCH(QString, step_after);
    load_program({"01", "02", "03"});
    c().step_box->set_text(step);
    QSignalSpy step_changes(c().step_box, &THIOrvEdit::changed);
    c().numbers_check->click();
    QCOMPARE(c().listing_box->count(), 3);
    QCOMPARE(c().listing_box->currentRow(), row);
    QCOMPARE(c().step_box->text(), step_after);
    // The rewriting of the step box must be silent: "1x" turning into "1" gives no change report,
    // although the text differs.
    QCOMPARE(step_changes.count(), 0);
  }

  void selecting_a_line_sets_the_step_box_silently() {
    load_program({"01", "02", "03", "04", "05"});
    c().numbers_check->click();
    QSignalSpy step_changes(c().step_box, &THIOrvEdit::changed);
    QListWidget* box = c().listing_box;
    // The click goes to the viewport, which is the widget that receives an item view's mouse
    // events and the one whose coordinates visualItemRect uses.
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, box->visualItemRect(box->item(3)).center());
    QCOMPARE(box->currentRow(), 3);
    QCOMPARE(c().step_box->text(), u("3"));
    QCOMPARE(step_changes.count(), 0);
    QVERIFY(runs_.empty());
  }

  void return_button_goes_back_to_step_0() {
    load_program({"01", "02", "03"});
    c().step_box->set_text("2");
    // Listing the program with step 2 in the box selects row 2, so that the return button has a
    // selection to move.
    c().numbers_check->click();
    QCOMPARE(c().listing_box->currentRow(), 2);
    QSignalSpy step_changes(c().step_box, &THIOrvEdit::changed);
    // The refresh just made has asked the blinker to stop as well, so the count starts again here
    // to show the return button's own request.
    blinker_stops_ = 0;
    c().return_button->click();
    QCOMPARE(c().step_box->text(), u("0"));
    // Unlike the selection of a line, the return button does report the step box's change, and
    // only once.
    QCOMPARE(step_changes.count(), 1);
    QCOMPARE(c().listing_box->currentRow(), 0);
    QCOMPARE(blinker_stops_, 1);
  }

  void return_button_with_an_empty_listing_selects_nothing() {
    c().step_box->set_text("7");
    c().return_button->click();
    QCOMPARE(c().step_box->text(), u("0"));
    // No program was listed, so there is no row 0 to select; the step box is set back to 0 all the
    // same.
    QCOMPARE(c().listing_box->currentRow(), -1);
  }

  void clear_registers_button() {
    calculator().store_register_list({"1.5"});
    c().stack_panel->set(Register::X, "5");
    c().stack_panel->set(Register::Bx, "2");
    int changes = 0;
    for (Register r : {Register::X, Register::Y, Register::Z, Register::T, Register::Bx}) {
      // Connected only after X and Bx have been filled, so the count covers the button's work
      // alone. It must stay at zero: the five boxes are emptied without a report.
      connect(c().stack_panel->box(r), &THIOrvEdit::changed, [&changes] { ++changes; });
    }
    c().clear_registers_button->click();
    QCOMPARE(calculator().register_list().size(), std::size_t{0});
    for (Register r : {Register::X, Register::Y, Register::Z, Register::T, Register::Bx}) {
      QCOMPARE(c().stack_panel->text(r), QString());
    }
    QCOMPARE(changes, 0);
    QCOMPARE(blinker_stops_, 1);
  }

  void clear_all_button() {
    calculator().store_register_list({"1.5"});
    // Fills the register editor from the store first, so that its being empty after the click is
    // the button's doing.
    view().refresh_register_view();
    // Kept to show what the button leaves alone: the register count label must read the same after
    // the click, although the register list is then empty.
    const QString register_count = c().register_count_label->text();
    c().stack_panel->set(Register::Y, "3");
    c().input_box->set_text("9");
    c().output_label->set_text("2.5");
    QSignalSpy input_changes(c().input_box, &THIOrvEdit::changed);
    c().clear_all_button->click();
    QCOMPARE(calculator().register_list().size(), std::size_t{0});
    QCOMPARE(c().register_editor->toPlainText(), QString());
    QCOMPARE(c().last_register_label->text(), u("-"));
    QCOMPARE(c().stack_panel->text(Register::Y), QString());
    QCOMPARE(c().input_box->text(), u("0"));
    // The input box goes back to "0" rather than to an empty text, and this change is reported
    // once, where the stack boxes are cleared silently in the test of the other clear button.
    QCOMPARE(input_changes.count(), 1);
    QCOMPARE(c().output_label->text(), u("-"));
    QCOMPARE(c().register_count_label->text(), register_count);
    QCOMPARE(blinker_stops_, 1);
  }

  void stack_lift_button() {
    c().stack_panel->set(Register::X, "5");
    c().stack_panel->set(Register::Y, "3");
    c().stack_panel->set(Register::T, "7");
    c().stack_panel->set(Register::Bx, "1");
    // Each value moves up one place and X is copied: X 5, Y 3 and an empty Z become X 5, Y 5, Z 3
    // and an empty T. The 7 that was in T is dropped, and Bx is no part of the lift.
    c().stack_lift_button->click();
    QCOMPARE(c().stack_panel->text(Register::X), u("5"));
    QCOMPARE(c().stack_panel->text(Register::Y), u("5"));
    QCOMPARE(c().stack_panel->text(Register::Z), u("3"));
    QCOMPARE(c().stack_panel->text(Register::T), QString());
    QCOMPARE(c().stack_panel->text(Register::Bx), u("1"));
  }

  // Values are shown without the blanks around them, as the register store reads them back.
  void register_view_follows_sci_data() {
    QTest::addColumn<bool>("sci");
    QTest::addColumn<QString>("text");
    // With SCI on a value keeps its stored text, even "abc", and loses only the blanks around it.
    // With SCI off it is read as a number first: "1.50" becomes 1.5 and "abc" becomes 0. The
    // eleventh register, number 10, is labelled "a".
    QTest::newRow("SCI: values as stored") << true
                                           << u("0:  1.50\n1:  abc\n2:  1.50000000000000E+0000\n3:  -2\n4:  0\n5:  0\n"
                                                "6:  0\n7:  0\n8:  0\n9:  0\na:  7\n");
    QTest::newRow("no SCI: values as numbers") << false
                                               << u("0:  1.5\n1:  0\n2:  1.5\n3:  -2\n4:  0\n5:  0\n6:  0\n7:  0\n"
                                                    "8:  0\n9:  0\na:  7\n");
  }
  void register_view_follows_sci() {
    QFETCH(bool, sci);
    QFETCH(QString, text);
    calculator().store_register_list(
        {"1.50", "abc", " 1.50000000000000E+0000", "-2", "0", "0", "0", "0", "0", "0", "7"});
    // Set to the opposite state first, so that the click ends in the state wanted and goes through
    // the button's own handling, which refreshes the view.
    c().sci_check->setChecked(!sci);
    c().sci_check->click();
    QCOMPARE(c().sci_check->isChecked(), sci);
    QCOMPARE(c().register_editor->toPlainText(), text);
    QCOMPARE(c().last_register_label->text(), u("a"));
    QCOMPARE(c().register_count_label->text(), QString::number(calculator().register_count()));
  }

  // A register line in SCI form stays whole on one line, exponent and all, for the letter
  // registers and for the extended registers up to 1199, positive and negative: nothing
  // wraps and nothing needs a scroll.
  void register_lines_in_sci_form_stay_whole() {
    std::vector<std::string> registers;
    for (int i = 0; i < 1200; ++i) {
      registers.push_back(i % 2 == 1 ? "-1.23456789012346E-0025" : " 9.87654321098765E+0307");
    }
    calculator().store_register_list(registers);
    view().refresh_register_view();
    QPlainTextEdit* view = c().register_editor;
    // The widths checked below hold for this size only, so a change of the editor's geometry is
    // caught here first.
    QCOMPARE(view->geometry(), QRect(250, 40, 185, 225));
    QTRY_COMPARE(view->document()->blockCount(), 1201);  // by pieces; and the empty line after the last
    QCOMPARE(view->document()->findBlockByNumber(13).text(), u("d:  -1.23456789012346E-0025"));
    QCOMPARE(view->document()->findBlockByNumber(14).text(), u("e:  9.87654321098765E+0307"));
    QCOMPARE(view->document()->findBlockByNumber(1199).text(), u("1199:  -1.23456789012346E-0025"));
    // The width left for text: the viewport less the document's margin on both sides. Each line's
    // natural width must stay below it, which tells a line that fits from one that merely was not
    // wrapped.
    const QRectF room = QRectF(view->viewport()->rect()).adjusted(0, 0, -2 * view->document()->documentMargin(), 0);
    for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next()) {
      view->document()->documentLayout()->blockBoundingRect(block);  // lays the line out
      QCOMPARE(block.layout()->lineCount(), 1);
      QVERIFY2(block.layout()->lineAt(0).naturalTextWidth() < room.width(), qPrintable(block.text()));
    }
    QCOMPARE(view->horizontalScrollBar()->maximum(), 0);
  }

  // A text longer than its box shows its start, where a number's significant digits are:
  // 1.23456789E25 squared in X after a run, and any long text a box is given.
  void a_long_result_shows_its_start() {
    load_program({"22", "50"});  // x², С/П
    c().stack_panel->set(Register::X, u("1.23456789E25"));
    QVERIFY(click_run_and_wait());
    THIOrvEdit* x = c().stack_panel->box(Register::X);
    // 1.23456789 squared is 1.52415787501905..., so the result of about 1.5E50 begins with these
    // fifteen digits.
    QVERIFY(x->text().startsWith(u("152415787501905")));
    // Makes sure the text really is wider than the box; without that, showing its start would
    // prove nothing.
    QVERIFY(x->fontMetrics().horizontalAdvance(x->text()) > x->width());
    QVERIFY(shows_its_start(*x));
  }
  void every_box_shows_the_start_of_a_long_text_data() {
    QTest::addColumn<int>("cell");
    QTest::addColumn<QString>("box");
    QTest::newRow("step") << int(StartValue::Step) << u("StepBox");
    QTest::newRow("X") << int(StartValue::X) << u("StackBoxX");
    QTest::newRow("Y") << int(StartValue::Y) << u("StackBoxY");
    QTest::newRow("Z") << int(StartValue::Z) << u("StackBoxZ");
    QTest::newRow("T") << int(StartValue::T) << u("StackBoxT");
    QTest::newRow("Bx") << int(StartValue::Bx) << u("StackBoxBx");
  }
  void every_box_shows_the_start_of_a_long_text() {
    QFETCH(int, cell);
    QFETCH(QString, box);
    auto* target = window().findChild<THIOrvEdit*>(box);
    // The value comes in as one from the calculator does, through the view, and its fifty
    // characters are far too many for a box. The cell number and the object name in a row must
    // mean the same box.
    view().show_value(StartValue(cell), u("-1234567890123450000000000000000000000000000000000"));
    QVERIFY(shows_its_start(*target));
    view().show_value(StartValue(cell), u("25"));  // a text that fits: the caret after it
    QCOMPARE(target->cursorPosition(), 2);
  }

  void register_view_of_no_registers() {
    // One click toggles SCI whichever way it stood, and with no registers stored both forms give
    // an empty text and "-" for the last register.
    c().sci_check->click();
    QCOMPARE(c().register_editor->toPlainText(), QString());
    QCOMPARE(c().last_register_label->text(), u("-"));
  }

  void copy_puts_the_listing_on_the_clipboard_as_cp1251() {
    load_program({"51", "10", "6F", "0e", "0e"});
    c().codes_check->click();  // codes off: numbers and mnemonics
    c().codes_check->click();  // and on again
    // A known text put there first, so that a copy that did nothing would be seen.
    QGuiApplication::clipboard()->setText("before");
    c().copy_button->click();
    const QMimeData* content = QGuiApplication::clipboard()->mimeData();
    const char* text =
        "000:  51   |    БП   \r\n001:  10   |    10\r\n002:  6F   |    П-x   \r\n003:  0e   |    0E\r\n"
        "004:  0e   |    В|   \r\n";
    // The clipboard holds the listing twice: as CP1251 bytes under a type of its own, and as
    // ordinary Unicode text for programs that ask for that.
    QCOMPARE(content->data(mk61x::ui::kCp1251TextMime), QByteArray::fromStdString(cp(text)));
    QCOMPARE(content->text(), u(text));
  }

  void copy_of_an_empty_listing_empties_the_clipboard() {
    QGuiApplication::clipboard()->setText("before");
    c().copy_button->click();
    const QMimeData* content = QGuiApplication::clipboard()->mimeData();
    // An emptied clipboard may be reported as no content at all or as content without formats, so
    // both are accepted. The earlier "before" must be gone in either case.
    QVERIFY(!content || content->formats().isEmpty());
  }

  void a_run_request_takes_the_boxes() {
    c().step_box->set_text("12");
    const std::array<std::pair<Register, const char*>, 5> stack = {
        {{Register::X, "5"}, {Register::Y, "2.5"}, {Register::Z, ""}, {Register::T, "ИП"}, {Register::Bx, "-1"}}};
    for (const auto& [which, text] : stack) c().stack_panel->set(which, u(text));
    // Asks for the request without starting a run, so the boxes are still as set. The texts go
    // over unchecked: the empty Z stays empty and the letters in T are passed on.
    const mk61x::StartValues boxes = run_control().run_request().start;
    QCOMPARE(boxes.step, "12");
    // Kept in the same order as the stack array above, since the loop pairs the two by index. The
    // expected texts are converted by cp because the calculator holds CP1251 bytes, not UTF-8.
    const std::array<const std::string*, 5> taken = {&boxes.x, &boxes.y, &boxes.z, &boxes.t, &boxes.bx};
    for (std::size_t k = 0; k < stack.size(); ++k) QCOMPARE(*taken[k], cp(stack[k].second));
  }

  void input_reads_the_input_box() {
    load_program({"3C", "50"});  // Input, С/П
    c().input_box->set_text("3,5");
    QVERIFY(click_run_and_wait());
    QCOMPARE(c().stack_panel->text(Register::X), u("35"));  // the comma is skipped
  }

  // The values a run takes and leaves reach the boxes as texts: integers in decimal, reals
  // by the number-to-text rule.
  void engine_notifications_fill_the_boxes_data() {
    QTest::addColumn<int>("cell");
    QTest::addColumn<QString>("value");  // as the calculator hands it over
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    // Makes the text as the calculator does for its boxes: 1/3 is cut to fifteen digits, and 1e20
    // is written out in full without an exponent.
    const auto shown = [](double value) { return mk61x::ui::to_qstring(mk61x::box_text(value)); };
    QTest::newRow("X real") << int(StartValue::X) << shown(0.1) << u("StackBoxX") << u("0.1");
    QTest::newRow("Y text") << int(StartValue::Y) << u("ИП") << u("StackBoxY") << u("ИП");
    QTest::newRow("Z big") << int(StartValue::Z) << shown(1e20) << u("StackBoxZ") << u("100000000000000000000");
    QTest::newRow("T integer") << int(StartValue::T) << shown(7) << u("StackBoxT") << u("7");
    QTest::newRow("Bx third") << int(StartValue::Bx) << shown(1.0 / 3) << u("StackBoxBx") << u("0.333333333333333");
    QTest::newRow("step") << int(StartValue::Step) << u("3") << u("StepBox") << u("3");
    QTest::newRow("step as the box's text") << int(StartValue::Step) << u("4") << u("StepBox") << u("4");
  }
  void engine_notifications_fill_the_boxes() {
    QFETCH(int, cell);
    QFETCH(QString, value);
    QFETCH(QString, box);
    QFETCH(QString, text);
    load_program({"01", "02", "03", "04", "05"});
    // Lists the five codes, so that the steps 3 and 4 of the last two rows have a line to select.
    c().numbers_check->click();
    auto* target = window().findChild<THIOrvEdit*>(box);
    QSignalSpy changes(target, &THIOrvEdit::changed);
    view().show_value(StartValue(cell), value);
    QCOMPARE(target->text(), text);
    // A value shown by the view is reported exactly once, even for the step box, where selecting
    // the row could otherwise set the text a second time.
    QCOMPARE(changes.count(), 1);
    if (StartValue(cell) == StartValue::Step) QCOMPARE(c().listing_box->currentRow(), value.toInt());
  }

  void a_run_shows_its_stop_step_stack_and_registers() {
    load_program({"05", "50", "01"});  // 5, С/П, 1
    c().numbers_check->click();
    // SCI is on when the window starts, so this one click turns it off, and register 0 is expected
    // as "0:  0" below.
    c().sci_check->click();  // values as numbers
    QVERIFY(click_run_and_wait());
    // The 5 is step 0 and С/П step 1, so the run leaves step 2. The program has a third code so
    // that this step has a line for the listing to select.
    QCOMPARE(c().step_box->text(), u("2"));  // the step after С/П
    QCOMPARE(c().listing_box->currentRow(), 2);
    QCOMPARE(c().stack_panel->text(Register::X), u("5"));
    QCOMPARE(c().stack_panel->text(Register::Y), u("0"));
    const std::vector<std::string> registers = calculator().register_list();
    QVERIFY(!registers.empty());
    // Each register line ends in a newline, so the number of newlines is the number of registers
    // shown.
    QCOMPARE(c().register_editor->toPlainText().count(u'\n'), qsizetype(registers.size()));
    QVERIFY(c().register_editor->toPlainText().startsWith(u("0:  0\n")));
    QCOMPARE(c().register_count_label->text(), QString::number(calculator().register_count()));
    QCOMPARE(blinker_starts_, 0);
  }

  void a_failed_run_asks_the_blinker_to_start() {
    load_program({"00", "13"});  // 0, ÷: 0 / 0
    c().step_box->set_text("0");
    // A text no refresh would give, so that its absence afterwards shows that a failed run
    // refreshes the register view too.
    c().register_editor->setPlainText("stale");
    QVERIFY(click_run_and_wait());
    QCOMPARE(blinker_starts_, 1);
    QVERIFY(c().register_editor->toPlainText() != u("stale"));
  }

  void an_assembled_program_is_listed_when_the_assembler_finishes() {
    c().program_editor->setPlainText(u("stop\ngoto\n0"));
    face().transfers().store_program();
    // The assembler works on the window's timers after store_program has returned, so the listing
    // is waited for. The three source lines give three codes: stop is 50, goto is 51, and the 0
    // after it is goto's address, listed as 00.
    QTRY_COMPARE(listing(),
                 (QStringList{u("000:  50   |    C/П  "), u("001:  51   |    БП   "), u("002:  00   |    00")}));
    QCOMPARE(c().status_label->text(), u("3"));
    QCOMPARE(c().listing_box->currentRow(), 0);
  }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
