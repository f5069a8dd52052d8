// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/inks.h"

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

}  // namespace

double Contrast(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor Readable(const QColor& ink, const QColor& background) {
  if (Contrast(ink, background) >= kMinContrast) return ink;
  // The desktop's colour was meant for another background. A grey becomes black or white;
  // a colour keeps its hue and moves its lightness (toward black on a light background,
  // toward white on a dark one) until it reads as well as ordinary body text.
  const bool darken = Luminance(background) > 0.18;
  const QColor extreme = darken ? QColor(Qt::black) : QColor(Qt::white);
  QColor c = ink.toHsl();
  if (c.hslSaturationF() < 0.25) return extreme;
  constexpr double kBodyText = 4.5;
  for (int step = 0; step < 40 && Contrast(c, background) < kBodyText; ++step) {
    const double l = c.lightnessF() + (darken ? -0.025 : 0.025);
    c.setHslF(c.hslHueF(), c.hslSaturationF(), std::clamp(l, 0.0, 1.0));
  }
  return Contrast(c, background) >= kMinContrast ? c.toRgb() : extreme;
}

QColor Inks::HebrewDay(const QColor& cell) const {
  return Readable(system.color(QPalette::Active, QPalette::Highlight), cell);
}

QColor Inks::Note(const QColor& cell) const {
  return Readable(system.color(QPalette::Active, QPalette::WindowText), cell);
}

Inks InksFor(const QPalette& system) {
  Inks k;
  k.system = system;
  k.onGrey = Readable(system.color(QPalette::Active, QPalette::ButtonText), k.grey);
  k.dayCount = Readable(system.color(QPalette::Active, QPalette::Text), QColor(255, 255, 128));
  // The converted date shows the title bar inverted: its text colour as the background,
  // its colour as the text.
  k.conversionBack = system.color(QPalette::Active, QPalette::HighlightedText);
  k.conversion = Readable(system.color(QPalette::Active, QPalette::Highlight), k.conversionBack);
  return k;
}

}  // namespace luach
