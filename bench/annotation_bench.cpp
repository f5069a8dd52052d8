// SPDX-License-Identifier: GPL-3.0-or-later
// The annotation pass alone, and the whole span of months, side by side with libhdate
// converting the same days and looking up their holidays.
#include <benchmark/benchmark.h>
#include <hdate.h>

#include "core/span.h"
#include "model/month_browser.h"

namespace luach {
namespace {

using namespace std::chrono;

const Date kNoToday = sys_days(year(1500) / 1 / 1);

struct Month {
  int month, year;
};

std::vector<Month> AllMonths() {
  std::vector<Month> months;
  ForEachMonthOfSpan([&](int month, int year) { months.push_back({month, year}); });
  return months;
}

// One pass over November 2006, after the drawing that always precedes it.
void BM_AnnotationPass(benchmark::State& state) {
  WindowModel m(FixedClock(kNoToday), nullptr);
  m.grid.Build();
  m.state.CurMonth = 11;
  m.state.CurYear = 2006;
  m.Drow_Cal();
  m.Command8_Click();
  for (auto _ : state) {
    m.Drow_Cal();
    m.Command2_Click();
    benchmark::DoNotOptimize(m.grid.cells[20].hodaa.data());
  }
}
BENCHMARK(BM_AnnotationPass);

// September 1601 to August 2231: every month drawn and annotated against its year.
void BM_SweepAllMonths(benchmark::State& state) {
  const std::vector<Month> months = AllMonths();
  long days = 0;
  for (auto _ : state) {
    MonthBrowser browser(kNoToday);
    days = 0;
    for (const Month& m : months) {
      const WindowModel& model = browser.Show(m.month, m.year);
      benchmark::DoNotOptimize(model.grid.cells[20].hodaa.data());
      days += DaysBetween(model.state.FirstOfMonth, MakeDate(m.year, m.month + 1, 1));
    }
  }
  state.counters["months"] = static_cast<double>(months.size());
  state.counters["days"] = static_cast<double>(days);
  state.counters["ns_per_day"] =
      benchmark::Counter(static_cast<double>(days), benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
}
BENCHMARK(BM_SweepAllMonths)->Unit(benchmark::kMillisecond);

// The same days through libhdate: the Hebrew date and the holiday of each.
void BM_LibhdateAllDays(benchmark::State& state) {
  const int first = hdate_gdate_to_jd(1, 9, 1601);
  const int last = hdate_gdate_to_jd(31, 8, 2231);
  for (auto _ : state) {
    long holidays = 0;
    for (int jd = first; jd <= last; ++jd) {
      hdate_struct h{};
      hdate_set_jd(&h, jd);
      holidays += hdate_get_holyday(&h, 0);
    }
    benchmark::DoNotOptimize(holidays);
  }
  const double days = last - first + 1;
  state.counters["days"] = days;
  state.counters["ns_per_day"] = benchmark::Counter(
      days, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LibhdateAllDays)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace luach

BENCHMARK_MAIN();
