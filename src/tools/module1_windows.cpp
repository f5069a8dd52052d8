// SPDX-License-Identifier: GPL-3.0-or-later
// Module1 bound to the system: kernel32's national-language functions, user32's
// PostMessageA, and the ANSI code page conversions; toHebDate of the window on Windows.
#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "tools/hebrew_date_text.h"
#include "tools/module1.h"

namespace luach {

namespace Module1 {

namespace {

// Binds the SystemCalls table to the real Windows functions and runs Module1::toHebDate over it.
// Text for the ANSI calls passes through Convert, and the date through ToSystemTime. The checks
// here stop the build if a constant or the record's size departs from <windows.h>.
static_assert(kLocaleICalendarType == LOCALE_ICALENDARTYPE);
static_assert(kDateLongDate == DATE_LONGDATE);
static_assert(kWmWinIniChange == WM_WININICHANGE);
// Equal size does not prove equal field order, so ToSystemTime still copies field by field.
static_assert(sizeof(SystemTime) == sizeof(SYSTEMTIME));

// Text from one code page to another through UTF-16; the empty text when it does not convert.
std::string Convert(std::string_view text, UINT from, UINT to) {
  // MultiByteToWideChar fails on a length of zero, so empty text returns early.
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  // A call without a buffer only measures. As the length is given, no closing NUL is counted: "א"
  // is 2 bytes in UTF-8, 1 unit in UTF-16 and 1 byte in code page 1255.
  const int wide = MultiByteToWideChar(from, 0, text.data(), size, nullptr, 0);
  if (wide <= 0) return {};
  std::wstring utf16(static_cast<size_t>(wide), L'\0');
  MultiByteToWideChar(from, 0, text.data(), size, utf16.data(), wide);
  // The last two arguments must be null when the target is UTF-8, or the call fails.
  const int narrow = WideCharToMultiByte(to, 0, utf16.data(), wide, nullptr, 0, nullptr, nullptr);
  if (narrow <= 0) return {};
  std::string out(static_cast<size_t>(narrow), '\0');
  WideCharToMultiByte(to, 0, utf16.data(), wide, out.data(), narrow, nullptr, nullptr);
  return out;
}

SYSTEMTIME ToSystemTime(const SystemTime& t) {
  SYSTEMTIME s{};
  s.wYear = t.wYear;
  s.wMonth = t.wMonth;
  s.wDayOfWeek = t.wDayOfWeek;
  s.wDay = t.wDay;
  s.wHour = t.wHour;
  s.wMinute = t.wMinute;
  s.wSecond = t.wSecond;
  s.wMilliseconds = t.wMilliseconds;
  return s;
}

}  // namespace

const SystemCalls& WindowsCalls() {
  // Built once, on the first call; the returned reference stays valid for the rest of the run.
  static const SystemCalls calls{
      .GetSystemDefaultLCID = [] { return static_cast<Lcid>(::GetSystemDefaultLCID()); },
      .GetLocaleInfoA = [](Lcid locale, LcType type, char* data,
                           int length) { return ::GetLocaleInfoA(locale, type, data, length); },
      .SetLocaleInfoA = [](Lcid locale, LcType type,
                           const char* data) { return int{::SetLocaleInfoA(locale, type, data)}; },
      .PostMessageA =
          [](std::uintptr_t hwnd, std::uint32_t msg, std::uintptr_t wParam, std::intptr_t lParam) {
            // The handle arrives as an integer because module1.h does without the HWND type.
            return int{::PostMessageA(reinterpret_cast<HWND>(hwnd), msg, wParam, lParam)};
          },
      .GetDateFormatA =
          [](Lcid locale, std::uint32_t flags, const SystemTime* date, const char* picture,
             char* out, int length) {
            const SYSTEMTIME record = ToSystemTime(*date);
            return ::GetDateFormatA(locale, flags, &record, picture, out, length);
          },
      .ToAnsi = [](std::string_view utf8) { return Convert(utf8, CP_UTF8, CP_ACP); },
      .FromAnsi = [](std::string_view ansi) { return Convert(ansi, CP_ACP, CP_UTF8); },
  };
  return calls;
}

}  // namespace Module1

std::string toHebDate(int day, int month, int year) {
  // Numbers beyond 16 bits would wrap into some other date.
  const auto fits = [](int n) { return n >= INT16_MIN && n <= INT16_MAX; };
  // Year 67542, cut to 16 bits, would pass for 2006 (67542 - 65536), so the test comes before the
  // casts.
  if (!fits(day) || !fits(month) || !fits(year)) return {};
  return Module1::toHebDate(Module1::WindowsCalls(), static_cast<std::int16_t>(day),
                            static_cast<std::int16_t>(month), static_cast<std::int16_t>(year));
}

}  // namespace luach
