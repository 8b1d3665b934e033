/*
 * Shows one shared window either as a question that waits for a button or as a notice that stays
 * open while the caller goes on. Ask refreshes font and captions, and AskInRect then measures and
 * breaks the text, gets the positions from LayoutQuestion, applies them and centres the window. A
 * question blocks until done() delivers its result; a notice returns 0 at once. The font must be
 * set before measuring, and what Apply stores from the layout steers later clicks and the Escape
 * key.
 */
#include "configuration/ui/question_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextLayout>
#include <QtMath>
#include <algorithm>
#include <memory>

#include "configuration/settings.h"
#include "configuration/ui/interface_font.h"

namespace zendra {
namespace {

// The answers Ask can return for a question; none of them is 0, the return value of a notice.
constexpr int kResultYes = 6;
constexpr int kResultNo = 7;
constexpr int kResultCancel = 2;

QString Wide(const std::u16string& s) { return QString::fromStdU16String(s); }

QRect ToRect(const TBox& b) { return {b.Left, b.Top, b.Width, b.Height}; }

int OneLineWidth(const QString& paragraph, const QFont& font) {
  if (paragraph.isEmpty()) return 0;
  QTextLayout layout(paragraph, font);
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  // Rounded up, since a width short by a fraction of a pixel could force a needless wrap.
  return line.isValid() ? qCeil(line.naturalTextWidth()) : 0;
}

void BreakParagraph(const QString& paragraph, const QFont& font, int width, QStringList& lines) {
  // A paragraph of blanks only measures 0 and stays one line.
  if (paragraph.isEmpty() || width <= 0) {
    lines << paragraph;
    return;
  }
  QTextLayout layout(paragraph, font);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    // The width must be set before the line's range is read: it decides where the line ends and
    // where the next one starts.
    line.setLineWidth(width);
    // The blank at a break belongs to the line it ends; it is cut off below, so the line ends at
    // its last visible character.
    QString text = paragraph.mid(line.textStart(), line.textLength());
    while (!text.isEmpty() && text.back().isSpace()) text.chop(1);
    lines << text;
  }
  layout.endLayout();
}

Qt::Alignment AlignmentOf(int alignment) {
  switch (alignment) {
    case 0:
      return Qt::AlignLeft | Qt::AlignVCenter;
    case 1:
      return Qt::AlignRight | Qt::AlignVCenter;
    default:
      return Qt::AlignHCenter | Qt::AlignVCenter;
  }
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, int left) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setGeometry(left, 95, kQuestionButtonWidth, kQuestionButtonHeight);
  return b;
}

std::unique_ptr<TfrmPytanie> instance;

void FreeInstance() { instance.reset(); }

}  // namespace

// Width is that of the widest paragraph before wrapping, while Height belongs to the text after
// breaking at the width QuestionWrapWidth derives from it. The two therefore describe different
// stages of the text.
TMeasuredText MeasureQuestionText(const QString& Text, const QFont& Font) {
  QString text = Text;
  // The pair must go first: replacing single returns first would turn "a\r\nb" into two breaks
  // with an empty line between.
  text.replace(u"\r\n"_qs, u"\n"_qs);
  text.replace(u'\r', u'\n');
  const QStringList paragraphs = text.split(u'\n');

  TMeasuredText out;
  for (const QString& p : paragraphs) out.Width = std::max(out.Width, OneLineWidth(p, Font));
  const int wrap = QuestionWrapWidth(out.Width);
  QStringList lines;
  for (const QString& p : paragraphs) BreakParagraph(p, Font, wrap, lines);
  out.Broken = lines.join(u'\n');

  const QFontMetrics metrics(Font);
  // No wrap flag is passed, so the breaks in out.Broken are the only ones counted; the huge height
  // just keeps the box from limiting the result.
  const QRect bounds =
      metrics.boundingRect(QRect(0, 0, std::max(wrap, 1), 1 << 20), Qt::AlignLeft, out.Broken);
  // An empty text still takes one line, as a label does.
  out.Height = std::max(bounds.height(), metrics.height());
  return out;
}

// Draws BrokenText and not text(), so the lines on screen break exactly where they were measured.
void TQuestionLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  style()->drawItemText(&painter, contentsRect(), int(alignment()), palette(), isEnabled(),
                        BrokenText, foregroundRole());
}

TfrmPytanie::TfrmPytanie(QWidget* Parent)
    : QDialog(Parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(u"frmPytanie"_qs);
  setWindowTitle(u"Uwaga"_qs);

  lblPytanie = new TQuestionLabel(this);
  lblPytanie->setObjectName(u"lblPytanie"_qs);
  lblPytanie->setTextFormat(Qt::PlainText);
  lblPytanie->setAlignment(AlignmentOf(2));
  lblPytanie->setMaximumWidth(kQuestionLabelMaxWidth);
  lblPytanie->move(kQuestionLabelLeft, kQuestionLabelTop);

  btnTak = MakeButton(this, "btnTak", u"Tak"_qs, 8);
  btnNie = MakeButton(this, "btnNie", u"Nie"_qs, 112);
  btnAnuluj = MakeButton(this, "btnAnuluj", u"Anuluj"_qs, 216);
  connect(btnTak, &QPushButton::clicked, this, [this] {
    // Read at the click and not at connection, because each Apply can change it.
    if (aborts_) AbortClick();
    ButtonClick(kResultYes);
  });
  connect(btnNie, &QPushButton::clicked, this, [this] { ButtonClick(kResultNo); });
  connect(btnAnuluj, &QPushButton::clicked, this, [this] { ButtonClick(kResultCancel); });

  chbNiePokazuj = new QCheckBox(this);
  chbNiePokazuj->setObjectName(u"chbNiePokazuj"_qs);
  chbNiePokazuj->setGeometry(8, 68, 305, kQuestionCheckBoxHeight);
  chbNiePokazuj->hide();
  chbNiePokazuj->setEnabled(false);

  prbPostep = new QProgressBar(this);
  prbPostep->setObjectName(u"prbPostep"_qs);
  prbPostep->setGeometry(8, 52, 150, kQuestionProgressHeight);
  prbPostep->setTextVisible(false);
  prbPostep->hide();

  setFixedSize(322, 124);
  btnTak->setFocus();
  FormCreate();
}

void TfrmPytanie::FormCreate() {
  // The dialog may go before the settings: the handler then does nothing.
  Settings().AddInterfaceHandler([dialog = QPointer<TfrmPytanie>(this)] {
    if (dialog) dialog->RefreshTexts();
  });
  OnAbort = nullptr;
}

void TfrmPytanie::RefreshTexts() {
  const TTransUstawienia& s = Settings();
  QFont f = font();
  CopyFaceAndSize(f, s.CzcionkaInterfejsu);
  // The label inherits this font, which is why the refresh has to precede the measuring in
  // AskInRect.
  setFont(f);
  setWindowTitle(Wide(s.TextsW.Text(101)));
  // Also takes back the "OK" or abort caption that an earlier notice left on the button.
  btnTak->setText(Wide(s.TextsW.Text(21)));
  btnNie->setText(Wide(s.TextsW.Text(22)));
  btnAnuluj->setText(Wide(s.TextsW.Text(23)));
  chbNiePokazuj->setText(Wide(s.TextsW.Text(142)));
}

int TfrmPytanie::Ask(QWidget* Owner, const QString& Text, int Kind, int Alignment, bool ShowDontAsk,
                     bool ShowProgress) {
  RefreshTexts();
  QRect rect;
  if (Owner != nullptr) {
    // A window is covered with its frame; a child's own geometry is relative to its parent, so its
    // corner is mapped to the screen.
    rect = Owner->isWindow() ? Owner->frameGeometry()
                             : QRect(Owner->mapToGlobal(QPoint(0, 0)), Owner->size());
  } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    rect = QRect(QPoint(0, 0), screen->size());
  }
  return AskInRect(rect, Text, Kind, Alignment, ShowDontAsk, ShowProgress);
}

int TfrmPytanie::AskInRect(const QRect& Rect, const QString& Text, int Kind, int Alignment,
                           bool ShowDontAsk, bool ShowProgress) {
  // Saved before Apply, which may put another caption on the button.
  const QString takCaption = btnTak->text();

  const TMeasuredText measured = MeasureQuestionText(Text, lblPytanie->font());
  lblPytanie->setAlignment(AlignmentOf(Alignment));
  lblPytanie->setText(Text);
  lblPytanie->BrokenText = measured.Broken;
  const TQuestionLayout layout =
      LayoutQuestion({measured.Width, measured.Height, Kind, ShowDontAsk, ShowProgress});
  Apply(layout);

  // The window manager's frame is known once the form has been shown.
  const QSize frame = frameGeometry().size() - size();
  const TBox at =
      CentreIn({Rect.left(), Rect.top(), Rect.width(), Rect.height()},
               layout.ClientWidth + frame.width(), layout.ClientHeight + frame.height());
  const bool onTop = !layout.Modal;
  // Changing a window flag makes Qt hide the window, so it is done only when the state differs;
  // show() or exec() brings the window back.
  if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) != onTop) {
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
  }
  move(at.Left, at.Top);

  if (!layout.Modal) {
    modal_ = false;
    setModal(false);
    show();
    raise();
    // Lets the notice paint before the caller continues, as it may not return to the event loop
    // soon. Other pending events are handled here too.
    QCoreApplication::processEvents();
    return 0;
  }
  // A notice still on screen gives way to the question.
  if (isVisible()) hide();
  // Opens ButtonClick for the time of exec(); outside it a button click does not close the window.
  modal_ = true;
  const int result = exec();
  modal_ = false;
  btnTak->setText(takCaption);
  return result;
}

void TfrmPytanie::Apply(const TQuestionLayout& Layout) {
  lblPytanie->setGeometry(ToRect(Layout.Label));
  const auto place = [](QPushButton* b, const TBox& box, bool shown) {
    b->setGeometry(ToRect(box));
    b->setVisible(shown);
    b->setEnabled(shown);
  };
  place(btnTak, Layout.Tak, Layout.TakShown);
  place(btnNie, Layout.Nie, Layout.NieShown);
  place(btnAnuluj, Layout.Anuluj, Layout.AnulujShown);
  escape_ = Layout.EscapeButton;
  aborts_ = Layout.TakAborts;

  // Cleared for each call, so a tick from the previous question is not taken for an answer to this
  // one.
  chbNiePokazuj->setChecked(false);
  chbNiePokazuj->setVisible(Layout.CheckBoxShown);
  chbNiePokazuj->setEnabled(Layout.CheckBoxShown);
  if (Layout.CheckBoxShown) chbNiePokazuj->move(Layout.CheckBox.Left, Layout.CheckBox.Top);
  prbPostep->setVisible(Layout.ProgressShown);
  if (Layout.ProgressShown) {
    prbPostep->setGeometry(Layout.Progress.Left, Layout.Progress.Top, Layout.Progress.Width,
                           prbPostep->height());
  }

  // Any other caption value keeps the text the button already has.
  if (Layout.TakCaption == TTakCaption::Ok) btnTak->setText(u"OK"_qs);
  if (Layout.TakCaption == TTakCaption::Abort) btnTak->setText(Wide(Settings().TextsW.Text(32)));
  if (Layout.FocusTak) btnTak->setFocus();
  setFixedSize(Layout.ClientWidth, Layout.ClientHeight);
}

// Holds the user's choice from the end of a question until the next call, when Apply clears the
// box.
bool TfrmPytanie::IsDontShowChecked() const { return chbNiePokazuj->isChecked(); }

void TfrmPytanie::AbortClick() {
  if (OnAbort) OnAbort(*this);
}

void TfrmPytanie::ButtonClick(int Result) {
  // Kind 4's button only aborts; a notice is never answered.
  if (modal_) done(Result);
}

void TfrmPytanie::keyPressEvent(QKeyEvent* Event) {
  if (Event->key() != Qt::Key_Escape || Event->modifiers() != Qt::NoModifier) {
    QDialog::keyPressEvent(Event);
    return;
  }
  // Escape acts as a click on the layout's chosen button, so it also runs the abort handler where
  // that applies. Passing it to QDialog would reject the dialog instead; with no button chosen it
  // does nothing.
  QPushButton* button = escape_ == TQuestionButton::Tak      ? btnTak
                        : escape_ == TQuestionButton::Nie    ? btnNie
                        : escape_ == TQuestionButton::Anuluj ? btnAnuluj
                                                             : nullptr;
  if (button != nullptr && button->isVisible() && button->isEnabled()) button->click();
  Event->accept();
}

// Closing the window ends here. QDialog's own version would give 0, the value of a notice; this
// one makes it count as Anuluj.
void TfrmPytanie::reject() { done(kResultCancel); }

// Creates the dialog on first use, so the first call must come after the QApplication exists.
// Callers share the one window, its OnAbort handler included.
TfrmPytanie& frmPytanie() {
  if (!instance) {
    instance = std::make_unique<TfrmPytanie>();
    // Widgets must go while the application still stands.
    qAddPostRoutine(FreeInstance);
  }
  return *instance;
}

}  // namespace zendra
