/*
 * Builds the window first and then the parts that work on it, each of which takes the window or
 * one of its labels, so the order of the members matters. Showing the window comes before its
 * listing is built.
 */
#include "ui/session.h"

#include "ui/clock.h"
#include "ui/engine_transfers.h"
#include "ui/error_blinker.h"
#include "ui/file_buttons.h"
#include "ui/main_window.h"
#include "ui/run_control.h"

namespace mk61x::ui {

Session::Session()
    : window_(std::make_unique<MainWindow>()),
      run_control_(std::make_unique<RunControl>(*window_)),
      error_blinker_(new ErrorBlinker(*window_->controls().banner_label, window_.get())),
      clock_(new Clock(*window_->controls().clock_label, &QTime::currentTime, window_.get())),
      file_buttons_(new FileButtons(*window_)),
      transfers_(new EngineTransfers(*window_, *error_blinker_)) {
  // The window only emits these requests; the blinker, itself made from the window's label, is
  // tied to them here.
  QObject::connect(window_.get(), &MainWindow::error_blinker_start_requested, error_blinker_, &ErrorBlinker::start);
  QObject::connect(window_.get(), &MainWindow::error_blinker_stop_requested, error_blinker_, &ErrorBlinker::stop);
}

Session::~Session() = default;

void Session::show() {
  window_->show();
  window_->build_listing();
}

}  // namespace mk61x::ui
