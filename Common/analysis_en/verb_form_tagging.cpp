// Pass 9 of the English analysis: a word the dictionary gives noun (or
// adjective) and verb readings carries a combined class; its neighbours
// decide whether it is a verb, and which verb class it takes, or which
// non-verb class it is narrowed to. No groups exist yet.
#include <string>
#include <string_view>

#include "analysis_en/utterance_en.h"
#include "analysis_en/word_lists_en.h"
#include "foundation/letter_case.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

constexpr std::string_view kToModal =
    "<to><in order to><as to><so as to><do><does><did><will><would><shall><should><must><can>"
    "<cannot><could><may><might><ought><dare><to><in order to><wanna><gonna>";
constexpr std::string_view kBeHave =
    "<am><is><are><was><were><being><been><have><has><had><having>";
constexpr std::string_view kFollowAux =
    "<do><does><did><am><is><are><was><were><have><has><had><will><would><shall><should>"
    "<must><can><cannot><could><may><might><ought><dare>";
// Verbs a bare infinitive follows ("help me carry", "let go", "gonna win").
// Not "need": the modal takes "not" or an inverted subject between, so a
// word right after "need" is its object ("We need water", "I need help").
constexpr std::string_view kHelpLemmas = "<gotta><gonna><wanna><help><let>";
constexpr std::string_view kThisOne = "<this><one><another>";

constexpr TWordClassSet kDeterminerClasses = {104, 105, 116, 117, 122, 123, 126, 127, 128};
constexpr TWordClassSet kObjectClasses1 = {80,  81,  82,  103, 104, 105, 109, 110,
                                           116, 117, 122, 123, 125, 126, 127, 128};
constexpr TWordClassSet kObjectClasses2 = {80,  81,  82,  102, 103, 104, 105, 109,
                                           110, 116, 117, 122, 123, 126, 127, 128};
constexpr TWordClassSet kVerbReadingClasses = {4, 5, 6, 9, 13, 23, 24, 26, 31, 35, 56, 57};
constexpr TWordClassSet kFullVerbClasses = {31, 32, 52};
constexpr TWordClassSet kContentClasses = {
    1,  2,  3,  4,  5,  6,  8,  9,  10, 11, 12, 13,  14,  15,  16,  17,  21,  23,  24,  25,
    26, 27, 28, 29, 31, 32, 35, 41, 51, 52, 53, 56,  57,  60,  61,  62,  65,  66,  81,  82,
    101, 102, 103, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 118, 119, 120, 121,
    122, 123, 124, 125, 126, 129, 130};
constexpr TWordClassSet kPossessiveAndDeterminerClasses = {61, 62, 63, 64, 65, 66, 67,
                                                          80, 81, 90, 95};

constexpr TWordClassSet kAdjectiveContextClasses = {21, 22, 25, 28, 29, 61, 62, 63, 64,
                                                   65, 66, 67, 80, 81, 90};

constexpr int kVerbBase = 31;
constexpr int kVerbThirdPerson = 32;
constexpr int kVerbOther = 35;
constexpr int kVerbPast = 52;
constexpr int kVerbParticiple = 53;

bool ContentBefore(TWypowiedzenieEn& U, int A) {
  for (int j = A - 1; j >= 0; --j)
    if (U.ClassIn(j, kContentClasses)) return true;
  return false;
}

// "did she put", "will you read": the auxiliary before the subject pronoun;
// -1 when there is none.
int InvertedAuxiliary(TWypowiedzenieEn& U, int A) {
  const int subject = U.SkipNotAndAdverbs(A - 1, true);
  if (!U.FormInList(subject, "<I><you><we><he><she><it><they><you1><thou><it1>")) return -1;
  const int aux = U.SkipNotAndAdverbs(subject - 1, true);
  return U.FormInList(aux, kFollowAux) ? aux : -1;
}

bool AfterInvertedAuxiliary(TWypowiedzenieEn& U, int A) { return InvertedAuxiliary(U, A) >= 0; }

// "have you read", "was it put": after an inverted have or be the form is
// the participle, after do or a modal the base.
int ClassAfterInvertedAuxiliary(TWypowiedzenieEn& U, int A) {
  const int aux = InvertedAuxiliary(U, A);
  return aux >= 0 && U.FormInList(aux, "<am><is><are><was><were><have><has><had>") ? kVerbParticiple
                                                                               : kVerbBase;
}

// "has come", "have you run", "had just become": no base form follows the
// perfect "have", so a verb read as its base is the participle its base
// form also spells.
bool BaseAfterPerfectHave(TWypowiedzenieEn& U, int A) {
  constexpr std::string_view kPerfectHave = "<have><has><had><'ve>";
  const int before = U.SkipNotAndAdverbs(A - 1, true);
  if (U.FormInList(before, kPerfectHave, true)) return true;
  const int aux = InvertedAuxiliary(U, A);
  return aux >= 0 && U.FormInList(aux, kPerfectHave, true);
}

// "every morning", "last week": a time, not the object a verb would take
// ("bought bread every morning").
bool TimeGroupAt(TWypowiedzenieEn& U, int A) {
  return U.FormInList(A, "<every><each><this><last><next>") &&
         (U.HasFeature(A + 1, kFeatTimeNoun) || U.LemmaInCategory(A + 1, "time$"));
}

// "went to school", "is going to school.": after "to" of a verb of motion
// a word that is first a noun is where one goes, unless "going to" has an
// object after it ("going to cook dinner").
bool DestinationAfterMotionVerb(TWypowiedzenieEn& U, int A) {
  const int to = U.SkipNotAndAdverbs(A - 1, true);
  // "work" is first a verb in the dictionary, but "walk to work" is the place
  // (after "going" it stays the verb: "going to work" is first the future).
  const bool workPlace = U.FormIs(A, "work") && U.WordAt(A).HasMeaningOfPartOfSpeech(kPosNoun);
  if (!U.FormIs(to, "to") || (U.WordAt(A).DictionaryPartOfSpeech() != kPosNoun && !workPlace))
    return false;
  const int verb = U.SkipAdverbs(to - 1, true);
  if (!U.LemmaInList(verb, "<go><come><walk><drive><run><travel><return><move><fly><ride><hurry>"
                           "<rush><cycle><get>"))
    return false;
  if (!U.FormIs(verb, "going")) return true;
  if (U.WordAt(A).DictionaryPartOfSpeech() != kPosNoun) return false;
  return !U.IsWordIndex(A + 1) || U.PartOfSpeechIs(A + 1, kPosPreposition) ||
         U.PartOfSpeechIs(A + 1, kPosAdverb) || U.IsCoordinator(A + 1);
}

// Titles written before a surname.
constexpr std::string_view kTitlesBeforeNames =
    "<Mr><Mr.><Mrs><Mrs.><Ms><Ms.><Miss><Dr><Dr.><Professor><Prof.><Sir><Lady><Lord>";
// Capitalised words after a title that are titles themselves ("Mr President").
constexpr std::string_view kTitleNouns =
    "<president><prime minister><minister><secretary><doctor><professor><senator><officer>"
    "<lord><lady><sir><chairman><speaker><mayor>";

bool CapitalisedInside(TWypowiedzenieEn& U, int I) {
  const TWypSlowoEn& w = U.WordAt(I);
  return !w.CapitalFlag && !w.FoundUpperCase && !w.Form.empty() &&
         (IsUpperLetter(w.Form.front()) || w.FoundCapitalized) &&
         !U.FormInList(I, kTitleNouns, true);
}

// A capitalised word inside the sentence right after a title, or after a
// title and a first name: the person's name, whatever common word it also
// is ("Mr Brown", "Dr White", "Mrs Anna Green").
bool NameAfterTitle(TWypowiedzenieEn& U, int I) {
  if (!U.IsWordIndex(I) || I == 0 || !CapitalisedInside(U, I)) return false;
  if (U.FormInList(I - 1, kTitlesBeforeNames)) return true;
  return I >= 2 && U.FormInList(I - 2, kTitlesBeforeNames) && CapitalisedInside(U, I - 1);
}

// A capitalised word that the dictionary knows only as a small-letter common
// word, standing as a name stands: inside the sentence on its own (no
// determiner or capitalised word beside it: "I met Brown"), or first in the
// sentence as an adjective that a verb in -s follows ("Brown lives here",
// which no adjective begins). Read as a surname.
bool BareSurname(TWypowiedzenieEn& U, int I) {
  if (!U.IsWordIndex(I)) return false;
  const TWypSlowoEn& w = U.WordAt(I);
  // The first word's form may carry the small letter of the dictionary.
  const bool capital = !w.Form.empty() && (IsUpperLetter(w.Form.front()) || (I == 0 && w.CapitalFlag));
  if (!capital || w.FoundUpperCase || w.FoundCapitalized ||
      w.Lemma.empty() || !IsLowerLetter(w.Lemma.front()) || w.Form.size() < 3 ||
      UpperCase1250(w.Form) == w.Form)
    return false;
  const auto capitalised = [&](int J) {
    return U.IsWordIndex(J) && !U.WordAt(J).Form.empty() && IsUpperLetter(U.WordAt(J).Form.front());
  };
  if (capitalised(I + 1)) return false;
  if (I == 0 || w.CapitalFlag) {
    if (I != 0 || !w.HasMeaningOfPartOfSpeech(kPosAdjective) || !U.IsWordIndex(I + 1))
      return false;
    // "Good looks matter": the verb comes later, the -s word is a noun.
    const TWypSlowoEn& next = U.WordAt(I + 1);
    return next.Form.size() > 2 && next.Form.back() == 's' &&
           next.HasMeaningOfPartOfSpeech(kPosVerb) &&
           !(U.IsWordIndex(I + 2) && U.WordAt(I + 2).HasMeaningOfPartOfSpeech(kPosVerb) &&
             !U.WordAt(I + 2).DictionaryPartOfSpeechIn(
                 PartOfSpeechBit(kPosPreposition) | PartOfSpeechBit(kPosAdverb) |
                 PartOfSpeechBit(kPosDeterminer) | PartOfSpeechBit(kPosPronoun)));
  }
  const TPartOfSpeechSet modifiers = PartOfSpeechBit(kPosDeterminer) |
                                     PartOfSpeechBit(kPosAdjective) | PartOfSpeechBit(kPosPronoun);
  return !capitalised(I - 1) && !U.WordAt(I - 1).DictionaryPartOfSpeechIn(modifiers) &&
         !U.WordAt(I - 1).HasMeaningOfPartOfSpeech(kPosNoun);
}

// No verb before the title in its clause: the name is the subject.
bool OpensClause(TWypowiedzenieEn& U, int I) {
  for (int j = I - 1; j >= 0; --j) {
    if (U.FormIs(j, ",") || U.PartOfSpeechIs(j, kPosConjunction)) return true;
    if (U.PartOfSpeechIs(j, kPosVerb) || U.WordAt(j).PartOfSpeech == kPosSeveral) return false;
  }
  return true;
}

bool DictionaryPartOfSpeechIs(TWypowiedzenieEn& U, int I, TPartOfSpeech P) {
  return U.IsWordIndex(I) && U.WordAt(I).DictionaryPartOfSpeech() == P;
}

// Neither word carries a number (feature 18).
bool NeitherIsNumber(TWypowiedzenieEn& U, int A, int B) {
  return !U.HasFeature(A, kFeatNumber) && !U.HasFeature(B, kFeatNumber);
}

// A personal pronoun of class 102 at I whose next word (past adverbs) is no
// auxiliary: it is the object of the word before it.
bool ObjectPronounWithoutAuxiliary(TWypowiedzenieEn& U, int I) {
  return U.ClassIs(I, 102) && !U.FormInList(U.SkipAdverbs(I + 1), kAuxiliaryAndModalForms);
}

}  // namespace

bool TWypowiedzenieEn::NounContext(int A) {
  const int b = A - 1;
  if (HasFeature(A, kFeatNounContext) || ClassIn(b, kDeterminerClasses)) return true;
  if (ClassIn(b, kPossessiveAndDeterminerClasses) && !FormInList(b, kInfinitiveMarkerForms))
    return true;
  if ((ClassIn(b, {21, 22, 25, 28, 29}) ||
       (ClassIn(b, {2, 5, 23, 27}) && DictionaryPartOfSpeechIs(*this, b, kPosAdjective))) &&
      !(ClassIn(A - 2, {109, 117, 129}) && ClassIs(A, 17)))
    return true;
  if (FormInList(b, kBeHave)) return true;
  if (FormInList(A + 1, kFollowAux) && !FormInList(b, kSubjectPronounForms)) return true;
  if (FormInList(SkipNotAndAdverbs(b, true), kBeHave)) return true;
  if (ClassIn(SkipAdverbs(b, true), {116, 117})) return true;
  return ClassIn(A - 2, {1, 15}) && FormIs(b, ",") && IsCoordinator(A + 1) &&
         ClassIn(A + 2, {1, 15});
}

bool TWypowiedzenieEn::FullVerbNearby(int A) {
  const int b = A - 1;
  if (FormInList(A, "<help><let><need>")) return false;
  if (ClassIn(A, kVerbReadingClasses) && PartOfSpeechIs(b, kPosVerb) && LemmaInList(b, kHelpLemmas))
    return false;
  const int c = SkipNotAndAdverbs(b, true);
  return (ClassIn(c, kFullVerbClasses) && !FormInList(c, kAuxiliaryAndModalForms)) ||
         (ClassIn(A + 1, kFullVerbClasses) && !FormInList(A + 1, kAuxiliaryAndModalForms));
}

bool TWypowiedzenieEn::AdjectiveContext(int A) {
  const int b = A - 1;
  return ClassIn(b, kDeterminerClasses) ||
         (ClassIn(b, kAdjectiveContextClasses) &&
          !FormInList(b, kInfinitiveMarkerForms)) ||
         (ClassIs(b, 2) && DictionaryPartOfSpeechIs(*this, b, kPosAdjective)) ||
         (ClassIn(b, kFullVerbClasses) && !FormInList(b, kAuxiliaryAndModalForms)) ||
         FormInList(b, kBeHave) || FormInList(b, kThisOne) || ClassIs(b, 124);
}

bool TWypowiedzenieEn::EdNeighbour(int A) {
  if (!ClassIn(A - 1, {41, 51, 53}) && !ClassIn(A + 1, {51, 53})) return false;
  WordAt(A).AddRuleTag("[EDED]");
  return true;
}

bool TWypowiedzenieEn::AfterThisOne(int A) {
  return FormInList(A - 1, kThisOne) || ClassIs(A - 1, 124);
}

bool TWypowiedzenieEn::AfterToOrModal(int A) {
  return FormInList(SkipNotAndAdverbs(A - 1, true), kToModal);
}

bool TWypowiedzenieEn::VerbContext(int A) {
  const int b = A - 1;
  if (FormInList(b, kInfinitiveMarkerForms)) return true;
  if (FormInList(SkipAdverbs(b, true), "<I><we><they><you1><thou><all2><both2>") ||
      (IsCoordinator(b) && ClassIs(A - 2, kVerbBase)) ||
      FormIs(SkipNotAndAdverbs(b, true), "please") ||
      (ClassIn(A + 1, kObjectClasses1) && NeitherIsNumber(*this, A + 1, b) &&
       !FormIs(A + 1, "whose") && !TimeGroupAt(*this, A + 1)) ||
      ObjectPronounWithoutAuxiliary(*this, A + 1) ||
      (ClassIn(A + 1, {21, 28, 29}) && WordAt(A + 1).SavedClass == 0 &&
       !DictionaryPartOfSpeechIs(*this, A, kPosAdjective)) ||
      (ClassIn(A, kVerbReadingClasses) && PartOfSpeechIs(b, kPosVerb) &&
       LemmaInList(b, kHelpLemmas)))
    return true;
  // An inverted question: the operator stands before the pronoun.
  const int op = SkipFormsInList(A - 2, "<not>", true);
  if (FormInList(b, "<I><you><thou><we><they>"))
    return FormInList(op,
                      "<did><will><shall><would><should><can><cannot><could><may><might><must><do>");
  if (FormInList(b, "<he><she><it>"))
    return FormInList(
        op, "<did><will><shall><would><should><can><cannot><could><may><might><must><does>");
  return false;
}

bool TWypowiedzenieEn::PluralNounContext(int A) {
  const int b = A - 1;
  return HasFeature(A, kFeatNounContext) ||
         FormInList(b, "<to><in order to><as to><so as to><these><those>") || ClassIs(b, 125) ||
         (ClassIn(b, {119, 121}) && !FormInList(A - 2, "<it><it1>")) ||
         (FormInList(b, "<you><you2><thee>") && PartOfSpeechIs(A - 2, kPosVerb));
}

bool TWypowiedzenieEn::ThirdPersonVerbContext(int A) {
  const int b = A - 1;
  // Adverbs between the pronoun and its verb leave the verb reading: "she
  // already lives", never the plural noun.
  return FormInList(b, "<he><she><it><this><one>") || ClassIs(b, 124) ||
         FormInList(SkipAdverbs(b, true), "<he><she><it>") ||
         (IsCoordinator(b) && ClassIs(A - 2, kVerbThirdPerson)) ||
         (ClassIn(A + 1, kObjectClasses1) && NeitherIsNumber(*this, A + 1, b) &&
          !(FormIs(A + 1, "such") && FormIs(A + 2, "as"))) ||
         ObjectPronounWithoutAuxiliary(*this, A + 1) ||
         ((NameAfterTitle(*this, b) ||
           (HasFeature(b, kFeatSurname) && HasFeature(b, kFeatPlainText))) &&
          OpensClause(*this, b - 1));
}

bool TWypowiedzenieEn::Class10NounContext(int A) {
  const int b = A - 1;
  return FormInList(b, "<to><in order to><as to><so as to><this><these><those>") ||
         ClassIn(b, {124, 125}) || HasFeature(A, kFeatClauseStart) ||
         (HasFeature(b, kFeatClauseStart) &&
          (PartOfSpeechIn(b, PartOfSpeechBit(kPosAdverb) | PartOfSpeechBit(kPosConjunction)) ||
           FormInList(b, "<when><where>")));
}

bool TWypowiedzenieEn::Class10VerbContext(int A) {
  const int b = A - 1;
  if (FormInList(SkipNotAndAdverbs(b, true), kToModal) || FormInList(b, kInfinitiveMarkerForms))
    return true;
  return FormInList(SkipAdverbs(b, true), "<I><we><they><it><you1><thou><he><she>") ||
         (ClassIn(A + 1, kObjectClasses2) && NeitherIsNumber(*this, A + 1, b));
}

bool TWypowiedzenieEn::AfterYouOrIt(int A) {
  const int c = SkipNotAndAdverbs(A - 1, true);
  const bool you = FormInList(c, "<you><thou>");
  const bool it = FormIs(c, "it");
  const bool applies =
      (you && ClassIn(A, {4, 5, 6, 9, 10, 11, 13, 14, 23, 24, 26, 56, 57})) ||
      (it && (ClassIn(A, {10, 11, 13, 17, 56, 57}) || SavedClassIs(A, 13)));
  if (!applies) return false;
  if (!PartOfSpeechIs(c - 1, kPosVerb) || FormInList(c - 1, kAuxiliaryAndModalForms)) return true;
  // A full verb before the pronoun, whose object the pronoun is. The two
  // tags read crosswise; only the trace shows them.
  WordAt(A).AddRuleTag(you ? "[IT_PO_V]" : "[YOU_PO_V]");
  return false;
}

namespace {

// After "by" or a form of "be" or "have" (adverbs and "not" passed).
bool AfterByOrBeHave(TWypowiedzenieEn& U, int A) {
  return U.FormIs(A - 1, "by") || U.FormInList(U.SkipNotAndAdverbs(A - 1, true), kBeHave);
}

}  // namespace

void TWypowiedzenieEn::ResolveClass11(int A) {
  TWypSlowoEn& word = WordAt(A);
  if (!AfterByOrBeHave(*this, A))
    word.SetClass(word.SavedClass == 13 ? 4 : 10);
  else if (word.SavedClass == 11)
    word.SetClass(kVerbParticiple);
  else if (word.SavedClass == 13)
    word.SetClass(kVerbOther);
}

void TWypowiedzenieEn::ResolveClass14(int A) {
  TWypSlowoEn& word = WordAt(A);
  if (!AfterByOrBeHave(*this, A) && !(word.ClassCode == 57 && BaseAfterPerfectHave(*this, A)))
    word.SetClass(word.ClassCode == 57 ? kVerbBase : 4);
  else
    word.SetClass(kVerbParticiple);
}

void TWypowiedzenieEn::ResolveClass13(int A) {
  TWypSlowoEn& word = WordAt(A);
  const int b = A - 1;
  if (AfterByOrBeHave(*this, A)) {
    word.SetClass(kVerbParticiple);
    return;
  }
  if (FormInList(SkipNotAndAdverbs(b, true), kToModal)) {
    word.SetClass(kVerbBase);
    return;
  }
  if (ContentBefore(*this, A) || !ClassIn(A + 1, kObjectClasses2) || !NeitherIsNumber(*this, A + 1, b)) {
    if (word.ClassCode == 13) ResolveClass11(A);
  } else {
    word.SetClass(kVerbBase);
  }
}

void TWypowiedzenieEn::TagVerbForms() {
  const int count = WordList_.WordCount();
  // A name after a title that the dictionary knows only as a common word
  // ("brown", "white") is kept as written: it is neither translated nor
  // context for the words around it.
  for (int a = 1; a < count; ++a) {
    TWypSlowoEn& word = WordAt(a);
    if (!NameAfterTitle(*this, a) || word.HasFeature(kFeatGivenName) ||
        word.HasFeature(kFeatSurname) || word.HasFeature(kFeatPlainText) ||
        LemmaInCategory(a, "name$") || LemmaInCategory(a, "malename$") ||
        LemmaInCategory(a, "femalename$"))
      continue;
    // A name entry renders the name as itself ("Nowak", "Kowalska").
    std::string first;
    word.GetFirstTranslation(true, first);
    if (first == word.Form) continue;
    // A possessive ("Mr Brown's") stays one: the title joins it later.
    const int nameClass = ClassIn(a, {61, 62, 65, 66}) ? word.ClassCode : 1;
    word.ResetToText(CapitalizeFirst(word.Form, true));
    word.SetClass(nameClass);
    word.AddFeatures({kFeatPerson, kFeatSurname});
  }
  for (int a = 0; a < count; ++a) {
    TWypSlowoEn& word = WordAt(a);
    if (word.HasFeature(kFeatGivenName) || word.HasFeature(kFeatSurname) ||
        word.HasFeature(kFeatPlainText) || LemmaInCategory(a, "name$") ||
        LemmaInCategory(a, "malename$") || LemmaInCategory(a, "femalename$") ||
        !BareSurname(*this, a))
      continue;
    const int nameClass = ClassIn(a, {61, 62, 65, 66}) ? word.ClassCode : 1;
    const bool sentenceStart = word.CapitalFlag != 0;
    word.ResetToText(CapitalizeFirst(word.Form, true));
    word.CapitalFlag = sentenceStart;
    word.SetClass(nameClass);
    word.AddFeatures({kFeatPerson, kFeatSurname});
    word.TargetGender = 0;
  }
  for (int a = 0; a < count; ++a) {
    TWypSlowoEn& word = WordAt(a);
    if (word.PartOfSpeech == kPosSeveral) word.SavedClass = word.ClassCode;
    if (word.ClassCode == 27 && AdjectiveContext(a))
      word.SetClass(21);
    else if (word.ClassCode == 51 && word.HasFeature(kFeatPrefixStripped))
      word.SetClass(kVerbParticiple);
    else if (word.ClassCode == kVerbBase && BaseAfterPerfectHave(*this, a))
      word.SetClass(kVerbParticiple);
  }
  for (int a = 0; a < count; ++a) {
    TWypSlowoEn& word = WordAt(a);
    if (word.ClassCode == 11)
      ResolveClass11(a);
    else if (word.ClassCode == 14 || word.ClassCode == 57)
      ResolveClass14(a);
    else if (word.ClassCode == 13 || word.ClassCode == 56)
      ResolveClass13(a);

    const int cls = word.ClassCode;
    const int saved = word.SavedClass;
    if (ClassIn(a, {4, 5, 6, 9, 10, 17, 23, 24, 26}) && AfterYouOrIt(a)) {
      if (saved == 13)
        word.SetClass(AfterInvertedAuxiliary(*this, a) ? ClassAfterInvertedAuxiliary(*this, a) : kVerbOther);
      else if (kCombinedNounVerbClasses.Contains(cls))
        word.SetClass(kVerbBase);
      else if (cls == 17)
        word.SetClass(kVerbThirdPerson);
      else if (saved == 10 || saved == 11)
        word.SetClass(kVerbPast);
    } else if (kCombinedNounVerbClasses.Contains(cls) && VerbAfterInvertedSubject(a)) {
      word.SetClass(kVerbBase);
    } else if (kCombinedNounVerbClasses.Contains(cls)) {
      const bool verb = !DestinationAfterMotionVerb(*this, a) && !NounContext(a) &&
                        !AfterThisOne(a) &&
                        (AfterToOrModal(a) || !FullVerbNearby(a)) &&
                        (AfterToOrModal(a) || VerbContext(a) || !EdNeighbour(a));
      // "She put", "I read": a form that is also the past stays open to the
      // past reading, and the subject and the time words decide it; "let"
      // keeps its base reading, since its open form reads as "let us".
      const bool pastToo = saved == 13 && !FormIs(a, "let");
      if (!verb)
        word.SetClass(NounReadingOfCombinedClass(cls));
      else if (AfterToOrModal(a))
        word.SetClass(kVerbBase);
      else if (VerbContext(a))
        word.SetClass(!pastToo                        ? kVerbBase
                  : AfterInvertedAuxiliary(*this, a) ? ClassAfterInvertedAuxiliary(*this, a)
                                                     : kVerbOther);
      else if (pastToo && !ContentBefore(*this, a))
        word.SetClass(kVerbBase);  // "Put on your coat."

    } else if (cls == 17) {
      if (!NounContext(a) && !FullVerbNearby(a) && !PluralNounContext(a)) {
        if (ThirdPersonVerbContext(a))
          word.SetClass(kVerbThirdPerson);
        else if (EdNeighbour(a))
          word.SetClass(15);
      } else {
        word.SetClass(15);
      }
    } else if (cls == 10) {
      if (!NounContext(a) && !FullVerbNearby(a) && !Class10NounContext(a) &&
          (Class10VerbContext(a) || !EdNeighbour(a))) {
        if (Class10VerbContext(a)) {
          if (saved == 10 || saved == 11)
            word.SetClass(kVerbPast);
          else if (saved == 13)
            word.SetClass(kVerbOther);
        }
      } else if (saved == 10) {
        word.SetClass(1);
      } else if (saved == 11 || saved == 13) {
        word.SetClass(2);
      }
    } else if (cls == 51) {
      const int d = SkipAdverbs(a - 1, true);
      // "a hotel that had a pool": "that" after a word and before a past
      // form with its own article is the relative word, not a determiner.
      const bool relativeThat = FormIs(d, "that") && d > 0 &&
                                (FormInList(a + 1, "<a><an><the>") ||
                                 PartOfSpeechIs(a + 1, kPosDeterminer));
      if (PartOfSpeechIs(d, kPosDeterminer) && !relativeThat &&
          !(FormInList(d, "<all><both><all2><both2>") &&
            FormInList(d - 1, "<it><it1><you><you1><thou><we><they><who><which>")))
        word.SetClass(kVerbParticiple);
    }
  }
  // The adjective class of scan 1 served only as context.
  for (int a = 0; a < count; ++a)
    if (WordAt(a).SavedClass == 27) WordAt(a).SetClass(27);
  for (int a = 0; a < count; ++a) {
    if (ClassIs(a, 17) && ClassIs(a + 1, 4))
      WordAt(a).AddRuleTag("[17+4]");
    else if (ClassIs(a, 4) && ClassIs(a + 1, 17))
      WordAt(a).AddRuleTag("[4+17]");
  }
}

}  // namespace zendra
