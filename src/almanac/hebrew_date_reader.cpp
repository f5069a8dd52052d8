// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/hebrew_date_reader.h"

#include <array>
#include <string>
#include <vector>

namespace luach {

namespace {

using enum HebMonth;

// The marks that may stand in a numeral: geresh and gershayim, their ASCII look-alikes
// and the typographic quotes a word processor puts in their place.
constexpr std::array<std::string_view, 6> kMarks = {"׳", "״", "'", "\"", "’", "”"};

// Blanks, commas and the marks dropped: the words of the text.
std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  auto flush = [&] {
    if (!word.empty()) words.push_back(std::move(word));
    word.clear();
  };
  for (size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c == ' ' || c == '\t' || c == ',' || c == '\n' || c == '\r') {
      flush();
      ++i;
      continue;
    }
    bool mark = false;
    for (std::string_view m : kMarks)
      if (text.substr(i, m.size()) == m) {
        i += m.size();
        mark = true;
        break;
      }
    if (!mark) word += text[i++];
  }
  flush();
  return words;
}

// The value of a Hebrew letter (final forms as their plain letters), 0 for anything else.
int LetterValue(std::string_view letter) {
  static constexpr std::array<std::pair<std::string_view, int>, 27> kLetters = {{
      {"א", 1},  {"ב", 2},  {"ג", 3},   {"ד", 4},   {"ה", 5},   {"ו", 6},   {"ז", 7},
      {"ח", 8},  {"ט", 9},  {"י", 10},  {"כ", 20},  {"ך", 20},  {"ל", 30},  {"מ", 40},
      {"ם", 40}, {"נ", 50}, {"ן", 50},  {"ס", 60},  {"ע", 70},  {"פ", 80},  {"ף", 80},
      {"צ", 90}, {"ץ", 90}, {"ק", 100}, {"ר", 200}, {"ש", 300}, {"ת", 400},
  }};
  for (const auto& [text, value] : kLetters)
    if (letter == text) return value;
  return 0;
}

// The letters' values, first letter first; empty when the word is not all Hebrew letters.
std::vector<int> LetterValues(std::string_view word) {
  std::vector<int> values;
  if (word.size() % 2 != 0) return {};
  for (size_t i = 0; i < word.size(); i += 2) {
    const int v = LetterValue(word.substr(i, 2));
    if (v == 0) return {};
    values.push_back(v);
  }
  return values;
}

std::optional<int> Digits(std::string_view word) {
  if (word.empty() || word.size() > 6) return std::nullopt;
  int n = 0;
  for (char c : word) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  return n;
}

std::optional<int> DayNumber(std::string_view word) {
  if (auto n = Digits(word)) return n;
  const std::vector<int> v = LetterValues(word);
  if (v.empty() || v.size() > 2) return std::nullopt;
  return v.size() == 1 ? v[0] : v[0] + v[1];
}

// A year in letters counts from 5000 unless it gives its thousands: a first letter worth
// less than the next one ("התשפז") is the thousands.
std::optional<int> YearNumber(std::string_view word) {
  if (auto n = Digits(word)) return n;
  const std::vector<int> v = LetterValues(word);
  if (v.empty() || v.size() > 6) return std::nullopt;
  int thousands = 5, sum = 0;
  size_t from = 0;
  if (v.size() > 1 && v[0] < 10 && v[0] < v[1]) {
    thousands = v[0];
    from = 1;
  }
  for (size_t k = from; k < v.size(); ++k) sum += v[k];
  return thousands * 1000 + sum;
}

struct MonthWord {
  std::string_view word;
  HebMonth month;
};
// The spellings in use, the grid's first.
constexpr std::array<MonthWord, 20> kMonthWords = {{
    {"תשרי", Tishrei},     {"חשון", Cheshvan}, {"חשוון", Cheshvan}, {"מרחשון", Cheshvan},
    {"מרחשוון", Cheshvan}, {"כסלו", Kislev},   {"כסליו", Kislev},   {"טבת", Tevet},
    {"שבט", Shevat},       {"אדר", Adar},      {"ניסן", Nisan},     {"נסן", Nisan},
    {"אייר", Iyar},        {"איר", Iyar},      {"סיון", Sivan},     {"סיוון", Sivan},
    {"תמוז", Tammuz},      {"אב", Av},         {"מנחם-אב", Av},     {"אלול", Elul},
}};

std::optional<HebMonth> MonthOf(std::string_view word) {
  for (const MonthWord& m : kMonthWords)
    if (word == m.word) return m.month;
  // "בשבט": the preposition before the month.
  if (word.starts_with("ב")) {
    word.remove_prefix(std::string_view("ב").size());
    for (const MonthWord& m : kMonthWords)
      if (word == m.word) return m.month;
  }
  return std::nullopt;
}

// The reason alone: the caller names the text it read, escaped for where it shows it.
std::string Refuse(std::string_view why) { return std::string(why); }

}  // namespace

HebrewDateReading ReadHebrewDate(std::string_view text) {
  const std::vector<std::string> w = Words(text);
  constexpr std::string_view kForm = "write it as day, month and year, e.g. ט״ו בשבט תשפ״ז";
  if (w.size() < 3 || w.size() > 5) return {std::nullopt, Refuse(kForm)};
  const std::optional<int> day = DayNumber(w[0]);
  std::optional<HebMonth> month = MonthOf(w[1]);
  if (!day || !month) return {std::nullopt, Refuse(kForm)};
  size_t next = 2;
  // Adar I or II: "אדר א", "אדר ב", also in digits or Roman numerals.
  int adarPart = 0;
  if (*month == Adar && w.size() > 3) {
    const std::string& part = w[2];
    if (part == "א" || part == "1" || part == "I") adarPart = 1;
    if (part == "ב" || part == "2" || part == "II") adarPart = 2;
    if (adarPart) next = 3;
  }
  // The thousands on their own: "ה תשפז".
  int thousands = 0;
  if (w.size() == next + 2 && w[next] == "ה") {
    thousands = 5000;
    ++next;
  }
  if (w.size() != next + 1) return {std::nullopt, Refuse(kForm)};
  std::optional<int> year = YearNumber(w[next]);
  if (!year) return {std::nullopt, Refuse(kForm)};
  if (thousands) {
    if (*year >= 6000) return {std::nullopt, Refuse(kForm)};
    *year = thousands + *year % 1000;
  }
  constexpr std::string_view kSpan = "the calendar runs from 1 September 1601 (Elul 5361) to 5991";
  if (*year < kFirstHebrewYear - 1 || *year > kLastHebrewYear)
    return {std::nullopt, Refuse(std::string(kSpan) + ", not " + std::to_string(*year))};
  const bool leap = IsLeapHebrewYear(*year);
  if (adarPart && !leap)
    return {std::nullopt, Refuse(std::to_string(*year) + " is a common year, with one Adar")};
  if (*month == Adar && leap) month = adarPart == 2 ? AdarII : AdarI;
  const HebrewDate h{*year, *month, *day};
  if (!ToGregorian(h)) {
    if (*year < kFirstHebrewYear && MonthLength(*year, *month) >= h.day && h.day >= 1)
      return {std::nullopt, Refuse(kSpan)};
    const int len = MonthLength(*year, *month);
    return {std::nullopt, Refuse(std::string(HebMonthName(*month)) + " " + std::to_string(*year) +
                                 " has " + std::to_string(len) + " days")};
  }
  return {h, {}};
}

}  // namespace luach
