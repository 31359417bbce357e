#pragma once
// The texts the status label and the banner show, shared by the run control, the
// transfers and the blinker.
#include <QString>

namespace mk61x::ui {

// StatusLabel while the engine or the assembler is busy.
inline QString busy_status() { return QStringLiteral("вычисляю..."); }
// StatusLabel with no step count to show.
inline QString no_status() { return QStringLiteral("-"); }
// BannerLabel while a program transfer is in progress.
inline QString wait_banner() { return QStringLiteral("Ждите!"); }
// BannerLabel in the blinker's on phase.
inline QString error_banner() { return QStringLiteral("Error"); }

}  // namespace mk61x::ui
