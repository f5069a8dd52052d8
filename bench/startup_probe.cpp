// One measured start of a window, for bench/startup-bench:
//   startup_probe luach   Form1 as the program starts it
//   startup_probe bare    an empty Qt window of the same size
//   startup_probe move    month moves against forced repaints of the started window
// Prints "name value" lines: microseconds from main to the first painted frame, and the
// peak resident memory in KiB.
#include <sys/resource.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "view/form1.h"

namespace {

using Clock = std::chrono::steady_clock;
const Clock::time_point kStart = Clock::now();

long Micros(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration_cast<std::chrono::microseconds>(to - from).count();
}

long PeakKiB() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

// Ends the run once the window's first frame has been painted and flushed.
class FirstFrame : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      QTimer::singleShot(0, [] {
        std::printf("first_frame_us %ld\npeak_kib %ld\n", Micros(kStart, Clock::now()), PeakKiB());
        QCoreApplication::quit();
      });
    }
    return false;
  }

 private:
  bool seen_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  const char* mode = argc > 1 ? argv[1] : "luach";
  QApplication app(argc, argv);
  FirstFrame firstFrame;
  std::unique_ptr<QWidget> window;
  if (std::strcmp(mode, "bare") == 0) {
    window = std::make_unique<QWidget>();
    window->setAutoFillBackground(true);
    QPalette p = window->palette();
    p.setColor(QPalette::Window, QColor(224, 224, 224));
    window->setPalette(p);
    window->resize(qRound(11655 * window->logicalDpiX() / 1440.0),
                   qRound(8490 * window->logicalDpiY() / 1440.0));
  } else {
    auto form = std::make_unique<luach::Form1>(luach::Form1::Options{});
    form->Form1_Load();
    window = std::move(form);
  }
  if (std::strcmp(mode, "move") == 0) {
    window->show();
    app.processEvents();
    auto* next = window->findChild<QPushButton*>("Command3");
    auto* previous = window->findChild<QPushButton*>("Command4");
    const int kRounds = argc > 2 ? std::atoi(argv[2]) : 400;
    auto time = [&](auto step) {
      const auto t0 = Clock::now();
      for (int k = 0; k < kRounds; ++k) step(k);
      return static_cast<double>(Micros(t0, Clock::now())) / kRounds;
    };
    for (int k = 0; k < 20; ++k) window->repaint();  // warm up
    // Back and forth inside the Hebrew year, so both buttons stay shown.
    const double move = time([&](int k) {
      (k % 2 ? previous : next)->click();
      window->repaint();
    });
    const double repaint = time([&](int) { window->repaint(); });
    // The move without its painting: the model and the controls' texts and colours.
    const double update = time([&](int k) { (k % 2 ? previous : next)->click(); });
    std::printf("month_move_us %.1f\nrepaint_us %.1f\nupdate_us %.1f\n", move, repaint, update);
    return 0;
  }
  window->installEventFilter(&firstFrame);
  window->show();
  return app.exec();
}
