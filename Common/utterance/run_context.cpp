#include "utterance/run_context.h"

#include <utility>

#include "foundation/product_identity.h"

namespace zendra {

namespace {

// One for all contexts made without a snapshot: it is never written.
std::shared_ptr<const TTranslationSnapshot> DefaultSnapshot() {
  static const auto snapshot = std::make_shared<const TTranslationSnapshot>();
  return snapshot;
}

}  // namespace

TRunContext::TRunContext() : TRunContext(kLangEnglish, kLangPolish) {}

TRunContext::TRunContext(TLangIndex Source, TLangIndex Target,
                         std::shared_ptr<const TTranslationSnapshot> Snapshot)
    : SourceLang(Source),
      TargetLang(Target),
      Mode(WorkingMode.load()),
      Snapshot(Snapshot ? std::move(Snapshot) : DefaultSnapshot()) {}

}  // namespace zendra
