// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/user_dates.h"

#include "anniversaries/dates_store.h"
#include "anniversaries/hebcal_yahrzeit.h"
#include "core/whole_file.h"

namespace luach {

// Links the user's stored dates to the command line: loads them into an AnniversaryCalendar, turns
// its occurrences into items, text lines or calendar events, and merges a hebcal file into the
// store. The three output routes ask the calendar for occurrences on a day or in a range, and each
// occurrence leads back to its date through an index into dates.dates(), so both must come from
// the same calendar. Importing goes the other way, through DatesStore, and reports by returned
// text.
std::vector<UserItem> UserItemsOn(const AnniversaryCalendar& dates, Date d) {
  std::vector<UserItem> items;
  for (const Occurrence& o : dates.On(d)) items.push_back(ItemOf(dates.dates()[o.index], o));
  return items;
}

std::variant<AnniversaryCalendar, DatesRefusal> ReadUserDates(
    const std::optional<std::string>& file, std::string& notice) {
  const std::optional<std::string> path = file ? file : DefaultDatesPath();
  // Reached without a path only when no file was named and there is no default place; that counts
  // as having no dates, and the notice stays untouched.
  if (!path) return AnniversaryCalendar();
  // A file named on the command line is meant to be there: a typing error is said.
  if (file && ReadSmallFile(*file, 0).kind == ReadResult::kMissing)
    return DatesRefusal{"cannot read the dates in " + *file + ": No such file or directory"};
  DatesRead r = PeekDates(*path);
  if (r.status == DatesRead::Status::kRead) return AnniversaryCalendar(std::move(r.dates));
  // The same failed read ends in two ways: a named file stops the request, while the user's own
  // file only leaves a notice and an empty calendar, so the months can still be shown.
  if (file) return DatesRefusal{"cannot read the dates in " + *path + ": " + r.reason};
  notice = "the dates in " + *path + " are not shown: " + r.reason;
  return AnniversaryCalendar();
}

void WriteDateLines(const TextStyle& style, const AnniversaryCalendar& dates, Date first, Date last,
                    TextBuffer& out) {
  for (const Occurrence& o : dates.Between(first, last)) {
    style.LineStart(out);
    Append(out, DateText(o.day));
    Append(out, " ");
    style.Hebrew(out, OccurrenceText(dates.dates()[o.index], o));
    Append(out, "\n");
  }
}

// The events refer to strings held in texts_, so each string is stored there before its event is
// pushed. Appending to a deque leaves references to earlier elements valid; a vector would move
// its strings as it grows.
DateEvents::DateEvents(const AnniversaryCalendar& dates, Date first, Date last) {
  for (const Occurrence& o : dates.Between(first, last)) {
    const UserDate& u = dates.dates()[o.index];
    // Split so the UID can carry a zero-padded day: id "a1" on 5/3/2026 gives "a1-20260305@luach",
    // a different UID for each year's occurrence.
    const DayMonthYear d = Split(o.day);
    // A bar or bat mitzvah is once in a life: its UID is the date's alone, so that a
    // birthday mended later moves the event instead of adding a second one.
    const std::string& uid = texts_.emplace_back(
        o.mitzvah != Mitzvah::kNone
            ? fmt::format("{}-mitzvah@luach", u.id)
            : fmt::format("{}-{:04}{:02}{:02}@luach", u.id, d.year, d.month, d.day));
    const std::string& summary = texts_.emplace_back(OccurrenceText(u, o));
    const std::string& description = texts_.emplace_back(FormatHebrewDate(o.hebrew));
    const std::string_view category =
        o.mitzvah != Mitzvah::kNone ? MitzvahName(o.mitzvah) : KindName(u.kind);
    events_.push_back({o.day, uid, summary, category, description});
  }
}

std::optional<std::string> ImportYahrzeits(const std::string& from,
                                           const std::optional<std::string>& file,
                                           std::string& done, const DatesFiles& files) {
  const std::optional<std::string> path = file ? file : DefaultDatesPath();
  if (!path)
    return std::string(
        "no place for the dates file: neither XDG_DATA_HOME nor HOME is an absolute path");
  // hebcal's files are small: a line a death.
  const ReadResult f = ReadSmallFile(from, 1u << 20);
  if (f.kind == ReadResult::kMissing) return "cannot read " + from + ": No such file or directory";
  if (f.kind == ReadResult::kUnreadable) return "cannot read " + from + ": " + f.error.reason;
  // The source is read and parsed in full before the store is opened, so a bad import file returns
  // early without the dates file being touched.
  const HebcalImport in = ReadHebcalYahrzeits(f.bytes);
  if (!in.error.empty()) return from + ": " + in.error;
  DatesStore store(*path, files);
  store.Load();
  // Copied now because AddAll may leave a different notice; a later one replaces this copy, but an
  // empty one does not erase it.
  std::string notice = store.notice();
  if (auto why = store.AddAll(in.dates)) return *why;
  if (!store.notice().empty()) notice = store.notice();
  // Set only after AddAll has succeeded, so on every failure the caller's string is left alone; a
  // notice goes on a line of its own before the count.
  done = std::to_string(in.dates.size()) + " yahrzeits added to " + *path;
  if (!notice.empty()) done = notice + "\n" + done;
  return std::nullopt;
}

}  // namespace luach
