// The window side of a translation thread for its tests: two real panes,
// the trackers, and a record of every other call. Each call checks that it
// runs on the interface thread.
#pragma once

#include <QTextEdit>
#include <atomic>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/segment_tracker.h"
#include "translator/translation_window.h"

namespace zendra::testing {

class TFakeTranslationWindow : public TTranslationWindow {
 public:
  TFakeTranslationWindow();

  QTextEdit Source;
  QTextEdit Target;
  TSledzOkno Sources;
  TSledzOkno Targets;

  std::vector<std::pair<int, std::string>> Messages;  // text number, detail
  std::vector<int> SavedSides;
  std::vector<bool> PausedStates;
  std::vector<bool> MeaningsPanel;
  int ProgressMin = -1, ProgressMax = -1, ProgressPosition = -1;
  int HeaderRefreshes = 0;
  // Calls made off the interface thread.
  std::atomic<int> OffThreadCalls{0};

  TSledzOkno& SourceTracker() override { return Check(), Sources; }
  TSledzOkno& TargetTracker() override { return Check(), Targets; }
  void SetProgressMin(int Value) override { Check(), ProgressMin = Value; }
  void SetProgressMax(int Value) override { Check(), ProgressMax = Value; }
  void SetProgressPosition(int Value) override {
    Check();
    ProgressPosition = Value;
    if (OnProgress) OnProgress();
  }
  // Runs at each progress step, on the interface thread.
  std::function<void()> OnProgress;
  void RecomputeRemaining() override { Check(); }
  void SetTranslationPaused(bool Value) override { Check(), PausedStates.push_back(Value); }
  void RefreshPaneHeaders() override { Check(), ++HeaderRefreshes; }
  void ShowMeaningsPanel(bool Show) override { Check(), MeaningsPanel.push_back(Show); }
  void SetActiveEditor(QTextEdit*) override { Check(); }
  void SaveTempDocument(QTextEdit*, int Side) override { Check(), SavedSides.push_back(Side); }
  void ShowMessage(int TextNumber, const std::string& Detail) override {
    Check(), Messages.emplace_back(TextNumber, Detail);
  }

  // The target pane's text as the panes count it (paragraph ends "\r").
  std::u16string TargetText() const;
  // Writes engine text into the source pane ("\r\n" ends a paragraph).
  void SetSource(const std::string& Text);

 private:
  void Check();
};

// Dialogs that answer from a script when shown; an empty answer leaves the
// thread waiting (until it is stopped). Every call is recorded.
class TScriptedDialogs : public TTranslationDialogs {
 public:
  using TAnswer = std::function<void(TTranslatorThread&)>;
  TAnswer OnPause, OnManualChoice, OnGrid, OnSentenceChoice;
  std::vector<std::string> Shown;

  void ShowSentencePause(TTranslatorThread& Thread) override;
  void ShowManualChoice(TTranslatorThread& Thread, int Mode, int WordNumber) override;
  void FillMeaningsGrid(TTranslatorThread& Thread) override;
  void ShowSentenceChoice(TTranslatorThread& Thread) override;
};

}  // namespace zendra::testing
