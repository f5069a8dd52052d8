// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/form1.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QUrl>
#include <algorithm>
#include <cassert>

#include "core/version.h"
#include "model/gregorian_text.h"
#include "view/address_opener.h"
#include "view/cell_controls.h"
#include "view/control_names.h"
#include "view/controls.h"
#include "view/day_panel.h"
#include "view/day_panel_host.h"
#include "view/fit_text.h"
#include "view/focus_ring.h"
#include "view/grid_overlay.h"
#include "view/layout.h"
#include "view/link_label.h"
#include "view/month_output.h"
#include "view/qt_text.h"
#include "view/window_input.h"
#include "view/window_menu.h"
#include "view/window_zoom.h"

namespace luach {

namespace {

// Each member set to the control of its name, made from the layout.
template <class W>
void Take(const QObject* from, std::initializer_list<std::pair<W**, const char*>> members) {
  for (auto [member, name] : members) {
    *member = from->findChild<W*>(QLatin1String(name));
    assert(*member);
  }
}

}  // namespace

Form1::Form1(Options options, QWidget* parent)
    : QWidget(parent),
      model_(std::move(options.clock), std::move(options.convert)),
      site_(std::move(options.site)),
      quit_(options.quit ? std::move(options.quit)
                         : std::function<void()>([] { QApplication::quit(); })),
      open_(options.open ? std::move(options.open)
                         : std::function<bool(const QUrl&)>(
                               [](const QUrl& url) { return QDesktopServices::openUrl(url); })),
      host_(new DayPanelHost(
          {std::move(options.own), std::move(options.times), std::move(options.places)}, model_,
          this)) {
  model_.readHebrew = std::move(options.readHebrew);
  // Another place may bring the other customs, unless the user chose them.
  host_->OnPlaceChanged([this] {
    ApplyCustoms();
    emit panelOrPlaceChanged();
  });
  Build();
}

QRect Form1::Twips(const QWidget* w) { return TwipsOf(w); }

QSize Form1::DesignSize() const { return DesignPixels(*this); }

void Form1::Place(QWidget* w, const QRect& t) {
  w->setProperty("twips", t);
  // Controls inside a frame sit relative to the frame, which is already centred.
  w->setGeometry(PixelsAt(t, zoom_, w->parentWidget() == this ? origin_ : QPointF(), *w));
}

void Form1::Layout() {
  const int panelTwips = panelShown_ ? DayPanel::kWidthTwips : 0;
  const WindowZoom fit = FitZoom(*this, panelTwips);
  zoom_ = fit.zoom;
  origin_ = fit.origin;
  if (DayPanel* panel = host_->panel()) {
    const double left = panelTwips * logicalDpiX() / 1440.0 * zoom_;
    panel->setVisible(panelShown_);
    panel->setGeometry(0, qRound(origin_.y()), qRound(left), qRound(DesignSize().height() * zoom_));
    panel->SetZoom(zoom_);
  }
  for (QWidget* w : findChildren<QWidget*>()) {
    const QVariant twips = w->property("twips");
    if (!twips.isValid()) continue;
    Place(w, twips.toRect());
  }
  // The notes keep their last letter clear of the edge at every zoom.
  const int inset = std::max(1, qRound(2 * zoom_));
  for (QLabel* h : hodaa_)
    if (h) h->setContentsMargins(inset, 0, inset, 0);
  if (Image1_->width() > 0) Image1_->setPixmap(CalendarPicture(Image1_->width()));
  if (overlay_ && d_[kCells - 1]) {
    std::array<QRect, kCells> boxes;
    for (int i = 0; i < kCells; ++i)
      boxes[i] = d_[i]->geometry() | dh_[i]->geometry() | hodaa_[i]->geometry();
    overlay_->SetCells(boxes, zoom_);
    overlay_->raise();
  }
  if (focusRing_) focusRing_->SetZoom(zoom_);
  // Each text at its size for this zoom, or smaller where the font's letters need more room.
  FitTexts(this, zoom_);
}

void Form1::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Layout();
}

void Form1::ApplyInks() {
  inks_ = InksFor(QGuiApplication::palette());
  SetColor(this, QPalette::Window, inks_.grey);
  SetColor(this, QPalette::WindowText, inks_.onGrey);
  for (QLineEdit* e : txtTo_)
    SetColors(e, QPalette::Base, inks_.dayCountBack, QPalette::Text, inks_.dayCount);
  SetColor(Label16_, QPalette::Window, inks_.conversionBack);
  SetColor(Label16_, QPalette::WindowText, inks_.conversion);
  // The texts in the calendar's own colours, each readable on the window's background.
  const std::pair<const char*, Rgb> named[] = {{"Text1", kDarkRed},    {"Text4", kDarkBlue},
                                               {"Label15", kRangeRed}, {"Label7", kLinkBlue},
                                               {"Label8", kLinkBlue},  {"Label11", kLinkBlue}};
  for (const auto& [name, rgb] : named)
    if (auto* w = findChild<QWidget*>(name, Qt::FindDirectChildrenOnly))
      SetColor(w, QPalette::WindowText, inks_.Ink(rgb, inks_.grey));
  for (int i = 0; i < kCells; ++i)
    if (d_[i]) PaintCell(i);
  if (host_->panel()) host_->panel()->SetInks(inks_);
  if (overlay_) overlay_->SetInks(inks_);
  if (focusRing_) focusRing_->SetColor(inks_.outline);
}

void Form1::PaintCell(int i) {
  const Cell& c = model_.grid.cells[i];
  // Each text takes its colour with its background.
  const QColor dBack = inks_.Back(c.dColor), dhBack = inks_.Back(c.dhColor),
               noteBack = inks_.Back(c.hodaaColor);
  SetColors(d_[i], QPalette::Base, dBack, QPalette::Text, inks_.DayNumber(dBack));
  SetColors(dh_[i], QPalette::Base, dhBack, QPalette::Text, inks_.HebrewDay(dhBack));
  SetColors(hodaa_[i], QPalette::Window, noteBack, QPalette::WindowText, inks_.Note(noteBack));
}

void Form1::changeEvent(QEvent* event) {
  // A new desktop palette: the texts take their colours anew.
  if (event->type() == QEvent::ApplicationPaletteChange) ApplyInks();
  QWidget::changeEvent(event);
}

QWidget* Form1::Make(const Control& c, QWidget* parent) {
  QWidget* w = MakeControl(c, parent, input_);
  Place(w, c.twips);
  return w;
}

void Form1::Build() {
  setObjectName("Form1");
  setWindowTitle(QString());
  setWindowIcon(QIcon(QStringLiteral(":/icons/luach.svg")));
  // The grid's columns run Sunday to Saturday from the left, whatever the language of
  // the desktop; Hebrew controls turn right to left one by one.
  setLayoutDirection(Qt::LeftToRight);
  setAutoFillBackground(true);
  resize(DesignSize());
  SetMinimum();
  input_ = new WindowInput(
      this, d_, dh_, hodaa_,
      {[this](int cell) { ChooseCell(cell); }, [this](long days) { MoveChosen(days); },
       [this](int cell) -> std::optional<QString> {
         const Cell& c = model_.grid.cells[cell];
         if (!c.date) return std::nullopt;
         return Q(host_->ToolTip(*c.date));
       },
       [this](QWidget* link) { Open(link == Label8_ ? site_.calendar : site_.home); }});

  // The header, from the layout the printed page shares, then every other control.
  for (int k = 0; k < kHeaderLabels; ++k)
    header_[k] = static_cast<QLabel*>(Make(HeaderControl(kHeader[k], model_), this));
  for (const Control& c : kControls)
    Make(c, c.frame ? findChild<QWidget*>(QLatin1String(c.frame)) : this);

  Take<QLineEdit>(this, {{&Text7_, "Text7"},
                         {&Text8_, "Text8"},
                         {&txtTo_[0], "txtTo(0)"},
                         {&txtTo_[1], "txtTo(1)"},
                         {&txtTo_[2], "txtTo(2)"},
                         {&d_[0], "d(0)"},
                         {&dh_[0], "dh(0)"}});
  Take<QPushButton>(this, {{&Command1_, "Command1"},
                           {&Command3_, "Command3"},
                           {&Command4_, "Command4"},
                           {&Command5_, "Command5"},
                           {&Command6_, "Command6"},
                           {&Command7_, "Command7"},
                           {&Command9_, "Command9"},
                           {&Command10_, "Command10"},
                           {&Command11_, "Command11"}});
  Take<QLabel>(this, {{&Label7_, "Label7"},
                      {&Label8_, "Label8"},
                      {&Label11_, "Label11"},
                      {&Label16_, "Label16"},
                      {&Image1_, "Image1"},
                      {&hodaa_[0], "hodaa(0)"}});
  for (int k = 0; k < 7; ++k)
    Take<QLabel>(this, {{&label1_[k], qPrintable(QString("label1(%1)").arg(k))}});
  input_->SetControls({{Text7_, Text8_}, Command3_, Command4_, {Label7_, Label8_, Label11_}});
  Label11_->setText(Q(site_.caption));
  findChild<QLabel*>("Label14")->setText(QStringLiteral("Ver . ") + kVersion);
  ApplyInks();

  // Events.
  for (const auto& button : {std::pair{Command3_, &WindowModel::Command3_Click},
                             {Command4_, &WindowModel::Command4_Click},
                             {Command5_, &WindowModel::Command5_Click},
                             {Command6_, &WindowModel::Command6_Click},
                             {Command10_, &WindowModel::Command10_Click}}) {
    // A plain copy of the action for the lambdas: clang 14 cannot capture a structured binding.
    const auto click = button.second;
    connect(button.first, &QPushButton::clicked, this,
            [this, click] { Run([this, click] { (model_.*click)(); }); });
  }
  connect(Command9_, &QPushButton::clicked, this, [this] {
    model_.Text7 = Text7_->text().toStdString();
    Run([this] { model_.Command9_Click(); });
  });
  connect(Command11_, &QPushButton::clicked, this, [this] {
    model_.Text8 = Text8_->text().toStdString();
    paintedText8_ = model_.Text8;
    Run([this] { model_.Command11_Click(); });
  });
  connect(Command1_, &QPushButton::clicked, this, [this] {
    // The model holds what the three boxes show, the result box included, so a count
    // whose result equals the last one still replaces text typed over it.
    for (int k = 0; k < 3; ++k)
      paintedTxtTo_[k] = model_.txtTo[k] = txtTo_[k]->text().toStdString();
    Run([this] { model_.Command1_Click(); });
  });
  connect(Command7_, &QPushButton::clicked, this, [this] { quit_(); });
  connect(Text7_, &QLineEdit::returnPressed, Command9_, &QPushButton::click);
  connect(Text8_, &QLineEdit::returnPressed, Command11_, &QPushButton::click);
  connect(txtTo_[0], &QLineEdit::returnPressed, Command1_, &QPushButton::click);
  connect(txtTo_[1], &QLineEdit::returnPressed, Command1_, &QPushButton::click);

  input_->AddMonthKeys(Command3_, Command4_, Command5_, Command6_, Command10_);

  // The right-click menu and its keys.
  AddWindowAction(*this, QString::fromUtf8("הדפסה…"), QKeySequence(Qt::CTRL | Qt::Key_P),
                  [this] { Print(); });
  AddWindowAction(*this, QString::fromUtf8("שמירה כקובץ PDF…"), QKeySequence(Qt::CTRL | Qt::Key_S),
                  [this] { SavePdf(); });
  AddWindowAction(*this, QString::fromUtf8("החודש של היום"), QKeySequence(Qt::CTRL | Qt::Key_T),
                  [this] { ShowToday(); });
  if (host_->HasPlaces())
    AddWindowAction(*this, QString::fromUtf8("מקום לזמני היום…"), QKeySequence(), [this] {
      host_->ChoosePlace();
    })->setObjectName("ChoosePlace");

  // Tab order: the year box and its buttons, the month and year buttons, the conversion,
  // the day count, then the exit button.
  QWidget* order[] = {Text7_, Command9_,  Command10_, Command4_, Command3_, Command6_, Command5_,
                      Text8_, Command11_, txtTo_[0],  txtTo_[1], Command1_, txtTo_[2], Command7_};
  for (size_t k = 1; k < std::size(order); ++k) setTabOrder(order[k - 1], order[k]);
  BuildDaily();
}

void Form1::BuildGrid() {
  BuildCells(
      d_, dh_, hodaa_, label1_, [this](const Control& c) { return Make(c, this); },
      [this](QWidget* w, const QRect& t) { Place(w, t); });
  // The day number stays readable where the day box and the Hebrew-day box overlap.
  for (int i = 0; i < kCells; ++i) d_[i]->raise();
  // The notes take the clicks, the wheel and the tooltips of their cells.
  for (QLabel* h : hodaa_) h->installEventFilter(input_);
  overlay_ = new GridOverlay(this);
  overlay_->SetInks(inks_);
  if (focusRing_) focusRing_->raise();  // over every control, the cells made just now too
  Layout();
}

void Form1::Form1_Load() {
  BuildGrid();
  model_.Form1_Load();
  Repaint();
}

void Form1::Run(const std::function<void()>& action) {
  // A month button that the pass hides hands the focus to the other one, so that the next
  // Enter does not fall through to a button with another meaning.
  QWidget* focused = QApplication::focusWidget();
  action();
  Repaint();
  if (focused == Command3_ || focused == Command4_) {
    const auto to = FocusAfterPass(
        focused == Command3_ ? MonthButton::kNext : MonthButton::kPrevious, model_.grid);
    if (to) (*to == MonthButton::kNext ? Command3_ : Command4_)->setFocus(Qt::OtherFocusReason);
  }
}

void Form1::Repaint() {
  const WindowModel& m = model_;
  if (m.drawings != paintedDrawing_) {
    // A new grid: every cell, and the year box, from the model (typed text is dropped).
    paintedDrawing_ = m.drawings;
    for (int i = 0; i < kCells; ++i) {
      const Cell& c = m.grid.cells[i];
      SetText(d_[i], Q(c.d));
      SetText(dh_[i], Q(c.dh));
      SetText(hodaa_[i], Q(c.hodaa));
      if (hodaa_[i]->font().bold() != c.bold) {
        QFont f = hodaa_[i]->font();
        f.setBold(c.bold);
        hodaa_[i]->setFont(f);
      }
      PaintCell(i);
      QString name;
      if (c.date) {
        const QString note = Q(NoteOnOneLine(c.hodaa));
        name = Q(DateText(*c.date)) + ", " + Q(c.dh) + ", " + note;
      }
      if (d_[i]->accessibleName() != name) {
        d_[i]->setAccessibleName(name);
        dh_[i]->setAccessibleName(name);
        hodaa_[i]->setAccessibleName(name);
      }
    }
    SetText(Text7_, Q(m.Text7));
  }
  for (int k = 0; k < kHeaderLabels; ++k)
    if (kHeader[k].text) SetText(header_[k], Q(kHeader[k].text(m)));
  Command3_->setVisible(m.grid.Command3Visible);
  Command4_->setVisible(m.grid.Command4Visible);
  Command5_->setEnabled(m.Command5Enabled());
  Command6_->setEnabled(m.Command6Enabled());
  SetText(Command10_, Q(m.Command10));
  if (m.Text8 != paintedText8_) Text8_->setText(Q(paintedText8_ = m.Text8));
  SetText(Label16_, Q(m.Label16));
  for (int k = 0; k < 3; ++k)
    if (m.txtTo[k] != paintedTxtTo_[k]) txtTo_[k]->setText(Q(paintedTxtTo_[k] = m.txtTo[k]));
  RepaintDay();
  FitTexts(this, zoom_);
}

void Form1::Open(const std::string& address) { OpenAddress(open_, address, this); }

void Form1::ShowToday() {
  Run([this] { model_.Today_Click(); });
}

void Form1::Print() { PrintMonth(this, model_, inks_); }

void Form1::SavePdf() { SaveMonthPdf(this, model_, inks_); }

QMenu* Form1::WindowMenu() { return WindowActionsMenu(*this); }

void Form1::contextMenuEvent(QContextMenuEvent* event) {
  WindowMenu()->exec(WindowMenuPosition(*this, *event));
}

void Form1::BuildDaily() {
  focusRing_ = new FocusRing(this);
  focusRing_->SetColor(inks_.outline);
  host_->Build(inks_);
  auto* toggle = new QAction(QString::fromUtf8("פרטי היום"), this);
  toggle->setObjectName("ToggleDayPanel");
  toggle->setCheckable(true);
  toggle->setChecked(panelShown_);
  toggle->setShortcut(QKeySequence(Qt::Key_F9));
  toggle->setShortcutContext(Qt::WindowShortcut);
  connect(toggle, &QAction::toggled, this, &Form1::SetDayPanelShown);
  addAction(toggle);
  // Checked: the diaspora's days, chosen from now on over what the place would say.
  QAction* diaspora =
      AddWindowAction(*this, QString::fromUtf8("ימי חוץ לארץ"), QKeySequence(), [] {});
  diaspora->setObjectName("Diaspora");
  diaspora->setCheckable(true);
  connect(diaspora, &QAction::triggered, this,
          [this](bool checked) { SetDiasporaChoice(checked); });

  NameControls(*this);
  // The links take the focus from the keyboard; Enter, Space and a screen reader's press
  // open them.
  for (QLabel* l : {Label8_, Label7_, Label11_}) {
    const bool calendar = l == Label8_;
    l->setToolTip(Q(calendar ? site_.calendar : site_.home));
    connect(static_cast<LinkLabel*>(l), &LinkLabel::activated, this,
            [this, calendar] { Open(calendar ? site_.calendar : site_.home); });
  }
}

void Form1::SetMinimum() {
  setMinimumSize(LeastSize(*this, panelShown_ ? DayPanel::kWidthTwips : 0));
}

void Form1::SetDayPanelShown(bool shown) {
  if (shown == panelShown_) return;
  panelShown_ = shown;
  if (auto* a = findChild<QAction*>("ToggleDayPanel")) a->setChecked(shown);
  // Before the window is first shown its size is the designed one: with the panel, it
  // grows by the panel's width, so that the layout still opens at zoom 1.
  if (!testAttribute(Qt::WA_WState_ExplicitShowHide)) {
    const int panel = qRound(DayPanel::kWidthTwips * logicalDpiX() / 1440.0);
    resize(DesignSize() + QSize(shown ? panel : 0, 0));
  }
  SetMinimum();
  Layout();
  emit panelOrPlaceChanged();
}

void Form1::ItemsChanged() {
  dayDrawing_ = ~0u;  // the marks as for a new grid
  RepaintDay();
}

const std::string& Form1::place() const { return host_->place(); }

void Form1::SetDiasporaChoice(std::optional<bool> choice) {
  const bool changed = choice != diasporaChoice_;
  diasporaChoice_ = choice;
  ApplyCustoms();
  if (changed) emit panelOrPlaceChanged();
}

void Form1::ApplyCustoms() {
  const bool diaspora = diasporaChoice_.value_or(host_->PlaceAbroad());
  if (auto* a = findChild<QAction*>("Diaspora")) a->setChecked(diaspora);
  if (diaspora == model_.diaspora) return;
  // The month on show drawn again with the other festivals; the chosen day stays.
  Run([this, diaspora] {
    model_.diaspora = diaspora;
    model_.Drow_Cal();
    model_.Command2_Click();
  });
}

void Form1::SetPlace(std::string place) { host_->SetPlace(std::move(place)); }

DayPanel* Form1::dayPanel() const { return host_->panel(); }

void Form1::RepaintDay() {
  const WindowModel& m = model_;
  const bool newGrid = m.drawings != dayDrawing_;
  dayDrawing_ = m.drawings;
  if (newGrid) setWindowTitle(Q(WindowTitle(m.state.CurMonth, m.state.CurYear)));
  host_->ShowChosen(newGrid);
  if (!overlay_) return;
  if (newGrid) {
    for (int i = 0; i < kCells; ++i) {
      const Cell& c = m.grid.cells[i];
      // An empty cell is no day to choose: it takes no focus.
      const Qt::FocusPolicy policy = c.date ? Qt::ClickFocus : Qt::NoFocus;
      if (d_[i]->focusPolicy() != policy)
        d_[i]->setFocusPolicy(policy), dh_[i]->setFocusPolicy(policy);
      marked_[i] = host_->Marked(c);
    }
  }
  overlay_->SetMarks(m.ChosenCell(), marked_);
}

void Form1::ChooseCell(int cell) {
  Run([this, cell] { model_.ChooseCell(cell); });
  if (model_.ChosenCell() == cell) d_[cell]->setFocus(Qt::MouseFocusReason);
}

void Form1::MoveChosen(long days) {
  Run([this, days] { model_.MoveChosen(days); });
  if (const int now = model_.ChosenCell(); now >= 0) d_[now]->setFocus(Qt::OtherFocusReason);
}

}  // namespace luach
