// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window_start.h"

#include <QApplication>
#include <cstdio>

#include "app/qt_setup.h"
#include "core/version.h"
#include "view/day_sources.h"
#include "view/form1.h"
#include "view/hebrew_fonts.h"
#include "view/qt_hebrew.h"
#include "view/window_settings.h"
#ifdef LUACH_HAVE_DATES
#include "view/user_dates_view.h"
#endif

namespace luach {

void SetUpWindowProcess(QApplication& app) {
  SetUpQt();
  QCoreApplication::setApplicationName(QStringLiteral("luach"));
  QCoreApplication::setApplicationVersion(QString::fromLatin1(kVersion));
  InstallQtHebrew(app);
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kAppId));
}

WindowStart::WindowStart(Options start) {
  Form1::Options options;
  options.clock = std::move(start.clock);
  options.site = std::move(start.site);
  options.readHebrew = EngineHebrewReader();
#ifdef LUACH_HAVE_DATES
  // The user's own dates, read once here and again when another window saves them; with
  // no place for the file (no HOME) the window goes without them.
  if (start.datesPath) {
    dates_ = std::make_unique<UserDatesView>(*start.datesPath);
    dates_->Load();
    options.own = dates_->Own();
  }
#endif
  options.times = EngineTimes();
  options.places = EnginePlaces();
  window_ = std::make_unique<Form1>(std::move(options));
#ifdef LUACH_HAVE_DATES
  if (dates_) dates_->Attach(window_.get());
#endif
  window_->Form1_Load();
  // The size, place and maximised state the window had when it was last closed.
  place_ = std::make_unique<WindowPlaceKeeper>(*window_, std::move(start.settingsPath));
  if (const auto note = place_->Read()) std::fprintf(stderr, "luach: %s\n", note->c_str());
  window_->SetDayPanelShown(place_->kept().dayPanel);
  // A kept place that no longer reads (a zone tzdata has dropped) stays in the file as it
  // is until the user chooses another; meanwhile the times are Jerusalem's.
  window_->SetPlace(place_->kept().timesPlace);
  window_->SetDiasporaChoice(place_->kept().diaspora);
  if (const auto problem = EnginePlaceProblem(place_->kept().timesPlace))
    std::fprintf(
        stderr,
        "luach: the kept place of the day's times cannot be used (%s); showing Jerusalem's\n",
        problem->c_str());
  // Kept a moment after each change, so that a kill or a logout does not lose it.
  QObject::connect(window_.get(), &Form1::panelOrPlaceChanged, place_.get(), [this] {
    place_->KeepDayPanel(window_->dayPanelShown());
    place_->KeepTimesPlace(window_->place());
    place_->KeepDiaspora(window_->diasporaChoice());
  });
  place_->OnSaveFailed([](const FileError& error) {
    std::fprintf(stderr, "luach: cannot keep the window's place: %s\n", error.reason.c_str());
  });
}

WindowStart::~WindowStart() = default;

void WindowStart::Show() {
  place_->Show();
  if (const auto missing = MissingHebrewFont()) {
    std::fprintf(stderr, "luach: %s\n", qPrintable(*missing));
    ShowNoHebrewFont(window_.get(), *missing);
  }
}

void WindowStart::Keep() {
  place_->KeepDayPanel(window_->dayPanelShown());
  place_->KeepTimesPlace(window_->place());
  place_->KeepDiaspora(window_->diasporaChoice());
  if (const auto error = place_->Save())
    std::fprintf(stderr, "luach: cannot keep the window's place: %s\n", error->reason.c_str());
}

}  // namespace luach
