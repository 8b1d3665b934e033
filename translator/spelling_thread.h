// TSprawdzPisownieThread: the spelling check of the source pane, paragraph
// by paragraph, asking the user about every unknown word through the
// spelling dialog.
//
// The worker tests words and looks up suggestions in dictionary objects of
// its own (over the program's line lists), so the interface never waits for
// a look-up. Reading the pane, selecting and replacing a word, showing a
// word in the dialog and the continuation question are synchronous calls.
// Suggestions go to the dialog by queued calls tagged with the word's
// number, so that late ones are dropped. The user's answer (UserAction)
// wakes the worker, and so does Stop().
//
// Life: made by the dialog on the interface thread, which sets the end
// handler and resumes it; the settings are a snapshot taken then and again
// by RenewSettings. The owner frees it after its end handler.
#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "configuration/setting_values.h"
#include "translator/common/custom_trans_thread.h"
#include "translator/spelling/paragraph_check.h"

class QObject;
class QTextEdit;

namespace zendra {

// What the spelling thread shows through its dialog.
class TSpellingAsker {
 public:
  virtual ~TSpellingAsker() = default;
  // Interface thread, synchronous: word Number (engine text) is asked
  // about; the suggestion list is emptied.
  virtual void ShowWord(const std::string& Word, int Number) = 0;
  // Interface thread, queued on Receiver: suggestions are waiting
  // (TakeSuggestions). Not called once Receiver is gone.
  virtual void SuggestionsWaiting() = 0;
  virtual QObject* Receiver() = 0;
};

class TSprawdzPisownieThread : public TCustomTransThread {
 public:
  // User actions.
  enum TKind : int { kIgnore = 0, kIgnoreAll = 1, kChange = 2, kChangeAll = 3, kClose = 4 };

  TSprawdzPisownieThread(TSpellingAsker& Asker, QTextEdit* Editor);
  ~TSprawdzPisownieThread() override;

  // --- Interface thread ---
  // The user's answer to the word asked; Text the replacement (engine text,
  // or the edit's UTF-16 text).
  void UserAction(int Kind, const std::string& Text);
  void UserActionW(int Kind, const std::u16string& Text);
  // The spelling settings changed: the words after this one follow them.
  void RenewSettings();
  // The suggestions queued since the last take: (word number, suggestion),
  // an empty suggestion when none was found.
  std::vector<std::pair<int, std::string>> TakeSuggestions();

  // --- State of the run (the worker's; the interface reads it inside
  // synchronous calls) ---
  QTextEdit* const Editor;
  std::string Paragraph;
  int WordPos = 0, WordLen = 0;
  int RangeStart = 0, CaretStart = 0;
  int ParagraphStart = 0, ParagraphEnd = 0;
  int RangeEnd = 0;
  bool SentenceStart = false;
  bool WordAccepted = false;
  std::string PreviousWord, CurrentWord, Replacement;
  std::atomic<bool> Answered{true};
  std::atomic<bool> StopSuggestions{false};
  std::vector<std::string> Candidates;
  std::set<std::string> IgnoreAllList;
  std::map<std::string, std::string> ChangeAllList;
  bool ContinueAccepted = false;

 protected:
  void Execute() override;

 private:
  void Sync(const std::function<void()>& Step);
  std::shared_ptr<const TSettingValues> Values() const;

  // Synchronous steps.
  void Prepare();
  void NextParagraph();
  void ContinueOrStop();
  void SelectWord();
  void ReplaceWord();
  // Worker steps.
  bool CheckWord(const TParagraphWord& Word);
  void AskUser(const TSettingValues& Values);
  void PostSuggestion(int Number, std::string Text);

  TSpellingAsker& Asker_;
  mutable std::mutex Lock_;  // guards the members below
  std::shared_ptr<const TSettingValues> Values_;
  int AnswerKind_ = kIgnore;
  std::string AnswerText_;
  std::vector<std::pair<int, std::string>> Suggestions_;
  int WordNumber_ = 0;  // worker only
};

}  // namespace zendra
