// The dialogs a job of the main window shows while it waits for the user:
// the sentence pause, the manual choice, the sentence choice and the
// meanings grid of the window's middle panel. Made once, as children of the
// main window, by InstallTranslationDialogs, which also fills the window's
// slots for them and offers the sentence-by-sentence command.
#pragma once

#include <QObject>
#include <QString>
#include <string>

#include "translator/translation_window.h"

namespace zendra {

class TfrmMain;
class TfrmPoZdaniu;
class TfrmTlumaczReczne;
class TfrmTlumaczZdanie;

class TMainTranslationDialogs final : public QObject, public TTranslationDialogs {
 public:
  explicit TMainTranslationDialogs(TfrmMain& Window);

  void ShowSentencePause(TTranslatorThread& Thread) override;
  void ShowManualChoice(TTranslatorThread& Thread, int Mode, int WordNumber) override;
  void FillMeaningsGrid(TTranslatorThread& Thread) override;
  void ShowSentenceChoice(TTranslatorThread& Thread) override;

  // The job ended or was stopped: every dialog hidden, the job forgotten.
  void CloseAll();

  TfrmPoZdaniu* frmPoZdaniu;
  TfrmTlumaczReczne* frmTlumaczReczne;
  TfrmTlumaczZdanie* frmTlumaczZdanie;

 protected:
  // The grid's mouse presses and double clicks.
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  TfrmMain& window_;
  // The grid's viewport, only compared: the window's children may be
  // half destroyed when the last events reach the filter.
  const QObject* gridViewport_ = nullptr;
};

TMainTranslationDialogs& InstallTranslationDialogs(TfrmMain& Window);

// Word goes to the user dictionary through the add-word dialog; the line
// index, or -1 when cancelled. Translation: what the user typed for it, as
// target text.
int AddWordWithTranslation(const QString& Word, std::string& Translation);

}  // namespace zendra
