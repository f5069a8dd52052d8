// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The iCalendar writer is a module of its own that luach-cli loads only for --ics: text and
// JSON runs then never load libical and the ICU it pulls in. This is what both sides know.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "almanac/day_items.h"
#include "core/date.h"
#include "model/window_model.h"

namespace luach {

// A time of a day that leaves as a timed event, as the times table shows it: on the
// place's wall clock, rounded to the minute shown.
enum class TimedKind { kCandleLighting, kHavdalah };
struct TimedEvent {
  TimedKind kind;
  int year, month, day, hour, minute;
};

// Which of the day's items become events. Festivals, fasts, Rosh Chodesh, the lesser and
// the modern days always do (as the almanac's options keep them); the weekly readings, the
// Omer and the blessing of the month with its molad, which most calendars would drown in,
// only when asked for.
struct IcsItems {
  AlmanacOptions almanac;
  bool portion = false;  // the weekly portion and the special Shabbatot
  bool omer = false;     // the day of the Omer count
  bool molad = false;    // Shabbat Mevarchim and the molad it announces
};

// An all-day event that is no item of the almanac (the user's own dates): its day, a UID
// that stays the same from run to run, its summary, one category and its description.
struct AllDayEvent {
  Date day;
  std::string_view uid, summary, category, description;
};

// Streams a calendar: WithItems() and SetPlace() first when wanted, Head() once, Write(),
// WriteTimed() and WriteEvents() for each month or run of months, Tail() once. Each call's
// text stays valid until the next call.
class CalendarWriter {
 public:
  virtual ~CalendarWriter() = default;
  // The items the months' events are made of; the Israel calendar's own by default.
  virtual void WithItems(const IcsItems& items) = 0;
  // Timed events are told on the clock of the tz database's zone `zone` at `location`
  // (LOCATION), and the head carries that zone's VTIMEZONE from `fromUtc` (seconds since
  // 1970 UTC) on; the reason in one line when libical does not know the zone.
  virtual std::optional<std::string> SetPlace(std::string_view zone, std::string_view location,
                                              std::int64_t fromUtc) = 0;
  virtual std::string_view Head() = 0;
  virtual std::string_view Write(const WindowModel& m) = 0;
  virtual std::string_view WriteTimed(std::span<const TimedEvent> events) = 0;
  virtual std::string_view WriteEvents(std::span<const AllDayEvent> events) = 0;
  virtual std::string_view Tail() = 0;
};

// The module's one entry point: a new writer whose events carry `stampUtc` (seconds since
// 1970-01-01 00:00 UTC) as their DTSTAMP; the caller owns it.
using MakeCalendarWriter = CalendarWriter*(std::int64_t stampUtc);
inline constexpr char kMakeIcsWriter[] = "luach_make_ics_writer";
// The module's file name, in the program's library folder (<libdir>/luach).
inline constexpr char kIcsModuleFile[] = "luach-ics.so";

}  // namespace luach
