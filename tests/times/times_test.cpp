// SPDX-License-Identifier: GPL-3.0-or-later
// Places, the clock and the times of a day: the rules on known days. The comparisons
// with hebcal and libhdate over 1990-2040 are in reference_test.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "almanac/day_items.h"
#include "almanac/hebrew_date.h"
#include "support/places.h"
#include "support/ymd.h"
#include "times/cities.h"
#include "times/day_at_place.h"
#include "times/day_summary.h"
#include "times/day_times.h"
#include "times/festivals.h"
#include "times/place.h"
#include "times/zone.h"

namespace luach {
namespace {

using std::chrono::hours;
using std::chrono::minutes;

// "hh:mm" on the place's clock, the seconds dropped (as hebcal shows its times).
std::string Clock(const Zone& zone, const std::optional<Instant>& t) {
  if (!t) return "none";
  const auto wall = std::chrono::floor<minutes>(zone.ToWall(*t));
  const auto day = std::chrono::floor<std::chrono::days>(wall);
  const std::chrono::hh_mm_ss hms{wall - day};
  char text[6];
  std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(hms.hours().count()),
                static_cast<int>(hms.minutes().count()));
  return text;
}

TEST(Cities, EverySpellingFindsItsCity) {
  struct Case {
    const char* typed;
    const char* city;
    int candles;
  } cases[] = {
      {"Jerusalem", "Jerusalem", 40}, {"jerusalem", "Jerusalem", 40},
      {"ירושלים", "Jerusalem", 40},   {"HAIFA", "Haifa", 30},
      {"Tzfat", "Safed", 20},         {"beersheba", "Be'er Sheva", 20},
      {"Akko", "Acre", 20},           {"Tel Aviv", "Tel Aviv", 20},
  };
  for (const Case& c : cases) {
    const auto place = FindCity(c.typed);
    ASSERT_TRUE(place) << c.typed;
    EXPECT_EQ(place->name, c.city) << c.typed;
    EXPECT_EQ(place->candleMinutes, c.candles) << c.typed;
    EXPECT_EQ(place->zone, "Asia/Jerusalem");
  }
  EXPECT_FALSE(FindCity("Jerusalemm"));
  EXPECT_FALSE(FindCity(""));
}

TEST(Cities, EveryCityIsInIsraelAndItsZoneExists) {
  ASSERT_TRUE(Zone::Find("Asia/Jerusalem"));
  for (const City& city : Cities()) {
    const auto place = FindCity(city.name);
    ASSERT_TRUE(place) << city.name;
    EXPECT_TRUE(place->latitude > 29.4 && place->latitude < 33.4) << city.name;
    EXPECT_TRUE(place->longitude > 34.2 && place->longitude < 35.9) << city.name;
    EXPECT_FALSE(city.hebrewName.empty()) << city.name;
  }
}

TEST(Cities, ARefusedNameGetsTheNearestSpellings) {
  EXPECT_EQ(NearestCityNames("Jerusalm").front(), "Jerusalem");
  EXPECT_EQ(NearestCityNames("Hiafa").front(), "Haifa");
  EXPECT_EQ(NearestCityNames("Tsefat").front(), "Safed");
  EXPECT_EQ(NearestCityNames("ירושלם").front(), "ירושלים");
  EXPECT_EQ(NearestCityNames("x", 3).size(), 3u);
}

TEST(ReadPlace, CoordinatesAndZone) {
  const auto p = ReadPlace("40.7128,-74.006,America/New_York", "Asia/Jerusalem");
  ASSERT_TRUE(p);
  EXPECT_DOUBLE_EQ(p->latitude, 40.7128);
  EXPECT_DOUBLE_EQ(p->longitude, -74.006);
  EXPECT_EQ(p->zone, "America/New_York");
  const auto q = ReadPlace(" 31.5 , +35 ", "Asia/Jerusalem");
  ASSERT_TRUE(q);
  EXPECT_EQ(q->zone, "Asia/Jerusalem");
  for (const char* bad : {"", "31.5", "31.5,", ",35", "91,35", "31,181", "31,35,", "a,b",
                          "31.5x,35", "nan,35", "1e3,35", "31,35;rm"}) {
    EXPECT_FALSE(ReadPlace(bad, "Asia/Jerusalem")) << bad;
  }
  EXPECT_FALSE(Zone::Find("Asia/Atlantis"));
  EXPECT_FALSE(Zone::Find(""));
}

// The day panel's lines: the day's sunrise and sunset, the coming Shabbat's candles and
// havdalah (the times table's minutes), and once the sun has set the evening of the next
// Hebrew date, until midnight.
TEST(DaySummaryTest, SunsetShabbatAndTheEveningOfTheNextDate) {
  using namespace std::chrono;
  const TimesOfDay times = JerusalemTimes();
  const std::string week = "\nשבת: הדלקת נרות 19:08 · הבדלה 20:31";
  const Instant noon{Ymd(2024, 7, 3) + hours(9)};  // 12:00 in Jerusalem
  EXPECT_EQ(DaySummary(DayAt(times, Ymd(2024, 7, 3), {}), noon),
            "זריחה 05:39 · שקיעה 19:48" + week);
  // Friday 29 Sivan: before and after sunset (19:48), and the next morning's Shabbat.
  const Date friday = Ymd(2024, 7, 5);
  const Instant beforeSunset{Ymd(2024, 7, 5) + hours(16) + minutes(40)};
  const Instant afterSunset{Ymd(2024, 7, 5) + hours(16) + minutes(50)};
  EXPECT_EQ(DaySummary(DayAt(times, friday, {}), beforeSunset), "זריחה 05:40 · שקיעה 19:48" + week);
  EXPECT_EQ(DaySummary(DayAt(times, friday, {}), afterSunset),
            "זריחה 05:40 · שקיעה 19:48" + week + "\nאור ל־ל׳ בסיון");
  // Another day than today never says so; Shabbat itself shows its own havdalah.
  EXPECT_EQ(DaySummary(DayAt(times, Ymd(2024, 7, 4), {}), afterSunset).find("אור ל"),
            std::string::npos);
  EXPECT_NE(DaySummary(DayAt(times, Ymd(2024, 7, 6), {}), noon).find(week), std::string::npos);
}

// A festival's own candles and havdalah on the days the Shabbat line leaves out: Shavuot
// 5785 in Israel, Sunday's eve to Monday's end; nothing on a plain weekday, and on a
// festival eve that is a Friday the Shabbat line says it.
TEST(DaySummaryTest, AFestivalsOwnCandlesAndHavdalah) {
  const TimesOfDay times = JerusalemTimes();
  const Instant noon = times.zone().StartOfDay(Ymd(2025, 6, 1)) + hours(12);
  const std::string eve = DaySummary(DayAt(times, Ymd(2025, 6, 1), {}), noon);
  EXPECT_NE(eve.find("\nהדלקת נרות החג "), std::string::npos) << eve;
  EXPECT_EQ(eve.find("בצאת החג"), std::string::npos) << eve;
  const std::string day = DaySummary(DayAt(times, Ymd(2025, 6, 2), {}), noon + hours(24));
  EXPECT_NE(day.find("\nהבדלה בצאת החג "), std::string::npos) << day;
  EXPECT_EQ(day.find("הדלקת נרות החג"), std::string::npos) << day;
  const std::string plain = DaySummary(DayAt(times, Ymd(2025, 6, 3), {}), noon + hours(48));
  EXPECT_EQ(plain.find("החג"), std::string::npos) << plain;
  // Erev Sukkot 5786 is a Monday (6 October 2025).
  const std::string sukkot = DaySummary(DayAt(times, Ymd(2025, 10, 6), {}), noon);
  EXPECT_NE(sukkot.find("\nהדלקת נרות החג "), std::string::npos) << sukkot;
}

// The panel's lines read otherwise exactly at the moments NextSummaryChange names: at sunset
// the evening's line comes, at the place's midnight it goes, and then nothing changes.
TEST(DaySummaryTest, NextChangeIsWhereTheLinesReadOtherwise) {
  using std::chrono::seconds;
  const TimesOfDay jerusalem = JerusalemTimes();
  const TimesOfDay ny = TimesAt("40.71,-74.01,America/New_York");
  for (const TimesOfDay* times : {&jerusalem, &ny}) {
    const Date friday = Ymd(2024, 7, 5);
    const DayAtPlace f = DayAt(*times, friday, {});
    const Instant morning = times->zone().StartOfDay(friday) + hours(9);
    const auto sunset = NextSummaryChange(f, morning);
    ASSERT_TRUE(sunset);
    EXPECT_EQ(sunset, times->Of(friday).sunset);
    EXPECT_EQ(DaySummary(f, morning), DaySummary(f, *sunset - seconds(1)));
    EXPECT_NE(DaySummary(f, *sunset - seconds(1)), DaySummary(f, *sunset));
    const auto midnight = NextSummaryChange(f, *sunset);
    ASSERT_TRUE(midnight);
    EXPECT_EQ(*midnight, times->zone().StartOfDay(Ymd(2024, 7, 6)));
    EXPECT_EQ(DaySummary(f, *sunset), DaySummary(f, *midnight - seconds(1)));
    EXPECT_NE(DaySummary(f, *midnight - seconds(1)), DaySummary(f, *midnight));
    EXPECT_EQ(DaySummary(f, *midnight), DaySummary(f, morning));
    EXPECT_FALSE(NextSummaryChange(f, *midnight));
    // A day to come turns at its own sunset.
    EXPECT_EQ(NextSummaryChange(DayAt(*times, Ymd(2024, 7, 9), {}), morning),
              times->Of(Ymd(2024, 7, 9)).sunset);
  }
  // A day without a sunset never turns.
  const TimesOfDay tromso = TimesAt("69.65,18.96,Europe/Oslo");
  EXPECT_FALSE(NextSummaryChange(DayAt(tromso, Ymd(2024, 6, 21), {}),
                                 tromso.zone().StartOfDay(Ymd(2024, 6, 21))));
}

// The system's zone by its database name, however TZ names it; UTC when it names none.
TEST(ZoneTest, SystemZoneByItsDatabaseName) {
  const char* saved = std::getenv("TZ");
  const std::string before = saved ? saved : "";
  const struct {
    const char* tz;
    const char* name;
  } cases[] = {
      {"Asia/Tokyo", "Asia/Tokyo"},
      {":America/New_York", "America/New_York"},
      {"/usr/share/zoneinfo/Europe/Paris", "Europe/Paris"},
      {"Nowhere/Atlantis", "UTC"},
      {"../../etc/passwd", "UTC"},
      {"/etc/passwd", "UTC"},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(setenv("TZ", c.tz, 1), 0);
    EXPECT_EQ(Zone::System().Name(), c.name) << c.tz;
  }
  if (saved) {
    setenv("TZ", before.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
}

// Names that lead out of the database are no zones, though a file lies there.
TEST(ZoneTest, OnlyDatabaseNamesAreZones) {
  for (const char* name : {"/usr/share/zoneinfo/Asia/Jerusalem", "Asia/../Asia/Jerusalem", "./UTC",
                           "Asia//Jerusalem", "Asia/Jerusalem/", "Asia"}) {
    EXPECT_FALSE(Zone::Find(name)) << name;
  }
  // cctz reads the name as a C string, so a NUL would cut it to a zone of another name.
  for (const std::string& name :
       {std::string("UTC\0junk", 8), std::string("UTC\0", 4), std::string("Asia/Jerusalem\n"),
        std::string("Etc/\x7fUTC"),
        // cctz's own prefixes: a path, and libc's clock.
        std::string("file:Asia/Jerusalem"), std::string("file:/usr/share/zoneinfo/UTC"),
        std::string("libc:31,85,UT\xb8\xff.."), std::string("libc:localtime")}) {
    EXPECT_FALSE(Zone::Find(name)) << name;
  }
  EXPECT_TRUE(Zone::Find("Asia/Jerusalem"));
  EXPECT_TRUE(Zone::Find("Asia/Tel_Aviv"));  // a link of the database
}

// A TZ that names no zone of the database (a POSIX rule, which libc's clock follows, or an
// unknown name) leaves the times in UTC, and the run says so in one line, once however
// often the system's zone is asked for. Each case runs in a process of its own, which has
// said nothing yet.
TEST(ZoneDeathTest, ATzWithoutAZoneIsSaidOnce) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const struct {
    const char* tz;
    const char* line;
  } cases[] = {
      {"EST5EDT,M3.2.0,M11.1.0",
       "^luach: TZ 'EST5EDT,M3.2.0,M11.1.0' names no zone of the tz database; the times are "
       "in UTC\n$"},
      {"Nowhere/Atlantis",
       "^luach: TZ 'Nowhere/Atlantis' names no zone of the tz database; the times are in UTC\n$"},
      {"UTC\nsecond line",
       "^luach: TZ \\(with control characters\\) names no zone of the tz database; the times "
       "are in UTC\n$"},
  };
  for (const auto& c : cases) {
    EXPECT_EXIT(
        {
          setenv("TZ", c.tz, 1);
          const bool utc = Zone::System().Name() == "UTC" && Zone::System().Name() == "UTC";
          std::exit(utc ? 0 : 1);
        },
        testing::ExitedWithCode(0), c.line)
        << c.tz;
  }
}

// The offset a Zone keeps between questions is the database's at every instant of the
// span, asked in order (as a table asks) and out of order, and on both sides of every
// change of the clock.
TEST(ZoneTest, TheOffsetKeptIsTheDatabasesOverTheSpan) {
  using std::chrono::seconds;
  const Instant first = Instant{std::chrono::sys_days(std::chrono::year(1601) / 1 / 1)};
  const Instant last = Instant{std::chrono::sys_days(std::chrono::year(2232) / 1 / 1)};
  for (const char* name :
       {"Asia/Jerusalem", "America/New_York", "Pacific/Auckland", "Europe/Oslo"}) {
    SCOPED_TRACE(name);
    const Zone zone = *Zone::Find(name);
    cctz::time_zone database;
    ASSERT_TRUE(cctz::load_time_zone(name, &database));
    const auto truth = [&](Instant t) { return seconds{database.lookup(t).offset}; };
    // In order, a step that is no whole number of hours.
    for (Instant t = first; t < last; t += seconds(10007))
      ASSERT_EQ(zone.Offset(t), truth(t)) << t.time_since_epoch().count();
    // Each change of the clock, the second before it and its own, from the far end back.
    int changes = 0;
    cctz::time_zone::civil_transition change;
    for (Instant t = first; t < last && database.next_transition(t, &change); ++changes) {
      t = database.lookup(change.to).trans;
      for (Instant u : {t - seconds(1), t, t - seconds(1)}) ASSERT_EQ(zone.Offset(u), truth(u));
    }
    EXPECT_GT(changes, 100);
    for (Instant t = last; t > first; t -= seconds(86400 * 97 + 3601))
      ASSERT_EQ(zone.Offset(t), truth(t));
  }
}

// Israel's clocks, from the tz database: the summer-time switches of a few years under
// different laws, the day of each switch keeping its midnight.
TEST(ZoneTest, IsraelSummerTimeByTheDatabase) {
  const Zone zone = *Zone::Find("Asia/Jerusalem");
  struct Case {
    Date day;
    int offsetHours;
  } cases[] = {
      // clang-format off
      {Ymd(1990, 1, 15), 2},  {Ymd(1990, 7, 15), 3},  {Ymd(2005, 4, 1), 3},
      {Ymd(2005, 3, 31), 2},   // the Friday before 2 Nisan... switch on 1 April 2005
      {Ymd(2012, 9, 22), 3},  {Ymd(2012, 9, 24), 2},   // the end before Yom Kippur (26 Sep 2012)
      {Ymd(2013, 3, 29), 3},  {Ymd(2013, 3, 28), 2},   // since 2013: the Friday before the
                                                       // last Sunday of March
      {Ymd(2013, 10, 26), 3}, {Ymd(2013, 10, 28), 2},  // and the last Sunday of October
      {Ymd(2040, 3, 30), 3},  {Ymd(2040, 10, 29), 2},
      // clang-format on
  };
  for (const Case& c : cases) {
    const Instant noon = zone.StartOfDay(c.day) + hours(12);
    EXPECT_EQ(zone.Offset(noon), hours(c.offsetHours)) << DateText(c.day);
    EXPECT_EQ(std::chrono::floor<std::chrono::days>(zone.ToWall(zone.StartOfDay(c.day)))
                  .time_since_epoch(),
              c.day.time_since_epoch())
        << DateText(c.day);
  }
}

TEST(Festivals, TheDaysThatMoveTheCandles) {
  // 5785: Rosh Hashanah 3-4 Oct 2024, Yom Kippur 12 Oct, Sukkot 17 Oct, Shemini Atzeret
  // 24 Oct; Pesach 13 Apr 2025, its seventh day 19 Apr, Shavuot 2 Jun 2025.
  for (Date d : {Ymd(2024, 10, 3), Ymd(2024, 10, 4), Ymd(2024, 10, 12), Ymd(2024, 10, 17),
                 Ymd(2024, 10, 24), Ymd(2025, 4, 13), Ymd(2025, 4, 19), Ymd(2025, 6, 2)}) {
    EXPECT_TRUE(IsFestival(d)) << DateText(d);
    EXPECT_TRUE(IsFestivalEve(AddDays(-1, d))) << DateText(d);
  }
  for (Date d : {Ymd(2024, 10, 5), Ymd(2024, 10, 18), Ymd(2024, 10, 25), Ymd(2025, 4, 14),
                 Ymd(2025, 6, 3), Ymd(2024, 12, 25)}) {
    EXPECT_FALSE(IsFestival(d)) << DateText(d);
  }
  // Chanukah 5785: the first candle on 25 Dec 2024, the eighth on 1 Jan 2025.
  EXPECT_FALSE(IsChanukahEve(Ymd(2024, 12, 24)));
  EXPECT_TRUE(IsChanukahEve(Ymd(2024, 12, 25)));
  EXPECT_TRUE(IsChanukahEve(Ymd(2025, 1, 1)));
  EXPECT_FALSE(IsChanukahEve(Ymd(2025, 1, 2)));
  EXPECT_FALSE(IsFestival(Ymd(1500, 10, 3)));
  EXPECT_FALSE(IsChanukahEve(Ymd(2300, 12, 25)));
}

// Every day of the span, in order as a table walks it: the festivals and Chanukah's evenings are
// the almanac's, as kept in Israel.
TEST(Festivals, EveryDayOfTheSpanAgreesWithTheAlmanac) {
  constexpr std::string_view kRest[] = {"rosh-hashana",   "yom-kippur", "sukkot",
                                        "shmini-atzeret", "pesach",     "shvii-shel-pesach",
                                        "shavuot"};
  const auto has = [](Date d, auto&& wanted) {
    for (const DayItem& item : DayItems(d, {})) {
      if (wanted(item.id)) return true;
    }
    return false;
  };
  const Date first = FirstDayOfSpan(), last = LastDayOfSpan();
  int festivals = 0, evenings = 0;
  for (Date d = first; d <= last; d = AddDays(1, d)) {
    const bool rest = has(d, [&](std::string_view id) {
      return std::find(std::begin(kRest), std::end(kRest), id) != std::end(kRest);
    });
    const bool chanukahTomorrow =
        d < last && has(AddDays(1, d), [](std::string_view id) { return id == "chanukah"; });
    ASSERT_EQ(IsFestival(d), rest) << DateText(d);
    ASSERT_EQ(IsChanukahEve(d), chanukahTomorrow) << DateText(d);
    festivals += rest;
    evenings += chanukahTomorrow;
  }
  EXPECT_GT(festivals, 630 * 8 - 8);
  EXPECT_GT(evenings, 629 * 8);
}

// One day in Jerusalem, every time on it. hebcal -Z -C Jerusalem for 22 March 2024 (a
// Friday) says sunrise 5:39, Shema 8:42, prayer 9:43, midday 11:45, mincha 12:16, plag
// 16:35, candles 17:11, sunset 17:51; libnova's sun rises at 5:40:0x and sets at 17:52:0x,
// so the times that hang on one of them are a minute later here (one of the one-minute
// differences the reference test counts); libhdate says 5:40 and 17:52.
TEST(TimesOfDayTest, AFridayInJerusalem) {
  const TimesOfDay times = JerusalemTimes();
  const DayTimes t = times.Of(Ymd(2024, 3, 22));
  const Zone& z = times.zone();
  EXPECT_EQ(Clock(z, t.sunrise), "05:40");
  EXPECT_EQ(Clock(z, t.shemaGra), "08:43");
  EXPECT_EQ(Clock(z, t.prayerGra), "09:44");
  EXPECT_EQ(Clock(z, t.midday), "11:45");
  EXPECT_EQ(Clock(z, t.minchaGedola), "12:16");
  EXPECT_EQ(Clock(z, t.plag), "16:35");
  EXPECT_EQ(Clock(z, t.candleLighting), "17:12");
  EXPECT_EQ(Clock(z, t.sunset), "17:52");
  // hebcal -Z's "Tzait HaKochavim" says 18:33, a lower sun than 8.5 degrees; libhdate's
  // three stars (8.5 degrees) say 18:28.
  EXPECT_EQ(Clock(z, t.nightfall), "18:28");
  EXPECT_EQ(Clock(z, t.havdalah), "none");
  // The Magen Avraham's day is longer at both ends: his hours end earlier.
  ASSERT_TRUE(t.dawn && t.shemaMga && t.prayerMga);
  EXPECT_LT(*t.dawn, *t.sunrise);
  EXPECT_LT(*t.shemaMga, *t.shemaGra);
  EXPECT_LT(*t.prayerMga, *t.prayerGra);
  EXPECT_EQ(*t.candleLighting, *t.sunset - minutes(40));
}

// Which evening gets candles and which havdalah, in 5785.
TEST(TimesOfDayTest, CandlesAndHavdalahByTheDay) {
  const TimesOfDay times = JerusalemTimes({.havdalahMinutes = 50});
  struct Case {
    Date day;
    bool candles;
    bool candlesAfterNightfall;  // lit from one holy day into the next
    bool havdalah;
    bool chanukah;
  } cases[] = {
      {Ymd(2024, 10, 1), false, false, false, false},  // a Tuesday
      {Ymd(2024, 10, 2), true, false, false, false},   // Wednesday, the eve of Rosh Hashanah
      {Ymd(2024, 10, 3), true, true, false, false},    // its first day, into the second
      {Ymd(2024, 10, 4), true, false, false, false},   // its second day, a Friday: before Shabbat
      {Ymd(2024, 10, 5), false, false, true, false},   // Shabbat
      {Ymd(2024, 10, 12), false, false, true, false},  // Yom Kippur on Shabbat
      {Ymd(2025, 5, 31), false, false, true, false},   // Shabbat, not a festival eve
      {Ymd(2025, 6, 1), true, false, false, false},    // Sunday, the eve of Shavuot
      {Ymd(2025, 6, 2), false, false, true, false},    // Shavuot, a Monday
      {Ymd(2026, 5, 21), true, false, false, false},   // Thursday, the eve of Shavuot 2026
      {Ymd(2026, 5, 22), true, false, false,
       false},  // Shavuot on a Friday: Shabbat candles before sunset
      {Ymd(2026, 9, 11), true, false, false, false},   // Friday, the eve of Rosh Hashanah 5787
      {Ymd(2024, 12, 27), true, false, false, true},   // a Friday of Chanukah
      {Ymd(2024, 12, 28), false, false, true, true},   // its Shabbat
      {Ymd(2024, 12, 30), false, false, false, true},  // a Monday of Chanukah
  };
  for (const Case& c : cases) {
    const DayTimes t = times.Of(c.day);
    EXPECT_EQ(t.candleLighting.has_value(), c.candles) << DateText(c.day);
    EXPECT_EQ(t.havdalah.has_value(), c.havdalah) << DateText(c.day);
    EXPECT_EQ(t.chanukahCandles.has_value(), c.chanukah) << DateText(c.day);
    if (t.candleLighting) {
      EXPECT_EQ(*t.candleLighting,
                c.candlesAfterNightfall ? *t.sunset + minutes(50) : *t.sunset - minutes(40))
          << DateText(c.day);
    }
    if (t.havdalah) {
      EXPECT_EQ(*t.havdalah, *t.sunset + minutes(50)) << DateText(c.day);
    }
  }
  // Chanukah candles: at sunset on a weekday, with the Shabbat candles on Friday, after
  // havdalah on Saturday.
  EXPECT_EQ(times.Of(Ymd(2024, 12, 30)).chanukahCandles, times.Of(Ymd(2024, 12, 30)).sunset);
  EXPECT_EQ(times.Of(Ymd(2024, 12, 27)).chanukahCandles,
            times.Of(Ymd(2024, 12, 27)).candleLighting);
  EXPECT_EQ(times.Of(Ymd(2024, 12, 28)).chanukahCandles, times.Of(Ymd(2024, 12, 28)).havdalah);
}

TEST(TimesOfDayTest, HavdalahAtNightfallUnlessMinutesAreChosen) {
  const DayTimes stars = JerusalemTimes().Of(Ymd(2024, 3, 23));
  EXPECT_EQ(stars.havdalah, stars.nightfall);
  const DayTimes fixed = JerusalemTimes({.havdalahMinutes = 72}).Of(Ymd(2024, 3, 23));
  EXPECT_EQ(*fixed.havdalah, *fixed.sunset + minutes(72));
}

TEST(TimesOfDayTest, FastsBeginAtDawnOrTheEveningBefore) {
  const TimesOfDay times = JerusalemTimes();
  // 17 Tammuz 5784: Tuesday 23 July 2024; Tisha B'Av: Tuesday 13 August 2024.
  const FastTimes tammuz = times.Fast(Ymd(2024, 7, 23), FastStart::kDawn);
  EXPECT_EQ(tammuz.begins, times.Of(Ymd(2024, 7, 23)).dawn);
  EXPECT_EQ(tammuz.ends, times.Of(Ymd(2024, 7, 23)).nightfall);
  const FastTimes av = times.Fast(Ymd(2024, 8, 13), FastStart::kSunsetBefore);
  EXPECT_EQ(av.begins, times.Of(Ymd(2024, 8, 12)).sunset);
  EXPECT_EQ(av.ends, times.Of(Ymd(2024, 8, 13)).nightfall);
  EXPECT_EQ(Clock(times.zone(), av.begins), "19:25");
}

// Far north the sun may not set, rise or sink to 16.1 degrees: those times are missing,
// the others stay.
TEST(TimesOfDayTest, DaysWithoutSunriseOrSunsetSaySo) {
  const TimesOfDay times = TimesAt("69.65,18.96,Europe/Oslo");
  const DayTimes midsummer = times.Of(Ymd(2024, 6, 21));
  EXPECT_FALSE(midsummer.sunrise);
  EXPECT_FALSE(midsummer.sunset);
  EXPECT_FALSE(midsummer.dawn);
  EXPECT_FALSE(midsummer.shemaGra);
  EXPECT_FALSE(midsummer.plag);
  const DayTimes midwinter = times.Of(Ymd(2024, 12, 21));
  EXPECT_FALSE(midwinter.sunrise);
  EXPECT_TRUE(midwinter.dawn);  // the sun climbs above 16.1 degrees below at noon
  const DayTimes friday = times.Of(Ymd(2024, 6, 21));
  EXPECT_FALSE(friday.candleLighting);  // a Friday without a sunset has no time to light by
  // London in June: the sun rises and sets but never sinks 16.1 degrees.
  const TimesOfDay london = TimesAt("51.5,-0.12,Europe/London");
  const DayTimes june = london.Of(Ymd(2024, 6, 21));
  EXPECT_TRUE(june.sunrise && june.sunset && june.shemaGra);
  EXPECT_FALSE(june.dawn);
  EXPECT_FALSE(june.shemaMga);
}

// West of Greenwich the local day's sunset falls on the next UT day; the day is the
// local one all the same: hebcal -O says 6:58 and 16:54 in Los Angeles, 6:04 and 20:43
// in Auckland.
TEST(TimesOfDayTest, TheLocalDayFarFromGreenwich) {
  const TimesOfDay la = TimesAt("34.05,-118.24,America/Los_Angeles");
  const DayTimes t = la.Of(Ymd(2024, 1, 1));
  EXPECT_EQ(Clock(la.zone(), t.sunrise), "06:58");
  EXPECT_EQ(Clock(la.zone(), t.sunset), "16:54");
  const TimesOfDay auckland = TimesAt("-36.85,174.76,Pacific/Auckland");
  const DayTimes a = auckland.Of(Ymd(2024, 1, 1));
  EXPECT_EQ(Clock(auckland.zone(), a.sunrise), "06:04");
  EXPECT_EQ(Clock(auckland.zone(), a.sunset), "20:43");
}

}  // namespace
}  // namespace luach

namespace luach {
namespace {

// The sun's place is computed every kSunSampleDays days and interpolated between: over
// 1990-2040 no crossing moves by more than two seconds from the one with a place
// computed for every day.
TEST(SunTest, SampledPlacesMoveNoTimeByMoreThanTwoSeconds) {
  const Zone zone = *Zone::Find("Asia/Jerusalem");
  const Sun everyDay(31.783, 35.233, 1);
  const Sun sampled(31.783, 35.233);
  long worst = 0;
  for (Date d = Ymd(1990, 1, 1); d < Ymd(2041, 1, 1); d = AddDays(1, d)) {
    const Instant midnight = zone.StartOfDay(d);
    for (double altitude : {kSunriseAltitude, kDawnAltitude, kNightfallAltitude}) {
      const SunCrossings a = everyDay.Crossings(midnight, altitude);
      const SunCrossings b = sampled.Crossings(midnight, altitude);
      ASSERT_TRUE(a.rise && b.rise && a.set && b.set) << DateText(d);
      worst = std::max({worst, std::labs((*a.rise - *b.rise).count()),
                        std::labs((*a.set - *b.set).count()),
                        std::labs((*a.transit - *b.transit).count())});
    }
  }
  EXPECT_LE(worst, 2);
}

}  // namespace
}  // namespace luach

namespace luach {
namespace {

// The days a clock never showed, over the whole span: only where the database has the
// clock jump over a whole day (the date line moved), never at a change of summer time.
TEST(ZoneTest, TheDaysAClockSkipped) {
  const struct {
    const char* zone;
    std::vector<Date> skipped;
  } cases[] = {
      {"Pacific/Apia", {Ymd(2011, 12, 30)}},
      {"Pacific/Fakaofo", {Ymd(2011, 12, 30)}},
      {"Pacific/Kwajalein", {Ymd(1993, 8, 21)}},
      {"Pacific/Kiritimati", {Ymd(1994, 12, 31)}},
      {"Asia/Manila", {Ymd(1844, 12, 31)}},
      {"Asia/Jerusalem", {}},
      {"America/Havana", {}},  // summer time from midnight
      {"America/Sitka", {}},   // 1867: a day twice, none skipped
  };
  for (const auto& c : cases) {
    const Zone zone = *Zone::Find(c.zone);
    std::vector<Date> skipped;
    for (Date d = FirstDayOfSpan(); d <= LastDayOfSpan(); d = AddDays(1, d)) {
      if (zone.Skips(d)) skipped.push_back(d);
    }
    EXPECT_EQ(skipped, c.skipped) << c.zone;
  }
}

// A skipped day has no times and no candles, where the sun would have given it the next
// day's; the days around it keep their own, each a day apart.
TEST(TimesOfDayTest, ASkippedDayHasNoTimes) {
  const TimesOfDay apia = TimesAt("-13.83,-171.76,Pacific/Apia");
  const DayTimes skipped = apia.Of(Ymd(2011, 12, 30));  // a Friday
  EXPECT_TRUE(skipped.skipped);
  EXPECT_FALSE(skipped.sunrise || skipped.sunset || skipped.dawn || skipped.midday ||
               skipped.nightfall || skipped.candleLighting || skipped.plag);
  EXPECT_FALSE(skipped.hasCandles);
  EXPECT_FALSE(apia.Fast(Ymd(2011, 12, 30), FastStart::kDawn).ends);
  const DayTimes before = apia.Of(Ymd(2011, 12, 29)), after = apia.Of(Ymd(2011, 12, 31));
  ASSERT_TRUE(before.sunrise && after.sunrise);
  EXPECT_FALSE(before.skipped || after.skipped);
  // The sun's two days, 29 and 31 December on the clock, follow each other.
  const double hoursApart =
      std::chrono::duration<double>(*after.sunrise - *before.sunrise).count() / 3600;
  EXPECT_NEAR(hoursApart, 24.0, 0.1);
  EXPECT_EQ(DaySummary(DayAt(apia, Ymd(2011, 12, 30), {}), *after.sunrise),
            "השעון של Pacific/Apia דילג על היום הזה: אין לו זמנים");
}

}  // namespace
}  // namespace luach
