// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/form1.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPixmapCache>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QShortcut>
#include <QStandardPaths>
#include <QUrl>

#include "core/text_number.h"
#include "core/version.h"
#include "view/fit_text.h"
#include "view/month_page.h"
#include "view/write_failure.h"

namespace luach {

namespace {

QString Q(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
QColor ToQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

// Setting a text relayouts the control even when the text is the same.
template <class W>
void SetText(W* w, const QString& text) {
  if (w->text() != text) w->setText(text);
}

// A control's font at zoom 1; Layout() scales it with the window.
void SetFont(QWidget* w, const char* family, double points, bool bold = false) {
  w->setProperty("points", points);
  w->setFont(LuachFont(family, points, bold));
}

void SetColor(QWidget* w, QPalette::ColorRole role, const QColor& c) {
  if (w->palette().color(role) == c) return;
  QPalette p = w->palette();
  p.setColor(role, c);
  w->setPalette(p);
}

// A background and the text on it in one palette change: each change makes Qt work out the
// window's opaque area again.
void SetColors(QWidget* w, QPalette::ColorRole back, const QColor& b, QPalette::ColorRole text,
               const QColor& t) {
  const QPalette& now = w->palette();
  if (now.color(back) == b && now.color(text) == t) return;
  QPalette p = now;
  p.setColor(back, b);
  p.setColor(text, t);
  w->setPalette(p);
}

// The most letters a text box holds. Qt keeps a box's undo steps, one for each letter that
// typing over a selection removes, and keeps the room they took after they are dropped: a
// long text pasted and typed over would hold a megabyte in that box for the window's life.
// No year, date or day count the boxes read comes near this length.
constexpr int kBoxLetters = 256;

// The style keeps a picture of every button at every size it has painted it at, up to 10 MiB
// by default, and each zoom a resize passes through brings a new set. One zoom's set stays
// under a megabyte even at the largest window; this bound keeps it and a few before it.
constexpr int kPixmapCacheKiB = 2048;

// A small calendar page, drawn without text so that painting it loads no font: the
// picture beside the site link.
QPixmap CalendarPicture(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  const QRectF page(size * 0.08, size * 0.1, size * 0.84, size * 0.82);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(128, 0, 0));
  p.drawRect(page);
  p.setBrush(Qt::white);
  const double cell = page.width() / 7;
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 7; ++col)
      p.drawRect(QRectF(page.left() + col * cell + 1,
                        page.top() + page.height() * 0.3 + row * cell + 1, cell - 2, cell - 2));
  p.setBrush(QColor(255, 200, 200));
  p.drawRect(QRectF(page.left() + 6 * cell + 1, page.top() + page.height() * 0.3 + 1, cell - 2,
                    3 * cell - 2));
  return pixmap;
}

}  // namespace

void Form1::InstallFonts() {
  static bool done = false;
  if (done) return;
  done = true;
  // Hebrew fonts from Debian's culmus package, then DejaVu, which also has Hebrew.
  QFont::insertSubstitutions(kSans, {"Miriam CLM", "Nachlieli CLM", "DejaVu Sans"});
  QFont::insertSubstitutions(kSerif, {"Frank Ruehl CLM", "David CLM", "DejaVu Serif"});
}

Form1::Form1(Options options, QWidget* parent)
    : QWidget(parent),
      model_(std::move(options.clock), std::move(options.convert)),
      site_(std::move(options.site)),
      quit_(options.quit ? std::move(options.quit)
                         : std::function<void()>([] { QApplication::quit(); })),
      open_(options.open ? std::move(options.open)
                         : std::function<bool(const QUrl&)>(
                               [](const QUrl& url) { return QDesktopServices::openUrl(url); })) {
  InstallFonts();
  if (QPixmapCache::cacheLimit() > kPixmapCacheKiB) QPixmapCache::setCacheLimit(kPixmapCacheKiB);
  Build();
}

QRect Form1::Twips(const QWidget* w) { return w->property("twips").toRect(); }

QSize Form1::DesignSize() const {
  return {qRound(11655 * logicalDpiX() / 1440.0), qRound(8490 * logicalDpiY() / 1440.0)};
}

void Form1::Place(QWidget* w, int left, int top, int width, int height) {
  w->setProperty("twips", QRect(left, top, width, height));
  // Controls inside a frame sit relative to the frame, which is already centred.
  const QPointF origin = w->parentWidget() == this ? origin_ : QPointF();
  const double x = zoom_ * w->logicalDpiX() / 1440.0, y = zoom_ * w->logicalDpiY() / 1440.0;
  w->setGeometry(qRound(origin.x() + left * x), qRound(origin.y() + top * y), qRound(width * x),
                 qRound(height * y));
}

void Form1::Place(QWidget* w, const QRect& t) {
  Place(w, t.left(), t.top(), t.width(), t.height());
}

void Form1::Layout() {
  // One zoom for width and height keeps the proportions; the rest of the window is shared
  // out evenly on both sides.
  const QSize design = DesignSize();
  zoom_ = std::min(double(width()) / design.width(), double(height()) / design.height());
  origin_ =
      QPointF((width() - design.width() * zoom_) / 2, (height() - design.height() * zoom_) / 2);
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
  for (QLineEdit* e : txtTo_) SetColor(e, QPalette::Text, inks_.dayCount);
  SetColor(Label16_, QPalette::Window, inks_.conversionBack);
  SetColor(Label16_, QPalette::WindowText, inks_.conversion);
  for (int i = 0; i < kCells; ++i) {
    if (!d_[i]) continue;
    SetColor(dh_[i], QPalette::Text, inks_.HebrewDay(dh_[i]->palette().color(QPalette::Base)));
    SetColor(hodaa_[i], QPalette::WindowText,
             inks_.Note(hodaa_[i]->palette().color(QPalette::Window)));
  }
}

void Form1::changeEvent(QEvent* event) {
  // A new desktop palette: the texts take their colours anew.
  if (event->type() == QEvent::ApplicationPaletteChange) ApplyInks();
  QWidget::changeEvent(event);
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
  setMinimumSize(DesignSize() * 0.6);

  auto label = [&](QWidget* parent, const char* name, const QString& text, Qt::Alignment align,
                   int l, int t, int w, int h) {
    auto* lab = new QLabel(text, parent);
    lab->setObjectName(name);
    SetFont(lab, kSans, 8.25);
    // Absolute: Hebrew text is laid out right to left, where a plain AlignRight would be
    // read as "trailing" and land on the left.
    lab->setAlignment(align | Qt::AlignTop | Qt::AlignAbsolute);
    lab->setWordWrap(true);
    lab->setTextFormat(Qt::PlainText);  // every text is plain: no guessing at markup
    Place(lab, l, t, w, h);
    return lab;
  };
  auto button = [&](QWidget* parent, const char* name, const QString& text, int l, int t, int w,
                    int h) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    SetFont(b, kSans, 8.25);
    b->installEventFilter(this);
    Place(b, l, t, w, h);
    return b;
  };
  auto box = [&](QWidget* parent, const char* name, int l, int t, int w, int h) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaxLength(kBoxLetters);
    SetFont(e, kSans, 8.25);
    e->installEventFilter(this);
    Place(e, l, t, w, h);
    return e;
  };
  const Qt::Alignment left = Qt::AlignLeft, right = Qt::AlignRight, centre = Qt::AlignHCenter;
  const QColor darkRed(128, 0, 0);

  // Header, from the layout the printed page shares.
  std::array<QLabel*, kHeaderLabels> header{};
  for (int k = 0; k < kHeaderLabels; ++k) {
    const HeaderLabel& h = kHeader[k];
    header[k] = label(this, h.name, h.caption ? QString::fromUtf8(h.caption) : QString(), h.align,
                      h.twips.left(), h.twips.top(), h.twips.width(), h.twips.height());
    if (h.points != 8.25) SetFont(header[k], kSans, h.points);
    if (h.color.isValid()) SetColor(header[k], QPalette::WindowText, h.color);
  }
  Text1_ = header[0];
  Text4_ = header[1];
  txtPesach_ = header[2];
  txtT_ = header[4];
  Text3_ = header[7];
  Text5_ = header[8];
  Label3_1_ = header[9];
  SetText(Text5_, Q(model_.grid.Text5));
  SetText(Label3_1_, Q(model_.grid.Label3_1));

  // Year and month controls.
  auto* range =
      label(this, "Label15", QString::fromUtf8("משנת  1601 ועד 2230"), centre, 480, 600, 975, 495);
  SetColor(range, QPalette::WindowText, QColor(255, 0, 0));
  auto* frame1 = new QGroupBox(this);
  frame1->setObjectName("Frame1");
  Place(frame1, 480, 1080, 855, 2055);
  Command9_ = button(frame1, "Command9", QString::fromUtf8("שנה"), 120, 240, 615, 375);
  Text7_ = box(frame1, "Text7", 120, 720, 615, 285);
  Command10_ = button(frame1, "Command10", "", 120, 1560, 615, 375);
  Command3_ = button(this, "Command3", "+", 10800, 1080, 615, 375);
  SetFont(label(this, "Label9", QString::fromUtf8("חודש"), centre, 10800, 1440, 615, 255), kSans,
          12, true);
  Command4_ = button(this, "Command4", "-", 10800, 1755, 615, 375);
  Command5_ = button(this, "Command5", "+", 10800, 2520, 615, 375);
  SetFont(label(this, "Label10", QString::fromUtf8("שנה"), centre, 10800, 2880, 615, 255), kSans,
          12, true);
  Command6_ = button(this, "Command6", "-", 10800, 3195, 615, 375);
  for (QPushButton* b : {Command3_, Command4_, Command5_, Command6_}) SetFont(b, kSans, 13.5);
  Command7_ = button(this, "Command7", QString::fromUtf8("סיום"), 480, 7560, 855, 375);

  // Day count.
  label(this, "Label4", QString::fromUtf8("חישוב מספר ימים מתאריך"), right, 7680, 7680, 2055, 255);
  txtTo_[0] = box(this, "txtTo(0)", 6600, 7680, 975, 285);
  label(this, "Label13", "d/m/yyyy", centre, 6600, 7920, 975, 255);
  label(this, "Label5", QString::fromUtf8("עד"), right, 6120, 7680, 375, 255);
  txtTo_[1] = box(this, "txtTo(1)", 5040, 7680, 975, 285);
  label(this, "Label12", "d/m/yyyy", centre, 5040, 7920, 975, 255);
  Command1_ = button(this, "Command1", "=", 4320, 7680, 615, 255);
  // In the Hebrew fonts "=" is a short dash pair that shrinks to a dot at the labels' size on
  // a button this low; DejaVu's wide bars at the size of the other sign buttons stay clear.
  Command1_->setProperty("points", 13.5);
  Command1_->setFont(QFont(QStringLiteral("DejaVu Sans"), 13));
  txtTo_[2] = box(this, "txtTo(2)", 3000, 7650, 1095, 285);
  label(this, "Label6", QString::fromUtf8("ימים"), right, 2400, 7680, 495, 255);
  for (QLineEdit* e : txtTo_) {
    e->setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    SetColor(e, QPalette::Base, QColor(255, 255, 128));
  }

  // Conversion.
  auto* frame2 = new QGroupBox(QString::fromUtf8("המרת תאריך"), this);
  frame2->setObjectName("Frame2");
  SetFont(frame2, kSans, 8.25);
  frame2->setLayoutDirection(Qt::RightToLeft);
  Place(frame2, 10080, 4320, 1335, 1815);
  Text8_ = box(frame2, "Text8", 120, 240, 1095, 285);
  Command11_ = button(frame2, "Command11", QString::fromUtf8("חשב"), 120, 600, 1095, 375);
  Label16_ = label(frame2, "Label16", "", centre, 120, 1080, 1095, 615);
  Label16_->setAutoFillBackground(true);

  // Links.
  Label8_ = label(this, "Label8", QString::fromUtf8("הסברים על הלוח העברי"), right, 9960, 6480,
                  1575, 495);
  Label7_ = label(this, "Label7", QString::fromUtf8("מוזמנים לבקר באתר פלדורי"), right, 9960, 7080,
                  1575, 495);
  Label11_ = label(this, "Label11", Q(site_.caption), left, 10080, 7560, 1575, 495);
  for (QLabel* l : {Label8_, Label7_, Label11_}) {
    SetFont(l, kSans, 9.75);
    QFont f = l->font();
    f.setUnderline(true);
    l->setFont(f);
    SetColor(l, QPalette::WindowText, QColor(0, 0, 255));
    l->installEventFilter(this);
  }
  Label7_->setCursor(Qt::PointingHandCursor);
  Label11_->setCursor(Qt::PointingHandCursor);
  Image1_ = new QLabel(this);
  Image1_->setObjectName("Image1");
  Place(Image1_, 11040, 7560, 495, 495);
  label(this, "Label14", QStringLiteral("Ver . ") + kVersion, left, 10680, 8040, 855, 255);

  // Weekday headings.
  for (int k = 0; k < 7; ++k) {
    label1_[k] = label(this, qPrintable(QString("label1(%1)").arg(k)),
                       Q(kWeekdayLetters[k]), centre, 0, 600, 0, 375);
    SetFont(label1_[k], kSans, 13.5);
  }

  // The first cell; the others are copies of it (BuildGrid).
  d_[0] = box(this, "d(0)", 1800, 1080, 435, 300);
  dh_[0] = box(this, "dh(0)", 2115, 1080, 795, 300);
  hodaa_[0] = label(this, "hodaa(0)", "", right, 1800, 1440, 1110, 735);
  for (QLineEdit* e : {d_[0], dh_[0]}) {
    e->setFrame(false);
    e->setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    SetFont(e, kSans, 9.75, true);
    e->setFocusPolicy(Qt::ClickFocus);
    e->setTextMargins(0, 0, 0, 0);
  }
  SetColor(d_[0], QPalette::Text, darkRed);
  dh_[0]->setLayoutDirection(Qt::RightToLeft);
  SetFont(hodaa_[0], kSerif, 8.25);
  hodaa_[0]->setAutoFillBackground(true);
  SetColor(hodaa_[0], QPalette::Window, QGuiApplication::palette().color(QPalette::Base));
  ApplyInks();

  // Events.
  connect(Command3_, &QPushButton::clicked, this,
          [this] { Run([this] { model_.Command3_Click(); }); });
  connect(Command4_, &QPushButton::clicked, this,
          [this] { Run([this] { model_.Command4_Click(); }); });
  connect(Command5_, &QPushButton::clicked, this,
          [this] { Run([this] { model_.Command5_Click(); }); });
  connect(Command6_, &QPushButton::clicked, this,
          [this] { Run([this] { model_.Command6_Click(); }); });
  connect(Command10_, &QPushButton::clicked, this,
          [this] { Run([this] { model_.Command10_Click(); }); });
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
      if (target->isVisibleTo(target->parentWidget())) target->click();
    });
  };
  key(QKeySequence(Qt::Key_PageDown), Command3_);
  key(QKeySequence(Qt::Key_PageUp), Command4_);
  key(QKeySequence(Qt::CTRL | Qt::Key_PageDown), Command5_);
  key(QKeySequence(Qt::CTRL | Qt::Key_PageUp), Command6_);
  key(QKeySequence(Qt::Key_Home), Command10_);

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

  // Tab order: the year box and its buttons, the month and year buttons, the conversion,
  // the day count, then the exit button.
  QWidget* order[] = {Text7_, Command9_,  Command10_, Command4_, Command3_, Command6_, Command5_,
                      Text8_, Command11_, txtTo_[0],  txtTo_[1], Command1_, txtTo_[2], Command7_};
  for (size_t k = 1; k < std::size(order); ++k) setTabOrder(order[k - 1], order[k]);
}

void Form1::BuildGrid() {
  // hodaa(0) moves up under d(0); then every member is placed from the one before it.
  const QRect h0 = Twips(hodaa_[0]);
  Place(hodaa_[0], h0.left(), Twips(d_[0]).top() + Twips(d_[0]).height(), h0.width(), h0.height());
  const int columnStep = h0.width() + 25;
  const int rowGap = h0.height() + 50;
  auto copyLineEdit = [this](QLineEdit* from, int i, const char* kind) {
    auto* e = new QLineEdit(this);
    e->setObjectName(QString("%1(%2)").arg(kind).arg(i));
    e->setFrame(false);
    e->setMaxLength(from->maxLength());
    e->setAlignment(from->alignment());
    e->setProperty("points", from->property("points"));
    e->setFont(from->font());
    e->setPalette(from->palette());
    e->setLayoutDirection(from->layoutDirection());
    e->setFocusPolicy(from->focusPolicy());
    e->setTextMargins(from->textMargins());
    e->installEventFilter(this);
    return e;
  };
  for (int i = 1; i < kCells; ++i) {
    d_[i] = copyLineEdit(d_[0], i, "d");
    dh_[i] = copyLineEdit(dh_[0], i, "dh");
    auto* h = new QLabel(this);
    h->setObjectName(QString("hodaa(%1)").arg(i));
    h->setProperty("points", hodaa_[0]->property("points"));
    h->setFont(hodaa_[0]->font());
    h->setAlignment(hodaa_[0]->alignment());
    h->setWordWrap(true);
    h->setTextFormat(Qt::PlainText);
    h->setAutoFillBackground(true);
    h->setPalette(hodaa_[0]->palette());
    h->setContentsMargins(hodaa_[0]->contentsMargins());
    hodaa_[i] = h;
    const QRect pd = Twips(d_[i - 1]), pdh = Twips(dh_[i - 1]), ph = Twips(hodaa_[i - 1]);
    if (i % 7 != 0) {
      Place(d_[i], pd.left() + columnStep, pd.top(), pd.width(), pd.height());
      Place(dh_[i], pdh.left() + columnStep, pdh.top(), pdh.width(), pdh.height());
      Place(h, ph.left() + columnStep, ph.top(), ph.width(), ph.height());
    } else {
      Place(d_[i], Twips(d_[0]).left(), pd.top() + rowGap + pd.height(), pd.width(), pd.height());
      Place(dh_[i], Twips(dh_[0]).left(), pdh.top() + rowGap + pdh.height(), pdh.width(),
            pdh.height());
      Place(h, Twips(hodaa_[0]).left(), ph.top() + rowGap + pd.height(), ph.width(), ph.height());
    }
  }
  for (int k = 0; k < 7; ++k) {
    const QRect t = Twips(label1_[k]);
    Place(label1_[k], Twips(d_[k]).left(), t.top(), Twips(hodaa_[k]).width(), t.height());
  }
  // The day number stays readable where the day box and the Hebrew-day box overlap.
  for (int i = 0; i < kCells; ++i) d_[i]->raise();
  Layout();
}

void Form1::Form1_Load() {
  BuildGrid();
  model_.Form1_Load();
  Repaint();
}

template <class Action>
void Form1::Run(Action action) {
  action();
  Repaint();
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
      // Each text takes its colour with its background.
      const QColor dBack = ToQColor(c.dColor), dhBack = ToQColor(c.dhColor),
                   noteBack = ToQColor(c.hodaaColor);
      SetColor(d_[i], QPalette::Base, dBack);
      SetColors(dh_[i], QPalette::Base, dhBack, QPalette::Text, inks_.HebrewDay(dhBack));
      SetColors(hodaa_[i], QPalette::Window, noteBack, QPalette::WindowText, inks_.Note(noteBack));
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
  SetText(Text1_, Q(m.Text1));
  SetText(Text4_, Q(m.Text4));
  SetText(txtPesach_, Q(m.txtPesach));
  SetText(txtT_, Q(m.txtT));
  SetText(Text3_, Q(m.Text3));
  SetText(Text5_, Q(m.grid.Text5));
  SetText(Label3_1_, Q(m.grid.Label3_1));
  Command3_->setVisible(m.grid.Command3Visible);
  Command4_->setVisible(m.grid.Command4Visible);
  SetText(Command10_, Q(m.Command10));
  if (m.Text8 != paintedText8_) Text8_->setText(Q(paintedText8_ = m.Text8));
  SetText(Label16_, Q(m.Label16));
  for (int k = 0; k < 3; ++k)
    if (m.txtTo[k] != paintedTxtTo_[k]) txtTo_[k]->setText(Q(paintedTxtTo_[k] = m.txtTo[k]));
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

void Form1::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  menu.setObjectName("WindowMenu");
  menu.addActions(actions());
  menu.exec(event->globalPos());
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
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
    case QEvent::ShortcutOverride:
      // A text box would take Home for its cursor; in this window Home is the current
      // year wherever the focus is (Shift+Home still selects within the box).
      if (qobject_cast<QLineEdit*>(watched)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Home && key->modifiers() == Qt::NoModifier) return true;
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

}  // namespace luach
