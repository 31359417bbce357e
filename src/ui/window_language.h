#pragma once
// The window speaks Russian, as its captions do, whatever the system's language: its own
// messages are written in English in the code (the source texts) and shown through the
// Russian translation built into the program from translations/mk61x_ru.ts.
class QCoreApplication;

namespace mk61x::ui {

// Installs the built-in Russian translation on `application`; false when it is missing
// from the program.
bool use_window_language(QCoreApplication& application);

}  // namespace mk61x::ui
