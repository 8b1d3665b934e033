/*
 * Lets the user settle how a word is translated while a translation job waits, and passes the
 * answer to that job through Thread. ShowWord fills the candidate list from a word; moving through
 * the list previews a candidate in the target pane, and the buttons, a double click or Enter turn
 * the row into a call on the job. SentenceCorrection switches almost every handler between two
 * behaviours, and FormShow reads it for the caption and cursors, so it has to be set before the
 * dialog is shown. In correction the mouse picks the word, and the two trackers link its places in
 * both panes by a shared word number.
 */
#include "translator/manual_choice_dialog.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "configuration/settings.h"
#include "configuration/ui/editor_fonts.h"
#include "configuration/ui/ui_text.h"
#include "foundation/code_pages.h"
#include "foundation/lang_types.h"
#include "foundation/product_identity.h"
#include "foundation/rich/rich_edit.h"
#include "translator/named.h"
#include "translator/translation_thread.h"
#include "translator/working_modes.h"
#include "utterance/word.h"

namespace zendra {

namespace {

// These numbers are passed to UiText, which supplies the text in the interface language.
constexpr int kCaption = 951;
constexpr int kWordLabel = 952;
constexpr int kLanguageNames = 11;  // 11 Polish, 12 English
constexpr int kAdd = 26;
constexpr int kChosen = 954;
constexpr int kIgnore = 955;
constexpr int kEnd = 956;
constexpr int kContinue = 29;
// CopyFontSettings parts: name, size, character set, style.
constexpr int kFontParts = 1 | 2 | 4 | 8;

// Engine strings are 8-bit and mean nothing without their language, so a caller must pass the
// language the text is written in; candidates use TargetLang.
QString EngineText(const std::string& Text, TLangIndex Lang) {
  return QString::fromStdU16String(AnsiToWideLang(Text, Lang));
}

}  // namespace

// Builds the widgets, connects them and then applies fonts and texts. ApplyFonts and
// ApplyInterfaceTexts use the widgets directly, so they can run only once all of them exist.
TfrmTlumaczReczne::TfrmTlumaczReczne(QWidget* Owner)
    : QDialog(Owner, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                         Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("frmTlumaczReczne"));
  auto* column = new QVBoxLayout(this);
  auto* body = new QHBoxLayout;
  column->addLayout(body, 1);
  auto* pnlPodglad = Named<QWidget>("pnlPodglad", this);
  auto* preview = new QVBoxLayout(pnlPodglad);
  redZrodlo = Named<QTextEdit>("redZrodlo", pnlPodglad);
  redTlumaczenie = Named<QTextEdit>("redTlumaczenie", pnlPodglad);
  for (QTextEdit* edit : {redZrodlo, redTlumaczenie}) {
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::ClickFocus);
    edit->setTabChangesFocus(true);
    // Without tracking, Qt reports moves only while a button is held, and hovering could not pick
    // a word. The filter sits on the viewport because that is the widget that receives a text
    // edit's mouse events.
    edit->viewport()->setMouseTracking(true);
    edit->viewport()->installEventFilter(this);
    preview->addWidget(edit);
  }
  body->addWidget(pnlPodglad, 1);
  auto* pnlWybor = Named<QWidget>("pnlWybor", this);
  auto* choice = new QVBoxLayout(pnlWybor);
  auto* labels = new QHBoxLayout;
  labels->setSpacing(4);
  lblWyraz = Named<QLabel>("lblWyraz", pnlWybor);
  lblWyrazTlum = Named<QLabel>("lblWyrazTlum", pnlWybor);
  labels->addWidget(lblWyraz);
  labels->addWidget(lblWyrazTlum, 1);
  choice->addLayout(labels);
  lsbOdpowiedniki = Named<QListWidget>("lsbOdpowiedniki", pnlWybor);
  lsbOdpowiedniki->installEventFilter(this);
  choice->addWidget(lsbOdpowiedniki, 1);
  body->addWidget(pnlWybor, 1);
  auto* buttons = new QHBoxLayout;
  btnDodaj = Named<QPushButton>("btnDodaj", this);
  btnWybrane = Named<QPushButton>("btnWybrane", this);
  btnIgnoruj = Named<QPushButton>("btnIgnoruj", this);
  btnKoniec = Named<QPushButton>("btnKoniec", this);
  for (QPushButton* button : {btnDodaj, btnWybrane, btnIgnoruj, btnKoniec}) {
    // In a QDialog an auto-default button reacts to Enter; with this off, Enter is left to
    // eventFilter, which takes it as choosing the current row.
    button->setAutoDefault(false);
    buttons->addWidget(button);
  }
  column->addLayout(buttons);
  btnDodaj->hide();
  resize(529, 376);

  connect(btnWybrane, &QPushButton::clicked, this, [this] { btnWybraneClick(); });
  connect(btnIgnoruj, &QPushButton::clicked, this, [this] { btnIgnorujClick(); });
  connect(btnKoniec, &QPushButton::clicked, this, [this] { btnKoniecClick(); });
  connect(btnDodaj, &QPushButton::clicked, this, [this] { btnDodajClick(); });
  connect(lsbOdpowiedniki, &QListWidget::itemDoubleClicked, this, [this] { btnWybraneClick(); });
  // Fires on changes made by code as well as by the user, which is why the methods that fill the
  // list or set its row block its signals.
  connect(lsbOdpowiedniki, &QListWidget::currentRowChanged, this,
          [this] { lsbOdpowiednikiClick(); });

  // FormCreate.
  TTransUstawienia& settings = Settings();
  // In other modes both ids stay 0, which the destructor takes as nothing to remove.
  if (IsTranslatorMode(WorkingMode)) {
    loadedHandler_ = settings.AddLoadedHandler([this] { ApplyFonts(); });
    interfaceHandler_ = settings.AddInterfaceHandler([this] { ApplyInterfaceTexts(); });
  }
  WordLocked = false;
  SentenceCorrection = false;
  CurrentWordNumber = -1;
  ApplyFonts();
  ApplyInterfaceTexts();
}

// The registered handlers capture this, so they must leave the settings' lists before the dialog
// is gone.
TfrmTlumaczReczne::~TfrmTlumaczReczne() {
  TTransUstawienia& settings = Settings();
  if (loadedHandler_ != 0) settings.LoadedHandlers.Remove(loadedHandler_);
  if (interfaceHandler_ != 0) settings.InterfaceHandlers.Remove(interfaceHandler_);
}

// Each language argument follows the text shown: the word label and redZrodlo hold source text,
// redTlumaczenie target text.
void TfrmTlumaczReczne::ApplyFonts() {
  const TTransUstawienia& settings = Settings();
  ApplyEditFont(lblWyrazTlum, settings.CzcionkaInterfejsu, SourceLang, kFontParts);
  SetControlFont(lblWyrazTlum, settings.CzcionkaInterfejsu);
  SetControlFont(lsbOdpowiedniki, settings.CzcionkaInterfejsu);
  ApplyRichEditFont(redZrodlo, settings.CzcionkaSlownika, SourceLang, kFontParts);
  ApplyRichEditFont(redTlumaczenie, settings.CzcionkaSlownika, TargetLang, kFontParts);
}

// The dialog's own font is set first and the specific ones after it, so that ApplyFonts has the
// last word on the panes, the list and the word label.
void TfrmTlumaczReczne::ApplyInterfaceTexts() {
  SetControlFont(this, Settings().CzcionkaInterfejsu);
  ApplyFonts();
  setWindowTitle(UiText(kCaption));
  // The language name is found by offset: with SourceLang 1 the number is 11 + 1 = 12, and that
  // name replaces %s.
  lblWyraz->setText(
      UiText(kWordLabel).replace(QStringLiteral("%s"), UiText(kLanguageNames + SourceLang)));
  btnDodaj->setText(UiText(kAdd));
  btnWybrane->setText(UiText(kChosen));
  btnIgnoruj->setText(UiText(kIgnore));
  btnKoniec->setText(UiText(kEnd));
}

void TfrmTlumaczReczne::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  FormShow();
}

// Runs at every show, because the mode and AddWord may have changed since the last one. The
// impossible position (-1, -1) makes the first mouse move count as new.
void TfrmTlumaczReczne::FormShow() {
  btnIgnoruj->setText(UiText(SentenceCorrection ? kContinue : kIgnore));
  const Qt::CursorShape shape = SentenceCorrection ? Qt::PointingHandCursor : Qt::IBeamCursor;
  for (QTextEdit* edit : {redZrodlo, redTlumaczenie}) edit->viewport()->setCursor(shape);
  btnDodaj->setVisible(static_cast<bool>(AddWord));
  LastMousePos = QPoint(-1, -1);
  lsbOdpowiedniki->setFocus();
}

void TfrmTlumaczReczne::SetWordLabel(const QString& Text) { lblWyrazTlum->setText(Text); }

// Row 0 is selected with signals blocked, so showing a word does not yet write a preview over the
// translation in the target pane.
void TfrmTlumaczReczne::ShowWord(TCustomWypSlowo* Word) {
  CurrentWord = Word;
  if (Thread != nullptr) Thread->CurrentWord = Word;
  WyswietlTlumaczenia();
  if (lsbOdpowiedniki->count() > 0) {
    const QSignalBlocker quiet(lsbOdpowiedniki);
    lsbOdpowiedniki->setCurrentRow(0);
  }
}

QString TfrmTlumaczReczne::CandidateText(int Index) const {
  std::string text;
  CurrentWord->GetTranslationText(Index, text);
  return EngineText(text, TargetLang);
}

// Rows are added in index order, so a row number is also the translation's index in CurrentWord;
// the choosing and preview handlers depend on that. The entry text, if present, appears only in
// the list and is not part of the preview. A null word leaves the list empty.
void TfrmTlumaczReczne::WyswietlTlumaczenia() {
  const QSignalBlocker quiet(lsbOdpowiedniki);
  lsbOdpowiedniki->setUpdatesEnabled(false);
  lsbOdpowiedniki->clear();
  if (CurrentWord != nullptr) {
    for (int i = 0; i < CurrentWord->TranslationCount(); ++i) {
      QString item = CandidateText(i);
      std::string entry;
      CurrentWord->GetTranslationEntryText(i, entry);
      if (!entry.empty()) item += QLatin1Char(' ') + EngineText(entry, TargetLang);
      lsbOdpowiedniki->addItem(item);
    }
  }
  lsbOdpowiedniki->setUpdatesEnabled(true);
}

// With both pointers null, a handler that still fires returns early and does not reach a finished
// job or its word.
void TfrmTlumaczReczne::CloseForEnd() {
  Thread = nullptr;
  CurrentWord = nullptr;
  hide();
}

// A negative Start stands for no link and is skipped, as is an empty range. Ends beyond the text
// are cut: 15 to 25 in a pane of length 20 marks 15 to 20. Merging changes the weight alone and
// keeps the font and size.
void TfrmTlumaczReczne::SetBold(QTextEdit* Editor, int Start, int End, bool Bold) {
  if (Start < 0 || End <= Start) return;
  QTextCursor range(Editor->document());
  const int length = PaneLength(*Editor->document());
  range.setPosition(std::min(Start, length));
  range.setPosition(std::min(End, length), QTextCursor::KeepAnchor);
  QTextCharFormat weight;
  weight.setFontWeight(Bold ? QFont::Bold : QFont::Normal);
  range.mergeCharFormat(weight);
}

void TfrmTlumaczReczne::MarkCurrentWord(bool Bold) {
  SetBold(redZrodlo, CurrentSourceLink.Start, CurrentSourceLink.End, Bold);
  SetBold(redTlumaczenie, CurrentTargetLink.Start, CurrentTargetLink.End, Bold);
}

// textCursor returns a copy, so the cleared cursor has to be set back to take effect.
void TfrmTlumaczReczne::CollapseSelections() {
  for (QTextEdit* edit : {redZrodlo, redTlumaczenie}) {
    QTextCursor caret = edit->textCursor();
    caret.clearSelection();
    edit->setTextCursor(caret);
  }
}

// Previews the current row in the per-word mode by overwriting the range from WordStart over
// WordLength characters. In sentence correction it does nothing.
void TfrmTlumaczReczne::lsbOdpowiednikiClick() {
  const int row = lsbOdpowiedniki->currentRow();
  if (SentenceCorrection || row < 0 || CurrentWord == nullptr) return;
  if (row >= CurrentWord->TranslationCount()) return;
  // A preview in place: the word's translation replaced, bold.
  QTextCursor range(redTlumaczenie->document());
  const int length = PaneLength(*redTlumaczenie->document());
  range.setPosition(std::clamp(WordStart, 0, length));
  range.setPosition(std::clamp(WordStart + WordLength, 0, length), QTextCursor::KeepAnchor);
  QTextCharFormat format = range.charFormat();
  format.setFontWeight(QFont::Bold);
  range.setCharFormat(format);
  const QString text = CandidateText(row);
  // The growth of the pane keeps WordLength matched to what now stands there. With WordStart 10,
  // WordLength 3 and a five-character candidate, the pane grows by 2 and WordLength becomes 5, so
  // the next preview replaces 10 to 15 and leaves no remains of this one.
  const int before = PaneLength(*redTlumaczenie->document());
  InsertPaneText(range, text);
  WordLength += PaneLength(*redTlumaczenie->document()) - before;
}

// The row goes to the job as the translation's index. The dialog does not hide itself here.
void TfrmTlumaczReczne::btnWybraneClick() {
  const int row = lsbOdpowiedniki->currentRow();
  if (row < 0 || Thread == nullptr) return;
  if (SentenceCorrection)
    Thread->ChooseCurrentTranslation(row);
  else
    Thread->ChooseTranslation(row);
}

// One button serves both modes: it continues the job in correction and declines the word
// otherwise, matching the caption set in FormShow.
void TfrmTlumaczReczne::btnIgnorujClick() {
  if (Thread == nullptr) return;
  if (SentenceCorrection)
    Thread->Continue();
  else
    Thread->Decline();
}

void TfrmTlumaczReczne::btnKoniecClick() {
  if (Thread != nullptr) Thread->Stop();
}

// A negative result from AddWord means nothing was added, and the word is left as it was.
void TfrmTlumaczReczne::btnDodajClick() {
  if (!AddWord || CurrentWord == nullptr || Thread == nullptr) return;
  std::string translation;
  if (AddWord(lblWyrazTlum->text(), translation) < 0) return;
  // The new translation goes to index 0 in the word and to row 0 in the list, which keeps rows and
  // indexes equal.
  CurrentWord->Translations.InsertText(0, translation);
  {
    const QSignalBlocker quiet(lsbOdpowiedniki);
    lsbOdpowiedniki->insertItem(0, EngineText(translation, TargetLang));
    lsbOdpowiedniki->setCurrentRow(0);
  }
  // The blocked signals suppressed the preview, so it is called once here, after word and list
  // agree again.
  lsbOdpowiednikiClick();
}

// Goes from the point to a character, to the link covering it, to the word number, and from there
// to the links in both panes. A point off the text or outside any link keeps the current word, and
// so does a move within the same word.
void TfrmTlumaczReczne::redMouseMove(QTextEdit* Editor, QPoint Point) {
  if (!SentenceCorrection || WordLocked || Point == LastMousePos || Thread == nullptr) return;
  LastMousePos = Point;
  const int at = CharIndexAtPoint(Editor, Point.x(), Point.y());
  if (at < 0) return;
  const TSledzOkno& tracker = Editor == redZrodlo ? SourceTracker : TargetTracker;
  const TSledzSlowo link = tracker.FindWordAt(at);
  if (link.Start < 0) return;
  const int number = TSledzOkno::WordNumber(link);
  if (number == CurrentWordNumber) return;
  // Must come before the links are replaced, since MarkCurrentWord reads them to find what to make
  // plain.
  MarkCurrentWord(false);
  CurrentWordNumber = number;
  CurrentSourceLink = SourceTracker.GetWordByNumber(number);
  CurrentTargetLink = TargetTracker.GetWordByNumber(number);
  MarkCurrentWord(true);
  CollapseSelections();
  Thread->SelectWord(number);
  lsbOdpowiedniki->setFocus();
}

// The first press locks the current word and selects it in both panes, so the mouse can travel to
// the list without picking another; the next press unlocks and picks the word under the pointer.
void TfrmTlumaczReczne::redMouseDown(QTextEdit* Editor, QPoint Point) {
  if (!SentenceCorrection) return;
  if (WordLocked) {
    WordLocked = false;
    CollapseSelections();
    // Moves are ignored while locked, so LastMousePos may still equal this point; without the
    // reset, unlocking on the same spot would be dropped as no movement.
    LastMousePos = QPoint(-1, -1);
    redMouseMove(Editor, Point);
    return;
  }
  WordLocked = true;
  for (auto [edit, link] : {std::pair(redZrodlo, &CurrentSourceLink),
                            std::pair(redTlumaczenie, &CurrentTargetLink)}) {
    // A word may have a link in one pane only; the side without one keeps its selection.
    if (link->Start < 0) continue;
    QTextCursor range(edit->document());
    range.setPosition(link->Start);
    range.setPosition(link->End, QTextCursor::KeepAnchor);
    edit->setTextCursor(range);
  }
  lsbOdpowiedniki->setFocus();
}

// Enter is consumed here, so neither the list nor the dialog handles it a second time; other keys
// go on to the list.
bool TfrmTlumaczReczne::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == lsbOdpowiedniki && Event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(Event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      btnWybraneClick();
      return true;
    }
    return false;
  }
  // Moves and presses are handled in viewport coordinates; other events on a viewport fall through
  // to QDialog.
  for (QTextEdit* edit : {redZrodlo, redTlumaczenie}) {
    if (Watched != edit->viewport()) continue;
    if (Event->type() == QEvent::MouseMove)
      redMouseMove(edit, static_cast<QMouseEvent*>(Event)->position().toPoint());
    else if (Event->type() == QEvent::MouseButtonPress)
      redMouseDown(edit, static_cast<QMouseEvent*>(Event)->position().toPoint());
    else
      continue;
    // The correction owns the mouse; the per-word mode leaves it to the edit.
    return SentenceCorrection;
  }
  return QDialog::eventFilter(Watched, Event);
}

}  // namespace zendra
