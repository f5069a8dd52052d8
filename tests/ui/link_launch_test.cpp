// SPDX-License-Identifier: GPL-3.0-or-later
// The links' real launch on X. Qt's desktop services hand the address to the first
// xdg-open on PATH, as one argument of a program started without a shell; a stand-in
// xdg-open, written here into a temporary folder put first on PATH, records each run
// with its arguments.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "app/qt_setup.h"
#include "view/form1.h"

namespace luach {
namespace {

using namespace std::chrono;

QTemporaryDir* standIn = nullptr;  // set up by main, before Qt looks for xdg-open

QString Runs() { return standIn->filePath("runs"); }

// Each run leaves one file: the number of arguments on the first line, then every
// argument ended by a NUL byte, so that any text comes back as it was given.
void WriteStandIn() {
  QDir().mkpath(Runs());
  QFile script(standIn->filePath("xdg-open"));
  ASSERT_TRUE(script.open(QIODevice::WriteOnly));
  script.write(
      QString("#!/bin/sh\n"
              "runs='%1'\n"
              "{ printf '%s\\n' \"$#\"; for a in \"$@\"; do printf '%s\\000' \"$a\"; done; }"
              " > \"$runs/.run.$$\"\n"
              "mv \"$runs/.run.$$\" \"$runs/run.$$\"\n")
          .arg(Runs())
          .toUtf8());
  script.close();
  script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

struct Run {
  int count = 0;
  QStringList args;
};

std::vector<Run> TakeRuns() {
  std::vector<Run> runs;
  QDir dir(Runs());
  for (const QString& name : dir.entryList({"run.*"}, QDir::Files)) {
    QFile f(dir.filePath(name));
    if (!f.open(QIODevice::ReadOnly)) continue;
    const QByteArray all = f.readAll();
    const qsizetype eol = all.indexOf('\n');
    Run r;
    r.count = all.left(eol).toInt();
    QByteArray rest = all.mid(eol + 1);
    while (!rest.isEmpty()) {
      const qsizetype end = rest.indexOf('\0');
      r.args << QString::fromUtf8(rest.left(end));
      rest = end < 0 ? QByteArray() : rest.mid(end + 1);
    }
    runs.push_back(r);
    f.close();
    f.remove();
  }
  return runs;
}

// The runs that one action started: waits for the first (up to `patience` ms), then a
// while for any more.
std::vector<Run> RunsAfter(const std::function<void()>& action, int patience = 10000) {
  action();
  std::vector<Run> runs;
  for (int waited = 0; waited < patience && runs.empty(); waited += 50) {
    QTest::qWait(50);
    runs = TakeRuns();
  }
  QTest::qWait(300);
  for (Run& more : TakeRuns()) runs.push_back(more);
  return runs;
}

const QStringList kTyped = {
    "2010",  "23/09/2006", "https://evil.example/", "; xdg-open evil #",
    "$(id)", "`id`",       "file:///etc/passwd",    QString::fromUtf8("תשרי"),
    "1e400", "--help",
};

class LinkLaunch : public ::testing::TestWithParam<const char*> {};

TEST_P(LinkLaunch, EachLinkRunsXdgOpenOnceWithItsFixedAddress) {
  const std::string address = GetParam();
  Form1::Options o;
  o.clock = FixedClock(sys_days(year(2006) / 11 / 30));
  o.site = SiteFor(address, "/opt/luach/site");
  o.quit = [] {};
  const Site site = o.site;
  Form1 form(std::move(o));
  form.Form1_Load();
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  // Typed text everywhere, and read by the actions, before any link is clicked.
  int k = 0;
  for (QLineEdit* box : form.findChildren<QLineEdit*>()) box->setText(kTyped[k++ % kTyped.size()]);
  for (const char* button : {"Command9", "Command11", "Command1"})
    QTest::mouseClick(form.findChild<QPushButton*>(button), Qt::LeftButton);
  TakeRuns();

  const std::pair<const char*, std::string> links[] = {
      {"Label7", site.home}, {"Label11", site.home}, {"Label8", site.calendar}};
  for (const auto& [name, expected] : links) {
    QLabel* label = form.findChild<QLabel*>(name);
    ASSERT_NE(label, nullptr) << name;
    const auto runs = RunsAfter([&] { QTest::mouseClick(label, Qt::LeftButton); });
    ASSERT_EQ(runs.size(), 1u) << name;
    EXPECT_EQ(runs[0].count, 1) << name;
    ASSERT_EQ(runs[0].args.size(), 1) << name;
    EXPECT_EQ(runs[0].args[0].toStdString(), expected) << name;
    for (const QString& typed : kTyped)
      EXPECT_FALSE(runs[0].args[0].contains(typed)) << name << ": " << typed.toStdString();
  }
  EXPECT_TRUE(form.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Sites, LinkLaunch, ::testing::Values("", "https://luach.example/"),
                         [](const auto& info) { return info.index ? "Web" : "Bundled"; });

}  // namespace
}  // namespace luach

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "xcb");
  // No desktop session: Qt's own launcher, not a portal or a desktop's theme.
  for (const char* name :
       {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID",
        "QT_QPA_PLATFORMTHEME", "SNAP", "DEFAULT_BROWSER", "BROWSER"})
    qunsetenv(name);
  QTemporaryDir dir;
  luach::standIn = &dir;
  luach::WriteStandIn();
  qputenv("PATH", (dir.path() + ":" + qEnvironmentVariable("PATH")).toUtf8());
  QApplication app(argc, argv);
  luach::SetUpQt();
  return RUN_ALL_TESTS();
}
