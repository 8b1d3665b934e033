#include "translator/common/custom_trans_thread.h"

#include <new>
#include <string_view>
#include <utility>

#include "foundation/product_identity.h"
#include "translator/common/interface_calls.h"

namespace zendra {
namespace {

// Until the utterance list has its paragraph splitter: sentences end after
// ".", "!" or "?" followed by a blank; words are the blank-separated tokens,
// a token's closing punctuation goes to the utterance's trailing text.
void InterimSplit(TWypowiedzenia& List, const std::string& Text, const std::u16string& TextW,
                  int StartPos) {
  const auto isEnd = [](char c) { return c == '.' || c == '!' || c == '?'; };
  std::size_t at = 0;
  while (at < Text.size()) {
    TCustomWypowiedzenie* u = List.GetItem(List.Add());
    if (u == nullptr) return;
    std::size_t stop = at;
    while (stop < Text.size() && !(isEnd(Text[stop]) && (stop + 1 == Text.size() || Text[stop + 1] == ' ')))
      ++stop;
    stop = stop < Text.size() ? stop + 1 : stop;
    while (stop < Text.size() && Text[stop] == ' ') ++stop;
    u->StartPos = StartPos + static_cast<int>(at);
    u->EndPos = StartPos + static_cast<int>(stop);
    u->SourceText = Text.substr(at, stop - at);
    TCustomWypSlowa& words = u->Words();
    std::string before;
    std::size_t p = at;
    while (p < stop) {
      if (Text[p] == ' ') {
        before += ' ';
        ++p;
        continue;
      }
      std::size_t e = p;
      while (e < stop && Text[e] != ' ') ++e;
      std::size_t w = e;
      while (w > p && (isEnd(Text[w - 1]) || Text[w - 1] == ',' || Text[w - 1] == ';' ||
                       Text[w - 1] == ':'))
        --w;
      if (w == p) w = e;
      const std::u16string tokenW = p < TextW.size() ? TextW.substr(p, w - p) : std::u16string();
      words.AddWord(Text.substr(p, w - p), before, "", tokenW,
                    words.WordCount() == 0 ? 1 : 0, StartPos + static_cast<int>(p),
                    StartPos + static_cast<int>(w), {});
      if (w < e && words.WordCount() > 0)
        words.GetSurroundings(words.WordCount() - 1).After += Text.substr(w, e - w);
      before.clear();
      p = e;
    }
    if (words.WordCount() > 0) {
      std::string& after = words.GetSurroundings(words.WordCount() - 1).After;
      std::size_t tail = after.size();
      while (tail > 0 && (isEnd(after[tail - 1]) || after[tail - 1] == ';' || after[tail - 1] == ':'))
        --tail;
      words.TrailingText = after.substr(tail);
      after.resize(tail);
    } else {
      words.LeadingText += before;
    }
    at = stop;
  }
}

template <typename List>
void SplitInto(List& Utterances, const std::string& Text, const std::u16string& TextW,
               int StartPos) {
  if constexpr (requires { Utterances.ParseParagraph(Text, TextW, true, StartPos); }) {
    Utterances.ParseParagraph(Text, TextW, true, StartPos);
  } else {
    InterimSplit(Utterances, Text, TextW, StartPos);
  }
}

}  // namespace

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
  WaitFor();
}

void TCustomTransThread::Stop() {
  {
    std::lock_guard lock(WaitLock_);
    Terminate();
  }
  WaitChanged_.notify_all();
}

void TCustomTransThread::Wake() {
  { std::lock_guard lock(WaitLock_); }
  WaitChanged_.notify_all();
}

bool TCustomTransThread::WaitUntil(const std::function<bool()>& Ready) {
  std::unique_lock lock(WaitLock_);
  WaitChanged_.wait(lock, [&] { return IsTerminated() || Ready(); });
  return !IsTerminated();
}

void TCustomTransThread::WaitForEnd() {
  if (!Started()) return;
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
  CurrentUtterance = nullptr;
  OutputUtterance = nullptr;
  CurrentWord = nullptr;
  CurrentWordIndex = -1;
  Utterances.reset();
}

void TCustomTransThread::SplitParagraph(int StartPos) {
  Utterances->Clear();
  SplitInto(*Utterances, ParagraphText, ParagraphTextW, StartPos);
}

}  // namespace zendra
