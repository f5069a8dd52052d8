// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the calendar window needs of the whole process, set once after the QApplication is
// made: by the program's main(), and by the main() of every test and benchmark that makes
// a window.

namespace luach {

// "MS Sans Serif" and "MS Serif" mapped onto installed Hebrew fonts, and the style's
// picture cache bounded.
void SetUpQt();

}  // namespace luach
