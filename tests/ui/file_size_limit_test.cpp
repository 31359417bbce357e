// A save past a file-size limit (ulimit -f, which a login or a container may set), in the
// window as the program starts it: the save fails as a save to a full disk does, and the
// window lives on with the old file kept, the editor's text kept and the usual message,
// whether the save went through a temporary file or had to write the file in place. The
// window runs in a process of its own, this test's program started again, so that the limit
// and the handling of SIGXFSZ are the window's alone; nothing here ignores the signal. As
// root that process drops to an unprivileged user, so that a folder can refuse it a new file.
#include <sys/resource.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <cstdio>

#include "file_bytes.h"
#include "ui/file_buttons.h"
#include "ui/main_window.h"
#include "ui/main_window_controls.h"
#include "ui/start_up.h"

using mk61x::testing::read_bytes;

namespace {

constexpr const char kSaveSwitch[] = "--save-past-a-size-limit";
constexpr uid_t kNobody = 65534;
constexpr rlim_t kSizeLimit = 51200;
const QByteArray kOldFile(30000, '2');
// The editor's text, which the limit cuts when written.
QString new_text() { return QString(59999, u'1'); }

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// The window's process: starts the program as mk61x does and, once the window is up, saves the
// program editor's new text over FILE with the size of every file it writes limited. Prints
// the message the window gave, then "kept" when the editor still holds its text.
int save_past_a_size_limit(int argc, char* argv[]) {
  if (argc < 4) return 2;
  const QString file = QString::fromLocal8Bit(argv[2]);
  if (std::string_view(argv[3]) == "unprivileged" && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) return 3;
  QApplication application(argc, argv);
  QString message;
  bool kept = false;
  auto* poll = new QTimer(&application);
  QObject::connect(poll, &QTimer::timeout, [&] {
    mk61x::ui::MainWindow* window = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (auto* found = qobject_cast<mk61x::ui::MainWindow*>(widget); found && found->isVisible()) window = found;
    if (window == nullptr) return;
    poll->stop();
    auto* buttons = window->findChild<mk61x::ui::FileButtons*>();
    buttons->set_asker([&](const mk61x::ui::FileQuestion&, QWidget*) {
      return std::optional<mk61x::ui::FileAnswer>({file, QStringLiteral("All (*)")});
    });
    buttons->set_reporter([&](const QString& text) { message = text; });
    QPlainTextEdit* editor = window->controls().program_editor;
    editor->setPlainText(new_text());
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit before = limit;
    limit.rlim_cur = kSizeLimit;
    setrlimit(RLIMIT_FSIZE, &limit);
    window->controls().save_program_button->click();
    setrlimit(RLIMIT_FSIZE, &before);
    kept = editor->toPlainText() == new_text();
    window->close();
  });
  poll->start(10);
  const int exit_code = mk61x::ui::run_program(application, {QStringLiteral("mk61x")});
  std::printf("%s\n%s\n", message.toUtf8().constData(), kept ? "kept" : "lost");
  return exit_code;
}

}  // namespace

class FileSizeLimitTest : public QObject {
  Q_OBJECT
  QTemporaryDir folder_;

 private slots:
  void a_save_past_the_limit_keeps_the_old_file_and_the_text_data() {
    QTest::addColumn<bool>("in_place");
    QTest::addColumn<QStringList>("told");
    QTest::newRow("through a temporary file") << false << QStringList{u("Текст не сохранён; файл остался прежним.")};
    QTest::newRow("in place, where the folder takes no new file")
        << true
        << QStringList{u("записывался на месте"), u("прежнее содержимое файла возвращено: файл остался прежним")};
  }
  void a_save_past_the_limit_keeps_the_old_file_and_the_text() {
    QFETCH(bool, in_place);
    QFETCH(QStringList, told);
    const bool root = geteuid() == 0;
    const QString folder = folder_.filePath(in_place ? QStringLiteral("locked") : QStringLiteral("open"));
    QVERIFY(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("/prog.61");
    QFile old(file);
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write(kOldFile) == kOldFile.size());
    old.close();
    // The window's own folders, fresh, and open to the user it runs as.
    const QString home = folder_.filePath(QStringLiteral("home"));
    QVERIFY(QDir().mkpath(home));
    const auto everyone =
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    if (root) {
      QVERIFY(chown(QFile::encodeName(file).constData(), kNobody, kNobody) == 0);
      QVERIFY(QFile::setPermissions(folder_.path(), QFile::permissions(folder_.path()) | QFile::ExeOther));
      QVERIFY(QFile::setPermissions(home, everyone));
      QVERIFY(QFile::setPermissions(folder, in_place ? QFile::permissions(folder) | QFile::ExeOther : everyone));
    }
    if (in_place)
      QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));

    QProcess window;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home);
    window.setProcessEnvironment(environment);
    window.start(QCoreApplication::applicationFilePath(),
                 {kSaveSwitch, file, root ? QStringLiteral("unprivileged") : QStringLiteral("as-is")});
    QVERIFY(window.waitForFinished(60'000));
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY2(window.exitStatus() == QProcess::NormalExit,
             qPrintable(QStringLiteral("the window was killed, by signal %1").arg(window.exitCode())));
    QCOMPARE(window.exitCode(), 0);
    const QStringList said = QString::fromUtf8(window.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    QVERIFY(said.size() >= 2);
    QCOMPARE(said.last(), u("kept"));
    const QString message = said.mid(0, said.size() - 1).join(u'\n');
    told << QDir::toNativeSeparators(file) << u("файл стал бы больше допустимого размера");
    for (const QString& part : told) QVERIFY2(message.contains(part), qPrintable(message));
    QCOMPARE(read_bytes(file), kOldFile);
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"prog.61"});  // no leftovers
  }
};

int main(int argc, char* argv[]) {
  if (argc > 1 && std::string_view(argv[1]) == kSaveSwitch) return save_past_a_size_limit(argc, argv);
  QApplication application(argc, argv);
  FileSizeLimitTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "file_size_limit_test.moc"
