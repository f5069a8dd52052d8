// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A file the window could not write, told in Hebrew.
#include <QString>

#include "core/whole_file.h"

class QWidget;

namespace luach {

// The reason in Hebrew for the common cases (a full disk, no permission, a read-only
// disk, a missing folder); the system's own text otherwise.
QString HebrewReason(const FileError& error);
// Opens a message box (object name "PdfFailed") over `parent` naming the file and why.
void ShowWriteFailure(QWidget* parent, const QString& file, const FileError& error);

}  // namespace luach
