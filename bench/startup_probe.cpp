// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar window, measured, for bench/startup-bench:
//   startup_probe luach               starts as the program does, on 30 November 2006, and
//                                     reports its final painted frame (final_frame.h)
//   startup_probe move ZOOM [ROUNDS]  month moves from the key press to the repainted frame,
//                                     against forced repaints of the whole window, at a zoom
//   startup_probe repaint ZOOM ROUNDS only the forced repaints, for a whole-process comparison
//   startup_probe keys ZOOM ROUNDS    only the month moves, for a whole-process comparison
#include <QApplication>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

#include "app/qt_setup.h"
#include "core/version.h"
#include "final_frame.h"
#include "view/day_panel.h"
#include "view/day_sources.h"
#include "view/form1.h"
#include "view/qt_hebrew.h"
#include "view/window_settings.h"

namespace {

using Clock = std::chrono::steady_clock;

luach::Form1::Options On30November2006() {
  using namespace std::chrono;
  luach::Form1::Options o;
  o.clock = luach::FixedClock(sys_days(year(2006) / November / day(30)));
  o.site = luach::SiteFor("", "/usr/share/luach/site");
  return o;
}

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
  luach::SetUpQt();
  luach::InstallQtHebrew(app);
  QGuiApplication::setDesktopFileName(QString::fromLatin1(luach::kAppId));
  luach::Form1::Options options = On30November2006();
  options.items = luach::EngineItems();
  options.hebrew = luach::EngineHebrewDay();
  options.readHebrew = luach::EngineHebrewReader();
  luach::Form1 window(std::move(options));
  window.Form1_Load();
  luach::WindowPlaceKeeper place(
      window, luach::SettingsPath(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME")));
  // The day panel as the program shows it: by default, at the first start.
  place.Read();
  window.SetDayPanelShown(place.kept().dayPanel);
  if (std::strcmp(mode, "luach") == 0) {
    FinalFrame finalFrame(&window);
    place.Show();
    return app.exec();
  }
  const double zoom = argc > 2 ? std::atof(argv[2]) : 1.0;
  const int rounds = argc > 3 ? std::atoi(argv[3]) : 400;
  window.resize(window.DesignSize() * zoom);
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return 1;
  for (int k = 0; k < 20; ++k) window.repaint();  // warm up
  // Back and forth inside the Hebrew year, so both month buttons stay shown.
  auto move = [&](int k) {
    QTest::keyClick(&window, k % 2 ? Qt::Key_PageUp : Qt::Key_PageDown);
    QCoreApplication::processEvents();  // the posted update: paint and flush what changed
  };
  auto repaint = [&](int) { window.repaint(); };
  if (std::strcmp(mode, "keys") == 0 || std::strcmp(mode, "repaint") == 0) {
    for (int k = 0; k < rounds; ++k) (*mode == 'k' ? std::function<void(int)>(move) : repaint)(k);
    return 0;
  }
  std::vector<double> moves, repaints, updates;
  for (int k = 0; k < rounds; ++k) {
    auto t0 = Clock::now();
    QTest::keyClick(&window, k % 2 ? Qt::Key_PageUp : Qt::Key_PageDown);
    auto ta = Clock::now();
    QCoreApplication::processEvents();  // the posted update: paint and flush what changed
    auto t1 = Clock::now();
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
  return 0;
}
