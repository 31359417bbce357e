#pragma once
// Makes one control of the window from its row of the control table: kind, place, font and
// colour, text, tool tip and initial state. The tab order spans several controls and is
// set by the window once all exist.
#include <QWidget>

#include "ui/control_row.h"

namespace mk61x::ui {

QWidget* make_control(const ControlRow& spec, QWidget* parent);

}  // namespace mk61x::ui
