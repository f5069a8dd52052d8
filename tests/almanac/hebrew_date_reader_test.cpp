// SPDX-License-Identifier: GPL-3.0-or-later
// Typed Hebrew dates: the forms people write, and a one-line refusal for the rest.
#include "almanac/hebrew_date_reader.h"

#include <gtest/gtest.h>

#include "core/span.h"

namespace luach {
namespace {

using enum HebMonth;

TEST(HebrewDateReader, ReadsEveryForm) {
  struct Case {
    const char* text;
    HebrewDate date;
  };
  const Case cases[] = {
      {"ט״ו בשבט תשפ״ז", {5787, Shevat, 15}},
      {"ט\"ו בשבט תשפ\"ז", {5787, Shevat, 15}},
      {"טו שבט תשפז", {5787, Shevat, 15}},
      {"15 שבט 5787", {5787, Shevat, 15}},
      {"15 בשבט 5787", {5787, Shevat, 15}},
      {"ט״ו בשבט ה׳תשפ״ז", {5787, Shevat, 15}},
      {"ט״ו בשבט ה'תשפ\"ז", {5787, Shevat, 15}},
      {"ט״ו בשבט התשפז", {5787, Shevat, 15}},
      {"ט״ו בשבט ה תשפז", {5787, Shevat, 15}},
      {"  ט״ו ,  בשבט   תשפ״ז ", {5787, Shevat, 15}},
      {"כ״ה באדר א׳ תשפ״ב", {5782, AdarI, 25}},
      {"כה אדר א תשפב", {5782, AdarI, 25}},
      {"כה אדר ב תשפב", {5782, AdarII, 25}},
      {"כה אדר תשפב", {5782, AdarI, 25}},  // plain Adar of a leap year is Adar I
      {"14 אדר 5786", {5786, Adar, 14}},
      {"י״ד באדר תשפ״ו", {5786, Adar, 14}},
      {"ז׳ באדר ב׳ תשפ״ז", {5787, AdarII, 7}},
      {"ט׳ באב תשפ״ה", {5785, Av, 9}},
      {"1 חשוון 5786", {5786, Cheshvan, 1}},
      {"א מרחשון 5786", {5786, Cheshvan, 1}},
      {"ל׳ בניסן תשפ״ה", {5785, Nisan, 30}},
      {"29 אלול 5361", {5361, Elul, 29}},
      {"א אלול התתקצא", {5991, Elul, 1}},  // 31 August 2231, the calendar's last day
  };
  for (const Case& c : cases) {
    const HebrewDateReading r = ReadHebrewDate(c.text);
    ASSERT_TRUE(r.date) << c.text << ": " << r.error;
    EXPECT_EQ(*r.date, c.date) << c.text;
    EXPECT_TRUE(r.error.empty());
  }
}

TEST(HebrewDateReader, RefusesWhatDoesNotExistInOneLine) {
  struct Case {
    const char* text;
    const char* why;
  };
  const Case cases[] = {
      {"ל׳ בטבת תשפ״ז", "טבת 5787 has 29 days"},
      {"30 טבת 5787", "טבת 5787 has 29 days"},
      {"א׳ באדר ב׳ תשפ״ו", "5786 is a common year, with one Adar"},
      {"א׳ באדר א׳ תשפ״ו", "5786 is a common year, with one Adar"},
      {"א׳ בתשרי ה׳תתקצ״ב", "not 5992"},
      {"1 תשרי 5000", "not 5000"},
      {"1 תשרי 5361", "the calendar's days run from 1 September 1601"},
      // Beyond August 2231, where the months end: one span for every view.
      {"ב׳ באלול תתקצ״א", "to 31 August 2231 (1 Elul 5991)"},
      {"ל בחשון תשפו", "חשון 5786 has 29 days"},
      {"", "write it as day, month and year"},
      {"ט״ו בשבט", "write it as day, month and year"},
      {"15 Shevat 5787", "write it as day, month and year"},
      {"טו שבט תשפז עוד", "write it as day, month and year"},
      {"99999999999 שבט 5787", "write it as day, month and year"},
      {"טו שבט 99999999999", "write it as day, month and year"},
      {"טו\nשבט\nתשפז\n\xff", "write it as day, month and year"},
  };
  for (const Case& c : cases) {
    const HebrewDateReading r = ReadHebrewDate(c.text);
    EXPECT_FALSE(r.date) << c.text;
    EXPECT_NE(r.error.find(c.why), std::string::npos) << c.text << ": " << r.error;
    EXPECT_EQ(r.error.find('\n'), std::string::npos) << r.error;
    EXPECT_FALSE(r.hebrewError.empty()) << c.text;
    EXPECT_EQ(r.hebrewError.find('\n'), std::string::npos) << r.hebrewError;
  }
}

// Plain Adar in a leap year names either Adar: the reading gives both days; Adar I, Adar II
// and Adar of a common year give one.
TEST(HebrewDateReader, PlainAdarOfALeapYearNamesBoth) {
  struct Case {
    const char* text;
    HebrewDate date;
    std::optional<HebrewDate> adarII;
  };
  const Case cases[] = {
      {"ט״ו באדר תשפ״ד", {5784, AdarI, 15}, HebrewDate{5784, AdarII, 15}},
      {"30 אדר 5784", {5784, AdarI, 30}, std::nullopt},  // Adar II has 29 days
      {"ט״ו באדר א׳ תשפ״ד", {5784, AdarI, 15}, std::nullopt},
      {"ט״ו באדר ב׳ תשפ״ד", {5784, AdarII, 15}, std::nullopt},
      {"ט״ו באדר תשפ״ה", {5785, Adar, 15}, std::nullopt},
  };
  for (const Case& c : cases) {
    const HebrewDateReading r = ReadHebrewDate(c.text);
    ASSERT_TRUE(r.date) << c.text;
    EXPECT_EQ(*r.date, c.date) << c.text;
    EXPECT_EQ(r.adarII, c.adarII) << c.text;
  }
}

// Every date of the span, written out, reads back as itself.
TEST(HebrewDateReader, ReadsBackItsOwnTextForEveryDayOfTheSpan) {
  for (Date d = FirstShownDay(); d <= LastShownDay(); d = AddDays(1, d)) {
    const HebrewDate h = *ToHebrew(d);
    const HebrewDateReading r = ReadHebrewDate(FormatHebrewDate(h));
    ASSERT_TRUE(r.date) << FormatHebrewDate(h) << ": " << r.error;
    ASSERT_EQ(*r.date, h) << FormatHebrewDate(h);
  }
}

}  // namespace
}  // namespace luach
