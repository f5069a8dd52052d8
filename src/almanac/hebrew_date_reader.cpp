// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/hebrew_date_reader.h"

#include <array>
#include <string>
#include <vector>

#include "core/span.h"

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

// The reason alone, in English and in Hebrew: the caller names the text it read, escaped
// for where it shows it.
HebrewDateReading Refuse(std::string why, std::string hebrew) {
  return {std::nullopt, std::nullopt, std::move(why), std::move(hebrew)};
}

}  // namespace

HebrewDateReading ReadHebrewDate(std::string_view text) {
  const std::vector<std::string> w = Words(text);
  const auto form = [] {
    return Refuse("write it as day, month and year, e.g. ט״ו בשבט תשפ״ז",
                  "יש לכתוב יום, חודש ושנה, כמו ט״ו בשבט תשפ״ז");
  };
  const auto span = [](const std::string& but) {
    return Refuse(
        "the calendar's days run from 1 September 1601 (4 Elul 5361) to 31 August 2231 "
        "(1 Elul 5991)" +
            but,
        "מחוץ לימי הלוח, 1/9/1601 עד 31/8/2231");
  };
  if (w.size() < 3 || w.size() > 5) return form();
  const std::optional<int> day = DayNumber(w[0]);
  std::optional<HebMonth> month = MonthOf(w[1]);
  if (!day || !month) return form();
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
  if (w.size() != next + 1) return form();
  std::optional<int> year = YearNumber(w[next]);
  if (!year) return form();
  if (thousands) {
    if (*year >= 6000) return form();
    *year = thousands + *year % 1000;
  }
  if (*year < kFirstHebrewYear - 1 || *year > kLastHebrewYear)
    return span(", not " + std::to_string(*year));
  const bool leap = IsLeapHebrewYear(*year);
  if (adarPart && !leap)
    return Refuse(std::to_string(*year) + " is a common year, with one Adar",
                  "בשנה פשוטה יש אדר אחד");
  if (*month == Adar && leap) month = adarPart == 2 ? AdarII : AdarI;
  const HebrewDate h{*year, *month, *day};
  const std::optional<Date> g = ToGregorian(h);
  if (!g || !IsShownDay(*g)) {
    const int len = MonthLength(*year, *month);
    if (h.day >= 1 && h.day <= len) return span("");
    const std::string name(HebMonthName(*month));
    return Refuse(name + " " + std::to_string(*year) + " has " + std::to_string(len) + " days",
                  "ב" + name + " " + std::to_string(len) + " ימים בשנה זו");
  }
  HebrewDateReading r{h, std::nullopt, {}, {}};
  if (*month == AdarI && adarPart == 0) {
    const HebrewDate second{*year, AdarII, *day};
    if (const auto g2 = ToGregorian(second); g2 && IsShownDay(*g2)) r.adarII = second;
  }
  return r;
}

}  // namespace luach
