// SPDX-License-Identifier: GPL-3.0-or-later
// The times against two independent programs, for every Israeli city hebcal 4.31 knows
// and 1990-2040: hebcal's candle lighting, havdalah, sunrise and sunset (-c -O -i with
// our minutes as -b and -m), and libhdate's sunrise and sunset. Each difference is
// counted by kind and bounded; the counts are printed.
#include <gtest/gtest.h>
#include <hdate.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "support/places.h"
#include "support/ymd.h"
#include "times/cities.h"
#include "times/day_times.h"
#include "times/festivals.h"
#include "times/zone.h"

namespace luach {
namespace {

using std::chrono::minutes;

constexpr int kFirst = 1990;
constexpr int kLast = 2040;
constexpr int kHavdalahMinutes = 50;

// Minutes from the local midnight: hebcal drops the seconds of sunrise, sunset and
// candle lighting and rounds havdalah to the nearest minute (so these counts are best).
int WallMinutes(const Zone& zone, Instant t, bool nearest = false) {
  const auto wall = nearest ? std::chrono::round<minutes>(zone.ToWall(t))
                            : std::chrono::floor<minutes>(zone.ToWall(t));
  return static_cast<int>((wall - std::chrono::floor<std::chrono::days>(wall)).count());
}

// What hebcal says of one day: minutes from local midnight, -1 where it says nothing.
struct HebcalDay {
  int sunrise = -1, sunset = -1, candles = -1, havdalah = -1;
};

int ReadClock(const std::string& text) {
  int h = 0, m = 0;
  return std::sscanf(text.c_str(), "%d:%d", &h, &m) == 2 ? h * 60 + m : -1;
}

// One hebcal run for a city and the whole range, read into days. hebcal lists "Be'er
// Sheva" and "Beit She'an" among its cities but refuses the names with an apostrophe:
// those two go by their coordinates (hebcal's -L counts east as negative).
std::map<Date, HebcalDay> RunHebcal(const City& city) {
  const std::string where = std::string(city.name).find('\'') == std::string::npos
                                ? "-C \"" + std::string(city.name) + "\""
                                : "-l " + std::to_string(city.latitudeDegrees) + "," +
                                      std::to_string(city.latitudeMinutes) + " -L -" +
                                      std::to_string(city.longitudeDegrees) + "," +
                                      std::to_string(city.longitudeMinutes) + " -z Asia/Jerusalem";
  const std::string command = "hebcal -c -O -i -E " + where + " -b " +
                              std::to_string(city.candleMinutes) + " -m " +
                              std::to_string(kHavdalahMinutes) + " --years " +
                              std::to_string(kLast - kFirst + 1) + " " + std::to_string(kFirst);
  std::map<Date, HebcalDay> days;
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) return days;
  char line[256];
  while (std::fgets(line, sizeof line, pipe.get()) != nullptr) {
    int m = 0, d = 0, y = 0, used = 0;
    if (std::sscanf(line, "%d/%d/%d %n", &m, &d, &y, &used) != 3) continue;
    const std::string rest = line + used;
    HebcalDay& day = days[Ymd(y, m, d)];
    if (rest.rfind("Sunrise: ", 0) == 0) {
      day.sunrise = ReadClock(rest.substr(9));
      day.sunset = ReadClock(rest.substr(rest.find("Sunset:") + 7));
    } else if (rest.rfind("Candle lighting: ", 0) == 0) {
      day.candles = ReadClock(rest.substr(17));
    } else if (rest.rfind("Havdalah", 0) == 0) {
      day.havdalah = ReadClock(rest.substr(rest.find(": ") + 2));
    }
  }
  return days;
}

struct Tally {
  long compared = 0;
  long same = 0;
  std::map<int, long> off;  // by our minute less hebcal's
  void Add(int ours, int theirs) {
    ++compared;
    if (ours == theirs) {
      ++same;
    } else {
      ++off[ours - theirs];
    }
  }
  std::string Text() const {
    std::ostringstream s;
    s << compared << " compared, " << same << " the same";
    for (auto [d, n] : off) s << ", " << n << " at " << (d > 0 ? "+" : "") << d;
    return s.str();
  }
  long Off(int d) const {
    auto f = off.find(d);
    return f == off.end() ? 0 : f->second;
  }
};

TEST(Reference, HebcalEveryIsraeliCityFridaysAndSaturdays1990To2040) {
  Tally sunrise, sunset, candles, havdalah, chanukah, hdateSunrise, hdateSunset;
  long laterSummers = 0;
  long presence = 0;  // days on which one says candles or havdalah and the other not
  for (const City& city : Cities()) {
    const auto days = RunHebcal(city);
    ASSERT_GT(days.size(), 18000u)
        << "hebcal gave no times for " << city.name << " (scripts/install-deps test installs it)";
    const TimesOfDay times =
        TimesAt(FindCity(city.name).value(), {.havdalahMinutes = kHavdalahMinutes});
    for (auto [date, theirs] : days) {
      const int weekday = DayOfWeek(date);
      if (weekday != 6 && weekday != 7) continue;
      const DayTimes ours = times.Of(date);
      const Zone& z = times.zone();
      // hebcal keeps standard time after 2037, the last change its zone file lists; the
      // file's closing rule (and zdump, and glibc) say summer time goes on.
      if (Split(date).year > 2037 && z.Offset(*ours.sunrise) == std::chrono::hours(3)) {
        ++laterSummers;
        for (int* t : {&theirs.sunrise, &theirs.sunset, &theirs.candles, &theirs.havdalah}) {
          if (*t >= 0) *t += 60;
        }
      }
      sunrise.Add(WallMinutes(z, *ours.sunrise), theirs.sunrise);
      sunset.Add(WallMinutes(z, *ours.sunset), theirs.sunset);
      // hebcal calls Chanukah's candles after Shabbat "Candle lighting" too.
      if (weekday == 7 && ours.chanukahCandles && !ours.candleLighting && theirs.candles >= 0) {
        chanukah.Add(WallMinutes(z, *ours.chanukahCandles, true), theirs.candles);
      }
      const bool theirCandles =
          theirs.candles >= 0 && !(weekday == 7 && ours.chanukahCandles && !ours.candleLighting);
      if (ours.candleLighting.has_value() != theirCandles ||
          ours.havdalah.has_value() != (theirs.havdalah >= 0)) {
        ++presence;
        ADD_FAILURE() << city.name << " " << DateText(date)
                      << ": candles or havdalah on one side only";
        continue;
      }
      if (ours.candleLighting) candles.Add(WallMinutes(z, *ours.candleLighting), theirs.candles);
      if (ours.havdalah) havdalah.Add(WallMinutes(z, *ours.havdalah, true), theirs.havdalah);
      // libhdate's sun, in minutes of UTC.
      int rise = 0, set = 0;
      const DayMonthYear dmy = Split(date);
      hdate_get_utc_sun_time(dmy.day, dmy.month, dmy.year, times.place().latitude,
                             times.place().longitude, &rise, &set);
      const int offset = static_cast<int>(z.Offset(*ours.sunrise).count() / 60);
      hdateSunrise.Add(WallMinutes(z, *ours.sunrise), rise + offset);
      hdateSunset.Add(WallMinutes(z, *ours.sunset), set + offset);
    }
  }
  std::printf(
      "hebcal sunrise:  %s\nhebcal sunset:   %s\nhebcal candles:  %s\n"
      "hebcal havdalah: %s\nhebcal chanukah: %s\nlibhdate sunrise: %s\nlibhdate sunset:  %s\n"
      "days of summer time after 2037 that hebcal tells in standard time: %ld\n",
      sunrise.Text().c_str(), sunset.Text().c_str(), candles.Text().c_str(),
      havdalah.Text().c_str(), chanukah.Text().c_str(), hdateSunrise.Text().c_str(),
      hdateSunset.Text().c_str(), laterSummers);
  EXPECT_EQ(presence, 0);
  // hebcal's sun (NOAA's formulas) and libnova's (VSOP87, Meeus's rise and set) part by
  // some seconds; where a minute begins between the two the minutes differ by one. No
  // time differs by more, and most agree to the minute.
  for (const Tally* t : {&sunrise, &sunset, &candles, &havdalah, &chanukah}) {
    EXPECT_EQ(t->compared, t->same + t->Off(-1) + t->Off(1)) << t->Text();
    EXPECT_GT(t->same, t->compared * 3 / 4) << t->Text();
  }
  // libhdate's sun is a short formula, its times whole minutes of UTC: within three
  // minutes, nine in ten within one.
  for (const Tally* t : {&hdateSunrise, &hdateSunset}) {
    long within3 = 0;
    for (int d = -3; d <= 3; ++d) within3 += d == 0 ? t->same : t->Off(d);
    EXPECT_EQ(within3, t->compared) << t->Text();
    EXPECT_GT(t->same + t->Off(-1) + t->Off(1), t->compared * 9 / 10) << t->Text();
  }
}

// The hours of the Gra against hebcal -Z ("zemanim") in Jerusalem, every day 1990-2037
// (hebcal's clock lacks summer time after 2037, see above): the latest Shema and prayer,
// midday, the earliest mincha and plag, each to the minute but for the one-minute
// differences of the two suns. hebcal's "Tzait HaKochavim" is not the 8.5 degrees of
// nightfall here (it comes 5 to 7 minutes later) and is left out.
TEST(Reference, HebcalZmanimInJerusalem1990To2037) {
  const std::string command = "hebcal -Z -E -C Jerusalem --years 48 1990";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  ASSERT_TRUE(pipe);
  const TimesOfDay times = JerusalemTimes();
  const struct {
    const char* label;
    std::optional<Instant> DayTimes::*time;
  } kinds[] = {
      {"Kriat Shema, sof zeman: ", &DayTimes::shemaGra},
      {"Tefilah, sof zeman: ", &DayTimes::prayerGra},
      {"Chatzot hayom: ", &DayTimes::midday},
      {"Mincha Gedolah: ", &DayTimes::minchaGedola},
      {"Plag HaMincha: ", &DayTimes::plag},
  };
  std::map<std::string, Tally> tallies;
  Date day{};
  DayTimes ours;
  char line[256];
  while (std::fgets(line, sizeof line, pipe.get()) != nullptr) {
    int m = 0, d = 0, y = 0, used = 0;
    if (std::sscanf(line, "%d/%d/%d %n", &m, &d, &y, &used) != 3) continue;
    if (Ymd(y, m, d) != day) {
      day = Ymd(y, m, d);
      ours = times.Of(day);
    }
    const std::string rest = line + used;
    for (const auto& k : kinds) {
      if (rest.rfind(k.label, 0) != 0) continue;
      ASSERT_TRUE(ours.*k.time) << DateText(day);
      tallies[k.label].Add(WallMinutes(times.zone(), *(ours.*k.time)),
                           ReadClock(rest.substr(std::strlen(k.label))));
    }
  }
  for (const auto& k : kinds) {
    const Tally& t = tallies[k.label];
    std::printf("hebcal -Z %s%s\n", k.label, t.Text().c_str());
    EXPECT_GT(t.compared, 17000) << k.label;
    EXPECT_EQ(t.compared, t.same + t.Off(-1) + t.Off(1)) << k.label << t.Text();
  }
}

// Israel's summer time 1990-2040 under its changing laws: the zone's offset at every
// local noon as glibc reads the same tzdata (its own reader, the file's closing rule
// included), and the Fridays on either side of each switch: their candle lighting on
// the clock that day holds, against hebcal up to 2037.
TEST(Reference, SummerTimeSwitches1990To2040) {
  const Zone zone = *Zone::Find("Asia/Jerusalem");
  ASSERT_EQ(setenv("TZ", "Asia/Jerusalem", 1), 0);
  tzset();
  const City* jerusalem = nullptr;
  for (const City& c : Cities()) {
    if (c.name == "Jerusalem") jerusalem = &c;
  }
  ASSERT_NE(jerusalem, nullptr);
  const auto hebcal = RunHebcal(*jerusalem);
  const TimesOfDay times(DefaultPlace(), zone);
  int switches = 0, fridays = 0;
  std::chrono::seconds before{0};
  for (Date d = Ymd(kFirst, 1, 1); d < Ymd(kLast + 1, 1, 1); d = AddDays(1, d)) {
    const Instant noon = zone.StartOfDay(d) + std::chrono::hours(12);
    const std::time_t t = noon.time_since_epoch().count();
    std::tm local{};
    ASSERT_NE(localtime_r(&t, &local), nullptr);
    const std::chrono::seconds offset = zone.Offset(noon);
    ASSERT_EQ(offset.count(), local.tm_gmtoff) << DateText(d);
    if (d != Ymd(kFirst, 1, 1) && offset != before) {
      ++switches;
      // The Friday before the switch day and the Friday after.
      const int weekday = DayOfWeek(d);
      const Date previous = AddDays(-((weekday - 6 + 7) % 7 == 0 ? 7 : (weekday - 6 + 7) % 7), d);
      for (Date friday : {previous, AddDays(7, previous)}) {
        const DayTimes ours = times.Of(friday);
        ASSERT_TRUE(ours.candleLighting) << DateText(friday);
        int theirs = hebcal.at(friday).candles;
        if (Split(friday).year > 2037 && zone.Offset(*ours.candleLighting) == std::chrono::hours(3))
          theirs += 60;
        EXPECT_LE(std::abs(WallMinutes(zone, *ours.candleLighting) - theirs), 1)
            << DateText(friday);
        ++fridays;
      }
    }
    before = offset;
  }
  std::printf("summer-time switches: %d, Fridays around them: %d\n", switches, fridays);
  EXPECT_EQ(switches, 2 * (kLast - kFirst + 1));
}

}  // namespace
}  // namespace luach
