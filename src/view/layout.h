// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calendar window's layout in twips, as tables: the header, which the window and the
// printed page share, the window's other controls, and the boxes of the grid's cells as
// the grid construction leaves them.
#include <QColor>
#include <QFont>
#include <QRect>
#include <QSize>
#include <array>
#include <string>
#include <string_view>

namespace luach {

class WindowModel;

inline constexpr char kSans[] = "MS Sans Serif";
inline constexpr char kSerif[] = "MS Serif";
QFont LuachFont(const char* family, double points, bool bold = false);

inline constexpr QSize kDesignTwips(11655, 8490);  // the window at its normal size

// The header labels, left to right as they stand in the window.
struct HeaderLabel {
  const char* name;
  QRect twips;
  Qt::Alignment align;
  double points;
  QColor color;              // invalid: the ink of labels on the window's grey
  bool rightToLeft;          // Hebrew text, laid out right to left on the page
  std::string_view caption;  // a fixed caption
  // The model's text for the label; null for a fixed caption.
  const std::string& (*text)(const WindowModel&);
};
inline constexpr int kHeaderLabels = 10;
extern const std::array<HeaderLabel, kHeaderLabels> kHeader;
// What header label `h` shows: the model's text, or its fixed caption.
std::string_view HeaderText(const WindowModel& m, const HeaderLabel& h);

// The kinds of control the window is built from.
enum class Kind {
  kLabel,    // transparent, plain text, word-wrapped, aligned to the top
  kLink,     // a label that opens an address: blue, underlined
  kOpaque,   // a label that paints its background: the desktop's window colour until coloured
  kButton,   // a push button that Enter presses too
  kBox,      // a text box
  kDayBox,   // a cell's day or Hebrew-day box: no border, no margins, focus by click only
  kFrame,    // a group box that holds the controls named after it
  kPicture,  // a label that shows a picture
};

// One control of the window at its designed place and look.
struct Control {
  const char* name;
  Kind kind;
  QRect twips;                 // in the window, or in its frame
  std::string_view text = {};  // a fixed caption
  double points = 8.25;
  bool bold = false;
  Qt::Alignment align = {};     // none: the control's own default
  QColor ink = {};              // the text's colour; invalid: the desktop's
  QColor back = {};             // a text box's background; invalid: the desktop's
  const char* frame = nullptr;  // the frame it stands in; null: the window
  const char* family = kSans;
  bool rightToLeft = false;  // laid out right to left (Hebrew text boxes and frames)
  bool pointer = false;      // a pointing hand while the mouse is over it
};
inline constexpr int kControlCount = 40;
// The window's controls other than the header, in the order they are made (later ones
// lie on top). The cells come as their first members d(0), dh(0) and hodaa(0), the
// weekday headings at the top and height they keep: the grid construction places the
// rest.
extern const std::array<Control, kControlCount> kControls;
// Header label `h` as a row of the window's controls, showing what the model gives it.
Control HeaderControl(const HeaderLabel& h, const WindowModel& m);

// Boxes of cell i's day number, Hebrew day and note, and of weekday heading k.
// Column step 1135 (note width 1110 + 25), row step 1085 (day box 300 + note 735 + 50).
constexpr QRect DayBox(int i) { return {1800 + 1135 * (i % 7), 1080 + 1085 * (i / 7), 435, 300}; }
constexpr QRect HebrewDayBox(int i) {
  return {2115 + 1135 * (i % 7), 1080 + 1085 * (i / 7), 795, 300};
}
constexpr QRect NoteBox(int i) { return {1800 + 1135 * (i % 7), 1380 + 1085 * (i / 7), 1110, 735}; }
constexpr QRect HeadingBox(int k) { return {1800 + 1135 * k, 600, 1110, 375}; }
// Header and grid together: the header ends at the grid's right edge.
inline constexpr QRect kPageTwips(1800, 0, 7920, 7540);

}  // namespace luach
