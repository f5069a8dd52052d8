// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calendar window. It owns the window model and only shows it: every event copies
// the input text its action reads into the model, runs the action and repaints every
// control from the model.
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

#include "model/day.h"
#include "model/window_model.h"
#include "tools/links.h"
#include "view/day_sources.h"
#include "view/inks.h"
#include "view/layout.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QUrl;
class QMenu;

namespace luach {

class Form1 : public QWidget {
  Q_OBJECT

 public:
  struct Options {
    Clock clock = SystemNow;
    HebrewDateText convert = toHebDate;
    Site site;
    std::function<void()> quit;  // ends the program; QApplication::quit by default
    // Hands an address to the desktop; QDesktopServices::openUrl by default. False when
    // nothing could open it.
    std::function<bool(const QUrl&)> open;
    // The user's own dates of a day; none when empty.
    UserItems own;
    // Reads a Hebrew date typed into the conversion box; none: Gregorian dates only.
    HebrewDateReader readHebrew;
    // The day panel's times at a place; none: no times, and no place to choose. Without
    // their `turn` the panel does not turn at sunset on its own, only on its next refresh.
    PanelTimes times;
    // The places to choose from, by the names `times` takes, shown as they stand.
    std::vector<std::string> places;
  };
  explicit Form1(Options options, QWidget* parent = nullptr);

  // Runs the startup sequence and repaints: call once, before the window is shown.
  void Form1_Load();

  const WindowModel& model() const { return model_; }
  // The place of the day panel's times, as the settings keep it; empty: the default place.
  const std::string& place() const;
  void SetPlace(std::string place);
  // Whose days the grid and the day show: the diaspora's (true) or Israel's (false) as the
  // user chose in the menu, or with none as the place of the times decides.
  std::optional<bool> diasporaChoice() const { return diasporaChoice_; }
  void SetDiasporaChoice(std::optional<bool> choice);
  QLineEdit* d(int i) const { return d_[i]; }
  QLineEdit* dh(int i) const { return dh_[i]; }
  QLabel* hodaa(int i) const { return hodaa_[i]; }
  QLabel* label1(int k) const { return label1_[k]; }
  // A control's place and size in twips, as laid out.
  static QRect Twips(const QWidget* w);
  // The window's size at zoom 1 (the designed 11655 × 8490 twips) and the zoom it shows.
  QSize DesignSize() const;
  double zoom() const { return zoom_; }
  const Inks& inks() const { return inks_; }

  // The day panel beside the month (F9 and the window menu show and hide it). It stands in
  // the spare width of a wide window; on a narrow one the layout makes room for it.
  class DayPanel* dayPanel() const;
  bool dayPanelShown() const { return panelShown_; }
  void SetDayPanelShown(bool shown);
  class GridOverlay* overlay() const {
    return overlay_;
  }
  // The window's menu, right to left, as the right button and the Menu key open it.
  QMenu* WindowMenu();

  // The days' items changed (the user's dates were read again): the marks, the panel and
  // the tooltips show them from now on.
  void ItemsChanged();

  // The right-click menu's actions, also on the keys Ctrl+P, Ctrl+S and Ctrl+T.
  void Print();
  void SavePdf();
  void ShowToday();

 signals:
  // The day panel was shown or hidden, the place of its times became another or the user
  // chose whose days to show: what the settings keep between runs.
  void panelOrPlaceChanged();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void Build();
  // The least size: the layout (and the panel when shown) at the least readable zoom.
  void SetMinimum();
  // Makes one control of the layout inside `parent` at its place.
  QWidget* Make(const Control& control, QWidget* parent);
  // The day as a daily calendar has it: the panel, the chosen cell, names and keys.
  void BuildDaily();
  void RepaintDay();
  void BuildGrid();
  void Repaint();
  void Place(QWidget* w, const QRect& twips);
  void Layout();
  void ApplyInks();
  void PaintCell(int i);
  void Open(const std::string& address);
  // Runs a model action and repaints every control from the model.
  void Run(const std::function<void()>& action);
  // The input's actions on the day cells: a click chooses, the arrows move the chosen day.
  void ChooseCell(int cell);
  void MoveChosen(long days);
  // The grid and the day again with the days of the choice, or of the place.
  void ApplyCustoms();

  WindowModel model_;
  std::optional<bool> diasporaChoice_;
  Site site_;
  std::function<void()> quit_;
  std::function<bool(const QUrl&)> open_;
  unsigned paintedDrawing_ = 0;
  double zoom_ = 1;
  QPointF origin_;  // where the designed layout's top left corner lies at this zoom
  Inks inks_;

  class DayPanelHost* host_;            // the day panel with the day's sources, the times' place
  class WindowInput* input_ = nullptr;  // the keys and the mouse over the controls
  class GridOverlay* overlay_ = nullptr;
  class FocusRing* focusRing_ = nullptr;
  bool panelShown_ = false;            // the program shows it from the settings, by default
  unsigned dayDrawing_ = ~0u;          // the drawing the title, marks and cell focus show
  std::array<bool, kCells> marked_{};  // cells of days with items their notes leave out
  std::array<QLineEdit*, kCells> d_{};
  std::array<QLineEdit*, kCells> dh_{};
  std::array<QLabel*, kCells> hodaa_{};
  std::array<QLabel*, 7> label1_{};
  std::array<QLabel*, kHeaderLabels> header_{};
  QLineEdit *Text7_, *Text8_;
  std::array<QLineEdit*, 3> txtTo_{};
  QPushButton *Command3_, *Command4_, *Command5_, *Command6_, *Command9_, *Command10_;
  QPushButton *Command1_, *Command7_, *Command11_;
  QLabel *Label16_, *Label7_, *Label8_, *Label11_, *Image1_;
  // What the model last wrote into each input box: a box is set again only when the
  // model changes it, so that text the user is typing survives other actions.
  std::string paintedText8_;
  std::array<std::string, 3> paintedTxtTo_;
};

}  // namespace luach
