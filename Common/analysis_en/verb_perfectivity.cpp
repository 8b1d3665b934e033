// The aspect of the Polish verb. A Polish verb comes as an imperfective and
// a perfective pair; English marks no such aspect, so it is read off tense,
// progressive and perfect forms, participles and frequency adverbs, and the
// options decide what English leaves open (a simple past, future, modal or
// infinitive). The sense collection then takes the member the mark names.
#include <algorithm>
#include <string_view>

#include "analysis_en/utterance_en.h"
#include "foundation/text_literal.h"
#include "analysis_en/word_lists_en.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

// A word of these in the utterance makes the action a repeated one.
constexpr std::string_view FrequencyAdverbs =
    "<now><often><seldom><rarely><hardly><ever><always><never><at times><persistently>"
    "<continually><continuously><sometimes><occasionally><habitually><usually><everyday>"
    "<everytime><every day>";

// Before a verb, with "not", these forbid the action or free one from it
// ("You must not use", "You are not allowed to park", "You don't have to
// wait"), which Polish says of the action as such, with the imperfective
// ("Nie możesz używać", "Nie wolno parkować", "Nie musisz czekać").
constexpr std::string_view ProhibitionWords =
    "<must><allowed><permitted><am allowed to><is allowed to><are allowed to><was allowed to>"
    "<were allowed to><be allowed to><been allowed to><have><has><had><need><needs><needed>";
constexpr std::string_view NotWords = "<not><n't>";
constexpr int kProhibitionReach = 4;

constexpr int kTargetPresent = 1;
constexpr int kTargetAfterPrzestac = 27;
// The auxiliary of a finished passive event.
constexpr std::string_view kBecomeTranslation = "zostać *6"_cp1250;

}  // namespace

// Whether the verb at I follows a negated word of obligation close before it.
static bool Prohibited(TWypowiedzenieEn& U, int I) {
  for (int j = I - 1; j >= 0 && j >= I - kProhibitionReach; --j) {
    if (!U.FormInList(j, ProhibitionWords, true, true)) continue;
    if (U.WordAt(j).Negation != 0) return true;
    for (int k = std::max(0, j - 2); k < I; ++k)
      if (U.FormInList(k, NotWords, true)) return true;
    return false;
  }
  return false;
}

void TWypowiedzenieEn::ChooseVerbAspect() {
  const TTranslationSnapshot& options = WordList_.Context.Settings();
  bool frequency = ScanToFormInList(0, FrequencyAdverbs) < Words().WordCount();
  // "every evening", "each week", "on Sundays" repeat the action too.
  for (int j = 0; j + 1 < Words().WordCount() && !frequency; ++j) {
    const bool timeNext = HasFeature(j + 1, kFeatTimeNoun) || LemmaInCategory(j + 1, "time$");
    frequency = (FormInList(j, "<every><each>") && timeNext) ||
                (FormIs(j, "on") && LemmaInCategory(j + 1, "weekday$") &&
                 WordAt(j + 1).Form.ends_with('s'));
  }
  for (int i = 0; i < Words().WordCount(); ++i) {
    TWypSlowoEn& w = WordAt(i);
    if (w.HasFeature(kFeatPerfective) || w.HasFeature(kFeatImperfective)) continue;
    const bool passiveParticiple = w.HasFeature(kFeatPassiveVerb) && w.EdMark == 1;
    const bool simple = w.Aspect == 0 || w.Aspect == kAspectSimple;
    const bool continuous = w.Aspect == kAspectContinuous || w.Aspect == kAspectPerfectContinuous;
    int mark = 0;
    if (w.TargetVerbForm == kTargetPresent || w.TargetVerbForm == kTargetAfterPrzestac ||
        w.IngMark == 1 || w.IngMark == 3 || (passiveParticiple && frequency) ||
        (passiveParticiple && w.HasFeature(kFeatImpersonalPassive)) ||
        // "The road is being repaired": an action going on, never a result.
        (passiveParticiple && continuous)) {
      mark = kFeatImperfective;
    } else if (w.EdMark == 1) {
      mark = kFeatPerfective;
    } else if (continuous) {
      mark = kFeatImperfective;
    } else if (w.Aspect == kAspectPerfect) {
      mark = kFeatPerfective;
    } else if (w.Tense == kTensePresent) {
      mark = kFeatImperfective;
    } else if (w.Tense == kTenseImperative && w.Negation == 0) {
      mark = kFeatPerfective;
    } else if (simple) {
      const bool future = w.Tense == kTenseFuture || w.Tense == kTenseConditional;
      const bool infinitive = w.Tense >= kTenseInfinitive && w.Tense <= 12;
      if ((w.HasFeature(kFeatModalVerb) || infinitive) && Prohibited(*this, i))
        mark = kFeatImperfective;
      else if ((w.Tense == kTensePast && options.PrzeszloscDokonane && !frequency) ||
          (future && options.PrzyszloscDokonane && !frequency) ||
          (options.ModalDokonane && w.HasFeature(kFeatModalVerb)) ||
          (options.InfDokonane && infinitive))
        mark = kFeatPerfective;
    }
    if (mark != 0) w.AddFeature(mark);
  }
  // A finished passive event is said with "zostać" ("The museum was opened
  // in 2005": "zostało otwarte", "has been cancelled": "został odwołany");
  // "być" says the state ("The door is locked": "są zamknięte").
  for (int i = 0; i < Words().WordCount(); ++i) {
    TWypSlowoEn& be = WordAt(i);
    if (!be.HasFeature(kFeatPassiveAuxiliary) || !LemmaIs(i, "be")) continue;
    const int p = NextLinkedVerb(i);
    // Not the state an adjective of its own says ("he was tired").
    if (!IsWordIndex(p) || !WordAt(p).HasFeature(kFeatPassiveVerb) ||
        !WordAt(p).HasFeature(kFeatPerfective) ||
        WordAt(p).DictionaryPartOfSpeech() == kPosAdjective)
      continue;
    const TWypSlowoEn& participle = WordAt(p);
    const bool finished = participle.Tense == kTensePast || participle.Tense == kTenseFuture ||
                          participle.Aspect == kAspectPerfect;
    if (!finished) continue;
    be.ForceTranslation(kBecomeTranslation);
    be.AddFeature(kFeatPerfective);
  }
}

}  // namespace zendra
