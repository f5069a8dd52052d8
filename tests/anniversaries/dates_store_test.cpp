// SPDX-License-Identifier: GPL-3.0-or-later
#include "anniversaries/dates_store.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <functional>
#include <set>

#include "anniversaries/dates_file.h"
#include "store_fixture.h"

namespace luach {
namespace {

// Sets or unsets an environment variable for the length of a scope.
class Env {
 public:
  Env(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  ~Env() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }

 private:
  const char* name_;
  // Nullopt means the variable was not set at all, which the destructor restores by unsetting it;
  // a variable set to the empty string is restored as empty.
  std::optional<std::string> old_;
};

TEST(DefaultDatesPath, FollowsTheXdgRules) {
  struct {
    const char* data;
    const char* home;
    std::optional<std::string> path;
  } cases[] = {
      {"/data", "/home/u", "/data/luach/dates.json"},
      {nullptr, "/home/u", "/home/u/.local/share/luach/dates.json"},
      {"", "/home/u", "/home/u/.local/share/luach/dates.json"},
      {"relative/data", "/home/u", "/home/u/.local/share/luach/dates.json"},  // ignored
      {"relative/data", nullptr, std::nullopt},
      {nullptr, "", std::nullopt},
      {nullptr, "home/u", std::nullopt},
      {"/data", nullptr, "/data/luach/dates.json"},
  };
  for (const auto& c : cases) {
    Env data("XDG_DATA_HOME", c.data), home("HOME", c.home);
    EXPECT_EQ(DefaultDatesPath(), c.path)
        << (c.data ? c.data : "-") << " " << (c.home ? c.home : "-");
  }
}

using DatesStoreTest = StoreFolder;

TEST_F(DatesStoreTest, AMissingFileIsAnEmptyListAndNothingIsWrittenByReading) {
  DatesStore store(Path("luach/dates.json"));
  EXPECT_TRUE(store.Load());
  EXPECT_TRUE(store.dates().empty());
  EXPECT_EQ(store.notice(), "");
  struct stat st {};
  EXPECT_NE(::stat(Path("luach").c_str(), &st), 0);
}

TEST_F(DatesStoreTest, PeekingChangesNothing) {
  const std::string file = Path("dates.json");
  EXPECT_EQ(PeekDates(file).status, DatesRead::Status::kRead);
  Put(file, "broken");
  const DatesRead r = PeekDates(file);
  EXPECT_EQ(r.status, DatesRead::Status::kBroken);
  EXPECT_EQ(r.reason, "not JSON: Invalid value. at byte 0");
  // Load would have moved such a file aside; a peek leaves the name and the bytes as they were.
  EXPECT_EQ(Contents(file), "broken");
  ASSERT_EQ(::mkdir(Path("dir").c_str(), 0700), 0);
  EXPECT_EQ(PeekDates(Path("dir")).reason, "not a plain file");
}

TEST_F(DatesStoreTest, ChangesAreWrittenWholeWithThePreviousVersionKept) {
  const std::string file = Path("a/b/dates.json");
  DatesStore store(file);
  ASSERT_TRUE(store.Load());
  UserDate father = Yahrzeit("אבא").On(Ymd(1990, 12, 15));
  EXPECT_EQ(store.Add(father), std::nullopt);
  const std::string first = Contents(file);
  EXPECT_EQ(first, WriteDatesFile({father}));
  UserDate mother = Yahrzeit("אמא").On(Ymd(1995, 3, 1));
  EXPECT_EQ(store.Add(mother), std::nullopt);
  EXPECT_EQ(Contents(file + ".bak"), first);
  father.name = "אבי";
  EXPECT_EQ(store.Replace(father), std::nullopt);
  EXPECT_EQ(store.Remove(mother.id), std::nullopt);
  EXPECT_EQ(store.dates(), std::vector<UserDate>{father});
  DatesStore again(file);
  ASSERT_TRUE(again.Load());
  EXPECT_EQ(again.dates(), std::vector<UserDate>{father});
  // The folders are the user's alone.
  struct stat st {};
  ASSERT_EQ(::stat(Path("a/b").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  // A date that cannot be kept is refused before anything is written.
  UserDate bad = mother;
  bad.name = "";
  EXPECT_EQ(store.Add(bad), "the name is empty");
  EXPECT_EQ(store.Add(father), "a date with the id " + father.id + " is there already");
  EXPECT_EQ(again.dates(), std::vector<UserDate>{father});
}

TEST_F(DatesStoreTest, AnUnreadableFileIsKeptAsideNeverOverwritten) {
  const std::string file = Path("dates.json");
  const std::string garbage = "{\"format\":\"luach-dates\",\"version\":1,\"dates\":[{\"id\":";
  Put(file, garbage);
  DatesStore store(file);
  EXPECT_FALSE(store.Load());
  EXPECT_TRUE(store.dates().empty());
  // One line: what, why, where it went.
  const std::string& n = store.notice();
  EXPECT_EQ(n.find('\n'), std::string::npos);
  EXPECT_EQ(n.rfind(file + " could not be read (not JSON: ", 0), 0u) << n;
  const std::string aside = n.substr(n.find("kept as ") + 8);
  EXPECT_EQ(aside.rfind(file + ".unreadable-", 0), 0u) << aside;
  EXPECT_EQ(Contents(aside), garbage);
  struct stat st {};
  EXPECT_NE(::stat(file.c_str(), &st), 0);
  // A second broken file in the same second gets a name of its own.
  Put(file, "x");
  DatesStore second(file);
  EXPECT_FALSE(second.Load());
  const std::string aside2 = second.notice().substr(second.notice().find("kept as ") + 8);
  EXPECT_NE(aside2, aside);
  EXPECT_EQ(Contents(aside), garbage);
  EXPECT_EQ(Contents(aside2), "x");
  // Saving goes on into a new file.
  EXPECT_EQ(store.Add(Yahrzeit("x").On(Ymd(2000, 1, 1))), std::nullopt);
  EXPECT_EQ(ReadDatesFile(Contents(file)).dates.size(), 1u);
}

// Broken by someone else between reading and saving: the broken file is kept aside, and
// the list as this program knew it is saved with the change.
TEST_F(DatesStoreTest, BrokenBetweenLoadAndSave) {
  const std::string file = Path("dates.json");
  DatesStore store(file);
  ASSERT_TRUE(store.Load());
  const UserDate a = Yahrzeit("a").On(Ymd(2000, 1, 1)), b = Yahrzeit("b").On(Ymd(2000, 1, 2));
  ASSERT_EQ(store.Add(a), std::nullopt);
  Put(file, "\xff\xfe");
  EXPECT_EQ(store.Add(b), std::nullopt);
  EXPECT_NE(store.notice().find("kept as " + file + ".unreadable-"), std::string::npos);
  EXPECT_EQ(ReadDatesFile(Contents(file)).dates, (std::vector<UserDate>{a, b}));
}

TEST_F(DatesStoreTest, ANewerFileIsShownReadOnlyAndLeftAlone) {
  const std::string file = Path("dates.json");
  const std::string newer = R"({"format":"luach-dates","version":7,"dates":[]})";
  Put(file, newer);
  DatesStore store(file);
  EXPECT_FALSE(store.Load());
  EXPECT_TRUE(store.readOnly());
  EXPECT_EQ(store.notice(), file +
                                ": version 7 is newer than this program's 2; it is left as it is, "
                                "and changes are not saved");
  EXPECT_EQ(store.Add(Yahrzeit("x").On(Ymd(2000, 1, 1))),
            "the dates file " + file + " is read-only here");
  EXPECT_EQ(Contents(file), newer);
}

TEST_F(DatesStoreTest, NotAFileAtAll) {
  const std::string file = Path("dates.json");
  ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
  DatesStore fifo(file);
  EXPECT_FALSE(fifo.Load());  // at once, no writer waited for
  EXPECT_NE(fifo.notice().find("(not a plain file); it was kept as"), std::string::npos);
  // A folder cannot be linked aside: nothing is written over it.
  ASSERT_EQ(::mkdir(file.c_str(), 0700), 0);
  DatesStore folder(file);
  EXPECT_FALSE(folder.Load());
  EXPECT_TRUE(folder.readOnly());
  EXPECT_EQ(
      folder.notice(),
      file + " could not be read (not a plain file) nor moved aside; dates will not be saved");
  EXPECT_NE(folder.Add(Yahrzeit("x").On(Ymd(2000, 1, 1))), std::nullopt);
}

TEST_F(DatesStoreTest, AFailedWriteChangesNothing) {
  const std::string file = Path("dates.json");
  DatesStore store(file);
  ASSERT_EQ(store.Add(Yahrzeit("a").On(Ymd(2000, 1, 1))), std::nullopt);
  const std::string before = Contents(file);
  const std::string said = InChild([&] {
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{static_cast<rlim_t>(before.size() + 10), static_cast<rlim_t>(before.size() + 10)};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::string reason =
        store.Add(Yahrzeit(std::string(150, 'b')).On(Ymd(2000, 1, 2))).value_or("ok");
    return reason + (store.dates().size() == 1 ? "|unchanged" : "|changed");
  });
  EXPECT_EQ(said, "cannot write " + file + ": File too large|unchanged");
  EXPECT_EQ(Contents(file), before);
}

// A read that fails says nothing of the file: it is left in place, the dates last read
// stay, and a change is refused in one line rather than written over what could not be read.
TEST_F(DatesStoreTest, AFailedReadIsNotABrokenFile) {
  const std::string file = Path("dates.json");
  const std::vector<UserDate> kept{Yahrzeit("אבא").On(Ymd(1990, 12, 15)),
                                   Birthday("דנה").On(Ymd(2012, 12, 12))};
  Put(file, WriteDatesFile(kept));
  const std::string bytes = Contents(file);
  struct {
    const char* what;
    std::function<ReadResult(const std::string&, std::size_t)> read;
    std::string reason;
  } cases[] = {
      {"no permission", [](auto&, auto) { return FailedRead(EACCES); }, "Permission denied"},
      {"an I/O error", [](auto&, auto) { return FailedRead(EIO); }, "Input/output error"},
      {"a short read", [](auto& p, auto n) { return ShortRead(p, n, 100); },
       "only 100 of its " + std::to_string(bytes.size()) + " bytes could be read"},
      {"rewritten while read",
       [](auto& p, auto n) {
         ReadResult r = ReadSmallFile(p, n);
         InPlaceWriter w(p);  // done by the time the read returns
         w.Start();
         return r;
       },
       "it changed while it was read"},
  };
  for (const auto& c : cases) {
    bool fail = false;
    DatesFiles files;
    files.read = [&](const std::string& p, std::size_t n) {
      return fail ? c.read(p, n) : ReadSmallFile(p, n);
    };
    files.pause = [] {};
    DatesStore store(file, files);
    ASSERT_TRUE(store.Load()) << c.what;
    fail = true;
    EXPECT_FALSE(store.ReadAgain()) << c.what;
    EXPECT_EQ(store.dates(), kept) << c.what;
    EXPECT_EQ(store.notice(),
              file + " cannot be read now (" + c.reason + "); the dates last read are shown")
        << c.what;
    EXPECT_EQ(store.Add(Yahrzeit("x").On(Ymd(2000, 1, 1))),
              file + " cannot be read now (" + c.reason + "); nothing was changed")
        << c.what;
    EXPECT_EQ(store.dates(), kept) << c.what;
    DatesStore fresh(file, files);
    EXPECT_FALSE(fresh.Load()) << c.what;
    EXPECT_EQ(fresh.notice(), file + " cannot be read now (" + c.reason + "); it is left as it is")
        << c.what;
    EXPECT_EQ(fresh.AddAll({Yahrzeit("y").On(Ymd(2000, 1, 1))}).value_or("saved").find('\n'),
              std::string::npos);
    EXPECT_EQ(Contents(file), bytes) << c.what;
    EXPECT_EQ(Names(), (std::vector<std::string>{"dates.json", "dates.json.lock"})) << c.what;
    // Readable again: the same store goes on.
    fail = false;
    EXPECT_TRUE(store.ReadAgain()) << c.what;
    EXPECT_EQ(store.notice(), "");
  }
}

// A file that is broken at one read is judged by a second a moment later: only the same
// broken bytes go aside. The pause between the two reads does what another program does
// meanwhile.
TEST_F(DatesStoreTest, ABrokenFileIsJudgedByASecondRead) {
  const std::string file = Path("dates.json");
  const std::vector<UserDate> kept{Yahrzeit("אבא").On(Ymd(1990, 12, 15))};
  struct {
    const char* what;
    std::function<void()> meanwhile;
    bool read;
    std::vector<std::string> names;
  } cases[] = {
      {"finished writing",
       [&] { Put(file, WriteDatesFile(kept)); },
       true,
       {"dates.json", "dates.json.lock"}},
      {"still writing",
       [&] { Put(file, WriteDatesFile(kept).substr(0, 40)); },
       false,
       {"dates.json", "dates.json.lock"}},
      {"replaced by a rename",
       [&] {
         Put(Path("new"), WriteDatesFile(kept));
         ::rename(Path("new").c_str(), file.c_str());
       },
       true,
       {"dates.json", "dates.json.lock"}},
      {"left broken", [] {}, false, {"dates.json.lock", "dates.json.unreadable-"}},
  };
  for (const auto& c : cases) {
    std::system(("rm -f " + dir_ + "/*").c_str());
    Put(file, WriteDatesFile(kept).substr(0, 20));
    DatesFiles files;
    int pauses = 0;
    files.pause = [&] {
      ++pauses;
      c.meanwhile();
    };
    // The window's read again never judges: it moves nothing, whatever it finds.
    DatesStore window(file, files);
    EXPECT_FALSE(window.ReadAgain()) << c.what;
    EXPECT_EQ(pauses, 0) << c.what;
    DatesStore store(file, files);
    EXPECT_EQ(store.Load(), c.read) << c.what << ": " << store.notice();
    EXPECT_EQ(pauses, 1) << c.what;
    EXPECT_EQ(store.dates(), c.read ? kept : std::vector<UserDate>{}) << c.what;
    std::vector<std::string> names = Names();
    for (std::string& n : names)
      if (n.starts_with("dates.json.unreadable-")) n = "dates.json.unreadable-";
    EXPECT_EQ(names, c.names) << c.what;
  }
}

// The writer never writes what its reader refuses: a change that lands exactly at the limit
// is saved and read back, one a byte longer is refused and the file stays as it was.
TEST_F(DatesStoreTest, AChangePastTheReadersLimitIsRefused) {
  const std::string file = Path("dates.json");
  const UserDate last = Yahrzeit(std::string(100, 'z')).On(Ymd(2000, 1, 1));
  const UserDate longer = Yahrzeit(std::string(101, 'z')).On(Ymd(2000, 1, 1));
  const std::size_t cost = WriteDatesFile({last, last}).size() - WriteDatesFile({last}).size();
  DatesStore store(file);
  ASSERT_EQ(store.AddAll(DatesOfSize(kMaxDatesFileBytes - cost)), std::nullopt);
  const std::string before = Contents(file);
  ASSERT_EQ(before.size(), kMaxDatesFileBytes - cost);
  EXPECT_EQ(store.Add(longer), "the dates file would take " +
                                   std::to_string(kMaxDatesFileBytes + 1) +
                                   " bytes, more than the " + std::to_string(kMaxDatesFileBytes) +
                                   " it may hold; nothing was changed");
  EXPECT_EQ(Contents(file), before);
  EXPECT_EQ(store.dates().size(), ReadDatesFile(before).dates.size());
  ASSERT_EQ(store.Add(last), std::nullopt);
  EXPECT_EQ(Contents(file).size(), kMaxDatesFileBytes);
  DatesStore next(file);
  EXPECT_TRUE(next.Load()) << next.notice();
  EXPECT_EQ(next.dates(), store.dates());
}

// A folder where the file should be: a change is told so, not "read-only".
TEST_F(DatesStoreTest, AFolderInTheFilesPlaceIsTheReasonGiven) {
  const std::string file = Path("dates.json");
  ASSERT_EQ(::mkdir(file.c_str(), 0700), 0);
  const std::string why = file + " is a folder, not a dates file: no dates can be saved there";
  DatesStore loaded(file);
  EXPECT_FALSE(loaded.Load());
  EXPECT_EQ(loaded.Add(Yahrzeit("x").On(Ymd(2000, 1, 1))), why);
  DatesStore unloaded(file);  // the folder found by the change itself
  EXPECT_EQ(unloaded.Add(Yahrzeit("x").On(Ymd(2000, 1, 1))), why);
  EXPECT_EQ(Names(), (std::vector<std::string>{"dates.json", "dates.json.lock"}));
}

// A folder where the previous version goes: the change is saved, and the user is told that
// no previous version was kept; with a plain file there, nothing to tell.
TEST_F(DatesStoreTest, AFolderInTheBackupsPlaceIsSaid) {
  const std::string file = Path("dates.json");
  DatesStore store(file);
  ASSERT_TRUE(store.Load());
  ASSERT_EQ(store.Add(Yahrzeit("a").On(Ymd(2000, 1, 1))), std::nullopt);  // no file before
  EXPECT_EQ(store.notice(), "");
  ASSERT_EQ(::mkdir((file + ".bak").c_str(), 0700), 0);
  ASSERT_EQ(store.Add(Yahrzeit("b").On(Ymd(2000, 1, 2))), std::nullopt);
  EXPECT_EQ(store.notice(), "the previous version was not kept: " + file + ".bak is a folder");
  EXPECT_EQ(store.dates().size(), 2u);
  ASSERT_EQ(::rmdir((file + ".bak").c_str()), 0);
  ASSERT_EQ(store.Add(Yahrzeit("c").On(Ymd(2000, 1, 3))), std::nullopt);
  EXPECT_EQ(store.notice(), "");
  DatesStore previous(file + ".bak");
  ASSERT_TRUE(previous.Load());
  EXPECT_EQ(previous.dates().size(), 2u);  // the version before the last change
}

// Two programs with the file open: neither's change is lost, and each sees the other's
// after its own next change.
TEST_F(DatesStoreTest, TwoWritersMergeByEntry) {
  const std::string file = Path("dates.json");
  DatesStore one(file), two(file);
  ASSERT_TRUE(one.Load());
  ASSERT_TRUE(two.Load());
  UserDate a = Yahrzeit("a").On(Ymd(2000, 1, 1)), b = Yahrzeit("b").On(Ymd(2000, 1, 2));
  ASSERT_EQ(one.Add(a), std::nullopt);
  ASSERT_EQ(two.Add(b), std::nullopt);
  EXPECT_EQ(two.dates(), (std::vector<UserDate>{a, b}));
  a.name = "a2";
  ASSERT_EQ(one.Replace(a), std::nullopt);  // one still knew only a
  EXPECT_EQ(one.dates(), (std::vector<UserDate>{a, b}));
  ASSERT_EQ(two.Remove(a.id), std::nullopt);
  b.name = "b2";
  ASSERT_EQ(one.Replace(b), std::nullopt);
  a.name = "a3";
  EXPECT_EQ(one.Replace(a), "the date a3 was removed meanwhile");
  DatesStore three(file);
  ASSERT_TRUE(three.Load());
  EXPECT_EQ(three.dates(), std::vector<UserDate>{b});
}

// Four processes adding at once, under the lock: every date arrives.
TEST_F(DatesStoreTest, ConcurrentProcessesLoseNothing) {
  const std::string file = Path("dates.json");
  constexpr int kProcesses = 4, kEach = 50;
  std::vector<pid_t> children;
  for (int p = 0; p < kProcesses; ++p) {
    const pid_t child = ::fork();
    if (child == 0) {
      DatesStore store(file);
      store.Load();
      int failed = 0;
      for (int i = 0; i < kEach; ++i)
        failed +=
            store.Add(Yahrzeit(std::to_string(p) + "-" + std::to_string(i)).On(Ymd(2000, 1, 1)))
                .has_value();
      ::_exit(failed);
    }
    children.push_back(child);
  }
  for (pid_t c : children) {
    int status = -1;
    ::waitpid(c, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  const DatesRead r = ReadDatesFile(Contents(file));
  ASSERT_EQ(r.status, DatesRead::Status::kRead);
  std::set<std::string> names;
  for (const UserDate& u : r.dates) names.insert(u.name);
  EXPECT_EQ(names.size(), static_cast<std::size_t>(kProcesses * kEach));
}

}  // namespace
}  // namespace luach
