#pragma once
// Every control of the main window, in creation order: a group box comes before the radio
// buttons it holds.
#include <span>

#include "ui/control_row.h"

namespace mk61x::ui {

std::span<const ControlRow> main_window_controls();

}  // namespace mk61x::ui
