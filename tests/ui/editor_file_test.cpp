// Program and register files: the editor's lines written cp1251 with CR LF and read back by
// the core's reader (CR LF, CR or LF; UTF-8, UTF-16 or cp1251; up to a NUL, which is told);
// load and save cycles that keep the bytes; files that cannot be read (no regular file among
// them is opened so that the window could wait on it) and saves that fail, which leave the
// editor and the old file as they were, a file written in place because its folder takes no
// new file put back as it was when the writing fails; characters the code page lacks,
// reported. The messages are the window's, in Russian.
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>

#include "editor_loading.h"
#include "fifo_release.h"
#include "file_bytes.h"
#include "test_support.h"
#include "ui/editor_file.h"
#include "ui/window_language.h"

using mk61x::testing::cp;
using mk61x::testing::load_and_wait;
using mk61x::testing::read_bytes;
using mk61x::testing::write_bytes;
using mk61x::ui::save_editor_to;

namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }
QByteArray cp_bytes(const char* utf8) { return QByteArray::fromStdString(cp(utf8)); }

// Limits the size of every file this process writes, for as long as it lives: a write
// past it fails as on a full disk.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &before_);
    previous_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = before_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, previous_handler_);
  }

 private:
  rlimit before_{};
  void (*previous_handler_)(int) = nullptr;
};

// Saves `editor` to `file` in a folder that takes no new file, with the size of every file
// written limited to `size_limit` bytes (0 for none); the message of the save, or nothing
// when it could not be made. Root may write anywhere, so as root the save runs in a child
// process under an unprivileged user, which must own the file.
constexpr uid_t kNobody = 65534;
std::optional<QString> save_in_a_locked_folder(const QPlainTextEdit& editor, const QString& file, rlim_t size_limit) {
  const auto save = [&] {
    std::optional<FileSizeLimit> limit;
    if (size_limit > 0) limit.emplace(size_limit);
    return save_editor_to(editor, file);
  };
  if (geteuid() != 0) return save();
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return std::nullopt;
  const pid_t child = fork();
  if (child == 0) {
    close(pipe_ends[0]);
    if (setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(1);
    const QByteArray message = save().toUtf8();
    const bool told = write(pipe_ends[1], message.constData(), message.size()) == message.size();
    _exit(told ? 0 : 1);
  }
  close(pipe_ends[1]);
  QByteArray message;
  char chunk[4096];
  for (ssize_t got; (got = read(pipe_ends[0], chunk, sizeof chunk)) > 0;) message.append(chunk, got);
  close(pipe_ends[0]);
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    return std::nullopt;
  }
  return QString::fromUtf8(message);
}

}  // namespace

class EditorFileTest : public QObject {
  Q_OBJECT
  QTemporaryDir folder_;
  QPlainTextEdit editor_;

  QString path(const char* name) const { return folder_.filePath(QString::fromLatin1(name)); }

  // The folder "locked" takes no new file; its file "prog.61", holding `bytes`, may be
  // written by the user who saves.
  QString locked_file(const QByteArray& bytes) {
    const QString locked = path("locked");
    const QString file = path("locked/prog.61");
    if (!QDir(folder_.path()).mkpath("locked")) return {};
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (!write_bytes(file, bytes)) return {};
    if (geteuid() == 0) {
      if (chown(qPrintable(file), kNobody, kNobody) != 0) return {};
      QFile::setPermissions(folder_.path(), QFile::permissions(folder_.path()) | QFile::ExeOther);
    }
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    return file;
  }

 private slots:
  void initTestCase() { QVERIFY(mk61x::ui::use_window_language(*qApp)); }
  void init() { editor_.setPlainText(u("before")); }
  void cleanup() { QFile::setPermissions(path("locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); }

  void save_writes_every_line_with_cr_lf_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("two lines") << u("51\n10") << QByteArray("51\r\n10\r\n");
    QTest::newRow("a final line break is no line of its own") << u("51\n10\n") << QByteArray("51\r\n10\r\n");
    QTest::newRow("an empty line before it is") << u("51\n\n") << QByteArray("51\r\n\r\n");
    QTest::newRow("empty editor") << QString() << QByteArray();
    QTest::newRow("a lone line break") << u("\n") << QByteArray("\r\n");
    QTest::newRow("Cyrillic mnemonics") << u("ИП0\nx-П1\nС/П") << cp_bytes("ИП0\r\nx-П1\r\nС/П\r\n");
    QTest::newRow("no-break space and ё") << u("a\u00A0b ё")
                                          << QByteArray(
                                                 "a\xA0"
                                                 "b \xB8\r\n");
  }
  void save_writes_every_line_with_cr_lf() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    editor_.setPlainText(text);
    QCOMPARE(save_editor_to(editor_, path("out.61")), QString());
    QCOMPARE(read_bytes(path("out.61")), bytes);
  }

  void load_reads_the_lines_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("cp1251, CR LF") << cp_bytes("ИП0\r\nx-П1\r\n") << u("ИП0\nx-П1\n");
    QTest::newRow("UTF-8, LF only") << QByteArray("ИП0\nx-П1\nС/П\n") << u("ИП0\nx-П1\nС/П\n");
    QTest::newRow("CR only") << QByteArray("51\r10") << u("51\n10\n");
    QTest::newRow("no line break after the last line") << QByteArray("51\r\n10") << u("51\n10\n");
    QTest::newRow("empty lines stay") << QByteArray("\r\n\r\n51\r\n") << u("\n\n51\n");
    QTest::newRow("UTF-16, its mark first") << QByteArray(
                                                   "\xFF\xFE"
                                                   "5\0"
                                                   "1\0\r\0\n\0\x18\x04\x1F\x04"
                                                   "0\0",
                                                   16)
                                            << u("51\nИП0\n");
    QTest::newRow("UTF-16, big-endian") << QByteArray(
                                               "\xFE\xFF\0"
                                               "5\0"
                                               "1\0\r\0\n\x04\x18\x04\x1F\0"
                                               "0",
                                               16)
                                        << u("51\nИП0\n");
    QTest::newRow("cp1251 no-break space") << QByteArray(
                                                  "a\xA0"
                                                  "b\r\n")
                                           << u("a\u00A0b\n");
    QTest::newRow("an empty file empties the editor") << QByteArray() << QString();
  }
  void load_reads_the_lines() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QVERIFY(write_bytes(path("in.61"), bytes));
    QCOMPARE(load_and_wait(editor_, path("in.61")), QString());
    QCOMPARE(editor_.toPlainText(), text.replace(u'\u00A0', u' '));  // the plain text shows it as a space
  }

  void load_and_save_keep_the_bytes_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("program") << QByteArray("51\r\n10\r\n");
    QTest::newRow("Cyrillic mnemonics and a comment") << cp_bytes("ИП0\r\nx-П1\r\n; итог\r\nС/П\r\n");
    QTest::newRow("empty lines") << QByteArray("\r\n51\r\n\r\n\r\n");
    QTest::newRow("every byte but NUL, CR and LF") << [] {
      QByteArray all;
      for (int b = 1; b < 256; ++b) {
        if (b != '\r' && b != '\n') all += static_cast<char>(b);
      }
      return all + "\r\n";
    }();
  }
  void load_and_save_keep_the_bytes() {
    QFETCH(QByteArray, bytes);
    QVERIFY(write_bytes(path("cycle.61"), bytes));
    for (int cycle = 0; cycle < 3; ++cycle) {
      QCOMPARE(load_and_wait(editor_, path("cycle.61")), QString());
      QCOMPARE(save_editor_to(editor_, path("cycle.61")), QString());
      QCOMPARE(read_bytes(path("cycle.61")), bytes);
    }
  }

  void a_file_that_cannot_be_read_leaves_the_editor_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::newRow("gone") << u("gone.61") << u("такого файла нет");
    QTest::newRow("a folder") << u("folder") << u("это папка, а не файл");
    QTest::newRow("over 16 MB") << u("large.61") << u("больше 16 МБ");
    // Only a regular file is opened: a FIFO nobody writes, a terminal or a device would keep
    // the window waiting, or never end.
    QTest::newRow("a FIFO") << u("fifo") << u("это именованный канал (FIFO), а не файл");
    QTest::newRow("/dev/null") << u("/dev/null") << u("это устройство, а не файл");
    QTest::newRow("/dev/zero") << u("/dev/zero") << u("это устройство, а не файл");
  }
  void a_file_that_cannot_be_read_leaves_the_editor() {
    QFETCH(QString, name);
    QFETCH(QString, reason);
    QVERIFY(QDir(folder_.path()).mkpath("folder"));
    QFile large(folder_.filePath("large.61"));
    QVERIFY(large.open(QIODevice::WriteOnly) && large.resize(16 * 1024 * 1024 + 1));
    large.close();
    const QString file = name.startsWith(u'/') ? name : folder_.filePath(name);
    const QString fifo = folder_.filePath("fifo");
    QVERIFY(QFileInfo::exists(fifo) || mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    QString message;
    {
      const mk61x::testing::FifoRelease release(fifo);
      message = load_and_wait(editor_, file);
    }
    QVERIFY2(message.contains(QDir::toNativeSeparators(file)) && message.contains(reason), qPrintable(message));
    QVERIFY2(message.contains(u("Ничего не загружено")), qPrintable(message));
    QCOMPARE(editor_.toPlainText(), u("before"));
  }

  void a_file_of_exactly_16_mb_loads() {
    QFile file(path("just.61"));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(16 * 1024 * 1024));
    file.close();
    const QString message = load_and_wait(editor_, path("just.61"));
    QVERIFY2(message.contains(u("байт NUL по смещению 0 (строка 1)")), qPrintable(message));
    QVERIFY(editor_.toPlainText().isEmpty());  // all NUL bytes: nothing before the first
  }

  // A NUL ends what is loaded; the message says where, and how much of the file was not.
  void a_nul_ends_the_text_and_is_told_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("told");
    const QString rest = u("заканчивает текст: байты от него до конца файла (%1) не загружены.");
    QTest::newRow("on a line of its own")
        << QByteArray(
               "51\r\n10\r\n\0"
               "20\r\n",
               13)
        << u("51\n10\n") << QStringList{u("байт NUL по смещению 8 (строка 3)"), rest.arg(5)};
    QTest::newRow("inside a line") << QByteArray(
                                          "51\r\n10\0"
                                          "20\r\n",
                                          10)
                                   << u("51\n10\n") << QStringList{u("байт NUL по смещению 6 (строка 2)"), rest.arg(4)};
    QTest::newRow("a NUL code unit in UTF-16")
        << QByteArray(
               "\xFF\xFE"
               "5\0\n\0\0\0"
               "1\0",
               10)
        << u("5\n") << QStringList{u("байт NUL по смещению 6 (строка 2)"), rest.arg(4)};
    QTest::newRow("and a character the code page lacks")
        << QByteArray("\xE4\xB8\x80\n\0", 5) << u("¤\n") << QStringList{u("1 символ, которого нет"), rest.arg(1)};
  }
  void a_nul_ends_the_text_and_is_told() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(QStringList, told);
    QVERIFY(write_bytes(path("nul.61"), bytes));
    const QString message = load_and_wait(editor_, path("nul.61"));
    QCOMPARE(editor_.toPlainText(), text);
    told << QDir::toNativeSeparators(path("nul.61"));
    for (const QString& part : told) QVERIFY2(message.contains(part), qPrintable(message));
  }

  // A line the editor would lay out at a cost far above its file's refuses the file.
  void a_line_too_long_for_the_editor_is_refused() {
    QVERIFY(write_bytes(path("fits.61"), QByteArray(1000, 'x') + "\n"));
    QCOMPARE(load_and_wait(editor_, path("fits.61")), QString());
    QCOMPARE(editor_.toPlainText().size(), 1001);
    editor_.setPlainText(u("before"));
    QVERIFY(write_bytes(path("long.61"), "1\n" + QByteArray(1001, 'x') + "\n"));
    const QString message = load_and_wait(editor_, path("long.61"));
    QVERIFY2(message.contains(u("в строке 2 больше 1000 символов")), qPrintable(message));
    QCOMPARE(editor_.toPlainText(), u("before"));
  }

  void characters_the_code_page_lacks_are_reported() {
    QVERIFY(write_bytes(path("utf8.61"), "x\xE2\x82\xAC\xE4\xB8\x80\ny\n"));  // x€一, y
    QString message = load_and_wait(editor_, path("utf8.61"));
    QVERIFY2(message.contains(u("1 символ, которого нет")) && message.contains(u("прочитан как «¤»")),
             qPrintable(message));
    QCOMPARE(editor_.toPlainText(), u("x€¤\ny\n"));  // € is in the code page

    editor_.setPlainText(u("a\u4E00b\U0001F600\nc"));
    message = save_editor_to(editor_, path("out.61"));
    QVERIFY2(message.contains(u("2 символа, которых нет")) && message.contains(u("сохранены как «¤»")),
             qPrintable(message));
    QCOMPARE(read_bytes(path("out.61")), QByteArray("a\xA4"
                                                    "b\xA4\r\nc\r\n"));
  }

  void a_failed_save_keeps_the_old_file_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("size_limit");
    QTest::addColumn<QString>("told");  // what became of the file, where there was one
    QTest::newRow("the disk takes no more") << u("old.61") << 4096 << u("Текст не сохранён; файл остался прежним.");
    QTest::newRow("a folder") << u("folder") << 0 << u("Текст не сохранён; файл остался прежним.");
    QTest::newRow("in a missing folder") << u("missing/new.61") << 0 << u("Текст не сохранён; файл не создан.");
  }
  void a_failed_save_keeps_the_old_file() {
    QFETCH(QString, name);
    QFETCH(int, size_limit);
    QFETCH(QString, told);
    QVERIFY(write_bytes(path("old.61"), "51\r\n10\r\n"));
    QVERIFY(QDir(folder_.path()).mkpath("folder"));
    const QStringList files_before = QDir(folder_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    editor_.setPlainText(QString(8000, u'1'));
    QString message;
    {
      std::optional<FileSizeLimit> limit;
      if (size_limit > 0) limit.emplace(size_limit);
      message = save_editor_to(editor_, folder_.filePath(name));
    }
    QVERIFY2(message.contains(told), qPrintable(message));
    QCOMPARE(read_bytes(path("old.61")), QByteArray("51\r\n10\r\n"));
    QCOMPARE(QDir(folder_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), files_before);  // no leftovers
    QVERIFY(!QFileInfo::exists(path("missing")));
  }

  void a_save_keeps_the_file_permissions() {
    QVERIFY(write_bytes(path("kept.61"), "old\r\n"));
    const auto permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    QVERIFY(QFile::setPermissions(path("kept.61"), permissions));
    editor_.setPlainText(u("51"));
    QCOMPARE(save_editor_to(editor_, path("kept.61")), QString());
    QCOMPARE(read_bytes(path("kept.61")), QByteArray("51\r\n"));
    QCOMPARE(QFile::permissions(path("kept.61")) & ~(QFile::ReadUser | QFile::WriteUser), permissions);
  }

  // Where the folder takes no new file, the file itself is written; its old bytes are kept
  // first and put back when the writing fails (here: past a file-size limit, as on a full
  // disk), so the file is never left cut. An old file past the limit too cannot be written
  // back whole, but the limit stops the writing and the putting back at the same place: the
  // file is as it was, and the message says so. (A file left damaged: file_write_test.)
  void a_save_into_a_folder_that_takes_no_new_file_data() {
    QTest::addColumn<QByteArray>("old");
    QTest::addColumn<int>("size_limit");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<QStringList>("told");
    const QByteArray saved = QByteArray(8000, '1') + "\r\n";  // the editor's text, as written
    const QByteArray large_old(6000, '2');
    QTest::newRow("written in place") << QByteArray("old\r\n") << 0 << saved << QStringList{};
    QTest::newRow("the writing fails: the old bytes go back")
        << QByteArray("51\r\n10\r\n") << 4096 << QByteArray("51\r\n10\r\n")
        << QStringList{u("записывался на месте"), u("прежнее содержимое файла возвращено: файл остался прежним"),
                       u("Текст не сохранён")};
    QTest::newRow("an old file past the limit too")
        << large_old << 4096 << large_old << QStringList{u("прежнее содержимое файла возвращено")};
  }
  void a_save_into_a_folder_that_takes_no_new_file() {
    QFETCH(QByteArray, old);
    QFETCH(int, size_limit);
    QFETCH(QByteArray, after);
    QFETCH(QStringList, told);
    const QString file = locked_file(old);
    QVERIFY(!file.isEmpty());
    editor_.setPlainText(QString(8000, u'1'));
    const std::optional<QString> message = save_in_a_locked_folder(editor_, file, static_cast<rlim_t>(size_limit));
    QVERIFY(message);
    QCOMPARE(read_bytes(file), after);
    if (told.isEmpty()) {
      QCOMPARE(*message, QString());
    } else {
      told << QDir::toNativeSeparators(file);
      for (const QString& part : told) QVERIFY2(message->contains(part), qPrintable(*message));
    }
    QCOMPARE(QDir(path("locked")).entryList(QDir::Files), QStringList{"prog.61"});  // no leftovers
  }
};

QTEST_MAIN(EditorFileTest)
#include "editor_file_test.moc"
