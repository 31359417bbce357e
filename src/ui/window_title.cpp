/*
 * Keeps the window's title and modified mark in step with the program editor's file name and its
 * document's modified flag.
 */
#include "ui/window_title.h"

#include <QPlainTextEdit>
#include <QTextDocument>

#include "ui/window_caption.h"

namespace mk61x::ui {

WindowTitle::WindowTitle(QWidget& window, QPlainTextEdit& program_editor)
    : QObject(&window), window_(window), editor_(program_editor) {
  connect(editor_.document(), &QTextDocument::modificationChanged, &window_, &QWidget::setWindowModified);
}

void WindowTitle::set_file(const QString& file_name) { restore(file_name, false); }

void WindowTitle::restore(const QString& file_name, bool modified) {
  file_ = file_name;
  window_.setWindowTitle(window_caption(file_));
  editor_.document()->setModified(modified);
  // Set directly as well: the document signals only a change of its flag, so an equal value would
  // not reach the window.
  window_.setWindowModified(modified);
}

}  // namespace mk61x::ui
