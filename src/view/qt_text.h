// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The model's UTF-8 texts as Qt strings.
#include <QString>
#include <string_view>

namespace luach {

inline QString Q(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace luach
