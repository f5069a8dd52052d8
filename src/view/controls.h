// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The layout's rows as Qt widgets, and the setters the window repaints them with.
#include <QPalette>
#include <QPixmap>
#include <QString>

#include "view/layout.h"

class QObject;
class QWidget;

namespace luach {

// A widget of the row's kind inside `parent`, with its name, caption, font (its size at
// zoom 1 kept in the "points" property), colours and direction; not yet placed. `filter`
// sees the events of the buttons (Enter), the text boxes (focus, Home) and the links.
QWidget* MakeControl(const Control& c, QWidget* parent, QObject* filter);

// A colour of a control's palette, set only when it changes.
void SetColor(QWidget* w, QPalette::ColorRole role, const QColor& c);
// A background and the text on it in one palette change: each change makes Qt work out the
// window's opaque area again.
void SetColors(QWidget* w, QPalette::ColorRole back, const QColor& b, QPalette::ColorRole text,
               const QColor& t);
// Setting a text relayouts the control even when the text is the same.
template <class W>
void SetText(W* w, const QString& text) {
  if (w->text() != text) w->setText(text);
}

// A small calendar page, drawn without text so that painting it loads no font: the
// picture beside the site link.
QPixmap CalendarPicture(int size);

}  // namespace luach
