#pragma once
// The command line of mk61x, read by Qt's parser: the options of the table below, a program
// FILE to load, and the single "/i" for the info box. Help, version and a wrong option are
// answered on the terminal before any display is opened, and so is a command line that wants
// a window where there is no display.
#include <QString>
#include <QStringList>
#include <optional>
#include <string_view>

namespace mk61x::ui {

// One option: mk61x --NAME (or -SHORT_NAME), and what --help says of it.
struct WindowOption {
  std::string_view name;
  std::string_view help;
  std::string_view short_name = {};
};

// Every option, in the order --help lists them. An option is one row here; the start-up asks
// WindowCommandLine::given whether it was on the command line.
inline constexpr WindowOption kWindowOptions[] = {
    {"help", "print this help and exit", "h"},
    {"version", "print the version and the licence and exit"},
    {"fresh",
     "start as at a first start: the last session is not restored but kept as a backup beside it "
     "(session.json.bak), and a new session begins"},
    {"keypad", "open the calculator's keypad beside the window"},
};

struct WindowCommandLine {
  enum class Action { Window, Info, Help, Version, UsageError };
  Action action = Action::Window;
  std::optional<QString> file;  // Window: the first argument that is no option, unless empty
  QStringList given;            // the names of the table's options that were given
  QString text;                 // Help, Version: what to print; UsageError: what is wrong
};

// True when the first argument after the program's name is exactly "/i".
bool asks_for_info(const QStringList& arguments);

// `arguments` as the command line gives them, the program's name first. Exactly "/i" as the
// first argument asks for the info box whatever follows; arguments after FILE are ignored.
WindowCommandLine read_window_command_line(const QStringList& arguments);

// Whether Qt has a display to open the window on: an X display (DISPLAY), a Wayland one
// (WAYLAND_DISPLAY) or a platform chosen by name (QT_QPA_PLATFORM, e.g. offscreen).
bool display_available();

// The one line mk61x prints, and exits 1, when it would open a window and has no display.
inline constexpr std::string_view kNoDisplayLine =
    "mk61x: there is no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); "
    "mk61x-cli runs programs without one";

// Exit codes of the answers given on the terminal.
inline constexpr int kExitNoDisplay = 1;
inline constexpr int kExitUsage = 2;

// For a command line answered on the terminal: prints the help or the version (stdout), or
// the usage error or the missing display (stderr), and gives the exit code. Nothing, and
// nothing printed, for one that opens the window or the info box on a display.
std::optional<int> answer_on_the_terminal(const WindowCommandLine& command_line, bool has_display);

}  // namespace mk61x::ui
