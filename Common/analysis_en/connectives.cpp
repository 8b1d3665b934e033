// Connectives, any-words, get and language words: the readings a neighbour
// decides that the dictionary look-up cannot see (*any* after a negation,
// *either ... or*, *if* after a verb of asking, *have got*, *into English*),
// and the pronoun Polish needs before a relative *what* after a preposition
// (*About what you said*: *O tym, co ...*).
#include <string>
#include <string_view>

#include "analysis_en/target_cases.h"
#include "analysis_en/utterance_en.h"
#include "analysis_en/word_lists_en.h"
#include "foundation/string_toolkit.h"
#include "foundation/text_literal.h"
#include "foundation/word_classes.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

constexpr std::string_view kGetForms = "<get><got><gets><gotten>";
constexpr std::string_view kAnyWords = "<any><anybody><anyone><anything><anywhere>";
// Verbs after which "if" asks (*czy*); "know" only when negated.
constexpr std::string_view kAskingVerbs = "<ask><question><check><query><doubt><hear>";
// Language words whose form after "the" names the people.
constexpr std::string_view kPeopleLanguageForms = "<English><Dutch><French><Swiss>";
static_assert(TagCount(kAskingVerbs) == 6 && TagCount(kPeopleLanguageForms) == 4);

constexpr TPartOfSpeechSet kVerbMask = PartOfSpeechBit(kPosVerb);

}  // namespace

void TWypowiedzenieEn::ResolveGetGot(int A) {
  if (FormIs(A, "got")) {
    const int w = SkipNotAndAdverbs(A - 1, true);
    if (FormInList(w, "<have><has><had>"))
      LookUpWordAs(A, IsAdjectivalGroup(A + 1) ? "get1" : "havegot0", 0, "");
    return;
  }
  if (FormInList(A, "<get><gets><gotten>") && IsAdjectivalGroup(A + 1))
    LookUpWordAs(A, "get1", 0, "");
}

namespace {

// Word A is in a nominal group that ends at g, followed by Link (and a
// comma before it when WithComma) and a word of another nominal group.
bool NounGroupsLinkedBy(TWypowiedzenieEn& U, int A, std::string_view Link, bool WithComma) {
  if (!U.InNounGroup(A)) return false;
  const int g = U.GroupEndOf(A);
  if (WithComma) return U.FormsAre(g + 1, {",", Link}) && U.InNounGroup(g + 3);
  return U.FormIs(g + 1, Link) && U.InNounGroup(g + 2);
}

// Verb A, Link right after it and another verb (*eats nor drinks*).
bool VerbsLinkedBy(TWypowiedzenieEn& U, int A, std::string_view Link) {
  return U.PartOfSpeechIs(A, kPosVerb) && U.FormIs(A + 1, Link) &&
         U.PartOfSpeechIs(A + 2, kPosVerb);
}

void ResolveEither(TWypowiedzenieEn& U, int I) {
  const int a = I + 1, c = I - 1;
  const int e = U.ScanToFormInList(I, "<or>");
  const int f = U.ScanToPredicateWord(I);
  if ((a <= e && e <= f - 1) || NounGroupsLinkedBy(U, a, "or", false) ||
      NounGroupsLinkedBy(U, a, "or", true) || VerbsLinkedBy(U, a, "or")) {
    U.WordAt(I).SetForm("either1");
  } else if (U.WordAt(c).Negation > 0 || (U.FormIs(c, ",") && U.IsLastWord(a))) {
    U.WordAt(I).SetForm("either2");
  }
}

void ResolveNeither(TWypowiedzenieEn& U, int I) {
  const int a = I + 1;
  const bool verbs = VerbsLinkedBy(U, a, "nor");
  if (NounGroupsLinkedBy(U, a, "nor", false) || verbs) {
    U.WordAt(I).SetForm("neither1");
    if (U.IsOneWordNounGroup(I)) U.Words().DeleteGroup(U.WordAt(I).GetGroup().GetIndex());
    if (verbs) U.WordAt(I + 3).Negation = 3;
  }
  // Polish negates the verb too: *ani ... ani ... nie*.
  int k = a;
  while (k < U.Words().WordCount() - 1 && !U.PartOfSpeechIs(k, kPosVerb)) ++k;
  if (U.PartOfSpeechIs(k, kPosVerb)) U.WordAt(k).Negation = 3;
}

void ResolveIf(TWypowiedzenieEn& U, int I) {
  int v = U.ScanToPartOfSpeech(I - 1, kVerbMask, true);
  while (U.IsWordIndex(v) && U.ClassIs(v, 0)) v = U.ScanToPartOfSpeech(v - 1, kVerbMask, true);
  if (!U.IsWordIndex(v)) return;
  if (U.LemmaInList(v, kAskingVerbs) || (U.WordAt(v).Negation > 0 && U.LemmaIs(v, "know")))
    U.WordAt(I).SetForm("if1");
}

void ResolveLanguageWord(TWypowiedzenieEn& U, int I) {
  const int c = I - 1;
  TWypSlowoEn& w = U.WordAt(I);
  if (!U.IsNounGroupEnd(I)) return;
  TCustomWypGrupa& group = w.GetGroup();
  if (U.FormInList(c, "<into><from>")) {
    // *into English*: *na angielski*
    U.WordAt(c).ForceTranslation(U.FormIs(c, "into") ? "na $4" : "z $2");
    w.SetClass(21);
    group.Gender = 1;
    return;
  }
  if (U.FormIs(c, "the") &&
      (U.FormInList(I, kPeopleLanguageForms, true) || EndsWith(w.Form, "ese", false))) {
    // *the English*, *the Chinese*: the people
    w.SetClass(15);
    group.Number = 2;
    w.RemoveFeature(kFeatLanguage);
    w.AddFeature(kFeatPerson);
    return;
  }
  const int s = U.FindSubject(I, true);
  const int v = U.FindMainPredicateVerb(I);
  if (U.GroupKindIn(I, {kKindA, kKindW}) && U.HasFeature(U.GroupHeadOf(s), kFeatPerson)) {
    // *He is English*: *Jest Anglikiem*
    w.SetClass(1);
    if (U.Words().Context.TargetLang == kLangPolish) w.GetGroup().Case = kCaseInstrumental;
    w.RemoveFeature(kFeatLanguage);
    w.AddFeatures({kFeatPerson, kFeatAdjectiveInCollocations});
  } else if (U.LemmaInList(v, "<speak><talk>")) {
    U.WordAt(v).ForceTranslation("mówić *5"_cp1250);
    w.SetClass(21);
    w.AddFeature(kFeatLanguageAdverb);
  } else if (U.FormIs(c, "in")) {
    U.WordAt(c).Output = 0;
    w.SetClass(21);
    w.AddFeature(kFeatLanguageAdverb);
  } else if (w.HasFeature(kFeatUncountable)) {
    w.SetClass(21);
  } else if (U.ClassIn(c, {116, 117})) {
    w.SetClass(1);
  }
}

// The verb before an any-word denies it: negated itself, past the silent
// "not" of an inverted operator (*There weren't any chairs*: "żadnych
// krzeseł"), or an infinitive of a negated verb (*You don't need to bring
// anything*: "niczego").
bool NegatedBefore(TWypowiedzenieEn& U, int C) {
  if (U.FormIs(C, "not") && U.WordAt(C).ClassCode == 0) --C;
  if (!U.IsWordIndex(C)) return false;
  if (U.WordAt(C).Negation > 0) return true;
  if (!U.PartOfSpeechIs(C, kPosVerb) || U.WordAt(C).Infinitive <= 0) return false;
  const int to = U.FormIs(C - 1, "to") ? C - 2 : C - 1;
  return U.PartOfSpeechIs(to, kPosVerb) && U.WordAt(to).Negation > 0;
}

}  // namespace

void TWypowiedzenieEn::ResolveConnectivesAndNationalities() {
  const int count = Words().WordCount();
  for (int i = 0; i < count; ++i) {
    const int a = i + 1, c = i - 1;
    TWypSlowoEn& w = WordAt(i);
    if (FormInList(i, kGetForms)) {
      ResolveGetGot(i);
    } else if (FormInList(i, kAnyWords) && NegatedBefore(*this, c)) {
      if (FormIs(i, "any") && FormIs(a, "longer")) {
        w.SetForm("anylonger2");
        WordAt(a).SetClass(0);
      } else {
        w.SetForm(w.Form + "2");
      }
    } else if (FormIs(i, "either")) {
      ResolveEither(*this, i);
    } else if (FormIs(i, "neither")) {
      ResolveNeither(*this, i);
    } else if (FormIs(i, "if")) {
      ResolveIf(*this, i);
    } else if (w.HasFeature(kFeatLanguage)) {
      ResolveLanguageWord(*this, i);
    } else if (FormIs(i, "so", true) &&
               ((i == 0 && FormIs(1, ",")) ||
                (FormIs(c, ",") && !IsAdjectiveLike(a) && !PartOfSpeechIs(a, kPosAdverb)))) {
      w.ForceTranslation("więc"_cp1250);
    }
  }
}

void TWypowiedzenieEn::InsertPronounBeforeWhat() {
  TWypSlowaEn& list = Words();
  constexpr TPartOfSpeechSet kLinkWords =
      PartOfSpeechBit(kPosPreposition) | PartOfSpeechBit(kPosConjunction);
  int i = 0;
  while (i < list.WordCount()) {
    if (FormIs(i, "what") && PartOfSpeechIs(i - 1, kPosPreposition) && IsNounGroupEnd(i) &&
        InPlainNounGroup(i + 1)) {
      int n = i - 1;
      while (n >= 0 &&
             (PartOfSpeechIn(n, kLinkWords) ||
              (PartOfSpeechIs(n, kPosMultiWord) && FirstFormPartInList(n, kEnglishPrepositions))))
        --n;
      if (n < 0 && !TrailingTextContains("?")) {
        WordAt(i).GetGroup().SetKind(kKindD);
        list.InsertWord(i, "PRON1", false, false);
        list.GetGroup(list.AddGroup(i, kGroupTypeNominal)).SetKind(kKindP);
        SetGroupHead(i, false);
        ++i;
      }
    }
    if (!HasFeature(i, kFeatToDelete)) ++i;
    while (IsWordIndex(i) && HasFeature(i, kFeatToDelete)) list.DeleteWord(i);
  }
}

}  // namespace zendra
