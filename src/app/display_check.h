// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether the display the window would be shown on answers, asked before the application
// object is made: Qt ends the process with abort() when its platform cannot connect.
#include <QString>
#include <optional>

namespace luach {

// Tries the platforms Qt would try (-platform, else QT_QPA_PLATFORM, else Wayland in a
// Wayland session and X), in order. When one answers and came from the environment,
// QT_QPA_PLATFORM is set to it so that Qt does not try the others; the result is empty.
// Otherwise the result is one line saying why no display is there.
std::optional<QString> CheckDisplay(const QString& platformOption, const QString& displayOption);

}  // namespace luach
