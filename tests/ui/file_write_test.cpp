// A file written in place whose writing fails: the old bytes go back, and when they cannot
// all go back the file is damaged and the message says so and where the text can still be
// saved. The failures come from a file whose writes fail on cue, as a disk that fails does.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>

#include "ui/file_write.h"
#include "ui/window_language.h"

using mk61x::ui::FileWrite;

namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// A file whose writes go through for `writable` bytes (-1: all), then fail `failures` times
// (-1: for ever), then go through again.
class FailingFile final : public QFile {
 public:
  FailingFile(const QString& name, qint64 writable, int failures)
      : QFile(name), writable_(writable), failures_(failures) {}

 protected:
  qint64 writeData(const char* data, qint64 length) override {
    if (writable_ == 0) {
      if (failures_ > 0 && --failures_ == 0) writable_ = -1;  // the failures are over
      setErrorString(QStringLiteral("Input/output error"));
      return -1;
    }
    const qint64 now = writable_ < 0 ? length : std::min(length, writable_);
    if (writable_ > 0) writable_ -= now;
    return QFile::writeData(data, now);
  }

 private:
  qint64 writable_;
  int failures_;
};

}  // namespace

Q_DECLARE_METATYPE(FileWrite::End)

class FileWriteTest : public QObject {
  Q_OBJECT
  QTemporaryDir folder_;

 private slots:
  void initTestCase() { QVERIFY(mk61x::ui::use_window_language(*qApp)); }

  void a_failed_write_in_place_data() {
    QTest::addColumn<int>("writable");
    QTest::addColumn<int>("failures");
    QTest::addColumn<FileWrite::End>("end");
    QTest::addColumn<QStringList>("told");
    QTest::newRow("no failure") << -1 << 0 << FileWrite::End::Written << QStringList{};
    QTest::newRow("the writing fails once: the old bytes go back")
        << 3 << 1 << FileWrite::End::PutBack
        << QStringList{u("ошибка чтения или записи диска"), u("прежнее содержимое файла возвращено")};
    QTest::newRow("the old bytes cannot go back: damaged")
        << 3 << -1 << FileWrite::End::Damaged
        << QStringList{u("вернуть прежнее содержимое файла тоже не удалось (ошибка чтения или записи диска)"),
                       u("Файл повреждён"), u("Текст по-прежнему в редакторе: сохраните его под другим именем"),
                       QDir::toNativeSeparators(QDir::tempPath())};
  }
  void a_failed_write_in_place() {
    QFETCH(int, writable);
    QFETCH(int, failures);
    QFETCH(FileWrite::End, end);
    QFETCH(QStringList, told);
    const QString name = folder_.filePath(QStringLiteral("prog.61"));
    const QByteArray old("51\r\n10\r\n");
    const QByteArray text("ИП0\r\nx-П1\r\nС/П\r\n");
    {
      QFile plain(name);
      QVERIFY(plain.open(QIODevice::WriteOnly) && plain.write(old) == old.size());
    }
    FailingFile file(name, writable, failures);
    QVERIFY(file.open(QIODevice::ReadWrite | QIODevice::Unbuffered));
    const FileWrite write = mk61x::ui::write_in_place(file, text);
    file.close();
    QCOMPARE(write.end, end);
    QFile written(name);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray after = written.readAll();
    switch (end) {
      case FileWrite::End::Written: QCOMPARE(after, text); break;
      case FileWrite::End::PutBack: QCOMPARE(after, old); break;
      default: QVERIFY(after != old); break;
    }
    const QString message = mk61x::ui::write_failure_message(name, write);
    QCOMPARE(message.isEmpty(), told.isEmpty());
    for (const QString& part : told) QVERIFY2(message.contains(part), qPrintable(message));
  }
};

QTEST_MAIN(FileWriteTest)
#include "file_write_test.moc"
