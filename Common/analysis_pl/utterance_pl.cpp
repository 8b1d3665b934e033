/*
 * Sets up the Polish utterance with its own word list, routes that list's word changes back to the
 * utterance, and registers the creator for Polish sources.
 */
#include "analysis_pl/utterance_pl.h"

#include "foundation/lang_types.h"

namespace zendra {

TWypowiedzeniePl::TWypowiedzeniePl(TWypowiedzenia* Owner)
    : TCustomWypowiedzenie(Owner), WordList_(this, Owner ? Owner->Context : TRunContext()) {
  // The handler captures this, so it is valid only while the utterance stays at its address.
  WordList_.OnWordChange = [this](TCustomWypSlowo& Word, int Index) {
    WordTranslationChanged(Word, Index);
  };
}

TWypowiedzeniePl::~TWypowiedzeniePl() = default;

TWypSlowaPl& TWypowiedzeniePl::Words() { return WordList_; }

void RegisterPolishAnalyser() {
  RegisterUtteranceCreator(
      kLangPolish, [](TWypowiedzenia& List) { return std::make_unique<TWypowiedzeniePl>(&List); });
}

}  // namespace zendra
