#pragma once
// The window icon and the 16 x 16 picture of the fetch button, built in as XPM text
// (resources/window_icon.xpm, resources/fetch_program.xpm).
#include <QPixmap>
#include <string_view>

namespace mk61x::resources {
std::string_view window_icon_xpm();
std::string_view fetch_picture_xpm();
}  // namespace mk61x::resources

namespace mk61x::ui {

QPixmap window_icon();
QPixmap fetch_picture();

}  // namespace mk61x::ui
