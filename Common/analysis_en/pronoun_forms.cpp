// Pass 22 of the English analysis: English writes one form where Polish has
// two, so "her", "you", "it" and the reflexive pronouns in nominal groups get
// the numbered form whose dictionary entry has the right case ("her1" the
// possessive, "her2" the object; "you1"/"it1" subjects, "you2"/"it2"
// objects; "self1" the reflexive object, "self2" the emphatic "sam"), or the
// reflexive pronoun of a reflexive verb is silenced.
#include <string_view>

#include "analysis_en/utterance_en.h"
#include "analysis_en/word_lists_en.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

constexpr std::string_view kHelpVerbs = "<help><helps><helping><helped><let>";
// "self2" stands in the list so that a word this pass gave it is met again.
constexpr std::string_view kReflexivePronouns =
    "<self2><myself><yourself><thyself><himself><herself><itself><ourselves><yourselves>"
    "<themselves><oneself>";
constexpr TWordClassSet kFiniteVerbClasses = {31, 32, 35, 52};
constexpr TWordClassSet kVerbsAfterSubjectYou = {4,  5,  6,  9,  13, 14, 23,
                                                 24, 26, 31, 51, 52, 56, 57};
constexpr TWordClassSet kVerbsAfterSubjectIt = {13, 14, 17, 32, 52, 56};

// Whether "you" or "it" at J is an object.
bool IsObjectPronoun(TWypowiedzenieEn& U, int J) {
  const int p = J - 1, n = J + 1;
  const int b = U.SkipNotAndAdverbs(n);
  if (U.PartOfSpeechIs(p, kPosPreposition) ||
      (U.PartOfSpeechIs(p, kPosVerb) && U.FormInList(p, kHelpVerbs) && U.ClassIs(b, 31)))
    return true;
  if (U.ClassIn(b, kFiniteVerbClasses) || !U.HasVerbBackToClauseStart(p) ||
      U.FormInList(n, kAuxiliaryAndModalForms))
    return false;
  if (U.FormIs(J, "you"))
    return !U.ClassIn(n, kVerbsAfterSubjectYou) && !U.ClassIn(b, kVerbsAfterSubjectYou);
  if (U.ClassIn(n, kVerbsAfterSubjectIt) || U.ClassIn(b, kVerbsAfterSubjectIt)) return false;
  return !(U.ClassIs(n, 51) || U.ClassIs(b, 51)) || U.HasVerbBackToClauseStart(J);
}

void ResolveReflexive(TWypowiedzenieEn& U, int J) {
  const int p = J - 1;
  TWypSlowoEn& word = U.WordAt(J);
  if (U.PartOfSpeechIs(p, kPosVerb)) {
    if (U.WordAt(p).HasSubrecordCode71()) {
      word.SetClass(0);
      U.WordAt(p).AddFeature(kFeatReflexive);
    } else {
      word.SetForm("self1");
    }
  } else if (U.PartOfSpeechIs(p, kPosPreposition)) {
    word.SetForm("self1");
  } else if (U.InNounGroup(p)) {
    word.SetForm("self2");
    if (U.IsOneWordGroup(J)) word.GetGroup().AddFlag(kFlagGenderFromEarlier);
  }
}

}  // namespace

void TWypowiedzenieEn::ResolvePronounForms() {
  for (int g = 0; g < WordList_.GroupCount(); ++g) {
    TWypGrupaEn& group = WordList_.GetGroup(g);
    if (group.GroupType != kGroupTypeNominal) continue;
    for (int j = group.FirstWord; j <= group.LastWord; ++j) {
      TWypSlowoEn& word = WordAt(j);
      if (word.Form == "her")
        word.SetForm(j == group.LastWord ? "her2" : "her1");
      else if (word.FormInList("<you><it>"))
        word.SetForm(word.Form + (IsObjectPronoun(*this, j) ? "2" : "1"));
      else if (word.FormInList(kReflexivePronouns))
        ResolveReflexive(*this, j);
    }
  }
}

}  // namespace zendra
