// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The months' days as an RFC 5545 calendar, every line serialised by libical: one all-day
// event for each of a day's items, on the day it is kept (a fast moved off Shabbat on the
// day it moved to, both days of Rosh Chodesh), its kind as CATEGORIES.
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

// FNV-1a of a text: the timed events' UIDs take it of their place, so they are the same in
// every run.
std::uint64_t Fnv1a(std::string_view s);

// libical's objects and texts that the writer owns, each freed by the library's own
// function when its owner goes.
struct IcalFree {
  void operator()(icalcomponent* c) const;
  void operator()(icalproperty* p) const;
  void operator()(char* text) const;  // the text of an *_as_ical_string_r call
};
using IcalComponent = std::unique_ptr<icalcomponent, IcalFree>;
using IcalProperty = std::unique_ptr<icalproperty, IcalFree>;
using IcalText = std::unique_ptr<char, IcalFree>;

// The Hebrew word of an item's kind that CATEGORIES carries: "צום", "ראש חודש" ...
std::string_view CategoryOf(ItemKind kind);

class IcsWriter final : public CalendarWriter {
 public:
  // `stampUtc` is the creation time of every event (DTSTAMP), in seconds since 1970 UTC.
  explicit IcsWriter(std::int64_t stampUtc);
  void WithItems(const IcsItems& items) override { items_ = items; }
  std::optional<std::string> SetPlace(std::string_view zone, std::string_view location,
                                      std::int64_t fromUtc) override;
  std::string_view Head() override;
  std::string_view Write(const WindowModel& m) override;
  std::string_view WriteTimed(std::span<const TimedEvent> events) override;
  std::string_view WriteEvents(std::span<const AllDayEvent> events) override;
  std::string_view Tail() override;

 private:
  bool Wanted(ItemKind kind) const;
  // SUMMARY's line of an item's name, serialised once for the run.
  const std::string& SummaryOf(std::string_view name);

  IcsItems items_;
  std::string calendarHead_, calendarTail_;
  // What every event has: its first line, DTSTAMP, and TRANSP with the last line.
  std::string eventBegin_, stampLine_, eventEnd_;
  // SUMMARY's lines by the item's name; CATEGORIES's by its kind.
  TextMap summaries_;
  std::vector<std::string> categories_;
  // Properties kept for the values that change from event to event; each keeps its value
  // and is given the new one in place.
  IcalProperty uid_, start_, end_, description_;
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
