// TCustomTransThread: what every translation thread has, the main program's
// (translator/translation_thread.h) and the add-ins' host threads: the
// utterance list of the text in work, the utterance and word being written,
// the input texts of the current paragraph or item, the settings snapshot and
// the dictionary objects of its own.
//
// Made on the interface thread: the constructor takes the settings snapshot
// (the thread never reads the settings object) and its dictionary objects
// over the program's line lists (thread_dictionaries.h). A subclass's Execute
// starts with `auto scope = UseOwnDictionaries();` so that the engine running
// on the thread uses those objects.
//
// Stopping and waiting: Stop() asks the thread to end and wakes it from any
// wait; waits sleep on a condition variable (WaitUntil) that Wake() and Stop()
// signal, so a flag set by the interface thread is seen at once and nothing
// polls. Whoever sets a flag that a wait tests sets it through SetAndWake.
#pragma once

#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

#include "configuration/translation_snapshot.h"
#include "dictionaries/thread_dictionaries.h"
#include "foundation/base_thread.h"
#include "utterance/run_context.h"
#include "utterance/utterance.h"
#include "utterance/utterance_list.h"

namespace zendra {

// Error codes of a translation thread.
inline constexpr int kTransErrorNone = 0;
inline constexpr int kTransErrorOutOfMemory = 1;
inline constexpr int kTransErrorOther = 2;

// Raised when no analyser is registered for the source language.
class ENoAnalyser : public std::runtime_error {
 public:
  explicit ENoAnalyser(TLangIndex Language);
};

class TCustomTransThread : public TBaseThread {
 public:
  // A snapshot of the settings now, for the languages of the working mode.
  TCustomTransThread();
  // The given snapshot (tests, the add-ins' own modes).
  TCustomTransThread(TLangIndex Source, TLangIndex Target,
                     std::shared_ptr<const TTranslationSnapshot> Snapshot);
  // Stops the thread and waits for its end (serving interface calls
  // meanwhile when called on the interface thread).
  ~TCustomTransThread() override;

  // Terminate and wake every wait.
  void Stop();
  // Wakes the waits to test their flags again.
  void Wake();
  // Stores Value in Flag under the wait lock and wakes the waits.
  template <typename T, typename V>
  void SetAndWake(std::atomic<T>& Flag, V Value) {
    {
      std::lock_guard lock(WaitLock_);
      Flag.store(static_cast<T>(Value));
    }
    WaitChanged_.notify_all();
  }
  // The run has ended, end handler included.
  bool Ended() const { return Ended_.load(); }
  // Waits for Ended (after Resume); on the interface thread it serves the
  // workers' interface calls meanwhile.
  void WaitForEnd();

  // The settings and languages of the run.
  const TRunContext Context;

  // --- Fields of the text in work ---
  std::unique_ptr<TWypowiedzenia> Utterances;
  TCustomWypowiedzenie* CurrentUtterance = nullptr;
  // The (possibly nested) utterance being written.
  TCustomWypowiedzenie* OutputUtterance = nullptr;
  TCustomWypSlowo* CurrentWord = nullptr;
  int CurrentWordIndex = -1;
  std::string ParagraphText;    // engine text of the source language
  std::string UtteranceOutput;  // engine text written for the current utterance
  std::u16string ParagraphTextW;

  // 1 for an out-of-memory exception, 2 for any other.
  static int ErrorCodeOf(const std::exception_ptr& Error);

 protected:
  // The dictionary objects of this thread serve Dictionaries() on the calling
  // thread while the scope lives.
  TOwnDictionariesScope UseOwnDictionaries() { return TOwnDictionariesScope(Dictionaries_); }
  // A new utterance list of the source language, owned by this thread;
  // ENoAnalyser when no analyser is registered for it.
  void CreateUtterances();
  void FreeUtterances();
  // Clears the list and splits ParagraphText/ParagraphTextW into it, the
  // paragraph starting a sentence at document offset StartPos.
  void SplitParagraph(int StartPos);
  // As SplitParagraph, one utterance at a time: BeginParagraph clears the
  // list, and each NextUtterance frees the utterances written before the
  // last one (the word and utterance fields are reset first) and splits the
  // next; none at the paragraph's end. A long paragraph so never holds more
  // than two utterances' words.
  void BeginParagraph(int StartPos);
  TCustomWypowiedzenie* NextUtterance();
  // Sleeps until Ready() or the thread is terminated; false when terminated.
  // Ready is tested under the wait lock.
  bool WaitUntil(const std::function<bool()>& Ready);

  void DoTerminate() override;

 private:
  TThreadDictionaries Dictionaries_;
  std::unique_ptr<TParagraphSplitter> Splitter_;
  std::mutex WaitLock_;
  std::condition_variable WaitChanged_;
  std::atomic<bool> Ended_{false};
  std::atomic<std::thread::id> EndHandlerThread_{};
};

}  // namespace zendra
