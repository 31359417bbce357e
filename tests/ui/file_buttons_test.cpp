// The four file buttons, with a stand-in for the platform dialog: each dialog's title, kind
// and filters, the name and filter entry it starts with after a confirmation and after a
// cancel, the last file names offered to the engine; program files saved, loaded and saved
// again byte for byte, a LF-only UTF-8 file loaded line by line and stored, register files
// that load, store and save back to a fixed point, failures told in Russian; a save over a
// file that a NUL let load only in part asks first and says what would be lost.
#include <sys/stat.h>
#include <QCheckBox>
#include <QPushButton>
#include <QTemporaryDir>

#include "fifo_release.h"
#include "file_bytes.h"
#include "test_support.h"
#include "ui/file_buttons.h"
#include "ui/qt_text.h"
#include "ui/window_language.h"
#include "window_fixture.h"

using mk61x::testing::cp;
using mk61x::testing::read_bytes;
using mk61x::testing::u;
using mk61x::testing::write_bytes;
using mk61x::ui::FileAnswer;
using mk61x::ui::FileButtons;
using mk61x::ui::FileDialogKind;
using mk61x::ui::FileQuestion;
using Button = FileButtons::Button;

namespace {

const QStringList kProgramFilters = {"HEX-code MK61 (*.61)", "Code MK-61 (*.cod)", "All (*)"};
const QStringList kRegisterFilters = {"All (*)"};

QStringList texts_of(const std::vector<std::string>& items) {
  QStringList list;
  for (const std::string& item : items) list << mk61x::ui::to_qstring(item);
  return list;
}

}  // namespace

Q_DECLARE_METATYPE(Button)
Q_DECLARE_METATYPE(FileDialogKind)

class FileButtonsTest : public QObject, mk61x::testing::WindowFixture {
  Q_OBJECT
  QTemporaryDir folder_;
  std::vector<FileQuestion> questions_;
  std::vector<std::optional<FileAnswer>> answers_;  // given in turn; nothing is a cancel
  QStringList reports_;
  QStringList save_questions_;
  bool save_anyway_ = false;  // the answer to them

  FileButtons& buttons() { return face().file_buttons(); }
  QString path(const char* name) const { return folder_.filePath(QString::fromUtf8(name)); }
  QPushButton* button(Button which) {
    const mk61x::ui::MainWindowControls& controls = c();
    const std::array all = {controls.load_program_button, controls.save_program_button, controls.load_registers_button,
                            controls.save_registers_button};
    return all[static_cast<std::size_t>(which)];
  }
  // Presses the button with the dialog answering `answer`, and waits for a load to end (a
  // file is read on a worker thread, its lines go in by pieces).
  void press(Button which, std::optional<FileAnswer> answer) {
    answers_.push_back(std::move(answer));
    button(which)->click();
    QVERIFY(QTest::qWaitFor([this] { return !buttons().loading(); }, 30'000));
  }
  void press(Button which, const QString& file) { press(which, FileAnswer{file, u("All (*)")}); }
  // The last file name of the program dialogs (true) or of the register dialogs (false).
  QString last_name(bool program) {
    return program ? buttons().last_program_file_name() : buttons().last_register_file_name();
  }

 private slots:
  void initTestCase() { QVERIFY(mk61x::ui::use_window_language(*qApp)); }
  void init() {
    QVERIFY(start());
    questions_.clear();
    answers_.clear();
    reports_.clear();
    buttons().set_asker([this](const FileQuestion& question, QWidget* parent) {
      questions_.push_back(question);
      [&] { QCOMPARE(parent, &window()); }();
      std::optional<FileAnswer> answer = answers_.front();
      answers_.erase(answers_.begin());
      return answer;
    });
    buttons().set_reporter([this](const QString& text) { reports_ << text; });
    save_questions_.clear();
    buttons().set_save_asker([this](const QString& question) {
      save_questions_ << question;
      return save_anyway_;
    });
  }
  void cleanup() { stop(); }

  void each_dialog_remembers_its_last_name_and_filter_data() {
    QTest::addColumn<Button>("which");
    QTest::addColumn<FileDialogKind>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("filters");
    QTest::addColumn<bool>("program_name");
    QTest::addColumn<bool>("other_name");
    const bool program = true;
    const bool registers = false;
    QTest::newRow("load program") << Button::LoadProgram << FileDialogKind::Open << u("Open program MK-61...")
                                  << kProgramFilters << program << registers;
    QTest::newRow("save program") << Button::SaveProgram << FileDialogKind::Save << u("Save program...")
                                  << kProgramFilters << program << registers;
    QTest::newRow("load registers") << Button::LoadRegisters << FileDialogKind::Open << u("Open registers...")
                                    << kRegisterFilters << registers << program;
    QTest::newRow("save registers") << Button::SaveRegisters << FileDialogKind::Save << u("Save registers...")
                                    << kRegisterFilters << registers << program;
  }
  void each_dialog_remembers_its_last_name_and_filter() {
    QFETCH(Button, which);
    QFETCH(FileDialogKind, kind);
    QFETCH(QString, title);
    QFETCH(QStringList, filters);
    QFETCH(bool, program_name);
    QFETCH(bool, other_name);
    const QString file = path("Файл 1.cod");
    QVERIFY(write_bytes(file, "51\r\n"));

    press(which, FileAnswer{file, filters.last()});
    press(which, std::nullopt);
    press(which, std::nullopt);
    QCOMPARE(questions_.size(), std::size_t{3});
    for (const FileQuestion& question : questions_) {
      QCOMPARE(question.kind, kind);
      QCOMPARE(question.title, title);
      QCOMPARE(question.name_filters, filters);
    }
    QCOMPARE(questions_[0].name_filter, filters.first());  // the first entry at first
    QCOMPARE(questions_[0].file_name, QString());
    QCOMPARE(questions_[1].name_filter, filters.last());  // then what was confirmed
    QCOMPARE(questions_[1].file_name, file);
    QCOMPARE(questions_[2].name_filter, filters.last());  // a cancel forgets the name only
    QCOMPARE(questions_[2].file_name, QString());

    QCOMPARE(last_name(program_name), file);  // a cancel does nothing else
    QCOMPARE(last_name(other_name), QString());
    QVERIFY(reports_.isEmpty());
  }

  // The program dialogs share the last program file name; each dialog keeps its own name.
  void the_last_name_is_the_one_confirmed_last() {
    QVERIFY(write_bytes(path("a.61"), "51\r\n"));
    press(Button::LoadProgram, path("a.61"));
    press(Button::SaveProgram, path("b.61"));
    QCOMPARE(last_name(true), path("b.61"));
    QCOMPARE(buttons().dialog(Button::LoadProgram).file_name(), path("a.61"));
    press(Button::LoadProgram, std::nullopt);
    QCOMPARE(last_name(true), path("b.61"));
    QCOMPARE(buttons().dialog(Button::SaveProgram).file_name(), path("b.61"));
  }

  void typed_cyrillic_mnemonics_save_load_and_save_the_same_bytes() {
    type_lines(c().program_editor, {"ИП0", "x-П1", "; сумма", "С/П"});
    press(Button::SaveProgram, path("prog.61"));
    const QByteArray first = read_bytes(path("prog.61"));
    QCOMPARE(first, QByteArray::fromStdString(cp("ИП0\r\nx-П1\r\n; сумма\r\nС/П\r\n")));
    c().program_editor->setPlainText(u("other"));
    press(Button::LoadProgram, path("prog.61"));
    QCOMPARE(c().program_editor->toPlainText(), u("ИП0\nx-П1\n; сумма\nС/П\n"));
    press(Button::SaveProgram, path("again.61"));
    QCOMPARE(read_bytes(path("again.61")), first);
    QVERIFY(reports_.isEmpty());
  }

  void a_lf_only_utf8_file_loads_line_by_line() {
    QVERIFY(write_bytes(path("unix.61"), "ИП0\nx-П1\nС/П\n"));
    press(Button::LoadProgram, path("unix.61"));
    QCOMPARE(c().program_editor->toPlainText(), u("ИП0\nx-П1\nС/П\n"));
    c().store_program_button->click();
    QTRY_COMPARE(c().listing_box->count(), 3);
    QCOMPARE(texts_of(calculator().program_list()), (QStringList{"60", "41", "50"}));
  }

  void register_files_save_and_load() {
    c().register_editor->setPlainText(u("0:  1.5\na:  7\n"));
    press(Button::SaveRegisters, path("regs"));
    QCOMPARE(read_bytes(path("regs")), QByteArray("0:  1.5\r\na:  7\r\n"));
    c().register_editor->clear();
    press(Button::LoadRegisters, path("regs"));
    QCOMPARE(c().register_editor->toPlainText(), u("0:  1.5\na:  7\n"));
  }

  // A register file loaded, stored into the calculator and saved from the register view is
  // a cycle. A file the window saved comes back byte for byte, and so does the file the view
  // shows after a run; any other file reaches that form after one cycle and stays there.
  void register_files_reach_a_fixed_point_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("sci");
    QTest::addColumn<bool>("saved_by_the_window");
    QByteArray sixteen;
    for (int i = 1; i <= 16; ++i) sixteen += QByteArray::number(i) + "\r\n";
    QTest::newRow("sixteen values") << sixteen << true << false;
    QTest::newRow("the view's lines") << QByteArray("0:  1.5\r\n1:  -7\r\n2:  x\r\n") << true << true;
    QTest::newRow("no final line break") << QByteArray("0:  1\r\n1:  2") << true << false;
    QTest::newRow("an empty line last") << QByteArray("0:  1\r\n\r\n") << true << false;
    QTest::newRow("blanks around the values") << QByteArray("0:\t 1.5 \r\n1:   -2\r\n") << true << false;
    QTest::newRow("LF, UTF-8") << QByteArray("0:  ИП\n1: 2\n") << true << false;
    QTest::newRow("values as numbers") << QByteArray("0:  1.50\r\n1:  abc\r\n") << false << false;
    // "05 x-П0 С/П" leaves 5 in register 0, written back as « 5.00000000000000E+0000».
    QTest::newRow("the view after a run") << QByteArray() << true << true;
    QTest::newRow("the view after a run, as numbers") << QByteArray() << false << true;
  }
  void register_files_reach_a_fixed_point() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, sci);
    QFETCH(bool, saved_by_the_window);
    c().sci_check->setChecked(sci);
    QString file = path("cycle0.regs");
    if (bytes.isEmpty()) {
      load_program({"05", "40", "50"});
      QVERIFY(run_and_wait([this] { c().run_button->click(); }));
      press(Button::SaveRegisters, file);
      bytes = read_bytes(file);
      QVERIFY(bytes.startsWith(sci ? "0:  5.00000000000000E+0000\r\n" : "0:  5\r\n"));
    } else {
      QVERIFY(write_bytes(file, bytes));
    }
    QList<QByteArray> cycles;
    for (int cycle = 1; cycle <= 3; ++cycle) {
      press(Button::LoadRegisters, file);
      c().store_registers_button->click();
      file = path(qPrintable(QStringLiteral("cycle%1.regs").arg(cycle)));
      press(Button::SaveRegisters, file);
      cycles << read_bytes(file);
    }
    if (saved_by_the_window) QCOMPARE(cycles[0], bytes);
    QCOMPARE(cycles[1], cycles[0]);
    QCOMPARE(cycles[2], cycles[0]);
    QCOMPARE(qsizetype(calculator().register_list().size()), cycles[0].count("\r\n"));
    QVERIFY(reports_.isEmpty());
  }

  void failures_are_told_and_change_nothing() {
    QVERIFY(write_bytes(path("old.61"), "51\r\n"));
    QVERIFY(QDir(folder_.path()).mkpath("folder"));
    c().program_editor->setPlainText(u("stop"));
    press(Button::SaveProgram, path("folder"));
    press(Button::LoadProgram, path("gone.61"));
    QCOMPARE(reports_.size(), 2);
    QVERIFY2(reports_[0].contains(u("Текст не сохранён")), qPrintable(reports_[0]));
    QVERIFY2(reports_[1].contains(u("такого файла нет")), qPrintable(reports_[1]));
    QCOMPARE(c().program_editor->toPlainText(), u("stop"));
    QCOMPARE(read_bytes(path("old.61")), QByteArray("51\r\n"));
  }

  // A save over a file that was read only up to a NUL would lose what followed it, never
  // seen: the user is asked first, under any name of the file, and told how much.
  void a_save_over_a_file_read_in_part_asks_first_data() {
    QTest::addColumn<Button>("load");
    QTest::addColumn<Button>("save");
    QTest::addColumn<QString>("saved_name");  // in the folder
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("asked");
    QTest::newRow("yes: saved") << Button::LoadProgram << Button::SaveProgram << u("cut.61") << true << true;
    QTest::newRow("no: the file is kept") << Button::LoadProgram << Button::SaveProgram << u("cut.61") << false << true;
    QTest::newRow("through a link") << Button::LoadProgram << Button::SaveProgram << u("link.61") << false << true;
    QTest::newRow("from the other editor")
        << Button::LoadRegisters << Button::SaveProgram << u("cut.61") << false << true;
    QTest::newRow("another file: no question")
        << Button::LoadProgram << Button::SaveProgram << u("other.61") << false << false;
  }
  void a_save_over_a_file_read_in_part_asks_first() {
    QFETCH(Button, load);
    QFETCH(Button, save);
    QFETCH(QString, saved_name);
    QFETCH(bool, answer);
    QFETCH(bool, asked);
    const QByteArray cut(
        "51\r\n10\r\n\0"
        "20\r\n",
        13);
    QVERIFY(write_bytes(path("cut.61"), cut));
    QFile::remove(path("link.61"));
    QVERIFY(QFile::link(path("cut.61"), path("link.61")));
    save_anyway_ = answer;
    press(load, path("cut.61"));
    QCOMPARE(reports_.size(), 1);  // the NUL is told at once
    QVERIFY2(reports_[0].contains(u("байт NUL по смещению 8 (строка 3)")), qPrintable(reports_[0]));
    c().program_editor->setPlainText(u("stop"));
    const QString target = path(qPrintable(saved_name));
    press(save, target);
    QCOMPARE(save_questions_.size(), asked ? 1 : 0);
    if (asked) {
      const QString& question = save_questions_[0];
      for (const QString& part : {QDir::toNativeSeparators(target), u("прочитан только до байта 8"), u("(5)"),
                                  u("пропадут. Всё равно сохранить?")})
        QVERIFY2(question.contains(part), qPrintable(question));
    }
    const bool saved = !asked || answer;
    QCOMPARE(read_bytes(path("cut.61")), saved && saved_name != u("other.61") ? QByteArray("stop\r\n") : cut);
    QCOMPARE(reports_.size(), 1);  // a save the user declined tells nothing more
    if (!saved) return;
    // Saved, the file is whole: the next save asks nothing.
    press(save, target);
    QCOMPARE(save_questions_.size(), asked ? 1 : 0);
  }

  // The load button with a FIFO (or a device) picked: told, and the editor is as it was; the
  // window never waits for a writer.
  void a_fifo_is_no_file_to_load() {
    const QString fifo = path("fifo");
    QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    c().program_editor->setPlainText(u("stop"));
    {
      const mk61x::testing::FifoRelease release(fifo);
      press(Button::LoadProgram, fifo);
    }
    QCOMPARE(reports_.size(), 1);
    QVERIFY2(reports_[0].contains(u("это именованный канал (FIFO), а не файл")), qPrintable(reports_[0]));
    QCOMPARE(c().program_editor->toPlainText(), u("stop"));
  }
};

QTEST_MAIN(FileButtonsTest)
#include "file_buttons_test.moc"
