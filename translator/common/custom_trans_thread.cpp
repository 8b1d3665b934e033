/*
 * Carries a translation thread from its settings snapshot through its waits to its end, and splits
 * paragraphs into utterances on the way. Waits test their flags under WaitLock_, which Stop and
 * Wake also take before they signal. At the end DoTerminate sets Ended_ and notifies the interface
 * thread, which may be serving calls in WaitForEnd. CreateUtterances has to run before a paragraph
 * is split, since the splitting methods use the list unchecked.
 */
#include "translator/common/custom_trans_thread.h"

#include <new>
#include <string_view>
#include <utility>

#include "foundation/product_identity.h"
#include "translator/common/interface_calls.h"

namespace zendra {

ENoAnalyser::ENoAnalyser(TLangIndex Language)
    : std::runtime_error("No analyser is available for the source language (" +
                         std::to_string(Language) + ").") {}

TCustomTransThread::TCustomTransThread()
    : TCustomTransThread(SourceLang.load(), TargetLang.load(),
                         std::make_shared<const TTranslationSnapshot>(TakeTranslationSnapshot())) {}

TCustomTransThread::TCustomTransThread(TLangIndex Source, TLangIndex Target,
                                       std::shared_ptr<const TTranslationSnapshot> Snapshot)
    : Context(Source, Target, std::move(Snapshot)) {}

TCustomTransThread::~TCustomTransThread() {
  Stop();
  WaitForEnd();
  // WaitForEnd can return as soon as Ended_ is set, while the thread is still inside DoTerminate,
  // so the thread itself is waited for last.
  WaitFor();
}

void TCustomTransThread::Stop() {
  {
    std::lock_guard lock(WaitLock_);
    Terminate();
  }
  WaitChanged_.notify_all();
}

// Taking the lock, even for nothing, lets a waiter between its test and its sleep fall asleep
// first; otherwise it would miss the signal.
void TCustomTransThread::Wake() {
  { std::lock_guard lock(WaitLock_); }
  WaitChanged_.notify_all();
}

bool TCustomTransThread::WaitUntil(const std::function<bool()>& Ready) {
  std::unique_lock lock(WaitLock_);
  WaitChanged_.wait(lock, [&] { return IsTerminated() || Ready(); });
  // Termination wins: the result is false even when Ready() holds as well.
  return !IsTerminated();
}

void TCustomTransThread::WaitForEnd() {
  if (!Started()) return;
  // An end handler that waits for its own thread would never return.
  if (EndHandlerThread_.load() == std::this_thread::get_id()) return;
  TInterfaceCalls* calls = TInterfaceCalls::Installed();
  if (calls != nullptr && calls->OnInterfaceThread()) {
    calls->ServeUntil([this] { return Ended(); });
  } else {
    WaitFor();
  }
}

void TCustomTransThread::DoTerminate() {
  EndHandlerThread_.store(std::this_thread::get_id());
  TBaseThread::DoTerminate();
  // Set after the base class's part and before Notify, so that a woken ServeUntil finds it true.
  Ended_.store(true);
  if (TInterfaceCalls* calls = TInterfaceCalls::Installed()) calls->Notify();
}

int TCustomTransThread::ErrorCodeOf(const std::exception_ptr& Error) {
  if (!Error) return kTransErrorNone;
  try {
    std::rethrow_exception(Error);
  } catch (const std::bad_alloc&) {
    return kTransErrorOutOfMemory;
  } catch (...) {
    return kTransErrorOther;
  }
}

void TCustomTransThread::CreateUtterances() {
  if (!HasUtteranceCreator(Context.SourceLang)) throw ENoAnalyser(Context.SourceLang);
  Utterances = std::make_unique<TWypowiedzenia>(this, Context);
}

void TCustomTransThread::FreeUtterances() {
  // The splitter works on *Utterances, so it goes before the list does.
  Splitter_.reset();
  CurrentUtterance = nullptr;
  OutputUtterance = nullptr;
  CurrentWord = nullptr;
  CurrentWordIndex = -1;
  Utterances.reset();
}

void TCustomTransThread::SplitParagraph(int StartPos) {
  Splitter_.reset();
  Utterances->Clear();
  Utterances->ParseParagraph(ParagraphText, ParagraphTextW, true, StartPos);
}

void TCustomTransThread::BeginParagraph(int StartPos) {
  Splitter_.reset();
  Utterances->Clear();
  Splitter_ = std::make_unique<TParagraphSplitter>(*Utterances, ParagraphText, ParagraphTextW,
                                                   true, StartPos);
}

TCustomWypowiedzenie* TCustomTransThread::NextUtterance() {
  if (!Splitter_) return nullptr;
  // These pointers may refer to utterances that the splitter is about to free.
  CurrentUtterance = nullptr;
  OutputUtterance = nullptr;
  CurrentWord = nullptr;
  CurrentWordIndex = -1;
  TCustomWypowiedzenie* next = Splitter_->NextFreeingEarlier();
  if (next == nullptr) Splitter_.reset();
  return next;
}

}  // namespace zendra
