// SPDX-License-Identifier: GPL-3.0-or-later
// The readers of the user's dates: the dates file and hebcal's -Y file. Whatever reads
// writes back to a text that reads as the same dates and writes back byte for byte the
// same; a text refused is refused with a reason; nothing crashes on the way.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "anniversaries/dates_file.h"
#include "anniversaries/hebcal_yahrzeit.h"
#include "fuzz_check.h"

using luach::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const luach::DatesRead r = luach::ReadDatesFile(text);
  Require(r.status == luach::DatesRead::Status::kRead || (!r.reason.empty() && r.dates.empty()),
          "a refused dates file has a reason and no dates");
  if (r.status == luach::DatesRead::Status::kRead) {
    for (const luach::UserDate& u : r.dates)
      Require(!luach::CheckUserDate(u), "every date read passes the check");
    const std::string written = luach::WriteDatesFile(r.dates);
    const luach::DatesRead back = luach::ReadDatesFile(written);
    Require(back.status == luach::DatesRead::Status::kRead, "what is written reads");
    Require(back.dates == r.dates, "what is written reads as the same dates");
    Require(luach::WriteDatesFile(back.dates) == written, "and writes back byte for byte");
  }

  const luach::HebcalImport h = luach::ReadHebcalYahrzeits(text);
  Require(h.error.empty() || h.dates.empty(), "a refused hebcal file gives no dates");
  if (h.error.empty()) {
    const luach::HebcalExport e = luach::WriteHebcalYahrzeits(h.dates);
    Require(e.skipped == 0, "every imported date is a yahrzeit");
    const luach::HebcalImport again = luach::ReadHebcalYahrzeits(e.text);
    Require(again.error.empty() && again.dates.size() == h.dates.size(), "the export reads back");
    for (std::size_t i = 0; i < h.dates.size(); ++i) {
      Require(again.dates[i].name == h.dates[i].name, "the export keeps the names");
      Require(luach::OriginalHebrewDate(again.dates[i]) == luach::OriginalHebrewDate(h.dates[i]),
              "the export keeps the Hebrew dates");
    }
  }
  return 0;
}
