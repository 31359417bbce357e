#include "ui/listing_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>

#include "ui/main_window.h"
#include "ui/qt_text.h"

namespace mk61x::ui {

ListingClipboard::ListingClipboard(MainWindow& window) : QObject(&window), window_(window) {
  connect(window.controls().copy_button, &QPushButton::clicked, this, &ListingClipboard::copy_listing);
}

void ListingClipboard::copy_listing() {
  QClipboard* clipboard = QGuiApplication::clipboard();
  QListWidget* box = window_.controls().listing_box;
  if (box->count() == 0) {
    clipboard->clear();
    return;
  }
  QString text;
  for (int i = 0; i < box->count(); ++i) text += box->item(i)->text() + QStringLiteral("\r\n");
  auto* content = new QMimeData;
  content->setData(QString::fromLatin1(kCp1251TextMime), QByteArray::fromStdString(to_cp1251(text)));
  content->setText(text);  // for programs that read only Unicode text
  clipboard->setMimeData(content);
}

}  // namespace mk61x::ui
