// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Module1: the Hebrew long date through the Windows national-language functions. The
// current user's calendar type is switched to the Hebrew calendar for one GetDateFormatA
// call and switched back, each change announced to all top-level windows. The system calls
// go through a table, so that the order and arguments of the calls can be checked against
// a recording fake on any system; tools/module1_windows.cpp binds the table to kernel32 and
// user32.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace luach::Module1 {

// The Windows types and constants the calls use, with the values of <windows.h>.
using Lcid = std::uint32_t;
using LcType = std::uint32_t;
constexpr LcType kLocaleICalendarType = 0x1009;    // LOCALE_ICALENDARTYPE
constexpr std::uint32_t kDateLongDate = 0x2;       // DATE_LONGDATE
constexpr std::uintptr_t kHwndBroadcast = 0xffff;  // HWND_BROADCAST
constexpr std::uint32_t kWmWinIniChange = 0x1a;    // WM_WININICHANGE
constexpr int kBufferLength = 255;
constexpr const char* kCalHebrew = "8";  // CAL_HEBREW as the setting's text

// SYSTEMTIME, field for field.
struct SystemTime {
  std::uint16_t wYear = 0;
  std::uint16_t wMonth = 0;
  std::uint16_t wDayOfWeek = 0;
  std::uint16_t wDay = 0;
  std::uint16_t wHour = 0;
  std::uint16_t wMinute = 0;
  std::uint16_t wSecond = 0;
  std::uint16_t wMilliseconds = 0;
};

// The operating system as toHebDate sees it. The "A" functions take and give text in the
// system's ANSI code page; ToAnsi and FromAnsi convert between it and the program's UTF-8.
struct SystemCalls {
  std::function<Lcid()> GetSystemDefaultLCID;
  std::function<int(Lcid, LcType, char* data, int length)> GetLocaleInfoA;
  std::function<int(Lcid, LcType, const char* data)> SetLocaleInfoA;
  std::function<int(std::uintptr_t hwnd, std::uint32_t msg, std::uintptr_t wParam,
                    std::intptr_t lParam)>
      PostMessageA;
  std::function<int(Lcid, std::uint32_t flags, const SystemTime* date, const char* picture,
                    char* out, int length)>
      GetDateFormatA;
  std::function<std::string(std::string_view utf8)> ToAnsi;
  std::function<std::string(std::string_view ansi)> FromAnsi;
};

// The long date of day/month/year in the Hebrew calendar, formatted by the system; the
// empty text when the built date is no date, when the system refuses the Hebrew calendar,
// formats nothing or cannot restore the user's calendar type. The user's calendar type reads
// the same afterwards, unless restoring it failed.
std::string toHebDate(const SystemCalls& system, std::int16_t day, std::int16_t month,
                      std::int16_t year);

#ifdef _WIN32
// kernel32 and user32 themselves.
const SystemCalls& WindowsCalls();
#endif

}  // namespace luach::Module1
