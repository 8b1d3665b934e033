// Phrasal verbs and fixed verb phrases (*look after*, *put up with*, *make up
// one's mind*): their dictionary entries translate the whole phrase, so the
// words of a phrase the dictionaries know are joined into the verb word.
#include <string>
#include <string_view>

#include "analysis_en/utterance_en.h"
#include "analysis_en/word_lists_en.h"
#include "dictionaries/dictionary_set.h"
#include "dictionaries/search_options.h"
#include "foundation/product_tables.h"
#include "foundation/string_toolkit.h"
#include "foundation/word_classes.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

constexpr std::string_view kBeHave = "<be><have>";
// After "be" these start the constructions the verb groups read.
constexpr std::string_view kBeConstructionStarts = "<to><about><going>";
// The possessives a phrase entry writes as "one's".
constexpr std::string_view kPossessives = "<my><your><thy><his><her><its><our><their>";
// Phrases that hold only when their words stand together.
constexpr std::string_view kAdjacentOnlyPhrases = "<grow into><grow out of>";

constexpr TWordClassSet kVerbClasses = {31, 32, 35, 41, 51, 52, 53, 56, 57};
// Joined words of these classes stay in their nominal group.
constexpr TWordClassSet kClassesKeptInGroup = {41, 53};
constexpr int kClassBaseForm = 31;

// Whether the main-dictionary entry a phrase form sends to is an
// intransitive verb only: its verb sub-records are coded "7" or "71" and
// none "6", "8" or "81" (the entry codes of objects).
bool PhraseIsIntransitiveOnly(const std::string& Form) {
  TTransSlownikOdwolan& references = TransReferenceDictionary();
  TTransSlownikGlowny& main = TransMainDictionary();
  int at = 0;
  if (!references.LookUpForm(Form, at) || references.References.Count() == 0) return false;
  if (!main.FindHeadword(references.References.At(0)->Target, at)) return false;
  const TTransSlownikPodrekordy& subrecords = main.GetEntry(at).Subrecords;
  bool intransitive = false;
  for (int s = 0; s < subrecords.Count(); ++s) {
    const std::string& code = subrecords.Item(s)->ClassCode;
    if (code == "6" || code == "8" || code == "81") return false;
    if (code == "7" || code == "71") intransitive = true;
  }
  return intransitive;
}

}  // namespace

void TWypowiedzenieEn::JoinBeHavePhrases() {
  for (int i = 0; i + 1 < Words().WordCount(); ++i) {
    if (!LemmaInList(i, kBeHave)) continue;
    if (!JoinVerbPhrase(i, false, true, false) && LemmaIs(i, "be") &&
        PartOfSpeechIs(i + 1, kPosAdverb))
      JoinVerbPhrase(i, false, true, true);
  }
}

void TWypowiedzenieEn::JoinPhrasalVerbs() {
  for (int i = 0; i + 1 < Words().WordCount(); ++i) {
    if (!WordAt(i).VerbCapableMark || LemmaInList(i, kBeHave)) continue;
    JoinVerbPhrase(i, true, false, false);
    if (!HasFeature(i, kFeatPhrasalAcrossObject)) JoinVerbPhrase(i, false, false, false);
  }
}

bool TWypowiedzenieEn::JoinVerbPhrase(int A, bool SkipObject, bool BeHave, bool SkipAdverbs) {
  if (!IsWordIndex(A) || (!BeHave && LemmaInList(A, kBeHave))) return false;
  TWypSlowoEn& verb = WordAt(A);

  int joinedClass = verb.ClassCode == 0 ? verb.InitialClass : verb.ClassCode;
  if (!kVerbClasses.Contains(joinedClass) && verb.SavedClass != 0)
    joinedClass =
        NarrowClassToPartOfSpeech(static_cast<TWordClass>(verb.SavedClass), kPosVerb, kLangEnglish);

  int d = A + 1;
  bool objectSkipped = false;
  if (BeHave && FormIs(A + 1, "not")) {
    d = A + 2;
  } else if (SkipObject && InNounGroup(A + 1)) {
    d = GroupEndOf(A + 1) + 1;
    objectSkipped = true;
  } else if (SkipAdverbs) {
    d = SkipNotAndAdverbs(A + 1);
    // "is too late", "was very tired": a graded adjective is no part of a
    // phrase ("jest zbyt późno", not "spóźnia się też").
    for (int k = A + 1; k < d; ++k)
      if (FormInList(k, kDegreeWords)) return false;
  }
  if (!IsWordIndex(d)) return false;
  if (LemmaIs(A, "be") && FormInList(d, kBeConstructionStarts)) return false;
  const bool skipped = d > A + 1;

  // A possessive is tried as "one's" only in the plain attempt.
  const bool possessiveAsOnes = !SkipObject && !BeHave;
  const auto wordText = [&](int X) -> std::string {
    if (possessiveAsOnes && FormInList(X, kPossessives)) return "one's";
    return WordAt(X).Form;
  };

  std::string formKey = verb.Form + " " + wordText(d);
  std::string lemmaKey = verb.Lemma + " " + wordText(d);
  std::string foundForm, foundLemma;
  int taken = 0;

  TTransSlownikOdwolan& references = TransReferenceDictionary();
  TZnajdzOpcje options;
  InitPlainSearchOptions(formKey, false, options);
  int position = -1;
  if (references.FindOrPrefix(options, position)) {
    int at = 0;
    if (references.LookUpForm(formKey, at) && references.References.Count() > 0 &&
        TransMainDictionary().FindHeadword(references.References.At(0)->Target, at)) {
      taken = 1;
      foundForm = formKey;
      foundLemma = lemmaKey;
    }
  }
  for (int k = d + 1; position != -1 && IsWordIndex(k); ++k) {
    formKey += " " + wordText(k);
    lemmaKey += " " + wordText(k);
    InitPlainSearchOptions(formKey, false, options);
    if (references.FindPrefix(options, position)) {
      taken = k - d + 1;
      foundForm = formKey;
      foundLemma = lemmaKey;
    }
  }

  if (taken > 0) {
    const int f = d + taken;
    if (IsInTagList(foundLemma, NonEntryPhraseLists(kLangEnglish)))
      taken = 0;
    else if (skipped && IsInTagList(foundLemma, kAdjacentOnlyPhrases))
      taken = 0;
    else if (skipped && FormIs(f - 1, "to") && ClassIs(f, kClassBaseForm))
      taken = 0;
    // A verb after an object is the causative's infinitive ("let me go",
    // "make him leave"), not a particle.
    else if (objectSkipped && ClassIs(d, kClassBaseForm))
      taken = 0;
    // A verb and one particle that take no object leave a prepositional
    // group after them to the plain verb ("stayed in a hotel", "sleep in
    // Gdansk"). After a particle and a preposition ("grew out of it") the
    // group is the phrase's own.
    else if (taken == 1 && PartOfSpeechIs(f - 1, kPosPreposition) && GroupKindIs(f, kKindP) &&
             PhraseIsIntransitiveOnly(foundForm))
      taken = 0;
    else if (verb.Voice == 2) {
      if (skipped || InNounGroup(f)) taken = 0;
    } else if (skipped && InNounGroup(f)) {
      taken = 0;
    }
  }
  if (taken == 0) return false;

  verb.SetForm(foundForm);
  verb.SetClass(joinedClass);
  verb.SavedClass = 0;
  verb.Output = 1;
  for (int n = 0; n < taken; ++n) Words().DeleteWord(d);
  // The prepositional complement of the phrase becomes its object.
  if (GroupKindIs(d, kKindP)) WordAt(d).GetGroup().SetKind(kKindD);
  if (!ClassIn(A, kClassesKeptInGroup)) RemoveWordFromNounGroup(A);
  if (objectSkipped) WordAt(A).AddFeature(kFeatPhrasalAcrossObject);
  return true;
}

}  // namespace zendra
