// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The notes of the months as an RFC 5545 calendar, every line serialised by libical: one
// all-day event per note line that names a day (festivals, fasts, Chanukah candles,
// national days, Rosh Chodesh, eves), never a plain month name.
#include <libical/ical.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "export/ics_module.h"
#include "export/text_map.h"

namespace luach {

// FNV-1a of a text: the UIDs take it of the day's name, so they are the same in every run.
std::uint64_t Fnv1a(std::string_view s);

// What kind of day a note line names; CATEGORIES carries its Hebrew word.
enum class DayKind { Festival, Fast, Candle, NationalDay, RoshChodesh, Eve };
DayKind KindOf(std::string_view line);
std::string_view KindName(DayKind kind);

class IcsWriter final : public CalendarWriter {
 public:
  // `stampUtc` is the creation time of every event (DTSTAMP), in seconds since 1970 UTC.
  explicit IcsWriter(std::int64_t stampUtc);
  std::optional<std::string> SetPlace(std::string_view zone, std::string_view location,
                                      std::int64_t fromUtc) override;
  std::string_view Head() override;
  std::string_view Write(const WindowModel& m) override;
  std::string_view WriteEvents(std::span<const AllDayEvent> events) override;
  std::string_view WriteTimed(std::span<const TimedEvent> events) override;
  std::string_view Tail() override;

 private:
  struct PropertyFree {
    void operator()(icalproperty* p) const;
  };
  using Property = std::unique_ptr<icalproperty, PropertyFree>;
  // The lines of the events that name the same note line.
  struct NameLines {
    std::string summary, categories;
    std::uint64_t hash;  // of the line, for the UID
  };
  // What a note gives every day it stands on: the Hebrew month of the day and an event for
  // each line that is no month's name, in order.
  struct NoteEvents {
    std::string month;
    std::vector<const NameLines*> names;
  };
  const NoteEvents& EventsOf(std::string_view note);

  std::string calendarHead_, calendarTail_;
  // What every event has: its first line, DTSTAMP, and TRANSP with the last line.
  std::string eventBegin_, stampLine_, eventEnd_;
  // Kept by the text of the note line and of the note (a map's elements stay in place).
  std::unordered_map<std::string, NameLines, TextHash, std::equal_to<>> names_;
  std::unordered_map<std::string, NoteEvents, TextHash, std::equal_to<>> notes_;
  // Properties kept for the values that change from event to event; each keeps its value
  // and is given the new one in place.
  Property uid_, start_, end_, description_;
  std::string text_;  // a value being made
  // The timed events' place: the TZID of their times, LOCATION's line, and the hash of
  // the zone and the place for their UIDs.
  std::string tzid_, locationLine_;
  std::uint64_t placeHash_ = 0;
  std::vector<std::string> timedLines_;  // SUMMARY and CATEGORIES, by TimedKind
  std::string out_;
};

// The calendar's name.
inline constexpr std::string_view kCalendarName = "לוח עברי";

}  // namespace luach
