#pragma once
// The window's own parts of a session: each a section of the state file beside the
// calculator's own (calculator/state_file.h, docs/state-file.md), one row of the table in
// window_session.cpp. A part of the window that a session should bring back is one more row
// there.
//
//   "window"           the window's position
//   "program_editor"   the program text as typed, its file and whether it changed since
//   "register_editor"  the register text as typed, its file and whether the calculator holds it
//   "controls"         the step box, the stack boxes, the Input field, the Output label, the
//                      angle unit and the four check boxes, and the machine's step and stack
//                      they went with: a state that mk61x-cli ran on since shows its own
//   "breakpoints"      the listing's breakpoints, one object a step, with its condition
//   "watches"          the registers a run watches, with the line each was chosen on
//   "keypad"           the keypad's mode, АВТ or ПРГ
#include <QJsonObject>
#include <QString>

#include "calculator/state_file.h"

namespace mk61x::ui {

class WindowFace;

// The window's sections as they are now, each by its name, with `state` the calculator's as
// it is now. On the window's thread.
QJsonObject capture_window(WindowFace& face, const StateFile& state);

// The window's sections as the state file carries them: each a JSON value's text.
StateSections window_sections_text(const QJsonObject& sections);

// The first fault of the window's sections in `state`, naming the field ("controls.angle:
// ..."), or the empty text when every section the window knows reads well.
QString check_window(const StateFile& state);

// Puts the checked state on the window, after the calculator has taken it: the window's own
// sections where the state has them; where it has none (a state that mk61x-cli wrote), the
// program editor gets the text the program was stored from, the boxes the machine's step and
// stack, the radio buttons its angle unit, and the register editor the register view; and
// where the machine has run on since the window's sections were written (mk61x-cli ran from
// a session), the boxes and the register editor show the machine. The listing is left to the caller,
// which lists it once the window shows.
void restore_window(WindowFace& face, const StateFile& state);

}  // namespace mk61x::ui
