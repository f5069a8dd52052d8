// SPDX-License-Identifier: GPL-3.0-or-later
// The window as users start it, through the one start that the program and the startup
// benchmark share: what the user's files say reaches the window, and what the user changes
// is kept for the next start.
#include "app/window_start.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QLabel>
#include <QTest>

#include "core/whole_file.h"
#include "model/settings_file.h"
#include "support/temp_folder.h"
#include "support/ymd.h"
#include "view/day_panel.h"
#include "view/day_sources.h"
#include "view/form1.h"
#include "view/grid_overlay.h"
#ifdef LUACH_HAVE_DATES
#include "anniversaries/dates_store.h"
#endif

namespace luach {
namespace {

class Start : public TempFolder {
 protected:
  std::unique_ptr<WindowStart> Started(std::string settings = {}) {
    WindowStart::Options o;
    o.clock = FixedClock(Ymd(2006, 11, 30));
    o.site = SiteFor("", "/opt/luach/site");
    o.datesPath = Path("luach/dates.json");
    o.settingsPath = settings.empty() ? Path("luach/luach.ini") : std::move(settings);
    return std::make_unique<WindowStart>(std::move(o));
  }
  static WindowSettings Kept(const std::string& file) {
    return ParseWindowSettings(ReadSmallFile(file, kSettingsLimit).bytes);
  }
  static unsigned Mode(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
  }
  static QString Panel(Form1& f, const char* label) {
    return f.dayPanel()->findChild<QLabel*>(label)->text();
  }
  static bool HasAction(Form1& f, const char* name) {
    for (QAction* a : f.actions())
      if (a->objectName() == name) return true;
    return false;
  }
};

TEST_F(Start, TheWindowHasWhatUsersGetAndKeepsWhatTheyChange) {
#ifdef LUACH_HAVE_DATES
  // 30 November 2006 is 9 Kislev 5767, cell 32 of its month.
  constexpr int kCell30November = 32;
  UserDate u;
  u.id = NewDateId();
  u.name = "אבא";
  u.kind = DateKind::kYahrzeit;
  u.origin = HebrewDate{5755, HebMonth::Kislev, 9};
  ASSERT_EQ(DatesStore(Path("luach/dates.json")).Add(u), std::nullopt);
#endif
  const bool times = !EnginePlaces().empty();
  {
    auto start = Started();
    Form1& f = start->window();
    // A first start: the panel shown, on today, with the engine's Hebrew date and the
    // times at the default place.
    EXPECT_TRUE(f.dayPanelShown());
    EXPECT_TRUE(Panel(f, "DayHebrew").contains(QString::fromUtf8("ט׳ בכסלו תשס״ז")))
        << Panel(f, "DayHebrew").toStdString();
    EXPECT_EQ(Panel(f, "DayTimes").isEmpty(), !times);
    EXPECT_EQ(HasAction(f, "ChoosePlace"), times);
#ifdef LUACH_HAVE_DATES
    // The user's dates: marked in their cell, listed in the panel, and the editor in the menu.
    EXPECT_TRUE(f.overlay()->marked(kCell30November));
    EXPECT_TRUE(Panel(f, "DayItems").contains(QString::fromUtf8("אבא")))
        << Panel(f, "DayItems").toStdString();
    EXPECT_TRUE(HasAction(f, "EditUserDates"));
#endif
    EXPECT_FALSE(f.model().diaspora);  // Israel's days by default
    f.SetDayPanelShown(false);
    if (times) f.SetPlace("חיפה");
    f.SetDiasporaChoice(true);
    start->Keep();
  }
  auto again = Started();
  EXPECT_FALSE(again->window().dayPanelShown());
  EXPECT_EQ(again->window().diasporaChoice(), true);
  EXPECT_TRUE(again->window().model().diaspora);
  EXPECT_EQ(again->window().place(), times ? "חיפה" : "");
  if (times) {
    EXPECT_TRUE(Panel(again->window(), "DayTimes").startsWith(QString::fromUtf8("חיפה\n")))
        << Panel(again->window(), "DayTimes").toStdString();
  }
}

// What the user changes is in the file a moment later, while the window runs on: a kill or
// a logout loses nothing of it.
TEST_F(Start, KeepsAChangeAMomentLaterWhileTheWindowRuns) {
  const std::string file = Path("config/luach/luach.ini");
  auto start = Started(file);
  start->Show();
  Form1& f = start->window();
  auto* toggle = f.findChild<QAction*>("ToggleDayPanel");
  ASSERT_NE(toggle, nullptr);
  toggle->trigger();  // F9, or the window menu's item
  EXPECT_TRUE(QTest::qWaitFor([&] { return !Kept(file).dayPanel; }, 20000));
  if (!EnginePlaces().empty()) {
    f.SetPlace("חיפה");
    EXPECT_TRUE(QTest::qWaitFor([&] { return Kept(file).timesPlace == "חיפה"; }, 20000));
  }
  toggle->trigger();
  EXPECT_TRUE(QTest::qWaitFor([&] { return Kept(file).dayPanel; }, 20000));
  // Whose days: the menu's choice, and back to the place's.
  auto* diaspora = f.findChild<QAction*>("Diaspora");
  ASSERT_NE(diaspora, nullptr);
  diaspora->trigger();
  EXPECT_TRUE(QTest::qWaitFor([&] { return Kept(file).diaspora == true; }, 20000));
  f.SetDiasporaChoice(std::nullopt);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !Kept(file).diaspora; }, 20000));
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(Mode(file), 0600u);
}

// luach.ini may name the user's home: the file written is the user's alone, and a folder
// made for it too. A folder that is there keeps its mode; a file from before is made private
// as it is replaced.
TEST_F(Start, TheSettingsFileIsTheUsersAlone) {
  struct Case {
    const char* name;
    unsigned folder;  // the mode of the luach folder that is there; 0: none
    unsigned file;    // the mode of the luach.ini that is there; 0: none
  } cases[] = {
      {"none", 0, 0},
      {"a shared folder", 0755, 0},
      {"an older file", 0755, 0644},
      {"a private file", 0700, 0600},
      {"a read-only file", 0750, 0400},
  };
  const mode_t before = ::umask(022);
  for (const Case& c : cases) {
    const std::string config = Path(c.name), folder = config + "/luach",
                      file = folder + "/luach.ini";
    if (c.folder) {
      ASSERT_EQ(::mkdir(config.c_str(), 0755), 0);
      ASSERT_EQ(::mkdir(folder.c_str(), c.folder), 0);
      ASSERT_EQ(::chmod(folder.c_str(), c.folder), 0);
    }
    if (c.file) {
      ASSERT_FALSE(WriteWholeFile(file, "[window]\ndayPanel=true\n"));
      ASSERT_EQ(::chmod(file.c_str(), c.file), 0);
    }
    {
      auto start = Started(file);
      start->window().SetDayPanelShown(false);
      start->Keep();
    }
    EXPECT_FALSE(Kept(file).dayPanel) << c.name;
    EXPECT_EQ(Mode(file), 0600u) << c.name;
    EXPECT_EQ(Mode(folder), c.folder ? c.folder : 0700u) << c.name;
    EXPECT_EQ(Mode(config), c.folder ? 0755u : 0700u) << c.name;
  }
  ::umask(before);
}

}  // namespace
}  // namespace luach
