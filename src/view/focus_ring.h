// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A focus ring at least 2 px wide around whichever control of the window has the keyboard
// focus, in a colour that stands out on the window's background. The styles' own marks are a
// single pixel or a tint, too faint to find at a glance.
#include <QPointer>
#include <QWidget>

namespace luach {

class FocusRing : public QWidget {
  Q_OBJECT

 public:
  // Follows the focus among `window`'s descendants.
  explicit FocusRing(QWidget* window);
  void SetColor(const QColor& c);
  void SetZoom(double zoom);
  int Width() const;
  // The control the ring is drawn around, or nullptr.
  QWidget* target() const { return target_; }
  // Puts the ring around the focused control again (after the layout moved it).
  void Follow();

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QWidget> target_;
  QColor color_;
  double zoom_ = 1;
};

}  // namespace luach
