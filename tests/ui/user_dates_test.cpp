// SPDX-License-Identifier: GPL-3.0-or-later
// The user's dates in the window: read at start, marked in their cells, listed in the day
// panel and the tooltips, seen by a second window when one saves, and kept in the editor
// with every field checked.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "almanac/hebrew_date.h"
#include "anniversaries/dates_store.h"
#include "anniversaries/store_fixture.h"
#include "view/date_editor.h"
#include "view/day_panel.h"
#include "view/form1.h"
#include "view/grid_overlay.h"
#include "view/user_dates_view.h"

namespace luach {
namespace {

// The literals here are UTF-8, so Hebrew text goes through this before it is set in a field or
// compared with what a widget shows.
QString U(const char* s) { return QString::fromUtf8(s); }

// 30 November 2006 is 9 Kislev 5767, cell 32 of its month.
constexpr int kCell30November = 32;

class WindowDates : public StoreFolder {
 protected:
  std::unique_ptr<Form1> Window(UserDatesView& dates, Date today = Ymd(2006, 11, 30)) {
    Form1::Options o;
    o.clock = FixedClock(today);
    o.site = SiteFor("", "/opt/luach/site");
    o.quit = [] {};
    o.open = [](const QUrl&) { return true; };
    o.own = dates.Own();
    auto form = std::make_unique<Form1>(std::move(o));
    dates.Attach(form.get());
    form->Form1_Load();
    form->SetDayPanelShown(true);
    form->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    return form;
  }
  static QString PanelItems(const Form1& f) { return f.findChild<QLabel*>("DayItems")->text(); }
  static DateEditor* OpenEditor(Form1& f) {
    f.findChild<QAction*>("EditUserDates")->trigger();
    return f.findChild<DateEditor*>();
  }
  std::string file() const { return Path("luach/dates.json"); }
};

// The whole font is compared with that of its neighbour after the size, so a difference in family
// or weight fails as well.
TEST_F(WindowDates, ThePanelsDatesButtonFollowsTheZoom) {
  UserDatesView dates(file());
  ASSERT_TRUE(dates.Load());
  auto form = Window(dates);
  auto* button = form->findChild<QPushButton*>("DayPanelDates");
  ASSERT_NE(button, nullptr);
  form->dayPanel()->SetZoom(2);
  EXPECT_DOUBLE_EQ(button->font().pointSizeF(), 16.5);
  EXPECT_EQ(button->font(), form->findChild<QPushButton*>("DayPlace")->font());
}

TEST_F(WindowDates, TheDatesOfTheFileAreMarkedListedAndInTheTooltip) {
  {
    DatesStore store(file());
    ASSERT_EQ(store.Add(Yahrzeit("אבא").On(HebrewDate{5755, HebMonth::Kislev, 9})), std::nullopt);
    ASSERT_EQ(store.Add(Birthday("דנה").On(HebrewDate{5727, HebMonth::Kislev, 9})), std::nullopt);
  }
  UserDatesView dates(file());
  ASSERT_TRUE(dates.Load());
  EXPECT_TRUE(dates.notice().isEmpty());
  auto form = Window(dates);
  EXPECT_TRUE(form->overlay()->marked(kCell30November));
  EXPECT_FALSE(form->overlay()->marked(kCell30November - 1));
  EXPECT_EQ(PanelItems(*form), U("• יום השנה ה־12 לפטירת אבא\n• דנה: יום הולדת 40"));
  EXPECT_EQ(ToolTipText(form->dayPanel()->day()),
            FormatHebrewDate(*form->dayPanel()->day().hebrew) +
                "\nיום השנה ה־12 לפטירת אבא\nדנה: יום הולדת 40");
  // The next year's month shows the 13th.
  QTest::keyClick(form.get(), Qt::Key_PageDown, Qt::ControlModifier);
  const auto next = dates.calendar().Between(Ymd(2007, 11, 1), Ymd(2007, 11, 30));
  ASSERT_EQ(next.size(), 2u);
  EXPECT_EQ(next[0].number, 13);
}

// A name typed with direction controls is shown without them in the panel, the tooltip
// and the editor's list, where an override would turn the rest of the line backwards.
TEST_F(WindowDates, ANamesDirectionControlsAreNotShown) {
  {
    DatesStore store(file());
    ASSERT_EQ(store.Add(Yahrzeit("\u202Eאבא\u2066").On(HebrewDate{5755, HebMonth::Kislev, 9})),
              std::nullopt);
  }
  UserDatesView dates(file());
  ASSERT_TRUE(dates.Load());
  auto form = Window(dates);
  EXPECT_EQ(PanelItems(*form), U("• יום השנה ה־12 לפטירת אבא"));
  EXPECT_EQ(ToolTipText(form->dayPanel()->day()),
            FormatHebrewDate(*form->dayPanel()->day().hebrew) + "\nיום השנה ה־12 לפטירת אבא");
  DateEditor* editor = OpenEditor(*form);
  ASSERT_NE(editor, nullptr);
  auto* list = editor->findChild<QListWidget*>("DateList");
  ASSERT_EQ(list->count(), 1);
  EXPECT_TRUE(list->item(0)->text().startsWith(U("אבא – "))) << list->item(0)->text().toStdString();
  // The name being edited is the name as typed, and so is the file's.
  list->setCurrentRow(0);
  EXPECT_EQ(editor->findChild<QLineEdit*>("DateName")->text(), U("\u202Eאבא\u2066"));
  EXPECT_EQ(PeekDates(file()).dates[0].name, "\u202Eאבא\u2066");
}

TEST_F(WindowDates, ADayOfManyDatesListsTheFirstAndHowManyMore) {
  std::vector<UserDate> many;
  for (const char* name : {"א", "ב", "ג", "ד", "ה"})
    many.push_back(Yahrzeit(name).On(HebrewDate{5755, HebMonth::Kislev, 9}));
  ASSERT_EQ(DatesStore(file()).AddAll({many.begin(), many.begin() + 3}), std::nullopt);
  UserDatesView dates(file());
  dates.Load();
  auto names = [&] {
    std::vector<std::string> n;
    for (const UserItem& i : dates.Own()(Ymd(2006, 11, 30))) n.push_back(i.name);
    return n;
  };
  // As many as the panel lists: all of them.
  EXPECT_EQ(names(), (std::vector<std::string>{"יום השנה ה־12 לפטירת א", "יום השנה ה־12 לפטירת ב",
                                               "יום השנה ה־12 לפטירת ג"}));
  ASSERT_EQ(dates.store().AddAll({many.begin() + 3, many.end()}), std::nullopt);
  dates.Refresh();
  EXPECT_EQ(names(), (std::vector<std::string>{"יום השנה ה־12 לפטירת א", "יום השנה ה־12 לפטירת ב",
                                               "ועוד 3 מהתאריכים שלי"}));
}

TEST_F(WindowDates, ASaveInOneWindowIsSeenByTheOther) {
  // Two views with a store each stand in for two running programs: they share nothing but the path
  // of the file.
  UserDatesView first(file()), second(file());
  first.Load();
  second.Load();  // before the folder exists: the watch starts on its parent
  auto a = Window(first), b = Window(second);
  EXPECT_FALSE(b->overlay()->marked(kCell30November));
  DateEditor* editor = OpenEditor(*a);
  ASSERT_NE(editor, nullptr);
  editor->findChild<QLineEdit*>("DateName")->setText(U("סבא"));
  // No kind is chosen, so the editor's first choice, a yahrzeit, is what gets saved. From 5757 to
  // 5767 makes the 10th, as the panel text below expects.
  editor->findChild<QLineEdit*>("DateGregorian")->setText("20/11/1996");  // 9 Kislev 5757
  QTest::mouseClick(editor->findChild<QPushButton*>("AddDate"), Qt::LeftButton);
  EXPECT_EQ(editor->error(), QString());
  EXPECT_TRUE(a->overlay()->marked(kCell30November));  // its own window at once
  // The other window learns of the save through the event loop, so the test has to keep it
  // running. The wait ends as soon as the mark appears; 5000 ms is the limit, not a fixed delay.
  EXPECT_TRUE(QTest::qWaitFor([&] { return b->overlay()->marked(kCell30November); }, 5000));
  EXPECT_EQ(PanelItems(*b), U("• יום השנה ה־10 לפטירת סבא"));

  // The second window removes it, through its own editor; the first sees that too.
  DateEditor* other = OpenEditor(*b);
  ASSERT_NE(other, nullptr);
  auto* list = other->findChild<QListWidget*>("DateList");
  ASSERT_EQ(list->count(), 1);
  // Removal acts on the chosen row, so one has to be current before the button is pressed.
  list->setCurrentRow(0);
  QTest::mouseClick(other->findChild<QPushButton*>("RemoveDate"), Qt::LeftButton);
  EXPECT_FALSE(b->overlay()->marked(kCell30November));
  EXPECT_TRUE(QTest::qWaitFor([&] { return !a->overlay()->marked(kCell30November); }, 5000));
  EXPECT_EQ(editor->findChild<QListWidget*>("DateList")->count(), 0);  // the open editor too
  // Read from disk again, since both windows could show no mark while the file still held the
  // date.
  EXPECT_TRUE(PeekDates(file()).dates.empty());
}

TEST_F(WindowDates, AFileThatCannotBeReadIsKeptAsideAndTheUserIsTold) {
  ASSERT_EQ(::mkdir(Path("luach").c_str(), 0700), 0);
  Put(file(), "{\"format\": \"luach-dates\", broken");
  UserDatesView dates(file());
  testing::internal::CaptureStderr();
  EXPECT_FALSE(dates.Load());
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_TRUE(said.starts_with("luach: " + file() + " could not be read")) << said;
  auto form = Window(dates);
  QMessageBox* box = nullptr;
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return (box = form->findChild<QMessageBox*>("DatesNotice")); }, 2000));
  EXPECT_EQ(box->layoutDirection(), Qt::RightToLeft);
  EXPECT_EQ(box->informativeText(), dates.notice());
  // The broken file is beside the new one, byte for byte, after the next save.
  DateEditor* editor = OpenEditor(*form);
  editor->findChild<QLineEdit*>("DateName")->setText(U("סבתא"));
  QTest::mouseClick(editor->findChild<QPushButton*>("AddDate"), Qt::LeftButton);
  EXPECT_EQ(editor->error(), QString());
  int aside = 0;
  const std::string listing = [&] {
    std::string s;
    for (const auto& e : std::filesystem::directory_iterator(Path("luach")))
      s += e.path().filename().string() + "\n";
    return s;
  }();
  for (const auto& e : std::filesystem::directory_iterator(Path("luach")))
    if (e.path().filename().string().starts_with("dates.json.unreadable-")) {
      ++aside;
      EXPECT_EQ(Contents(e.path().string()), "{\"format\": \"luach-dates\", broken");
    }
  EXPECT_EQ(aside, 1) << listing;
  EXPECT_EQ(PeekDates(file()).dates.size(), 1u);
}

// Another program rewrites the file in place and pauses midway (cp, nano, a sync tool):
// the window's read of the half-written file leaves the dates on show and the file where
// it is, and the whole file, once written, is read as ever.
TEST_F(WindowDates, AFileRewrittenInPlaceStaysOnShowAndInPlace) {
  ASSERT_EQ(DatesStore(file()).AddAll({Yahrzeit("אבא").On(HebrewDate{5755, HebMonth::Kislev, 9}),
                                       Birthday("דנה").On(Ymd(2012, 12, 12))}),
            std::nullopt);
  const std::string whole = Contents(file());
  UserDatesView dates(file());
  ASSERT_TRUE(dates.Load());
  auto form = Window(dates);
  ASSERT_TRUE(form->overlay()->marked(kCell30November));
  QSignalSpy reread(dates.findChild<QTimer*>("DatesSettle"), &QTimer::timeout);
  InPlaceWriter writer(file());
  writer.Start();
  // Half a second midway, as the writer pauses; the window reads 50 ms after a change.
  (void)QTest::qWaitFor([&] { return !form->overlay()->marked(kCell30November); }, 500);
  ASSERT_TRUE(reread.count() > 0 || reread.wait(5000));
  EXPECT_TRUE(form->overlay()->marked(kCell30November));
  EXPECT_EQ(dates.store().dates().size(), 2u);
  EXPECT_EQ(Names(), (std::vector<std::string>{"luach"}));
  writer.Finish();
  const int before = reread.count();
  ASSERT_TRUE(reread.count() > before || reread.wait(5000));
  EXPECT_TRUE(form->overlay()->marked(kCell30November));
  EXPECT_EQ(Contents(file()), whole);
  for (const auto& e : std::filesystem::directory_iterator(Path("luach")))
    EXPECT_FALSE(e.path().filename().string().starts_with("dates.json.unreadable-"));
  EXPECT_EQ(form->findChild<QMessageBox*>("DatesNotice"), nullptr);
}

// The file out of reach (no permission, here through the store's file system): the dates
// stay on show, the user is told once, and an edit is refused rather than saved in a new
// file in the old one's place.
TEST_F(WindowDates, AFileOutOfReachIsToldOnceAndAnEditIsRefused) {
  ASSERT_EQ(DatesStore(file()).Add(Yahrzeit("אבא").On(HebrewDate{5755, HebMonth::Kislev, 9})),
            std::nullopt);
  const std::string whole = Contents(file());
  bool denied = false;
  DatesFiles files;
  files.read = [&](const std::string& p, std::size_t n) {
    return denied ? FailedRead(EACCES) : ReadSmallFile(p, n);
  };
  UserDatesView dates(file(), nullptr, files);
  ASSERT_TRUE(dates.Load());
  auto form = Window(dates);
  QSignalSpy reread(dates.findChild<QTimer*>("DatesSettle"), &QTimer::timeout);
  auto touch = [&] {
    const int before = reread.count();
    ASSERT_EQ(::utimensat(AT_FDCWD, file().c_str(), nullptr, 0), 0);
    ASSERT_TRUE(reread.count() > before || reread.wait(5000));
  };
  denied = true;
  testing::internal::CaptureStderr();
  touch();
  QMessageBox* box = nullptr;
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return (box = form->findChild<QMessageBox*>("DatesNotice")); }, 5000));
  EXPECT_EQ(box->informativeText().toStdString(),
            file() + " cannot be read now (Permission denied); the dates last read are shown");
  box->accept();
  touch();
  touch();
  QTest::qWait(1200);  // past the second look, which tells nothing more
  const std::string said = testing::internal::GetCapturedStderr();
  int told = 0;  // the platform's own lines aside
  for (std::size_t at = said.find("luach: "); at != std::string::npos;
       at = said.find("luach: ", at + 1))
    ++told;
  EXPECT_EQ(told, 1) << said;
  EXPECT_TRUE(form->findChildren<QMessageBox*>("DatesNotice").isEmpty());  // none after the one
  EXPECT_TRUE(form->overlay()->marked(kCell30November));
  DateEditor* editor = OpenEditor(*form);
  editor->findChild<QLineEdit*>("DateName")->setText(U("סבתא"));
  QTest::mouseClick(editor->findChild<QPushButton*>("AddDate"), Qt::LeftButton);
  EXPECT_EQ(editor->error(),
            SaveRefusal(file() + " cannot be read now (Permission denied); nothing was changed"));
  EXPECT_EQ(Contents(file()), whole);
  EXPECT_EQ(dates.store().dates().size(), 1u);
  // Within reach again: read as ever, and a later fault would be told afresh.
  denied = false;
  touch();
  EXPECT_TRUE(dates.notice().isEmpty());
  EXPECT_TRUE(form->overlay()->marked(kCell30November));
}

// Each row sets the fields its own way; the editor refuses with its line and saves nothing.
struct FieldCase {
  const char* what;
  // Runs on a new editor and leaves it with one thing wrong, so the message can be traced to that
  // field.
  std::function<void(DateEditor&)> fill;
  const char* message;
};

TEST_F(WindowDates, EveryFieldIsCheckedWithAClearMessage) {
  auto text = [](const char* name, std::string value) {
    return [=](DateEditor& e) {
      e.findChild<QLineEdit*>(name)->setText(QString::fromStdString(value));
    };
  };
  auto hebrew = [](int day, HebMonth m, int year) {
    return [=](DateEditor& e) {
      e.findChild<QLineEdit*>("DateName")->setText("x");
      e.findChild<QRadioButton*>("ByHebrew")->setChecked(true);
      e.findChild<QSpinBox*>("HebrewDay")->setValue(day);
      auto* month = e.findChild<QComboBox*>("HebrewMonth");
      month->setCurrentIndex(month->findData(static_cast<int>(m)));
      e.findChild<QSpinBox*>("HebrewYear")->setValue(year);
    };
  };
  auto named = [](std::function<void(DateEditor&)> then) {
    return [then](DateEditor& e) {
      e.findChild<QLineEdit*>("DateName")->setText("x");
      then(e);
    };
  };
  const FieldCase cases[] = {
      {"no name", text("DateName", "   "), "יש להקליד שם."},
      {"a name too long", text("DateName", std::string(201, 'a')), "השם ארוך מדי."},
      {"a Gregorian date that is no day", named(text("DateGregorian", "31/2/2000")),
       "התאריך הלועזי אינו תאריך קיים; יש להקליד יום/חודש/שנה, כמו 23/09/2006."},
      {"Gregorian text", named(text("DateGregorian", "yesterday")),
       "התאריך הלועזי אינו תאריך קיים; יש להקליד יום/חודש/שנה, כמו 23/09/2006."},
      {"before the span", named(text("DateGregorian", "1/1/1500")),
       "התאריך הלועזי מחוץ לטווח הלוח (1601 עד 2230)."},
      {"Adar in a leap year", hebrew(10, HebMonth::Adar, 5784),
       "בשנה מעוברת יש לבחור אדר א׳ או אדר ב׳."},
      {"Adar I in a common year", hebrew(10, HebMonth::AdarI, 5783),
       "בשנה פשוטה יש לבחור אדר, לא אדר א׳ או ב׳."},
      {"30 Tevet", hebrew(30, HebMonth::Tevet, 5783), "בחודש טבת של שנה זו אין יום 30."},
      {"30 Cheshvan of a short year", hebrew(30, HebMonth::Cheshvan, 5784),
       "בחודש חשון של שנה זו אין יום 30."},
  };
  UserDatesView dates(file());
  dates.Load();
  for (const FieldCase& c : cases) {
    DateEditor editor(dates, Ymd(2006, 11, 30));
    EXPECT_EQ(editor.layoutDirection(), Qt::RightToLeft);
    c.fill(editor);
    QTest::mouseClick(editor.findChild<QPushButton*>("AddDate"), Qt::LeftButton);
    EXPECT_EQ(editor.error(), U(c.message)) << c.what;
  }
  EXPECT_TRUE(dates.store().dates().empty());
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(file())));
}

TEST_F(WindowDates, TheEditorAddsChangesAndRemovesThroughTheFile) {
  UserDatesView dates(file());
  dates.Load();
  DateEditor editor(dates, Ymd(2006, 11, 30));
  // A Hebrew date in Adar I with its rule, then a Gregorian one after sunset.
  editor.findChild<QLineEdit*>("DateName")->setText(U("רות"));
  auto* kind = editor.findChild<QComboBox*>("DateKind");
  kind->setCurrentIndex(kind->findData(static_cast<int>(DateKind::kBirthday)));
  editor.findChild<QRadioButton*>("ByHebrew")->setChecked(true);
  editor.findChild<QSpinBox*>("HebrewDay")->setValue(30);
  auto* month = editor.findChild<QComboBox*>("HebrewMonth");
  month->setCurrentIndex(month->findData(static_cast<int>(HebMonth::AdarI)));
  editor.findChild<QSpinBox*>("HebrewYear")->setValue(5784);
  auto* adar = editor.findChild<QComboBox*>("AdarRule");
  adar->setCurrentIndex(adar->findData(static_cast<int>(AdarRule::kBoth)));
  editor.Add();
  ASSERT_EQ(editor.error(), QString());
  editor.findChild<QLineEdit*>("DateName")->setText(U("אבא"));
  kind->setCurrentIndex(kind->findData(static_cast<int>(DateKind::kYahrzeit)));
  editor.findChild<QRadioButton*>("ByGregorian")->setChecked(true);
  editor.findChild<QLineEdit*>("DateGregorian")->setText("15/12/1990");
  editor.findChild<QCheckBox*>("AfterSunset")->setChecked(true);
  editor.Add();
  ASSERT_EQ(editor.error(), QString());

  DatesRead onDisk = PeekDates(file());
  ASSERT_EQ(onDisk.dates.size(), 2u);
  EXPECT_EQ(onDisk.dates[0].name, "רות");
  EXPECT_EQ(onDisk.dates[0].kind, DateKind::kBirthday);
  EXPECT_EQ(onDisk.dates[0].adar, AdarRule::kBoth);
  EXPECT_EQ(std::get<HebrewDate>(onDisk.dates[0].origin), (HebrewDate{5784, HebMonth::AdarI, 30}));
  EXPECT_EQ(std::get<GregorianOrigin>(onDisk.dates[1].origin),
            (GregorianOrigin{Ymd(1990, 12, 15), true}));

  // Choosing a row shows it; a change keeps its id.
  auto* list = editor.findChild<QListWidget*>("DateList");
  list->setCurrentRow(0);
  EXPECT_EQ(editor.findChild<QLineEdit*>("DateName")->text(), U("רות"));
  EXPECT_TRUE(editor.findChild<QRadioButton*>("ByHebrew")->isChecked());
  EXPECT_EQ(month->currentData().toInt(), static_cast<int>(HebMonth::AdarI));
  editor.findChild<QLineEdit*>("DateName")->setText(U("רות כהן"));
  editor.Change();
  ASSERT_EQ(editor.error(), QString());
  onDisk = PeekDates(file());
  ASSERT_EQ(onDisk.dates.size(), 2u);
  EXPECT_EQ(onDisk.dates[0].name, "רות כהן");
  EXPECT_EQ(onDisk.dates[0].id, dates.store().dates()[0].id);
  EXPECT_EQ(list->currentRow(), 0);
  editor.Remove();
  onDisk = PeekDates(file());
  ASSERT_EQ(onDisk.dates.size(), 1u);
  EXPECT_EQ(onDisk.dates[0].name, "אבא");
  EXPECT_EQ(dates.calendar().dates().size(), 1u);
}

// The bar or bat mitzvah: offered for a birthday alone, right to left, saved in the file,
// and shown on its day in the panel, the cell's mark and the tooltip.
TEST_F(WindowDates, ABirthdaysBarOrBatMitzvahIsOfferedSavedAndShown) {
  UserDatesView dates(file());
  dates.Load();
  auto form = Window(dates);
  DateEditor* editor = OpenEditor(*form);
  ASSERT_NE(editor, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));
  auto* kind = editor->findChild<QComboBox*>("DateKind");
  auto* mitzvah = editor->findChild<QComboBox*>("DateMitzvah");
  ASSERT_NE(mitzvah, nullptr);
  EXPECT_EQ(mitzvah->layoutDirection(), Qt::RightToLeft);
  QStringList choices;
  for (int i = 0; i < mitzvah->count(); ++i) choices << mitzvah->itemText(i);
  EXPECT_EQ(choices, (QStringList{U("ללא"), U("בר מצווה"), U("בת מצווה")}));
  auto choose = [](QComboBox* box, int value) { box->setCurrentIndex(box->findData(value)); };
  // Offered for a birthday alone.
  for (DateKind k :
       {DateKind::kYahrzeit, DateKind::kBirthday, DateKind::kAnniversary, DateKind::kBirthday}) {
    choose(kind, static_cast<int>(k));
    EXPECT_EQ(mitzvah->isVisible(), k == DateKind::kBirthday) << static_cast<int>(k);
  }

  // Born on 9 Kislev 5754: the bar mitzvah is on 9 Kislev 5767, 30 November 2006, the day on show.
  editor->findChild<QLineEdit*>("DateName")->setText(U("יוסי"));
  editor->findChild<QRadioButton*>("ByHebrew")->setChecked(true);
  editor->findChild<QSpinBox*>("HebrewDay")->setValue(9);
  choose(editor->findChild<QComboBox*>("HebrewMonth"), static_cast<int>(HebMonth::Kislev));
  editor->findChild<QSpinBox*>("HebrewYear")->setValue(5754);
  choose(mitzvah, static_cast<int>(Mitzvah::kBar));
  QTest::mouseClick(editor->findChild<QPushButton*>("AddDate"), Qt::LeftButton);
  ASSERT_EQ(editor->error(), QString());
  DatesRead onDisk = PeekDates(file());
  ASSERT_EQ(onDisk.dates.size(), 1u);
  EXPECT_EQ(onDisk.dates[0].mitzvah, Mitzvah::kBar);
  EXPECT_NE(Contents(file()).find("\"version\": 2,"), std::string::npos);
  EXPECT_TRUE(form->overlay()->marked(kCell30November));
  EXPECT_EQ(PanelItems(*form), U("• יוסי: יום הולדת 13\n• בר המצווה של יוסי"));
  EXPECT_EQ(ToolTipText(form->dayPanel()->day()),
            FormatHebrewDate(*form->dayPanel()->day().hebrew) +
                "\nיוסי: יום הולדת 13\nבר המצווה של יוסי");
  auto* list = editor->findChild<QListWidget*>("DateList");
  EXPECT_TRUE(list->item(0)->text().endsWith(U(" – בר מצווה")))
      << list->item(0)->text().toStdString();

  // A bat mitzvah instead: twelve, a year earlier, so not on this day.
  list->setCurrentRow(0);
  EXPECT_EQ(mitzvah->currentData().toInt(), static_cast<int>(Mitzvah::kBar));
  choose(mitzvah, static_cast<int>(Mitzvah::kBat));
  QTest::mouseClick(editor->findChild<QPushButton*>("ChangeDate"), Qt::LeftButton);
  ASSERT_EQ(editor->error(), QString());
  EXPECT_EQ(PeekDates(file()).dates[0].mitzvah, Mitzvah::kBat);
  EXPECT_EQ(PanelItems(*form), U("• יוסי: יום הולדת 13"));

  // Another kind drops the choice, and the file is of version 1 again.
  choose(kind, static_cast<int>(DateKind::kAnniversary));
  EXPECT_FALSE(mitzvah->isVisible());
  QTest::mouseClick(editor->findChild<QPushButton*>("ChangeDate"), Qt::LeftButton);
  ASSERT_EQ(editor->error(), QString());
  onDisk = PeekDates(file());
  EXPECT_EQ(onDisk.dates[0].kind, DateKind::kAnniversary);
  EXPECT_EQ(onDisk.dates[0].mitzvah, Mitzvah::kNone);
  EXPECT_NE(Contents(file()).find("\"version\": 1,"), std::string::npos);
  editor->close();
}

}  // namespace
}  // namespace luach
