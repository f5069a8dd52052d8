// SPDX-License-Identifier: GPL-3.0-or-later
// A month move with the user's dates laid over it: the move and annotation of the window
// model, then the dates of the 42 days the grid shows, with none and with 10,000 dates.
#include <benchmark/benchmark.h>

#include <random>

#include "anniversaries/anniversary_calendar.h"
#include "model/window_model.h"

namespace luach {
namespace {

using namespace std::chrono;

const Date kNoToday = sys_days(year(1500) / 1 / 1);

std::vector<UserDate> ManyDates(int n) {
  std::mt19937 random(5);
  std::vector<UserDate> dates;
  for (int i = 0; i < n; ++i) {
    UserDate u;
    u.id = NewDateId();
    u.name = "שם " + std::to_string(i);
    u.kind = static_cast<DateKind>(i % 3);
    u.origin = GregorianOrigin{
        AddDays(std::uniform_int_distribution<>(0, 40000)(random), sys_days(year(1900) / 1 / 1)),
        i % 2 == 0};
    dates.push_back(std::move(u));
  }
  return dates;
}

// The dates of each of the grid's 42 days, as the cells' marks need them.
std::size_t DatesOfGrid(const WindowModel& m, const AnniversaryCalendar& dates) {
  const Date first = AddDays(1 - DayOfWeek(m.state.FirstOfMonth), m.state.FirstOfMonth);
  std::size_t n = 0;
  for (int i = 0; i < 42; ++i) n += dates.On(AddDays(i, first)).size();
  return n;
}

// Page Down and Page Up within the Hebrew year in force, as the window does them.
void BM_MonthMove(benchmark::State& state) {
  const AnniversaryCalendar dates(ManyDates(static_cast<int>(state.range(0))));
  WindowModel m(FixedClock(kNoToday), nullptr);
  m.grid.Build();
  m.state.CurMonth = 11;
  m.state.CurYear = 2025;
  m.Drow_Cal();
  m.Command8_Click();
  std::size_t shown = 0;
  for (auto _ : state) {
    m.Command3_Click();
    shown += DatesOfGrid(m, dates);
    m.Command4_Click();
    shown += DatesOfGrid(m, dates);
    benchmark::DoNotOptimize(m.grid.cells[20].hodaa.data());
  }
  state.counters["dates_per_move"] =
      benchmark::Counter(static_cast<double>(shown) / 2, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MonthMove)->Arg(0)->Arg(10000);

// The first visit to a Hebrew year: every date's anniversary in it worked out and sorted.
void BM_FirstMonthOfAYear(benchmark::State& state) {
  const std::vector<UserDate> list = ManyDates(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    AnniversaryCalendar dates(list);
    state.ResumeTiming();
    benchmark::DoNotOptimize(
        dates.Between(sys_days(year(2025) / 11 / 1), sys_days(year(2025) / 11 / 30)).size());
  }
}
BENCHMARK(BM_FirstMonthOfAYear)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace luach

BENCHMARK_MAIN();
