/*
 * Backs tests of the translation thread with real panes and scripted dialogs. Window calls made
 * off the interface thread are tallied, not refused, so a test can check the total at its end.
 * Each dialog call is logged in Shown before its handler runs, which keeps the log in call order.
 */
#include "fake_translation_window.h"

#include <QTextDocument>

#include "foundation/rich/rich_edit.h"
#include "translator/common/interface_calls.h"
#include "translator/translation_thread.h"

namespace zendra::testing {

TFakeTranslationWindow::TFakeTranslationWindow() {
  Source.setObjectName("redTop");
  Target.setObjectName("redBottom");
}

void TFakeTranslationWindow::Check() {
  if (!OnInterfaceThreadOrUnserved()) ++OffThreadCalls;
}

std::u16string TFakeTranslationWindow::TargetText() const {
  return PaneText(*Target.document()).toStdU16String();
}

void TFakeTranslationWindow::SetSource(const std::string& Text) {
  WriteEditText(Text, &Source, kLangEnglish, 0, 0);
}

void TScriptedDialogs::ShowSentencePause(TTranslatorThread& Thread) {
  Shown.push_back("pause");
  if (OnPause) OnPause(Thread);
}

void TScriptedDialogs::ShowManualChoice(TTranslatorThread& Thread, int Mode, int) {
  // CurrentWord is read only in the per-word mode; any other Mode is logged as a correction.
  Shown.push_back(Mode == kManualPerWord ? "word " + Thread.CurrentWord->Form : "correction");
  if (OnManualChoice) OnManualChoice(Thread);
}

void TScriptedDialogs::FillMeaningsGrid(TTranslatorThread& Thread) {
  Shown.push_back("grid");
  if (OnGrid) OnGrid(Thread);
}

void TScriptedDialogs::ShowSentenceChoice(TTranslatorThread& Thread) {
  Shown.push_back("variants " + std::to_string(Thread.VariantCount));
  if (OnSentenceChoice) OnSentenceChoice(Thread);
}

}  // namespace zendra::testing
