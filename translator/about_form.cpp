/*
 * Builds and runs two modal windows, an about box and a window of heap memory figures that is
 * reached from it. AboutText and HeapStatsText compose engine text, and LabelText converts it for
 * the labels. An event filter on the about box and its controls keeps StatsRequest in step with
 * the modifier keys, and a click on the logo reads that field to decide whether frmFun opens. Each
 * window registers a font handler with the settings when built and removes it when destroyed.
 */
#include "translator/about_form.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstdio>

#include "configuration/settings.h"
#include "foundation/code_pages.h"
#include "foundation/product_identity.h"
#include "foundation/product_tables.h"
#include "foundation/text_literal.h"
#include "foundation/ui_texts.h"
#include "translator/heap_figures.h"
#include "translator/named.h"
#include "translator/window_fonts.h"

namespace zendra {

// QPointer turns null by itself when the window is destroyed, so users of these two test them
// before each call.
QPointer<TfrmInfo> frmInfo;
QPointer<TfrmFun> frmFun;

namespace {

// The one value that both StatsRequest and ShowStats accept as a request; ShowStats ignores other
// kinds.
constexpr int kStatsKind = 2;
// The directions' names in the interface texts.
constexpr int kEngPolCaption = 34;
constexpr int kPolEngCaption = 35;
constexpr int kSlZewEngPolCaption = 1351;
constexpr int kSlZewPolEngCaption = 1352;
constexpr int kLogoSize = 64;

// Formats in two passes: the first snprintf writes nothing and returns the length without the
// terminator, the second fills a string of exactly that size. Values go through C varargs, so text
// must be passed as a C string and not as std::string or string_view.
template <typename... Args>
std::string Format(const char* Pattern, Args... Values) {
  const int size = std::snprintf(nullptr, 0, Pattern, Values...);
  std::string text(static_cast<std::size_t>(size), '\0');
  // The size given is one larger than the text because snprintf also writes a terminator, which
  // lands on the null that std::string keeps after its last character.
  std::snprintf(text.data(), text.size() + 1, Pattern, Values...);
  return text;
}

// Engine text in a label: Polish code page, line breaks as Qt draws them.
QString LabelText(std::string_view Text) {
  QString text = QString::fromStdU16String(InternalToWide(Text, kLangPolish));
  return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// The modifier keys down after the event: a modifier key's own press or
// release counts, whatever the platform reports with it.
Qt::KeyboardModifiers HeldModifiers(const QKeyEvent& Key) {
  // The keypad flag says where a key sits, not that a modifier is held; left in, it would spoil
  // the exact comparison in eventFilter.
  Qt::KeyboardModifiers held = Key.modifiers() & ~Qt::KeypadModifier;
  Qt::KeyboardModifier own = Qt::NoModifier;
  switch (Key.key()) {
    case Qt::Key_Shift:
      own = Qt::ShiftModifier;
      break;
    case Qt::Key_Control:
      own = Qt::ControlModifier;
      break;
    case Qt::Key_Alt:
      own = Qt::AltModifier;
      break;
    case Qt::Key_Meta:
      own = Qt::MetaModifier;
      break;
    default:
      return held;
  }
  // With Shift down, pressing Alt gives Shift and Alt even if the event reports Shift alone;
  // releasing Alt gives Shift alone even if the event still reports Alt.
  return Key.type() == QEvent::KeyPress ? held | own : held & ~own;
}

// A word-wrapped label of plain text.
QLabel* TextLabel(const char* Name, QWidget* Owner) {
  auto* label = Named<QLabel>(Name, Owner);
  label->setWordWrap(true);
  // Without this Qt would guess the format from the content and could draw text that looks like
  // markup as rich text.
  label->setTextFormat(Qt::PlainText);
  return label;
}

// The centred OK button under a window's text: the default button, and its
// cancel button too, since Escape rejects a dialog.
QPushButton* OkButton(QDialog& Owner, QBoxLayout& Layout) {
  auto* button = Named<QPushButton>("btnOK", &Owner);
  button->setText(QStringLiteral("OK"));
  button->setDefault(true);
  Layout.addWidget(button, 0, Qt::AlignHCenter);
  QObject::connect(button, &QPushButton::clicked, &Owner, &QDialog::accept);
  return button;
}

}  // namespace

std::string AboutText(std::string_view Product, std::string_view ModeCaption, int Major, int Minor,
                      int Release, std::string_view VersionWord) {
  // The views need not end in a null, which %s requires, so both are copied into strings first.
  const std::string caption(ModeCaption);
  const std::string word(VersionWord);
  // With the caption "A", the word "wersja" and the numbers 5, 1, 0 this gives "A  wersja 5.1";
  // with a release of 2 it gives "A  wersja 5.1.2".
  const std::string version =
      Release != 0 ? Format("%s  %s %d.%d.%d", caption.c_str(), word.c_str(), Major, Minor, Release)
                   : Format("%s  %s %d.%d", caption.c_str(), word.c_str(), Major, Minor);
  return std::string(Product) + "\r\n\r\n" + version + "\r\n\r\n";
}

// The labels are converted to code page 1250 at the literal, so the result can go through
// LabelText; the digits are plain ASCII and need no conversion.
std::string HeapStatsText(const THeapFigures& Figures) {
  const auto line = [](std::string_view Label, std::int64_t Value) {
    return std::string(Label) + ": " + std::to_string(Value) + "\r\n";
  };
  return line("Pamięć zajęta"_cp1250, Figures.Allocated) +
         line("Pamięć wolna"_cp1250, Figures.Free) + "\r\n" +
         line("Pamięć zajęta (system)"_cp1250, Figures.SystemCommitted) +
         line("Pamięć wolna (system)"_cp1250, Figures.SystemReserved);
}

// --- TfrmInfo ---

TfrmInfo::TfrmInfo(QWidget* Parent) : QDialog(Parent) {
  setObjectName(QStringLiteral("frmInfo"));
  setWindowTitle(QStringLiteral("Informacje"));
  auto* outer = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  imgLogo = Named<QLabel>("imgLogo", this);
  imgLogo->setFixedSize(kLogoSize, kLogoSize);
  imgLogo->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  row->addWidget(imgLogo, 0, Qt::AlignTop);
  lblInfo = TextLabel("lblInfo", this);
  row->addWidget(lblInfo, 1);
  outer->addLayout(row);
  btnOK = OkButton(*this, *outer);
  resize(360, 160);
  // Key preview: the form sees every key before its controls.
  for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(imgLogo),
                     static_cast<QWidget*>(lblInfo), static_cast<QWidget*>(btnOK)})
    w->installEventFilter(this);
  // The handler captures this, so its id is kept for the destructor; a handler left registered
  // would call into a destroyed window.
  handlerId_ = Settings().AddInterfaceHandler([this] { ApplyInterfaceFont(); });
}

TfrmInfo::~TfrmInfo() { Settings().InterfaceHandlers.Remove(handlerId_); }

void TfrmInfo::ApplyInterfaceFont() { UseInterfaceFont(this); }

// Refreshes the contents on each show, so a changed interface language or working mode appears the
// next time the box opens.
void TfrmInfo::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  FormShow();
}

void TfrmInfo::FormShow() {
  // The box may have been closed with the keys still down, and their release would then have gone
  // elsewhere; a new show starts without a request.
  StatsRequest = 0;
  const QIcon icon = QApplication::windowIcon();
  if (!icon.isNull()) imgLogo->setPixmap(icon.pixmap(kLogoSize, kLogoSize));
  // The English interface names the mode as the window titles do.
  const bool english = Settings().JezykInterfejsu == kLangEnglish;
  setWindowTitle(english ? QStringLiteral("About") : QStringLiteral("Informacje"));
  // The caption from the table stands unless the interface is English and the mode is one of the
  // four below; any other mode keeps it.
  std::string caption(ModeCaptions(AppId, WorkingMode));
  if (english) {
    const int text = WorkingMode == EngPol        ? kEngPolCaption
                     : WorkingMode == PolEng      ? kPolEngCaption
                     : WorkingMode == SlZewEngPol ? kSlZewEngPolCaption
                     : WorkingMode == SlZewPolEng ? kSlZewPolEngCaption
                                                  : 0;
    if (text != 0) caption = GetUiText(kLangEnglish, text);
  }
  lblInfo->setText(LabelText(AboutText(ProductNames(AppId, 1), caption, AppVersionMajor,
                                       AppVersionMinor, AppVersionRelease,
                                       english ? "version" : "wersja")));
}

// Observes and then passes every event on, so the controls still work as usual. A key event may
// come by twice, once for a control and again for the form, which does no harm because the state
// is computed afresh from the event and not accumulated.
bool TfrmInfo::eventFilter(QObject* Watched, QEvent* Event) {
  switch (Event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      const Qt::KeyboardModifiers held = HeldModifiers(*static_cast<QKeyEvent*>(Event));
      // The comparison is exact: Ctrl held together with Shift and Alt gives 0, and so does
      // releasing either of the two keys.
      StatsRequest = held == (Qt::ShiftModifier | Qt::AltModifier) ? kStatsKind : 0;
      break;
    }
    case QEvent::MouseButtonRelease:
      // A press on the logo can be released outside it, so the point, which is relative to the
      // logo, is tested against the logo's own rectangle.
      if (Watched == imgLogo && static_cast<QMouseEvent*>(Event)->button() == Qt::LeftButton &&
          imgLogo->rect().contains(static_cast<QMouseEvent*>(Event)->position().toPoint()))
        imgLogoClick();
      break;
    default:
      break;
  }
  return QDialog::eventFilter(Watched, Event);
}

void TfrmInfo::imgLogoClick() {
  if (StatsRequest != kStatsKind) return;
  // Cleared before the modal window opens, because that window then receives the key releases and
  // this form's filter would not see them; the request would otherwise stay set after it closes.
  StatsRequest = 0;
  if (frmFun) frmFun->ShowStats(kStatsKind);
}

// --- TfrmFun ---

TfrmFun::TfrmFun(QWidget* Parent)
    : QDialog(Parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  // The window flags give a title bar without a close button, so the window is left through btnOK
  // or Escape.
  setObjectName(QStringLiteral("frmFun"));
  auto* outer = new QVBoxLayout(this);
  lblFun = TextLabel("lblFun", this);
  lblFun->setAlignment(Qt::AlignCenter);
  outer->addWidget(lblFun, 1);
  btnOK = OkButton(*this, *outer);
  resize(300, 150);
  handlerId_ = Settings().AddInterfaceHandler([this] { ApplyInterfaceFont(); });
}

TfrmFun::~TfrmFun() { Settings().InterfaceHandlers.Remove(handlerId_); }

void TfrmFun::ApplyInterfaceFont() { UseInterfaceFont(this); }

// Reads the figures once, before the window appears; they do not change while it is open, and the
// call returns when it is closed.
void TfrmFun::ShowStats(int Kind) {
  if (Kind != kStatsKind) return;
  lblFun->setText(LabelText(HeapStatsText(ReadHeapFigures())));
  exec();
}

void ShowAbout() {
  if (frmInfo) frmInfo->exec();
}

}  // namespace zendra
