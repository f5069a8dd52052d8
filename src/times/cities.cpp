// SPDX-License-Identifier: GPL-3.0-or-later
#include "times/cities.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cctype>
#include <numeric>

namespace luach {

namespace {

// Coordinates to the minute of arc, as atlases give them; elevations are the town
// centre's, to a few tens of metres: the times are reckoned at sea level (as the
// published Israeli tables are), so the elevation is shown, not used.
constexpr std::array kCities = {
    //   name            other spellings               Hebrew          lat      lon     elev candles
    City{"Acre", "Akko", "עכו", 32, 56, 35, 5, 10, 20},
    City{"Arad", "", "ערד", 31, 15, 35, 13, 600, 20},
    City{"Ashdod", "", "אשדוד", 31, 48, 34, 39, 20, 20},
    City{"Ashkelon", "", "אשקלון", 31, 40, 34, 34, 30, 20},
    City{"Bat Yam", "", "בת ים", 32, 1, 34, 45, 10, 20},
    City{"Be'er Sheva", "Beer Sheva|Beersheba", "באר שבע", 31, 15, 34, 47, 260, 20},
    City{"Beit She'an", "", "בית שאן", 32, 30, 35, 30, -120, 20},
    City{"Bnei Brak", "", "בני ברק", 32, 5, 34, 50, 30, 20},
    City{"Dimona", "", "דימונה", 31, 4, 35, 2, 550, 20},
    City{"Eilat", "", "אילת", 29, 33, 34, 57, 10, 20},
    City{"Haifa", "", "חיפה", 32, 49, 34, 59, 30, 30},
    City{"Hebron", "", "חברון", 31, 32, 35, 6, 930, 20},
    City{"Herzliya", "", "הרצליה", 32, 10, 34, 51, 40, 20},
    City{"Jerusalem", "", "ירושלים", 31, 47, 35, 14, 754, 40},
    City{"Karmiel", "", "כרמיאל", 32, 55, 35, 18, 250, 20},
    City{"Kiryat Arba", "", "קריית ארבע", 31, 32, 35, 7, 950, 20},
    City{"Kiryat Ata", "", "קריית אתא", 32, 48, 35, 6, 60, 20},
    City{"Kiryat Gat", "", "קריית גת", 31, 36, 34, 46, 140, 20},
    City{"Kiryat Shmona", "", "קריית שמונה", 33, 12, 35, 34, 100, 20},
    City{"Kiryat Yam", "", "קריית ים", 32, 50, 35, 4, 10, 20},
    City{"Lod", "", "לוד", 31, 57, 34, 53, 50, 20},
    City{"Mitzpe Ramon", "", "מצפה רמון", 30, 36, 34, 48, 860, 20},
    City{"Nahariya", "", "נהריה", 33, 0, 35, 6, 10, 20},
    City{"Netanya", "", "נתניה", 32, 20, 34, 52, 30, 20},
    City{"Nof HaGalil", "", "נוף הגליל", 32, 43, 35, 20, 500, 20},
    City{"Petach Tikvah", "Petah Tikva", "פתח תקווה", 32, 5, 34, 53, 40, 20},
    City{"Ramat Gan", "", "רמת גן", 32, 5, 34, 49, 50, 20},
    City{"Ramla", "", "רמלה", 31, 56, 34, 52, 80, 20},
    City{"Rehovot", "", "רחובות", 31, 54, 34, 48, 60, 20},
    City{"Rishon LeZion", "", "ראשון לציון", 31, 58, 34, 47, 40, 20},
    City{"Safed", "Tsfat|Tzfat", "צפת", 32, 58, 35, 30, 900, 20},
    City{"Sderot", "", "שדרות", 31, 31, 34, 36, 90, 20},
    City{"Shechem", "Nablus", "שכם", 32, 13, 35, 16, 550, 20},
    City{"Tel Aviv", "Tel Aviv-Yafo", "תל אביב", 32, 5, 34, 46, 5, 20},
    City{"Tiberias", "", "טבריה", 32, 48, 35, 32, -200, 20},
};

// Every city of the table shares this zone, so City has no zone field and PlaceOf puts it into
// each Place.
constexpr std::string_view kZone = "Asia/Jerusalem";

// The sizes are compared first because std::equal with three iterators reads as many bytes of b as
// a has. Letters are folded byte by byte, so a Hebrew name, whose letters take two bytes in UTF-8,
// has to match as it is written.
bool SameLetters(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // The casts matter: Hebrew bytes are negative where char is signed, and std::tolower is
           // undefined for negative values other than EOF.
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// Calls f(spelling) for each name of the city, the main one first.
template <typename F>
void ForEachName(const City& city, F f) {
  f(city.name);
  f(city.hebrewName);
  std::string_view rest = city.otherNames;
  // For "Tsfat|Tzfat" the first turn passes "Tsfat" and leaves "Tzfat"; the second finds no bar,
  // passes the whole rest and empties it, which ends the loop. A city without other spellings
  // never enters the loop, so f gets no empty name from it.
  while (!rest.empty()) {
    const auto bar = rest.find('|');
    f(rest.substr(0, bar));
    rest = bar == std::string_view::npos ? std::string_view{} : rest.substr(bar + 1);
  }
}

Place PlaceOf(const City& city) {
  Place place;
  place.name = city.name;
  place.hebrewName = city.hebrewName;
  // Dividing by 60.0 keeps the fraction, which an integer division would drop: 31 degrees 47
  // minutes become 31.7833. Minutes are added to the degrees, which is right for the table's north
  // and east values.
  place.latitude = city.latitudeDegrees + city.latitudeMinutes / 60.0;
  place.longitude = city.longitudeDegrees + city.longitudeMinutes / 60.0;
  place.elevation = city.elevation;
  place.zone = kZone;
  place.candleMinutes = city.candleMinutes;
  return place;
}

// Edits (insert, delete, replace a byte) from a to b, letters compared without case.
std::size_t EditDistance(std::string_view a, std::string_view b) {
  // A single row of the distance table is kept. After turn i, row[j] is the number of edits from
  // the first i bytes of a to the first j bytes of b; it starts as 0, 1, 2 and so on, the
  // insertions that build b from nothing.
  std::vector<std::size_t> row(b.size() + 1);
  std::iota(row.begin(), row.end(), std::size_t{0});
  for (std::size_t i = 1; i <= a.size(); ++i) {
    // The value up and to the left is saved before row[0] is overwritten, as the first replacement
    // below still needs it.
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      const bool same = SameLetters(a.substr(i - 1, 1), b.substr(j - 1, 1));
      // The three choices are deleting a byte of a, inserting one of b, and replacing or keeping
      // one. From "Lud" to "Lod" the diagonal goes 0 for L, 1 for the changed vowel and stays 1
      // for d. In Hebrew a missing letter costs 2, being two bytes, while one letter put for
      // another costs 1.
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

}  // namespace

// The span looks into a constant of static storage, so callers may keep it as long as the program
// runs.
std::span<const City> Cities() { return kCities; }

std::optional<Place> FindCity(std::string_view name) {
  for (const City& city : kCities) {
    bool found = false;
    ForEachName(city,
                [&](std::string_view spelling) { found = found || SameLetters(spelling, name); });
    if (found) return PlaceOf(city);
  }
  return std::nullopt;
}

std::vector<std::string> NearestCityNames(std::string_view name, std::size_t count) {
  // Each city once, at the distance of its nearest spelling, shown by its main name
  // (or by its Hebrew one when the Hebrew name was the nearest).
  struct Candidate {
    std::size_t distance;
    std::string_view shown;
  };
  std::vector<Candidate> candidates;
  for (const City& city : kCities) {
    // npos is larger than any real distance, so the first spelling tried always replaces it.
    Candidate best{std::string_view::npos, city.name};
    ForEachName(city, [&](std::string_view spelling) {
      const std::size_t d = EditDistance(name, spelling);
      // Only a strictly smaller distance replaces the best, so on a tie the spelling visited first
      // stays: the main name, then the Hebrew one, then the others. "Tzfat" is at distance 0 from
      // Safed's second alternative, and the name shown is "Safed".
      if (d < best.distance) best = {d, spelling == city.hebrewName ? city.hebrewName : city.name};
    });
    candidates.push_back(best);
  }
  // The stable sort leaves cities at equal distance in table order, so the same typed name gets
  // the same suggestions each time.
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
  std::vector<std::string> names;
  for (std::size_t i = 0; i < candidates.size() && i < count; ++i) {
    names.emplace_back(candidates[i].shown);
  }
  return names;
}

// The table must keep a row that answers to this spelling, since the result is dereferenced and
// the assert is compiled out under NDEBUG.
Place DefaultPlace() {
  auto jerusalem = FindCity("Jerusalem");
  assert(jerusalem);
  return *jerusalem;
}

}  // namespace luach
