/*
 * Reads the arguments into a WindowCommandLine and answers on the terminal those that need no
 * window. read_window_command_line looks for "/i" first, then runs Qt's parser over the option
 * table, and only fills in the struct. answer_on_the_terminal takes that struct, does the printing
 * and returns an exit code, or nothing when the caller is to go on and open something.
 */
#include "ui/window_command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

namespace mk61x::ui {
namespace {

QString text_of(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QCommandLineOption option_of(const WindowOption& row) {
  QStringList names{text_of(row.name)};
  // The short name goes in front, so the help lists "-h" before "--help".
  if (!row.short_name.empty()) names.prepend(text_of(row.short_name));
  return QCommandLineOption(names, text_of(row.help));
}

QString version_text() { return QStringLiteral("mk61x " MK61X_VERSION "\n" MK61X_LICENCE_LINE "\n"); }

void print(std::FILE* stream, const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), stream);
  std::fflush(stream);
}

}  // namespace

bool asks_for_info(const QStringList& arguments) {
  return arguments.size() > 1 && arguments[1] == QStringLiteral("/i");
}

WindowCommandLine read_window_command_line(const QStringList& arguments) {
  WindowCommandLine command_line;
  // Asked before the parser runs, which would take "/i" for the FILE to load.
  if (asks_for_info(arguments)) {
    command_line.action = WindowCommandLine::Action::Info;
    return command_line;
  }
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Write, store and run programs for the MK-61 programmable calculator in a window;\n"
                     "mk61x-cli runs them from a terminal, without a display.\n"
                     "\"mk61x /i\" shows the program's name and version in a message box."));
  for (const WindowOption& row : kWindowOptions) parser.addOption(option_of(row));
  parser.addPositionalArgument(QStringLiteral("FILE"),
                               QStringLiteral("a program file to load into the program editor, as "
                                              "\"Загрузка программы из файла...\" loads it"),
                               QStringLiteral("[FILE]"));
  // parse() leaves a wrong option to this code; process() would print the message and end the
  // program itself.
  if (!parser.parse(arguments)) {
    command_line.action = WindowCommandLine::Action::UsageError;
    command_line.text = parser.errorText();
    return command_line;
  }
  // The long name is recorded whichever form was typed, so "-h" is found below as "help".
  for (const WindowOption& row : kWindowOptions)
    if (parser.isSet(text_of(row.name))) command_line.given << text_of(row.name);
  // Help wins over version when both are given, and FILE is read only when neither is.
  if (command_line.given.contains(QStringLiteral("help"))) {
    command_line.action = WindowCommandLine::Action::Help;
    command_line.text = parser.helpText();
  } else if (command_line.given.contains(QStringLiteral("version"))) {
    command_line.action = WindowCommandLine::Action::Version;
    command_line.text = version_text();
  } else if (const QStringList files = parser.positionalArguments(); !files.isEmpty() && !files[0].isEmpty()) {
    command_line.file = files[0];
  }
  return command_line;
}

bool display_available() {
  // A variable that is set but empty counts as absent, just as an unset one does.
  return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
         !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

std::optional<int> answer_on_the_terminal(const WindowCommandLine& command_line, bool has_display) {
  using Action = WindowCommandLine::Action;
  switch (command_line.action) {
    case Action::Help:
    case Action::Version: print(stdout, command_line.text); return 0;
    case Action::UsageError:
      print(stderr, QStringLiteral("mk61x: %1\nTry \"mk61x --help\".\n").arg(command_line.text));
      return kExitUsage;
    case Action::Window:
    case Action::Info: break;
  }
  // The window and the info box both come here, as each needs a display.
  if (has_display) return std::nullopt;
  print(stderr, text_of(kNoDisplayLine) + u'\n');
  return kExitNoDisplay;
}

}  // namespace mk61x::ui
