#pragma once
// The "Copy" button: the listing box's lines on the clipboard, each followed by CR LF,
// replacing what was there; an empty listing box leaves the clipboard empty.
#include <QObject>

namespace mk61x::ui {

class MainWindow;

// The clipboard format of the copied listing: the cp1251 bytes, as a plain 8-bit text.
inline constexpr char kCp1251TextMime[] = "text/plain;charset=windows-1251";

class ListingClipboard : public QObject {
  Q_OBJECT
 public:
  // The window's child.
  explicit ListingClipboard(MainWindow& window);

  void copy_listing();

 private:
  MainWindow& window_;
};

}  // namespace mk61x::ui
