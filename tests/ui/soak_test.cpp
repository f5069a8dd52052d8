// SPDX-License-Identifier: GPL-3.0-or-later
// A long run of random actions on the real window: clicks anywhere, hostile text in
// every box, keys, focus moves and resizes, with the model's invariants checked after
// each action. LUACH_SOAK_ACTIONS sets the number of actions (5,000), LUACH_SOAK_SEED the
// random seed; LUACH_SOAK_RSS=1 prints the resident memory along the way for the
// benchmark (bench/soak-rss).
#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <random>
#include <set>
#include <sstream>

#include "core/hebrew_year.h"
#include "support/ymd.h"
#include "tools/day_count.h"
#include "view/form1.h"

namespace luach {
namespace {

using namespace std::chrono;

long EnvNumber(const char* name, long fallback) {
  bool ok = false;
  const long value = qEnvironmentVariable(name).toLong(&ok);
  return ok ? value : fallback;
}

long ResidentKiB() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Texts a user could type or paste: numbers at and beyond every edge, dates that are no
// dates, other scripts, controls and markup, shell and address look-alikes, long runs.
QStringList HostileTexts() {
  QStringList texts = {
      "",
      "abc",
      "1e400",
      "-1e400",
      "1e-400",
      "2010.5",
      "-5",
      "1500",
      "3000",
      "2230",
      "1601",
      "2006",
      "31/04/2007",
      "29/02/2004",
      "29/02/2100",
      "1/1/99999",
      "1/1/1000",
      "31/12/9999",
      "23/09/2006 10:00",
      "nan",
      "inf",
      "0x10",
      "+-1",
      QString::fromUtf8("תשרי"),
      QString::fromUtf8("ה׳תשס״ז"),
      QString::fromUtf8("\u202e2006\u202c"),
      QString::fromUtf8("😀📅"),
      QString(QChar(0)) + "2006",
      QString(QChar(0xD800)),
      "%s%n%x",
      "<b>bold</b>",
      "&amp;",
      "; rm -rf / #",
      "$(touch /tmp/luach-soak)",
      "`id`",
      "https://evil.example/",
      "file:///etc/passwd",
      "\n\r\t",
      QString(10000, '9'),
      "0." + QString(5000, '0') + "1",
      QString(40000, QChar(0x05D0)),
  };
  return texts;
}

// Keeps the addresses the links would open, instead of opening them.
class UrlCatcher : public QObject {
  Q_OBJECT
 public:
  std::set<std::string> urls;
 public slots:
  void open(const QUrl& url) { urls.insert(url.toString().toStdString()); }
};

class Soak : public ::testing::Test {
 protected:
  void SetUp() override {
    Form1::Options o;
    o.clock = FixedClock(Ymd(2006, 11, 30));
    o.site = SiteFor("", "/opt/luach/site");
    o.quit = [] {};  // the exit button is pressed too; the run goes on
    form = std::make_unique<Form1>(std::move(o));
    form->Form1_Load();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // The links open nothing here (their launch has a test of its own); what they would
    // open is kept.
    QDesktopServices::setUrlHandler("file", &opened, "open");
    for (QWidget* w : form->findChildren<QWidget*>())
      if (!w->objectName().isEmpty()) widgets.push_back(w);
    for (QLineEdit* e : form->findChildren<QLineEdit*>()) boxes.push_back(e);
    for (QPushButton* b : form->findChildren<QPushButton*>()) buttons.push_back(b);
    for (const char* name : {"Text7", "Text8", "txtTo(0)", "txtTo(1)", "txtTo(2)"})
      inputs.push_back(Find<QLineEdit>(name));
    d0 = form->d(0);
  }
  void TearDown() override { QDesktopServices::unsetUrlHandler("file"); }

  template <class W>
  W* Find(const char* name) {
    return form->findChild<W*>(name);
  }

  // One random action; its description for the failure message.
  std::string Act(std::mt19937& rng) {
    auto pick = [&](auto& list) -> decltype(list[0]) { return list[rng() % std::size(list)]; };
    std::ostringstream what;
    switch (rng() % 12) {
      case 9:
      case 10:
      case 11: {  // a month move, by button or key, mostly the way the last one went, so
                  // that runs of them reach every month the Hebrew year allows
        if (rng() % 8 == 0) forward = !forward;
        if (rng() % 2) {
          what << "month " << (forward ? "+" : "-") << " button";
          QTest::mouseClick(Find<QPushButton>(forward ? "Command3" : "Command4"), Qt::LeftButton);
        } else {
          what << "month " << (forward ? "Page Down" : "Page Up");
          QTest::keyClick(form.get(), forward ? Qt::Key_PageDown : Qt::Key_PageUp);
        }
        break;
      }
      case 8: {  // click a button (the exit button only counts a quit here)
        QPushButton* b = pick(buttons);
        what << "click " << b->objectName().toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
        break;
      }
      case 0:
      case 1: {  // click a widget: buttons, cells, links, labels, frames
        QWidget* w = pick(widgets);
        const Qt::MouseButton button = rng() % 5 ? Qt::LeftButton : Qt::RightButton;
        const QPoint at(w->width() > 0 ? int(rng() % w->width()) : 0,
                        w->height() > 0 ? int(rng() % w->height()) : 0);
        what << "click " << w->objectName().toStdString();
        if (rng() % 6 == 0)
          QTest::mouseDClick(w, button, Qt::NoModifier, at);
        else
          QTest::mouseClick(w, button, Qt::NoModifier, at);
        break;
      }
      case 2: {  // a click anywhere in the window
        const QPoint at(int(rng() % std::max(1, form->width())),
                        int(rng() % std::max(1, form->height())));
        what << "click at " << at.x() << "," << at.y();
        QTest::mouseClick(form.get(), Qt::LeftButton, Qt::NoModifier, at);
        break;
      }
      case 3:
      case 4: {  // hostile text into a box, typed when short, pasted when long
        // Every text goes once into an input box and once into a cell first, so that
        // each of them is tried in both fonts whatever the seed.
        const qsizetype k = textActions++;
        const bool warming = k < 2 * hostile.size();
        QLineEdit* box = warming ? (k % 2 ? d0 : inputs[k / 2 % inputs.size()])
                                 : (rng() % 3 ? pick(inputs) : pick(boxes));
        const QString text = warming ? hostile[k / 2] : pick(hostile);
        what << "text into " << box->objectName().toStdString() << ": "
             << text.left(20).toStdString();
        // QTest types only printable ASCII; other texts are set as a program would.
        const bool typable =
            text.size() <= 12 && std::all_of(text.begin(), text.end(), [](QChar c) {
              return c.unicode() >= 0x20 && c.unicode() < 0x7f;
            });
        box->setFocus(Qt::TabFocusReason);
        box->selectAll();
        if (typable)
          QTest::keyClicks(box, text);
        else
          box->setText(text);
        if (rng() % 4 == 0) QTest::keyClick(box, Qt::Key_Return);
        break;
      }
      case 5: {  // a key to the window or the focused widget
        static const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
            {Qt::Key_PageUp, Qt::NoModifier},      {Qt::Key_PageDown, Qt::NoModifier},
            {Qt::Key_PageUp, Qt::ControlModifier}, {Qt::Key_PageDown, Qt::ControlModifier},
            {Qt::Key_Home, Qt::NoModifier},        {Qt::Key_End, Qt::NoModifier},
            {Qt::Key_Tab, Qt::NoModifier},         {Qt::Key_Backtab, Qt::ShiftModifier},
            {Qt::Key_Return, Qt::NoModifier},      {Qt::Key_Enter, Qt::NoModifier},
            {Qt::Key_Escape, Qt::NoModifier},      {Qt::Key_Space, Qt::NoModifier},
            {Qt::Key_Delete, Qt::NoModifier},      {Qt::Key_Backspace, Qt::NoModifier},
            {Qt::Key_Left, Qt::NoModifier},        {Qt::Key_Right, Qt::ShiftModifier},
            {Qt::Key_A, Qt::ControlModifier},      {Qt::Key_Z, Qt::ControlModifier},
            {Qt::Key_V, Qt::ControlModifier},      {Qt::Key_F1, Qt::NoModifier},
            {Qt::Key_9, Qt::NoModifier},           {Qt::Key_Minus, Qt::NoModifier},
        };
        const auto& [key, modifiers] = pick(keys);
        QWidget* target = QApplication::focusWidget();
        if (!target || rng() % 3 == 0) target = form.get();
        what << "key " << key << " to " << target->objectName().toStdString();
        QTest::keyClick(target, key, modifiers);
        break;
      }
      case 6: {  // resize, now and then to extremes
        const int w = rng() % 4 ? 200 + int(rng() % 1800) : 1 + int(rng() % 100);
        const int h = rng() % 4 ? 150 + int(rng() % 1000) : 1 + int(rng() % 100);
        what << "resize " << w << "x" << h;
        form->resize(w, h);
        break;
      }
      case 7: {  // focus moves into a box, selecting its text
        QLineEdit* box = pick(boxes);
        what << "focus " << box->objectName().toStdString();
        box->setFocus(rng() % 2 ? Qt::TabFocusReason : Qt::MouseFocusReason);
        break;
      }
    }
    QCoreApplication::processEvents();
    return what.str();
  }

  // What the window must hold after any action; empty when it does.
  std::string Broken() {
    const WindowModel& m = form->model();
    const CalendarState& s = m.state;
    std::ostringstream why;
    if (s.CurMonth < 1 || s.CurMonth > 12) why << "CurMonth " << s.CurMonth << "; ";
    if (s.CurYear < kFirstYear || s.CurYear > kLastYear + 1) why << "CurYear " << s.CurYear << "; ";
    if (!why.str().empty()) return why.str();
    const std::string shown = std::to_string(s.CurMonth) + " / " + std::to_string(s.CurYear);
    if (m.Text1 != shown) why << "Text1 '" << m.Text1 << "' for " << shown << "; ";
    if (m.Text7 != std::to_string(s.CurYear)) why << "Text7 '" << m.Text7.substr(0, 20) << "'; ";
    // The Hebrew year in force is one the computation gives for a supported year.
    const int roshYear = int(year_month_day(s.RoshDate).year());
    const HebrewYear inForce = HebrewYearOf(std::clamp(roshYear, kFirstYear, kLastYear));
    if (roshYear < kFirstYear || roshYear > kLastYear || inForce.roshHashanah != s.RoshDate ||
        inForce.length != s.YearLen)
      why << "Hebrew year in force " << DateText(s.RoshDate) << " " << s.YearLen << "; ";
    if (m.txtT != DateText(s.RoshDate) || m.Text3 != std::to_string(s.YearLen))
      why << "header " << m.txtT << " " << m.Text3 << "; ";
    // The month on show shares days with the span one pass covers: the Hebrew year in
    // force and the 29 days of Elul before it.
    const Date first = MakeDate(s.CurYear, s.CurMonth, 1);
    const Date last = MakeDate(s.CurYear, s.CurMonth + 1, 0);
    const Date spanStart = AddDays(-29, s.RoshDate), spanEnd = AddDays(s.YearLen, s.RoshDate);
    if (first >= spanEnd || last < spanStart)
      why << "month " << shown << " outside the Hebrew year; ";
    // The grid holds the month: every dated cell has a note, and a Hebrew day exactly
    // when it lies within that span.
    const int start = DayOfWeek(first) - 1, length = DaysBetween(first, last) + 1;
    for (int i = 0, told = 0; i < kCells && told < 3; ++i) {
      const Cell& c = m.grid.cells[i];
      const bool dated = i >= start && i < start + length;
      if (c.d != (dated ? NumberText(i - start + 1) : std::string_view()))
        why << "cell " << i << " day '" << c.d << "'; ";
      const Date date = AddDays(i - start, first);
      const bool inSpan = dated && date >= spanStart && date < spanEnd;
      if (c.dh.empty() == inSpan || (dated && c.hodaa.empty()) || (!dated && !c.hodaa.empty()))
        why << "cell " << i << " of " << shown << " (Hebrew year from " << DateText(s.RoshDate)
            << "): Hebrew day '" << c.dh << "', note '" << c.hodaa << "'; ",
            ++told;
    }
    // The widgets show the model.
    if (Find<QLabel>("Text1")->text().toStdString() != m.Text1) why << "Text1 label; ";
    if (Find<QLabel>("txtT")->text().toStdString() != m.txtT) why << "txtT label; ";
    if (Find<QLabel>("Text4")->text().toStdString() != m.Text4) why << "Text4 label; ";
    if (Find<QLabel>("Label16")->text().toStdString() != m.Label16) why << "Label16 label; ";
    if (Find<QPushButton>("Command3")->isVisibleTo(form.get()) != m.grid.Command3Visible ||
        Find<QPushButton>("Command4")->isVisibleTo(form.get()) != m.grid.Command4Visible)
      why << "month buttons; ";
    // The tools: two dates in the day count's boxes (as the last count read them) give
    // their count; the conversion shows a long date or nothing.
    if (const auto days = CountDays(m.txtTo[0], m.txtTo[1]);
        days && m.txtTo[2] != std::to_string(*days))
      why << "day count '" << m.txtTo[2].substr(0, 20) << "' for " << *days << "; ";
    if (!m.Label16.empty() && m.Label16.rfind("יום ", 0) != 0)
      why << "Label16 '" << m.Label16.substr(0, 30) << "'; ";
    for (const std::string& url : opened.urls)
      if (url != "file:///opt/luach/site/index.html" &&
          url != "file:///opt/luach/site/calendar/calendar.htm")
        why << "opened " << url.substr(0, 40) << "; ";
    if (!form->isVisible()) why << "window closed; ";
    return why.str();
  }

  std::unique_ptr<Form1> form;
  std::vector<QWidget*> widgets;
  bool forward = true;  // of the month moves
  qsizetype textActions = 0;
  std::vector<QPushButton*> buttons;
  std::vector<QLineEdit*> boxes;   // every text box, the grid's cells included
  std::vector<QLineEdit*> inputs;  // the boxes that actions read
  QLineEdit* d0 = nullptr;         // a cell's box, in the cells' font
  const QStringList hostile = HostileTexts();
  UrlCatcher opened;
};

TEST_F(Soak, RandomActionsKeepTheWindowWhole) {
  const long actions = EnvNumber("LUACH_SOAK_ACTIONS", 5000);
  const unsigned seed = static_cast<unsigned>(EnvNumber("LUACH_SOAK_SEED", 20061130));
  const bool rss = qEnvironmentVariableIsSet("LUACH_SOAK_RSS");
  std::printf("soak: %ld actions, seed %u, platform %s\n", actions, seed,
              qPrintable(QGuiApplication::platformName()));
  std::mt19937 rng(seed);
  const QSize firstSize = form->size();
  for (long n = 1; n <= actions; ++n) {
    const std::string what = Act(rng);
    const std::string broken = Broken();
    ASSERT_EQ(broken, "") << "after action " << n << " (" << what << ")";
    if (n % 500 == 0 || n == 1) {
      // The window at its first size, every box emptied, and freed memory that the
      // allocator still holds handed back: what is counted is what the window keeps, not
      // the backing store of its size right now, the layout of a text in a box (a long
      // Hebrew text alone takes megabytes) or the allocator's slack.
      form->resize(firstSize);
      for (QLineEdit* box : boxes) box->setText(QString());  // clear() would keep its undo
      QCoreApplication::processEvents();
      ASSERT_EQ(Broken(), "") << "after emptying the boxes at action " << n;
      const long raw = ResidentKiB();
      malloc_trim(0);
      if (rss)
        std::printf(
            "soak: rss after action %ld: %ld KiB (%ld KiB before trimming), heap in use %zu KiB\n",
            n, ResidentKiB(), raw, mallinfo2().uordblks / 1024);
    }
  }
  // Every kind of action ran: the window still answers the buttons.
  QTest::mouseClick(Find<QPushButton>("Command10"), Qt::LeftButton);
  EXPECT_EQ(form->model().Text1, "11 / 2006");
}

}  // namespace
}  // namespace luach

#include "soak_test.moc"
