// Passes 6 to 8 of the English analysis: before the verb forms are tagged,
// every word still carries the class of its first dictionary reading; these
// decide from the readings themselves and from the neighbouring words which
// reading or combined class a word keeps.
#include <string>
#include <string_view>

#include "analysis_en/utterance_en.h"
#include "analysis_en/word_lists_en.h"
#include "foundation/text_literal.h"
#include "generation/english_irregular_tables.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

// The verb-like classes the word rules test after a pronoun or a modal.
constexpr TWordClassSet kVerbLikeClasses = {4, 5, 6, 9, 13, 23, 24, 26, 31, 35, 56, 57};
// Past and past-participle classes, the verb classes among them.
constexpr TWordClassSet kVerbFormClasses = {11, 12, 13, 14, 51, 53, 56, 57};
constexpr TWordClassSet kNounClasses = {1, 15, 60, 61, 62, 65, 66};

constexpr std::string_view kModalHomographs = "<will><can><might><need><must><like>";
constexpr std::string_view kDeterminersBeforeModalNoun =
    "<a><the><no><my><your><thy><his><her><its><our><their>";
constexpr std::string_view kModals =
    "<will><would><shall><should><can><cannot><could><may><might><dare><must><need><must2>"
    "<ought>";
constexpr int kClassModal = 31;
constexpr int kComparativeClass = 28;
// The class "ours" and "hers" take from their entries.
constexpr int kPossessivePronounClass = 82;

// The subject pronouns before "all"/"both"; the list repeats "thou".
constexpr std::string_view kAllBothPronouns = "<I><we><he><she><they><you1><thou><it1><you><thou>";
constexpr std::string_view kAllBothModals =
    "<can><cannot><could><may><might><must><must2><should><ought><dare><used><need><will><shall>"
    "<would>";
constexpr std::string_view kModalsBeforeLast =
    "<can><cannot><could><may><would><should><will><shall><must><ought to>";
constexpr std::string_view kDeterminersBeforePast =
    "<the><a><my><your><thy><his><her><its><our><their><this>";
constexpr std::string_view kTimeDeterminers =
    "<a><an><the><my><your><thy><his><her1><its><our><their>";
// Time phrases the phrase look-up joined into one token; the repeated items
// belong to the list.
constexpr std::string_view kTimePhrases =
    "<each day><last year><every year><each day><each month><each week><each year>"
    "<every moment><every month><every morning><every night><every week><every year>"
    "<following day><last evening><last year><last month><next Tuesday><next week><next year>"
    "<this moment>";
// Quantities the phrase look-up joined into one token, before the noun they
// count.
constexpr std::string_view kQuantityPhrases =
    "<too much><so much><too many><so many><a lot of><lots of>";
// Lemmas of words that name a person (feature 169).
constexpr std::string_view kPersonLemmas =
    "<I><you><you1><you2><thou><thee><he><she><we><me><him><her2><us><who><whom><man><woman>"
    "<boy><girl><parent><father><mother><grandparent><grandfather><grandmother><child>"
    "<grandchild><son><daughter><sister><brother><aunt><uncle><cousin><nephew><everyone>"
    "<everybody><someone><somebody><anyone><anybody><noone><nobody>";
constexpr TWordClassSet kPrayNominalClasses = {1,  2,  3,  4,  5,  6,  8,  9,  10, 11, 12, 13,
                                               14, 15, 16, 17, 60, 61, 62, 65, 66};
// The text-profile domain under which "drive" is first a noun.
constexpr unsigned char kDriveNounDomain = 19;

constexpr std::string_view kPleaseSubjects = "<I><you><thou><we><they>";
constexpr std::string_view kObjectPronouns =
    "<me><you2><thee><him><her2><it2><us><them><whom>";
constexpr std::string_view kPossessives = "<my><your><thy><his><her1><its><our><their>";

constexpr TPartOfSpeechSet kPronounOrDeterminer =
    PartOfSpeechBit(kPosPronoun) | PartOfSpeechBit(kPosDeterminer);

// The classes of the preferred and neutral readings, else of the
// dispreferred ones, else of the lowest.
TWordClassSet ReadingSet(const TWypSlowoEn& Word) {
  return Word.Meanings.GetClassSetByWeight(true, false);
}

// The form followed by Suffix, the class kept.
// The words of all or none that "but" after them excepts from.
constexpr std::string_view kWholesAndNones =
    "<everyone><everybody><everything><all><nobody><nothing><no one><anyone><anybody><none>";

constexpr std::string_view kSubjectPronouns =
    "<I><he><she><we><they><it><someone><somebody><something>";

constexpr std::string_view kHaveForms = "<has><have><had><'ve><'d>";
constexpr int kBaseVerbClass = 31;
constexpr int kBaseOrParticipleClass = 57;

void GiveNumberedForm(TWypSlowoEn& Word, std::string_view Suffix) {
  const int kept = Word.ClassCode;
  Word.SetForm(Word.Form + std::string(Suffix));
  Word.SetClass(kept);
}

// "will", "can" ... after a determiner are their nouns ("like" the fourth).
std::string ModalNounForm(const std::string& Form) {
  if (Form == "like") return "like4";
  if (Form == "will") return "will2";
  return Form + "1";
}

// One of the conditions under which "all"/"both" after a subject is the
// pronoun ("we all", "they have both seen").
bool AllBothAfterSubject(TWypowiedzenieEn& U, int I) {
  const int b = I - 1;
  if (U.FormInList(b, kAllBothPronouns)) return true;
  if (!U.FormInList(b - 1, kAllBothPronouns)) return false;
  const int next = U.SkipAdverbs(I + 1);
  if (U.FormInList(b, "<have><had><were>") && U.ClassIn(next, kVerbFormClasses)) return true;
  if (U.FormIs(b, "were") && U.ClassIn(next, kVerbFormClasses | TWordClassSet{41})) return true;
  return U.FormInList(b, kAllBothModals) && U.ClassIn(next, kVerbLikeClasses);
}

void ResolveLast(TWypowiedzenieEn& U, int I) {
  const int c = U.SkipNotAndAdverbs(I - 1, true);
  if (U.FormInList(c, kModalsBeforeLast)) {
    U.WordAt(I).SetClass(kClassModal);
  } else if (U.IsCardinalNumeral(I + 1)) {
    U.WordAt(I).SetClass(21);
  } else if (U.FormInList(c, kSubjectPronounForms)) {
    U.WordAt(I).SetClass(99);
  }
}

// The time phrase opens a clause whose verb follows.
bool TimeNoun(TWypowiedzenieEn& U, int I) {
  const int b = I - 1;
  if (U.FormInList(b, kTimeDeterminers) && U.MayBePartOfSpeech(b - 1, kPosPreposition))
    return true;
  if (U.MayBePartOfSpeech(b, kPosPreposition)) return true;
  return I == 0 && U.IsConjugatedVerb(U.SkipPartsOfSpeech(1, PartOfSpeechBit(kPosAdverb)));
}

// Words after which "mine" is the verb.
constexpr std::string_view kVerbBeforeMine =
    "<I><we><they><you1><to><will><would><can><could><should><must><may><might>";

// "mine" is the possessive pronoun unless an article stands before it and
// no noun-like word follows. Its word forms are only the noun's and the
// verb's (one merged class), so the pronoun is its entry's pronoun
// sub-record, read as "ours" reads: "Ta książka jest moja", not "kopalnia".
void ResolveMine(TWypowiedzenieEn& U, int I) {
  const int b = I - 1;
  const int c = U.SkipClasses(b, {21}, true);
  const bool article = U.FormInList(c, "<a><an><the>");
  TWypSlowoEn& word = U.WordAt(I);
  if (U.FormInList(b, "<-><\x97>") ||
      (article && !U.ClassIn(I + 1, {1, 2, 3, 8, 12, 15, 16, 60}))) {
    word.SetClass(1);
    return;
  }
  // "They mine coal", "to mine": the verb.
  if (U.FormInList(b, kVerbBeforeMine)) return;
  if (!word.PromoteSubrecordOfPartOfSpeech(kPosPronoun)) {
    word.DeleteMeaningsOfPartOfSpeech(kPosNoun);
    return;
  }
  for (int m = word.Meanings.Count() - 1; m > 0; --m) word.Meanings.Delete(m);
  TZnaczenie& pronoun = word.Meanings.Get(0);
  pronoun.ClassCode = kPossessivePronounClass;
  pronoun.PartOfSpeech = kPosPronoun;
  word.SelectMeaning(0, false);
}

// Back from I over the words that grade a comparative ("much better").
int SkipDegreeWords(TWypowiedzenieEn& U, int I) {
  while (U.IsWordIndex(I) &&
         (U.ClassIs(I, 99) || U.FormInList(I, "<much><even><far><still><a lot><a bit><a little>")))
    --I;
  return I;
}

// An adjective before a class-41 word or a numeral reads as a participle-
// like adjective.
bool AdjectiveBeforeCountable(TWypowiedzenieEn& U, int I) {
  return U.WordAt(I).DictionaryPartOfSpeech() == kPosAdjective &&
         (U.ClassIs(I + 1, 41) || U.WordAt(I + 1).IsNumeral());
}

// The scan-3 rule of word I: the first whose form (or class) test matches.
void ApplyWordRule(TWypowiedzenieEn& U, int I) {
  TWypSlowoEn& word = U.WordAt(I);
  const std::string form = word.Form;
  const int b = I - 1, a = I + 1;
  std::string past, participle;
  if (U.ClassIs(I, kBaseVerbClass) && LookupIrregularVerb(form, past, participle, true) &&
      participle == form &&
      (U.FormInList(U.SkipNotAndAdverbs(b, true), kHaveForms) ||
       (U.FormInList(b, kSubjectPronouns) && U.FormInList(b - 1, kHaveForms, true)))) {
    // "He has come", "Has he run?": the participle that looks like the base
    // form, read as either like "become".
    word.SetClass(kBaseOrParticipleClass);
  } else if (form == "next") {
    word.SetClass(U.FormInList(a, "<a><an><the><my><your><thy><his>") ? 90 : 80);
  } else if (form == "that" && U.FormInList(b, "<after><before><since><for>")) {
    word.SetForm("that1");
  } else if (form == "other") {
    word.SetClass(81);
  } else if (U.FormInList(I, "<drive><drives>") &&
             word.Context.Settings().ActiveDomains.Contains(kDriveNounDomain)) {
    word.PromoteSubrecordOfPartOfSpeech(kPosNoun);
  } else if (U.FormInList(I, "<all><both>")) {
    if (AllBothAfterSubject(U, I)) GiveNumberedForm(word, "2");
  } else if (form == "that" && U.PartOfSpeechIs(b, kPosPreposition)) {
    word.PartOfSpeech = kPosDeterminer;
  } else if (U.FormInList(I, "<more><most><less><least>")) {
    if (U.PartOfSpeechIn(a, PartOfSpeechBit(kPosAdjective) | PartOfSpeechBit(kPosAdverb)) ||
        (U.PartOfSpeechIs(b, kPosDeterminer) &&
         U.ClassIn(a, {2, 5, 8, 9, 23, 25, 26, 27, 28, 29})))
      word.PartOfSpeech = kPosAdverb;
  } else if (U.FormInList(I, "<when><where>") || form == "because") {
    word.SetClass(91);
    word.AddFeature(kFeatClauseStart);
  } else if (form == "ground") {
    word.SelectMeaningOfPartOfSpeech(kPosNoun);
    word.SetClass(1);
  } else if (form == "last") {
    ResolveLast(U, I);
  } else if (form == "no") {
    // "He no longer works here": "no longer" before its verb or after "be"
    // is "już" with the verb negated (never "żadne dłuższe prace");
    // "no longer than" keeps the comparative.
    if (U.FormIs(a, "longer") && !U.FormIs(I + 2, "than")) {
      word.SetForm("no1");
      word.SetClass(99);
      U.WordAt(a).SetForm("nolonger1");
    } else if (U.IsWordIndex(a) && !U.FormIs(a, ",") && !U.PartOfSpeechIs(a, kPosConjunction)) {
      word.SetForm("no2");
    } else {
      word.SetForm("no1");
      word.SetClass(86);
    }
  } else if (form == "past") {
    if (U.IsCardinalNumeral(a))
      word.SetClass(21);
    else if (U.PartOfSpeechIn(a, kPronounOrDeterminer) && !U.FormInList(b, kDeterminersBeforePast))
      word.SetClass(90);
    else
      word.SetClass(2);
  } else if (U.FormInList(I, "<round><outside>")) {
    if (U.PartOfSpeechIn(a, kPronounOrDeterminer) && !U.FormInList(b, kDeterminersBeforePast))
      word.SetClass(90);
    else if ((form == "round" && U.ClassIn(b, {1, 15})) ||
             (form == "outside" && U.MayBePartOfSpeech(b, kPosNoun)))
      word.SetClass(99);
    else
      word.SetClass(27);
  } else if (form == "during") {
    word.SelectMeaningOfPartOfSpeech(kPosPreposition);
  } else if (form == "none" && U.FormIs(a, "of")) {
    // "none of them": the pronoun, "żaden z nich", whatever class the word
    // forms give it.
    word.SetClass(82);
  } else if (form == "use" && U.FormIs(a, "of")) {
    word.SetClass(1);
  } else if (U.FormInList(I, "<except><toward>")) {
    word.SetClass(90);
  } else if (form == "but" && U.FormInListAtStart(b, kWholesAndNones) && U.IsWordIndex(a) &&
             !U.FormInList(a, kWholesAndNones) && !U.FormInList(a, kSubjectPronouns)) {
    // "Everyone but me", "nothing but water": "oprócz"; a subject after it
    // opens a clause ("I called everyone but nobody came").
    word.SetClass(90);
  } else if (U.FormInList(I, "<flat><fair><thick><full><ill><double><free>")) {
    word.DeleteMeaningsOfPartOfSpeech(kPosAdverb);
    if (ReadingSet(word) == TWordClassSet{1, 21}) word.SetClass(2);
  } else if (form == "mine") {
    ResolveMine(U, I);
  } else if (U.FormInList(I, "<bound><felt><smelt><spat>")) {
    word.SetClass(51);
  } else if (form == "rent") {
    word.SetClass(4);
    if (word.Meanings.Count() > 0 && word.Meanings.Get(0).Lemma == "rend")
      word.Meanings.Move(0, word.Meanings.Count());
  } else if (form == "growing") {
    word.SelectMeaningOfPartOfSpeech(kPosVerb);
  } else if (U.FormInList(I, "<better><worse>")) {
    if (U.FormInList(b, "<I><we><he><she><they><you1><thou><it1><you>") &&
        U.ClassIn(a, kVerbLikeClasses)) {
      if (form == "better") word.SetClass(99);
    } else if (U.FormInList(SkipDegreeWords(U, b), kBeForms)) {
      // After "be" the comparative of "good" or "bad", which agrees with
      // the subject: "Ta książka jest lepsza", "Pogoda była gorsza".
      U.LookUpWordAs(I, form == "better" ? "good" : "bad", kComparativeClass, "");
    }
  } else if (form == "pray") {
    bool nominalBefore = false;
    for (int j = 0; j < I && !nominalBefore; ++j) nominalBefore = U.ClassIn(j, kPrayNominalClasses);
    if (U.ClassIn(a, kVerbLikeClasses) && (U.FormIs(b, ",") || !nominalBefore)) {
      word.ForceTranslation("proszę"_cp1250);
      word.SetClass(99);
    }
  } else if (form == "aged" && U.HasFeature(a, kFeatNumber)) {
    word.EdMark = 1;
    word.SetClass(53);
  } else if (U.FormInList(b, kQuantityPhrases) && word.HasMeaningOfPartOfSpeech(kPosNoun) &&
             !U.FormInList(I, "<of><more><less><better><worse>") &&
             !U.FormInList(I, kAuxiliaryAndModalForms)) {
    // "too much sugar", "so much work": the noun the quantity counts.
    word.SelectMeaningOfPartOfSpeech(kPosNoun);
  } else if (U.FormInList(I, kTimePhrases)) {
    if (TimeNoun(U, I)) word.SetClass(1);
  } else if (U.ClassIs(I, 2)) {
    if (U.ClassIn(b, {1, 15, 32})) word.AddRuleTag("[PRZ]");
    if (AdjectiveBeforeCountable(U, I)) {
      word.AddRuleTag("[AS+LICZ_ING]");
      word.SetClass(21);
    }
  } else if (U.ClassIs(I, 5)) {
    if (AdjectiveBeforeCountable(U, I)) {
      word.AddRuleTag("[ASV+LICZ_ING]");
      word.SetClass(21);
    }
  } else if (U.ClassIs(I, 27)) {
    if (U.ClassIn(a, kNounClasses) || (U.FormInList(a, "<and><or><&>") && U.ClassIs(a + 1, 21)))
      word.SetClass(21);
  } else if (U.FormIs(b, "a") && U.FormIs(a, "of") && U.ClassIs(I, 80) &&
             word.Meanings.FindSubrecordCode(kPosDeterminer) == "455" &&
             word.Meanings.FindSubrecordCode(kPosNoun) == "31") {
    word.SetClass(1);
  } else if (ReadingSet(word) == TWordClassSet{1, 99}) {
    word.AddRuleTag("[RZECZ_PRZYSL]");
  } else if (U.ClassIs(I, kClassModal) && word.Meanings.GetSubrecordCode(0, kPosNoun) == "31" &&
             U.ClassIn(b, {104, 116, 117})) {
    word.Meanings.Get(0).ClassCode = 1;
    word.SetClass(1);
  }
}

}  // namespace

void TWypowiedzenieEn::MergeReadingClasses() {
  for (int i = 0; i < WordList_.WordCount(); ++i) {
    TWypSlowoEn& word = WordAt(i);
    const TWordClassSet s = ReadingSet(word);
    if (!s.Contains(word.ClassCode)) continue;
    const bool verbOrNounSets = s == TWordClassSet{21, 41} || s == TWordClassSet{1, 41} ||
                                s == TWordClassSet{2, 41} || s == TWordClassSet{1, 21, 41};
    const bool firstNeutral = word.Meanings.Count() > 0 && word.Meanings.Get(0).Weight == 50;
    if (word.Form == "shot") {
      word.SetClass(11);
    } else if (word.FormInList("<morning><evening>")) {
      word.SelectMeaningOfClass({1}, false);
    } else if (s == TWordClassSet{1, 51}) {
      if (word.ClassCode != 11) word.SetClass(11);
    } else if (s == TWordClassSet{1, 52}) {
      if (word.ClassCode != 10) word.SetClass(10);
    } else if (s == TWordClassSet{15, 32} || s == TWordClassSet{15, 17}) {
      word.SetClass(17);
    } else if (!verbOrNounSets) {
      if (s == TWordClassSet{21, 53})
        word.SetClass(53);
      else if (s == TWordClassSet{1, 35})
        word.SetClass(4);
      else if (s == TWordClassSet{21, 51} && firstNeutral)
        word.SelectMeaningOfClass({51}, false);
    } else if (firstNeutral) {
      word.SelectMeaningOfClass({41}, false);
    }
  }
}

void TWypowiedzenieEn::ResolveLexicalAmbiguities() {
  // "May" opening the sentence: the modal, the month, or "May1".
  for (int i = 0; i < WordList_.WordCount(); ++i) {
    TWypSlowoEn& word = WordAt(i);
    if (word.Form != "May" || word.CapitalFlag == 0) continue;
    const int a = i + 1;
    if (FormInList(a, kSubjectPronounForms)) {
      word.SetForm("may");
    } else if (FormIs(a, ",") || IsCardinalNumeral(a)) {
      // the month
    } else if (PartOfSpeechIn(a, PartOfSpeechBit(kPosNoun) | kPronounOrDeterminer) ||
               ClassIn(a, {80, 81, 82})) {
      word.SetForm("may");
    } else {
      word.SetForm("May1");
    }
  }
  // Modal homographs: the noun after a determiner, else the modal class.
  for (int i = 0; i < WordList_.WordCount(); ++i) {
    TWypSlowoEn& word = WordAt(i);
    if (FormInList(i, kModalHomographs) && FormInList(i - 1, kDeterminersBeforeModalNoun))
      word.SetForm(ModalNounForm(word.Form));
    else if (FormInList(i, kModals))
      word.SetClass(kClassModal);
  }
  for (int i = 0; i < WordList_.WordCount(); ++i) {
    ApplyWordRule(*this, i);
    if (LemmaInList(i, kPersonLemmas)) WordAt(i).AddFeature(kFeatPerson);
  }
}

void TWypowiedzenieEn::ResolveParticles() {
  for (int i = 0; i < WordList_.WordCount(); ++i) {
    TWypSlowoEn& word = WordAt(i);
    const int b = i - 1, a = i + 1;
    if (ReadingSet(word) == TWordClassSet{90, 99} || word.Form == "over") {
      if (ClassIs(b, 90) && !AfterPhrasalVerbParticle(i)) {
        word.SelectMeaningOfClass({99}, false);
        word.AddFeature(kFeatAdverbReading);
      } else if (ClassIn(a, {51, 53})) {
        word.SelectMeaningOfClass({90}, false);
        WordAt(a).SetClass(53);
        WordAt(a).EdMark = 1;
      }
    } else if (word.Form == "please") {
      if (!FormInList(b, kInfinitiveMarkerForms) &&
          (!FormInList(b, kPleaseSubjects) || ClassIn(a, kVerbLikeClasses)) &&
          (!FormInList(b - 1, "<do><does><did>") || !FormIs(b, "not")))
        word.SetClass(87);
      else
        word.SelectMeaningOfClass({kClassModal}, false);
    } else if (word.FormInList("<as><as good as>")) {
      word.SetClass(87);
    } else if (word.Form == "providing") {
      if (PartOfSpeechIs(b, kPosPreposition) || FormInList(a, kObjectPronouns) ||
          FormInList(b, kPossessives))
        word.SelectMeaningOfClass({41}, false);
    }
  }
}

}  // namespace zendra
