// TRunContext: what every object of one translation run reads of the run: the
// languages of its utterance list, the working mode and the settings snapshot
// taken when the run started. The utterance list holds it; its word lists, nested lists and words
// hold copies that share the one snapshot, so every part of a run sees the
// same options, and none reads the live settings object or the global working
// mode.
#pragma once

#include <memory>

#include "configuration/translation_snapshot.h"
#include "foundation/lang_types.h"

namespace zendra {

struct TRunContext {
  // English to Polish with every option at its default.
  TRunContext();
  // Without a snapshot, every option at its default.
  TRunContext(TLangIndex Source, TLangIndex Target,
              std::shared_ptr<const TTranslationSnapshot> Snapshot = nullptr);

  TLangIndex SourceLang;
  TLangIndex TargetLang;
  // The global WorkingMode when the context was made.
  TWorkingMode Mode;
  // Never null.
  std::shared_ptr<const TTranslationSnapshot> Snapshot;

  const TTranslationSnapshot& Settings() const { return *Snapshot; }
};

}  // namespace zendra
