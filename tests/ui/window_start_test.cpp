// SPDX-License-Identifier: GPL-3.0-or-later
// The window as users start it, through the one start that the program and the startup
// benchmark share: what the user's files say reaches the window, and what the user changes
// is kept for the next start.
#include "app/window_start.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>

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
  std::unique_ptr<WindowStart> Started() {
    WindowStart::Options o;
    o.clock = FixedClock(Ymd(2006, 11, 30));
    o.site = SiteFor("", "/opt/luach/site");
    o.datesPath = Path("luach/dates.json");
    o.settingsPath = Path("luach/luach.ini");
    return std::make_unique<WindowStart>(std::move(o));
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
    f.SetDayPanelShown(false);
    if (times) f.SetPlace("חיפה");
    start->Keep();
  }
  auto again = Started();
  EXPECT_FALSE(again->window().dayPanelShown());
  EXPECT_EQ(again->window().place(), times ? "חיפה" : "");
  if (times) {
    EXPECT_TRUE(Panel(again->window(), "DayTimes").startsWith(QString::fromUtf8("חיפה\n")))
        << Panel(again->window(), "DayTimes").toStdString();
  }
}

}  // namespace
}  // namespace luach
