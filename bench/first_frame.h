// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The moment a window's first frame is painted, for bench/startup-bench: prints the
// monotonic clock (which the script also reads just before it starts the program, so the
// figure runs from exec) and the peak resident memory, then ends the process at once.
#include <sys/resource.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <cstdio>
#include <ctime>

class FirstFrame : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      // After the paint event the frame is flushed; the next turn of the loop comes after.
      QTimer::singleShot(0, [] {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        rusage u{};
        getrusage(RUSAGE_SELF, &u);
        std::printf("first_frame_ns %lld\npeak_kib %ld\n",
                    static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec, u.ru_maxrss);
        std::fflush(stdout);
        _exit(0);  // no teardown: a whole-process time is the time to the first frame
      });
    }
    return false;
  }

 private:
  bool seen_ = false;
};
