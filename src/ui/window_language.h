#pragma once
// The window speaks Russian, as its captions do, whatever the system's language: its own
// messages are written in English in the code (the source texts) and shown through the
// Russian translation built into the program from translations/mk61x_ru.ts; Qt's own texts
// (the file dialogs, an editor's context menu) through Qt's Russian translation, installed
// with Qt (Debian's qt6-translations-l10n).
class QCoreApplication;

namespace mk61x::ui {

// Installs the built-in Russian translation on `application`, and Qt's own where it is
// installed; false when the built-in one is missing from the program.
bool use_window_language(QCoreApplication& application);

// Whether Qt's own Russian translation was found and installed.
bool qt_speaks_russian();

}  // namespace mk61x::ui
