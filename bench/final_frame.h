// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The moment a window's final frame is painted, for bench/startup-bench: once the window
// has painted a whole frame and then no other for a while (a window manager may show it
// first at one size, then maximised), prints the monotonic clock at the end of the last painted
// frame (the script reads the same clock just before it starts the program, so the figure
// runs from exec) and the peak resident memory, and ends the process at once.
#include <sys/resource.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>

class FinalFrame : public QObject {
 public:
  // Watches the paint events of `window`. A frame is a paint of the whole window: a text
  // box's blinking cursor repaints a corner of it and is no frame.
  explicit FinalFrame(QWidget* window) : window_(window) {
    window->installEventFilter(this);
    still_.setSingleShot(true);
    still_.setInterval(kStillMs);
    QObject::connect(&still_, &QTimer::timeout, [this] { Report(); });
  }

  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint &&
        static_cast<QPaintEvent*>(e)->rect().contains(window_->rect())) {
      // After the paint event the frame is flushed; the next turn of the loop comes after.
      QTimer::singleShot(0, this, [this] {
        clock_gettime(CLOCK_MONOTONIC, &last_);
        still_.start();
      });
    }
    return false;
  }

 private:
  static constexpr int kStillMs = 500;

  void Report() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    std::printf("final_frame_ns %lld\npeak_kib %ld\n",
                static_cast<long long>(last_.tv_sec) * 1000000000LL + last_.tv_nsec, u.ru_maxrss);
    std::fflush(stdout);
    _exit(0);  // no teardown: a whole-process time is the time to the final frame
  }

  QWidget* window_;
  timespec last_{};
  QTimer still_;
};
