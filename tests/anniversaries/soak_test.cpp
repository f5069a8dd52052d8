// SPDX-License-Identifier: GPL-3.0-or-later
// 1,000 adds, edits and removes, made by a child process that is killed at random moments
// and started again; after every restart the file must read and hold every date that was
// saved: the list before the change in flight, or the list after it, and nothing else.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <random>
#include <set>

#include "anniversaries/dates_file.h"
#include "anniversaries/dates_store.h"
#include "store_fixture.h"

namespace luach {
namespace {

using Soak = StoreFolder;

enum class Op : char { kAdd = 'a', kEdit = 'e', kRemove = 'r' };

struct Change {
  Op op;
  UserDate date;
};

std::vector<UserDate> Applied(std::vector<UserDate> list, const Change& c) {
  auto it =
      std::find_if(list.begin(), list.end(), [&](const UserDate& u) { return u.id == c.date.id; });
  switch (c.op) {
    case Op::kAdd:
      list.push_back(c.date);
      break;
    case Op::kEdit:
      *it = c.date;
      break;
    case Op::kRemove:
      list.erase(it);
      break;
  }
  return list;
}

bool ReadExactly(int fd, void* buf, std::size_t n) {
  auto* p = static_cast<char*>(buf);
  while (n) {
    ssize_t got = ::read(fd, p, n);
    if (got <= 0) return false;
    p += got;
    n -= static_cast<std::size_t>(got);
  }
  return true;
}

// The child: loads the file, then applies each change it is sent and answers one byte
// once the change is saved. A change travels as a one-date dates file.
[[noreturn]] void Child(const std::string& file, int in, int out) {
  DatesStore store(file);
  if (!store.Load()) ::_exit(3);
  for (;;) {
    char op = 0;
    std::uint32_t size = 0;
    if (!ReadExactly(in, &op, 1) || !ReadExactly(in, &size, sizeof size)) ::_exit(0);
    std::string text(size, '\0');
    if (!ReadExactly(in, text.data(), size)) ::_exit(4);
    const UserDate u = ReadDatesFile(text).dates.at(0);
    std::optional<std::string> failed;
    switch (static_cast<Op>(op)) {
      case Op::kAdd:
        failed = store.Add(u);
        break;
      case Op::kEdit:
        failed = store.Replace(u);
        break;
      case Op::kRemove:
        failed = store.Remove(u.id);
        break;
    }
    if (failed) ::_exit(5);
    const char done = 'k';
    if (::write(out, &done, 1) != 1) ::_exit(6);
  }
}

struct Running {
  pid_t pid = -1;
  int to = -1, from = -1;
};

Running Start(const std::string& file) {
  int down[2], up[2];
  if (::pipe(down) != 0 || ::pipe(up) != 0) std::abort();
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(down[1]);
    ::close(up[0]);
    Child(file, down[0], up[1]);
  }
  ::close(down[0]);
  ::close(up[1]);
  return {pid, down[1], up[0]};
}

void Stop(Running& r, bool kill) {
  if (kill) ::kill(r.pid, SIGKILL);
  ::close(r.to);
  int status = 0;
  ::waitpid(r.pid, &status, 0);
  if (!kill) {
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  }
  ::close(r.from);
  r = {};
}

TEST_F(Soak, AThousandChangesWithKillsAtRandomMoments) {
  const std::string file = Path("dates.json");
  const char* seedText = std::getenv("LUACH_SOAK_SEED");
  const unsigned seed = seedText ? static_cast<unsigned>(std::strtoul(seedText, nullptr, 10)) : 19;
  std::mt19937 random(seed);
  auto chance = [&](double p) { return std::uniform_real_distribution<>(0, 1)(random) < p; };

  std::vector<UserDate> saved;  // what the file holds for sure
  int kills = 0, lostInFlight = 0, restarts = 0, midWrite = 0;
  std::set<std::string> temporaries;
  Running child = Start(file);
  for (int n = 0; n < 1000; ++n) {
    Change c;
    if (saved.empty() || chance(0.5)) {
      const Date day = AddDays(std::uniform_int_distribution<>(0, 100000)(random), Ymd(1800, 1, 1));
      c = {Op::kAdd, Yahrzeit("date " + std::to_string(n)).On(day)};
      c.date.kind = static_cast<DateKind>(n % 3);
      // Some birthdays ask for a bar or bat mitzvah, so that the file goes from version 1
      // to 2 and back as they come and go.
      if (c.date.kind == DateKind::kBirthday) c.date.mitzvah = static_cast<Mitzvah>(n / 3 % 3);
    } else {
      c.op = chance(0.6) ? Op::kEdit : Op::kRemove;
      c.date = saved[std::uniform_int_distribution<std::size_t>(0, saved.size() - 1)(random)];
      if (c.op == Op::kEdit) {
        c.date.name += " edited " + std::to_string(n);
        c.date.origin = HebrewDate{5700 + n % 200, HebMonth::Nisan, 1 + n % 29};
      }
    }
    const std::string text = WriteDatesFile({c.date});
    const std::uint32_t size = static_cast<std::uint32_t>(text.size());
    std::string message(1, static_cast<char>(c.op));
    message.append(reinterpret_cast<const char*>(&size), sizeof size);
    message += text;
    ASSERT_EQ(::write(child.to, message.data(), message.size()),
              static_cast<ssize_t>(message.size()));

    const bool kill = chance(0.3);
    if (!kill) {
      char done = 0;
      ASSERT_TRUE(ReadExactly(child.from, &done, 1)) << "the child stopped at change " << n;
      saved = Applied(saved, c);
      continue;
    }
    // Anywhere from before the child reads the change to after it has saved it.
    ::usleep(std::uniform_int_distribution<unsigned>(0, 3000)(random));
    pollfd answer{child.from, POLLIN, 0};
    const bool acknowledged = ::poll(&answer, 1, 0) == 1;
    Stop(child, true);
    ++kills;
    // A new named temporary left behind: the kill came in the moment between naming the new
    // file and renaming it (the bytes themselves go to an unnamed file, which a kill leaves
    // nowhere, so this count is small).
    for (const std::string& name : Names())
      if (name.starts_with(".dates.json.") && temporaries.insert(name).second) ++midWrite;

    DatesStore check(file);
    ASSERT_TRUE(check.Load()) << "change " << n << ": " << check.notice();
    const std::vector<UserDate> after = Applied(saved, c);
    if (check.dates() == after) {
      saved = after;
    } else {
      ASSERT_FALSE(acknowledged) << "change " << n << " was saved and then lost";
      ASSERT_EQ(check.dates(), saved) << "change " << n << ": the file holds neither state";
      ++lostInFlight;
    }
    // The previous version beside it is whole too.
    if (std::FILE* bak = std::fopen((file + ".bak").c_str(), "rb")) {
      std::fclose(bak);
      ASSERT_EQ(ReadDatesFile(Contents(file + ".bak")).status, DatesRead::Status::kRead) << n;
    }
    child = Start(file);
    ++restarts;
  }
  Stop(child, false);
  DatesStore last(file);
  ASSERT_TRUE(last.Load());
  EXPECT_EQ(last.dates(), saved);
  // A change after the kills clears the temporaries they left: only the file, its
  // previous version and the lock stay.
  ASSERT_EQ(last.Add(Yahrzeit("last").On(Ymd(2000, 1, 1))), std::nullopt);
  EXPECT_EQ(Names(), (std::vector<std::string>{"dates.json", "dates.json.bak", "dates.json.lock"}));
  std::printf(
      "soak: seed %u, 1000 changes, %d kills (%d while a temporary was there), %d "
      "restarts, %d changes lost in flight (killed before the rename), %zu dates at the end\n",
      seed, kills, midWrite, restarts, lostInFlight, saved.size());
  EXPECT_GT(kills, 100);
}

}  // namespace
}  // namespace luach
