// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/inks.h"

#include <QGuiApplication>
#include <QPalette>
#include <algorithm>
#include <cmath>

namespace luach {

namespace {

double Luminance(const QColor& c) {
  auto channel = [](double v) {
    v /= 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

// Every background the calendar names: the ones the outline and the focus ring must stand
// out on.
constexpr Rgb kCellBacks[] = {kWhite,          kTodayTint,      {214, 214, 214},
                              {255, 237, 238}, {255, 200, 200}, kWindowGrey};

// The dark twin of a light background: the same hue, the lightness turned over into the
// dark end (white becomes nearly black, a pale pink a deep rose), the saturation tempered so
// that large areas do not glare. Lighter colours stay darker, so that the cells keep their
// order of emphasis: a festival's pink stands out from white as it does by day.
QColor DarkTwin(Rgb named) {
  const QColor c = QColor(named.r, named.g, named.b).toHsl();
  const double l = std::min<double>(0.30, 0.12 + (1.0 - c.lightnessF()) * 1.1);
  const double s = std::min<double>(c.hslSaturationF(), 0.45);
  // Qt takes float components; the rounding is far below a colour step.
  return QColor::fromHslF(std::max(0.0F, c.hslHueF()), static_cast<float>(s), static_cast<float>(l))
      .toRgb();
}

}  // namespace

double Contrast(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor Readable(const QColor& ink, const QColor& background, double ratio) {
  if (Contrast(ink, background) >= ratio) return ink;
  // The colour was meant for another background. A grey becomes black or white; a colour
  // keeps its hue and moves its lightness (toward black on a light background, toward
  // white on a dark one) until it reads.
  const bool darken = Luminance(background) > 0.18;
  const QColor extreme = darken ? QColor(Qt::black) : QColor(Qt::white);
  QColor c = ink.toHsl();
  if (c.hslSaturationF() < 0.25) return extreme;
  for (int step = 0; step < 80 && Contrast(c, background) < ratio; ++step) {
    const double l = c.lightnessF() + (darken ? -0.0125 : 0.0125);
    c.setHslF(c.hslHueF(), c.hslSaturationF(), static_cast<float>(std::clamp(l, 0.0, 1.0)));
  }
  return Contrast(c, background) >= ratio ? c.toRgb() : extreme;
}

QColor Inks::Back(Rgb named) const { return dark ? DarkTwin(named) : ToQColor(named); }

QColor Inks::Ink(Rgb named, const QColor& background) const {
  return Readable(ToQColor(named), background);
}

QColor Inks::DayNumber(const QColor& cell) const { return Ink(kDarkRed, cell); }

QColor Inks::HebrewDay(const QColor& cell) const {
  return Readable(system.color(QPalette::Active, QPalette::Highlight), cell);
}

QColor Inks::Note(const QColor& cell) const {
  return Readable(system.color(QPalette::Active, QPalette::WindowText), cell);
}

Inks InksFor(const QPalette& system) {
  Inks k;
  k.system = system;
  const QColor window = system.color(QPalette::Active, QPalette::Window);
  k.dark = Luminance(window) < Luminance(system.color(QPalette::Active, QPalette::WindowText));
  k.grey = k.Back(kWindowGrey);
  k.onGrey = Readable(system.color(QPalette::Active, QPalette::ButtonText), k.grey);
  k.dayCountBack = k.Back(kDayCountYellow);
  k.dayCount = Readable(system.color(QPalette::Active, QPalette::Text), k.dayCountBack);
  // The converted date shows the title bar inverted: its text colour as the background,
  // its colour as the text. Under a dark palette that inverts to a glaring white box, so
  // there it stands on the cells' dark.
  k.conversionBack =
      k.dark ? k.Back(kWhite) : system.color(QPalette::Active, QPalette::HighlightedText);
  k.conversion = Readable(system.color(QPalette::Active, QPalette::Highlight), k.conversionBack);
  // The outline: the title-bar colour, darkened or lightened until it stands out on every
  // cell colour.
  QColor outline = system.color(QPalette::Active, QPalette::Highlight);
  for (Rgb back : kCellBacks) outline = Readable(outline, k.Back(back), kMinMarkContrast);
  bool clear = true;
  for (Rgb back : kCellBacks) clear = clear && Contrast(outline, k.Back(back)) >= kMinMarkContrast;
  k.outline = clear ? outline : (k.dark ? QColor(Qt::white) : QColor(Qt::black));
  return k;
}

Inks PaperInks() {
  // The light palette of the style, whatever the desktop's: paper is white.
  QPalette light(QColor(224, 224, 224), QColor(224, 224, 224));
  light.setColor(QPalette::WindowText, Qt::black);
  light.setColor(QPalette::ButtonText, Qt::black);
  light.setColor(QPalette::Text, Qt::black);
  light.setColor(QPalette::Base, Qt::white);
  light.setColor(QPalette::Highlight, QColor(0, 0, 128));  // the classic title-bar blue
  light.setColor(QPalette::HighlightedText, Qt::white);
  return InksFor(light);
}

}  // namespace luach
