// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts fitted to their boxes whatever font Fontconfig gives: a text too large for its box
// at the designed size is drawn smaller, never cut off.
#include <QFont>
#include <QSizeF>
#include <QString>

class QPaintDevice;
class QWidget;

namespace luach {

// The largest font no larger than `font` in which `text`, laid out with `flags` (alignment
// and Qt::TextWordWrap), fits a box of `box` on `device` (nullptr: the screen); at least
// a third of the size.
QFont FitFont(const QFont& font, const QString& text, const QSizeF& box, int flags,
              QPaintDevice* device = nullptr);

// Every label and text box under `root` that carries its designed size in points (the
// "points" property) takes that size times `zoom`, or less where its text needs less.
void FitTexts(QWidget* root, double zoom);

}  // namespace luach
