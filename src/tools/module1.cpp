// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/module1.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include "core/date.h"

namespace luach::Module1 {

namespace {

// The text before the first NUL of a buffer the system wrote into; nothing when the
// buffer holds no NUL (the system wrote nothing into a buffer of blanks).
std::optional<std::string_view> UpToNul(const std::array<char, kBufferLength>& buffer) {
  const auto nul = std::find(buffer.begin(), buffer.end(), '\0');
  if (nul == buffer.end()) return std::nullopt;
  return std::string_view(buffer.data(), static_cast<size_t>(nul - buffer.begin()));
}

// Digits read as a whole number and written again in plain decimal ("01" gives "1");
// nothing for any other text.
std::optional<std::string> PlainDecimal(std::string_view digits) {
  unsigned n = 0;
  const char* last = digits.data() + digits.size();
  const auto [end, error] = std::from_chars(digits.data(), last, n);
  if (digits.empty() || error != std::errc() || end != last) return std::nullopt;
  return std::to_string(n);
}

}  // namespace

std::string toHebDate(const SystemCalls& system, std::int16_t day, std::int16_t month,
                      std::int16_t year) {
  const std::string built =
      std::to_string(day) + "/" + std::to_string(month) + "/" + std::to_string(year);
  if (!IsDateText(built)) return {};

  std::array<char, kBufferLength> saved;
  saved.fill(' ');
  const Lcid locale = system.GetSystemDefaultLCID();
  system.GetLocaleInfoA(locale, kLocaleICalendarType, saved.data(), kBufferLength);
  // A read that leaves no number would make the type unrestorable: change nothing then.
  const std::optional<std::string_view> savedAnsi = UpToNul(saved);
  if (!savedAnsi) return {};
  const std::optional<std::string> savedType = PlainDecimal(system.FromAnsi(*savedAnsi));
  if (!savedType) return {};

  if (system.SetLocaleInfoA(locale, kLocaleICalendarType, system.ToAnsi(kCalHebrew).c_str()) == 0)
    return {};
  system.PostMessageA(kHwndBroadcast, kWmWinIniChange, 0, 0);

  SystemTime date;
  date.wYear = static_cast<std::uint16_t>(year);
  date.wMonth = static_cast<std::uint16_t>(month);
  date.wDay = static_cast<std::uint16_t>(day);
  std::array<char, kBufferLength> out;
  out.fill('\0');
  system.GetDateFormatA(0, kDateLongDate, &date, nullptr, out.data(), kBufferLength);
  std::string text = system.FromAnsi(UpToNul(out).value_or(""));

  if (system.SetLocaleInfoA(locale, kLocaleICalendarType, system.ToAnsi(*savedType).c_str()) == 0)
    return {};
  system.PostMessageA(kHwndBroadcast, kWmWinIniChange, 0, 0);
  return text;
}

}  // namespace luach::Module1
