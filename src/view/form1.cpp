// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/form1.h"

#include <algorithm>
#include <cassert>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QShortcut>
#include <QToolTip>
#include <QWheelEvent>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QtMath>

#include "core/text_number.h"
#include "core/version.h"
#include "model/gregorian_text.h"
#include "view/controls.h"
#include "view/day_panel.h"
#include "view/focus_ring.h"
#include "view/grid_overlay.h"
#include "view/fit_text.h"
#include "view/layout.h"
#include "view/link_label.h"
#include "view/month_page.h"
#ifdef LUACH_HAVE_TIMES
#include "view/place_dialog.h"
#endif
#include "view/qt_text.h"
#include "view/write_failure.h"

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
      own_(std::move(options.own)),
      times_(std::move(options.times)),
      places_(std::move(options.places)) {
  model_.readHebrew = std::move(options.readHebrew);
  Build();
}

QRect Form1::Twips(const QWidget* w) { return w->property("twips").toRect(); }

QSize Form1::DesignSize() const {
  return {qRound(kDesignTwips.width() * logicalDpiX() / 1440.0),
          qRound(kDesignTwips.height() * logicalDpiY() / 1440.0)};
}

void Form1::Place(QWidget* w, const QRect& t) {
  w->setProperty("twips", t);
  // Controls inside a frame sit relative to the frame, which is already centred.
  const QPointF origin = w->parentWidget() == this ? origin_ : QPointF();
  const double x = zoom_ * w->logicalDpiX() / 1440.0, y = zoom_ * w->logicalDpiY() / 1440.0;
  // Each edge is rounded on its own, so that controls whose edges meet in twips meet in
  // pixels too: a cell's rows and boxes then paint as one, with no hairline between them.
  const int left = qRound(origin.x() + t.left() * x), top = qRound(origin.y() + t.top() * y);
  const int right = qRound(origin.x() + (t.left() + t.width()) * x);
  const int bottom = qRound(origin.y() + (t.top() + t.height()) * y);
  w->setGeometry(left, top, right - left, bottom - top);
}

void Form1::Layout() {
  // One zoom for width and height keeps the proportions; the rest of the window is shared
  // out evenly on both sides.
  const QSize design = DesignSize();
  // The day panel takes its width beside the layout, at the layout's zoom: in the spare width
  // of a wide window, and from the layout's share on a narrow one.
  const double panel = panelShown_ ? DayPanel::kWidthTwips * logicalDpiX() / 1440.0 : 0;
  zoom_ = std::min(double(width()) / (design.width() + panel), double(height()) / design.height());
  const double left = panel * zoom_;
  origin_ = QPointF(left + (width() - left - design.width() * zoom_) / 2,
                    (height() - design.height() * zoom_) / 2);
  if (panel_) {
    panel_->setVisible(panelShown_);
    panel_->setGeometry(0, qRound(origin_.y()), qRound(left), qRound(design.height() * zoom_));
    panel_->SetZoom(zoom_);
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
  if (panel_) panel_->SetInks(inks_);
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
  QWidget* w = MakeControl(c, parent, this);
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

  // The header, from the layout the printed page shares, then every other control.
  for (int k = 0; k < kHeaderLabels; ++k)
    header_[k] = static_cast<QLabel*>(Make(HeaderControl(kHeader[k], model_), this));
  for (const Control& c : kControls)
    Make(c, c.frame ? findChild<QWidget*>(QLatin1String(c.frame)) : this);

  Take<QLineEdit>(this, {{&Text7_, "Text7"}, {&Text8_, "Text8"}, {&txtTo_[0], "txtTo(0)"},
                         {&txtTo_[1], "txtTo(1)"}, {&txtTo_[2], "txtTo(2)"}, {&d_[0], "d(0)"},
                         {&dh_[0], "dh(0)"}});
  Take<QPushButton>(this, {{&Command1_, "Command1"}, {&Command3_, "Command3"},
                           {&Command4_, "Command4"}, {&Command5_, "Command5"},
                           {&Command6_, "Command6"}, {&Command7_, "Command7"},
                           {&Command9_, "Command9"}, {&Command10_, "Command10"},
                           {&Command11_, "Command11"}});
  Take<QLabel>(this, {{&Label7_, "Label7"}, {&Label8_, "Label8"}, {&Label11_, "Label11"},
                      {&Label16_, "Label16"}, {&Image1_, "Image1"}, {&hodaa_[0], "hodaa(0)"}});
  for (int k = 0; k < 7; ++k)
    Take<QLabel>(this, {{&label1_[k], qPrintable(QString("label1(%1)").arg(k))}});
  Label11_->setText(Q(site_.caption));
  findChild<QLabel*>("Label14")->setText(QStringLiteral("Ver . ") + kVersion);
  ApplyInks();

  // Events.
  for (auto [button, click] : {std::pair{Command3_, &WindowModel::Command3_Click},
                                {Command4_, &WindowModel::Command4_Click},
                                {Command5_, &WindowModel::Command5_Click},
                                {Command6_, &WindowModel::Command6_Click},
                                {Command10_, &WindowModel::Command10_Click}})
    connect(button, &QPushButton::clicked, this,
            [this, click] { Run([this, click] { (model_.*click)(); }); });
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

  // Keys: Page Up / Page Down move a month while that button is shown, with Ctrl a year;
  // Home goes to the current year.
  auto key = [this](QKeySequence seq, QPushButton* target) {
    auto* s = new QShortcut(seq, this);
    connect(s, &QShortcut::activated, target, [target] {
      if (target->isVisibleTo(target->parentWidget()) && target->isEnabled()) target->click();
    });
  };
  key(QKeySequence(Qt::Key_PageDown), Command3_);
  key(QKeySequence(Qt::Key_PageUp), Command4_);
  key(QKeySequence(Qt::CTRL | Qt::Key_PageDown), Command5_);
  key(QKeySequence(Qt::CTRL | Qt::Key_PageUp), Command6_);
  // Home is the current year outside the text boxes, which keep Home and End for their
  // cursor; Ctrl+Home is the current year from anywhere.
  key(QKeySequence(Qt::Key_Home), Command10_);
  key(QKeySequence(Qt::CTRL | Qt::Key_Home), Command10_);

  // The right-click menu and its keys.
  auto action = [this](const QString& text, QKeySequence keys, void (Form1::*slot)()) {
    auto* a = new QAction(text, this);
    a->setShortcut(keys);
    a->setShortcutContext(Qt::WindowShortcut);
    connect(a, &QAction::triggered, this, slot);
    addAction(a);
  };
  action(QString::fromUtf8("הדפסה…"), QKeySequence(Qt::CTRL | Qt::Key_P), &Form1::Print);
  action(QString::fromUtf8("שמירה כקובץ PDF…"), QKeySequence(Qt::CTRL | Qt::Key_S),
         &Form1::SavePdf);
  action(QString::fromUtf8("החודש של היום"), QKeySequence(Qt::CTRL | Qt::Key_T), &Form1::ShowToday);
  if (times_ && !places_.empty()) {
    action(QString::fromUtf8("מקום לזמני היום…"), QKeySequence(), &Form1::ChoosePlace);
    actions().back()->setObjectName("ChoosePlace");
  }

  // Tab order: the year box and its buttons, the month and year buttons, the conversion,
  // the day count, then the exit button.
  QWidget* order[] = {Text7_, Command9_,  Command10_, Command4_, Command3_, Command6_, Command5_,
                      Text8_, Command11_, txtTo_[0],  txtTo_[1], Command1_, txtTo_[2], Command7_};
  for (size_t k = 1; k < std::size(order); ++k) setTabOrder(order[k - 1], order[k]);
  BuildDaily();
}

void Form1::BuildGrid() {
  // hodaa(0) moves up under d(0); then every member is placed from the one before it.
  const QRect d0 = Twips(d_[0]), h0 = Twips(hodaa_[0]);
  Place(hodaa_[0], QRect(h0.left(), d0.top() + d0.height(), h0.width(), h0.height()));
  const int columnStep = h0.width() + 25;
  const int rowGap = h0.height() + 50;
  // Member i of an array: member 0's row of the layout, member 0's colours as they stand.
  auto copy = [this](auto* first, const char* array, int i) {
    const auto row = std::find_if(kControls.begin(), kControls.end(), [&](const Control& c) {
      return first->objectName() == QLatin1String(c.name);
    });
    QWidget* w = Make(*row, this);
    w->setObjectName(QString("%1(%2)").arg(array).arg(i));
    w->setPalette(first->palette());
    return static_cast<decltype(first)>(w);
  };
  for (int i = 1; i < kCells; ++i) {
    // One column on from member i - 1, or at member 0's left edge one row down: below
    // member i - 1 by the row gap and the day box's height (d and dh are equally high;
    // the note steps by the day box, not by itself).
    auto place = [&](QWidget* w, QWidget* previous, QWidget* first) {
      const QRect p = Twips(previous);
      const int down = p.top() + rowGap + Twips(d_[i - 1]).height();
      Place(w, i % 7 ? p.translated(columnStep, 0)
                     : QRect(QPoint(Twips(first).left(), down), p.size()));
    };
    place(d_[i] = copy(d_[0], "d", i), d_[i - 1], d_[0]);
    place(dh_[i] = copy(dh_[0], "dh", i), dh_[i - 1], dh_[0]);
    place(hodaa_[i] = copy(hodaa_[0], "hodaa", i), hodaa_[i - 1], hodaa_[0]);
  }
  for (int k = 0; k < 7; ++k) {
    const QRect t = Twips(label1_[k]);
    Place(label1_[k], QRect(Twips(d_[k]).left(), t.top(), Twips(hodaa_[k]).width(), t.height()));
  }
  // The day number stays readable where the day box and the Hebrew-day box overlap.
  for (int i = 0; i < kCells; ++i) d_[i]->raise();
  // The notes take the clicks, the wheel and the tooltips of their cells.
  for (QLabel* h : hodaa_) h->installEventFilter(this);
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

template <class Action>
void Form1::Run(Action action) {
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
      if (!c.d.empty()) {
        const QString note = Q(NoteOnOneLine(c.hodaa));
        name = Q(DateText(MakeDate(m.state.CurYear, m.state.CurMonth, LeadingNumber(c.d)))) + ", " +
               Q(c.dh) + ", " + note;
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

void Form1::HighlightText(QLineEdit* box) {
  box->setSelection(0, static_cast<int>(box->text().size()));
}

void Form1::Open(const std::string& address) {
  // A fixed address through the desktop's URL handling: no shell, no command line.
  const QUrl url(Q(address));
  if (open_(url)) return;
  // Nothing could open it: say so, and give the address to copy into a browser.
  auto* box =
      new QMessageBox(QMessageBox::Information, QString(),
                      QString::fromUtf8("לא נמצאה תוכנה שתפתח את הקישור. אפשר להעתיק את הכתובת:") +
                          "\n\n" + url.toDisplayString(),
                      QMessageBox::Ok, this);
  box->setObjectName("NoBrowser");
  box->setTextFormat(Qt::PlainText);
  box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

void Form1::ShowToday() {
  Run([this] { model_.Today_Click(); });
}

void Form1::Print() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageLayout(MonthPageLayout());
  // A name with no slash in it: Qt offers it as the file name when printing to a file.
  printer.setDocName(DefaultPdfName(model_));
  QPrintDialog dialog(&printer, this);
  dialog.setObjectName("PrintDialog");
  if (dialog.exec() != QDialog::Accepted) return;
  if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
    // To a file: written whole, like Ctrl+S, instead of by the printer straight into it.
    const QString file = printer.outputFileName();
    if (const auto error = WriteMonthPdf(file, model_, inks_, printer.pageLayout()))
      ShowWriteFailure(this, file, *error);
    return;
  }
  QPainter p;
  if (!p.begin(&printer)) return;
  PaintMonthPage(p, QRectF(0, 0, printer.width(), printer.height()), model_, inks_);
  p.end();
}

void Form1::SavePdf() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
  QFileDialog dialog(this, QString::fromUtf8("שמירת החודש כקובץ PDF"),
                     QDir(folder).filePath(DefaultPdfName(model_)), QString::fromUtf8("PDF (*.pdf)"));
  dialog.setObjectName("PdfDialog");
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix("pdf");
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const QString file = dialog.selectedFiles().first();
  if (const auto error = WriteMonthPdf(file, model_, inks_)) ShowWriteFailure(this, file, *error);
}

QMenu* Form1::WindowMenu() {
  auto* menu = new QMenu(this);
  menu->setObjectName("WindowMenu");
  // Hebrew menus read right to left: the shortcut column on the left, nothing clipped.
  menu->setLayoutDirection(Qt::RightToLeft);
  menu->addActions(actions());
  menu->setAttribute(Qt::WA_DeleteOnClose);
  return menu;
}

void Form1::contextMenuEvent(QContextMenuEvent* event) {
  // From the Menu key the menu opens at the focused control, not where the pointer is.
  QPoint at = event->globalPos();
  if (event->reason() == QContextMenuEvent::Keyboard) {
    QWidget* f = QApplication::focusWidget();
    if (f && isAncestorOf(f)) at = f->mapToGlobal(f->rect().center());
  }
  WindowMenu()->exec(at);
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
  if (DayEvent(watched, event)) return true;
  switch (event->type()) {
    case QEvent::FocusIn:
      if (watched == Text7_ || watched == Text8_) {
        auto* box = static_cast<QLineEdit*>(watched);
        HighlightText(box);
        // A click places the cursor after the focus arrives; select again once it has.
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason)
          QMetaObject::invokeMethod(
              this, [this, box] { HighlightText(box); }, Qt::QueuedConnection);
      }
      break;
    case QEvent::KeyPress:
      // Enter on a focused button presses it, as Space does.
      if (auto* b = qobject_cast<QPushButton*>(watched)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && !key->isAutoRepeat()) {
          b->click();
          return true;
        }
      }
      break;
    case QEvent::MouseButtonPress:
      if (watched == Label7_ || watched == Label8_ || watched == Label11_) {
        const bool leftButton = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        pressedLink_ = leftButton ? static_cast<QWidget*>(watched) : nullptr;
      }
      break;
    case QEvent::MouseButtonRelease:
      if (watched == Label7_ || watched == Label8_ || watched == Label11_) {
        // A link opens on the release of the left button over the link it went down on.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        auto* link = static_cast<QWidget*>(watched);
        const bool over = link->rect().contains(mouse->position().toPoint());
        const bool mine = pressedLink_ == link && mouse->button() == Qt::LeftButton;
        if (mouse->button() == Qt::LeftButton) pressedLink_ = nullptr;
        if (mine && over) Open(watched == Label8_ ? site_.calendar : site_.home);
      }
      break;
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

void Form1::BuildDaily() {
  focusRing_ = new FocusRing(this);
  focusRing_->SetColor(inks_.outline);
  panel_ = new DayPanel(this);
  panel_->SetInks(inks_);
  connect(panel_, &DayPanel::placeRequested, this, &Form1::ChoosePlace);
  if (times_ && times_.turn) {
    turn_ = new QTimer(this);
    turn_->setObjectName("TimesTurn");
    turn_->setSingleShot(true);
    // A coarse timer may fire minutes late over hours; sunset is to the second.
    turn_->setTimerType(Qt::PreciseTimer);
    connect(turn_, &QTimer::timeout, this, &Form1::RefreshTimes);
  }
  auto* toggle = new QAction(QString::fromUtf8("פרטי היום"), this);
  toggle->setObjectName("ToggleDayPanel");
  toggle->setCheckable(true);
  toggle->setChecked(panelShown_);
  toggle->setShortcut(QKeySequence(Qt::Key_F9));
  toggle->setShortcutContext(Qt::WindowShortcut);
  connect(toggle, &QAction::toggled, this, &Form1::SetDayPanelShown);
  addAction(toggle);

  // Names for screen readers, saying what each control does, and tooltips on the tools.
  struct Named {
    QWidget* w;
    const char* name;
    const char* tip;  // nullptr: the name is tip enough, or no tip
  };
  const Named named[] = {
      {Command3_, "חודש הבא", "חודש הבא (Page Down)"},
      {Command4_, "חודש קודם", "חודש קודם (Page Up)"},
      {Command5_, "שנה הבאה", "נובמבר של השנה הבאה (Ctrl+Page Down)"},
      {Command6_, "שנה קודמת", "נובמבר של השנה הקודמת (Ctrl+Page Up)"},
      {Command10_, "חזרה לשנה הנוכחית", "חזרה לשנה הנוכחית (Ctrl+Home)"},
      {Text7_, "שנה להצגה", "שנה בין 1601 ל־2230"},
      {Command9_, "הצגת השנה שהוקלדה", nullptr},
      {Text8_, "תאריך להמרה", "תאריך לועזי יום/חודש/שנה, או תאריך עברי"},
      {Command11_, "המרת התאריך", nullptr},
      {Label16_, "התאריך המומר", nullptr},
      {txtTo_[0], "תאריך התחלה", "תאריך יום/חודש/שנה"},
      {txtTo_[1], "תאריך סיום", "תאריך יום/חודש/שנה"},
      {Command1_, "חישוב מספר הימים", nullptr},
      {txtTo_[2], "מספר הימים", nullptr},
      {Command7_, "סיום התוכנית", nullptr},
      {Label8_, "הסברים על הלוח העברי", nullptr},
      {Label7_, "אתר פלדורי", nullptr},
      {Label11_, "אתר הלוח", nullptr},
      {Image1_, "תמונת לוח שנה", nullptr},
  };
  for (const Named& n : named) {
    n.w->setAccessibleName(QString::fromUtf8(n.name));
    if (n.tip) n.w->setToolTip(QString::fromUtf8(n.tip));
  }
  // The links take the focus from the keyboard; Enter, Space and a screen reader's press
  // open them.
  for (QLabel* l : {Label8_, Label7_, Label11_}) {
    const bool calendar = l == Label8_;
    l->setToolTip(Q(calendar ? site_.calendar : site_.home));
    connect(static_cast<LinkLabel*>(l), &LinkLabel::activated, this,
            [this, calendar] { Open(calendar ? site_.calendar : site_.home); });
  }
}

int Form1::CellOf(const QObject* w) const {
  for (int i = 0; i < kCells; ++i)
    if (w == d_[i] || w == dh_[i] || w == hodaa_[i]) return i;
  return -1;
}

double Form1::MinimumZoom() const {
  // The least zoom at which the notes' letters are still 8 pixels high; a desktop font
  // set larger than the usual 9 points raises it in proportion.
  constexpr double kNotePoints = 8.25, kLeastNotePixels = 8, kUsualDesktopPoints = 9;
  const double notePixels = kNotePoints * logicalDpiY() / 72.0;
  const double desktop = QApplication::font().pointSizeF();
  return kLeastNotePixels / notePixels * std::max(1.0, desktop / kUsualDesktopPoints);
}

void Form1::SetMinimum() {
  const double panel = panelShown_ ? DayPanel::kWidthTwips * logicalDpiX() / 1440.0 : 0;
  const double z = MinimumZoom();
  setMinimumSize(qCeil((DesignSize().width() + panel) * z), qCeil(DesignSize().height() * z));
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
}

void Form1::ItemsChanged() {
  dayDrawing_ = ~0u;  // the marks as for a new grid
  RepaintDay();
}

void Form1::SetPlace(std::string place) {
  place_ = std::move(place);
  RefreshTimes();
}

Day Form1::DayOf(Date d, bool withTimes) const {
  DayInputs in;  // as kept in Israel, the days by law included
  in.shown = &model_;
  in.own = own_;
  if (withTimes && times_) in.times = times_.at(place_);
  return BuildDay(d, in);
}

void Form1::RefreshTimes() {
  if (!panel_ || !times_) return;
  const Day day = DayOf(model_.chosen, true);
  std::string times = times_.text(day, model_.ClockNow());
  if (times != panel_->times() || day.date != panel_->day().date) panel_->Show(day, std::move(times));
  ArmTimesTurn();
}

void Form1::ArmTimesTurn() {
  if (!turn_) return;
  const LocalDateTime now = model_.ClockNow();
  const std::int64_t at = UtcSeconds(now);
  // The clock's next midnight at the latest, where the clock's day changes: nothing on the
  // panel need change then, but the timer starts afresh from the clock each day.
  std::int64_t next = UtcSeconds({AddDays(1, now.date), std::chrono::seconds(0)});
  if (const auto change = times_.turn(panel_->day(), now)) next = std::min(next, *change);
  // The clock reads whole seconds, so the moment is never reached early.
  turn_->start(std::chrono::milliseconds(std::max<std::int64_t>(next - at, 0) * 1000));
}

// A city or a typed place; the one chosen is kept by the caller's settings.
void Form1::ChoosePlace() {
  if (!times_ || places_.empty()) return;  // no times to show: no place to choose
#ifdef LUACH_HAVE_TIMES
  PlaceDialog dialog(places_, place_, this);
  if (dialog.exec() == QDialog::Accepted) SetPlace(dialog.placeText());
#endif
}

void Form1::RepaintDay() {
  const WindowModel& m = model_;
  const bool newGrid = m.drawings != dayDrawing_;
  dayDrawing_ = m.drawings;
  if (newGrid) setWindowTitle(Q(WindowTitle(m.state.CurMonth, m.state.CurYear)));
  if (panel_ && (newGrid || panel_->day().date != m.chosen || !panel_->filled())) {
    const Day day = DayOf(m.chosen, true);
    panel_->Show(day, times_ ? times_.text(day, m.ClockNow()) : std::string());
    ArmTimesTurn();
  }
  if (!overlay_) return;
  if (newGrid) {
    for (int i = 0; i < kCells; ++i) {
      const Cell& c = m.grid.cells[i];
      // An empty cell is no day to choose: it takes no focus.
      const Qt::FocusPolicy policy = c.d.empty() ? Qt::NoFocus : Qt::ClickFocus;
      if (d_[i]->focusPolicy() != policy)
        d_[i]->setFocusPolicy(policy), dh_[i]->setFocusPolicy(policy);
      marked_[i] = false;
      if (c.d.empty()) continue;
      marked_[i] = HasHiddenItem(
          DayOf(MakeDate(m.state.CurYear, m.state.CurMonth, LeadingNumberOfDigits(c.d)), false));
    }
  }
  overlay_->SetMarks(m.ChosenCell(), marked_);
}

bool Form1::DayEvent(QObject* watched, QEvent* event) {
  const int cell = CellOf(watched);
  switch (event->type()) {
    case QEvent::ShortcutOverride: {
      // Ctrl+Home is the current year even inside a text box; Home is the current year
      // outside the boxes one types into (the day cells are read only).
      const auto* key = static_cast<QKeyEvent*>(event);
      auto* box = qobject_cast<QLineEdit*>(watched);
      if (box && key->key() == Qt::Key_Home &&
          (key->modifiers() == Qt::ControlModifier ||
           (key->modifiers() == Qt::NoModifier && box->isReadOnly())))
        return true;
      return false;
    }
    case QEvent::ContextMenu:
      // A text box's own edit menu, right to left like the window's.
      if (auto* box = qobject_cast<QLineEdit*>(watched); box && cell < 0) {
        const auto* e = static_cast<QContextMenuEvent*>(event);
        QMenu* menu = box->createStandardContextMenu();
        menu->setLayoutDirection(Qt::RightToLeft);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(e->reason() == QContextMenuEvent::Keyboard
                        ? box->mapToGlobal(box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center())
                        : e->globalPos());
        return true;
      }
      return false;
    case QEvent::KeyPress: {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (cell < 0 || key->modifiers() & ~Qt::KeypadModifier) return false;
      // The grid's columns run Sunday to Saturday from the left: right is the next day.
      long days = 0;
      switch (key->key()) {
        case Qt::Key_Right: days = 1; break;
        case Qt::Key_Left: days = -1; break;
        case Qt::Key_Down: days = 7; break;
        case Qt::Key_Up: days = -7; break;
        default: return false;
      }
      Run([this, days] { model_.MoveChosen(days); });
      if (const int now = model_.ChosenCell(); now >= 0) d_[now]->setFocus(Qt::OtherFocusReason);
      return true;
    }
    case QEvent::MouseButtonPress:
      if (cell >= 0 && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        Run([this, cell] { model_.ChooseCell(cell); });
        if (model_.ChosenCell() == cell) d_[cell]->setFocus(Qt::MouseFocusReason);
        return watched == hodaa_[cell];
      }
      return false;
    case QEvent::Wheel: {
      if (cell < 0) return false;
      // A notch (120 eighths of a degree) a month: up is back in time, as a page turns.
      wheel_ += static_cast<QWheelEvent*>(event)->angleDelta().y();
      while (wheel_ >= 120 || wheel_ <= -120) {
        QPushButton* b = wheel_ > 0 ? Command4_ : Command3_;
        wheel_ += wheel_ > 0 ? -120 : 120;
        if (b->isVisibleTo(this)) b->click();
      }
      return true;
    }
    case QEvent::ToolTip:
      if (cell >= 0 && !model_.grid.cells[cell].d.empty()) {
        const Date day = MakeDate(model_.state.CurYear, model_.state.CurMonth,
                                  LeadingNumberOfDigits(model_.grid.cells[cell].d));
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(),
                           Q(ToolTipText(DayOf(day, false))),
                           static_cast<QWidget*>(watched));
        return true;
      }
      return false;
    default:
      return false;
  }
}

}  // namespace luach
