#pragma once
// The controls' fonts. They were laid out in Arial, sized in points on a 96 dpi screen;
// Debian has no Arial, so they are drawn in Liberation Sans, whose letters have the same
// widths, at the same pixel size, so every text fits its box as it was laid out.
#include <QColor>
#include <QFont>

namespace mk61x::ui {

inline constexpr QRgb kBlack = qRgb(0, 0, 0);
inline constexpr QRgb kBlue = qRgb(0, 0, 255);
inline constexpr QRgb kRed = qRgb(255, 0, 0);

struct FontSpec {
  int size = 8;  // points at 96 dpi: size 8 is drawn 11 pixels high
  bool bold = false;
  bool italic = false;
  bool underline = false;
  QRgb colour = kBlack;  // text colour
};

inline constexpr char kDesignedFamily[] = "Arial";
inline constexpr char kDrawnFamily[] = "Liberation Sans";

// The letter height in pixels of a font of `size` points at 96 dpi.
int font_pixel_size(int size);

// The font of `spec` without its colour, which the control's palette carries.
QFont window_font(const FontSpec& spec);

}  // namespace mk61x::ui
