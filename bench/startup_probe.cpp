// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar window, measured, for bench/startup-bench:
//   startup_probe luach               starts as the program does, on 30 November 2006, and
//                                     reports its final painted frame (final_frame.h)
//   startup_probe move ZOOM [ROUNDS]  month moves from the key press to the repainted frame,
//                                     against forced repaints of the whole window, at a zoom
//                                     (ZOOM "max": the window maximised, as at a first start)
//   startup_probe repaint ZOOM ROUNDS only the forced repaints, for a whole-process comparison
//   startup_probe keys ZOOM ROUNDS    only the month moves, for a whole-process comparison
//   startup_probe shot ZOOM PREFIX N  the window as painted, PREFIX-0.png, then after each of
//                                     up to N month moves (forward to the year's end, then
//                                     back) PREFIX-1.png ..., to compare a change of the
//                                     painting by eye and by pixel
// With LUACH_PROBE_DATES=N set, the window shows N dates of the user's (yahrzeits, birthdays
// and anniversaries from 1900 to 2020), from a dates file written for the run.
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <vector>

#include "app/window_start.h"
#include "final_frame.h"
#include "model/settings_file.h"
#include "view/form1.h"
#ifdef LUACH_HAVE_DATES
#include "anniversaries/dates_store.h"
#include "view/user_dates_view.h"
#endif

namespace {

using Clock = std::chrono::steady_clock;

// The window as the program starts it, on 30 November 2006.
luach::WindowStart::Options On30November2006() {
  using namespace std::chrono;
  luach::WindowStart::Options o;
  o.clock = luach::FixedClock(sys_days(year(2006) / November / day(30)));
  o.site = luach::SiteFor("", "/usr/share/luach/site");
  o.settingsPath = luach::SettingsPath(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
  return o;
}

#ifdef LUACH_HAVE_DATES
constexpr const char* kLetters[] = {"אלף", "בית", "גימל", "דלת", "הא",  "וו",  "זין", "חית",
                                    "טית", "יוד", "כף",   "למד", "מם",  "נון", "סמך", "עין",
                                    "פא",  "צדי", "קוף",  "ריש", "שין", "תו"};
// `n` dates in a new file at `path`.
bool WriteDates(const std::string& path, int n) {
  using namespace std::chrono;
  std::mt19937 random(19);  // the same dates every run
  std::vector<luach::UserDate> dates;
  const auto first = sys_days(year(1900) / January / day(1));
  std::uniform_int_distribution<int> day(0, 120 * 365), kind(0, 2), sunset(0, 1);
  for (int i = 0; i < n; ++i) {
    luach::UserDate u;
    u.id = luach::NewDateId();
    // Hebrew names, as a family's are: the names of the letters of the number.
    u.name = "פלוני";
    for (int k = i; k > 0; k /= 22) u.name += std::string(" ") + kLetters[k % 22];
    u.kind = static_cast<luach::DateKind>(kind(random));
    u.origin = luach::GregorianOrigin{first + days(day(random)), sunset(random) == 1};
    dates.push_back(std::move(u));
  }
  return !luach::DatesStore(path).AddAll(dates);
}
#endif

struct Spread {
  double median, low, high;
};
Spread Of(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return {v[v.size() / 2], v[v.size() / 10], v[v.size() * 9 / 10]};
}

}  // namespace

int main(int argc, char** argv) {
  const char* mode = argc > 1 ? argv[1] : "luach";
  QApplication app(argc, argv);
  luach::SetUpWindowProcess(app);
  luach::WindowStart::Options options = On30November2006();
#ifdef LUACH_HAVE_DATES
  // The user's dates file in a folder of the run's own: none there, as at a first start, or
  // LUACH_PROBE_DATES of them.
  QTemporaryDir folder;
  options.datesPath = (folder.path() + "/luach/dates.json").toStdString();
  const char* wanted = std::getenv("LUACH_PROBE_DATES");
  const int n = wanted ? std::max(std::atoi(wanted), 0) : 0;
  if (n > 0 && !WriteDates(*options.datesPath, n)) {
    std::fprintf(stderr, "startup_probe: cannot write the dates\n");
    return 1;
  }
#endif
  luach::WindowStart start(std::move(options));
#ifdef LUACH_HAVE_DATES
  if (static_cast<int>(start.dates()->calendar().dates().size()) != n) {
    std::fprintf(stderr, "startup_probe: the window did not read the dates\n");
    return 1;
  }
#endif
  luach::Form1& window = start.window();
  if (std::strcmp(mode, "luach") == 0) {
    FinalFrame finalFrame(&window);
    start.Show();
    return app.exec();
  }
  const bool maximised = argc > 2 && std::strcmp(argv[2], "max") == 0;
  double zoom = argc > 2 && !maximised ? std::atof(argv[2]) : 1.0;
  const int rounds = argc > 3 && std::strcmp(mode, "shot") != 0 ? std::atoi(argv[3]) : 400;
  if (maximised) {
    window.showMaximized();
  } else {
    window.resize(window.DesignSize() * zoom);
    window.show();
  }
  if (!QTest::qWaitForWindowExposed(&window)) return 1;
  // The keys are the window's shortcuts, which act only in the active window: another
  // window given the focus meanwhile (a second probe on the display) would leave moves out.
  if (!QTest::qWaitForWindowActive(&window))
    std::fprintf(stderr, "startup_probe: the window is not active\n");
  if (maximised) {
    QTest::qWait(200);  // the window manager's maximised size
    zoom = window.zoom();
  }
  int missed = 0;
  auto moved = [&, drawings = window.model().drawings]() mutable {
    missed += window.model().drawings == drawings;
    drawings = window.model().drawings;
  };
  auto report = [&] {
    if (missed == 0) return 0;
    std::fprintf(stderr, "startup_probe: %d of the key presses moved no month\n", missed);
    return 1;
  };
  for (int k = 0; k < 20; ++k) window.repaint();  // warm up
  // Back and forth inside the Hebrew year, so both month buttons stay shown.
  auto move = [&](int k) {
    QTest::keyClick(&window, k % 2 ? Qt::Key_PageUp : Qt::Key_PageDown);
    QCoreApplication::processEvents();  // the posted update: paint and flush what changed
    moved();
  };
  auto repaint = [&](int) { window.repaint(); };
  if (std::strcmp(mode, "shot") == 0) {
    const QString prefix = QString::fromLocal8Bit(argc > 3 ? argv[3] : "shot");
    // Forward to the year's last month, then back to its first.
    Qt::Key key = Qt::Key_PageDown;
    for (int k = 0, n = argc > 4 ? std::atoi(argv[4]) : 0;; ++k) {
      if (!window.grab().save(prefix + QString("-%1.png").arg(k))) return 1;
      if (k == n) return 0;
      const unsigned drawings = window.model().drawings;
      QTest::keyClick(&window, key);
      QCoreApplication::processEvents();
      if (window.model().drawings != drawings) continue;
      if (key == Qt::Key_PageUp) return 0;
      key = Qt::Key_PageUp;
      QTest::keyClick(&window, key);
      QCoreApplication::processEvents();
    }
  }
  if (std::strcmp(mode, "keys") == 0 || std::strcmp(mode, "repaint") == 0) {
    for (int k = 0; k < rounds; ++k) (*mode == 'k' ? std::function<void(int)>(move) : repaint)(k);
    return report();
  }
  std::vector<double> moves, repaints, updates;
  for (int k = 0; k < rounds; ++k) {
    auto t0 = Clock::now();
    QTest::keyClick(&window, k % 2 ? Qt::Key_PageUp : Qt::Key_PageDown);
    auto ta = Clock::now();
    QCoreApplication::processEvents();  // the posted update: paint and flush what changed
    auto t1 = Clock::now();
    moved();
    updates.push_back(std::chrono::duration<double, std::micro>(ta - t0).count());
    repaint(k);
    auto t2 = Clock::now();
    moves.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    repaints.push_back(std::chrono::duration<double, std::micro>(t2 - t1).count());
  }
  const Spread m = Of(moves), r = Of(repaints), u = Of(updates);
  std::printf(
      "zoom %.2f: month move %.0f us (p10 %.0f, p90 %.0f), forced repaint %.0f us (p10 %.0f, "
      "p90 %.0f), ratio %.2f\n",
      zoom, m.median, m.low, m.high, r.median, r.low, r.high, m.median / r.median);
  std::printf(
      "  of the move: the key, the model and the controls' texts %.0f us; painting %.0f us\n",
      u.median, m.median - u.median);
  return report();
}
