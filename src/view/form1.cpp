#include "view/form1.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QUrl>

#include "core/text_number.h"

namespace luach {

namespace {

const char* const kSans = "MS Sans Serif";
const char* const kSerif = "MS Serif";

QString Q(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
QColor ToQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

// Setting a text relayouts the control even when the text is the same.
template <class W>
void SetText(W* w, const QString& text) {
  if (w->text() != text) w->setText(text);
}

QFont Font(const char* family, double points, bool bold = false) {
  QFont f(family);
  f.setPointSizeF(points);
  f.setBold(bold);
  return f;
}

void SetColor(QWidget* w, QPalette::ColorRole role, const QColor& c) {
  if (w->palette().color(role) == c) return;
  QPalette p = w->palette();
  p.setColor(role, c);
  w->setPalette(p);
}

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
                         : std::function<void()>([] { QApplication::quit(); })) {
  InstallFonts();
  Build();
}

QRect Form1::Twips(const QWidget* w) { return w->property("twips").toRect(); }

void Form1::Place(QWidget* w, int left, int top, int width, int height) {
  w->setProperty("twips", QRect(left, top, width, height));
  const double x = w->logicalDpiX() / 1440.0, y = w->logicalDpiY() / 1440.0;
  w->setGeometry(qRound(left * x), qRound(top * y), qRound(width * x), qRound(height * y));
}

void Form1::Build() {
  setObjectName("Form1");
  setWindowTitle(QString());
  setWindowIcon(QIcon(QStringLiteral(":/icons/luach.svg")));
  SetColor(this, QPalette::Window, QColor(224, 224, 224));
  setAutoFillBackground(true);
  resize(qRound(11655 * logicalDpiX() / 1440.0), qRound(8490 * logicalDpiY() / 1440.0));

  const QFont sans = Font(kSans, 8.25);
  auto label = [&](QWidget* parent, const char* name, const QString& text, Qt::Alignment align,
                   int l, int t, int w, int h) {
    auto* lab = new QLabel(text, parent);
    lab->setObjectName(name);
    lab->setFont(sans);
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
    b->setFont(sans);
    Place(b, l, t, w, h);
    return b;
  };
  auto box = [&](QWidget* parent, const char* name, int l, int t, int w, int h) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setFont(sans);
    Place(e, l, t, w, h);
    return e;
  };
  const Qt::Alignment left = Qt::AlignLeft, right = Qt::AlignRight, centre = Qt::AlignHCenter;
  const QColor darkRed(128, 0, 0);

  // Header.
  Text1_ = label(this, "Text1", "", left, 1800, 0, 1215, 375);
  Text1_->setFont(Font(kSans, 13.5));
  SetColor(Text1_, QPalette::WindowText, darkRed);
  Text4_ = label(this, "Text4", "", right, 8880, 0, 1215, 375);
  Text4_->setFont(Font(kSans, 13.5));
  SetColor(Text4_, QPalette::WindowText, QColor(0, 0, 192));
  txtPesach_ = label(this, "txtPesach", "", left, 1800, 360, 855, 255);
  label(this, "Label3(2)", QString::fromUtf8("פסח"), left, 2760, 360, 495, 255);
  txtT_ = label(this, "txtT", "", right, 3240, 360, 1095, 255);
  label(this, "Label3(0)", QString::fromUtf8("ראש השנה"), left, 4440, 360, 1095, 255);
  label(this, "Label2", QString::fromUtf8("ימים"), right, 7440, 360, 495, 255);
  Text3_ = label(this, "Text3", "", left, 8040, 360, 495, 255);
  Text5_ = label(this, "Text5", QString::fromUtf8("סוג"), right, 8040, 360, 1575, 255);
  Label3_1_ = label(this, "Label3(1)", "Label2", left, 9720, 360, 375, 255);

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
  const QFont sign = Font(kSans, 13.5);
  Command3_ = button(this, "Command3", "+", 10800, 1080, 615, 375);
  label(this, "Label9", QString::fromUtf8("חודש"), centre, 10800, 1440, 615, 255)
      ->setFont(Font(kSans, 12, true));
  Command4_ = button(this, "Command4", "-", 10800, 1755, 615, 375);
  Command5_ = button(this, "Command5", "+", 10800, 2520, 615, 375);
  label(this, "Label10", QString::fromUtf8("שנה"), centre, 10800, 2880, 615, 255)
      ->setFont(Font(kSans, 12, true));
  Command6_ = button(this, "Command6", "-", 10800, 3195, 615, 375);
  for (QPushButton* b : {Command3_, Command4_, Command5_, Command6_}) b->setFont(sign);
  Command7_ = button(this, "Command7", QString::fromUtf8("סיום"), 480, 7560, 855, 375);

  // Day count.
  label(this, "Label4", QString::fromUtf8("חישוב מספר ימים מתאריך"), right, 7680, 7680, 2055, 255);
  txtTo_[0] = box(this, "txtTo(0)", 6600, 7680, 975, 285);
  label(this, "Label13", "d/m/yyyy", centre, 6600, 7920, 975, 255);
  label(this, "Label5", QString::fromUtf8("עד"), right, 6120, 7680, 375, 255);
  txtTo_[1] = box(this, "txtTo(1)", 5040, 7680, 975, 285);
  label(this, "Label12", "d/m/yyyy", centre, 5040, 7920, 975, 255);
  Command1_ = button(this, "Command1", "=", 4320, 7680, 615, 255);
  txtTo_[2] = box(this, "txtTo(2)", 3000, 7650, 1095, 285);
  label(this, "Label6", QString::fromUtf8("ימים"), right, 2400, 7680, 495, 255);
  for (QLineEdit* e : txtTo_) {
    e->setAlignment(Qt::AlignRight);
    SetColor(e, QPalette::Base, QColor(255, 255, 128));
  }

  // Conversion.
  auto* frame2 = new QGroupBox(QString::fromUtf8("המרת תאריך"), this);
  frame2->setObjectName("Frame2");
  frame2->setFont(sans);
  frame2->setLayoutDirection(Qt::RightToLeft);
  Place(frame2, 10080, 4320, 1335, 1815);
  Text8_ = box(frame2, "Text8", 120, 240, 1095, 285);
  Command11_ = button(frame2, "Command11", QString::fromUtf8("חשב"), 120, 600, 1095, 375);
  Label16_ = label(frame2, "Label16", "", centre, 120, 1080, 1095, 615);
  Label16_->setAutoFillBackground(true);
  SetColor(Label16_, QPalette::Window, palette().color(QPalette::HighlightedText));

  // Links.
  const QFont link = [] {
    QFont f = Font(kSans, 9.75);
    f.setUnderline(true);
    return f;
  }();
  Label8_ = label(this, "Label8", QString::fromUtf8("הסברים על הלוח העברי"), right, 9960, 6480,
                  1575, 495);
  Label7_ = label(this, "Label7", QString::fromUtf8("מוזמנים לבקר באתר פלדורי"), right, 9960, 7080,
                  1575, 495);
  Label11_ = label(this, "Label11", Q(site_.caption), left, 10080, 7560, 1575, 495);
  for (QLabel* l : {Label8_, Label7_, Label11_}) {
    l->setFont(link);
    SetColor(l, QPalette::WindowText, QColor(0, 0, 255));
    l->installEventFilter(this);
  }
  Label7_->setCursor(Qt::PointingHandCursor);
  Label11_->setCursor(Qt::PointingHandCursor);
  auto* image = new QLabel(this);
  image->setObjectName("Image1");
  Place(image, 11040, 7560, 495, 495);
  image->setPixmap(CalendarPicture(image->width()));
  label(this, "Label14", "Ver . 1.04", left, 10680, 8040, 855, 255);

  // Weekday headings.
  static const char* const kDays[] = {"א", "ב", "ג", "ד", "ה", "ו", "ש"};
  for (int k = 0; k < 7; ++k) {
    label1_[k] = label(this, qPrintable(QString("label1(%1)").arg(k)), QString::fromUtf8(kDays[k]),
                       centre, 0, 600, 0, 375);
    label1_[k]->setFont(Font(kSans, 13.5));
  }

  // The first cell; the others are copies of it (BuildGrid).
  d_[0] = box(this, "d(0)", 1800, 1080, 435, 300);
  dh_[0] = box(this, "dh(0)", 2115, 1080, 795, 300);
  hodaa_[0] = label(this, "hodaa(0)", "", right, 1800, 1440, 1110, 735);
  for (QLineEdit* e : {d_[0], dh_[0]}) {
    e->setFrame(false);
    e->setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    e->setFont(Font(kSans, 9.75, true));
    e->setFocusPolicy(Qt::ClickFocus);
    e->setTextMargins(0, 0, 0, 0);
  }
  SetColor(d_[0], QPalette::Text, darkRed);
  dh_[0]->setLayoutDirection(Qt::RightToLeft);
  SetColor(dh_[0], QPalette::Text, palette().color(QPalette::Highlight));
  hodaa_[0]->setFont(Font(kSerif, 8.25));
  hodaa_[0]->setAutoFillBackground(true);
  SetColor(hodaa_[0], QPalette::Window, palette().color(QPalette::Base));
  SetColor(hodaa_[0], QPalette::WindowText, palette().color(QPalette::Text));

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
    for (int k = 0; k < 2; ++k)
      paintedTxtTo_[k] = model_.txtTo[k] = txtTo_[k]->text().toStdString();
    Run([this] { model_.Command1_Click(); });
  });
  connect(Command7_, &QPushButton::clicked, this, [this] { quit_(); });
  connect(Text7_, &QLineEdit::returnPressed, Command9_, &QPushButton::click);
  connect(Text8_, &QLineEdit::returnPressed, Command11_, &QPushButton::click);
  connect(txtTo_[0], &QLineEdit::returnPressed, Command1_, &QPushButton::click);
  connect(txtTo_[1], &QLineEdit::returnPressed, Command1_, &QPushButton::click);
  Text7_->installEventFilter(this);
  Text8_->installEventFilter(this);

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
    e->setAlignment(from->alignment());
    e->setFont(from->font());
    e->setPalette(from->palette());
    e->setLayoutDirection(from->layoutDirection());
    e->setFocusPolicy(from->focusPolicy());
    e->setTextMargins(from->textMargins());
    return e;
  };
  for (int i = 1; i < kCells; ++i) {
    d_[i] = copyLineEdit(d_[0], i, "d");
    dh_[i] = copyLineEdit(dh_[0], i, "dh");
    auto* h = new QLabel(this);
    h->setObjectName(QString("hodaa(%1)").arg(i));
    h->setFont(hodaa_[0]->font());
    h->setAlignment(hodaa_[0]->alignment());
    h->setWordWrap(true);
    h->setTextFormat(Qt::PlainText);
    h->setAutoFillBackground(true);
    h->setPalette(hodaa_[0]->palette());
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
      SetColor(d_[i], QPalette::Base, ToQColor(c.dColor));
      SetColor(dh_[i], QPalette::Base, ToQColor(c.dhColor));
      SetColor(hodaa_[i], QPalette::Window, ToQColor(c.hodaaColor));
      QString name;
      if (!c.d.empty()) {
        QString note = Q(c.hodaa);
        note.replace('\n', QString::fromUtf8(" · "));
        name = Q(DateText(MakeDate(m.state.CurYear, m.state.CurMonth, LeadingNumber(c.d)))) + ", " +
               Q(c.dh) + ", " + note;
      }
      if (d_[i]->accessibleName() != name) {
        d_[i]->setAccessibleName(name);
        dh_[i]->setAccessibleName(name);
        hodaa_[i]->setAccessibleName(name);
      }
    }
    Text7_->setText(Q(m.Text7));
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
}

void Form1::HighlightText(QLineEdit* box) {
  box->setSelection(0, static_cast<int>(box->text().size()));
}

void Form1::Open(const std::string& address) {
  // A fixed address through the desktop's URL handling: no shell, no command line.
  QDesktopServices::openUrl(QUrl(Q(address)));
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn && (watched == Text7_ || watched == Text8_)) {
    auto* box = static_cast<QLineEdit*>(watched);
    HighlightText(box);
    // A click places the cursor after the focus arrives; select again once it has.
    if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason)
      QMetaObject::invokeMethod(
          this, [this, box] { HighlightText(box); }, Qt::QueuedConnection);
  }
  if (event->type() == QEvent::MouseButtonRelease) {
    if (watched == Label7_ || watched == Label11_) Open(site_.home);
    if (watched == Label8_) Open(site_.calendar);
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace luach
