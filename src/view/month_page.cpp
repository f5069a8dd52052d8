// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/month_page.h"

#include <QBuffer>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <cerrno>

#include "model/month_browser.h"
#include "model/month_heading.h"
#include "view/fit_text.h"
#include "view/qt_text.h"

namespace luach {

namespace {

// Where the page names the Hebrew months, between the Gregorian month and the Hebrew year.
constexpr QRect kHebrewMonthsTwips(3030, 0, 5460, 375);  // centred over the grid

// The rows a month takes: four to six weeks.
int RowsOf(const Grid& g) {
  int rows = 6;
  while (rows > 4 && g.cells[static_cast<std::size_t>(rows - 1) * 7].d.empty()) --rows;
  return rows;
}

// Ink may reach a glyph's last pixel column; this much room keeps it inside the box.
constexpr int kInsetTwips = 30;

}  // namespace

void PaintMonthPage(QPainter& p, const QRectF& target, const WindowModel& m, const Inks& desktop) {
  // Paper is white whatever the desktop's palette.
  const Inks inks = desktop.dark ? PaperInks() : desktop;
  // Paper keeps the month, not the day it was printed on: the cells annotated again without
  // today's tint, against the same Hebrew year and with the same days, Israel's or the
  // diaspora's.
  MonthBrowser untinted(MakeDate(1000, 1, 1), m.diaspora);
  const Grid& grid =
      untinted.Show(m.state.CurMonth, m.state.CurYear, Split(m.state.RoshDate).year).grid;
  // Only the weeks the month has: no empty sixth row.
  const int rows = RowsOf(grid);
  const QRect page(kPageTwips.left(), kPageTwips.top(), kPageTwips.width(),
                   NoteBox((rows - 1) * 7).bottom() + 1 - kPageTwips.top());
  p.save();
  const double s = std::min(target.width() / page.width(), target.height() / page.height());
  p.translate(target.center());
  p.scale(s, s);
  p.translate(-QPointF(page.center()) - QPointF(0.5, 0.5));
  p.fillRect(page, Qt::white);

  // Fonts in twips: a point is 20 twips.
  auto font = [&](const char* family, double points, bool bold = false) {
    QFont f = LuachFont(family, points, bold);
    f.setPixelSize(qRound(points * 20));
    return f;
  };
  auto text = [&](const QRect& box, const QString& t, Qt::Alignment align, bool rtl) {
    p.setLayoutDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
    const QRect room = box.adjusted(kInsetTwips / 2, 0, -kInsetTwips, 0);
    const int flags = static_cast<int>(align | Qt::AlignAbsolute | Qt::TextWordWrap);
    // Smaller where the font's letters need more room than the box has, never cut off.
    const QFont designed = p.font();
    p.setFont(FitFont(designed, t, room.size(), flags));
    p.drawText(room, flags, t);
    p.setFont(designed);
  };

  for (const HeaderLabel& h : kHeader) {
    p.setFont(font(kSans, h.points));
    p.setPen(h.color.isValid() ? h.color : Readable(inks.onGrey, Qt::white));
    text(h.twips, Q(HeaderText(m, h)), h.align | Qt::AlignTop, h.rightToLeft);
  }
  p.setFont(font(kSans, 11));
  p.setPen(inks.Ink(kDarkBlue, Qt::white));
  text(kHebrewMonthsTwips,
       Q(HebrewMonthsHeading(m, m.converter() ? m.converter() : HebrewDateText(toHebDate))),
       Qt::AlignHCenter | Qt::AlignTop, true);
  p.setFont(font(kSans, 13.5));
  p.setPen(Readable(inks.onGrey, Qt::white));
  for (int k = 0; k < 7; ++k)
    text(HeadingBox(k), Q(kWeekdayLetters[k]), Qt::AlignHCenter | Qt::AlignTop, false);

  const QFont day = font(kSans, 9.75, true);
  const QFont note = font(kSerif, 8.25), boldNote = font(kSerif, 8.25, true);
  const int cells = rows * 7;
  for (int i = 0; i < cells; ++i) {
    const Cell& c = grid.cells[i];
    const QColor dBack = ToQColor(c.dColor), dhBack = ToQColor(c.dhColor),
                 noteBack = ToQColor(c.hodaaColor);
    // The Hebrew-day box lies under the day box where the two overlap, as in the window.
    p.fillRect(HebrewDayBox(i), dhBack);
    p.fillRect(DayBox(i), dBack);
    p.fillRect(NoteBox(i), noteBack);
    p.setFont(day);
    p.setPen(inks.HebrewDay(dhBack));
    text(HebrewDayBox(i), Q(c.dh), Qt::AlignRight | Qt::AlignVCenter, true);
    p.setPen(inks.DayNumber(dBack));
    text(DayBox(i), Q(c.d), Qt::AlignRight | Qt::AlignVCenter, false);
    p.setFont(c.bold ? boldNote : note);
    p.setPen(inks.Note(noteBack));
    text(NoteBox(i), Q(c.hodaa), Qt::AlignRight | Qt::AlignTop, true);
  }
  // The cell edges, thin, so that white cells stand apart on white paper.
  p.setPen(QPen(QColor(160, 160, 160), 5));
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < cells; ++i) p.drawRect(DayBox(i).united(NoteBox(i)).united(HebrewDayBox(i)));
  p.restore();
}

QPageLayout MonthPageLayout() {
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                     QPageLayout::Millimeter);
}

QByteArray MonthPdf(const WindowModel& m, const Inks& inks, const QPageLayout& layout) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter pdf(&buffer);
  if (!pdf.setPageLayout(layout)) pdf.setPageLayout(MonthPageLayout());
  pdf.setResolution(1200);
  pdf.setTitle(QString::fromStdString(m.Text1));
  pdf.setCreator(QStringLiteral("Luach"));
  QPainter p;
  if (!p.begin(&pdf)) return {};
  PaintMonthPage(p, QRectF(QPointF(0, 0), QSizeF(pdf.width(), pdf.height())), m, inks);
  if (!p.end()) return {};
  return bytes;
}

std::optional<FileError> WriteMonthPdf(const QString& file, const WindowModel& m, const Inks& inks,
                                       const QPageLayout& layout) {
  const QByteArray bytes = MonthPdf(m, inks, layout);
  if (bytes.isEmpty()) return FileError{EIO, "the page could not be drawn"};
  const std::string path = QFile::encodeName(file).toStdString();
  // What a writer of this name killed before its rename left: gone first, and the room
  // it took on the disk with it.
  RemoveLeftoverTemporaries(path);
  return WriteWholeFile(path,
                        std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

QString DefaultPdfName(const WindowModel& m) {
  return QStringLiteral("luach-%1-%2.pdf")
      .arg(m.state.CurYear)
      .arg(m.state.CurMonth, 2, 10, QChar('0'));
}

}  // namespace luach
