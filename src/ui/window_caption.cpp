#include "ui/window_caption.h"

namespace mk61x::ui {

QString window_caption() {
  return QStringLiteral("mk61x \u2014 MK-61 programmable calculator, version " MK61X_VERSION ", " MK61X_RELEASE_DATE);
}

QString task_bar_title() { return QStringLiteral("mk61x " MK61X_VERSION); }

}  // namespace mk61x::ui
