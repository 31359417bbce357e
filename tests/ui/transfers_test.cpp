// The transfers between the editors and the engine, driven by their buttons: the program
// text stored (the list emptied at once, the blinker stopped, "Ждите!", the status texts,
// the progress line by line, the listing once the assembler's timers have run), refused
// with both columns unchecked; the listing fetched back and stored again; the register lines
// stored, as the headless runner stores them.
#include <QCheckBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QToolButton>
#include <optional>

#include "calculator/file_lines.h"
#include "editor_loading.h"
#include "test_support.h"
#include "ui/editor_file.h"
#include "ui/editor_marks.h"
#include "ui/engine_transfers.h"
#include "ui/error_blinker.h"
#include "ui/qt_text.h"
#include "ui/sizing_label.h"
#include "ui/window_language.h"
#include "window_fixture.h"

using mk61x::Calculator;
using mk61x::testing::cp;
using mk61x::testing::u;

namespace {

QStringList texts(const std::vector<std::string>& items) {
  QStringList list;
  for (const std::string& item : items) list << mk61x::ui::to_qstring(item);
  return list;
}

}  // namespace

class TransfersTest : public QObject, mk61x::testing::WindowFixture {
  Q_OBJECT

  QStringList program() { return texts(calculator().program_list()); }
  QStringList registers() { return texts(calculator().register_list()); }

 private slots:
  void initTestCase() { QVERIFY(mk61x::ui::use_window_language(*qApp)); }
  void init() { QVERIFY(start()); }
  void cleanup() { stop(); }

  void store_program_shows_its_progress_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("status_at_once");
    QTest::addColumn<QString>("banner_at_once");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QString>("status_after");
    QTest::newRow("three lines") << u("stop\ngoto\n0\n") << u("вычисляю...") << u("Ждите!") << 3 << u("3");
    QTest::newRow("one line") << u("stop") << u("-") << u("Ждите!") << 1 << u("1");
    // A number line becomes one line per key: 2 . 5 /-/.
    QTest::newRow("a number line") << u("A! -2.5") << u("вычисляю...") << u("Ждите!") << 4 << u("4");
    // No prepared lines: the assembler has finished, and the listing with it, at once.
    QTest::newRow("comments only") << u("; nothing\n\n") << u("-") << QString() << 0 << u("-");
  }
  void store_program_shows_its_progress() {
    QFETCH(QString, text);
    QFETCH(QString, status_at_once);
    QFETCH(QString, banner_at_once);
    QFETCH(int, steps);
    QFETCH(QString, status_after);
    load_program({"01", "02"});
    c().program_editor->setPlainText(text);
    c().store_program_button->click();
    QCOMPARE(program(), QStringList());  // emptied at once; the codes come all together
    QCOMPARE(c().status_label->text(), status_at_once);
    QCOMPARE(c().banner_label->text(), banner_at_once);
    QTRY_COMPARE(c().listing_box->count(), steps);
    QTRY_COMPARE(c().banner_label->text(), QString());
    QCOMPARE(c().status_label->text(), status_after);
    QCOMPARE(qsizetype(calculator().program_list().size()), steps);
    QCOMPARE(c().program_editor->toPlainText(), text);  // the transfer leaves the text alone
  }

  // A store after a failed run: the blinking "Error" stops at once, "Ждите!" stays in its box
  // and the strip under it fills line by line, the banner's tool tip counting the lines; no
  // control moves and no text changes meanwhile.
  void a_store_shows_how_far_it_has_come() {
    load_program({"00", "13"});  // 0 / 0
    QVERIFY(run_and_wait([this] { c().run_button->click(); }));
    mk61x::ui::ErrorBlinker& blinker = face().error_blinker();
    QVERIFY(blinker.blinking());
    constexpr int kLines = 100;
    c().program_editor->setPlainText(QStringList(kLines, u("Cx")).join(u'\n'));
    const auto controls = window().findChildren<QWidget*>();
    std::vector<QRect> places;
    for (QWidget* control : controls) places.push_back(control->geometry());
    QProgressBar* strip = c().store_progress_bar;
    QSignalSpy progress(strip, &QProgressBar::valueChanged);
    // What the window shows halfway, however fast the walk goes: as the strip moves on to the
    // next line, the tool tip still counts the line before.
    struct Halfway {
      bool strip_shown;
      int strip_maximum;
      QString banner_tool_tip, banner, status;
      bool controls_in_place;
      QFont banner_font;
    };
    std::optional<Halfway> halfway;
    connect(strip, &QProgressBar::valueChanged, this, [&](int value) {
      if (value != kLines / 2 + 1) return;
      bool in_place = true;
      for (std::size_t k = 0; k < places.size(); ++k)
        in_place = in_place && controls[qsizetype(k)]->geometry() == places[k];
      halfway =
          Halfway{strip->isVisible(),       strip->maximum(), c().banner_label->toolTip(),   c().banner_label->text(),
                  c().status_label->text(), in_place,         c().banner_label->drawn_font()};
    });

    c().store_program_button->click();
    QVERIFY(!blinker.blinking());
    QTRY_COMPARE(c().listing_box->count(), kLines);
    QVERIFY(halfway);
    QVERIFY(halfway->strip_shown);
    QCOMPARE(halfway->strip_maximum, kLines);
    QCOMPARE(halfway->banner_tool_tip, u("Сохранение программы: строка %1 из %2").arg(kLines / 2).arg(kLines));
    QCOMPARE(halfway->banner, u("Ждите!"));
    QCOMPARE(halfway->status, u("вычисляю..."));
    QVERIFY(halfway->controls_in_place);
    // "Ждите!" fits its box.
    const QFontMetrics banner(halfway->banner_font);
    QVERIFY(banner.tightBoundingRect(u("Ждите!")).width() <= c().banner_label->width());
    QVERIFY(banner.tightBoundingRect(u("Ждите!")).height() <= c().banner_label->height());

    QVERIFY(!strip->isVisible());
    QCOMPARE(c().banner_label->toolTip(), QString());
    QCOMPARE(c().banner_label->text(), QString());
    QList<int> values;
    for (const QList<QVariant>& change : progress) values << change.at(0).toInt();
    QList<int> every_line;
    for (int line = 1; line <= kLines; ++line) every_line << line;
    QCOMPARE(values, every_line);
  }

  void store_program_needs_the_code_or_the_mnemonic_column_data() {
    QTest::addColumn<bool>("codes");
    QTest::addColumn<bool>("mnemonics");
    QTest::addColumn<bool>("stores");
    QTest::newRow("both") << true << true << true;
    QTest::newRow("mnemonics alone") << false << true << true;
    QTest::newRow("codes alone") << true << false << true;
    QTest::newRow("neither") << false << false << false;
  }
  void store_program_needs_the_code_or_the_mnemonic_column() {
    QFETCH(bool, codes);
    QFETCH(bool, mnemonics);
    QFETCH(bool, stores);
    load_program({"01", "02"});
    c().codes_check->setChecked(codes);
    c().mnemonics_check->setChecked(mnemonics);
    const QStringList listing_before = listing();
    c().program_editor->setPlainText(u("stop"));
    c().store_program_button->click();
    if (stores) {
      QTRY_COMPARE(program(), QStringList{"50"});
      QVERIFY(!face().error_blinker().blinking());
    } else {
      QVERIFY(face().error_blinker().blinking());
      QCOMPARE(program(), (QStringList{"01", "02"}));
      QCOMPARE(listing(), listing_before);
      QCOMPARE(c().status_label->text(), u("2"));
      QCOMPARE(c().banner_label->text(), QString());
    }
  }

  // The listing, fetched as shown, reads back as the same program.
  void fetch_puts_the_listing_into_the_editor() {
    load_program({"50", "51", "00", "6F", "0E"});
    c().numbers_check->click();
    c().numbers_check->click();
    const QStringList shown = listing();
    c().fetch_program_button->click();
    QCOMPARE(c().program_editor->toPlainText(), shown.join(u'\n') + u'\n');
    c().store_program_button->click();
    QTRY_COMPARE(c().banner_label->text(), QString());
    QCOMPARE(program(), (QStringList{"50", "51", "00", "6F", "0E"}));
    QCOMPARE(listing(), shown);
  }

  void fetch_of_an_empty_listing_empties_the_editor() {
    c().fetch_program_button->click();
    QCOMPARE(c().program_editor->toPlainText(), QString());
  }

  void store_registers_takes_the_text_after_the_colon_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("values");
    QTest::newRow("name and value") << u("0:  1.5\na:  7\nx") << QStringList{"1.5", "7", "x"};
    QTest::newRow("after the first colon only") << u("12:30: 4") << QStringList{"30: 4"};
    // The line break ends the last line; it makes no register of its own.
    QTest::newRow("a final line break") << u("1\n2\n") << QStringList{"1", "2"};
    QTest::newRow("an empty line before it") << u("1\n\n") << QStringList{"1", ""};
    QTest::newRow("a lone line break") << u("\n") << QStringList{""};
    QTest::newRow("blanks and control characters trimmed") << u("0: \t 5 \t\n") << QStringList{"5"};
    QTest::newRow("a colon last") << u("b:") << QStringList{""};
    QTest::newRow("Cyrillic") << u("0:  ИП") << QStringList{"ИП"};
    QTest::newRow("empty editor") << QString() << QStringList{};
  }
  void store_registers_takes_the_text_after_the_colon() {
    QFETCH(QString, text);
    QFETCH(QStringList, values);
    calculator().store_register_list({"9"});
    c().register_editor->setPlainText(text);
    c().store_registers_button->click();
    QCOMPARE(registers(), values);
    // The register view is rebuilt from what was stored.
    QCOMPARE(c().register_count_label->text(), QString::number(calculator().register_count()));
    QCOMPARE(c().last_register_label->text(), values.isEmpty() ? u("-") : QString::number(values.size() - 1));
  }

  // A register file loaded and stored gives the registers the headless runner gives it: it
  // stores the lines an editor holds after loading the file.
  void a_register_file_stores_as_the_headless_runner_stores_it_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("the register view's lines") << QByteArray("0:  1.5\r\na:  7\r\nx\r\n");
    QTest::newRow("no final line break") << QByteArray("0:  1\r\n1:  2");
    QTest::newRow("LF, UTF-8") << QByteArray("0:  ИП\n1: 2\n");
    QTest::newRow("an empty line") << QByteArray("\r\n");
    QTest::newRow("empty") << QByteArray();
  }
  void a_register_file_stores_as_the_headless_runner_stores_it() {
    QFETCH(QByteArray, bytes);
    QTemporaryDir folder;
    QFile file(folder.filePath("regs"));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    file.close();
    QCOMPARE(mk61x::testing::load_and_wait(*c().register_editor, file.fileName()), QString());
    c().store_registers_button->click();

    Calculator headless;
    headless.store_registers(mk61x::editor_lines_after_loading(mk61x::decode_file_lines(bytes.toStdString()).lines));
    QCOMPARE(registers(), texts(headless.register_list()));
  }

  // A store checks the text: the warned lines are underlined, the warning shows when the mouse
  // rests on its line, and the count shows on the caption and the step count; the text, the
  // program and the listing are those of a store without the check.
  void a_store_marks_the_warned_lines() {
    c().program_editor->setPlainText(u("loop: 1\nБП\nlopo\nС/П\n"));
    c().store_program_button->click();
    QTRY_COMPARE(c().banner_label->text(), QString());
    QCOMPARE(program(), (QStringList{"01", "51", "00", "50"}));
    QCOMPARE(c().program_editor->toPlainText(), u("loop: 1\nБП\nlopo\nС/П\n"));

    const mk61x::ui::EditorMarks& marks = face().transfers().marks();
    QCOMPARE(marks.count(), 1);
    const QList<QTextEdit::ExtraSelection> underlined = c().program_editor->extraSelections();
    QCOMPARE(underlined.size(), 1);
    QCOMPARE(underlined[0].cursor.block().blockNumber(), 2);  // line 3, «lopo»
    QCOMPARE(underlined[0].format.underlineStyle(), QTextCharFormat::WaveUnderline);
    const int lopo = c().program_editor->document()->findBlockByNumber(2).position();
    QCOMPARE(marks.tool_tip_at(lopo + 1), u("метка «lopo» нигде не задана: переход идёт на шаг 0"));
    QCOMPARE(marks.tool_tip_at(0), QString());
    QVERIFY2(c().status_label->toolTip().contains(u("1 предупреждение")), qPrintable(c().status_label->toolTip()));
    QCOMPARE(c().editor_title_label->toolTip(), c().status_label->toolTip());

    // A clean text takes the marks away.
    c().program_editor->setPlainText(u("stop"));
    c().store_program_button->click();
    QTRY_COMPARE(c().banner_label->text(), QString());
    QCOMPARE(face().transfers().marks().count(), 0);
    QVERIFY(c().program_editor->extraSelections().isEmpty());
    QCOMPARE(c().status_label->toolTip(), QString());
  }

  // More steps than any program can use: nothing is stored, and the user is told why.
  void a_text_too_long_for_any_program_is_refused_with_a_message() {
    QStringList reports;
    face().transfers().set_reporter([&reports](const QString& text) { reports << text; });
    load_program({"01", "02"});
    c().program_editor->setPlainText(u("!") + QString(200'001, u'7'));
    c().store_program_button->click();
    QCOMPARE(reports.size(), 1);
    QVERIFY2(reports[0].contains(u("больше 200000 шагов")), qPrintable(reports[0]));
    QCOMPARE(program(), QStringList());
    QCOMPARE(c().listing_box->count(), 0);
    QCOMPARE(c().banner_label->text(), QString());
  }
};

QTEST_MAIN(TransfersTest)
#include "transfers_test.moc"
