// Readings of five frequent function words. *that* is a determiner, a
// pronoun, a relative word or a conjunction, *like* a verb or a preposition,
// *left* a form of *leave* or the adjective, *one* a numeral or a pronoun,
// *little* "mały" or "mało"; the dictionary keeps the readings as headwords
// with sense numbers ("that1".."that7", "like1", "left0"), so the word takes
// the form of the reading its context chooses, or an imposed translation.
#include <string>
#include <string_view>

#include "analysis_en/utterance_en.h"
#include "analysis_en/word_lists_en.h"
#include "foundation/text_literal.h"
#include "foundation/word_classes.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

constexpr TPartOfSpeechSet kNounOrAdjective =
    PartOfSpeechBit(kPosNoun) | PartOfSpeechBit(kPosAdjective);
constexpr TPartOfSpeechSet kAdjectiveOrAdverb =
    PartOfSpeechBit(kPosAdjective) | PartOfSpeechBit(kPosAdverb);
constexpr TPartOfSpeechSet kDeterminerOrPronoun =
    PartOfSpeechBit(kPosDeterminer) | PartOfSpeechBit(kPosPronoun);
constexpr TPartOfSpeechSet kNominalWords = kNounOrAdjective | kDeterminerOrPronoun;
constexpr TPartOfSpeechSet kDeterminerOrAdjective =
    PartOfSpeechBit(kPosDeterminer) | PartOfSpeechBit(kPosAdjective);
constexpr TPartOfSpeechSet kVerbs = PartOfSpeechBit(kPosVerb);
constexpr TPartOfSpeechSet kNouns = PartOfSpeechBit(kPosNoun);

// The operators that open a question ending in "that" (*Is that?*).
constexpr std::string_view kQuestionOperators =
    "<is><was><would><would1><will><shall><should><could><can><does><did>";
constexpr std::string_view kDemonstratives = "<this><that><these><those>";
constexpr std::string_view kDemonstrativeForms = "<this><that><that1><these><those>";
constexpr std::string_view kIndefiniteThings = "<anything><nothing>";
constexpr std::string_view kLikeSubjects = "<I><we><they><you1><thou>";
constexpr std::string_view kLikeSubjectsAfter = "<I><you1><thou><we><they>";
constexpr std::string_view kDoForms = "<do><does><did>";
constexpr std::string_view kLikeModals = "<can><cannot><may><might><could><dare>";

static_assert(TagCount(kQuestionOperators) == 11);

constexpr std::string_view kSmall = "mały *8"_cp1250;
constexpr std::string_view kFew = "mało *9"_cp1250;
constexpr std::string_view kALittle = "+ trochę / + mały *8"_cp1250;

constexpr int kSubjectKind = 6;
constexpr int kObjectKind = 11;
constexpr int kNeuter = 4;
constexpr int kSingular = 1;
constexpr int kPlural = 2;
constexpr int kPassiveVoice = 2;
constexpr int kPassiveParticiple = 7;
constexpr int kInfinitiveTense = 9;
constexpr int kPersonNumberInfinitive = 7;

}  // namespace

void TWypowiedzenieEn::ResolveThat(int A) {
  if (!IsWordIndex(A)) return;
  TWypSlowaEn& words = WordList_;
  TWypSlowoEn& that = WordAt(A);
  const int b = A + 1, c = A - 1;
  auto is = [&](int K, TPartOfSpeech P) { return PartOfSpeechIs(K, P); };
  auto set = [&](const char* Form) { that.SetForm(Form); };
  auto afterGroup = [&](int K) { return GroupEndOf(K) + 1; };
  const bool noVerbBefore = ScanToPartOfSpeech(c, kVerbs, true) < 0;

  if (FormIs(c - 1, "so") && PartOfSpeechIn(c, kAdjectiveOrAdverb) && !IsLastWord(A)) {
    // "so hot that we could not sleep": the conjunction "że", and the
    // adjective alone in its group.
    set("that4");
    if (InNounGroup(A) && GroupStartOf(A) < A) {
      TakeOutOfNounGroup(A);
      if (IsAdjectivalGroup(c) && GroupKindIn(c, {kKindW, kKindWC}))
        WordAt(c).GetGroup().SetKind(kKindA);
    }
  } else if (noVerbBefore && PartOfSpeechIn(b, kNounOrAdjective)) {
    set("that1");
  } else if (noVerbBefore && InNounGroup(A) && GroupStartOf(A) == A && GroupEndOf(A) > b &&
             is(GroupEndOf(A), kPosNoun)) {
    // "That broken chair is mine": a participle inside the group of "that",
    // before its noun, leaves "that" the determiner.
    set("that1");
  } else if (IsLastWord(b) && TrailingTextContains(":")) {
    set("that4");
  } else if (IsLastWord(b)) {
    set("that1");
  } else if (InPrepositionalGroup(A + 2) && IsLastWord(afterGroup(A + 2))) {
    set("that1");
  } else if (is(c, kPosPreposition)) {
    set("that1");
  } else if (is(b, kPosNoun) && IsLastWord(A + 2)) {
    set("that1");
  } else if (is(b, kPosNoun) && InPrepositionalGroup(A + 3) && IsLastWord(afterGroup(A + 3))) {
    set("that1");
  } else if (FormInList(b, "<is><was>") &&
             (noVerbBefore || (FormIs(c, ",") && FormIs(A + 2, ",")) ||
              (FormIs(c, "and") && c == 0) || (FormIs(c, "and") && FormIs(A - 2, ",")))) {
    set("that2");
    if (!InNounGroup(A)) words.AddGroup(A, 0);
    that.GetGroup().SetKind(kSubjectKind);
  } else if (PartOfSpeechIn(c, kDeterminerOrPronoun) && is(b, kPosVerb)) {
    set("that3");
  } else if ((FormIs(b, "there") && FormInList(A + 2, "<is><are>")) ||
             (FormInList(b, kDemonstratives) && LemmaIs(A + 2, "be"))) {
    set("that4");
  } else if (LemmaInList(b, "<be to><be about to>")) {
    set("that5");
  } else if (IsThereBe(b)) {
    ReplaceForm(A, "that4", false);
  } else if (const int op = SkipNotAndAdverbs(c, true);
             FormInList(op, kQuestionOperators) && op == 0 && TrailingTextContains("?")) {
    set("that2");
  } else if (PartOfSpeechIn(c, kNounOrAdjective) && !IsAdjectivalGroup(c)) {
    const int g = SkipAdverbs(b);
    if (is(g, kPosVerb) || !InNounGroup(g) || !PartOfSpeechIn(g, kNominalWords)) {
      set("that3");
    } else {
      // A nominal group and its verb follow: the verb's valency tells a
      // relative clause from a complement clause.
      ReplaceForm(A, "that5", false);
      const int e = afterGroup(g);
      const int h = MainVerbOfAuxiliary(SkipAdverbials(e));
      if (is(h, kPosVerb)) {
        const int l = SkipAdverbs(h + 1);
        // A time group after the verb ("bought this morning", "wrote last
        // week") is no object of it: the verb's object is still missing.
        const bool objectAfter = InNounGroup(l) && !HasFeature(GroupHeadOf(l), kFeatTimeNoun);
        if (HasFeature42Only(h, true) || WordAt(h).HasSubrecordCode71()) {
          set("that4");
        } else if (HasFeature41Only(h, false) && objectAfter) {
          set("that4");
        } else if (HasFeature41Only(h, true) && !objectAfter) {
          set("that3");
        } else if ((HasFeatures41And42(h) && objectAfter) ||
                   (LemmaIs(h, "be") && IsAdjectivalGroup(l)) ||
                   (LemmaIs(e, "be") && WordAt(h).Voice == kPassiveVoice)) {
          set("that4");
        }
      }
    }
  } else if (FormIs(b, "there") || !IsConjugatedVerb(SkipNotAndAdverbs(b))) {
    if (!is(c, kPosVerb) || WordAt(c).IngMark != 0) {
      set(FormInList(c, kIndefiniteThings) ? "that6" : "that4");
    } else {
      const bool haveObject = IsVerbWord(c) && LemmaIs(c, "have1") &&
                              ((InPlainNounGroup(b) && ClassIn(b, {1, 2})) ||
                               (is(b, kPosAdjective) && ClassIs(A + 2, 1)));
      set(haveObject ? "that1" : "that4");
    }
  } else {
    set("that3");
    that.AddRuleTag("[THAT_ELSE_PRZEDCZAS]");
  }

  if (FormIs(A, "that1") && InNounGroup(b) && WordAt(b).GetGroup().Number == kPlural) set("that4");
  if (FormIs(A, "that1") && PartOfSpeechIn(b, kAdjectiveOrAdverb) && EndsClause(b)) {
    set("that7");
    that.AddFeature(kFeatAsDeterminer);
    if (InNounGroup(b) && !InNounGroup(A)) WordAt(b).GetGroup().SetFirstWord(A);
  }
  if (FormInList(A, "<that><that1>") && !InNounGroup(A)) {
    const int noun = ScanToPartOfSpeech(b, kNouns);
    if (InNounGroup(b) && IsWordIndex(noun) && noun <= GroupEndOf(b)) {
      WordAt(b).GetGroup().SetFirstWord(A);
      that.AddFeature(kFeatAsDeterminer);
      return;
    }
    words.AddGroup(A, 0);
    that.AddFeature(kFeatAsPronoun);
    that.GetGroup().Gender = kNeuter;
    that.GetGroup().Number = kSingular;
  }
  if (FormIs(A, "that2")) {
    if (!InNounGroup(A)) words.AddGroup(A, 0);
    that.GetGroup().Gender = kNeuter;
    that.GetGroup().Number = kSingular;
  }
}

namespace {

// Word A read again as Form with class Code, also when the dictionary
// lacks the form.
void ReadAs(TWypowiedzenieEn& U, int A, const std::string& Form, int Code) {
  if (!U.LookUpWordAs(A, Form, Code, "")) U.WordAt(A).SetClass(Code);
}

}  // namespace

void TWypowiedzenieEn::ResolveLike(int A) {
  if (!IsWordIndex(A)) return;
  TWypSlowoEn& like = WordAt(A);
  const int c = SkipNotAndAdverbs(A - 1, true);
  const bool operatorC = IsWordIndex(c) && WordAt(c).OperatorMark;
  auto verb = [&] { ReadAs(*this, A, "like1", 31); };

  if (FormInList(c, kLikeSubjects)) {
    verb();
  } else if (operatorC && FormInList(c, kDoForms)) {
    if (!LemmaIs(A, "like1")) verb();
  } else if (operatorC && FormInList(c, kLikeModals)) {
    verb();
    like.PersonNumber = kPersonNumberInfinitive;
    like.Tense = kInfinitiveTense;
    like.Infinitive = 1;
    like.AddFeature(kFeatModalVerb);
    WordAt(c).AddFeature(kFeatModalAuxiliary);
  } else if (LemmaInList(c, "<be><have>") || ClassIs(A - 1, 1) || PartOfSpeechIs(A - 1, kPosVerb) ||
             FormIs(A - 1, ",")) {
    like.SetForm("like2");
  } else {
    const bool preposition =
        ScanToPartOfSpeech(A - 1, kVerbs, true) >= 0 ||
        (IsWordIndex(A - 1) && !ClassIs(A - 1, 15) && !FormInList(A - 1, kLikeSubjectsAfter));
    like.SetForm(preposition ? "like2" : "like1");
  }
}

void TWypowiedzenieEn::ResolveLeft(int A) {
  if (!IsWordIndex(A)) return;
  TWypSlowoEn& left = WordAt(A);
  const int c = SkipNotAndAdverbs(A - 1, true);

  if (FormInList(c, "<have><has><had>")) {
    ReadAs(*this, A, "leave", 53);
    LinkHave(c);
  } else if (LemmaIs(c, "be")) {
    ReadAs(*this, A, "left4", 53);
    left.TargetVerbForm = kPassiveParticiple;
  } else if (FormInList(A - 1, kSubjectPronounForms)) {
    ReadAs(*this, A, "leave", 52);
  } else if (PartOfSpeechIs(A + 1, kPosDeterminer)) {
    ReadAs(*this, A, "leave", 51);
  } else if (PartOfSpeechIn(A - 1, kDeterminerOrAdjective)) {
    LookUpWordAs(A, "left0", 0, "");
  } else {
    const bool participle =
        PartOfSpeechIs(A - 1, kPosNoun) && ScanToPartOfSpeech(A - 1, kVerbs, true) < 0;
    ReadAs(*this, A, "left4", participle ? 51 : 52);
  }

  left.DeriveValencyFeatures();
  if (ClassIn(A, {51, 52, 53})) RemoveWordFromNounGroup(A);
  if (ClassIs(A, 52) && GroupHeadIsNominal(A + 1)) WordAt(A + 1).GetGroup().SetKind(kObjectKind);
}

void TWypowiedzenieEn::ResolveOne(int A) {
  if (!IsWordIndex(A)) return;
  TWypSlowoEn& one = WordAt(A);
  // After an adjective or a demonstrative "one" stands for a noun said
  // before, and Polish says the adjective or the demonstrative alone in that
  // noun's gender: "nie tamto", "niż stary" (never "tamto jedno", "stary
  // jeden (telefon)"); "This one is" is no generic "one".
  const bool standsForNoun =
      InNounGroup(A) && IsNounGroupEnd(A) && GroupStartOf(A) < A &&
      (PartOfSpeechIs(A - 1, kPosAdjective) || FormInList(A - 1, kDemonstrativeForms));
  if (FormIs(A, "one") && ClassIs(A + 1, 32) && !standsForNoun) one.SetForm("one1");

  if (FormIs(A + 1, "of") && InNounGroup(A + 2)) {
    one.GetGroup().Gender = WordAt(A + 2).GetGroup().Gender;
  } else if (IsNounGroupEnd(A)) {
    // *the red car and the blue one*: the noun the pronoun stands for.
    if (standsForNoun) one.Output = 0;
    const int b = ScanToPartOfSpeech(A - 1, kNouns, true);
    if (!IsWordIndex(b)) return;
    one.GetGroup().Gender = WordAt(b).GetGroup().Gender;
  }
}

void TWypowiedzenieEn::ResolveLittle(int A) {
  if (!IsWordIndex(A)) return;
  TWypSlowoEn& little = WordAt(A);
  if (FormIs(A, "a little")) {
    little.ForceTranslation(HasFeature(GroupHeadOf(A), kFeatPerson) ? kSmall : kALittle);
  } else if (PartOfSpeechIs(A - 1, kPosDeterminer) || IsAdjectiveLike(A - 1)) {
    little.ForceTranslation(kSmall);
  } else if (PartOfSpeechIs(A + 1, kPosNoun)) {
    const bool countable = HasFeature(A + 1, kFeatPerson) ||
                           (InNounGroup(A + 1) && WordAt(A + 1).GetGroup().Number == kPlural);
    little.ForceTranslation(countable ? kSmall : kFew);
  } else if (IsAdjectiveLike(A + 1) || IsGroupEnd(A)) {
    little.ForceTranslation(kFew);
  }
}

}  // namespace zendra
