/*
 * Translates a browser page by giving its title and then each body to a fresh HTML worker, and by
 * calling itself for the pages embedded in it. Only one worker runs at a time, and the share
 * members map its progress onto the page's scale. Stopped is checked between steps, while
 * CurrentWorker lets Stop reach the worker in the middle of one. Browser failures within a frame
 * are caught there, so the frames around it can go on.
 */
#include "addins/threads/translator_ie.h"

#include <algorithm>
#include <cmath>

namespace zendra {

using com::TComPtr;
namespace html = hosts::html;

namespace {

constexpr int kPageScale = 1000;

// Compares the start of the markup without regard to ASCII case, so "<frameset rows=" matches. The
// blank in the pattern demands that the tag name ends there.
bool IsFrameset(std::u16string_view OuterHtml) {
  constexpr std::u16string_view kFrameset = u"<FRAMESET ";
  if (OuterHtml.size() < kFrameset.size()) return false;
  for (std::size_t i = 0; i < kFrameset.size(); ++i) {
    char16_t c = OuterHtml[i];
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
    if (c != kFrameset[i]) return false;
  }
  return true;
}

}  // namespace

TTranslatorIE::TTranslatorIE(TWorkerRunner RunWorker, TWorkerFactory MakeWorker)
    : RunWorker_(std::move(RunWorker)), MakeWorker_(std::move(MakeWorker)) {
  if (!MakeWorker_) MakeWorker_ = [] { return CreateThread<TTransThreadHTML>(true); };
}

TTranslatorIE::~TTranslatorIE() = default;

void TTranslatorIE::Report(int Position) {
  ProgressPosition = std::clamp(Position, ProgressMin, ProgressMax);
  if (OnProgress) OnProgress(*this, ProgressMin, ProgressMax, ProgressPosition);
}

void TTranslatorIE::TranslateDocument(const TComPtr<html::IHTMLDocument2>& Document) {
  ProgressMin = 0;
  ProgressMax = kPageScale;
  Running = true;
  Stopped = false;
  // Resets the flags on every way out, exceptions included. Stopped is therefore false again once
  // TranslateDocument has returned, and a handler that needs it must look during the run.
  struct TIdle {
    TTranslatorIE& Self;
    ~TIdle() {
      Self.Running = false;
      Self.Stopped = false;
    }
  } idle{*this};
  ProgressPosition = 0;
  if (OnProgressStart) OnProgressStart(*this, ProgressMin, ProgressMax, ProgressPosition);
  TranslateTitle(Document);
  TranslateFrame(Document, ProgressMin, ProgressMax);
  ProgressPosition = ProgressMax;
  if (OnProgress) OnProgress(*this, ProgressMin, ProgressMax, ProgressPosition);
}

void TTranslatorIE::Stop() {
  // Outside a run the request is dropped rather than kept for the next page, and a repeated one
  // does not reach the worker twice.
  if (!Running || Stopped) return;
  Stopped = true;
  // Between workers the pointer is null and the Stopped flag alone ends the work. Both flags are
  // plain bools, so Stop belongs on the thread that runs the translation, for instance within
  // RunWorker's wait.
  if (CurrentWorker != nullptr) CurrentWorker->Stop();
}

bool TTranslatorIE::RunHtmlWorker(const std::u16string& Input, bool WithProgress,
                                  std::u16string& Output) {
  std::unique_ptr<TTransThreadHTML> worker = MakeWorker_();
  worker->InputHTML = Input;
  if (WithProgress) {
    worker->OnProgress = [this](TCustomTransThread2& Sender, int Min, int Max, int Position) {
      FrameProgress(Sender, Min, Max, Position);
    };
  }
  CurrentWorker = worker.get();
  // Declared after worker and so destroyed before it: CurrentWorker is null by the time the worker
  // is deleted, also when RunWorker_ throws.
  struct TClear {
    TTranslatorIE& Self;
    ~TClear() { Self.CurrentWorker = nullptr; }
  } clear{*this};
  RunWorker_(*this, *worker);
  // A worker that failed, or was stopped before it began, has no whole
  // output: writing it would lose the text.
  if (!worker->Finished || worker->ErrorCode != kTransErrorNone) return false;
  Output = std::move(worker->OutputHTML);
  return true;
}

void TTranslatorIE::TranslateTitle(const TComPtr<html::IHTMLDocument2>& Document) {
  std::u16string title;
  // The title has no share of the scale, so its worker reports no progress. Unlike a body, a title
  // is not written once a stop was requested.
  if (!RunHtmlWorker(Document->Get_title(), false, title) || Stopped) return;
  try {
    Document->Set_title(title);
  } catch (...) {
    // The page keeps its title.
  }
}

void TTranslatorIE::TranslateFrame(const TComPtr<html::IHTMLDocument2>& Document, int From,
                                   int To) {
  Report(From);
  if (!Stopped) {
    try {
      const TComPtr<html::IHTMLElement> body = Document->Get_body();
      if (!IsFrameset(body->Get_outerHTML())) {
        // Set before the worker starts, since FrameProgress reads them during its run. Nested
        // frames overwrite them later, when this body is finished.
        ShareFrom_ = From;
        ShareTo_ = To;
        std::u16string translated;
        if (RunHtmlWorker(body->Get_innerHTML(), true, translated)) {
          try {
            body->Set_innerHTML(translated);
          } catch (...) {
            // The body stays as it was.
          }
        }
      }
      // Asked after the body was replaced, because the new markup creates its inline frames anew.
      const int frames = Document->Get_frames()->Get_length();
      if (frames > 0) {
        // Three frames of 0 to 1000 get 333 each: 0 to 333, 333 to 666 and 666 to 999. The closing
        // Report(To) makes up the remainder of the division.
        const int share = (To - From) / frames;
        const auto container = Document.Query<html::IOleContainer>(html::IID_IOleContainer);
        if (container) {
          const std::vector<TComPtr<com::IUnknown>> objects = container->EnumEmbeddings();
          for (std::size_t i = 0; i < objects.size() && !Stopped; ++i) {
            const auto browser = objects[i].Query<html::IWebBrowser2>(html::IID_IWebBrowser2);
            // Embedded objects need not be browsers, nor their documents HTML. One passed over
            // still uses up its index, and with it its share.
            if (!browser) continue;
            const TComPtr<com::IDispatch> frameDocument = browser->Get_Document();
            const auto page = frameDocument.Query<html::IHTMLDocument2>(html::IID_IHTMLDocument2);
            if (!page) continue;
            // Objects beyond the frames' count would get shares past this one.
            const int index = static_cast<int>(i);
            TranslateFrame(page, std::min(To, From + share * index),
                           std::min(To, From + share * (index + 1)));
          }
        }
      }
    } catch (...) {
      // The rest of this frame stays as it is.
    }
  }
  // Reached after a stop or a failure as well, so a frame always leaves the position at the end of
  // its share.
  Report(To);
}

void TTranslatorIE::FrameProgress(TCustomTransThread2&, int Min, int Max, int Position) {
  // An empty body gives a worker range of 0 to 0, which would divide by zero; the position then
  // stays as it is.
  if (Min < Max) {
    // Rounded to the nearest, halves to even (the default rounding mode).
    const double share = static_cast<double>(Position) / (Max - Min) * (ShareTo_ - ShareFrom_);
    ProgressPosition = ShareFrom_ + static_cast<int>(std::nearbyint(share));
  }
  if (OnProgress) OnProgress(*this, ProgressMin, ProgressMax, ProgressPosition);
}

}  // namespace zendra
