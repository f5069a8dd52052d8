// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/month_page.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "support/ymd.h"

namespace luach {
namespace {

constexpr QRgb kOutside = qRgb(0, 255, 0);

QImage PagePicture(const WindowModel& m) {
  QImage image(1600, 1600, QImage::Format_RGB32);
  image.fill(kOutside);
  QPainter p(&image);
  PaintMonthPage(p, QRectF(0, 0, image.width(), image.height()), m, PaperInks());
  p.end();
  return image;
}

// The page's white rectangle within the picture.
QRect Paper(const QImage& image) {
  QRect r;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); x += 4)
      if (image.pixel(x, y) != kOutside) r |= QRect(x, y, 1, 1);
  return r;
}

WindowModel Showing(Date today, int month, int year) {
  WindowModel m(FixedClock(today), toHebDate);
  m.Form1_Load();
  m.ShowMonth(month, year);
  return m;
}

TEST(MonthPage, NoTodayTint) {
  const WindowModel m = Showing(Ymd(2006, 11, 30), 11, 2006);
  ASSERT_EQ(m.grid.cells[32].dColor, kTodayTint);  // the window tints today
  const QImage page = PagePicture(m);
  int tinted = 0;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x)
      tinted += QColor(page.pixel(x, y)) == ToQColor(kTodayTint);
  EXPECT_EQ(tinted, 0);
}

TEST(MonthPage, OnlyTheWeeksTheMonthHas) {
  struct Case {
    int month, year, rows;
  } cases[] = {{8, 2009, 6}, {11, 2006, 5}, {2, 2009, 4}};
  for (const Case& c : cases) {
    const QRect paper = Paper(PagePicture(Showing(Ymd(2006, 11, 30), c.month, c.year)));
    // The page is the header (1080 twips) and the weeks (1085 each, the last without its gap).
    const double expected = 7920.0 / (1080 + 1085 * c.rows - 50);
    EXPECT_NEAR(double(paper.width()) / paper.height(), expected, 0.01) << c.month << "/" << c.year;
  }
}

// On the page the header's ink ends where the grid's edge lines end, not past them.
TEST(MonthPage, HeaderInkEndsAtTheGridsRightEdge) {
  const QImage page = PagePicture(Showing(Ymd(2006, 11, 30), 11, 2006));
  const QRect paper = Paper(page);
  const double pxPerTwip = paper.width() / 7920.0;
  const int headerBottom = paper.top() + int(1080 * pxPerTwip) - 2;
  QRect header, grid;
  for (int y = paper.top(); y <= paper.bottom(); ++y)
    for (int x = paper.left(); x <= paper.right(); ++x)
      if (QColor(page.pixel(x, y)).lightness() < 200)
        (y < headerBottom ? header : grid) |= QRect(x, y, 1, 1);
  ASSERT_FALSE(header.isEmpty());
  ASSERT_FALSE(grid.isEmpty());
  EXPECT_LE(header.right(), grid.right());
  // Text4's letters end within the box's inset of the edge (30 twips) and a glyph's bearing.
  EXPECT_GE(header.right(), grid.right() - 60 * pxPerTwip);
  EXPECT_GE(header.left(), grid.left());
  EXPECT_LE(header.left(), grid.left() + 60 * pxPerTwip);
}

}  // namespace
}  // namespace luach
