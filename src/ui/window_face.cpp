#include "ui/window_face.h"

#include "ui/calculator_view.h"
#include "ui/clock.h"
#include "ui/debugger.h"
#include "ui/debugger_keys.h"
#include "ui/listing_marks.h"
#include "ui/listing_menu.h"
#include "ui/engine_transfers.h"
#include "ui/error_blinker.h"
#include "ui/file_buttons.h"
#include "ui/keypad.h"
#include "ui/listing_clipboard.h"
#include "ui/main_window.h"
#include "ui/run_control.h"

namespace mk61x::ui {

WindowFace::WindowFace(Calculator& calculator)
    : window_(std::make_unique<MainWindow>()),
      view_(new CalculatorView(calculator, *window_)),
      error_blinker_(new ErrorBlinker(*window_->controls().banner_label, window_.get())),
      run_control_(std::make_unique<RunControl>(calculator, *window_, *view_)),
      clock_(new Clock(*window_->controls().clock_label, &QTime::currentTime, window_.get())),
      file_buttons_(new FileButtons(*window_)),
      transfers_(new EngineTransfers(calculator, *window_, *view_, *error_blinker_)),
      clipboard_(new ListingClipboard(*window_)),
      debugger_(new Debugger(calculator, *window_, *view_, *run_control_, transfers_->marks())),
      keypad_(new Keypad(calculator, *window_, *view_, *run_control_)) {
  new DebuggerKeys(*debugger_, *window_);
  new ListingMenu(*window_->controls().listing_box, view_->listing_marks(), *debugger_);
  QObject::connect(view_, &CalculatorView::error_blinker_start_requested, error_blinker_, &ErrorBlinker::start);
  QObject::connect(view_, &CalculatorView::error_blinker_stop_requested, error_blinker_, &ErrorBlinker::stop);
}

WindowFace::~WindowFace() = default;

void WindowFace::show() {
  window_->show();
  view_->build_listing();
}

}  // namespace mk61x::ui
