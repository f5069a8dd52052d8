// SPDX-License-Identifier: GPL-3.0-or-later
// November 2006's cells as the window shows them on 30 November 2006 (written out by
// luach-cli --json), so that the yardstick shows the same texts without computing them.
#pragma once

// Holds one month's texts as constant data read by position: yardstick.cpp turns entry i into
// three labels, placed in the boxes for the same i, so the order of the entries is their place in
// the grid.
struct YardstickCell {
  // UTF-8 literals, decoded with QString::fromUtf8; a blank cell has empty strings and still gets
  // its three labels.
  const char *d, *dh, *note;
  // Applies to the note alone, since the window makes the other two labels bold in every cell.
  bool bold;
};

// Six weeks of seven, Sunday first. The month begins on a Wednesday, so three blanks lead and day
// n sits at index n + 2: day 22 is at 24, row 3, column 3 from zero.
inline constexpr YardstickCell kYardstickCells[42] = {
    {"", "", "", false},
    {"", "", "", false},
    {"", "", "", false},
    {"1", "י", "חשון", false},
    {"2", "יא", "חשון", false},
    {"3", "יב", "חשון", false},
    {"4", "יג", "חשון", false},
    {"5", "יד", "חשון", false},
    {"6", "טו", "חשון", false},
    {"7", "טז", "חשון", false},
    {"8", "יז", "חשון", false},
    {"9", "יח", "חשון", false},
    {"10", "יט", "חשון", false},
    {"11", "כ", "חשון", false},
    {"12", "כא", "חשון", false},
    {"13", "כב", "חשון", false},
    {"14", "כג", "חשון", false},
    {"15", "כד", "חשון", false},
    {"16", "כה", "חשון", false},
    {"17", "כו", "חשון", false},
    {"18", "כז", "חשון", false},
    {"19", "כח", "חשון", false},
    {"20", "כט", "חשון", false},
    {"21", "ל", "חשון", false},
    {"22", "א", " ר'ח כסלו", true},
    {"23", "ב", "כסלו", false},
    {"24", "ג", "כסלו", false},
    {"25", "ד", "כסלו", false},
    {"26", "ה", "כסלו", false},
    {"27", "ו", "כסלו", false},
    {"28", "ז", "כסלו", false},
    {"29", "ח", "כסלו", false},
    {"30", "ט", "כסלו", false},
    {"", "", "", false},
    {"", "", "", false},
    {"", "", "", false},
    {"", "", "", false},
    {"", "", "", false},
    {"", "", "", false},
    {"", "", "", false},
    {"", "", "", false},
    {"", "", "", false},
};
