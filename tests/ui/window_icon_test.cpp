// SPDX-License-Identifier: GPL-3.0-or-later
// The window icon is the project's SVG drawing, drawn sharp at every size the desktop asks
// for. A missing resource or a missing SVG icon engine gives a null or blank icon.
#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QImage>

#include "view/form1.h"

namespace luach {
namespace {

TEST(WindowIcon, IsTheSvgDrawingAtEverySize) {
  Form1 form{Form1::Options{}};
  const QIcon icon = form.windowIcon();
  ASSERT_FALSE(icon.isNull());
  for (int size : {16, 48, 256, 512}) {
    const QImage image = icon.pixmap(size).toImage();
    ASSERT_EQ(image.size(), QSize(size, size)) << size;
    // The corners are transparent; the middle of the header band is the page's dark red.
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0) << size;
    const QColor header = image.pixelColor(size / 2, size * 70 / 256);
    EXPECT_EQ(header, QColor(0x80, 0, 0)) << size << " " << header.name().toStdString();
  }
}

}  // namespace
}  // namespace luach
