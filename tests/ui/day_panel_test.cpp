// SPDX-License-Identifier: GPL-3.0-or-later
// The window as a daily calendar: the chosen day with mouse and keys, the day panel, the
// cells' marks and tooltips, names for screen readers, menus right to left.
#include "view/day_panel.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <optional>

#include "core/whole_file.h"
#include "model/settings_file.h"
#include "support/ymd.h"
#include "view/day_sources.h"
#include "view/focus_ring.h"
#include "view/form1.h"
#include "view/grid_overlay.h"
#include "view/place_dialog.h"
#include "view/window_settings.h"

namespace luach {
namespace {

class Daily : public ::testing::Test {
 protected:
  void Start(Date today, bool times = false, Clock clock = {}) {
    Form1::Options o;
    o.clock = clock ? std::move(clock) : FixedClock(today);
    if (times) {
      o.times = EngineTimes();
      o.places = EnginePlaces();
    }
    o.site = SiteFor("", "/opt/luach/site");
    o.quit = [] {};
    o.open = [](const QUrl&) { return true; };
    form = std::make_unique<Form1>(std::move(o));
    form->Form1_Load();
    form->SetDayPanelShown(true);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  template <class W>
  W* Find(const char* name) {
    W* w = form->findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  QString Text(const char* label) { return Find<QLabel>(label)->text(); }
  void Resize(QSize size) {
    form->resize(size);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->size() == size; }, 2000));
  }

  std::unique_ptr<Form1> form;
};

// The place dialog, while it is open: `act` runs on it once the dialog's own loop runs.
void WhileOpen(const std::function<void(PlaceDialog*)>& act, const std::function<void()>& open) {
  bool ran = false;
  QTimer::singleShot(0, [&] {
    auto* dialog = QApplication::activeModalWidget()
                       ? qobject_cast<PlaceDialog*>(QApplication::activeModalWidget())
                       : nullptr;
    ASSERT_NE(dialog, nullptr);
    ran = true;
    act(dialog);
    if (dialog->isVisible()) dialog->reject();  // a failed check leaves no dialog behind
  });
  open();
  EXPECT_TRUE(ran);
}

template <class W>
W* In(QWidget* dialog, const char* name) {
  W* w = dialog->findChild<W*>(name);
  EXPECT_NE(w, nullptr) << name;
  return w;
}

// Types a place into the dialog's fields as a user would, and presses OK.
void TypePlace(PlaceDialog* dialog, const QString& latitude, const QString& longitude,
               const QString& zone) {
  In<QRadioButton>(dialog, "PlaceByPoint")->click();
  for (auto [name, text] :
       {std::pair{"PlaceLatitude", latitude}, {"PlaceLongitude", longitude}, {"PlaceZone", zone}}) {
    auto* box = In<QLineEdit>(dialog, name);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
  }
  QTest::mouseClick(In<QDialogButtonBox>(dialog, "PlaceButtons")->button(QDialogButtonBox::Ok),
                    Qt::LeftButton);
}

QAction* ChoosePlaceAction(Form1& form) {
  for (QAction* a : form.actions())
    if (a->objectName() == "ChoosePlace") return a;
  return nullptr;
}

// The panel shows the chosen day's times at the place; the right-click menu's dialog, right
// to left, chooses another city, and the panel follows it.
TEST_F(Daily, ThePanelsTimesAtAPlaceChosenFromTheMenu) {
  Start(Ymd(2024, 7, 3), true);
  const QString jerusalem = Text("DayTimes");
  EXPECT_TRUE(jerusalem.startsWith(QString::fromUtf8("ירושלים\nזריחה 05:39 · שקיעה 19:48")))
      << jerusalem.toStdString();
  EXPECT_TRUE(jerusalem.contains(QString::fromUtf8("הדלקת נרות 19:08 · הבדלה 20:31")))
      << jerusalem.toStdString();
  // The button stands at the right edge, under the lines it belongs to, not across the panel.
  const auto* button = Find<QPushButton>("DayPlace");
  const auto* times = Find<QLabel>("DayTimes");
  EXPECT_LT(button->width(), times->width());
  EXPECT_EQ(button->geometry().right(), times->geometry().right());
  QAction* choose = ChoosePlaceAction(*form);
  ASSERT_NE(choose, nullptr);
  WhileOpen(
      [&](PlaceDialog* dialog) {
        EXPECT_EQ(dialog->layoutDirection(), Qt::RightToLeft);
        EXPECT_TRUE(In<QRadioButton>(dialog, "PlaceByCity")->isChecked());
        EXPECT_EQ(In<QComboBox>(dialog, "PlaceCities")->currentText(),
                  QString::fromUtf8("ירושלים"));
        EXPECT_FALSE(In<QLineEdit>(dialog, "PlaceZone")->isEnabled());
        In<QComboBox>(dialog, "PlaceCities")->setCurrentText(QString::fromUtf8("חיפה"));
        dialog->accept();
      },
      [&] { choose->trigger(); });
  EXPECT_EQ(form->place(), "חיפה");
  const QString haifa = Text("DayTimes");
  EXPECT_TRUE(haifa.startsWith(QString::fromUtf8("חיפה\n"))) << haifa.toStdString();
  EXPECT_NE(haifa, jerusalem);
  // The panel's button opens the same dialog, on the city chosen.
  WhileOpen(
      [&](PlaceDialog* dialog) {
        EXPECT_EQ(In<QComboBox>(dialog, "PlaceCities")->currentText(), QString::fromUtf8("חיפה"));
        In<QComboBox>(dialog, "PlaceCities")->setCurrentText(QString::fromUtf8("אילת"));
        dialog->accept();
      },
      [&] { QTest::mouseClick(Find<QPushButton>("DayPlace"), Qt::LeftButton); });
  EXPECT_EQ(form->place(), "אילת");
  // Without a source of times the panel has none, and the menu no place to choose.
  form.reset();
  Start(Ymd(2024, 7, 3));
  EXPECT_FALSE(Find<QLabel>("DayTimes")->isVisibleTo(form.get()));
  EXPECT_FALSE(Find<QPushButton>("DayPlace")->isVisibleTo(form.get()));
  EXPECT_EQ(ChoosePlaceAction(*form), nullptr);
}

// A typed place: each wrong field is named in the dialog with its range, OK is refused and
// the field takes the focus; Cancel keeps the place there was; a right one is taken, and the
// panel gives its times on its own clock.
TEST_F(Daily, ATypedPlaceIsTakenOnlyWhenEveryFieldIsRight) {
  Start(Ymd(2024, 7, 3), true);
  QAction* choose = ChoosePlaceAction(*form);
  ASSERT_NE(choose, nullptr);
  const QString jerusalem = Text("DayTimes");
  struct Case {
    const char *latitude, *longitude, *zone;
    const char* wrong;  // the field that takes the focus
    const char* says;   // what the message begins with
  } cases[] = {
      {"91", "35.2", "Asia/Jerusalem", "PlaceLatitude", "קו רוחב: מספר מעלות בין \u200E-90 ל־90"},
      {"", "35.2", "Asia/Jerusalem", "PlaceLatitude", "קו רוחב: "},
      {"31.7", "-181", "Asia/Jerusalem", "PlaceLongitude",
       "קו אורך: מספר מעלות בין \u200E-180 ל־180"},
      {"31.7", "35,2", "Asia/Jerusalem", "PlaceLongitude", "קו אורך: "},
      {"31.7", "35.2", "Asia/Atlantis", "PlaceZone",
       "אזור זמן: אין אזור כזה במאגר אזורי הזמן של המערכת"},
      {"31.7", "35.2", "", "PlaceZone", "אזור זמן: "},
  };
  for (const Case& c : cases) {
    WhileOpen(
        [&](PlaceDialog* dialog) {
          TypePlace(dialog, c.latitude, c.longitude, c.zone);
          EXPECT_TRUE(dialog->isVisible()) << c.wrong;  // refused
          auto* problems = In<QLabel>(dialog, "PlaceProblems");
          EXPECT_TRUE(problems->isVisible());
          EXPECT_TRUE(problems->text().startsWith(QString::fromUtf8(c.says)))
              << problems->text().toStdString();
          EXPECT_EQ(problems->text().count('\n'), 0) << "only the wrong field is named";
          EXPECT_EQ(dialog->focusWidget(), In<QLineEdit>(dialog, c.wrong));
          // The message follows the typing: mended, it goes.
          auto* box = In<QLineEdit>(dialog, c.wrong);
          box->selectAll();
          QTest::keyClick(box, Qt::Key_Delete);
          QTest::keyClicks(box, QString(c.wrong) == "PlaceZone" ? "UTC" : "10");
          EXPECT_FALSE(problems->isVisible()) << problems->text().toStdString();
          QTest::mouseClick(
              In<QDialogButtonBox>(dialog, "PlaceButtons")->button(QDialogButtonBox::Cancel),
              Qt::LeftButton);
        },
        [&] { choose->trigger(); });
    EXPECT_EQ(form->place(), "") << c.wrong;  // Cancel keeps the default
    EXPECT_EQ(Text("DayTimes"), jerusalem);
  }
  // Every field wrong: one line for each.
  WhileOpen(
      [&](PlaceDialog* dialog) {
        TypePlace(dialog, "-91", "x", "Nowhere");
        EXPECT_EQ(In<QLabel>(dialog, "PlaceProblems")->text().count('\n'), 2);
        EXPECT_EQ(dialog->focusWidget(), In<QLineEdit>(dialog, "PlaceLatitude"));
      },
      [&] { choose->trigger(); });
  EXPECT_EQ(form->place(), "");
  // A right one: New York's sunset on its own clock.
  WhileOpen(
      [&](PlaceDialog* dialog) { TypePlace(dialog, " 40.71", "-74.01", "America/New_York "); },
      [&] { choose->trigger(); });
  EXPECT_EQ(form->place(), "40.71,-74.01,America/New_York");
  const QString newYork = Text("DayTimes");
  EXPECT_TRUE(newYork.startsWith(
      QString::fromUtf8("מקום \u200E40.71,-74.01 · America/New_York\nזריחה 05:3")))
      << newYork.toStdString();
  EXPECT_TRUE(newYork.contains(QString::fromUtf8("שקיעה 20:3"))) << newYork.toStdString();
  // The dialog opens again on the typed place, in its fields.
  WhileOpen(
      [&](PlaceDialog* dialog) {
        EXPECT_TRUE(In<QRadioButton>(dialog, "PlaceByPoint")->isChecked());
        EXPECT_FALSE(In<QComboBox>(dialog, "PlaceCities")->isEnabled());
        EXPECT_EQ(In<QLineEdit>(dialog, "PlaceLatitude")->text(), "40.71");
        EXPECT_EQ(In<QLineEdit>(dialog, "PlaceZone")->text(), "America/New_York");
        dialog->reject();
      },
      [&] { choose->trigger(); });
  EXPECT_EQ(form->place(), "40.71,-74.01,America/New_York");
}

// The place goes into luach.ini as the line luach-cli --place takes, and comes back from it.
// A kept place that no longer reads shows Jerusalem's times and is left in the file as it
// is, until the user chooses another.
TEST_F(Daily, ThePlaceGoesIntoTheSettingsAndComesBack) {
  QTemporaryDir dir;
  const std::string file = dir.filePath("luach.ini").toStdString();
  Start(Ymd(2024, 7, 3), true);
  WhileOpen([&](PlaceDialog* dialog) { TypePlace(dialog, "-33.87", "151.21", "Australia/Sydney"); },
            [&] { ChoosePlaceAction(*form)->trigger(); });
  const QString sydney = Text("DayTimes");
  {
    WindowPlaceKeeper keeper(*form, file);
    keeper.KeepTimesPlace(form->place());
    ASSERT_FALSE(keeper.Save());
  }
  const std::string text = ReadSmallFile(file, kSettingsLimit).bytes;
  EXPECT_NE(text.find("\ntimesPlace=-33.87,151.21,Australia/Sydney\n"), std::string::npos) << text;
  auto reopen = [&] {
    form.reset();
    Start(Ymd(2024, 7, 3), true);
    auto keeper = std::make_unique<WindowPlaceKeeper>(*form, file);
    EXPECT_FALSE(keeper->Read());
    form->SetPlace(keeper->kept().timesPlace);
    return keeper;
  };
  reopen();
  EXPECT_EQ(form->place(), "-33.87,151.21,Australia/Sydney");
  EXPECT_EQ(Text("DayTimes"), sydney);

  // A zone the system's tzdata does not have (as after an update that dropped it). A window
  // that nothing else changed leaves the file as it is; one that moved keeps the line.
  const std::string stale =
      "# the point of the "
      "trip\n[window]\nmaximised=false\ndayPanel=true\ntimesPlace=31.5,35,Asia/Atlantis\n";
  ASSERT_FALSE(WriteWholeFile(file, stale));
  {
    Form1::Options o;
    o.times = EngineTimes();
    o.places = EnginePlaces();
    Form1 unseen(std::move(o));
    unseen.Form1_Load();
    WindowPlaceKeeper keeper(unseen, file);
    EXPECT_FALSE(keeper.Read());
    unseen.SetPlace(keeper.kept().timesPlace);
    EXPECT_TRUE(unseen.dayPanel()->times().starts_with("ירושלים\n")) << unseen.dayPanel()->times();
    keeper.KeepTimesPlace(unseen.place());
    EXPECT_FALSE(keeper.Save());
    EXPECT_EQ(ReadSmallFile(file, kSettingsLimit).bytes, stale);
  }
  auto keeper = reopen();
  EXPECT_TRUE(Text("DayTimes").startsWith(QString::fromUtf8("ירושלים\n")))
      << Text("DayTimes").toStdString();
  keeper->KeepTimesPlace(form->place());
  EXPECT_FALSE(keeper->Save());
  EXPECT_NE(ReadSmallFile(file, kSettingsLimit).bytes.find("\ntimesPlace=31.5,35,Asia/Atlantis\n"),
            std::string::npos);
  // The dialog shows it for mending; choosing a city replaces it.
  WhileOpen(
      [&](PlaceDialog* dialog) {
        EXPECT_EQ(In<QLineEdit>(dialog, "PlaceZone")->text(), "Asia/Atlantis");
        In<QRadioButton>(dialog, "PlaceByCity")->click();
        In<QComboBox>(dialog, "PlaceCities")->setCurrentText(QString::fromUtf8("צפת"));
        dialog->accept();
      },
      [&] { ChoosePlaceAction(*form)->trigger(); });
  keeper->KeepTimesPlace(form->place());
  EXPECT_FALSE(keeper->Save());
  EXPECT_NE(ReadSmallFile(file, kSettingsLimit).bytes.find("\ntimesPlace=צפת\n"),
            std::string::npos);
}

// Whose days the grid and the panel show: Israel's, the diaspora's at a place abroad, and
// the menu's choice over the place from then on, kept in luach.ini. 25/10/2024 (cell 26) is
// Isru Chag in Israel and Simchat Torah outside it.
TEST_F(Daily, TheDiasporasDaysFromThePlaceOrTheMenu) {
  QTemporaryDir dir;
  const std::string file = dir.filePath("luach.ini").toStdString();
  Start(Ymd(2024, 10, 25), true);
  form->ShowToday();  // the window opens on November
  QAction* diaspora = Find<QAction>("Diaspora");
  const QString israel = QString::fromUtf8("תשרי\nאסרו חג"),
                outside = QString::fromUtf8("תשרי\nשמחת תורה");
  auto expect = [&](bool abroad, const char* why) {
    EXPECT_EQ(form->hodaa(26)->text(), abroad ? outside : israel) << why;
    EXPECT_EQ(Text("DayCustoms"), QString::fromUtf8(abroad ? "ימי חוץ לארץ" : "ימי ארץ ישראל"))
        << why;
    EXPECT_EQ(Text("DayNote"), QString::fromUtf8(abroad ? "תשרי · שמחת תורה" : "תשרי · אסרו חג"))
        << why;
    EXPECT_EQ(diaspora->isChecked(), abroad) << why;
    EXPECT_EQ(form->model().chosen, Ymd(2024, 10, 25)) << why;
  };
  expect(false, "Jerusalem");
  form->SetPlace("40.71,-74.01,America/New_York");
  expect(true, "New York");
  EXPECT_EQ(form->diasporaChoice(), std::nullopt);
  form->SetPlace("31.78,35.22,Asia/Jerusalem");
  expect(false, "a typed place on Israel's clock");
  form->SetPlace("חיפה");
  expect(false, "Haifa");
  // The menu's choice holds whatever place comes after it.
  diaspora->trigger();
  expect(true, "the menu");
  EXPECT_EQ(form->diasporaChoice(), true);
  form->SetPlace("צפת");
  expect(true, "the menu, then Safed");
  {
    WindowPlaceKeeper keeper(*form, file);
    keeper.KeepDiaspora(form->diasporaChoice());
    keeper.KeepTimesPlace(form->place());
    ASSERT_FALSE(keeper.Save());
  }
  EXPECT_NE(ReadSmallFile(file, kSettingsLimit).bytes.find("\ndiaspora=true\n"), std::string::npos);
  form.reset();
  Start(Ymd(2024, 10, 25), true);
  form->ShowToday();
  diaspora = Find<QAction>("Diaspora");
  WindowPlaceKeeper keeper(*form, file);
  EXPECT_FALSE(keeper.Read());
  form->SetPlace(keeper.kept().timesPlace);
  form->SetDiasporaChoice(keeper.kept().diaspora);
  expect(true, "read back");
  diaspora->trigger();
  expect(false, "the menu again");
  form->SetPlace("40.71,-74.01,America/New_York");
  expect(false, "Israel's days chosen, in New York");
  form->SetDiasporaChoice(std::nullopt);
  expect(true, "the place decides again");
}

// The window's clock is local time: these tests keep Israel's.
class IsraelClock {
 public:
  IsraelClock() {
    if (const char* tz = std::getenv("TZ")) saved_ = tz;
    setenv("TZ", "Asia/Jerusalem", 1);
    tzset();
  }
  ~IsraelClock() {
    if (saved_)
      setenv("TZ", saved_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> saved_;
};

// "HH:MM" after `label` in the panel's times ("שקיעה 19:48"), as seconds of the day.
std::chrono::seconds ShownClock(const QString& times, const char* label) {
  const int at = times.indexOf(QString::fromUtf8(label) + ' ');
  EXPECT_GE(at, 0) << label << " in " << times.toStdString();
  const QString hhmm = times.mid(at + QString::fromUtf8(label).size() + 1, 5);
  return std::chrono::hours(hhmm.left(2).toInt()) + std::chrono::minutes(hhmm.mid(3, 2).toInt());
}

// The panel turns at sunset on its own: one timer, armed for the moment its text next
// changes (the chosen day's sunset, the end of its evening, the clock's midnight), and armed
// again when it fires, when the place changes and when another day is chosen.
TEST_F(Daily, ThePanelTurnsAtSunsetWithoutARepaint) {
  using namespace std::chrono;
  const IsraelClock israel;
  LocalDateTime now{Ymd(2024, 7, 5), hours(16)};  // Friday 29 Sivan, 16:00
  Start(now.date, true, [&now] { return now; });
  auto* turn = form->findChild<QTimer*>("TimesTurn");
  ASSERT_NE(turn, nullptr);
  EXPECT_TRUE(turn->isSingleShot());
  const auto firesAt = [&] {
    EXPECT_TRUE(turn->isActive());
    return now.timeOfDay + duration_cast<seconds>(milliseconds(turn->interval()));
  };
  const auto fire = [&](LocalDateTime then) {
    now = then;
    turn->stop();  // as a single shot is once it fires
    ASSERT_TRUE(QMetaObject::invokeMethod(turn, "timeout"));
  };
  const QString evening = QString::fromUtf8("אור ל־ל׳ בסיון");
  EXPECT_FALSE(Text("DayTimes").contains(evening));
  // Within the minute the panel shows as sunset (rounded down).
  const seconds sunset = ShownClock(Text("DayTimes"), "שקיעה");
  EXPECT_GE(firesAt(), sunset);
  EXPECT_LT(firesAt(), sunset + minutes(1));
  // Fired: the evening's line, and the timer set for midnight, when it goes.
  fire({now.date, firesAt()});
  EXPECT_TRUE(Text("DayTimes").contains(evening)) << Text("DayTimes").toStdString();
  EXPECT_EQ(firesAt(), hours(24));
  fire({Ymd(2024, 7, 6), seconds(0)});
  EXPECT_FALSE(Text("DayTimes").contains(evening));
  EXPECT_EQ(form->model().chosen, Ymd(2024, 7, 5));  // the chosen day stays, as the grid's today
  EXPECT_EQ(firesAt(), hours(24));  // nothing more for it: the clock's next midnight
  // Another day chosen (today's month, which chooses today): its own sunset.
  form->ShowToday();
  ASSERT_EQ(form->model().chosen, Ymd(2024, 7, 6));
  EXPECT_GE(firesAt(), ShownClock(Text("DayTimes"), "שקיעה"));
  EXPECT_LT(firesAt(), ShownClock(Text("DayTimes"), "שקיעה") + minutes(1));
  // Another place: its sunset, on its own clock (New York's 20:31 is 03:31 on Sunday in
  // Israel, after the clock's midnight, which comes first).
  form->SetPlace("חיפה");
  const seconds haifa = ShownClock(Text("DayTimes"), "שקיעה");
  EXPECT_NE(haifa, sunset);
  EXPECT_GE(firesAt(), haifa);
  EXPECT_LT(firesAt(), haifa + minutes(1));
  form->SetPlace("40.71,-74.01,America/New_York");
  EXPECT_EQ(firesAt(), hours(24));
  fire({Ymd(2024, 7, 7), hours(3)});
  const seconds newYork = ShownClock(Text("DayTimes"), "שקיעה") - hours(17);  // 7 hours behind
  EXPECT_GE(firesAt(), newYork);
  EXPECT_LT(firesAt(), newYork + minutes(1));
}

TEST_F(Daily, ClickAndArrowsChooseADayThePanelShows) {
  Start(Ymd(2006, 11, 30));
  EXPECT_EQ(form->overlay()->chosen(), 32);  // today
  EXPECT_EQ(Text("DayGregorian"), QString::fromUtf8("יום חמישי, 30 בנובמבר 2006"));
  EXPECT_EQ(Text("DayHebrew"), QString::fromUtf8("ט׳ בכסלו תשס״ז"));
  QTest::mouseClick(form->hodaa(24), Qt::LeftButton);  // 22 November
  EXPECT_EQ(form->overlay()->chosen(), 24);
  EXPECT_EQ(Text("DayNote"), QString::fromUtf8("ר'ח כסלו"));
  EXPECT_TRUE(form->d(24)->hasFocus());
  QTest::mouseClick(form->hodaa(0), Qt::LeftButton);  // an empty cell chooses nothing
  EXPECT_EQ(form->overlay()->chosen(), 24);
  QWidget* grid = QApplication::focusWidget();
  QTest::keyClick(grid, Qt::Key_Right);
  EXPECT_EQ(form->overlay()->chosen(), 25);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);  // 7 December
  EXPECT_EQ(Text("Text1"), "12 / 2006");
  EXPECT_EQ(Text("DayGregorian"), QString::fromUtf8("יום חמישי, 7 בדצמבר 2006"));
  EXPECT_EQ(form->windowTitle(), QString::fromUtf8("לוח – דצמבר 2006"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
  EXPECT_EQ(form->overlay()->chosen(), form->model().ChosenCell());
  EXPECT_EQ(form->model().chosen, Ymd(2006, 11, 29));
  // Page Down keeps its meaning and the day keeps its number.
  QTest::keyClick(form.get(), Qt::Key_PageDown);
  EXPECT_EQ(form->model().chosen, Ymd(2006, 12, 29));
}

TEST_F(Daily, ChosenOutlineIsDrawnAtLeastTwoPixelsWide) {
  Start(Ymd(2006, 11, 30));
  const QImage image = form->grab().toImage();
  const QRect cell =
      form->d(32)->geometry() | form->dh(32)->geometry() | form->hodaa(32)->geometry();
  const QColor outline = form->inks().outline;
  auto near = [](QColor a, QColor b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
               std::abs(a.blue() - b.blue()) <=
           6;
  };
  EXPECT_GE(form->overlay()->OutlineWidth(), 2);
  // Along the cell's left edge, just outside it, the outline's colour for two pixels.
  const int y = cell.center().y();
  for (int dx = 1; dx <= 2; ++dx)
    EXPECT_TRUE(near(image.pixelColor(cell.left() - dx, y), outline)) << dx;
  // An unchosen cell has none.
  const QRect other = form->hodaa(31)->geometry();
  EXPECT_FALSE(near(image.pixelColor(other.left() - 1, other.center().y()), outline));
}

// A cell paints as one unit at every size: its day row and its note meet with no line of the
// window's grey between them, and its boxes share its right edge.
TEST_F(Daily, NoSeamsInsideACell) {
  Start(Ymd(2006, 11, 30));
  form->SetDayPanelShown(false);
  for (QSize size : {form->DesignSize(), QSize(1920, 1050), QSize(1366, 740), QSize(1111, 777)}) {
    Resize(size);
    for (int i = 0; i < kCells; ++i) {
      const QRect d = form->d(i)->geometry(), dh = form->dh(i)->geometry(),
                  note = form->hodaa(i)->geometry();
      EXPECT_EQ(d.bottom() + 1, note.top()) << i << " at " << size.width();
      EXPECT_EQ(dh.bottom() + 1, note.top()) << i;
      EXPECT_EQ(dh.right(), note.right()) << i;
      EXPECT_EQ(d.left(), note.left()) << i;
    }
    // In pixels: down the middle of a white cell, nothing of the window's grey.
    const QImage image = form->grab().toImage();
    const QRect cell = form->d(10)->geometry() | form->hodaa(10)->geometry();
    const QColor grey = form->palette().color(QPalette::Window);
    for (int y = cell.top(); y <= cell.bottom(); ++y)
      EXPECT_NE(image.pixelColor(cell.left() + 2, y), grey)
          << y - cell.top() << " at " << size.width();
  }
}

TEST_F(Daily, WheelOverTheGridMovesAMonth) {
  Start(Ymd(2006, 11, 30));
  auto wheel = [&](int delta) {
    QWidget* w = form->hodaa(20);
    const QPointF at = w->rect().center();
    QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
  };
  wheel(-120);
  EXPECT_EQ(Text("Text1"), "12 / 2006");
  wheel(60);  // half a notch does nothing yet
  EXPECT_EQ(Text("Text1"), "12 / 2006");
  wheel(60);
  wheel(120);
  EXPECT_EQ(Text("Text1"), "10 / 2006");
  wheel(120);
  wheel(120);  // the "-" button is hidden in September 2006
  EXPECT_EQ(Text("Text1"), "9 / 2006");
}

TEST_F(Daily, PanelStandsInTheSpareWidthAndF9HidesIt) {
  Start(Ymd(2006, 11, 30));
  const QSize design = form->DesignSize();
  for (QSize size : {QSize(1920, 1050), QSize(1366, 740)}) {
    Resize(size);
    DayPanel* panel = form->dayPanel();
    EXPECT_TRUE(panel->isVisible());
    // The layout keeps the zoom its height gives it, at least 1, and the panel stands beside
    // the grid without covering a control.
    EXPECT_NEAR(form->zoom(), double(size.height()) / design.height(), 1e-9);
    EXPECT_GE(form->zoom(), 1.0);
    EXPECT_LE(panel->geometry().right(), Find<QWidget>("Frame1")->x());
    EXPECT_GT(panel->width(), 200);
    EXPECT_EQ(panel->layoutDirection(), Qt::RightToLeft);
    // Its fonts follow the zoom.
    EXPECT_NEAR(Find<QLabel>("DayNote")->font().pointSizeF(), 8.25 * form->zoom(), 1e-6);
  }
  QTest::keyClick(form.get(), Qt::Key_F9);
  EXPECT_FALSE(form->dayPanel()->isVisible());
  EXPECT_FALSE(form->dayPanelShown());
  QTest::keyClick(form.get(), Qt::Key_F9);
  EXPECT_TRUE(form->dayPanel()->isVisible());
  // On a narrow window the layout makes room for it.
  Resize(design);
  EXPECT_LT(form->zoom(), 1.0);
  EXPECT_LE(form->dayPanel()->geometry().right(), Find<QWidget>("Frame1")->x());
}

// Each line of the panel stands as tall as its text wrapped at the panel's width, at each
// zoom and after each day: the labels keep the height of their last text, font and width
// only while those stay, so a stale one would cut a day's lines or leave a gap.
TEST(DayPanelLines, EachLabelAsTallAsItsWrappedText) {
  DayPanel panel;
  Day many;
  many.date = Ymd(2006, 12, 30);
  many.hebrew = ToHebrew(many.date);
  many.note = "עשרה בטבת";
  for (const char* name : {"יום השנה ה־87 לפטירת פלוני אלף בית גימל דלת הא וו זין",
                           "פלוני למד כף בית: יום הולדת 17", "ועוד 23 מהתאריכים שלי"})
    many.own.push_back({"", "", name, 0, ""});
  many.reading.emplace();
  many.reading->name = "ויחי";
  Day few = many;
  few.own.resize(1);
  few.note = {};
  panel.resize(220, 700);
  panel.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
  struct Case {
    const Day* day;
    double zoom;
    int width;
  } cases[] = {{&many, 1, 220}, {&few, 1, 220},   {&many, 2, 440},
               {&many, 1, 440}, {&few, 0.6, 132}, {&many, 0.6, 132}};
  for (const Case& c : cases) {
    panel.Show(*c.day, {});
    panel.SetZoom(c.zoom);
    panel.resize(c.width, 700);
    QTest::qWait(0);
    QCoreApplication::processEvents();
    int bottom = 0;
    for (QLabel* label : panel.findChildren<QLabel*>()) {
      if (!label->isVisible()) continue;
      QLabel plain(label->text());
      plain.setFont(label->font());
      plain.setWordWrap(true);
      EXPECT_EQ(label->height(), plain.heightForWidth(label->width()))
          << label->objectName().toStdString() << " at zoom " << c.zoom << ", " << c.width << " px";
      EXPECT_LE(label->geometry().right(), panel.width()) << label->objectName().toStdString();
      EXPECT_GE(label->y(), bottom) << label->objectName().toStdString();
      bottom = label->geometry().bottom();
    }
    const QLabel* items = panel.findChild<QLabel*>("DayItems");
    EXPECT_GE(items->height(), int(c.day->own.size()) * QFontMetrics(items->font()).height());
  }
}

TEST(DayPanelWindow, OpensAtZoomOneWithThePanelBeside) {
  Form1::Options o;
  o.clock = FixedClock(Ymd(2006, 11, 30));
  Form1 form(std::move(o));
  form.Form1_Load();
  form.SetDayPanelShown(true);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  EXPECT_DOUBLE_EQ(form.zoom(), 1.0);
  EXPECT_TRUE(form.dayPanel()->isVisible());
  EXPECT_GT(form.width(), form.DesignSize().width());
}

// The least size keeps the notes readable, and a larger desktop font raises it.
TEST(DayPanelWindow, LeastSizeFollowsTheDesktopFont) {
  const QFont original = QApplication::font();
  auto least = [](double points) {
    QFont f = QApplication::font();
    f.setPointSizeF(points);
    QApplication::setFont(f);
    Form1 form(Form1::Options{});
    return form.minimumSize();
  };
  const QSize usual = least(9), large = least(12);
  QApplication::setFont(original);
  EXPECT_NEAR(double(large.height()) / usual.height(), 12.0 / 9, 0.02);
  EXPECT_GT(large.width(), usual.width());
}

TEST(DayPanelSetting, KeptInTheSettingsShownByDefault) {
  EXPECT_TRUE(ParseWindowSettings("").dayPanel);
  EXPECT_TRUE(ParseWindowSettings("[window]\ndayPanel=x\x01y\n").dayPanel);
  WindowSettings hidden;
  hidden.dayPanel = false;
  EXPECT_FALSE(ParseWindowSettings(WindowSettingsText(hidden)).dayPanel);
  // Kept also when the file holds no place of the window.
  EXPECT_FALSE(ParseWindowSettings("[window]\ndayPanel=false\n").dayPanel);
}

TEST_F(Daily, MarkAndToolTipForItemsTheNoteLeavesOut) {
  // Ta'anit Esther kept on Thursday 21 March 2024, which the grid's note leaves on the
  // Saturday, and Purim, which the note shows; the Saturdays' portions are marked too.
  Start(Ymd(2024, 3, 10));
  QTest::keyClick(form.get(), Qt::Key_T, Qt::ControlModifier);
  ASSERT_EQ(Text("Text1"), "3 / 2024");
  const int fast = 5 + 20, purim = 5 + 23;  // March 2024 begins on a Friday
  const int weekday = 5 + 19;               // Tuesday 19 March
  EXPECT_TRUE(form->overlay()->marked(fast));
  EXPECT_FALSE(form->overlay()->marked(purim));
  EXPECT_FALSE(form->overlay()->marked(weekday));
  for (int saturday = 6; saturday < 6 + 31; saturday += 7)
    EXPECT_TRUE(form->overlay()->marked(saturday));
  QTest::mouseClick(form->hodaa(fast), Qt::LeftButton);
  EXPECT_EQ(Text("DayItems"), QString::fromUtf8("• תענית אסתר (מוקדמת)"));
  QTest::mouseClick(form->hodaa(purim), Qt::LeftButton);
  EXPECT_EQ(Text("DayItems"), QString::fromUtf8("• פורים"));
  // The mark is painted in the cell's top left corner.
  const QImage image = form->grab().toImage();
  const QPoint corner = form->d(fast)->geometry().topLeft() + QPoint(1, 1);
  const QColor mark = image.pixelColor(corner), outline = form->inks().outline;
  EXPECT_LE(std::abs(mark.red() - outline.red()) + std::abs(mark.blue() - outline.blue()), 6);
}

TEST_F(Daily, YearButtonsDisabledAtTheEndsOfTheSpan) {
  Start(Ymd(2006, 11, 30));
  auto* next = Find<QPushButton>("Command5");
  auto* previous = Find<QPushButton>("Command6");
  Find<QLineEdit>("Text7")->setText("1601");
  QTest::mouseClick(Find<QPushButton>("Command9"), Qt::LeftButton);
  EXPECT_FALSE(previous->isEnabled());
  EXPECT_TRUE(next->isEnabled());
  QTest::keyClick(form.get(), Qt::Key_PageUp, Qt::ControlModifier);
  EXPECT_EQ(Text("Text1"), "11 / 1601");
  Find<QLineEdit>("Text7")->setText("2230");
  QTest::mouseClick(Find<QPushButton>("Command9"), Qt::LeftButton);
  QTest::keyClick(form.get(), Qt::Key_PageDown);
  QTest::keyClick(form.get(), Qt::Key_PageDown);
  EXPECT_EQ(Text("Text1"), "1 / 2231");
  EXPECT_FALSE(next->isEnabled());
  QTest::keyClick(form.get(), Qt::Key_PageDown, Qt::ControlModifier);
  EXPECT_EQ(Text("Text1"), "1 / 2231");  // it used to land on 11 / 2230
}

TEST_F(Daily, EnterRepeatedOnMonthPlusNeverGoesBack) {
  Start(Ymd(2006, 11, 30));
  auto* plus = Find<QPushButton>("Command3");
  plus->setFocus();
  for (int k = 0; k < 12; ++k) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  // August 2007 ends the Hebrew year: "+" hid, the focus went to "-", and the Enters after
  // that went back month by month, never a year.
  EXPECT_EQ(QApplication::focusWidget(), Find<QPushButton>("Command4"));
  EXPECT_EQ(form->model().state.CurYear * 100 + form->model().state.CurMonth, 200705);
}

// Every control that takes the focus has a Hebrew name saying what it does.
TEST_F(Daily, EveryFocusableControlHasAHebrewName) {
  Start(Ymd(2006, 11, 30));
  int focusable = 0;
  for (QWidget* w : form->findChildren<QWidget*>()) {
    if (w->focusPolicy() == Qt::NoFocus || !w->isVisibleTo(form.get())) continue;
    ++focusable;
    const QString name =
        w->accessibleName().isEmpty() ? w->property("text").toString() : w->accessibleName();
    const bool hebrew = std::any_of(name.begin(), name.end(), [](QChar c) {
      return c.unicode() >= 0x05D0 && c.unicode() <= 0x05EA;
    });
    EXPECT_TRUE(hebrew) << w->objectName().toStdString() << " " << name.toStdString();
  }
  EXPECT_GT(focusable, 20);
  const std::pair<const char*, const char*> expected[] = {
      {"Command3", "חודש הבא"}, {"Command6", "שנה קודמת"},   {"Command10", "חזרה לשנה הנוכחית"},
      {"Text7", "שנה להצגה"},   {"txtTo(0)", "תאריך התחלה"}, {"Image1", "תמונת לוח שנה"},
  };
  for (const auto& [control, name] : expected)
    EXPECT_EQ(Find<QWidget>(control)->accessibleName(), QString::fromUtf8(name)) << control;
  for (const char* link : {"Label7", "Label8", "Label11"})
    EXPECT_EQ(Find<QWidget>(link)->focusPolicy(), Qt::StrongFocus) << link;
  for (const char* hint : {"Label12", "Label13"}) {
    auto* l = Find<QLabel>(hint);
    EXPECT_EQ(l->text(), QString::fromUtf8("יום/חודש/שנה"));
    EXPECT_GE(l->y(), Find<QLineEdit>("txtTo(0)")->geometry().bottom());  // below, clear
  }
}

TEST_F(Daily, FocusRingTwoPixelsAroundTheFocusedControl) {
  Start(Ymd(2006, 11, 30));
  auto* ring = form->findChild<FocusRing*>("FocusRing");
  ASSERT_NE(ring, nullptr);
  for (const char* name : {"Command3", "Text8", "txtTo(1)", "Command7", "Label7"}) {
    QWidget* w = Find<QWidget>(name);
    w->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ring->target() == w; }, 1000)) << name;
    EXPECT_GE(ring->Width(), 2);
    EXPECT_TRUE(ring->isVisible());
    const QRect around(w->mapTo(form.get(), QPoint()), w->size());
    EXPECT_EQ(ring->geometry(),
              around.adjusted(-ring->Width(), -ring->Width(), ring->Width(), ring->Width()))
        << name;
    // Its pixels, just outside the control, are the ring's colour.
    const QImage image = form->grab().toImage();
    const QColor c = image.pixelColor(around.left() - 1, around.center().y());
    const QColor o = form->inks().outline;
    EXPECT_LE(std::abs(c.red() - o.red()) + std::abs(c.green() - o.green()) +
                  std::abs(c.blue() - o.blue()),
              6)
        << name;
  }
}

// The conversion box both ways, with the program's own reader; the panel's Hebrew date with
// gershayim and the day's items, from the engine.
TEST(DailyEngine, ConversionBothWaysAndTheDayInFull) {
  Form1::Options o;
  o.clock = FixedClock(Ymd(2024, 3, 21));
  o.readHebrew = EngineHebrewReader();
  Form1 form(std::move(o));
  form.Form1_Load();
  form.SetDayPanelShown(true);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  // Keys need the active window; on X with no window manager nobody else makes it active.
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  auto* text8 = form.findChild<QLineEdit*>("Text8");
  auto* label16 = form.findChild<QLabel*>("Label16");
  const std::pair<const char*, const char*> cases[] = {
      {"ט״ו בשבט תשפ״ז", "יום שבת, 23 בינואר 2027"},
      {"15 שבט 5787", "יום שבת, 23 בינואר 2027"},
  };
  for (const auto& [typed, shown] : cases) {
    text8->setText(QString::fromUtf8(typed));
    QTest::mouseClick(form.findChild<QPushButton*>("Command11"), Qt::LeftButton);
    EXPECT_EQ(label16->text(), QString::fromUtf8(shown)) << typed;
  }
  text8->setText(QString::fromUtf8("ל׳ בטבת תשפ״ז"));
  QTest::keyClick(text8, Qt::Key_Return);
  EXPECT_FALSE(label16->text().isEmpty());  // a one-line refusal
  EXPECT_FALSE(label16->text().contains('\n'));
  text8->setText("23/9/2006");
  QTest::keyClick(text8, Qt::Key_Return);
  EXPECT_EQ(label16->text(), QString::fromUtf8("יום שבת, א׳ בתשרי תשס״ז"));  // as before
  // Today, the moved fast: in the panel, and marked in its cell.
  QTest::keyClick(&form, Qt::Key_T, Qt::ControlModifier);
  EXPECT_EQ(form.findChild<QLabel*>("DayHebrew")->text(), QString::fromUtf8("י״א באדר ב׳ תשפ״ד"));
  EXPECT_EQ(form.findChild<QLabel*>("DayItems")->text(),
            QString::fromUtf8("• תענית אסתר (מוקדמת)"));
  EXPECT_EQ(form.findChild<QLabel*>("DayPortion")->text(),
            QString::fromUtf8("בשבת: פרשת ויקרא, שבת זכור"));
  ASSERT_EQ(form.model().state.CurMonth, 3);
  ASSERT_GE(form.model().ChosenCell(), 0);
  EXPECT_TRUE(form.overlay()->marked(form.model().ChosenCell()));
}

TEST_F(Daily, EnterOnAFocusedLinkOpensIt) {
  std::vector<QString> opened;
  Form1::Options o;
  o.clock = FixedClock(Ymd(2006, 11, 30));
  o.site = SiteFor("", "/opt/luach/site");
  o.open = [&](const QUrl& u) {
    opened.push_back(u.toString());
    return true;
  };
  form = std::make_unique<Form1>(std::move(o));
  form->Form1_Load();
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  auto* link = Find<QLabel>("Label8");
  link->setFocus();
  QTest::keyClick(link, Qt::Key_Return);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_TRUE(opened[0].endsWith("calendar/calendar.htm")) << opened[0].toStdString();
}

TEST_F(Daily, MenusReadRightToLeftAndTheMenuKeyOpensAtTheFocus) {
  Start(Ymd(2006, 11, 30));
  QPushButton* focused = Find<QPushButton>("Command11");
  focused->setFocus();
  QPoint at;
  Qt::LayoutDirection direction = Qt::LeftToRight;
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    direction = menu->layoutDirection();
    at = menu->geometry().topLeft();
    menu->close();
  });
  QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(), QPoint(0, 0));
  QApplication::sendEvent(form.get(), &event);
  EXPECT_EQ(direction, Qt::RightToLeft);
  const QRect control(focused->mapToGlobal(QPoint()), focused->size());
  // The menu opens beside the focused control, not at the pointer or the window's corner.
  EXPECT_LT((at - control.center()).manhattanLength(), 400);
  // A text box's edit menu too.
  QLineEdit* box = Find<QLineEdit>("Text8");
  direction = Qt::LeftToRight;
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    direction = menu->layoutDirection();
    menu->close();
  });
  QContextMenuEvent boxEvent(QContextMenuEvent::Mouse, QPoint(3, 3),
                             box->mapToGlobal(QPoint(3, 3)));
  QApplication::sendEvent(box, &boxEvent);
  QTest::qWait(50);
  EXPECT_EQ(direction, Qt::RightToLeft);
}

}  // namespace
}  // namespace luach
