// SPDX-License-Identifier: GPL-3.0-or-later
// The window itself, driven with real clicks and keys on the offscreen platform.
#include "view/form1.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <cerrno>
#include <csignal>
#include <cstring>

#include "core/file_size_limit.h"
#include "core/version.h"
#include "core/whole_file.h"
#include "model/month_browser.h"
#include "model/settings_file.h"
#include "support/palettes.h"
#include "support/ymd.h"
#include "view/inks.h"
#include "view/month_page.h"
#include "view/window_settings.h"

namespace luach {
namespace {

using namespace std::chrono;

class Window : public ::testing::Test {
 protected:
  void Start(Date today, std::function<bool(const QUrl&)> open = nullptr) {
    Form1::Options o;
    o.clock = FixedClock(today);
    o.site = SiteFor("", "/opt/luach/site");
    o.quit = [this] { ++quits; };
    o.open = std::move(open);
    form = std::make_unique<Form1>(std::move(o));
    form->Form1_Load();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    // Keys and focus need the active window; on X with no window manager nobody else
    // makes it active.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  template <class W>
  W* Find(const char* name) {
    W* w = form->findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  void Click(const char* button) { QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton); }
  QString Text(const char* label) { return Find<QLabel>(label)->text(); }
  QString Cell(int i) { return form->hodaa(i)->text(); }

  std::unique_ptr<Form1> form;
  int quits = 0;
};

TEST_F(Window, GridGeometryInTwips) {
  Start(Ymd(2006, 11, 30));
  EXPECT_EQ(Form1::Twips(form->d(7)).topLeft(), QPoint(1800, 2165));
  EXPECT_EQ(Form1::Twips(form->dh(13)).topLeft(), QPoint(8925, 2165));
  EXPECT_EQ(Form1::Twips(form->hodaa(41)).topLeft(), QPoint(8610, 6805));
  EXPECT_EQ(Form1::Twips(form->hodaa(0)).topLeft(), QPoint(1800, 1380));
  EXPECT_EQ(Form1::Twips(form->label1(6)).left(), 8610);
  EXPECT_EQ(Form1::Twips(form->label1(6)).width(), 1110);
  for (int i = 0; i < kCells; ++i) {
    const int k = i % 7, r = i / 7;
    EXPECT_EQ(Form1::Twips(form->d(i)), QRect(1800 + 1135 * k, 1080 + 1085 * r, 435, 300)) << i;
    EXPECT_EQ(Form1::Twips(form->dh(i)), QRect(2115 + 1135 * k, 1080 + 1085 * r, 795, 300)) << i;
    EXPECT_EQ(Form1::Twips(form->hodaa(i)), QRect(1800 + 1135 * k, 1380 + 1085 * r, 1110, 735))
        << i;
    // Pixels follow the twips at the screen's logical resolution.
    const double scale = form->logicalDpiX() / 1440.0;
    EXPECT_EQ(form->d(i)->x(), qRound((1800 + 1135 * k) * scale)) << i;
  }
  EXPECT_EQ(Form1::Twips(Find<QPushButton>("Command3")), QRect(10800, 1080, 615, 375));
  EXPECT_EQ(Form1::Twips(Find<QLineEdit>("Text7")), QRect(120, 720, 615, 285));
  EXPECT_EQ(Find<QLineEdit>("Text7")->parentWidget()->objectName(), "Frame1");
  EXPECT_EQ(Form1::Twips(Find<QLabel>("Label16")), QRect(120, 1080, 1095, 615));
}

// The header spans the grid and no more, and the day-count row stands on one line, at the
// designed size and when the window grows.
TEST_F(Window, HeaderAndDayCountRowAlignWithTheGrid) {
  Start(Ymd(2006, 11, 30));
  for (const QSize size : {form->size(), QSize(1900, 1040)}) {
    form->resize(size);
    if (!QTest::qWaitFor([&] { return form->size() == size; }, 2000)) continue;
    const int gridLeft = form->d(0)->x(), gridRight = form->hodaa(6)->geometry().right();
    int headerLeft = INT_MAX, headerRight = INT_MIN;
    for (const char* name : {"Text1", "Text4", "txtPesach", "Label3(2)", "txtT", "Label3(0)",
                             "Label2", "Text3", "Text5", "Label3(1)"}) {
      const QRect g = Find<QLabel>(name)->geometry();
      headerLeft = std::min(headerLeft, g.left());
      headerRight = std::max(headerRight, g.right());
    }
    EXPECT_EQ(headerLeft, gridLeft) << size.width();
    EXPECT_EQ(headerRight, gridRight) << size.width();
    EXPECT_EQ(Find<QLabel>("Text4")->geometry().right(), gridRight);
    EXPECT_EQ(Find<QLabel>("Label3(1)")->geometry().right(), gridRight);
    const int row = Find<QLineEdit>("txtTo(0)")->y();
    for (const char* box : {"txtTo(1)", "txtTo(2)"})
      EXPECT_EQ(Find<QLineEdit>(box)->y(), row) << box;
  }
}

TEST_F(Window, StartsOnNovemberOfTheCurrentYear) {
  struct Case {
    Date today;
    const char *text1, *rosh, *length, *text8, *command10;
  } cases[] = {
      {Ymd(2007, 3, 15), "11 / 2007", "13/09/2007", "383", "15/03/2007", "2007"},
      {Ymd(2006, 11, 30), "11 / 2006", "23/09/2006", "355", "30/11/2006", "2006"},
      {Ymd(2007, 1, 1), "11 / 2007", "13/09/2007", "383", "01/01/2007", "2007"},
  };
  for (const Case& c : cases) {
    Start(c.today);
    EXPECT_EQ(Text("Text1"), c.text1);
    EXPECT_EQ(Text("txtT"), c.rosh);
    EXPECT_EQ(Text("Text3"), c.length);
    EXPECT_EQ(Find<QLineEdit>("Text8")->text(), c.text8);
    EXPECT_EQ(Find<QPushButton>("Command10")->text(), c.command10);
    EXPECT_FALSE(Text("Label16").isEmpty());  // today's Hebrew date, without a click
    // Titled with the month on show, for the title bar, task switchers and screen readers.
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8("לוח – נובמבר ") + c.command10);
  }
  Start(Ymd(2006, 11, 30));
  EXPECT_EQ(Text("Text4"), QString::fromUtf8("התשסז"));
  EXPECT_EQ(Text("Text5"), QString::fromUtf8(" מלאה"));
  EXPECT_EQ(Text("Label3(1)"), QString::fromUtf8("שנה"));
  EXPECT_EQ(Text("Label16"), QString::fromUtf8("יום חמישי, ט׳ בכסלו תשס״ז"));
  EXPECT_EQ(form->d(32)->text(), "30");
  EXPECT_EQ(form->d(32)->palette().color(QPalette::Base), QColor(168, 255, 255));
  EXPECT_EQ(form->dh(6)->palette().color(QPalette::Base), QColor(255, 200, 200));  // a Saturday
  EXPECT_EQ(Cell(24), QString::fromUtf8(" ר'ח כסלו"));
  EXPECT_TRUE(form->hodaa(24)->font().bold());
  EXPECT_FALSE(form->hodaa(25)->font().bold());
}

TEST_F(Window, MonthButtonsHideAtTheEndsOfTheHebrewYear) {
  Start(Ymd(2006, 11, 30));
  Click("Command4");
  Click("Command4");
  EXPECT_EQ(Text("Text1"), "9 / 2006");
  EXPECT_FALSE(Find<QPushButton>("Command4")->isVisible());
  EXPECT_TRUE(Find<QPushButton>("Command3")->isVisible());
  for (int k = 0; k < 11; ++k) Click("Command3");
  EXPECT_EQ(Text("Text1"), "8 / 2007");
  EXPECT_FALSE(Find<QPushButton>("Command3")->isVisible());
  EXPECT_TRUE(Find<QPushButton>("Command4")->isVisible());
  EXPECT_EQ(Text("txtT"), "23/09/2006");  // the Hebrew year stayed
}

TEST_F(Window, YearButtonsTypedYearAndCurrentYear) {
  Start(Ymd(2006, 11, 30));
  for (int k = 0; k < 4; ++k) Click("Command3");
  Click("Command5");
  EXPECT_EQ(Text("Text1"), "11 / 2008");
  Click("Command6");
  EXPECT_EQ(Text("Text1"), "11 / 2007");
  struct Case {
    QString typed;
    const char* shown;
  } cases[] = {
      {"", "2006"},
      {"abc", "2006"},
      {"1e400", "2230"},
      {"2010.5", "2010"},
      {"-5", "1601"},
      {"1500", "1601"},
      {"3000", "2230"},
      {"31/04/2007", "2006"},
      {"1/1/99999", "2006"},
      {"23/09/2006 10:00", "2006"},
      {QString(10000, '9'), "2230"},
      {"2010", "2010"},
  };
  QLineEdit* text7 = Find<QLineEdit>("Text7");
  for (const Case& c : cases) {
    text7->setText(c.typed);
    Click("Command9");
    EXPECT_EQ(text7->text(), c.shown) << c.typed.left(20).toStdString();
    EXPECT_EQ(Text("Text1"), QString("11 / ") + c.shown);
  }
  EXPECT_EQ(Text("txtT"), "09/09/2010");
  // Enter in the year box does the same as its button.
  text7->setFocus();
  text7->setText("2007");
  QTest::keyClick(text7, Qt::Key_Return);
  EXPECT_EQ(Text("Text1"), "11 / 2007");
  Click("Command10");
  EXPECT_EQ(Text("Text1"), "11 / 2006");
}

TEST_F(Window, Keys) {
  Start(Ymd(2006, 11, 30));
  QTest::keyClick(form.get(), Qt::Key_PageDown);
  EXPECT_EQ(Text("Text1"), "12 / 2006");
  QTest::keyClick(form.get(), Qt::Key_PageUp);
  QTest::keyClick(form.get(), Qt::Key_PageUp);
  QTest::keyClick(form.get(), Qt::Key_PageUp);
  EXPECT_EQ(Text("Text1"), "9 / 2006");
  QTest::keyClick(form.get(), Qt::Key_PageUp);  // the "-" button is hidden here
  EXPECT_EQ(Text("Text1"), "9 / 2006");
  QTest::keyClick(form.get(), Qt::Key_PageDown, Qt::ControlModifier);
  EXPECT_EQ(Text("Text1"), "11 / 2007");
  QTest::keyClick(form.get(), Qt::Key_PageUp, Qt::ControlModifier);
  QTest::keyClick(form.get(), Qt::Key_PageUp, Qt::ControlModifier);
  EXPECT_EQ(Text("Text1"), "11 / 2005");
  Find<QPushButton>("Command7")->setFocus();
  QTest::keyClick(form.get(), Qt::Key_Home);
  EXPECT_EQ(Text("Text1"), "11 / 2006");
}

TEST_F(Window, DayCount) {
  Start(Ymd(2006, 11, 30));
  QLineEdit *from = Find<QLineEdit>("txtTo(0)"), *to = Find<QLineEdit>("txtTo(1)"),
            *result = Find<QLineEdit>("txtTo(2)");
  struct Case {
    const char *a, *b, *days;
  } cases[] = {
      {"1/2/2004", "1/3/2004", "29"},  {"1/3/2004", "1/2/2004", "-29"},
      {"1/1/2006", "1/1/2007", "365"}, {"1/1/2004", "1/1/2005", "366"},
      {"5/7/2006", "05/07/2006", "0"}, {"1/1/2006 10:00", "2/1/2006", "1"},
  };
  for (const Case& c : cases) {
    from->setText(c.a);
    to->setText(c.b);
    Click("Command1");
    EXPECT_EQ(result->text(), c.days) << c.a << " " << c.b;
  }
  // Bad input leaves the result as it was.
  const QString bad[] = {"",           "abc",      "1e400", "2010.5", "-5", QString(10000, '1'),
                         "31/04/2007", "1/1/99999"};
  for (const QString& b : bad) {
    from->setText(b);
    to->setText("1/1/2007");
    Click("Command1");
    EXPECT_EQ(result->text(), "1");
    from->setText("1/1/2007");
    to->setText(b);
    QTest::keyClick(to, Qt::Key_Return);
    EXPECT_EQ(result->text(), "1");
  }
  // Typed text survives other actions.
  from->setText("1/1/20");
  Click("Command3");
  EXPECT_EQ(from->text(), "1/1/20");
}

TEST_F(Window, Conversion) {
  Start(Ymd(2006, 11, 30));
  QLineEdit* text8 = Find<QLineEdit>("Text8");
  struct Case {
    QString typed, shown;
  } cases[] = {
      {"23/09/2006", QString::fromUtf8("יום שבת, א׳ בתשרי תשס״ז")},
      {"5/7/2006", QString::fromUtf8("יום רביעי, ט׳ בתמוז תשס״ו")},
      {"05/07/2006 12:30", QString::fromUtf8("יום רביעי, ט׳ בתמוז תשס״ו")},
      {"3/10/1701", QString::fromUtf8("יום שני, א׳ בתשרי תס״ב")},
      {"", ""},
      {"abc", ""},
      {"31/04/2007", ""},
      {"1/1/99999", ""},
      {"1e400", ""},
      {QString(10000, '5'), ""},
  };
  for (const Case& c : cases) {
    text8->setText(c.typed);
    Click("Command11");
    EXPECT_EQ(Text("Label16"), c.shown) << c.typed.left(20).toStdString();
  }
  text8->setText("23/09/2006");
  text8->setFocus();
  QTest::keyClick(text8, Qt::Key_Return);
  EXPECT_EQ(Text("Label16"), QString::fromUtf8("יום שבת, א׳ בתשרי תשס״ז"));
}

TEST_F(Window, SelectOnFocusWithTab) {
  Start(Ymd(2006, 11, 30));
  QLineEdit* text7 = Find<QLineEdit>("Text7");
  QLineEdit* text8 = Find<QLineEdit>("Text8");
  Find<QPushButton>("Command5")->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), text8);
  EXPECT_EQ(text8->selectedText(), "30/11/2006");
  QTest::keyClicks(text8, "1/1/2007");
  EXPECT_EQ(text8->text(), "1/1/2007");  // the typing replaced the whole text
  text7->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(text7->selectedText(), "2006");
  text7->clear();
  text8->setFocus(Qt::TabFocusReason);
  text7->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(text7->selectionStart(), -1);  // empty: nothing to select
  EXPECT_EQ(text7->cursorPosition(), 0);
}

class UrlCatcher : public QObject {
  Q_OBJECT
 public:
  std::vector<QUrl> urls;
 public slots:
  void open(const QUrl& url) { urls.push_back(url); }
};

TEST_F(Window, LinksAndExit) {
  Start(Ymd(2006, 11, 30));
  UrlCatcher catcher;
  QDesktopServices::setUrlHandler("file", &catcher, "open");
  QTest::mouseClick(Find<QLabel>("Label7"), Qt::LeftButton);
  QTest::mouseClick(Find<QLabel>("Label11"), Qt::LeftButton);
  QTest::mouseClick(Find<QLabel>("Label8"), Qt::LeftButton);
  QDesktopServices::unsetUrlHandler("file");
  ASSERT_EQ(catcher.urls.size(), 3u);
  EXPECT_EQ(catcher.urls[0], QUrl("file:///opt/luach/site/index.html"));
  EXPECT_EQ(catcher.urls[1], catcher.urls[0]);
  EXPECT_EQ(catcher.urls[2], QUrl("file:///opt/luach/site/calendar/calendar.htm"));
  EXPECT_EQ(Text("Label11"), "Luach");
  EXPECT_TRUE(form->isVisible());  // the window stays and keeps working
  Click("Command3");
  EXPECT_EQ(Text("Text1"), "12 / 2006");
  EXPECT_EQ(quits, 0);
  Click("Command7");
  EXPECT_EQ(quits, 1);
}

TEST_F(Window, TypedDayCellTextLastsUntilTheNextDrawing) {
  Start(Ymd(2006, 11, 30));
  form->d(10)->setText("99");
  Click("Command1");  // no drawing
  EXPECT_EQ(form->d(10)->text(), "99");
  Click("Command3");
  EXPECT_EQ(form->d(10)->text(), "6");  // December 2006 begins on a Friday
}

// A long paste keeps its first 256 letters in every box, the grid's copies included: typing
// over more would leave Qt's undo steps for each removed letter held for the window's life.
TEST_F(Window, EveryTextBoxKeepsTheFirst256LettersOfALongPaste) {
  Start(Ymd(2006, 11, 30));
  const QString page = QString(300, QChar(0x05D0)) + QString(30000, '9');
  const QList<QLineEdit*> boxes = form->findChildren<QLineEdit*>();
  EXPECT_EQ(boxes.size(), 2 * kCells + 5);
  for (QLineEdit* box : boxes) {
    box->setText(page);
    EXPECT_EQ(box->text(), page.left(256)) << box->objectName().toStdString();
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, "7");
    // The day cells are read only: typing leaves them as the calendar wrote them.
    EXPECT_EQ(box->text(), box->isReadOnly() ? page.left(256) : "7")
        << box->objectName().toStdString();
    const QString name = box->objectName();
    EXPECT_EQ(box->isReadOnly(), name.startsWith("d(") || name.startsWith("dh("))
        << name.toStdString();
  }
}

TEST_F(Window, AccessibleNames) {
  Start(Ymd(2006, 11, 30));
  EXPECT_EQ(form->d(24)->accessibleName(), QString::fromUtf8("22/11/2006, א,  ר'ח כסלו"));
  EXPECT_EQ(form->d(0)->accessibleName(), "");
}

// The conversion names the Hebrew day and month that the grid shows, on a sample of days
// through the range (every day is checked without the window, in the tools tests).
TEST_F(Window, ConversionAgreesWithTheGrid) {
  Start(Ymd(2006, 11, 30));
  QLineEdit* text7 = Find<QLineEdit>("Text7");
  QLineEdit* text8 = Find<QLineEdit>("Text8");
  for (int y : {1601, 1701, 1799, 1970, 2006, 2046, 2229}) {
    text7->setText(QString::number(y));
    Click("Command9");
    for (int i = 0; i < kCells; ++i) {
      if (form->d(i)->text().isEmpty()) continue;
      text8->setText(form->d(i)->text() + "/11/" + QString::number(y));
      Click("Command11");
      QString shown = Text("Label16");
      shown.remove(QString::fromUtf8("׳")).remove(QString::fromUtf8("״"));
      EXPECT_TRUE(shown.contains(", " + form->dh(i)->text() + " ")) << shown.toStdString();
      const QString month = Cell(i).section('\n', 0, 0).remove(QString::fromUtf8(" ר'ח "));
      EXPECT_TRUE(shown.contains(QString::fromUtf8(" ב") + month + " ")) << shown.toStdString();
    }
  }
}

// The saved picture shows the window as the model paints it: read back from the file, it
// holds the window's grey, the colours of November 2006's cells and the day numbers' ink.
TEST_F(Window, Screenshot) {
  Start(Ymd(2006, 11, 30));
  const QString dir = QStringLiteral(LUACH_SCREENSHOT_DIR);
  QDir().mkpath(dir);
  ASSERT_TRUE(form->grab().toImage().save(dir + "/november-2006.png"));
  const QImage image(dir + "/november-2006.png");
  ASSERT_EQ(image.size(), form->size());
  EXPECT_EQ(image.pixelColor(2, 2).name(), QColor(224, 224, 224).name());
  struct Case {
    int cell;
    QColor back;
  } cases[] = {
      {0, Qt::white},               // before the 1st
      {4, Qt::white},               // Thursday 2 November
      {5, QColor(255, 237, 238)},   // Friday 3 November: LightColor
      {6, QColor(255, 200, 200)},   // Saturday 4 November: ShabbatColor
      {32, QColor(168, 255, 255)},  // Thursday 30 November, today
      {41, Qt::white},              // after the 30th
  };
  for (const Case& c : cases) {
    // Corners the right-aligned texts leave bare: the day box's bottom left (its top left
    // holds the mark of a day with more to say), the note's bottom left.
    const QRect day = form->d(c.cell)->geometry(), note = form->hodaa(c.cell)->geometry();
    EXPECT_EQ(image.pixelColor(day.bottomLeft() + QPoint(2, -2)).name(), c.back.name()) << c.cell;
    EXPECT_EQ(image.pixelColor(note.bottomLeft() + QPoint(2, -2)).name(), c.back.name()) << c.cell;
  }
  // "30" in the layout's dark red on today's tint.
  int ink = 0;
  const QRect day = form->d(32)->geometry();
  for (int y = day.top(); y <= day.bottom(); ++y)
    for (int x = day.left(); x <= day.right(); ++x) {
      const QColor p = image.pixelColor(x, y);
      if (std::abs(p.red() - 128) + p.green() + p.blue() < 60) ++ink;
    }
  EXPECT_GT(ink, 10);
}

// Every control at its twips place scaled by one zoom, the design centred in the window.
TEST_F(Window, FitsTheWindowUniformly) {
  Start(Ymd(2006, 11, 30));
  const QSize design = form->DesignSize();
  EXPECT_EQ(form->size(), design);
  EXPECT_DOUBLE_EQ(form->zoom(), 1.0);
  const QSize minimum = form->minimumSize();
  EXPECT_GT(minimum.width(), 0);
  EXPECT_LE(minimum.width(), 800);  // fits a 1600 × 1000 screen maximised at scale 2
  EXPECT_LE(minimum.height(), 470);
  struct Case {
    QSize size;
    double zoom;
  } cases[] = {
      {{1920, 1050}, 1050.0 / design.height()},
      {{1600, 960}, 960.0 / design.height()},
      {{800, 470}, 470.0 / design.height()},  // maximised at QT_SCALE_FACTOR=2 on 1600 × 1000
      {{2000, 600}, 600.0 / design.height()},
      {{900, 1200}, 900.0 / design.width()},
      {{design.width() * 2, design.height() * 2}, 2.0},
  };
  for (const Case& c : cases) {
    form->resize(c.size);
    // A window manager may take a moment, or refuse a size larger than its screen.
    if (!QTest::qWaitFor([&] { return form->size() == c.size; }, 2000)) continue;
    EXPECT_NEAR(form->zoom(), c.zoom, 1e-9);
    const double k = c.zoom * form->logicalDpiX() / 1440.0;
    const QPointF origin((c.size.width() - design.width() * c.zoom) / 2,
                         (c.size.height() - design.height() * c.zoom) / 2);
    for (QWidget* w : form->findChildren<QWidget*>()) {
      const QRect t = Form1::Twips(w);
      if (t.isNull() || w->parentWidget() != form.get()) continue;
      EXPECT_NEAR(w->x(), origin.x() + t.left() * k, 0.51) << w->objectName().toStdString();
      EXPECT_NEAR(w->y(), origin.y() + t.top() * k, 0.51) << w->objectName().toStdString();
      // Each edge rounds on its own, so the right edge is as near as the left.
      EXPECT_NEAR(w->x() + w->width(), origin.x() + (t.left() + t.width()) * k, 0.51)
          << w->objectName().toStdString();
      if (w->isVisible()) {
        EXPECT_TRUE(form->rect().contains(w->geometry())) << w->objectName().toStdString();
      }
    }
    EXPECT_DOUBLE_EQ(form->hodaa(5)->font().pointSizeF(), 8.25 * c.zoom);
    EXPECT_DOUBLE_EQ(Find<QLabel>("Text1")->font().pointSizeF(), 13.5 * c.zoom);
    // The frames' controls scale with their frame.
    QLineEdit* text8 = Find<QLineEdit>("Text8");
    EXPECT_NEAR(text8->x(), 120 * k, 0.51);
    EXPECT_TRUE(text8->parentWidget()->rect().contains(text8->geometry()));
  }
  // Maximised on 1920 × 1080 (less a title bar), the grid is more than 1.8 times as wide.
  form->resize(1920, 1050);
  ASSERT_TRUE(QTest::qWaitFor([&] { return form->size() == QSize(1920, 1050); }, 2000));
  const int gridWidth = form->hodaa(6)->geometry().right() - form->d(0)->x();
  EXPECT_GE(gridWidth, 1.8 * 7920 * form->logicalDpiX() / 1440.0);
  // Back at the designed size, the twips geometry holds to the pixel.
  form->resize(design);
  ASSERT_TRUE(QTest::qWaitFor([&] { return form->size() == design; }, 2000));
  for (int i = 0; i < kCells; ++i) {
    const double scale = form->logicalDpiX() / 1440.0;
    EXPECT_EQ(form->hodaa(i)->geometry(),
              QRect(qRound(NoteBox(i).left() * scale), qRound(NoteBox(i).top() * scale),
                    qRound(NoteBox(i).width() * scale), qRound(NoteBox(i).height() * scale)));
    EXPECT_EQ(Form1::Twips(form->d(i)), DayBox(i));
    EXPECT_EQ(Form1::Twips(form->dh(i)), HebrewDayBox(i));
  }
  form->resize(100, 100);
  EXPECT_EQ(form->size(), minimum);
  // At the least size the notes' letters are still 8 pixels high.
  EXPECT_GE(QFontInfo(form->hodaa(5)->font()).pixelSize(), 8);
}

// Every text the window shows, its colour and the colour behind it.
struct ShownText {
  QString name, text;
  QColor ink, back;
};
std::vector<ShownText> ShownTexts(QWidget* window) {
  auto behind = [](QWidget* w) {
    while (w->parentWidget() && !w->autoFillBackground()) w = w->parentWidget();
    return w->palette().color(QPalette::Window);
  };
  std::vector<ShownText> shown;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (!w->isVisible()) continue;
    const QPalette& p = w->palette();
    if (auto* l = qobject_cast<QLabel*>(w); l && !l->text().isEmpty())
      shown.push_back({l->objectName(), l->text(), p.color(QPalette::WindowText), behind(l)});
    if (auto* e = qobject_cast<QLineEdit*>(w); e && !e->text().isEmpty())
      shown.push_back(
          {e->objectName(), e->text(), p.color(QPalette::Text), p.color(QPalette::Base)});
    if (auto* b = qobject_cast<QPushButton*>(w))
      shown.push_back(
          {b->objectName(), b->text(), p.color(QPalette::ButtonText), p.color(QPalette::Button)});
    if (auto* g = qobject_cast<QGroupBox*>(w); g && !g->title().isEmpty())
      shown.push_back({g->objectName(), g->title(), p.color(QPalette::WindowText), behind(g)});
  }
  return shown;
}

TEST_F(Window, EveryTextIsReadableUnderALightAndADarkPalette) {
  const QPalette original = QApplication::palette();
  const QPalette palettes[] = {QApplication::style()->standardPalette(), DarkPalette()};
  for (const QPalette& palette : palettes) {
    QApplication::setPalette(palette);
    Start(Ymd(2007, 4, 16));
    // Through a Hebrew year's months, so that every kind of day colours a cell.
    Click("Command6");
    Click("Command4");
    Click("Command4");
    size_t texts = 0;
    for (int month = 0; month < 12; ++month) {
      for (const ShownText& t : ShownTexts(form.get())) {
        ++texts;
        EXPECT_GE(Contrast(t.ink, t.back), kMinContrast)
            << t.name.toStdString() << " " << t.text.toStdString() << " "
            << t.ink.name().toStdString() << " on " << t.back.name().toStdString() << " in "
            << Text("Text1").toStdString();
      }
      Click("Command3");
    }
    EXPECT_GT(texts, 12u * 100);
    const bool dark = &palette != &palettes[0];
    const QColor window = form->palette().color(QPalette::Window);
    const QColor cell = form->hodaa(20)->palette().color(QPalette::Window);
    if (!dark) {
      // The colours the layout names stay as named.
      EXPECT_EQ(Find<QLabel>("Text1")->palette().color(QPalette::WindowText), QColor(128, 0, 0));
      EXPECT_EQ(Find<QLabel>("Label7")->palette().color(QPalette::WindowText), QColor(0, 0, 255));
      EXPECT_EQ(window, QColor(224, 224, 224));
      EXPECT_EQ(Find<QLineEdit>("txtTo(0)")->palette().color(QPalette::Base),
                QColor(255, 255, 128));
    } else {
      // Dark means dark: the window and its cells, not only Qt's own controls.
      EXPECT_LT(window.lightnessF(), 0.35) << window.name().toStdString();
      EXPECT_LT(cell.lightnessF(), 0.35) << cell.name().toStdString();
    }
  }
  QApplication::setPalette(original);
}

// Pixels of `image` unlike its background colour by more than a faint edge.
int Ink(const QImage& image, const QRect& area, const QColor& back) {
  int ink = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (std::abs(c.red() - back.red()) + std::abs(c.green() - back.green()) +
              std::abs(c.blue() - back.blue()) >
          60)
        ++ink;
    }
  return ink;
}

TEST_F(Window, NoteLettersStayInsideTheirLabel) {
  Start(Ymd(2006, 11, 30));
  for (QSize size : {form->DesignSize(), QSize(1920, 1050), QSize(1111, 777)}) {
    form->resize(size);
    // Months with long and bold notes: Tishrei's festivals, Chanukah, Pesach.
    for (const char* year : {"2006", "2007"})
      for (int move = 0; move < 12; ++move) {
        Find<QLineEdit>("Text7")->setText(year);
        Click("Command9");
        for (int k = 0; k < move; ++k) QTest::keyClick(form.get(), Qt::Key_PageDown);
        for (int i = 0; i < kCells; ++i) {
          QLabel* note = form->hodaa(i);
          if (note->text().isEmpty()) continue;
          const QImage image = note->grab().toImage();
          const QColor back = note->palette().color(QPalette::Window);
          const int w = image.width(), h = image.height();
          EXPECT_EQ(Ink(image, QRect(w - 1, 0, 1, h), back), 0)
              << i << " " << note->text().toStdString() << " at " << size.width();
          EXPECT_GT(Ink(image, QRect(0, 0, w, h), back), 0);
        }
      }
  }
}

// The ink of `label`'s text drawn with room to spare below and on both sides: what the
// label would show if nothing were cut off.
int UnclippedInk(QLabel* label, const QColor& back) {
  const QRect r = label->contentsRect();
  QImage image(label->width() * 3, label->height() * 6, QImage::Format_RGB32);
  image.fill(back);
  QPainter p(&image);
  p.setFont(label->font());
  p.setPen(label->palette().color(QPalette::WindowText));
  p.setLayoutDirection(label->layoutDirection());
  const int flags = static_cast<int>(label->alignment()) | Qt::TextDontClip |
                    (label->wordWrap() ? static_cast<int>(Qt::TextWordWrap) : 0);
  p.drawText(QRect(label->width() + r.x(), r.y(), r.width(), image.height() - r.y()), flags,
             label->text());
  p.end();
  return Ink(image, image.rect(), back);
}

// Whatever font Fontconfig gives for Hebrew, every text shows whole in its box: a label
// shows all the ink its text has, a text box none at its edges. CTest runs this with
// DejaVu alone and with culmus alone as well.
TEST_F(Window, EveryTextShowsWholeWhateverTheFont) {
  Start(Ymd(2026, 4, 16));
  for (QSize size : {form->DesignSize(), QSize(1920, 1050), QSize(1111, 777)}) {
    form->resize(size);
    for (const char* year : {"2026", "2006"})
      for (int move = 0; move < 12; move += 3) {
        Find<QLineEdit>("Text7")->setText(year);
        Click("Command9");
        for (int k = 0; k < move; ++k) QTest::keyClick(form.get(), Qt::Key_PageDown);
        for (QLabel* label : form->findChildren<QLabel*>()) {
          if (!label->isVisible() || label->text().isEmpty()) continue;
          QWidget* behind = label;
          while (behind->parentWidget() && !behind->autoFillBackground())
            behind = behind->parentWidget();
          const QColor back = behind->palette().color(QPalette::Window);
          const int shown = Ink(label->grab().toImage(), label->rect(), back);
          const int whole = UnclippedInk(label, back);
          EXPECT_GT(whole, 0) << label->objectName().toStdString();
          // The two drawings' edges smooth a few percent of small letters differently; a cut
          // word or line takes a quarter or more of a text's ink.
          EXPECT_GE(shown, 0.95 * whole)
              << label->objectName().toStdString() << " \"" << label->text().toStdString()
              << "\" at " << size.width() << " in " << Text("Text1").toStdString();
        }
        for (QLineEdit* box : form->findChildren<QLineEdit*>()) {
          if (!box->isVisible() || box->text().isEmpty()) continue;
          if (box->hasFrame()) {
            // A typing box's frame is ink at its edges: its text's width is what counts.
            EXPECT_LE(QFontMetrics(box->font()).horizontalAdvance(box->text()), box->width() - 8)
                << box->objectName().toStdString();
            continue;
          }
          const QImage image = box->grab().toImage();
          const QColor back = box->palette().color(QPalette::Base);
          const int w = image.width(), h = image.height();
          EXPECT_EQ(Ink(image, QRect(0, 0, 1, h), back) + Ink(image, QRect(w - 1, 0, 1, h), back),
                    0)
              << box->objectName().toStdString() << " " << box->text().toStdString();
        }
      }
  }
}

TEST_F(Window, EqualsCaptionIsTwoBars) {
  Start(Ymd(2006, 11, 30));
  for (QSize size : {form->DesignSize(), QSize(1920, 1050)}) {
    form->resize(size);
    QPushButton* equals = Find<QPushButton>("Command1");
    const QImage image = equals->grab().toImage();
    const QColor back = image.pixelColor(image.width() / 2, 3);
    // Rows of the button's middle third holding ink: the two bars of "=".
    int bars = 0, widest = 0;
    bool inBar = false;
    const QRect middle(image.width() / 3, 2, image.width() / 3, image.height() - 4);
    for (int y = middle.top(); y <= middle.bottom(); ++y) {
      const int ink = Ink(image, QRect(middle.left(), y, middle.width(), 1), back);
      widest = std::max(widest, ink);
      if (ink > 0 && !inBar) ++bars;
      inBar = ink > 0;
    }
    EXPECT_EQ(bars, 2) << size.width();
    EXPECT_GE(widest, 5 * form->zoom()) << size.width();
  }
}

TEST_F(Window, DayCountResultReplacesTypedTextEvenWhenTheSame) {
  Start(Ymd(2006, 11, 30));
  QLineEdit *from = Find<QLineEdit>("txtTo(0)"), *to = Find<QLineEdit>("txtTo(1)"),
            *result = Find<QLineEdit>("txtTo(2)");
  from->setText("1/2/2004");
  to->setText("1/3/2004");
  Click("Command1");
  EXPECT_EQ(result->text(), "29");
  QTest::keyClicks(result, "typed");
  Click("Command1");
  EXPECT_EQ(result->text(), "29");
  // A failed count leaves the box as it is, typed text and all.
  result->setText("typed");
  to->setText("abc");
  Click("Command1");
  EXPECT_EQ(result->text(), "typed");
}

TEST_F(Window, CtrlHomeGoesToTheCurrentYearFromEveryTextBoxAndHomeEditsInside) {
  Start(Ymd(2006, 11, 30));
  for (const char* box : {"Text7", "Text8", "txtTo(0)", "txtTo(1)", "txtTo(2)", "d(3)", "dh(9)"}) {
    Click("Command5");
    ASSERT_EQ(Text("Text1"), "11 / 2007");
    QLineEdit* e = Find<QLineEdit>(box);
    e->setFocus();
    QTest::keyClick(e, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(Text("Text1"), "11 / 2006") << box;
  }
  // Home and End move the cursor in a box one types into, and change no view.
  Click("Command5");
  QLineEdit* text8 = Find<QLineEdit>("Text8");
  text8->setFocus();
  text8->setText("15/3/20");
  text8->end(false);
  QTest::keyClick(text8, Qt::Key_Home);
  EXPECT_EQ(text8->cursorPosition(), 0);
  QTest::keyClick(text8, Qt::Key_End);
  EXPECT_EQ(text8->cursorPosition(), 7);
  EXPECT_EQ(Text("Text1"), "11 / 2007");
  // In a read-only day cell and on a button, Home is the current year.
  for (QWidget* w :
       {static_cast<QWidget*>(form->d(3)), static_cast<QWidget*>(Find<QPushButton>("Command7"))}) {
    Click("Command5");
    w->setFocus();
    QTest::keyClick(w, Qt::Key_Home);
    EXPECT_EQ(Text("Text1"), "11 / 2006") << w->objectName().toStdString();
  }
  // Shift+Home still selects within the box.
  text8->setFocus();
  text8->setText("1/1/2007");
  text8->end(false);
  QTest::keyClick(text8, Qt::Key_Home, Qt::ShiftModifier);
  EXPECT_EQ(text8->selectedText(), "1/1/2007");
}

TEST_F(Window, EnterPressesTheFocusedButton) {
  Start(Ymd(2006, 11, 30));
  QPushButton* next = Find<QPushButton>("Command3");
  next->setFocus();
  QTest::keyClick(next, Qt::Key_Return);
  EXPECT_EQ(Text("Text1"), "12 / 2006");
  QTest::keyClick(next, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(Text("Text1"), "1 / 2007");
  QTest::keyClick(next, Qt::Key_Space);
  EXPECT_EQ(Text("Text1"), "2 / 2007");
  Find<QPushButton>("Command7")->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(quits, 1);
}

TEST_F(Window, LinksOpenOnlyOnALeftReleaseOverThem) {
  std::vector<QUrl> opened;
  Start(Ymd(2006, 11, 30), [&](const QUrl& url) {
    opened.push_back(url);
    return true;
  });
  QLabel *label7 = Find<QLabel>("Label7"), *label8 = Find<QLabel>("Label8");
  QTest::mouseClick(label7, Qt::RightButton);
  QTest::mouseClick(label7, Qt::MiddleButton);
  // Pressed on the link, released outside it (the release comes to the pressed label).
  QTest::mousePress(label7, Qt::LeftButton);
  QTest::mouseRelease(label7, Qt::LeftButton, {}, QPoint(label7->width() + 5, 3));
  QTest::mousePress(label7, Qt::LeftButton);
  QTest::mouseRelease(label7, Qt::LeftButton, {}, QPoint(3, -4));
  // A release without a press on the link.
  QTest::mouseRelease(label8, Qt::LeftButton);
  EXPECT_TRUE(opened.empty());
  QTest::mouseClick(label8, Qt::LeftButton);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], QUrl("file:///opt/luach/site/calendar/calendar.htm"));
}

// A link is followed without a mouse: from the keys when it has the focus, and through the
// press action that screen readers offer.
TEST_F(Window, LinksOpenWithEnterSpaceAndTheAccessiblePressAction) {
  std::vector<QUrl> opened;
  Start(Ymd(2006, 11, 30), [&](const QUrl& url) {
    opened.push_back(url);
    return true;
  });
  const QUrl calendar("file:///opt/luach/site/calendar/calendar.htm"),
      home("file:///opt/luach/site/index.html");
  struct Case {
    const char* link;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool opens;
  } cases[] = {
      {"Label8", Qt::Key_Return, {}, true},
      {"Label7", Qt::Key_Space, {}, true},
      {"Label11", Qt::Key_Enter, Qt::KeypadModifier, true},
      {"Label8", Qt::Key_Space, Qt::ShiftModifier, false},
      {"Label7", Qt::Key_A, {}, false},
  };
  for (const Case& c : cases) {
    QLabel* link = Find<QLabel>(c.link);
    EXPECT_EQ(link->focusPolicy(), Qt::StrongFocus) << c.link;
    link->setFocus();
    ASSERT_TRUE(link->hasFocus()) << c.link;
    opened.clear();
    QTest::keyClick(link, c.key, c.modifiers);
    ASSERT_EQ(opened.size(), c.opens ? 1u : 0u) << c.link << " " << c.key;
    if (c.opens) {
      EXPECT_EQ(opened[0], std::string_view(c.link) == "Label8" ? calendar : home);
    }
  }
  for (const char* name : {"Label7", "Label8", "Label11"}) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(Find<QLabel>(name));
    ASSERT_NE(a, nullptr) << name;
    EXPECT_EQ(a->role(), QAccessible::Link) << name;
    EXPECT_FALSE(a->text(QAccessible::Name).isEmpty()) << name;
    QAccessibleActionInterface* actions = a->actionInterface();
    ASSERT_NE(actions, nullptr) << name;
    ASSERT_FALSE(actions->actionNames().isEmpty()) << name;
    EXPECT_EQ(actions->actionNames().front(), QAccessibleActionInterface::pressAction()) << name;
    opened.clear();
    actions->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_EQ(opened.size(), 1u) << name;
    EXPECT_EQ(opened[0], std::string_view(name) == "Label8" ? calendar : home);
  }
  // Other labels keep offering nothing to press.
  QAccessibleInterface* plain = QAccessible::queryAccessibleInterface(Find<QLabel>("Label15"));
  ASSERT_NE(plain, nullptr);
  EXPECT_NE(plain->role(), QAccessible::Link);
}

TEST_F(Window, WithNothingToOpenALinkAHebrewMessageShowsTheAddress) {
  Start(Ymd(2006, 11, 30), [](const QUrl&) { return false; });
  QTest::mouseClick(Find<QLabel>("Label11"), Qt::LeftButton);
  auto* box = form->findChild<QMessageBox*>("NoBrowser");
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isVisible());
  EXPECT_TRUE(box->text().contains("file:///opt/luach/site/index.html"));
  EXPECT_TRUE(box->text().contains(QString::fromUtf8("הכתובת")));
  EXPECT_TRUE(box->textInteractionFlags() & Qt::TextSelectableByMouse);
  EXPECT_EQ(box->layoutDirection(), Qt::RightToLeft);
  box->accept();
  QCoreApplication::processEvents();
  Click("Command3");  // the window keeps working
  EXPECT_EQ(Text("Text1"), "12 / 2006");
}

TEST_F(Window, QtTextsAreHebrewAndRightToLeftWhileTheGridKeepsItsColumns) {
  Start(Ymd(2006, 11, 30));
  std::unique_ptr<QMenu> menu(Find<QLineEdit>("Text8")->createStandardContextMenu());
  ASSERT_FALSE(menu->actions().isEmpty());
  EXPECT_EQ(menu->layoutDirection(), Qt::RightToLeft);
  int hebrew = 0;
  for (QAction* a : menu->actions())
    for (QChar c : a->text()) hebrew += c.unicode() >= 0x05D0 && c.unicode() <= 0x05EA;
  EXPECT_GT(hebrew, 10);
  EXPECT_EQ(QMessageBox(QMessageBox::Information, "", "", QMessageBox::Cancel)
                .button(QMessageBox::Cancel)
                ->text()
                .contains(QString::fromUtf8("ביטול")),
            true);
  // Sunday stays the leftmost column.
  EXPECT_EQ(form->layoutDirection(), Qt::LeftToRight);
  for (int k = 1; k < 7; ++k) {
    EXPECT_LT(form->d(k - 1)->x(), form->d(k)->x());
    EXPECT_LT(form->label1(k - 1)->x(), form->label1(k)->x());
  }
  EXPECT_EQ(form->label1(0)->text(), QString::fromUtf8("א"));
}

// Runs `check` on the first modal dialog that opens, then returns it closed.
template <class Check>
void OnNextDialog(Check check) {
  QTimer::singleShot(0, [check] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    check(dialog);
    if (dialog && dialog->isVisible()) dialog->reject();
  });
}

QByteArray Bytes(const QString& file) {
  QFile f(file);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The next dialog, a file dialog, answered with `file`, over the file there without asking.
void SaveOverOnNextDialog(const QString& file) {
  OnNextDialog([file](QDialog* dialog) {
    auto* files = qobject_cast<QFileDialog*>(dialog);
    ASSERT_NE(files, nullptr);
    files->setOption(QFileDialog::DontConfirmOverwrite);
    files->selectFile(file);
    QMetaObject::invokeMethod(files, "accept");
  });
}

QString PdfText(const QString& file) {
  QProcess p;
  p.start("pdftotext", {"-layout", file, "-"});
  EXPECT_TRUE(p.waitForFinished(20000));
  QString text = QString::fromUtf8(p.readAllStandardOutput());
  // Drop the direction marks pdftotext puts around right-to-left runs.
  text.remove(QRegularExpression(QString::fromUtf8("[\u200e\u200f\u202a-\u202e]")));
  return text;
}

QString PdfInfo(const QString& file) {
  QProcess p;
  p.start("pdfinfo", {file});
  EXPECT_TRUE(p.waitForFinished(20000));
  return QString::fromUtf8(p.readAllStandardOutput());
}

void ExpectNovember2006Page(const QString& file) {
  const QString text = PdfText(file);
  for (const char* expected : {"11 / 2006", "התשסז", "23/09/2006", "03/04/2007", "355", "מלאה",
                               "ראש השנה", "ר'ח כסלו", "חשון"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
  // Sunday to Saturday from left to right on the page, and the 30th on Thursday.
  const QStringList lines = text.split('\n');
  EXPECT_TRUE(lines.filter(QRegularExpression(QString::fromUtf8("א +ב +ג +ד +ה +ו +ש"))).size() ==
              1);
  const QString info = PdfInfo(file);
  EXPECT_TRUE(info.contains(QRegularExpression("Page size: +842 x 595 pts \\(A4\\)")))
      << info.toStdString();
  EXPECT_TRUE(info.contains(QRegularExpression("Pages: +1\\b")));
}

TEST_F(Window, SavesTheShownMonthAsAPdfPage) {
  Start(Ymd(2006, 11, 30));
  QTemporaryDir dir;
  const QString file = dir.filePath("month.pdf");
  bool asked = false;
  OnNextDialog([&](QDialog* dialog) {
    auto* files = qobject_cast<QFileDialog*>(dialog);
    ASSERT_NE(files, nullptr);
    asked = true;
    EXPECT_EQ(files->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(files->layoutDirection(), Qt::RightToLeft);
    // Offered in the Documents folder, or the home folder when there is none.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QFileInfo(folder).isDir()) folder = QDir::homePath();
    EXPECT_EQ(files->selectedFiles().value(0), QDir(folder).filePath("luach-2006-11.pdf"));
    files->selectFile(file);
    QMetaObject::invokeMethod(files, "accept");
  });
  QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(asked);
  ASSERT_TRUE(QFileInfo::exists(file));
  ExpectNovember2006Page(file);
  // Cancelled: no file.
  OnNextDialog([](QDialog*) {});
  QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

TEST_F(Window, PrintsThroughThePrintDialog) {
  Start(Ymd(2006, 11, 30));
  bool asked = false;
  OnNextDialog([&](QDialog* dialog) {
    auto* print = qobject_cast<QPrintDialog*>(dialog);
    asked = print != nullptr;
    if (print) {
      EXPECT_EQ(dialog->layoutDirection(), Qt::RightToLeft);
      // No slash in the name: printing to a file offers it as the file's name.
      EXPECT_EQ(print->printer()->docName(), "luach-2006-11.pdf");
    }
  });
  QTest::keyClick(form.get(), Qt::Key_P, Qt::ControlModifier);
  EXPECT_TRUE(asked);
  EXPECT_EQ(Text("Text1"), "11 / 2006");
}

// Printing to a file writes the page whole, as Ctrl+S does.
TEST_F(Window, PrintsToAFileWhole) {
  Start(Ymd(2006, 11, 30));
  QTemporaryDir dir;
  const QString file = dir.filePath("printed.pdf"), target = dir.filePath("target");
  // A link at the name: written whole means the link is replaced, not followed.
  ASSERT_FALSE(WriteWholeFile(target.toStdString(), "not yours"));
  ASSERT_TRUE(QFile::link(target, file));
  OnNextDialog([&](QDialog* dialog) {
    ASSERT_NE(qobject_cast<QPrintDialog*>(dialog), nullptr);
    auto* name = dialog->findChild<QLineEdit*>("filename");
    if (!name || !name->isVisible()) return;  // a real printer is chosen: nothing to test here
    name->setText(file);
    QMetaObject::invokeMethod(dialog, "accept");
  });
  QTest::keyClick(form.get(), Qt::Key_P, Qt::ControlModifier);
  if (Bytes(file) == "not yours" && QFileInfo(file).isSymLink())
    GTEST_SKIP() << "the print dialog offers no file to print to";
  ExpectNovember2006Page(file);
  EXPECT_FALSE(QFileInfo(file).isSymLink());
  EXPECT_EQ(Bytes(target), "not yours");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
            QStringList({"printed.pdf", "target"}));
}

TEST_F(Window, RightClickMenuOffersPrintPdfAndToday) {
  Start(Ymd(2007, 3, 15));
  QStringList shown;
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->layoutDirection(), Qt::RightToLeft);
    for (QAction* a : menu->actions()) shown << a->shortcut().toString();
    menu->actions().at(2)->trigger();
    menu->close();
  });
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), form->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(form.get(), &event);
  // The last, the diaspora's days, has no key.
  EXPECT_EQ(shown, QStringList({"Ctrl+P", "Ctrl+S", "Ctrl+T", "F9", ""}));
  EXPECT_EQ(Text("Text1"), "3 / 2007");
}

TEST_F(Window, TodayShowsTodaysMonthInTheHebrewYearOfItsLastDay) {
  struct Case {
    Date today;
    const char *text1, *rosh;
  } cases[] = {
      {Ymd(2007, 3, 15), "3 / 2007", "23/09/2006"},
      {Ymd(2006, 9, 10), "9 / 2006", "23/09/2006"},  // 30 September lies in the new year
      {Ymd(2007, 9, 2), "9 / 2007", "13/09/2007"},
      {Ymd(2007, 8, 31), "8 / 2007", "23/09/2006"},
      {Ymd(2230, 12, 31), "12 / 2230", nullptr},
  };
  for (const Case& c : cases) {
    Start(c.today);
    QTest::keyClick(Find<QLineEdit>("Text8"), Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(Text("Text1"), c.text1);
    if (c.rosh) {
      EXPECT_EQ(Text("txtT"), c.rosh);
    }
    const DayMonthYear t = Split(c.today);
    MonthBrowser cli(c.today);
    const WindowModel& expected = cli.Show(t.month, t.year);
    EXPECT_EQ(Text("txtT").toStdString(), expected.txtT);
    for (int i = 0; i < kCells; ++i) EXPECT_EQ(Cell(i).toStdString(), expected.grid.cells[i].hodaa);
    EXPECT_EQ(Find<QLineEdit>("Text7")->text(), QString::number(t.year));
  }
}

TEST_F(Window, RemembersSizePlaceAndMaximised) {
  Start(Ymd(2006, 11, 30));
  QTemporaryDir dir;
  const std::string file = dir.filePath("luach/luach.ini").toStdString();
  {
    WindowPlaceKeeper keeper(*form, file);
    form->resize(700, 500);  // within the offscreen platform's 800 × 600 screen
    form->move(40, 30);
    EXPECT_FALSE(keeper.Save());
  }
  const WindowSettings saved = ParseWindowSettings(ReadSmallFile(file, kSettingsLimit).bytes);
  EXPECT_FALSE(saved.maximised);
  EXPECT_EQ(saved.clientWidth, 700);
  EXPECT_EQ(saved.frame.x, form->frameGeometry().x());
  Form1 other(Form1::Options{});
  other.Form1_Load();
  WindowPlaceKeeper keeper(other, file);
  EXPECT_FALSE(keeper.Show());
  EXPECT_EQ(other.size(), QSize(700, 500));
  EXPECT_EQ(other.pos(), form->pos());
  EXPECT_FALSE(other.isMaximized());
}

// A settings file that is not a small plain file is neither read nor replaced, and the
// window opens as it does without one.
TEST_F(Window, ASettingsFileItCannotReadIsLeftAlone) {
  Start(Ymd(2006, 11, 30));
  QTemporaryDir dir;
  const std::string fifo = dir.filePath("fifo.ini").toStdString(),
                    big = dir.filePath("big.ini").toStdString();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string garbage(5 * 1024 * 1024, 'g');
  ASSERT_FALSE(WriteWholeFile(big, garbage));
  for (const std::string& file : {fifo, big}) {
    Form1 other(Form1::Options{});
    other.Form1_Load();
    WindowPlaceKeeper keeper(other, file);
    const auto note = keeper.Show();  // returns at once, FIFO or not
    ASSERT_TRUE(note);
    EXPECT_NE(note->find(file), std::string::npos);
    EXPECT_TRUE(other.isMaximized() || other.windowState() & Qt::WindowMaximized);
    EXPECT_FALSE(keeper.Save());
  }
  EXPECT_EQ(ReadSmallFile(big, garbage.size()).bytes, garbage);
  struct stat st {};
  ASSERT_EQ(::lstat(fifo.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

// The program itself, as a script or a user at a terminal runs it.
struct Ran {
  int status;
  QString out, err;
};
// The environment the program runs in, `changes` applied: "NAME=value" sets, "-NAME" removes.
QProcessEnvironment Environment(const QStringList& changes = {}) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  static QTemporaryDir runtime;  // Qt asks for one, and says so on stderr when there is none
  QFile::setPermissions(runtime.path(),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  env.insert("XDG_RUNTIME_DIR", runtime.path());
  for (const QString& c : changes)
    if (c.startsWith('-'))
      env.remove(c.mid(1));
    else
      env.insert(c.section('=', 0, 0), c.section('=', 1));
  return env;
}

Ran Finish(QProcess& p) {
  EXPECT_TRUE(p.waitForFinished(30000));
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
          QString::fromUtf8(p.readAllStandardOutput()),
          QString::fromUtf8(p.readAllStandardError())};
}

void StartLuach(QProcess& p, const QStringList& args, const QStringList& changes = {}) {
  p.setProcessEnvironment(Environment(changes));
  p.start(QStringLiteral(LUACH_APP), args);
  ASSERT_TRUE(p.waitForStarted());
}

Ran LuachWith(const QStringList& changes, const QStringList& args) {
  QProcess p;
  StartLuach(p, args, changes);
  return Finish(p);
}

Ran Luach(const QStringList& args, bool display = true) {
  return LuachWith(
      display ? QStringList() : QStringList{"-QT_QPA_PLATFORM", "-DISPLAY", "-WAYLAND_DISPLAY"},
      args);
}

// The program under a file size limit of `blocks` of 1024 bytes (ulimit -f).
void StartLuachUnder(QProcess& p, int blocks, const QStringList& args,
                     const QStringList& changes = {}) {
  p.setProcessEnvironment(Environment(changes));
  p.start("bash", QStringList{"-c", QString("ulimit -f %1; exec \"$0\" \"$@\"").arg(blocks),
                              QStringLiteral(LUACH_APP)} +
                      args);
  ASSERT_TRUE(p.waitForStarted());
}

QStringList Entries(const QString& dir) {
  QStringList names = QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  names.sort();
  return names;
}

// A small tmpfs of its own at `dir`, unmounted when the test ends; empty, or why not.
class Tmpfs {
 public:
  Tmpfs(const QString& dir, const char* options) : dir_(QFile::encodeName(dir)) {
    QDir().mkpath(dir);
    if (::mount("tmpfs", dir_.constData(), "tmpfs", 0, options) != 0)
      why_ = QString("mounting a tmpfs is not permitted here: ") + std::strerror(errno);
  }
  ~Tmpfs() {
    if (why_.isEmpty()) ::umount2(dir_.constData(), MNT_DETACH);
  }
  bool ReadOnly() {
    return ::mount("tmpfs", dir_.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
  }
  const QString& why() const { return why_; }

 private:
  QByteArray dir_;
  QString why_;
};

TEST(Program, WritesAPdfPageWithoutAWindow) {
  QTemporaryDir dir;
  const QString file = dir.filePath("november.pdf");
  const Ran run = Luach({"--pdf", file, "11", "2006"});
  EXPECT_EQ(run.status, 0) << run.err.toStdString();
  ASSERT_TRUE(QFileInfo::exists(file));
  ExpectNovember2006Page(file);
  // Without any display at all.
  const Ran headless = Luach({"--pdf", dir.filePath("headless.pdf"), "11", "2006"}, false);
  EXPECT_EQ(headless.status, 0) << headless.err.toStdString();
  EXPECT_TRUE(PdfText(dir.filePath("headless.pdf")).contains("11 / 2006"));
  // Today's month by default.
  EXPECT_EQ(Luach({"--pdf", dir.filePath("today.pdf")}).status, 0);
  EXPECT_TRUE(QFileInfo::exists(dir.filePath("today.pdf")));
  // The last month of the span, against the Hebrew year of 2230.
  EXPECT_EQ(Luach({"--pdf", dir.filePath("last.pdf"), "8", "2231"}).status, 0);
  EXPECT_TRUE(PdfText(dir.filePath("last.pdf")).contains("8 / 2231"));
}

TEST(Program, RefusesBadArgumentsWithAMessageAndNoFile) {
  QTemporaryDir dir;
  const QString file = dir.filePath("bad.pdf");
  const QStringList cases[] = {
      {"--pdf", file, "13", "2006"},
      {"--pdf", file, "0", "2006"},
      {"--pdf", file, "8", "1601"},
      {"--pdf", file, "9", "2231"},
      {"--pdf", file, "11"},
      {"--pdf", file, "11", "2006", "1"},
      {"--pdf", file, "x", "2006"},
      {"--pdf", file, "-1", "2006"},
      {"--pdf", file, "11", "1e3"},
      {"--pdf", file, "11", QString(5000, '9')},
      {"--pdf"},
      {"--pdf", ""},
      {"--bogus"},
      {"11", "2006"},
  };
  for (const QStringList& args : cases) {
    const Ran run = Luach(args);
    EXPECT_EQ(run.status, 2) << args.join(' ').left(40).toStdString();
    EXPECT_TRUE(run.err.startsWith("luach: ")) << run.err.toStdString();
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(file));
  }
  const Ran unwritable = Luach({"--pdf", dir.filePath("no/such/dir/x.pdf"), "11", "2006"});
  EXPECT_EQ(unwritable.status, 1);
  EXPECT_TRUE(unwritable.err.startsWith("luach: ")) << unwritable.err.toStdString();
}

// Ctrl+S onto a full disk: the file there stays, and a Hebrew message says why.
TEST_F(Window, ASaveThatFailsKeepsTheFileAndSaysWhyInHebrew) {
  Start(Ymd(2006, 11, 30));
  QTemporaryDir dir;
  Tmpfs disk(dir.filePath("disk"), "size=24k");
  if (!disk.why().isEmpty()) GTEST_SKIP() << disk.why().toStdString();
  const QString file = dir.filePath("disk/month.pdf");
  ASSERT_FALSE(WriteWholeFile(file.toStdString(), std::string(16 * 1024, 'g')));
  SaveOverOnNextDialog(file);
  QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
  auto* box = form->findChild<QMessageBox*>("PdfFailed");
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->text().contains(file));
  EXPECT_TRUE(box->text().contains(QString::fromUtf8("אין די מקום בדיסק")))
      << box->text().toStdString();
  box->close();
  EXPECT_EQ(Bytes(file), QByteArray(16 * 1024, 'g'));
  EXPECT_EQ(QDir(dir.filePath("disk")).entryList(QDir::Files | QDir::Hidden),
            QStringList{"month.pdf"});
}

// Ctrl+S past the file size limit (ulimit -f): the file there stays, and the message says
// the page is larger than allowed.
TEST_F(Window, ASavePastTheFileSizeLimitSaysSoInHebrew) {
  Start(Ymd(2006, 11, 30));
  QTemporaryDir dir;
  const QString file = dir.filePath("month.pdf");
  ASSERT_FALSE(WriteWholeFile(file.toStdString(), "the page before"));
  SaveOverOnNextDialog(file);
  FailWritesPastTheSizeLimit();  // as the program does at its start
  rlimit unlimited{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &unlimited), 0);
  const rlimit limit{4096, unlimited.rlim_max};
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
  QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &unlimited), 0);
  auto* box = form->findChild<QMessageBox*>("PdfFailed");
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->text().contains(QString::fromUtf8("הקובץ גדול מהמותר")))
      << box->text().toStdString();
  box->close();
  EXPECT_EQ(Bytes(file), "the page before");
  EXPECT_EQ(Entries(dir.path()), QStringList{"month.pdf"});
}

// A PDF that cannot be written whole leaves the file that was there as it was, and says why.
TEST(Program, AFailedPdfWriteKeepsTheOldFileAndSaysWhy) {
  const Ran full = Luach({"--pdf", "/dev/full", "11", "2006"});
  EXPECT_EQ(full.status, 1);
  EXPECT_EQ(full.err, "luach: cannot write /dev/full: No space left on device\n");
  QTemporaryDir dir;
  // A link planted at the name is replaced, and what it pointed at is left alone.
  const QString target = dir.filePath("target"), link = dir.filePath("link.pdf");
  ASSERT_FALSE(WriteWholeFile(target.toStdString(), "not yours"));
  ASSERT_TRUE(QFile::link(target, link));
  EXPECT_EQ(Luach({"--pdf", link, "11", "2006"}).status, 0);
  EXPECT_EQ(Bytes(target), "not yours");
  EXPECT_FALSE(QFileInfo(link).isSymLink());
  ExpectNovember2006Page(link);

  Tmpfs disk(dir.filePath("disk"), "size=24k");
  if (!disk.why().isEmpty()) GTEST_SKIP() << disk.why().toStdString();
  const QString good = dir.filePath("disk/good.pdf");
  ASSERT_EQ(Luach({"--pdf", good, "11", "2006"}).status, 0);  // about 21 KB of the 24
  const QByteArray before = Bytes(good);
  const Ran filled = Luach({"--pdf", good, "12", "2026"});
  EXPECT_EQ(filled.status, 1);
  EXPECT_EQ(filled.err, "luach: cannot write " + good + ": No space left on device\n");
  EXPECT_EQ(Bytes(good), before);
  EXPECT_EQ(QDir(dir.filePath("disk")).entryList(QDir::Files | QDir::Hidden),
            QStringList{"good.pdf"});
  ExpectNovember2006Page(good);

  ASSERT_TRUE(disk.ReadOnly());
  const Ran readOnly = Luach({"--pdf", good, "12", "2026"});
  EXPECT_EQ(readOnly.status, 1);
  EXPECT_EQ(readOnly.err, "luach: cannot write " + good + ": Read-only file system\n");
  EXPECT_EQ(Bytes(good), before);
}

// Past the file size limit (ulimit -f) a write fails as a full disk does: no death by
// SIGXFSZ without a word, but the line of a file that cannot be written, and the page that
// was there stays.
// luach --pdf writes the days the window keeps: Israel's by default, the diaspora's when
// the settings choose them, or when the kept place lies abroad and nothing is chosen.
TEST(Program, APdfPageHasTheDaysTheWindowKeeps) {
  QTemporaryDir dir;
  const struct {
    const char* ini;
    bool diaspora;
  } cases[] = {
      {"", false},
      {"[window]\ndiaspora=true\n", true},
      {"[window]\ntimesPlace=40.71,-74.01,America/New_York\n", true},
      {"[window]\ntimesPlace=40.71,-74.01,America/New_York\ndiaspora=false\n", false},
  };
  int n = 0;
  for (const auto& c : cases) {
    const QString config = dir.filePath(QString("config%1").arg(n)),
                  file = dir.filePath(QString("month%1.pdf").arg(n++));
    QDir().mkpath(config + "/luach");
    ASSERT_FALSE(WriteWholeFile((config + "/luach/luach.ini").toStdString(), c.ini));
    ASSERT_EQ(LuachWith({"XDG_CONFIG_HOME=" + config}, {"--pdf", file, "10", "2024"}).status, 0);
    // 16 Tishrei 5785, 18 October 2024: the second day of Sukkot abroad, Chol HaMoed in
    // Israel.
    EXPECT_EQ(PdfText(file).contains(QString::fromUtf8("יום טוב שני")), c.diaspora) << c.ini;
  }
}

TEST(Program, PastTheFileSizeLimitAPdfWriteFailsWithItsLine) {
  QTemporaryDir dir;
  const QString file = dir.filePath("month.pdf");
  ASSERT_EQ(Luach({"--pdf", file, "11", "2006"}).status, 0);
  const QByteArray before = Bytes(file);
  QProcess limited;
  StartLuachUnder(limited, 1, {"--pdf", file, "12", "2026"});
  const Ran past = Finish(limited);
  EXPECT_EQ(past.status, 1);
  EXPECT_EQ(past.err, "luach: cannot write " + file + ": File too large\n");
  EXPECT_EQ(Bytes(file), before);
  EXPECT_EQ(Entries(dir.path()), QStringList{"month.pdf"});
}

// The window keeps its settings while it runs, a moment after they change (its first
// showing is one), so that a kill loses nothing: in a folder of the user's alone. Past the
// file size limit it says why, once, and runs on.
TEST(Program, KeepsItsSettingsWhileItRuns) {
  QTemporaryDir dir;
  const QString config = dir.filePath("config"), ini = config + "/luach/luach.ini";
  QProcess window;
  StartLuach(window, {}, {"XDG_CONFIG_HOME=" + config});
  EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(ini); }, 20000));
  EXPECT_EQ(window.state(), QProcess::Running);
  ::kill(static_cast<pid_t>(window.processId()), SIGKILL);
  window.waitForFinished();
  const WindowSettings kept =
      ParseWindowSettings(ReadSmallFile(ini.toStdString(), kSettingsLimit).bytes);
  EXPECT_TRUE(kept.maximised);
  EXPECT_TRUE(kept.dayPanel);
  for (const auto& [path, mode] :
       {std::pair{ini, 0600u}, {config + "/luach", 0700u}, {config, 0700u}}) {
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    EXPECT_EQ(st.st_mode & 07777, mode) << path.toStdString();
  }

  const QString limitedConfig = dir.filePath("limited");
  QProcess limited;
  StartLuachUnder(limited, 0, {}, {"XDG_CONFIG_HOME=" + limitedConfig});
  QString err;
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return (err += limited.readAllStandardError()).contains('\n'); }, 20000));
  EXPECT_EQ(limited.state(), QProcess::Running);
  limited.kill();
  limited.waitForFinished();
  EXPECT_EQ(err, "luach: cannot keep the window's place: File too large\n");
  EXPECT_EQ(Entries(limitedConfig + "/luach"), QStringList());
}

// What a writer killed between naming its temporary and the rename left beside a page goes
// when the next page is written there; a live writer's temporary, and anything else, stays.
TEST(Program, APdfWriteSweepsWhatKilledWritersLeft) {
  QTemporaryDir dir;
  const QString file = dir.filePath("month.pdf");
  ASSERT_EQ(Luach({"--pdf", file, "11", "2006"}).status, 0);
  const QStringList planted{".month.pdf.k1ll3d00", ".month.pdf.wr1t1ng0", ".other.pdf.k1ll3d00",
                            ".month.pdf.k1ll3d"};
  for (const QString& name : planted)
    ASSERT_FALSE(WriteWholeFile(dir.filePath(name).toStdString(), Bytes(file).toStdString()));
  const int writer =
      ::open(QFile::encodeName(dir.filePath(".month.pdf.wr1t1ng0")).constData(), O_RDONLY);
  ASSERT_GE(writer, 0);
  ASSERT_EQ(::flock(writer, LOCK_EX | LOCK_NB), 0);
  EXPECT_EQ(Luach({"--pdf", file, "12", "2026"}).status, 0);
  EXPECT_EQ(Entries(dir.path()), QStringList({".month.pdf.k1ll3d", ".month.pdf.wr1t1ng0",
                                              ".other.pdf.k1ll3d00", "month.pdf"}));
  EXPECT_TRUE(PdfText(file).contains("12 / 2026"));
  ::close(writer);
  EXPECT_EQ(Luach({"--pdf", file, "1", "2027"}).status, 0);
  EXPECT_EQ(Entries(dir.path()),
            QStringList({".month.pdf.k1ll3d", ".other.pdf.k1ll3d00", "month.pdf"}));
}

// Killed in the middle of writing, or racing another writer, the file is always one whole
// page: the old one, or one of the new ones, and nothing else is left in the folder.
TEST(Program, AKilledOrRacingWriteLeavesOneWholePage) {
  QTemporaryDir dir;
  const QString file = dir.filePath("month.pdf");
  ASSERT_EQ(Luach({"--pdf", file, "11", "2006"}).status, 0);
  const QByteArray before = Bytes(file);
  QProcess slow;
  StartLuach(slow, {"--pdf", file, "12", "2026"}, {"LUACH_WRITE_DELAY_MS=20000"});
  QTest::qWait(1500);  // well into the write: the page takes a fraction of that to draw
  ::kill(static_cast<pid_t>(slow.processId()), SIGKILL);
  slow.waitForFinished();
  EXPECT_EQ(Bytes(file), before);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"month.pdf"});

  QProcess first, second;
  StartLuach(first, {"--pdf", file, "12", "2026"}, {"LUACH_WRITE_DELAY_MS=1500"});
  StartLuach(second, {"--pdf", file, "1", "2027"}, {"LUACH_WRITE_DELAY_MS=1000"});
  EXPECT_EQ(Finish(first).status, 0);
  EXPECT_EQ(Finish(second).status, 0);
  const QString text = PdfText(file);
  EXPECT_NE(text.contains("12 / 2026"), text.contains("1 / 2027")) << text.toStdString();
  EXPECT_TRUE(PdfInfo(file).contains(QRegularExpression("Pages: +1\\b")));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"month.pdf"});
}

// Whatever display the environment names, the program never aborts: what needs no window
// runs off screen, and a window without a display is one line and exit code 1.
TEST(Program, NoAbortWhateverTheDisplaySays) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath("x.pdf");
  const QStringList noRuntime{"-XDG_RUNTIME_DIR", "-QT_QPA_PLATFORM", "-DISPLAY",
                              "-WAYLAND_DISPLAY", "-XDG_SESSION_TYPE"};
  struct Case {
    QStringList env, args;
    int status;
    const char* err;  // what stderr holds, one line; nullptr: nothing
  } cases[] = {
      {{"QT_QPA_PLATFORM=xcb"}, {"--pdf", pdf, "11", "2006"}, 0, nullptr},
      {{"DISPLAY=:199", "QT_QPA_PLATFORM=xcb"}, {"--pdf", pdf, "11", "2006"}, 0, nullptr},
      {{"WAYLAND_DISPLAY=wayland-9", "QT_QPA_PLATFORM=wayland"},
       {"--pdf", pdf, "11", "2006"},
       0,
       nullptr},
      {{"DISPLAY=:199"}, {"-platform", "xcb", "--pdf", pdf, "11", "2006"}, 0, nullptr},
      {{"DISPLAY=:199", "QT_QPA_PLATFORM=xcb"}, {"--version"}, 0, nullptr},
      {{"DISPLAY=:199", "QT_QPA_PLATFORM=xcb"}, {"--help"}, 0, nullptr},
      {{"DISPLAY=:199", "QT_QPA_PLATFORM=xcb"}, {"--bogus"}, 2, "luach: Unknown option 'bogus'."},
      {{},
       {},
       1,
       "luach: a graphical display is needed to show the calendar window (DISPLAY is not set)"},
      {{"DISPLAY=:199"},
       {},
       1,
       "luach: a graphical display is needed to show the calendar window (no X server answers "
       "at DISPLAY=:199)"},
      {{"DISPLAY=:199", "QT_QPA_PLATFORM=xcb"},
       {},
       1,
       "luach: a graphical display is needed to show the calendar window (no X server answers "
       "at DISPLAY=:199)"},
      {{},
       {"-display", ":198"},
       1,
       "luach: a graphical display is needed to show the calendar window (no X server answers "
       "at DISPLAY=:198)"},
      {{"WAYLAND_DISPLAY=wayland-9"},
       {},
       1,
       "luach: a graphical display is needed to show the calendar window (DISPLAY is not set)"},
      {{"WAYLAND_DISPLAY=wayland-9", "XDG_SESSION_TYPE=wayland"}, {}, 1, nullptr},
      {{"WAYLAND_DISPLAY=wayland-9", "QT_QPA_PLATFORM=wayland"}, {}, 1, nullptr},
      {{"QT_QPA_PLATFORM=nosuch"},
       {},
       1,
       "luach: a graphical display is needed to show the calendar window (there is no Qt "
       "platform named 'nosuch')"},
  };
  for (const Case& c : cases) {
    const Ran run = LuachWith(noRuntime + c.env, c.args);
    const std::string what = (c.env + c.args).join(' ').toStdString();
    EXPECT_EQ(run.status, c.status) << what << "\n" << run.err.toStdString();
    if (c.err) {
      EXPECT_EQ(run.err, QString(c.err) + "\n") << what;
    } else if (c.status == 0) {
      EXPECT_EQ(run.err, "") << what;  // Qt's XDG_RUNTIME_DIR notice included
    } else {
      EXPECT_TRUE(run.err.startsWith("luach: a graphical display is needed")) << what;
      EXPECT_EQ(run.err.count('\n'), 1) << what << run.err.toStdString();
    }
  }
  ExpectNovember2006Page(pdf);
}

// With no font that has Hebrew letters, the program says so instead of showing blanks.
TEST(Program, WithoutAHebrewFontSaysSoInOneLine) {
  QTemporaryDir dir;
  QDir().mkpath(dir.filePath("fonts"));
  QFile conf(dir.filePath("fonts.conf"));
  ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
  conf.write(
      ("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig><dir>" +
       dir.filePath("fonts") + "</dir><cachedir>" + dir.filePath("cache") +
       "</cachedir></fontconfig>\n")
          .toUtf8());
  conf.close();
  const QStringList env{"FONTCONFIG_FILE=" + conf.fileName(), "HOME=" + dir.path(),
                        "-XDG_CONFIG_HOME"};
  const QString line =
      "luach: no installed font has Hebrew letters, so the calendar's Hebrew would be blank "
      "(install fonts-dejavu-core or culmus)\n";
  const Ran pdf = LuachWith(env, {"--pdf", dir.filePath("x.pdf"), "11", "2006"});
  EXPECT_EQ(pdf.status, 1);
  EXPECT_EQ(pdf.err, line);
  EXPECT_FALSE(QFileInfo::exists(dir.filePath("x.pdf")));
  // The window opens with a message box and the same line on stderr.
  QProcess window;
  StartLuach(window, {}, env);
  QString err;
  EXPECT_TRUE(QTest::qWaitFor([&] { return (err += window.readAllStandardError()).contains('\n'); },
                              20000));
  EXPECT_EQ(window.state(), QProcess::Running);
  window.kill();
  window.waitForFinished();
  EXPECT_TRUE(err.startsWith(line)) << err.toStdString();
}

// A kept place of the day's times that no longer reads: one line on stderr, Jerusalem's
// times, and the file as it was.
TEST(Program, AKeptPlaceThatNoLongerReadsSaysSoInOneLine) {
  QTemporaryDir dir;
  QDir().mkpath(dir.filePath("luach"));
  const std::string file = dir.filePath("luach/luach.ini").toStdString();
  const std::string ini = "[window]\nmaximised=true\ntimesPlace=31.5,35,Asia/Atlantis\n";
  ASSERT_FALSE(WriteWholeFile(file, ini));
  QProcess window;
  StartLuach(window, {}, {"XDG_CONFIG_HOME=" + dir.path()});
  QString err;
  EXPECT_TRUE(QTest::qWaitFor([&] { return (err += window.readAllStandardError()).contains('\n'); },
                              20000));
  EXPECT_EQ(window.state(), QProcess::Running);
  window.kill();
  window.waitForFinished();
  const QString line =
      "luach: the kept place of the day's times cannot be used (the system's tzdata has no time "
      "zone 'Asia/Atlantis'); showing Jerusalem's\n";
  EXPECT_TRUE(err.startsWith(line)) << err.toStdString();
  EXPECT_EQ(err.count("luach: "), 1) << err.toStdString();
  EXPECT_EQ(ReadSmallFile(file, kSettingsLimit).bytes, ini);
}

// With the system clock outside the span, --pdf without a month writes the nearest one.
TEST(Program, AClockOutsideTheSpanWritesTheNearestMonth) {
  if (QStandardPaths::findExecutable("faketime").isEmpty())
    GTEST_SKIP() << "faketime is not installed";
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "faketime's preloaded library would come before AddressSanitizer's runtime";
#endif
  QTemporaryDir dir;
  struct Case {
    const char *clock, *shown, *err;
  } cases[] = {
      {"2300-03-01 12:00:00", "8 / 2231",
       "luach: today (3/2300) lies outside September 1601 to August 2231; writing 8/2231, the "
       "nearest month\n"},
      {"1500-06-01 12:00:00", "9 / 1601",
       "luach: today (6/1500) lies outside September 1601 to August 2231; writing 9/1601, the "
       "nearest month\n"},
  };
  for (const Case& c : cases) {
    const QString file = dir.filePath(QString(c.clock).left(4) + ".pdf");
    QProcess p;
    p.setProcessEnvironment(Environment());
    p.start("faketime", {c.clock, QStringLiteral(LUACH_APP), "--pdf", file});
    const Ran run = Finish(p);
    EXPECT_EQ(run.status, 0) << c.clock;
    EXPECT_EQ(run.err, c.err);
    EXPECT_TRUE(PdfText(file).contains(c.shown)) << c.clock;
  }
}

TEST(Program, HelpAndVersion) {
  const Ran version = Luach({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, QString("luach ") + kVersion + "\n");
  for (const char* help : {"--help", "-h"}) {
    const Ran run = Luach({help}, false);
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.contains("--pdf <FILE>")) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains("--version"));
  }
}

}  // namespace
}  // namespace luach

#include "form1_test.moc"
