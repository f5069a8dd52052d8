// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What screen readers call the window's controls, and the tooltips on its tools.

class QWidget;

namespace luach {

// Gives the controls of the layout inside `form` their accessible names, saying what each
// one does, and the tools their tooltips (with their keys, where they have one).
void NameControls(QWidget& form);

}  // namespace luach
