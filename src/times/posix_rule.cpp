// SPDX-License-Identifier: GPL-3.0-or-later
// Built as C++17: ptz.h names hh_mm_ss unqualified, which C++20's <chrono> makes ambiguous.
#include "times/posix_rule.h"

#include <date/ptz.h>

#include <cstdlib>
#include <exception>
#include <fstream>
#include <iterator>
#include <string>

namespace luach {

namespace {

class Rule final : public PosixRule {
 public:
  explicit Rule(const std::string& text) : zone_(text) {}
  std::chrono::seconds OffsetAt(std::chrono::time_point<std::chrono::system_clock, std::chrono::seconds> t) const override {
    return zone_.get_info(t).offset;
  }

 private:
  Posix::time_zone zone_;
};

}  // namespace

std::shared_ptr<const PosixRule> PosixRule::OfZone(std::string_view zoneName) {
  if (zoneName.empty() || zoneName.find("..") != std::string_view::npos) return nullptr;
  const char* dir = std::getenv("TZDIR");
  std::string path = dir != nullptr && *dir != '\0' ? dir : "/usr/share/zoneinfo";
  path += '/';
  path += zoneName;
  std::ifstream file(path, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  // A version 2 file or later ends with "\n<rule>\n"; a rule without summer time (or no
  // rule) adds nothing to what the listed changes say.
  if (bytes.size() < 2 || bytes.back() != '\n') return nullptr;
  const auto start = bytes.rfind('\n', bytes.size() - 2);
  if (start == std::string::npos) return nullptr;
  const std::string text = bytes.substr(start + 1, bytes.size() - start - 2);
  if (text.empty() || text.find(',') == std::string::npos) return nullptr;
  try {
    return std::make_shared<Rule>(text);
  } catch (const std::exception&) {
    return nullptr;
  }
}

}  // namespace luach
