// SPDX-License-Identifier: GPL-3.0-or-later
#include "numerals/hebrew_numerals.h"

#include <gtest/gtest.h>
#ifdef LUACH_HAVE_LIBHDATE
#include <hdate.h>
#endif

#include <cmath>
#include <cstdlib>
#include <string>

namespace luach {
namespace {

#ifdef LUACH_HAVE_LIBHDATE
// libhdate's numeral without its geresh or gershayim marks.
std::string OracleNumeral(int n) {
  char* s = hdate_string(HDATE_STRING_INT, n, 0, 1);
  std::string text;
  // Hebrew letters in UTF-8 use bytes of 0x80 and above, so dropping ASCII quotes byte by byte
  // cannot cut a letter.
  for (const char* p = s; *p; ++p)
    if (*p != '\'' && *p != '"') text += *p;
  std::free(s);
  return text;
}
#endif

// The value is rounded first, halves to the even side, and only 1 to 32 have text: 0.5 becomes 0
// and gives nothing, 32.5 becomes 32, 33.5 becomes 34 and gives nothing. 15 and 16 are written as
// 9 + 6 and 9 + 7.
TEST(toHebAB, Table) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {1, "א"},
      {9, "ט"},
      {10, "י"},
      {14, "יד"},
      {15, "טו"},
      {16, "טז"},
      {17, "יז"},
      {20, "כ"},
      {29, "כט"},
      {30, "ל"},
      {31, "לא"},
      {32, "לב"},
      {0, ""},
      {-1, ""},
      {-30, ""},
      {33, ""},
      {100, ""},
      {0.5, ""},
      {1.5, "ב"},
      {2.5, "ב"},
      {3.5, "ד"},
      {15.5, "טז"},
      {32.5, "לב"},
      {33.5, ""},
      {4.999999999999, "ה"},
      {5.000000000001, "ה"},
      {6.999999999999773, "ז"},
      {7.000000000000455, "ז"},
      {1e300, ""},
      {-1e300, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(toHebAB(c.value), c.text) << c.value;
  EXPECT_EQ(toHebAB(std::nan("")), "");
}

#ifdef LUACH_HAVE_LIBHDATE
TEST(toHebAB, AgreesWithLibhdateFrom1To30) {
  for (int n = 1; n <= 30; ++n) EXPECT_EQ(toHebAB(n), OracleNumeral(n)) << n;
}
#endif

// One letter for the thousands comes first, then the hundreds from 400 downwards, then the tens
// and units: 5767 is 5, 400 + 300, 60, 7, and 5915 is 5, 400 + 400 + 100, 9 + 6.
TEST(AB_Meot, WorkedExamples) {
  struct Case {
    int year;
    const char* text;
  } cases[] = {
      {5362, "השסב"},   {5400, "הת"},    {5410, "התי"},   {5416, "התטז"},  {5515, "התקטו"},
      {5616, "התרטז"},  {5701, "התשא"},  {5715, "התשטו"}, {5716, "התשטז"}, {5720, "התשכ"},
      {5765, "התשסה"},  {5767, "התשסז"}, {5770, "התשע"},  {5800, "התת"},   {5915, "התתקטו"},
      {5991, "התתקצא"}, {5000, "ה"},     {5900, "התתק"},  {5714, "התשיד"}, {5717, "התשיז"},
  };
  for (const Case& c : cases) EXPECT_EQ(AB_Meot(c.year), c.text) << c.year;
}

#ifdef LUACH_HAVE_LIBHDATE
// Every year the window shows, against libhdate's numerals.
TEST(AB_Meot, SweepAgainstLibhdate) {
  // 5362 and 5991 are the Hebrew years that begin in 1601 and 2230, each 3761 above the civil
  // year.
  for (int y = 5362; y <= 5991; ++y) ASSERT_EQ(AB_Meot(y), OracleNumeral(y)) << y;
}
#endif

}  // namespace
}  // namespace luach
