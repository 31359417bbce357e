// The built mk61x as a terminal starts it, in an environment of the test's own: help and
// version print and exit 0 with no display, a wrong option exits 2 without a window, and a
// command line that wants a window where there is no display gets one line and exit 1;
// tools/start.sh says the same line before it installs or builds anything.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "ui/window_command_line.h"

namespace {

const QString kNoDisplay = QString::fromUtf8(mk61x::ui::kNoDisplayLine.data()) + u'\n';
const QString kFactorial = QStringLiteral(MK61X_SOURCE_DIR "/examples/factorial.61");

struct Finished {
  int exit_code = -1;
  QString out, err;
};

}  // namespace

class WindowCommandLineTest : public QObject {
  Q_OBJECT
  QTemporaryDir home_;

  // PATH and fresh data and settings folders, no display unless `set` names one.
  QProcessEnvironment environment(const QStringList& set) const {
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home_.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home_.path());
    for (const QString& assignment : set) {
      const qsizetype equals = assignment.indexOf(u'=');
      environment.insert(assignment.left(equals), assignment.mid(equals + 1));
    }
    return environment;
  }

  Finished run(const QString& program, const QStringList& arguments, const QStringList& set) const {
    QProcess process;
    process.setProcessEnvironment(environment(set));
    process.start(program, arguments);
    // Only a program that never ends is cut off; nothing here is timed.
    if (!process.waitForFinished(120'000)) process.kill();
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
  }

 private slots:
  void answers_on_the_terminal_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("set");
    QTest::addColumn<int>("exit_code");
    QTest::addColumn<QString>("err");
    const QString bogus = QStringLiteral("mk61x: Unknown option 'bogus'.\nTry \"mk61x --help\".\n");
    QTest::newRow("--help") << QStringList{"--help"} << QStringList{} << 0 << QString();
    QTest::newRow("-h") << QStringList{"-h"} << QStringList{} << 0 << QString();
    QTest::newRow("--version") << QStringList{"--version"} << QStringList{} << 0 << QString();
    QTest::newRow("--version, empty display variables")
        << QStringList{"--version"} << QStringList{"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM="} << 0
        << QString();
    QTest::newRow("--bogus") << QStringList{"--bogus"} << QStringList{} << 2 << bogus;
    QTest::newRow("--bogus, offscreen") << QStringList{"--bogus"} << QStringList{"QT_QPA_PLATFORM=offscreen"} << 2
                                        << bogus;
    QTest::newRow("-i") << QStringList{"-i"} << QStringList{} << 2
                        << QStringLiteral("mk61x: Unknown option 'i'.\nTry \"mk61x --help\".\n");
    QTest::newRow("no argument") << QStringList{} << QStringList{} << 1 << kNoDisplay;
    QTest::newRow("a file") << QStringList{kFactorial} << QStringList{} << 1 << kNoDisplay;
    QTest::newRow("--keypad") << QStringList{"--keypad", kFactorial} << QStringList{} << 1 << kNoDisplay;
    QTest::newRow("/i") << QStringList{"/i"} << QStringList{} << 1 << kNoDisplay;
    QTest::newRow("empty display variables")
        << QStringList{} << QStringList{"DISPLAY=", "WAYLAND_DISPLAY="} << 1 << kNoDisplay;
  }
  void answers_on_the_terminal() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, set);
    QFETCH(int, exit_code);
    QFETCH(QString, err);
    const Finished finished = run(QStringLiteral(MK61X_WINDOW), arguments, set);
    QCOMPARE(finished.exit_code, exit_code);
    QCOMPARE(finished.err, err);
    if (exit_code != 0) QCOMPARE(finished.out, QString());
  }

  // The help lists every option of the table and FILE; the version is the name and version,
  // then the licence line.
  void help_and_version_texts() {
    const Finished help = run(QStringLiteral(MK61X_WINDOW), {QStringLiteral("--help")}, {});
    QVERIFY2(help.out.startsWith(QStringLiteral("Usage: ")), qPrintable(help.out));
    QVERIFY(help.out.contains(QStringLiteral("[options] [FILE]")));
    for (const mk61x::ui::WindowOption& option : mk61x::ui::kWindowOptions)
      QVERIFY2(help.out.contains(QStringLiteral("--") + QString::fromUtf8(option.name.data(), option.name.size())),
               option.name.data());
    const Finished version = run(QStringLiteral(MK61X_WINDOW), {QStringLiteral("--version")}, {});
    const QStringList lines = version.out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0], QStringLiteral("mk61x " MK61X_VERSION));
    QVERIFY(lines[1].contains(QStringLiteral("MIT License")));
  }

  // With the offscreen platform chosen there is a display: the window opens and stays until
  // it is closed, instead of the line about the missing display.
  void offscreen_opens_the_window() {
    QProcess process;
    process.setProcessEnvironment(environment({QStringLiteral("QT_QPA_PLATFORM=offscreen")}));
    process.start(QStringLiteral(MK61X_WINDOW), QStringList{});
    QVERIFY(process.waitForStarted());
    const bool ended = process.waitForFinished(3000);
    process.kill();
    process.waitForFinished();
    QVERIFY2(!ended, qPrintable(QString::fromUtf8(process.readAllStandardError())));
  }

  // tools/start.sh tells it before it installs or builds anything: nothing on stdout, where
  // the dependency script and the build would write first.
  void start_script_says_the_same() {
    const Finished finished =
        run(QStringLiteral("bash"), {QStringLiteral(MK61X_SOURCE_DIR "/tools/start.sh"), kFactorial}, {});
    QCOMPARE(finished.exit_code, 1);
    QCOMPARE(finished.out, QString());
    QCOMPARE(finished.err.section(u'\n', 0, 0) + u'\n', kNoDisplay);
  }
};

QTEST_GUILESS_MAIN(WindowCommandLineTest)
#include "window_command_line_test.moc"
