// The clipboard watch that pastes what another program copies into the
// source pane, the export of a pane's text to the word-processor host, and
// the dictionary-window command.
//
// The watch follows the clipboard's change signal while ClipboardImport is
// on; there is no chain of viewers to join, leave or pass messages along.
// A desktop that tells a program in the background nothing of the copies of
// others (some do not) imports nothing.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QTextCursor>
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

// Lines scanned, and the length from which a line is no wrapped one.
constexpr int kScannedLines = 30;
constexpr int kLongLine = 80;
constexpr int kWrappedBreaks = 2;

bool IsLineBreak(QChar c) { return c == u'\r' || c == u'\n' || c == u'\v'; }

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
  redTop->paste();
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
  if (!selected.isEmpty() && DocumentSlots.LookUpInDictionaryWindow)
    DocumentSlots.LookUpInDictionaryWindow(WideToAnsiLang(selected.toStdU16String(), SourceLang));
}

}  // namespace zendra
