// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/window_settings.h"

#include <QGuiApplication>
#include <QScreen>

namespace luach {

namespace {
const char* const kSize = "window/size";
const char* const kPosition = "window/position";
const char* const kMaximised = "window/maximised";
}  // namespace

WindowPlace ReadWindowPlace(const QSettings& settings, const QSize& minimum) {
  WindowPlace place;
  if (settings.status() != QSettings::NoError) return place;
  const QVariant maximised = settings.value(kMaximised);
  if (maximised.typeId() == QMetaType::Bool)
    place.maximised = maximised.toBool();
  else if (maximised.typeId() == QMetaType::QString &&
           (maximised == "true" || maximised == "false"))
    place.maximised = maximised == "true";
  const QVariant size = settings.value(kSize), position = settings.value(kPosition);
  if (size.typeId() != QMetaType::QSize || position.typeId() != QMetaType::QPoint) return place;
  const QRect normal(position.toPoint(), size.toSize());
  if (normal.width() < minimum.width() || normal.height() < minimum.height() ||
      normal.width() > 100000 || normal.height() > 100000)
    return place;
  // Kept only when its top left corner lies on one of the screens now attached.
  for (const QScreen* s : QGuiApplication::screens())
    if (s->availableGeometry().contains(normal.topLeft())) place.normal = normal;
  return place;
}

void WriteWindowPlace(QSettings& settings, const QWidget& window) {
  const QRect normal = window.isMaximized() ? window.normalGeometry() : window.geometry();
  if (normal.isValid()) {
    settings.setValue(kSize, normal.size());
    settings.setValue(kPosition, normal.topLeft());
  }
  settings.setValue(kMaximised, window.isMaximized());
  settings.sync();
}

void ShowAt(QWidget& window, const WindowPlace& place) {
  if (!place.normal.isNull()) {
    // A size larger than the screen it is on is cut down to that screen.
    QRect r = place.normal;
    if (const QScreen* s = QGuiApplication::screenAt(r.topLeft())) {
      const QRect avail = s->availableGeometry();
      r.setSize(r.size().boundedTo(avail.size()));
    }
    window.resize(r.size());
    window.move(r.topLeft());
  }
  if (place.maximised)
    window.showMaximized();
  else
    window.show();
}

}  // namespace luach
