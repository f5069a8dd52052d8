// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's dates that tests put in files, lists and windows, one call each:
//   Yahrzeit("אבא").On(Ymd(1990, 12, 15))             a Gregorian day, by daylight
//   Yahrzeit("אמא").AfterSunset(Ymd(1990, 12, 15))    the evening, the next Hebrew day
//   Birthday("דנה").On(HebrewDate{5774, Tevet, 5}).Bat()
//   Anniversary("חתונה").On(HebrewDate{5784, AdarII, 1}).Adar(AdarRule::kAdarII)
// Each gets a new id unless the test names one (.Id(...)), for a file's bytes; a date
// without a day falls on 1 January 2000.
#include <string>
#include <utility>
#include <variant>

#include "anniversaries/user_date.h"
#include "support/ymd.h"

namespace luach {

class UserDateBuilder {
 public:
  UserDateBuilder(DateKind kind, std::string name) {
    date_.id = NewDateId();
    date_.name = std::move(name);
    date_.kind = kind;
    date_.origin = GregorianOrigin{Ymd(2000, 1, 1), false};
  }
  UserDateBuilder& On(Date day) { return From(GregorianOrigin{day, false}); }
  UserDateBuilder& AfterSunset(Date day) { return From(GregorianOrigin{day, true}); }
  UserDateBuilder& On(HebrewDate h) { return From(h); }
  UserDateBuilder& From(std::variant<GregorianOrigin, HebrewDate> origin) {
    date_.origin = origin;
    return *this;
  }
  UserDateBuilder& Adar(AdarRule rule) {
    date_.adar = rule;
    return *this;
  }
  UserDateBuilder& Bar() { return Asks(Mitzvah::kBar); }
  UserDateBuilder& Bat() { return Asks(Mitzvah::kBat); }
  UserDateBuilder& Asks(Mitzvah m) {
    date_.mitzvah = m;
    return *this;
  }
  UserDateBuilder& Id(std::string id) {
    date_.id = std::move(id);
    return *this;
  }
  // Wherever a UserDate is taken: a list of them, a store's Add.
  operator UserDate() const { return date_; }

 private:
  UserDate date_;
};

inline UserDateBuilder Yahrzeit(std::string name) { return {DateKind::kYahrzeit, std::move(name)}; }
inline UserDateBuilder Birthday(std::string name) { return {DateKind::kBirthday, std::move(name)}; }
inline UserDateBuilder Anniversary(std::string name) {
  return {DateKind::kAnniversary, std::move(name)};
}
inline UserDateBuilder DateOfKind(DateKind kind, std::string name) {
  return {kind, std::move(name)};
}

}  // namespace luach
