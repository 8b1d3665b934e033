// TTranslatorIE: translates a browser page in place: its title, the HTML of
// its body, and the pages of its frames and inline frames, recursively. It
// runs on the host's thread and starts one HTML worker for each title and
// body, handing it to RunWorker, which waits for its Done while serving its
// calls (the controller's wait); a stop request reaches it through Stop.
//
// Progress runs on one scale of 0 to 1000 for the page, shared out among the
// frames: n frames of a share [From, To] get (To - From) div n each, and the
// position jumps to a share's bounds before and after its frame. A body's
// worker reports within its frame's share, so the position never runs
// backwards.
//
// A frameset page keeps its own markup; a failing browser call ends the
// frame silently (later frames stay as they were). A title or body is
// written back only when its worker ended without failure, a stopped body
// with its untranslated rest; a failing write is ignored.
#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include "addins/hosts/html_host.h"
#include "addins/threads/trans_thread_html.h"

namespace zendra {

class TTranslatorIE;

// (Sender, Min, Max, Position), on the host's thread.
using TPageProgressEvent =
    std::function<void(TTranslatorIE& Sender, int Min, int Max, int Position)>;

class TTranslatorIE {
 public:
  // Resumes Worker (made suspended) and returns when it is Done; Sender is
  // the translator running it, to be stopped when the wait met a stop
  // request.
  using TWorkerRunner = std::function<void(TTranslatorIE& Sender, TTransThreadHTML& Worker)>;
  // A new worker, suspended; by default over the settings now.
  using TWorkerFactory = std::function<std::unique_ptr<TTransThreadHTML>()>;

  explicit TTranslatorIE(TWorkerRunner RunWorker, TWorkerFactory MakeWorker = nullptr);
  ~TTranslatorIE();
  TTranslatorIE(const TTranslatorIE&) = delete;
  TTranslatorIE& operator=(const TTranslatorIE&) = delete;

  // The worker that runs; nullptr between workers.
  TTransThreadHTML* CurrentWorker = nullptr;
  int ProgressMin = 0;
  int ProgressMax = 0;
  int ProgressPosition = 0;
  bool Running = false;
  bool Stopped = false;
  TPageProgressEvent OnProgressStart;
  TPageProgressEvent OnProgress;

  // Returns when the page is done or stopped.
  void TranslateDocument(const com::TComPtr<hosts::html::IHTMLDocument2>& Document);
  // During a translation: no further text is written or started, and the
  // running worker is asked to end.
  void Stop();

  void TranslateTitle(const com::TComPtr<hosts::html::IHTMLDocument2>& Document);
  void TranslateFrame(const com::TComPtr<hosts::html::IHTMLDocument2>& Document, int From, int To);
  // The body worker's OnProgress: its position mapped onto the frame's share.
  void FrameProgress(TCustomTransThread2& Sender, int Min, int Max, int Position);

 private:
  // Input through one worker; false when it failed (its output is not to be
  // written).
  bool RunHtmlWorker(const std::u16string& Input, bool WithProgress, std::u16string& Output);
  void Report(int Position);

  TWorkerRunner RunWorker_;
  TWorkerFactory MakeWorker_;
  // The share of the frame whose body is in work.
  int ShareFrom_ = 0;
  int ShareTo_ = 0;
};

}  // namespace zendra
