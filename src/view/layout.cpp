// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/layout.h"

#include "annotate/grid.h"
#include "model/window_model.h"

namespace luach {

namespace {

constexpr Qt::Alignment kLeft = Qt::AlignLeft, kRight = Qt::AlignRight, kCentre = Qt::AlignHCenter;
constexpr QColor kDarkRed(128, 0, 0), kDarkBlue(0, 0, 192), kRed(255, 0, 0), kBlue(0, 0, 255),
    kLightYellow(255, 255, 128);

// A header label's text: a member of the model, or of its grid.
template <auto field>
const std::string& Of(const WindowModel& m) {
  return m.*field;
}
template <auto field>
const std::string& OfGrid(const WindowModel& m) {
  return m.grid.*field;
}

}  // namespace

QFont LuachFont(const char* family, double points, bool bold) {
  QFont f(QString::fromLatin1(family));
  f.setPointSizeF(points);
  f.setBold(bold);
  return f;
}

using M = WindowModel;
using G = Grid;
// clang-format off
constexpr std::array<HeaderLabel, kHeaderLabels> kHeader = {{
    // name     left, top; width × height   align  size  colour     RTL    caption, model text
    {"Text1",     {1800, 0, 1215, 375},   kLeft,  13.5, kDarkRed,  false, {}, Of<&M::Text1>},
    {"Text4",     {8505, 0, 1215, 375},   kRight, 13.5, kDarkBlue, true,  {}, Of<&M::Text4>},
    {"txtPesach", {1800, 360, 855, 255},  kLeft,  8.25, {},        false, {}, Of<&M::txtPesach>},
    {"Label3(2)", {2760, 360, 495, 255},  kLeft,  8.25, {},        true,  "פסח", nullptr},
    {"txtT",      {3240, 360, 1095, 255}, kRight, 8.25, {},        false, {}, Of<&M::txtT>},
    {"Label3(0)", {4440, 360, 1095, 255}, kLeft,  8.25, {},        true,  "ראש השנה", nullptr},
    // The year's length and type read as one phrase ("שנה מעוברת כסידרה 384 ימים") that
    // ends, like Text4 above it, at the grid's right edge (9720) rather than 375 twips past
    // it: the four labels keep their spacing and move left together.
    {"Label2",    {7065, 360, 495, 255},  kRight, 8.25, {},        true,  "ימים", nullptr},
    {"Text3",     {7665, 360, 495, 255},  kLeft,  8.25, {},        false, {}, Of<&M::Text3>},
    // Text3 and Text5 overlap: the number of days and the right-aligned year type show
    // together.
    {"Text5",     {7665, 360, 1575, 255}, kRight, 8.25, {},        true,  {}, OfGrid<&G::Text5>},
    {"Label3(1)", {9345, 360, 375, 255},  kLeft,  8.25, {},        true,  {}, OfGrid<&G::Label3_1>},
}};
// clang-format on

std::string_view HeaderText(const WindowModel& m, const HeaderLabel& h) {
  return h.text ? std::string_view(h.text(m)) : h.caption;
}

using enum Kind;
// clang-format off
constexpr std::array<Control, kControlCount> kControls = {{
    // Year and month controls.
    {.name = "Label15", .kind = kLabel, .twips = {480, 600, 975, 495},
     .text = "משנת  1601 ועד 2230", .align = kCentre, .ink = kRed},
    {.name = "Frame1", .kind = kFrame, .twips = {480, 1080, 855, 2055}},
    {.name = "Command9", .kind = kButton, .twips = {120, 240, 615, 375}, .text = "שנה",
     .frame = "Frame1"},
    {.name = "Text7", .kind = kBox, .twips = {120, 720, 615, 285}, .frame = "Frame1"},
    {.name = "Command10", .kind = kButton, .twips = {120, 1560, 615, 375}, .frame = "Frame1"},
    {.name = "Command3", .kind = kButton, .twips = {10800, 1080, 615, 375}, .text = "+",
     .points = 13.5},
    {.name = "Label9", .kind = kLabel, .twips = {10800, 1440, 615, 255}, .text = "חודש",
     .points = 12, .bold = true, .align = kCentre},
    {.name = "Command4", .kind = kButton, .twips = {10800, 1755, 615, 375}, .text = "-",
     .points = 13.5},
    {.name = "Command5", .kind = kButton, .twips = {10800, 2520, 615, 375}, .text = "+",
     .points = 13.5},
    {.name = "Label10", .kind = kLabel, .twips = {10800, 2880, 615, 255}, .text = "שנה",
     .points = 12, .bold = true, .align = kCentre},
    {.name = "Command6", .kind = kButton, .twips = {10800, 3195, 615, 375}, .text = "-",
     .points = 13.5},
    {.name = "Command7", .kind = kButton, .twips = {480, 7560, 855, 375}, .text = "סיום"},

    // Day count. The hints stand below their boxes (7680 + 285), in Hebrew.
    {.name = "Label4", .kind = kLabel, .twips = {7680, 7680, 2055, 255},
     .text = "חישוב מספר ימים מתאריך", .align = kRight},
    {.name = "txtTo(0)", .kind = kBox, .twips = {6600, 7680, 975, 285}, .align = kRight,
     .back = kLightYellow},
    {.name = "Label13", .kind = kLabel, .twips = {6600, 7965, 975, 255}, .text = "יום/חודש/שנה",
     .align = kCentre, .rightToLeft = true},
    {.name = "Label5", .kind = kLabel, .twips = {6120, 7680, 375, 255}, .text = "עד",
     .align = kRight},
    {.name = "txtTo(1)", .kind = kBox, .twips = {5040, 7680, 975, 285}, .align = kRight,
     .back = kLightYellow},
    {.name = "Label12", .kind = kLabel, .twips = {5040, 7965, 975, 255}, .text = "יום/חודש/שנה",
     .align = kCentre, .rightToLeft = true},
    // In the Hebrew fonts "=" is a short dash pair that shrinks to a dot at the labels' size
    // on a button this low; DejaVu's wide bars at the size of the other sign buttons stay
    // clear.
    {.name = "Command1", .kind = kButton, .twips = {4320, 7680, 615, 255}, .text = "=",
     .points = 13.5, .family = "DejaVu Sans"},
    // The result box stands on the row of the two date boxes (7680), not 30 twips above it.
    {.name = "txtTo(2)", .kind = kBox, .twips = {3000, 7680, 1095, 285}, .align = kRight,
     .back = kLightYellow},
    {.name = "Label6", .kind = kLabel, .twips = {2400, 7680, 495, 255}, .text = "ימים",
     .align = kRight},

    // Conversion.
    {.name = "Frame2", .kind = kFrame, .twips = {10080, 4320, 1335, 1815}, .text = "המרת תאריך",
     .rightToLeft = true},
    {.name = "Text8", .kind = kBox, .twips = {120, 240, 1095, 285}, .frame = "Frame2"},
    {.name = "Command11", .kind = kButton, .twips = {120, 600, 1095, 375}, .text = "חשב",
     .frame = "Frame2"},
    // Its colours are the title bar's, inverted (view/inks).
    {.name = "Label16", .kind = kOpaque, .twips = {120, 1080, 1095, 615}, .align = kCentre,
     .frame = "Frame2"},

    // Links (Label11's caption is the site's), the picture and the version.
    {.name = "Label8", .kind = kLink, .twips = {9960, 6480, 1575, 495},
     .text = "הסברים על הלוח העברי", .points = 9.75, .align = kRight, .ink = kBlue},
    {.name = "Label7", .kind = kLink, .twips = {9960, 7080, 1575, 495},
     .text = "מוזמנים לבקר באתר פלדורי", .points = 9.75, .align = kRight, .ink = kBlue,
     .pointer = true},
    {.name = "Label11", .kind = kLink, .twips = {10080, 7560, 1575, 495}, .points = 9.75,
     .align = kLeft, .ink = kBlue, .pointer = true},
    {.name = "Image1", .kind = kPicture, .twips = {11040, 7560, 495, 495}},
    {.name = "Label14", .kind = kLabel, .twips = {10680, 8040, 855, 255}, .align = kLeft},

    // Weekday headings, Sunday on the left.
    {.name = "label1(0)", .kind = kLabel, .twips = {0, 600, 0, 375}, .text = kWeekdayLetters[0],
     .points = 13.5, .align = kCentre},
    {.name = "label1(1)", .kind = kLabel, .twips = {0, 600, 0, 375}, .text = kWeekdayLetters[1],
     .points = 13.5, .align = kCentre},
    {.name = "label1(2)", .kind = kLabel, .twips = {0, 600, 0, 375}, .text = kWeekdayLetters[2],
     .points = 13.5, .align = kCentre},
    {.name = "label1(3)", .kind = kLabel, .twips = {0, 600, 0, 375}, .text = kWeekdayLetters[3],
     .points = 13.5, .align = kCentre},
    {.name = "label1(4)", .kind = kLabel, .twips = {0, 600, 0, 375}, .text = kWeekdayLetters[4],
     .points = 13.5, .align = kCentre},
    {.name = "label1(5)", .kind = kLabel, .twips = {0, 600, 0, 375}, .text = kWeekdayLetters[5],
     .points = 13.5, .align = kCentre},
    {.name = "label1(6)", .kind = kLabel, .twips = {0, 600, 0, 375}, .text = kWeekdayLetters[6],
     .points = 13.5, .align = kCentre},

    // The first cell.
    {.name = "d(0)", .kind = kDayBox, .twips = {1800, 1080, 435, 300}, .points = 9.75,
     .bold = true, .align = kRight, .ink = kDarkRed},
    {.name = "dh(0)", .kind = kDayBox, .twips = {2115, 1080, 795, 300}, .points = 9.75,
     .bold = true, .align = kRight, .rightToLeft = true},
    {.name = "hodaa(0)", .kind = kOpaque, .twips = {1800, 1440, 1110, 735}, .align = kRight,
     .family = kSerif},
}};
// clang-format on
static_assert(kControls.back().name != nullptr, "a row for every control");

Control HeaderControl(const HeaderLabel& h, const WindowModel& m) {
  return {.name = h.name,
          .kind = Kind::kLabel,
          .twips = h.twips,
          .text = HeaderText(m, h),
          .points = h.points,
          .align = h.align,
          .ink = h.color};
}

}  // namespace luach
