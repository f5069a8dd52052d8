// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ics_loader.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace luach {

std::string IcsModuleBesideProgram() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  // LUACH_ICS_MODULE_DIR: the module's folder relative to the program's, such as
  // ../lib/x86_64-linux-gnu/luach.
  return (program.parent_path() / LUACH_ICS_MODULE_DIR / kIcsModuleFile).lexically_normal();
}

std::variant<std::unique_ptr<CalendarWriter>, std::string> LoadIcsWriter(const std::string& path,
                                                                         std::int64_t stampUtc) {
  // The module stays loaded until the program ends: the writers it makes run its code.
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) return std::string("cannot load the iCalendar module: ") + dlerror();
  auto* make = reinterpret_cast<MakeCalendarWriter*>(dlsym(module, kMakeIcsWriter));
  if (!make) return std::string("the iCalendar module ") + path + " has no " + kMakeIcsWriter;
  return std::unique_ptr<CalendarWriter>(make(stampUtc));
}

}  // namespace luach
