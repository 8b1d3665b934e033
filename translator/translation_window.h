// What a translation thread needs of the window it translates for, and of
// the dialogs of a running translation. Every call runs on the interface
// thread, inside one of the thread's synchronous steps.
#pragma once

#include <string>

class QTextEdit;

namespace zendra {

class TSledzOkno;
class TTranslatorThread;

class TTranslationWindow {
 public:
  virtual ~TTranslationWindow() = default;

  // The segment trackers of the source and the target pane.
  virtual TSledzOkno& SourceTracker() = 0;
  virtual TSledzOkno& TargetTracker() = 0;
  // The progress display.
  virtual void SetProgressMin(int Value) = 0;
  virtual void SetProgressMax(int Value) = 0;
  virtual void SetProgressPosition(int Value) = 0;
  // The remaining time is to be computed again at the next tick.
  virtual void RecomputeRemaining() = 0;
  // The window waits for the user (its clock stops) or runs on.
  virtual void SetTranslationPaused(bool Value) = 0;
  // The pane headers, after the target document was marked modified.
  virtual void RefreshPaneHeaders() = 0;
  // Show: the meanings panel is shown, still disabled, the height of the
  // source pane remembered; otherwise it is hidden when visible. The panes
  // are laid out again.
  virtual void ShowMeaningsPanel(bool Show) = 0;
  // Makes the editor the window's active control.
  virtual void SetActiveEditor(QTextEdit* Editor) = 0;
  // Stores the editor's document as the temporary document of Side (0
  // source, 1 target) of the working mode; failures are ignored.
  virtual void SaveTempDocument(QTextEdit* Editor, int Side) = 0;
  // Message TextNumber of the interface-text table with the OK button only;
  // Detail, when not empty, says more about a failure.
  virtual void ShowMessage(int TextNumber, const std::string& Detail) = 0;
};

// The dialogs of the interactive translation modes. The thread calls each
// to show its dialog and then sleeps until the dialog answers through the
// thread's setters (Continue, Decline, ChooseTranslation, ChooseVariant) or
// the thread is stopped. While it sleeps (WaitingIn() tells where), the
// dialog may change the current utterance through the thread.
class TTranslationDialogs {
 public:
  virtual ~TTranslationDialogs() = default;

  // The pause after a paragraph in the sentence-by-sentence mode: the
  // continue button enabled, the dialog shown in front.
  virtual void ShowSentencePause(TTranslatorThread& Thread) = 0;
  // The manual choice: Mode kManualPerWord for Thread.CurrentWord, or
  // kManualCorrection for the whole sentence starting at word WordNumber.
  virtual void ShowManualChoice(TTranslatorThread& Thread, int Mode, int WordNumber) = 0;
  // Fills the meanings grid with the current utterance's words.
  virtual void FillMeaningsGrid(TTranslatorThread& Thread) = 0;
  // Fills and shows the sentence-choice dialog for Thread.VariantCount
  // variants (it may choose variant 0 itself).
  virtual void ShowSentenceChoice(TTranslatorThread& Thread) = 0;

  static constexpr int kManualPerWord = 0;
  static constexpr int kManualCorrection = 1;
};

}  // namespace zendra
