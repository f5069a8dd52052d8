// SPDX-License-Identifier: GPL-3.0-or-later
// November 2006 as the window shows it on 30 November 2006 (written out by luach-cli --json),
// so that the yardstick shows the same texts and colours without computing them.
#pragma once

struct YardstickCell {
  const char *d, *dh, *note;
  bool bold;
  unsigned dColor, dhColor, noteColor;
};

inline constexpr const char* kYardstickHeader[] = {
    "11 / 2006", "התשסז", "03/04/2007", "23/09/2006", "355", " מלאה", "שנה",
};
inline constexpr YardstickCell kYardstickCells[42] = {
    {"", "", "", false, 0xffffff, 0xffffff, 0xffffff},
    {"", "", "", false, 0xffffff, 0xffffff, 0xffffff},
    {"", "", "", false, 0xffffff, 0xffffff, 0xffffff},
    {"1", "י", "חשון", false, 0xffffff, 0xffffff, 0xffffff},
    {"2", "יא", "חשון", false, 0xffffff, 0xffffff, 0xffffff},
    {"3", "יב", "חשון", false, 0xffedee, 0xffedee, 0xffedee},
    {"4", "יג", "חשון", false, 0xffc8c8, 0xffc8c8, 0xffc8c8},
    {"5", "יד", "חשון", false, 0xffffff, 0xffffff, 0xffffff},
    {"6", "טו", "חשון", false, 0xffffff, 0xffffff, 0xffffff},
    {"7", "טז", "חשון", false, 0xffffff, 0xffffff, 0xffffff},
    {"8", "יז", "חשון", false, 0xffffff, 0xffffff, 0xffffff},
    {"9", "יח", "חשון", false, 0xffffff, 0xffffff, 0xffffff},
    {"10", "יט", "חשון", false, 0xffedee, 0xffedee, 0xffedee},
    {"11", "כ", "חשון", false, 0xffc8c8, 0xffc8c8, 0xffc8c8},
    {"12", "כא", "חשון", false, 0xffffff, 0xffffff, 0xffffff},
    {"13", "כב", "חשון", false, 0xffffff, 0xffffff, 0xffffff},
    {"14", "כג", "חשון", false, 0xffffff, 0xffffff, 0xffffff},
    {"15", "כד", "חשון", false, 0xffffff, 0xffffff, 0xffffff},
    {"16", "כה", "חשון", false, 0xffffff, 0xffffff, 0xffffff},
    {"17", "כו", "חשון", false, 0xffedee, 0xffedee, 0xffedee},
    {"18", "כז", "חשון", false, 0xffc8c8, 0xffc8c8, 0xffc8c8},
    {"19", "כח", "חשון", false, 0xffffff, 0xffffff, 0xffffff},
    {"20", "כט", "חשון", false, 0xffffff, 0xffffff, 0xffffff},
    {"21", "ל", "חשון", false, 0xffffff, 0xffffff, 0xffffff},
    {"22", "א", " ר'ח כסלו", true, 0xffffff, 0xffffff, 0xffffff},
    {"23", "ב", "כסלו", false, 0xffffff, 0xffffff, 0xffffff},
    {"24", "ג", "כסלו", false, 0xffedee, 0xffedee, 0xffedee},
    {"25", "ד", "כסלו", false, 0xffc8c8, 0xffc8c8, 0xffc8c8},
    {"26", "ה", "כסלו", false, 0xffffff, 0xffffff, 0xffffff},
    {"27", "ו", "כסלו", false, 0xffffff, 0xffffff, 0xffffff},
    {"28", "ז", "כסלו", false, 0xffffff, 0xffffff, 0xffffff},
    {"29", "ח", "כסלו", false, 0xffffff, 0xffffff, 0xffffff},
    {"30", "ט", "כסלו", false, 0xa8ffff, 0xa8ffff, 0xa8ffff},
    {"", "", "", false, 0xffffff, 0xffffff, 0xffffff},
    {"", "", "", false, 0xffffff, 0xffffff, 0xffffff},
    {"", "", "", false, 0xffffff, 0xffffff, 0xffffff},
    {"", "", "", false, 0xffffff, 0xffffff, 0xffffff},
    {"", "", "", false, 0xffffff, 0xffffff, 0xffffff},
    {"", "", "", false, 0xffffff, 0xffffff, 0xffffff},
    {"", "", "", false, 0xffffff, 0xffffff, 0xffffff},
    {"", "", "", false, 0xffffff, 0xffffff, 0xffffff},
    {"", "", "", false, 0xffffff, 0xffffff, 0xffffff},
};
