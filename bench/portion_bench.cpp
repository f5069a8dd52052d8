// SPDX-License-Identifier: GPL-3.0-or-later
// The weekly portion: one Saturday, and every Saturday of the span on both schedules.
#include <benchmark/benchmark.h>

#include "almanac/portion.h"
#include "core/hebrew_year.h"

namespace luach {
namespace {

void BM_PortionOfOneSaturday(benchmark::State& state) {
  const Date saturday = MakeDate(2019, 4, 27);  // Israel reads Achrei Mot, the diaspora Pesach
  for (auto _ : state) {
    benchmark::DoNotOptimize(Portion(saturday, Schedule::kIsrael));
    benchmark::DoNotOptimize(Portion(saturday, Schedule::kDiaspora));
  }
}
BENCHMARK(BM_PortionOfOneSaturday);

// Every Saturday from Rosh Hashanah 5362 to the end of 5991, both schedules.
void BM_PortionOfEverySaturday(benchmark::State& state) {
  const HebrewYear last = HebrewYearOf(kLastYear);
  const Date first = HebrewYearOf(kFirstYear).roshHashanah;
  const Date end = AddDays(last.length, last.roshHashanah);
  long saturdays = 0;
  for (auto _ : state) {
    saturdays = 0;
    for (Date d = AddDays((7 - DayOfWeek(first)) % 7, first); d < end; d = AddDays(7, d)) {
      benchmark::DoNotOptimize(Portion(d, Schedule::kIsrael));
      benchmark::DoNotOptimize(Portion(d, Schedule::kDiaspora));
      saturdays += 2;
    }
  }
  state.counters["ns_per_call"] = benchmark::Counter(
      static_cast<double>(saturdays),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PortionOfEverySaturday)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace luach

BENCHMARK_MAIN();
