// SPDX-License-Identifier: GPL-3.0-or-later
#include "anniversaries/dates_file.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace luach {
namespace {

// Turns a list of the user's dates into JSON text and such text back into a list. Writing streams
// the members in a fixed order. Reading parses the whole text, checks the format and version, then
// reads the dates one by one, wrapping each JSON object it meets in a Members. These objects share
// one error string: the first fault stays in it and makes later look-ups come back empty, so the
// readers run straight on and test for failure at a few points. A fault anywhere discards the
// whole list.
constexpr std::string_view kFormat = "luach-dates";

// Zeros pad each part, so the year 812 gives "0812" and the text keeps the ten characters that
// ReadIsoDate insists on.
std::string IsoDate(Date d) {
  const DayMonthYear s = Split(d);
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", s.year, s.month, s.day);
  return text;
}

// "yyyy-mm-dd" of a day that exists; four digits of year, two of month and day.
std::optional<Date> ReadIsoDate(std::string_view s) {
  // The length is tested first, which keeps every index used below within the text.
  if (s.size() != 10 || s[4] != '-' || s[7] != '-') return std::nullopt;
  int v[3] = {0, 0, 0};
  // Where each number starts and how many digits it has: in "2024-03-09" the year is 4 from 0, the
  // month 2 from 5, the day 2 from 8.
  const int at[3][2] = {{0, 4}, {5, 2}, {8, 2}};
  for (int k = 0; k < 3; ++k)
    for (int i = at[k][0]; i < at[k][0] + at[k][1]; ++i) {
      if (s[i] < '0' || s[i] > '9') return std::nullopt;
      v[k] = v[k] * 10 + (s[i] - '0');
    }
  using namespace std::chrono;
  const year_month_day ymd{year(v[0]), month(static_cast<unsigned>(v[1])),
                           day(static_cast<unsigned>(v[2]))};
  // Digits alone do not make a day: 2023-02-29, a month 13 or a day 00 stops here, before the
  // conversion to a day count.
  if (!ymd.ok()) return std::nullopt;
  return sys_days(ymd);
}

using Value = rapidjson::Value;
using Writer = rapidjson::PrettyWriter<rapidjson::StringBuffer>;

void Key(Writer& w, std::string_view k) {
  w.Key(k.data(), static_cast<rapidjson::SizeType>(k.size()));
}
void Text(Writer& w, std::string_view s) {
  w.String(s.data(), static_cast<rapidjson::SizeType>(s.size()));
}

// Reads the members of an object, each at most once and each one known; the first fault
// is kept in `error`.
class Members {
 public:
  // Names and values are kept as views into the parsed document, which must therefore outlive this
  // object. After a fault here the list may be empty or partial, but the error already set keeps
  // Get from reading it.
  Members(const Value& object, std::string where, std::string& error)
      : where_(std::move(where)), error_(error) {
    if (!object.IsObject()) {
      Fail("is not an object");
      return;
    }
    // No object of the file has more than seven members; a bound keeps the checks for
    // repeated names short on any text.
    if (object.MemberCount() > kMostMembers) {
      Fail("has more members than any of a dates file");
      return;
    }
    for (auto it = object.MemberBegin(); it != object.MemberEnd(); ++it) {
      const std::string_view name(it->name.GetString(), it->name.GetStringLength());
      for (const Member& m : members_)
        if (m.name == name) Fail("has \"" + std::string(name) + "\" twice");
      members_.push_back({name, &it->value, false});
    }
  }
  const Value* Get(std::string_view name, bool required = true) {
    // After a fault, in this object or another sharing the string, nothing is handed out, so
    // callers need only skip what is null.
    if (!error_.empty()) return nullptr;
    for (Member& m : members_)
      if (m.name == name) {
        // Asking for a member is what makes it known to Done(), even when its value then proves to
        // be of the wrong type.
        m.used = true;
        return m.value;
      }
    if (required) Fail("has no \"" + std::string(name) + "\"");
    return nullptr;
  }
  std::optional<std::string_view> GetText(std::string_view name, bool required = true) {
    const Value* v = Get(name, required);
    if (!v) return std::nullopt;
    if (!v->IsString()) {
      Fail("\"" + std::string(name) + "\" is not a text");
      return std::nullopt;
    }
    return std::string_view(v->GetString(), v->GetStringLength());
  }
  std::optional<int> GetInt(std::string_view name) {
    const Value* v = Get(name);
    if (!v) return std::nullopt;
    // True only for a number written as an integer that fits an int: 5784 passes, 5784.0 and
    // "5784" do not.
    if (!v->IsInt()) {
      Fail("\"" + std::string(name) + "\" is not a whole number");
      return std::nullopt;
    }
    return v->GetInt();
  }
  // After the reads: a member that was never asked for is unknown.
  bool Done() {
    if (!error_.empty()) return false;
    for (const Member& m : members_)
      if (!m.used) {
        Fail("has an unknown member \"" + std::string(m.name) + "\"");
        return false;
      }
    return true;
  }
  void Fail(const std::string& what) {
    if (error_.empty()) error_ = where_ + " " + what;
  }

 private:
  static constexpr rapidjson::SizeType kMostMembers = 16;
  struct Member {
    std::string_view name;
    const Value* value;
    bool used;
  };
  std::string where_;
  std::string& error_;
  std::vector<Member> members_;
};

// Expects `error` to be empty on entry, since an old fault would make every look-up fail. `index`
// counts from 0, the messages from 1.
std::optional<UserDate> ReadDate(const Value& v, std::size_t index, int version,
                                 std::string& error) {
  Members m(v, "date " + std::to_string(index + 1), error);
  UserDate u;
  if (auto id = m.GetText("id")) u.id = *id;
  if (auto name = m.GetText("name")) u.name = *name;
  if (auto kind = m.GetText("kind")) {
    if (auto k = KindFromKey(*kind))
      u.kind = *k;
    else
      m.Fail("has an unknown kind \"" + std::string(*kind) + "\"");
  }
  // Both are asked for as optional, so that the two checks below can name the real fault. After an
  // earlier fault both are null, and the second check then changes nothing because the first
  // message is kept.
  const Value* gregorian = m.Get("gregorian", false);
  const Value* hebrew = m.Get("hebrew", false);
  if (gregorian && hebrew) m.Fail("has both \"gregorian\" and \"hebrew\"");
  if (!gregorian && !hebrew) m.Fail("has neither \"gregorian\" nor \"hebrew\"");
  if (gregorian) {
    GregorianOrigin g;
    if (auto day = m.GetText("gregorian")) {
      if (auto d = ReadIsoDate(*day))
        g.day = *d;
      else
        m.Fail("has a \"gregorian\" that is not a yyyy-mm-dd date");
    }
    // Required beside "gregorian" and not asked for beside "hebrew", where its presence makes
    // Done() report an unknown member.
    if (const Value* sunset = m.Get("after_sunset")) {
      if (sunset->IsBool())
        g.afterSunset = sunset->GetBool();
      else
        m.Fail("has an \"after_sunset\" that is not true or false");
    }
    u.origin = g;
  } else if (hebrew) {
    Members h(*hebrew, "date " + std::to_string(index + 1) + ": \"hebrew\"", error);
    HebrewDate d;
    if (auto y = h.GetInt("year")) d.year = *y;
    if (auto month = h.GetText("month")) {
      if (auto mk = MonthFromKey(*month))
        d.month = *mk;
      else
        h.Fail("has an unknown month \"" + std::string(*month) + "\"");
    }
    if (auto day = h.GetInt("day")) d.day = *day;
    // The result can be dropped: a fault goes into the shared error, and m.Done() below fails on
    // it.
    h.Done();
    u.origin = d;
  }
  if (auto adar = m.GetText("adar")) {
    if (auto a = AdarFromKey(*adar))
      u.adar = *a;
    else
      m.Fail("has an unknown Adar rule \"" + std::string(*adar) + "\"");
  }
  // Version 2: a birthday's bar or bat mitzvah, absent for none.
  if (version >= 2)
    if (const Value* v = m.Get("mitzvah", false)) {
      // A value that is no text and a word that is no key both end as nullopt and get the same
      // message.
      const auto k =
          v->IsString() ? MitzvahFromKey({v->GetString(), v->GetStringLength()}) : std::nullopt;
      if (k)
        u.mitzvah = *k;
      else
        m.Fail("has a \"mitzvah\" that is not \"bar\" or \"bat\"");
    }
  // Must come before CheckUserDate: after a fault `u` still holds defaults in the fields that were
  // not read.
  if (!m.Done()) return std::nullopt;
  if (auto why = CheckUserDate(u)) {
    error = "date " + std::to_string(index + 1) + ": " + *why;
    return std::nullopt;
  }
  return u;
}

}  // namespace

std::string WriteDatesFile(const std::vector<UserDate>& dates) {
  rapidjson::StringBuffer buffer;
  Writer w(buffer);
  w.SetIndent(' ', 2);
  w.StartObject();
  Key(w, "format");
  Text(w, kFormat);
  // The oldest version that holds the list, so that a file without a bar or bat mitzvah
  // stays a file of every program's.
  const bool mitzvahs = std::any_of(dates.begin(), dates.end(),
                                    [](const UserDate& u) { return u.mitzvah != Mitzvah::kNone; });
  Key(w, "version");
  w.Int(mitzvahs ? 2 : 1);
  Key(w, "dates");
  w.StartArray();
  for (const UserDate& u : dates) {
    w.StartObject();
    Key(w, "id");
    Text(w, u.id);
    Key(w, "name");
    Text(w, u.name);
    Key(w, "kind");
    Text(w, KindKey(u.kind));
    if (const auto* g = std::get_if<GregorianOrigin>(&u.origin)) {
      Key(w, "gregorian");
      Text(w, IsoDate(g->day));
      Key(w, "after_sunset");
      w.Bool(g->afterSunset);
    } else {
      const auto& h = std::get<HebrewDate>(u.origin);
      Key(w, "hebrew");
      w.StartObject();
      Key(w, "year");
      w.Int(h.year);
      Key(w, "month");
      Text(w, MonthKey(h.month));
      Key(w, "day");
      w.Int(h.day);
      w.EndObject();
    }
    Key(w, "adar");
    Text(w, AdarKey(u.adar));
    // Left out for none, as the reader takes this member only from version 2 on, and one date that
    // has it makes the file version 2.
    if (u.mitzvah != Mitzvah::kNone) {
      Key(w, "mitzvah");
      Text(w, MitzvahKey(u.mitzvah));
    }
    w.EndObject();
  }
  w.EndArray();
  w.EndObject();
  std::string text(buffer.GetString(), buffer.GetSize());
  text += '\n';
  return text;
}

// The result starts as kBroken, so the early returns below need to set only a reason; kNewer and
// kRead are set explicitly.
DatesRead ReadDatesFile(std::string_view text) {
  DatesRead r;
  if (text.size() > kMaxDatesFileBytes) {
    r.reason = "larger than " + std::to_string(kMaxDatesFileBytes) + " bytes";
    return r;
  }
  rapidjson::Document doc;
  // Strict JSON in valid UTF-8, nothing after the document but blanks; iterative, so that
  // deep nesting cannot exhaust the stack.
  doc.Parse<rapidjson::kParseValidateEncodingFlag | rapidjson::kParseIterativeFlag>(text.data(),
                                                                                    text.size());
  if (doc.HasParseError()) {
    r.reason = "not JSON: " + std::string(rapidjson::GetParseError_En(doc.GetParseError())) +
               " at byte " + std::to_string(doc.GetErrorOffset());
    return r;
  }
  std::string error;
  Members top(doc, "the file", error);
  auto format = top.GetText("format");
  if (format && *format != kFormat) top.Fail("is not a Luach dates file");
  auto version = top.GetInt("version");
  // Stops before `version` is dereferenced: with no error, both members were read.
  if (!error.empty()) {
    r.reason = error;
    return r;
  }
  // Decided before Done() looks for unknown members, so a later version with members of its own is
  // reported as newer, not as broken.
  if (*version > kDatesFileVersion) {
    r.status = DatesRead::Status::kNewer;
    r.reason = "version " + std::to_string(*version) + " is newer than this program's " +
               std::to_string(kDatesFileVersion);
    return r;
  }
  if (*version < 1) top.Fail("has an unknown version " + std::to_string(*version));
  const Value* list = top.Get("dates");
  if (list && !list->IsArray()) top.Fail("has \"dates\" that is not a list");
  // Once this passes, `list` is a real array: a bad version, a missing "dates" or one of another
  // type has set the error by now.
  if (!top.Done()) {
    r.reason = error;
    return r;
  }
  r.dates.reserve(list->Size());
  for (rapidjson::SizeType i = 0; i < list->Size(); ++i) {
    auto u = ReadDate((*list)[i], i, *version, error);
    if (!u) {
      r.reason = error;
      r.dates.clear();
      return r;
    }
    r.dates.push_back(std::move(*u));
  }
  // Every id once: sorted, a repeated one stands next to its twin.
  std::vector<std::pair<std::string_view, std::size_t>> ids;
  ids.reserve(r.dates.size());
  for (std::size_t i = 0; i < r.dates.size(); ++i) ids.emplace_back(r.dates[i].id, i);
  // Pairs sort by id, then by place, so of two twins the later is reported: the same id at places
  // 0 and 4 names date 5.
  std::sort(ids.begin(), ids.end());
  for (std::size_t k = 1; k < ids.size(); ++k)
    if (ids[k].first == ids[k - 1].first) {
      // The message is built before the list is cleared, because the ids are views into its
      // strings.
      r.reason = "date " + std::to_string(ids[k].second + 1) + ": the id " +
                 std::string(ids[k].first) + " is used twice";
      r.dates.clear();
      return r;
    }
  r.status = DatesRead::Status::kRead;
  return r;
}

}  // namespace luach
