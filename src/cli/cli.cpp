#include "cli/cli.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <sstream>
#include <string_view>
#include <variant>
#include <vector>

#include "annotate/annotation.h"
#include "core/hebrew_year.h"
#include "core/text_number.h"
#include "view/month_browser.h"

namespace luach {

namespace {

struct Request {
  std::vector<int> numbers;
  bool json = false;
  std::optional<int> years;
  std::optional<int> inForce;
  std::optional<Date> today;
};

struct Refusal {
  std::string message;
};

std::optional<int> WholeNumber(std::string_view text) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// Reads the arguments; options may stand anywhere among the numbers.
std::variant<Request, Refusal> Parse(std::span<const std::string> args) {
  Request r;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= args.size()) return std::nullopt;
      return args[++i];
    };
    if (a == "--json") {
      r.json = true;
    } else if (a == "--years" || a == "--in-force") {
      const auto v = value();
      const auto n = v ? WholeNumber(*v) : std::nullopt;
      if (!n) return Refusal{a + " needs a whole number"};
      (a == "--years" ? r.years : r.inForce) = *n;
    } else if (a == "--today") {
      const auto v = value();
      r.today = v ? ReadDate(*v) : std::nullopt;
      if (!r.today) return Refusal{"--today needs a date D/M/YYYY"};
    } else if (const auto n = WholeNumber(a)) {
      r.numbers.push_back(*n);
    } else {
      return Refusal{"unknown argument '" + a + "'"};
    }
  }
  return r;
}

struct Month {
  int month, year;
};

std::variant<std::vector<Month>, Refusal> MonthsOf(const Request& r, const Date& today) {
  std::vector<Month> months;
  if (r.numbers.size() > 2) return Refusal{"too many numbers: give MONTH YEAR or YEAR"};
  if (r.years && r.numbers.size() != 1) return Refusal{"--years goes with a single YEAR"};
  if (r.inForce && r.numbers.size() == 1) return Refusal{"--in-force goes with a single month"};
  if (r.numbers.size() == 1) {
    const int first = r.numbers[0];
    const int count = r.years.value_or(1);
    if (count < 1) return Refusal{"--years needs at least 1"};
    if (first < 1601 || first > 2231 || first > 2231 - (count - 1))
      return Refusal{"years run from 1601 to 2231"};
    for (int y = first; y < first + count; ++y)
      for (int m = 1; m <= 12; ++m)
        if (InSpan(m, y)) months.push_back({m, y});
    return months;
  }
  Month one{};
  if (r.numbers.empty()) {
    const DayMonthYear t = Split(today);
    one = {t.month, t.year};
  } else {
    one = {r.numbers[0], r.numbers[1]};
    if (one.month < 1 || one.month > 12) return Refusal{"months run from 1 to 12"};
  }
  if (!InSpan(one.month, one.year)) return Refusal{"months run from September 1601 to August 2231"};
  if (r.inForce && (*r.inForce < kFirstYear || *r.inForce > kLastYear))
    return Refusal{"--in-force years run from 1601 to 2230"};
  months.push_back(one);
  return months;
}

std::string YearType(const Grid& g) {
  if (g.Label3_1.empty()) return g.Text5;
  if (!g.Text5.empty() && g.Text5.front() == ' ') return g.Label3_1 + g.Text5;
  return g.Label3_1 + " " + g.Text5;
}

void PrintJson(std::ostream& out, const WindowModel& m, int inForce) {
  using nlohmann::ordered_json;
  const Grid& g = m.grid;
  ordered_json cells = ordered_json::array();
  for (const Cell& c : g.cells) {
    cells.push_back({{"day", c.d},
                     {"hebrew_day", c.dh},
                     {"note", c.hodaa},
                     {"bold", c.bold},
                     {"day_color", HexColor(c.dColor)},
                     {"hebrew_day_color", HexColor(c.dhColor)},
                     {"note_color", HexColor(c.hodaaColor)}});
  }
  const ordered_json month = {
      {"month", m.state.CurMonth},
      {"year", m.state.CurYear},
      {"in_force", inForce},
      {"header",
       {{"month_and_year", m.Text1},
        {"hebrew_year", m.Text4},
        {"pesach", m.txtPesach},
        {"rosh_hashanah", m.txtT},
        {"year_length", m.Text3},
        {"year_type", g.Text5},
        {"year_type_word", g.Label3_1}}},
      {"next_month_visible", g.Command3Visible},
      {"prev_month_visible", g.Command4Visible},
      {"cells", std::move(cells)},
  };
  out << month.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

size_t CodePoints(std::string_view s) {
  size_t n = 0;
  for (char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

std::string PadLeft(std::string_view s, size_t width) {
  const size_t n = CodePoints(s);
  return std::string(n < width ? width - n : 0, ' ') + std::string(s);
}

bool IsMonthName(std::string_view note) {
  for (bool leap : {false, true})
    for (const HebrewMonth& hm : MonthsOfYear(leap))
      if (note == hm.name) return true;
  return false;
}

void PrintText(std::ostream& out, const WindowModel& m) {
  const Grid& g = m.grid;
  out << m.Text1 << "   " << m.Text4 << '\n';
  out << "פסח " << m.txtPesach << "   ראש השנה " << m.txtT << "   " << m.Text3 << " ימים   "
      << YearType(g) << '\n';
  static constexpr const char* kWeekdays[] = {"א", "ב", "ג", "ד", "ה", "ו", "ש"};
  for (const char* w : kWeekdays) out << PadLeft(w, 7) << ' ';
  out << '\n';
  for (int row = 0; row < kCells / 7; ++row) {
    std::string line;
    bool dated = false;
    for (int col = 0; col < 7; ++col) {
      const Cell& c = g.cells[row * 7 + col];
      dated |= !c.d.empty();
      line += PadLeft(c.d, 3) + " " + PadLeft(c.dh, 3) + " ";
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    if (dated) out << line << '\n';
  }
  for (const Cell& c : g.cells) {
    if (c.d.empty() || c.hodaa.empty() || IsMonthName(c.hodaa)) continue;
    std::string note;
    for (char ch : c.hodaa) note += ch == '\n' ? std::string(" · ") : std::string(1, ch);
    out << DateText(MakeDate(m.state.CurYear, m.state.CurMonth, LeadingNumber(c.d))) << ' ' << note
        << '\n';
  }
  out << '\n';
}

}  // namespace

int RunCli(std::span<const std::string> args, std::ostream& out, std::ostream& err,
           const Clock& clock) {
  auto refuse = [&](const Refusal& r) {
    err << "luach-cli: " << r.message << '\n';
    return 2;
  };
  const auto parsed = Parse(args);
  if (const auto* r = std::get_if<Refusal>(&parsed)) return refuse(*r);
  const Request& request = std::get<Request>(parsed);
  const Date today = request.today.value_or(clock().date);
  const auto months = MonthsOf(request, today);
  if (const auto* r = std::get_if<Refusal>(&months)) return refuse(*r);

  MonthBrowser browser(today);
  for (const Month& m : std::get<std::vector<Month>>(months)) {
    const int inForce = request.inForce.value_or(InForceYear(m.month, m.year));
    const WindowModel& model = browser.Show(m.month, m.year, inForce);
    if (request.json)
      PrintJson(out, model, inForce);
    else
      PrintText(out, model);
  }
  return 0;
}

}  // namespace luach
