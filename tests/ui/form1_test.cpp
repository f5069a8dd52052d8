// The window itself, driven with real clicks and keys on the offscreen platform.
#include "view/form1.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QUrl>

namespace luach {
namespace {

using namespace std::chrono;

Date Ymd(int y, unsigned m, unsigned d) { return sys_days(year(y) / month(m) / day(d)); }

class Window : public ::testing::Test {
 protected:
  void Start(Date today) {
    Form1::Options o;
    o.clock = FixedClock(today);
    o.site = SiteFor("", "/opt/luach/site");
    o.quit = [this] { ++quits; };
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
    EXPECT_TRUE(form->windowTitle().isEmpty());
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

TEST_F(Window, Screenshot) {
  Start(Ymd(2006, 11, 30));
  const QString dir = QStringLiteral(LUACH_SCREENSHOT_DIR);
  QDir().mkpath(dir);
  const QImage image = form->grab().toImage();
  EXPECT_FALSE(image.isNull());
  EXPECT_TRUE(image.save(dir + "/november-2006.png"));
}

}  // namespace
}  // namespace luach

#include "form1_test.moc"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
