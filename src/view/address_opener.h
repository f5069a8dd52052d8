// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The links' addresses handed to the desktop, and said in a message box when nothing there
// could open them.
#include <QUrl>
#include <functional>
#include <string>

class QWidget;

namespace luach {

// Hands the address to the desktop through `open`; when that opens nothing, a message box
// over `parent` (object name "NoBrowser") gives the address to copy into a browser.
void OpenAddress(const std::function<bool(const QUrl&)>& open, const std::string& address,
                 QWidget* parent);

}  // namespace luach
