// Every control of the main window against the layout: kind, parent, place and size, text,
// font and colour, tool tip, keyboard tab order and initial state; the window itself; and
// that no caption is cut off by its box.
#include <QCheckBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTextBlock>
#include <QToolButton>
#include <QtTest>
#include <algorithm>
#include <set>

#include "ui/hiOrvEdit.h"
#include "ui/main_window.h"
#include "ui/window_style.h"

using mk61x::ui::MainWindow;

namespace {

// A table gives the expected state of the window's named controls, and the tests compare a live
// main window with it. One window is built and shown before the first test and shared by the rest,
// so a test that changes it has to put it back. Two tests run once per table row, while the others
// check what a single row cannot express: the tab chain, the stack captions, line wrapping, the
// progress strip and the window frame. Controls are found by object name, so a renamed control
// needs its row renamed too.
constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kBlue = qRgb(0, 0, 255);
constexpr QRgb kRed = qRgb(255, 0, 0);

// The defaults describe the ordinary control, so a row gives a font only where it differs. The
// size is in points and is converted to pixels when compared.
struct Font {
  int size = 8;
  bool bold = false, italic = false, underline = false;
  QRgb colour = kBlack;
};

// One expected control. An empty parent means the window itself, and place is relative to
// whichever parent is named: StackBoxY at (25, 30) is measured from the corner of StackPanel.
struct Control {
  const char* name;
  const char* kind;  // the class it must be (or derive from)
  const char* parent;
  const char* text;
  QRect place;
  Font font = {};
  // Zero means the control must refuse focus altogether. Other numbers give its turn in the tab
  // order; they are sorted before use, so rows may stand in any order.
  int tab = 0;
  const char* tool_tip = "";
  // Compared only for buttons that are checkable; for other controls it has no effect.
  bool checked = false;
};

constexpr Font k10B{10, true};

// As laid out; the stack boxes and the radio buttons in the client area of their holder.
const Control kControls[] = {
    {"HintLabel", "QLabel", "", "Введите данные в регистры и нажмите С/П или \"Enter\"", {50, 10, 355, 25}, k10B},
    {"StackPanel", "mk61x::ui::StackPanel", "", "", {15, 40, 220, 135}},
    {"StackBoxX", "mk61x::ui::THIOrvEdit", "StackPanel", "", {25, 0, 190, 21}, {}, 1},
    {"StackBoxY", "mk61x::ui::THIOrvEdit", "StackPanel", "", {25, 30, 190, 21}, {}, 2},
    {"StackBoxZ", "mk61x::ui::THIOrvEdit", "StackPanel", "", {25, 55, 190, 21}, {}, 3},
    {"StackBoxT", "mk61x::ui::THIOrvEdit", "StackPanel", "", {25, 80, 190, 21}, {}, 4},
    {"StackBoxBx", "mk61x::ui::THIOrvEdit", "StackPanel", "", {25, 110, 190, 21}, {}, 5},
    {"StepCaptionLabel", "QLabel", "", "Шаг:", {14, 177, 20, 15}},
    {"StepBox", "mk61x::ui::THIOrvEdit", "", "0", {40, 175, 50, 21}, {}, 6},
    {"RegisterCountCaptionLabel", "QLabel", "", "Max. Rn:", {100, 180, 60, 20}},
    {"RegisterCountLabel", "QLabel", "", "-", {160, 180, 40, 20}},
    {"LastRegisterLabel", "QLabel", "", "", {200, 180, 35, 20}},
    {"ReturnButton", "QPushButton", "", "В/0", {5, 200, 30, 30}, {}, 26},
    {"InputCaptionLabel", "QLabel", "", "Inp:", {40, 207, 20, 15}},
    {"InputBox", "mk61x::ui::THIOrvEdit", "", "0", {60, 205, 170, 20}, {8, false, true}, 31, "Для команды \"Input\""},
    {"AngleGroup", "QGroupBox", "", "", {40, 225, 105, 35}},
    {"DegreesRadio", "QRadioButton", "AngleGroup", "Г", {5, 10, 25, 20}, {}, 10},
    {"GradsRadio", "QRadioButton", "AngleGroup", "ГРД", {30, 10, 40, 20}, {}, 9},
    {"RadiansRadio", "QRadioButton", "AngleGroup", "Р", {75, 10, 25, 20}, {}, 8, "", true},
    {"StackLiftButton", "QPushButton", "", "B|", {5, 230, 30, 70}, {}, 14},
    {"ClockLabel", "QLabel", "", " -- : --", {155, 235, 40, 20}, k10B},
    {"SciCheck", "QCheckBox", "", "SCI", {205, 235, 40, 20}, {}, 11, "", true},
    {"RunButton", "QPushButton", "", "С/П", {40, 265, 190, 35}, {22, true}, 7},
    {"OutputCaptionLabel", "QLabel", "", "Out:", {235, 275, 25, 15}},
    {"OutputLabel", "QLabel", "", "-", {260, 275, 175, 20}, {}, 0, "Результат команды \"Output\""},
    {"ClearRegistersButton", "QPushButton", "", "Cc", {5, 305, 30, 45}, {10, true, true}, 12},
    {"LoadRegistersButton", "QPushButton", "", "Загрузка регистров из файла...", {40, 305, 205, 20}, {}, 15},
    {"SaveRegistersButton", "QPushButton", "", "Сохранение регистров в файл...", {250, 305, 190, 20}, {}, 16},
    {"LoadProgramButton", "QPushButton", "", "Загрузка программы из файла...", {40, 330, 205, 20}, {}, 17},
    {"SaveProgramButton",
     "QPushButton",
     "",
     "Сохранение программы в файл...",
     {250, 330, 190, 20},
     {8, false, false, false, kBlue},
     18},
    {"ClearAllButton", "QPushButton", "", "С", {5, 360, 30, 30}, {16, true, true, false, kRed}, 13},
    {"StoreRegistersButton", "QPushButton", "", "Сохранение регистров в МК-61.", {40, 360, 205, 30}, {}, 22},
    {"StoreProgramButton", "QPushButton", "", "Сохранение программы в МК-61.", {250, 360, 190, 30}, {}, 23},
    {"RegisterEditor", "QPlainTextEdit", "", "", {250, 40, 185, 225}, {}, 24},
    {"FetchProgramButton",
     "QToolButton",
     "",
     "",
     {420, 10, 26, 26},
     {},
     28,
     "Копирование программы с модуля МК-61 в окно редактирования."},
    {"EditorTitleLabel", "QLabel", "", "Редактор.      Модуль МК-61. Программа шагов:", {455, 15, 245, 15}},
    {"ProgramEditor", "QPlainTextEdit", "", "stop\ngoto\n0", {445, 40, 195, 315}, {}, 25},
    {"ListingBox", "QListWidget", "", "", {645, 40, 140, 315}, {}, 27},
    {"StatusLabel", "QLabel", "", "-", {703, 13, 80, 20}, {10}},
    {"BannerLabel", "QLabel", "", "", {640, 360, 90, 30}, {22, true, true, true, kRed}},
    {"NumbersCheck", "QCheckBox", "", "N.", {455, 365, 30, 20}, {}, 19, "", true},
    {"CodesCheck", "QCheckBox", "", "HEX", {495, 365, 40, 20}, {}, 20, "", true},
    {"MnemonicsCheck", "QCheckBox", "", "Команды.", {545, 365, 65, 20}, {}, 21, "", true},
    {"CopyButton", "QPushButton", "", "Copy", {745, 360, 40, 30}, {}, 29},
    {"SessionButton",
     "QToolButton",
     "",
     "\u2261",
     {612, 362, 26, 26},
     k10B,
     32,
     "Сеанс: сохранение в файл (Ctrl+Shift+S) и загрузка из файла (Ctrl+Shift+O)"},
    // The keypad's opener, captioned by the keypad (keypad_test.cpp).
    {"KeypadButton", "QPushButton", "", "", {8, 8, 38, 28}, {}, 30},
};

// Reads the caption through whichever base class the widget has. A kind not listed here, such as
// the list or the stack panel, yields an empty string, so its row must have empty text.
QString shown_text(const QWidget* widget) {
  if (auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
  if (auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
  if (auto* box = qobject_cast<const QLineEdit*>(widget)) return box->text();
  if (auto* editor = qobject_cast<const QPlainTextEdit*>(widget)) return editor->toPlainText();
  if (auto* group = qobject_cast<const QGroupBox*>(widget)) return group->title();
  return {};
}

// The room a button's style leaves for its caption.
QRect caption_room(const QAbstractButton* button) {
  // Copies the button's rectangle, state, palette and font metrics into the option, which the
  // style needs to work out the contents rectangle.
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  // Check boxes and radio buttons need their own sub-elements because the indicator and its
  // spacing take part of the width. Other buttons, tool buttons included, are measured as push
  // buttons.
  if (qobject_cast<const QCheckBox*>(button)) {
    return button->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, button);
  }
  if (qobject_cast<const QRadioButton*>(button)) {
    return button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
  }
  return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
}

}  // namespace

// Test data columns carry values by their meta-type, so the pointer type is declared here, at
// global scope, before addColumn and QFETCH use it.
Q_DECLARE_METATYPE(const Control*)

class WindowControlsTest : public QObject {
  Q_OBJECT
  MainWindow* window_ = nullptr;

  // Searches the whole tree below the window, so controls inside StackPanel and AngleGroup are
  // found too. Returns null when no widget has the name.
  QWidget* control(const char* name) const { return window_->findChild<QWidget*>(QString::fromUtf8(name)); }

 private slots:
  // Runs once, before all tests. The style is applied before the window is constructed, so the
  // controls are created and measured under it.
  void initTestCase() {
    mk61x::ui::use_window_style(*qApp);
    window_ = new MainWindow;
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
  }
  // The window has no parent, so the test owns it and deletes it after the last test.
  void cleanupTestCase() { delete window_; }

  void control_as_laid_out_data() {
    // Each row holds a pointer into kControls, which has static storage and so outlives the test
    // run. The row carries the control's name, which identifies it in a failure report.
    QTest::addColumn<const Control*>("expected");
    for (const Control& c : kControls) QTest::newRow(c.name) << &c;
  }
  void control_as_laid_out() {
    QFETCH(const Control*, expected);
    QWidget* widget = control(expected->name);
    // A failed check returns from the function, so a missing control ends its row here, before the
    // pointer is used.
    QVERIFY(widget);
    QVERIFY2(widget->inherits(expected->kind), widget->metaObject()->className());
    const QWidget* holder = *expected->parent ? control(expected->parent) : window_;
    QCOMPARE(widget->parentWidget(), holder);
    QVERIFY(widget->isVisible());

    const QString text = QString::fromUtf8(expected->text);
    QCOMPARE(shown_text(widget), text);
    QCOMPARE(widget->toolTip(), QString::fromUtf8(expected->tool_tip));

    // A label grows only when its text needs more room than its box.
    if (qobject_cast<QLabel*>(widget) && widget->geometry() != expected->place) {
      QVERIFY(widget->geometry().contains(expected->place));
      QVERIFY(widget->fontMetrics().boundingRect(text).width() > expected->place.width() ||
              widget->fontMetrics().height() > expected->place.height());
    } else {
      QCOMPARE(widget->geometry(), expected->place);
    }

    // QFontInfo reports the font actually used, not the one requested, so a substituted family is
    // caught.
    const QFontInfo font(widget->font());
    QCOMPARE(font.family(), QStringLiteral("Liberation Sans"));
    // For example, 8 points give 10.67 and round to 11 pixels, 10 points give 13, and 22 points
    // give 29.
    QCOMPARE(font.pixelSize(), qRound(expected->font.size * 96.0 / 72.0));  // points on a 96 dpi screen
    QCOMPARE(font.bold(), expected->font.bold);
    QCOMPARE(font.italic(), expected->font.italic);
    QCOMPARE(font.underline(), expected->font.underline);
    // The foreground role differs by widget kind, so the colour is looked up through the widget's
    // own role rather than a fixed one.
    QCOMPARE(widget->palette().color(widget->foregroundRole()).rgb(), expected->font.colour);
    // A control that takes input greys out when disabled (during a run), coloured or not.
    if (expected->tab != 0) {
      // A colour set for every palette group would keep the blue SaveProgramButton blue while
      // disabled. Comparing its disabled colour with the application's catches that.
      const QColor disabled = widget->palette().color(QPalette::Disabled, widget->foregroundRole());
      QCOMPARE(disabled, QApplication::palette().color(QPalette::Disabled, widget->foregroundRole()));
    }

    if (expected->tab == 0) {
      QCOMPARE(widget->focusPolicy(), Qt::NoFocus);
    } else {
      // Tests one bit of the policy, so a policy that also accepts clicks or the wheel passes.
      QVERIFY(widget->focusPolicy() & Qt::TabFocus);
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget); button && button->isCheckable()) {
      QCOMPARE(button->isChecked(), expected->checked);
    }
  }

  // Reuses the same rows, so a control added to the table has its caption checked as well.
  void captions_fit_their_boxes_data() { control_as_laid_out_data(); }
  void captions_fit_their_boxes() {
    QFETCH(const Control*, expected);
    QWidget* widget = control(expected->name);
    const QString text = shown_text(widget);
    // Text in editors and line edits can scroll, so its width is not limited by the box.
    if (text.isEmpty() || qobject_cast<QPlainTextEdit*>(widget) || qobject_cast<QLineEdit*>(widget)) return;
    const QRect ink = widget->fontMetrics().boundingRect(text);
    // A button's caption must fit the narrower room its style leaves; any other widget may use its
    // full width, and there the font height is checked too.
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      QVERIFY2(ink.width() <= caption_room(button).width(), qPrintable(text));
    } else {
      QVERIFY2(ink.width() <= widget->width() && widget->fontMetrics().height() <= widget->height(), qPrintable(text));
    }
  }

  // The captions are not in kControls, so they are searched for by text among the panel's labels.
  // The count is compared first, which rules out a surplus label.
  void stack_captions_stand_beside_their_boxes() {
    struct Caption {
      const char* text;
      QPoint place;
    };
    const Caption captions[] = {{"X:", {5, 5}}, {"Y:", {5, 35}}, {"Z:", {5, 60}}, {"T:", {5, 85}}, {"Bx:", {5, 115}}};
    const auto labels = control("StackPanel")->findChildren<QLabel*>();
    QCOMPARE(labels.size(), qsizetype(std::size(captions)));
    for (const Caption& caption : captions) {
      const auto found = std::find_if(labels.begin(), labels.end(),
                                      [&](QLabel* label) { return label->text() == QString::fromUtf8(caption.text); });
      QVERIFY2(found != labels.end(), caption.text);
      QCOMPARE((*found)->pos(), caption.place);
      QVERIFY((*found)->width() >= 15 && (*found)->height() >= 15);
      QCOMPARE(QFontInfo((*found)->font()).pixelSize(), 11);
    }
  }

  void tab_order_follows_the_numbers() {
    std::vector<std::pair<int, QWidget*>> stops;
    for (const Control& c : kControls) {
      if (c.tab != 0) stops.emplace_back(c.tab, control(c.name));
    }
    // Pairs compare by number first, so the stops end up in tab order.
    std::sort(stops.begin(), stops.end());
    const std::set<QWidget*> tab_widgets = [&] {
      std::set<QWidget*> widgets;
      for (const auto& stop : stops) widgets.insert(stop.second);
      return widgets;
    }();
    // Nothing else in the window takes focus from the keyboard.
    for (QWidget* widget : window_->findChildren<QWidget*>()) {
      // Hidden widgets are passed over, since the keyboard cannot reach them until they are shown.
      if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisible()) {
        QVERIFY2(tab_widgets.count(widget), qPrintable(widget->objectName() + " " + widget->metaObject()->className()));
      }
    }
    std::vector<QWidget*> chain;
    QWidget* widget = stops.front().second;
    // Qt's focus chain is a ring that also holds widgets without tab focus, so only the expected
    // ones are collected. The walk ends on returning to the first stop. The size limit ends it as
    // well if the ring never leads back there: one entry too many is collected, and the size
    // comparison fails.
    do {
      if (tab_widgets.count(widget)) chain.push_back(widget);
      widget = widget->nextInFocusChain();
    } while (widget != stops.front().second && chain.size() <= stops.size());
    QCOMPARE(chain.size(), stops.size());
    // Comparing names instead of pointers makes a failure say which control is out of turn.
    for (std::size_t k = 0; k < stops.size(); ++k) QCOMPARE(chain[k]->objectName(), stops[k].second->objectName());
  }

  void clock_status_and_banner_are_centred() {
    for (const char* name : {"ClockLabel", "StatusLabel", "BannerLabel"}) {
      QVERIFY(qobject_cast<QLabel*>(control(name))->alignment() & Qt::AlignHCenter);
    }
    auto* clock = qobject_cast<QLabel*>(control("ClockLabel"));
    // The label paints its Window colour only when it fills its own background, so the colour
    // checked next would not show without this.
    QVERIFY(clock->autoFillBackground());
    QCOMPARE(clock->palette().color(QPalette::Window).rgb(), qRgb(166, 202, 240));
  }

  // One line of text is one line on the screen (a program has one step a line, the register
  // view one register); a line too long for its box is scrolled to. Both keep their
  // vertical scroll bar.
  void editors_keep_each_line_on_one_line() {
    const QString long_line =
        QString::fromUtf8("; сумма квадратов от одного до n, и каждая частичная сумма через Output");
    for (const char* name : {"RegisterEditor", "ProgramEditor"}) {
      auto* editor = qobject_cast<QPlainTextEdit*>(control(name));
      // The text is kept and put back before the checks below, because a failed check returns at
      // once and would leave the shared window altered for later tests.
      const QString before = editor->toPlainText();
      editor->setPlainText(long_line + QString::fromUtf8("\nx-П0"));
      const QTextBlock first = editor->document()->firstBlock();
      editor->document()->documentLayout()->blockBoundingRect(first);  // lays the line out
      // Counts the screen lines of the first paragraph; with wrapping on, the long text would take
      // more than one.
      const int lines_on_screen = first.layout()->lineCount();
      const int scroll = editor->horizontalScrollBar()->maximum();
      editor->setPlainText(before);
      QCOMPARE(lines_on_screen, 1);
      QVERIFY2(scroll > 0, name);
      QCOMPARE(editor->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    }
    auto* listing = qobject_cast<QListWidget*>(control("ListingBox"));
    QCOMPARE(listing->selectionMode(), QAbstractItemView::SingleSelection);
    // Sorting would reorder the rows by their text instead of leaving them in the order they were
    // added.
    QVERIFY(!listing->isSortingEnabled());
  }

  // The strip that shows how far a program store has come lies right under the banner, in
  // room no other control takes, and shows only while a store goes on.
  void store_progress_strip_lies_under_the_banner() {
    auto* strip = qobject_cast<QProgressBar*>(control("StoreProgressBar"));
    QVERIFY(strip);
    // The banner starts at 360 and is 30 high, so its last row is 389; the strip takes rows 391 to
    // 393, leaving one row free between them.
    QCOMPARE(strip->geometry(), QRect(640, 391, 90, 3));
    QVERIFY(!strip->isVisible());
    QCOMPARE(strip->focusPolicy(), Qt::NoFocus);
    QVERIFY(!strip->isTextVisible());
    for (const Control& other : kControls) {
      // Controls inside a holder are skipped because their places are relative to it and cannot be
      // compared with window coordinates.
      if (!*other.parent) QVERIFY2(!other.place.intersects(strip->geometry()), other.name);
    }
  }

  void fetch_button_is_a_flat_picture() {
    auto* fetch = qobject_cast<QToolButton*>(control("FetchProgramButton"));
    QVERIFY(fetch->autoRaise());
    QCOMPARE(fetch->iconSize(), QSize(16, 16));
    QVERIFY(!fetch->icon().isNull());
    QVERIFY(fetch->text().isEmpty());
  }

  void window_is_fixed_at_its_place() {
    // The frame geometry includes the title bar and borders, so 800 by 425 is the outer size and
    // the client area is smaller.
    QCOMPARE(window_->frameGeometry(), QRect(QPoint(1, 116), QSize(800, 425)));
    // Equal minimum and maximum sizes are what stop the window from being resized; the flags below
    // concern its frame and buttons.
    QCOMPARE(window_->minimumSize(), window_->maximumSize());
    QVERIFY(window_->windowFlags() & Qt::MSWindowsFixedSizeDialogHint);
    QVERIFY(!(window_->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!window_->windowIcon().isNull());
    const QString caption = window_->windowTitle();
    QVERIFY2(caption.startsWith("mk61x") && caption.contains(MK61X_VERSION) &&
                 caption.contains(QRegularExpression("\\d{4}-\\d{2}-\\d{2}")),
             qPrintable(caption));
    // The shorter text must still carry the version, so the window can be told apart where the
    // full caption has no room.
    const QString task_bar = window_->windowIconText();
    QVERIFY(!task_bar.isEmpty() && task_bar.size() < caption.size() && task_bar.contains(MK61X_VERSION));
  }
};

// Supplies main with the application object that initTestCase reaches through qApp, then runs the
// private slots in the order they are declared.
QTEST_MAIN(WindowControlsTest)
#include "window_controls_test.moc"
