/*
 * Adds lines to a list box in batches of up to 256 until a time limit is passed, then lets a
 * zero-interval single-shot timer carry on from next_ at a later turn of the event loop. fill()
 * runs the first piece itself.
 */
#include "ui/listing_fill.h"

#include <QElapsedTimer>
#include <QListWidget>
#include <utility>

#include "ui/paced_editor.h"
#include "ui/qt_text.h"

namespace mk61x::ui {
namespace {

// Lines added between two looks at the clock.
constexpr std::size_t kLinesBetweenLooks = 256;

}  // namespace

ListingFill::ListingFill(QListWidget& box) : QObject(&box), box_(box) {
  next_piece_.setSingleShot(true);
  next_piece_.setInterval(0);
  connect(&next_piece_, &QTimer::timeout, this, &ListingFill::piece);
}

void ListingFill::fill(std::vector<std::string> lines, std::function<void()> done) {
  lines_ = std::move(lines);
  next_ = 0;
  done_ = std::move(done);
  piece();
}

void ListingFill::stop() {
  next_piece_.stop();
  lines_ = {};
  done_ = nullptr;
}

void ListingFill::piece() {
  QElapsedTimer clock;
  clock.start();
  const std::vector<std::string>& lines = lines_;
  while (next_ < lines.size()) {
    QStringList piece;
    for (const std::size_t last = std::min(lines.size(), next_ + kLinesBetweenLooks); next_ < last; ++next_)
      piece << to_qstring(lines[next_]);
    box_.addItems(piece);
    if (clock.elapsed() >= PacedEditor::kPieceMs) break;
  }
  if (next_ < lines.size()) {
    next_piece_.start();
    return;
  }
  lines_ = {};
  // done_ is emptied before the call, so a callback that starts another fill() does not have its
  // new `done` wiped afterwards.
  if (std::function<void()> done = std::exchange(done_, nullptr)) done();
}

}  // namespace mk61x::ui
