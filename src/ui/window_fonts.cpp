/*
 * Turns a FontSpec into a QFont sized in pixels, so the screen's own dpi does not change it.
 */
#include "ui/window_fonts.h"

namespace mk61x::ui {

// Adding 36, half of 72, rounds to the nearest pixel: 8 gives (768 + 36) / 72 = 11.
int font_pixel_size(int size) { return (size * 96 + 36) / 72; }

QFont window_font(const FontSpec& spec) {
  QFont font(kDrawnFamily);
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(font_pixel_size(spec.size));
  font.setBold(spec.bold);
  font.setItalic(spec.italic);
  font.setUnderline(spec.underline);
  return font;
}

}  // namespace mk61x::ui
