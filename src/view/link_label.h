// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A label that stands for a link: it takes the focus, opens with Enter or Space, and tells
// screen readers it is a link they can press. A plain QLabel offers assistive tools no
// action at all, so a link drawn with one could not be followed without a mouse.
#include <QLabel>

namespace luach {

class LinkLabel : public QLabel {
  Q_OBJECT

 public:
  LinkLabel(const QString& text, QWidget* parent);

 signals:
  // The user asked for the link: a key, or the press action of an assistive tool. (A mouse
  // click is the window's to judge: it opens on a release over the link pressed.)
  void activated();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace luach
