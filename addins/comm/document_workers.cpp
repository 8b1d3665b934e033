#include "addins/comm/document_workers.h"

#include <memory>
#include <string>

#include "addins/threads/trans_thread_office.h"
#include "addins/threads/translator_ie.h"

namespace zendra {
namespace {

template <typename TWorker>
TDocumentWorker DocumentWorker() {
  return [](TVelmorCommControl& Control, const com::TComPtr<com::IDispatch>& Host,
            bool SelectionOnly) {
    auto worker = CreateThread<TWorker>(true);
    worker->Host = Host;
    worker->SelectionOnly = SelectionOnly;
    Control.RunWorker(*worker, true);
    // The host's caller learns of a failed translation; a stop is none, and
    // a host of another kind is left as it is.
    const int error = worker->ErrorCode.load();
    if (error != kTransErrorNone && error != kTransErrorNoHostInterface && !Control.Stop)
      throw com::EOleSysError(com::E_FAIL, "the document could not be translated (error " +
                                               std::to_string(error) + ")");
  };
}

TDocumentWorker PageWorker(TVelmorCommControl& Control) {
  // A stop request ends the running worker in the wait; the page translator
  // then writes nothing more and starts no further frame.
  auto translator =
      std::make_shared<TTranslatorIE>([&Control](TTranslatorIE& Page, TTransThreadHTML& Worker) {
        Control.RunWorker(Worker, false);
        if (Control.Stop) Page.Stop();
      });
  translator->OnProgressStart = [&Control](TTranslatorIE&, int Min, int Max, int) {
    Control.SetProgressRange(Min, Max);
  };
  translator->OnProgress = [&Control](TTranslatorIE&, int Min, int Max, int Position) {
    Control.SetProgressPosition(Min, Position, Max);
  };
  return [translator](TVelmorCommControl&, const com::TComPtr<com::IDispatch>& Host, bool) {
    const auto document = Host.Query<hosts::html::IHTMLDocument2>(hosts::html::IID_IHTMLDocument2);
    if (document) translator->TranslateDocument(document);
  };
}

}  // namespace

void InstallDocumentWorkers(TVelmorCommControl& Control) {
  Control.DocumentWorkers[kHostWord] = DocumentWorker<TTransThreadWord>();
  Control.DocumentWorkers[kHostExcel] = DocumentWorker<TTransThreadExcel>();
  Control.DocumentWorkers[kHostPowerPoint] = DocumentWorker<TTransThreadPowerPoint>();
  Control.DocumentWorkers[kHostIE] = PageWorker(Control);
}

}  // namespace zendra
