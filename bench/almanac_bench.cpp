// SPDX-License-Identifier: GPL-3.0-or-later
// The day's items: one day as `luach-cli --day` asks for it, and every day of the span
// beside the annotation of the same months, which is what the month text with items
// adds to the month text of today.
#include <benchmark/benchmark.h>

#include "almanac/day_items.h"
#include "almanac/hebrew_date.h"
#include "model/month_browser.h"

namespace luach {
namespace {

using namespace std::chrono;

// One day in full: its Hebrew date, its text and its items.
void BM_OneDay(benchmark::State& state) {
  const Date d = sys_days(year(2024) / 4 / 6);  // Shabbat HaChodesh, with the molad
  for (auto _ : state) {
    const std::optional<HebrewDate> h = ToHebrew(d);
    std::string text = FormatHebrewDate(*h);
    std::vector<DayItem> items = DayItems(d, {});
    benchmark::DoNotOptimize(text.data());
    benchmark::DoNotOptimize(items.data());
  }
}
BENCHMARK(BM_OneDay);

// Every day from 1 September 1601 to the end of 5991: the items alone.
void BM_ItemsOfTheSpan(benchmark::State& state) {
  long days = 0;
  for (auto _ : state) {
    days = 0;
    for (Date d = FirstDayOfSpan(); d <= LastDayOfSpan(); d = AddDays(1, d), ++days) {
      std::vector<DayItem> items = DayItems(d, {});
      benchmark::DoNotOptimize(items.data());
    }
  }
  state.counters["ns_per_day"] =
      benchmark::Counter(static_cast<double>(days), benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
}
BENCHMARK(BM_ItemsOfTheSpan)->Unit(benchmark::kMillisecond);

// Every month of the span annotated, with and without the items of its dated cells.
void BM_MonthsOfTheSpan(benchmark::State& state) {
  const bool items = state.range(0) != 0;
  for (auto _ : state) {
    MonthBrowser browser(sys_days(year(1500) / 1 / 1));
    ForEachMonthOfSpan([&](int m, int y) {
      const WindowModel& model = browser.Show(m, y);
      if (!items) return benchmark::DoNotOptimize(model.grid.cells[20].hodaa.data());
      for (const Cell& c : model.grid.cells) {
        if (c.d.empty()) continue;
        const Date d = MakeDate(y, m, LeadingNumber(c.d));
        std::vector<DayItem> list = DayItems(d, {}, c.hodaa);
        benchmark::DoNotOptimize(list.data());
      }
    });
  }
}
BENCHMARK(BM_MonthsOfTheSpan)->Arg(0)->Arg(1)->ArgName("items")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace luach

BENCHMARK_MAIN();
