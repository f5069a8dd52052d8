// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether any installed font has Hebrew letters: without one every Hebrew text is blank.
#include <QString>
#include <optional>

class QWidget;

namespace luach {

// Empty when Fontconfig offers a font with Hebrew letters; else one line that says so and
// names a package that brings one.
std::optional<QString> MissingHebrewFont();
// Opens a message box (object name "NoHebrewFont") over `parent` with that line; in Latin
// letters, which are the only ones the box can show then.
void ShowNoHebrewFont(QWidget* parent, const QString& line);

}  // namespace luach
