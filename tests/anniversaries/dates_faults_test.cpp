// SPDX-License-Identifier: GPL-3.0-or-later
// The dates store under faults of the file system: no permission, an I/O error, a short
// read, a full disk, and a file that another program rewrites in place while it is read.
// Each trial is one thing a program does with the file (the window's read again, a start,
// an edit, an import) with one fault put in its way, at the first read, the second or the
// write; half of them also begin with another program midway through rewriting the file.
// Whatever happens, the window never loses a date from view, nothing that a second read
// accepts is moved aside, and the file on disk always holds every date saved. A table of
// the trials per fault is printed.
#include <algorithm>
#include <cstdio>
#include <random>

#include "store_fixture.h"

namespace luach {
namespace {

enum class Fault { kNoPermission, kIoError, kShortRead, kDiskFull, kChangingWhileRead };

struct FaultName {
  Fault fault;
  const char* name;
};
constexpr FaultName kFaults[] = {
    {Fault::kNoPermission, "EACCES"},
    {Fault::kIoError, "EIO"},
    {Fault::kShortRead, "short read"},
    {Fault::kDiskFull, "ENOSPC"},
    {Fault::kChangingWhileRead, "changed while read"},
};

// The file system as the stores of one trial see it: the real one, but for the one fault
// armed for the trial.
class Injector {
 public:
  Injector(Fault fault, std::mt19937& random) : fault_(fault), random_(random) {}

  DatesFiles Files() {
    DatesFiles f;
    f.read = [this](const std::string& p, std::size_t n) { return Read(p, n); };
    f.write = [this](const std::string& p, std::string_view b,
                     const WholeFileOptions& o) -> std::optional<FileError> {
      if (armedWrite_) {
        // As WriteWholeFile fails: the old file left as it was.
        armedWrite_ = false;
        ++fired_;
        return FileError{ENOSPC, std::strerror(ENOSPC)};
      }
      return WriteWholeFile(p, b, o);
    };
    // Another program midway through its rewrite finishes while the store waits.
    f.pause = [this] {
      if (midway_) midway_->Finish();
    };
    return f;
  }

  void Arm(int read, bool write, InPlaceWriter* midway) {
    reads_ = 0;
    armedRead_ = read;
    armedWrite_ = write;
    midway_ = midway;
  }
  int fired() const { return fired_; }

 private:
  ReadResult Read(const std::string& p, std::size_t n) {
    if (++reads_ != armedRead_) return ReadSmallFile(p, n);
    ++fired_;
    switch (fault_) {
      case Fault::kNoPermission:
        return FailedRead(EACCES);
      case Fault::kIoError:
        return FailedRead(EIO);
      case Fault::kShortRead:
        return ShortRead(p, n, std::uniform_int_distribution<std::size_t>(0, 400)(random_));
      case Fault::kChangingWhileRead: {
        // The file emptied and written again, the same bytes, while the read runs.
        InPlaceWriter w(p);
        w.Start();
        ReadResult r = ReadSmallFile(p, n);
        w.Finish();
        return r;
      }
      case Fault::kDiskFull:
        break;
    }
    return ReadSmallFile(p, n);
  }

  Fault fault_;
  std::mt19937& random_;
  int reads_ = 0;
  int armedRead_ = 0;
  bool armedWrite_ = false;
  InPlaceWriter* midway_ = nullptr;
  int fired_ = 0;
};

enum class Op { kReadAgain, kStart, kAdd, kReplace, kRemove, kImport };

struct Tally {
  int trials = 0, injected = 0, refused = 0;
  int vanished = 0;    // a date in the file and on show before, not on show after
  int movedAside = 0;  // any file moved aside
  int goodAside = 0;   // of them, one that a second read accepts
  int fileWrong = 0;   // the file on disk not the dates last saved
  int notBack = 0;     // the window not showing the file once the fault was gone
};

using DatesFaults = StoreFolder;

TEST_F(DatesFaults, NoDateVanishesAndNoGoodFileIsMovedAside) {
  const int trials =
      std::getenv("LUACH_FAULT_TRIALS") ? std::atoi(std::getenv("LUACH_FAULT_TRIALS")) : 200;
  const std::string file = Path("dates.json");
  std::printf("%-20s %7s %9s %8s %9s %12s %17s %11s\n", "fault", "trials", "injected", "refused",
              "vanished", "moved aside", "good moved aside", "file wrong");
  for (const FaultName& f : kFaults) {
    std::system(("rm -f " + dir_ + "/* " + dir_ + "/.d*").c_str());
    std::mt19937 random(20270105u + static_cast<unsigned>(f.fault));
    auto chance = [&](int percent) {
      return std::uniform_int_distribution<int>(0, 99)(random) < percent;
    };
    std::vector<UserDate> truth;
    for (int i = 0; i < 8; ++i)
      truth.push_back(Yahrzeit("d" + std::to_string(i)).On(Ymd(1990, 12, 15)));
    ASSERT_EQ(DatesStore(file).AddAll(truth), std::nullopt);
    Injector injector(f.fault, random);
    DatesStore window(file, injector.Files());
    ASSERT_TRUE(window.Load());
    Tally t;
    int made = 0;
    for (int trial = 0; trial < trials; ++trial) {
      const Op op = static_cast<Op>(std::uniform_int_distribution<int>(0, 5)(random));
      const bool changes = op != Op::kReadAgain && op != Op::kStart;
      if (f.fault == Fault::kDiskFull && !changes) {
        --trial;
        continue;
      }
      // Another program midway through a rewrite in place when the trial starts; for the
      // fault of a file changing while it is read, that is the fault itself half the time.
      InPlaceWriter midway(file);
      const bool changing = f.fault == Fault::kChangingWhileRead;
      const bool begunMidway = chance(50);
      if (begunMidway) midway.Start();
      const int read = changing && begunMidway ? 0 : 1 + chance(begunMidway ? 50 : 0);
      injector.Arm(f.fault == Fault::kDiskFull ? 0 : read, f.fault == Fault::kDiskFull, &midway);
      const int firedBefore = injector.fired();

      const std::vector<UserDate> shown = window.dates();
      std::optional<std::string> refused;
      const UserDate fresh = Birthday("n" + std::to_string(made++)).On(Ymd(2001, 2, 3));
      std::vector<UserDate> saved;
      switch (op) {
        case Op::kReadAgain:
          window.ReadAgain();
          break;
        case Op::kStart: {
          DatesStore other(file, injector.Files());
          other.Load();
          break;
        }
        case Op::kAdd:
          refused = window.Add(fresh);
          saved = window.dates();
          break;
        case Op::kReplace:
        case Op::kRemove: {
          if (truth.empty()) {
            refused = window.Add(fresh);
          } else {
            UserDate u =
                truth[std::uniform_int_distribution<std::size_t>(0, truth.size() - 1)(random)];
            u.name += "+";
            refused = op == Op::kReplace ? window.Replace(u) : window.Remove(u.id);
          }
          saved = window.dates();
          break;
        }
        case Op::kImport: {
          DatesStore import(file, injector.Files());
          import.Load();
          refused = import.AddAll({fresh});
          saved = import.dates();
          break;
        }
      }
      midway.Finish();
      ++t.trials;
      if (injector.fired() > firedBefore || begunMidway) ++t.injected;
      if (changes && refused) ++t.refused;
      if (changes && !refused) truth = saved;

      // What the window shows: the dates it showed or the file's, never fewer of both.
      for (const UserDate& u : shown)
        if (std::count(truth.begin(), truth.end(), u) &&
            !std::count(window.dates().begin(), window.dates().end(), u)) {
          ++t.vanished;
          break;
        }
      for (const std::string& name : Names())
        if (name.starts_with("dates.json.unreadable-")) {
          ++t.movedAside;
          if (ReadDatesFile(Contents(Path(name))).status == DatesRead::Status::kRead) ++t.goodAside;
          ::unlink(Path(name).c_str());
        }
      const DatesRead onDisk = ReadDatesFile(Contents(file));
      if (onDisk.status != DatesRead::Status::kRead || onDisk.dates != truth) {
        ++t.fileWrong;
        truth = onDisk.dates;
      }
      injector.Arm(0, false, nullptr);
      if (!window.ReadAgain() || window.dates() != truth) ++t.notBack;
    }
    std::printf("%-20s %7d %9d %8d %9d %12d %17d %11d\n", f.name, t.trials, t.injected, t.refused,
                t.vanished, t.movedAside, t.goodAside, t.fileWrong);
    EXPECT_GT(t.injected, t.trials / 2) << f.name;
    EXPECT_EQ(t.vanished, 0) << f.name;
    EXPECT_EQ(t.movedAside, 0) << f.name;
    EXPECT_EQ(t.goodAside, 0) << f.name;
    EXPECT_EQ(t.fileWrong, 0) << f.name;
    EXPECT_EQ(t.notBack, 0) << f.name;
  }
}

}  // namespace
}  // namespace luach
