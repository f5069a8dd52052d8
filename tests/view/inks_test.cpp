// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/inks.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QStyle>

#include "support/palettes.h"

namespace luach {
namespace {

// The backgrounds the calendar names: the cells' white, today's tint, the mourning grey,
// the light, festival and Shabbat pinks; then the window's grey and the day-count yellow.
constexpr Rgb kCellBacks[] = {
    kWhite, kTodayTint, {214, 214, 214}, {255, 237, 238}, {255, 200, 200}};

QPalette Light() {
  // Fusion's light palette, as Qt's own style hands it over.
  QPalette p(QColor(239, 239, 239), QColor(239, 239, 239));
  p.setColor(QPalette::WindowText, Qt::black);
  p.setColor(QPalette::ButtonText, Qt::black);
  p.setColor(QPalette::Base, Qt::white);
  p.setColor(QPalette::Text, Qt::black);
  p.setColor(QPalette::Highlight, QColor(48, 140, 198));
  p.setColor(QPalette::HighlightedText, Qt::white);
  return p;
}

TEST(Inks, LightPaletteKeepsTheCalendarsColoursExactly) {
  const Inks k = InksFor(Light());
  EXPECT_FALSE(k.dark);
  for (Rgb c : kCellBacks) EXPECT_EQ(k.Back(c), ToQColor(c));
  EXPECT_EQ(k.grey, QColor(224, 224, 224));
  EXPECT_EQ(k.dayCountBack, QColor(255, 255, 128));
  // Named inks that read well stay as named.
  for (Rgb c : {kDarkRed, kDarkBlue, kLinkBlue}) EXPECT_EQ(k.Ink(c, k.grey), ToQColor(c));
  EXPECT_EQ(k.DayNumber(QColor(Qt::white)), QColor(128, 0, 0));
}

TEST(Inks, DarkPaletteGivesDarkTwinsOfTheSameHue) {
  const Inks k = InksFor(DarkPalette());
  EXPECT_TRUE(k.dark);
  for (Rgb c : {kWhite, kTodayTint, Rgb{214, 214, 214}, Rgb{255, 237, 238}, Rgb{255, 200, 200},
                kWindowGrey, kDayCountYellow}) {
    const QColor light = ToQColor(c), twin = k.Back(c);
    EXPECT_LE(twin.lightnessF(), 0.31) << twin.name().toStdString();
    if (light.hslSaturationF() > 0.1) {
      EXPECT_NEAR(twin.hslHueF(), light.hslHueF(), 0.02) << light.name().toStdString();
    } else {
      EXPECT_LT(twin.hslSaturationF(), 0.1);
    }
  }
  // The cells keep apart: a festival's pink is not a plain day's dark.
  EXPECT_NE(k.Back({255, 200, 200}), k.Back(kWhite));
  EXPECT_NE(k.Back(kTodayTint), k.Back(kWhite));
  EXPECT_NE(k.Back({214, 214, 214}), k.Back(kWhite));
}

// Every text on every background it can stand on, under both palettes, reads as body text;
// the chosen day's outline stands out on every cell.
TEST(Inks, EveryPairReadsUnderEitherPalette) {
  for (const QPalette& palette : {Light(), DarkPalette()}) {
    const Inks k = InksFor(palette);
    const char* which = k.dark ? "dark" : "light";
    for (Rgb cell : kCellBacks) {
      const QColor back = k.Back(cell);
      EXPECT_GE(Contrast(k.DayNumber(back), back), kMinContrast) << which;
      EXPECT_GE(Contrast(k.HebrewDay(back), back), kMinContrast) << which;
      EXPECT_GE(Contrast(k.Note(back), back), kMinContrast) << which;
      EXPECT_GE(Contrast(k.outline, back), kMinMarkContrast)
          << which << " " << back.name().toStdString();
    }
    EXPECT_GE(Contrast(k.outline, k.grey), kMinMarkContrast) << which;
    for (Rgb ink : {kDarkRed, kDarkBlue, kRangeRed, kLinkBlue})
      EXPECT_GE(Contrast(k.Ink(ink, k.grey), k.grey), kMinContrast) << which;
    EXPECT_GE(Contrast(k.onGrey, k.grey), kMinContrast) << which;
    EXPECT_GE(Contrast(k.dayCount, k.dayCountBack), kMinContrast) << which;
    EXPECT_GE(Contrast(k.conversion, k.conversionBack), kMinContrast) << which;
  }
}

TEST(Inks, ReadableKeepsTheHueAndReachesTheRatio) {
  struct Case {
    QColor ink, back;
  } cases[] = {
      {QColor(255, 0, 0), QColor(224, 224, 224)},  // the range label: 3.0 as named
      {QColor(48, 140, 198), Qt::white},           // a title-bar blue: 3.7
      {QColor(21, 83, 158), QColor(45, 45, 45)},   // the same on a dark cell
      {QColor(128, 128, 128), QColor(140, 140, 140)},
  };
  for (const Case& c : cases) {
    const QColor r = Readable(c.ink, c.back);
    EXPECT_GE(Contrast(r, c.back), kMinContrast) << c.ink.name().toStdString();
    if (c.ink.hslSaturationF() > 0.25) {
      EXPECT_NEAR(r.hslHueF(), c.ink.hslHueF(), 0.02);
    }
  }
  EXPECT_NEAR(Contrast(Qt::black, Qt::white), 21.0, 1e-9);
  EXPECT_NEAR(Contrast(QColor(255, 0, 0), QColor(224, 224, 224)), 3.0, 0.05);
}

TEST(Inks, PaperIsLight) {
  const Inks k = PaperInks();
  EXPECT_FALSE(k.dark);
  EXPECT_EQ(k.Back(kWhite), QColor(Qt::white));
}

}  // namespace
}  // namespace luach
