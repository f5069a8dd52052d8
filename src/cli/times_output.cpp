// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/times_output.h"

#include "cli/cli.h"
#include "export/times_table.h"
#include "times/cities.h"

namespace luach {

namespace {

std::variant<TimesOfDay, TimesRefusal> TimesFor(const TimesRequest& r) {
  const TimesOptions options{r.havdalahMinutes};
  if (r.city) {
    const auto place = FindCity(*r.city);
    if (!place) {
      std::string nearest;
      for (const std::string& name : NearestCityNames(*r.city)) {
        nearest += (nearest.empty() ? "" : ", ") + name;
      }
      return TimesRefusal{"unknown city '" + Echo(*r.city) + "' (nearest: " + nearest + ")"};
    }
    return TimesOfDay(*place, *Zone::Find(place->zone), options);
  }
  if (r.place) {
    // A place given without a zone keeps the system's clock.
    const auto place = ReadPlace(*r.place, Zone::System().Name());
    if (!place) {
      return TimesRefusal{"--place needs LAT,LON or LAT,LON,ZONE in degrees (north and east "
                          "positive), not '" + Echo(*r.place) + "'"};
    }
    const auto zone = Zone::Find(place->zone);
    if (!zone) return TimesRefusal{"unknown time zone '" + Echo(place->zone) + "'"};
    return TimesOfDay(*place, *zone, options);
  }
  const Place jerusalem = DefaultPlace();
  return TimesOfDay(jerusalem, *Zone::Find(jerusalem.zone), options);
}

}  // namespace

std::variant<std::string, TimesRefusal> TimesOutput(const TimesRequest& request,
                                                    std::span<const std::pair<int, int>> months) {
  if (request.havdalahMinutes && (*request.havdalahMinutes < 0 || *request.havdalahMinutes > 180)) {
    return TimesRefusal{"--havdalah needs minutes from 0 to 180"};
  }
  auto times = TimesFor(request);
  if (const auto* refusal = std::get_if<TimesRefusal>(&times)) return *refusal;
  const TimesTable table(std::get<TimesOfDay>(times));
  std::string out = request.json ? std::string() : table.Heading();
  for (const auto& [month, year] : months) {
    if (request.json) {
      out += table.JsonLine(month, year);
    } else {
      out += '\n';
      out += table.Text(month, year);
    }
  }
  return out;
}

}  // namespace luach
