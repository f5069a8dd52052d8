// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/address_opener.h"

#include <QMessageBox>

#include "view/qt_text.h"

namespace luach {

void OpenAddress(const std::function<bool(const QUrl&)>& open, const std::string& address,
                 QWidget* parent) {
  // A fixed address through the desktop's URL handling: no shell, no command line.
  const QUrl url(Q(address));
  if (open(url)) return;
  // Nothing could open it: say so, and give the address to copy into a browser.
  auto* box =
      new QMessageBox(QMessageBox::Information, QString(),
                      QString::fromUtf8("לא נמצאה תוכנה שתפתח את הקישור. אפשר להעתיק את הכתובת:") +
                          "\n\n" + url.toDisplayString(),
                      QMessageBox::Ok, parent);
  box->setObjectName("NoBrowser");
  box->setTextFormat(Qt::PlainText);
  box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

}  // namespace luach
