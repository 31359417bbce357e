#include "ui/window_pictures.h"

namespace mk61x::ui {
namespace {

QPixmap from_xpm(std::string_view text) {
  QPixmap picture;
  picture.loadFromData(reinterpret_cast<const uchar*>(text.data()), static_cast<uint>(text.size()), "XPM");
  return picture;
}

}  // namespace

QPixmap window_icon() { return from_xpm(resources::window_icon_xpm()); }
QPixmap fetch_picture() { return from_xpm(resources::fetch_picture_xpm()); }

}  // namespace mk61x::ui
