// The clipboard watch that pastes what another program copies into the
// source pane, the translation of the clipboard, the insertion of a file,
// the paste that drops the paste marker, the export of a pane's text to the
// word-processor host, and the dictionary-window command.
//
// The hidden pane redUkryty stages the clipboard and inserted files. What it
// holds reaches a pane as a document fragment, never through the clipboard,
// so the user's clipboard stays as it was.
//
// The watch follows the clipboard's change signal while ClipboardImport is
// on; there is no chain of viewers to join, leave or pass messages along.
// A desktop that tells a program in the background nothing of the copies of
// others (some do not) imports nothing.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextEdit>

#include "configuration/settings.h"
#include "foundation/code_pages.h"
#include "foundation/product_identity.h"
#include "foundation/rich/rich_edit.h"
#include "translator/dictionary_form.h"
#include "translator/main_captions.h"
#include "translator/main_form.h"

namespace zendra {

namespace {

constexpr int kCommunicationError = 114;
constexpr int kClipboardEmpty = 136;

// Lines scanned, and the length from which a line is no wrapped one.
constexpr int kScannedLines = 30;
constexpr int kLongLine = 80;
constexpr int kWrappedBreaks = 2;

bool IsLineBreak(QChar c) { return c == u'\r' || c == u'\n' || c == u'\v'; }

// A pane's paste of an empty clipboard would read data that is not there.
void PasteClipboard(QTextEdit* Pane) {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (data != nullptr && !data->formats().isEmpty()) Pane->paste();
}

}  // namespace

bool LooksHardWrapped(const QString& Text) {
  int breaks = 0;
  qsizetype lineStart = 0;
  for (qsizetype i = 0; i <= Text.size(); ++i) {
    const bool end = i == Text.size();
    if (!end && !IsLineBreak(Text[i])) continue;
    if (i - lineStart >= kLongLine) return false;
    if (end) break;
    if (++breaks >= kScannedLines) break;
    lineStart = i + 1;
  }
  return breaks > kWrappedBreaks;
}

bool TfrmMain::LooksHardWrapped() const { return zendra::LooksHardWrapped(PaneText(*redTop->document())); }

void TfrmMain::mniNarzedziaImportujClick() {
  TTransUstawienia& settings = Settings();
  settings.ClipboardImport = !settings.ClipboardImport;
  ApplyToggleCaption(*this, "mniNarzedziaImportuj");
  Component<QAction>("mniNarzedziaImportuj")->setChecked(settings.ClipboardImport);
  QObject::disconnect(clipboardWatch_);
  if (settings.ClipboardImport) {
    clipboardWatch_ =
        connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] { DrawClip(); });
  }
}

void TfrmMain::DrawClip() {
  const bool active = DocumentSlots.ApplicationActive
                          ? DocumentSlots.ApplicationActive()
                          : QGuiApplication::applicationState() == Qt::ApplicationActive;
  // The program's own copies happen while it is active.
  if (active || Translating || InCommand) return;
  QTextCursor caret = redTop->textCursor();
  caret.clearSelection();
  redTop->setTextCursor(caret);
  PasteClipboard(redTop);
  if (!Settings().TlumaczPoImporcie) return;
  if (isMinimized()) showNormal();
  raise();
  activateWindow();
  actTlumaczExecute();
}

void TfrmMain::SetWordHostFactory(std::function<std::unique_ptr<TWordHost>()> Factory) {
  wordHostFactory_ = std::move(Factory);
  WordBasic.reset();
  auto* action = Component<QAction>("actWordEksport");
  action->setVisible(static_cast<bool>(wordHostFactory_));
  action->setEnabled(static_cast<bool>(wordHostFactory_) && !Translating);
}

void TfrmMain::actWordEksportExecute() {
  if (!wordHostFactory_ || ActiveEditor == nullptr) return;
  // 1. The host made on the first export is used until it fails.
  if (!WordBasic || !WordBasic->AppShow()) {
    WordBasic = wordHostFactory_();
    if (!WordBasic || !WordBasic->AppShow()) {
      WordBasic.reset();
      AskUiText(kCommunicationError, kAskOk);
      return;
    }
  }
  // 2, 3.
  const QTextCursor selection = ActiveEditor->textCursor();
  const QTextDocument& doc = *ActiveEditor->document();
  const QString text =
      selection.hasSelection()
          ? PaneRange(doc, selection.selectionStart(),
                      selection.selectionEnd() - selection.selectionStart())
          : PaneText(doc);
  if (!WordBasic->FileNew() || !WordBasic->Insert(text)) AskUiText(kCommunicationError, kAskOk);
}

void TfrmMain::actSlownikExecute() {
  TfrmSlownikZew* dictionary = frmSlownikZew.data();
  if (dictionary == nullptr) return;
  dictionary->show();
  dictionary->raise();
  if (ActiveEditor == nullptr) return;
  const QString selected = ActiveEditor->textCursor().selectedText().trimmed();
  if (!selected.isEmpty())
    LookUpInDictionaryWindow(selected.toStdU16String(), Settings().GetInputTextFormat());
}

void TfrmMain::ConnectClipboardCommands() {
  const auto offer = [this](const char* Name, auto Handler) {
    connect(OfferCommand(Name), &QAction::triggered, this, Handler);
  };
  QAction* clipboardMenu = Component<QMenu>("mniTlumaczSchowek")->menuAction();
  clipboardMenu->setVisible(true);
  clipboardMenu->setEnabled(true);
  offer("mniTlumaczSchowekDolacz", [this] { mniTlumaczSchowekDolaczClick(); });
  offer("mniTlumaczSchowekNowy", [this] { mniTlumaczSchowekNowyClick(); });
  offer("actDolaczPlik", [this] { actDolaczPlikExecute(); });
  QAction* paste = OfferCommand("actWklej");
  paste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
  QAction* paste2 = OfferCommand("actWklej2");
  paste2->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_Insert));
  addAction(paste2);
  for (QAction* action : {paste, paste2})
    connect(action, &QAction::triggered, this, [this] { actWklej2Execute(); });
}

void TfrmMain::PrepareHiddenPane() {
  redUkryty->setReadOnly(false);
  redUkryty->clear();
  SetEditPlainText(redUkryty, false);
  ApplyEditorFont(redUkryty, SourceLang);
}

void TfrmMain::mniTlumaczSchowekDolaczClick() { TlumaczSchowek(1); }
void TfrmMain::mniTlumaczSchowekNowyClick() { TlumaczSchowek(2); }

void TfrmMain::TlumaczSchowek(int Kind) {
  if (Translating) return;
  // 1.
  if (Kind == 2) {
    if (!AskSaveDocument(1)) return;
    NewDocument(1);
  }
  // 2.
  PrepareHiddenPane();
  PasteClipboard(redUkryty);
  redUkryty->setReadOnly(true);
  // 3, 4.
  if (redUkryty->document()->isEmpty()) {
    AskUiText(kClipboardEmpty, kAskOk);
    return;
  }
  StartTranslation(redUkryty, -1, -1, false, false, Kind == 1);
}

void TfrmMain::actDolaczPlikExecute() {
  if (Translating) return;
  PrepareHiddenPane();
  if (OpenIntoEditor(redUkryty, {}, false)) {
    QTextCursor end(redTop->document());
    end.movePosition(QTextCursor::End);
    end.insertFragment(QTextDocumentFragment(redUkryty->document()));
    redTop->setTextCursor(end);
  }
  redUkryty->clear();
  redUkryty->setReadOnly(true);
}

bool TfrmMain::PrepareClipboardPaste(QTextDocumentFragment& Fragment) {
  // 1.
  PrepareHiddenPane();
  PasteClipboard(redUkryty);
  redUkryty->setReadOnly(true);
  const int pasted = redUkryty->textCursor().position();
  // 2, 3.
  const auto marker = static_cast<int>(PasteMarker.size());
  if (pasted <= 0 || ReadEditRangeW(redUkryty, 1, marker, false) != PasteMarker) return false;
  QTextCursor rest(redUkryty->document());
  rest.setPosition(marker);
  rest.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
  Fragment = rest.selection();
  return true;
}

void TfrmMain::actWklej2Execute() {
  QWidget* focused = QApplication::focusWidget();
  auto* pane = qobject_cast<QTextEdit*>(focused);
  auto* edit = qobject_cast<QLineEdit*>(focused);
  if ((pane == nullptr || pane->isReadOnly()) && (edit == nullptr || edit->isReadOnly())) return;
  QTextDocumentFragment rest;
  const bool marked = PrepareClipboardPaste(rest);
  redUkryty->clear();
  if (!marked) {
    if (pane != nullptr) PasteClipboard(pane);
    if (edit != nullptr) edit->paste();
    return;
  }
  if (pane != nullptr) pane->textCursor().insertFragment(rest);
  if (edit != nullptr) edit->insert(rest.toPlainText());
}

}  // namespace zendra
