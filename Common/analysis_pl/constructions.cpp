// Polish constructions that English builds differently: impersonal "można"
// and "trzeba", "nie ma" (there is no), the impersonal "się", fronted
// objects made passive subjects, "przez" as the agent "by", the English
// prepositions that a word's valency asks for, and the English places of
// clitic pronouns and adjectives.
#include <string>
#include <string_view>
#include <utility>

#include "analysis_pl/polish_classes.h"
#include "analysis_pl/polish_word_lists.h"
#include "analysis_pl/utterance_pl.h"
#include "foundation/letter_case.h"
#include "foundation/string_toolkit.h"
#include "foundation/text_literal.h"
#include "utterance/feature_catalogue.h"

namespace zendra {

namespace {

constexpr int kFeatReflexiveUse = 59;
constexpr int kFeatPassive = 208;
constexpr int kFeatPassiveParticiple = 209;
constexpr int kFeatInfinitive = 72;  // the generator says the verb as an infinitive
constexpr int kFeatRestoredPronoun = 83;  // a subject pronoun put back

constexpr int kFlagArticle = 3;
// English verbs of going somewhere, whose goal is "to" a place or event.
constexpr std::string_view kDestinationVerbs =
    "<go><come><ride><travel><drive><fly><walk><run><hurry><rush><return><arrive><invite>"
    "<take><bring><move><send>";
constexpr int kFlagNoOf = 6;
constexpr int kFlagNoPassive = 11;
constexpr int kFlagReorderAfterComma = 12;
constexpr int kFlagCoordinatedModifier = 14;
constexpr int kFlagCaseByValency = 15;
constexpr int kFlagGenitiveAttribute = 20;
constexpr int kFlagNoValency = 24;
constexpr int kFlagValencyPreposition = 39;

constexpr int kInfinitiveClass = 100;
constexpr int kImpersonalReflexiveClass = 103;
constexpr int kPresentPassiveParticipleClass = 144;

constexpr std::string_view kImpersonalModals = "<można><trzeba>"_cp1250;
constexpr std::string_view kNegatedHave = "<ma><byłoby><było><będzie>"_cp1250;
constexpr std::string_view kNoneForms =
    "<żaden><żadnego><żadnemu><żadnym><żadna><żadnej><żadną><żadne><żadni><żadnych><żadnymi>"_cp1250;
// What there is none of when it is "nobody" or "nothing": "nie ma nikogo".
constexpr std::string_view kNoOneNothing = "<nikogo><niczego><nic>";
constexpr std::string_view kHereThere = "<tu><tutaj><tam>";
// A fronted group opened by one of these is a question, not a theme.
constexpr std::string_view kQuestionWordLemmas = "<co><który><jaki><jaki0><jaki0S><czyj>"_cp1250;
constexpr std::string_view kModalLemmas = "<może1><móc><mieć><powinien><musieć>"_cp1250;

constexpr std::string_view kClitics =
    "<mi><mnie><mię><ciebie><Ciebie><ci><Ci><ci2><tobie><Tobie><cię><go><mu><jemu><ją><je><nas><nam>"
    "<was><wam><Was><Wam><im><nikogo><nikomu><niczego><niczemu><nic><bardzo2>"_cp1250;
constexpr std::string_view kNegativeObjects = "<nikogo><nikomu><niczego><niczemu><nic>";
// English verbs whose plural subjects with "się" act on one another.
constexpr std::string_view kReciprocalVerbs =
    "<know><kiss><love><hate><visit><meet><like><understand><respect><hug><trust><help><see>"
    "<hear><greet><call><phone><write to><miss><avoid>";
constexpr std::string_view kDativeClitics =
    "<mi><ci><Ci><ci2><tobie><Tobie><mu><jemu><nam><wam><Wam><im>"_cp1250;
constexpr std::pair<std::string_view, std::string_view> kObjectToSubjectPronouns[] = {
    {"me", "I"}, {"you", "you"}, {"him", "he"}, {"her", "she"}, {"it", "it"}, {"us", "we"}, {"them", "they"}};
// Verbs whose dative object does the infinitive after them.
constexpr std::string_view kDativeObjectControlLemmas =
    "<pozwolić><pozwalać><kazać><pomóc><pomagać><radzić><doradzić><polecić><polecać><zabronić>"
    "<zabraniać><umożliwić><przypomnieć><przypominać><rozkazać><nakazać>"_cp1250;
constexpr std::string_view kImpersonalPredicatives =
    "<wolno11><wolno12><wolno21><wolno22><można><trzeba><widać><słychać><należy1><należało1>"_cp1250;
constexpr std::string_view kReflexiveWords = "<się><sobie>"_cp1250;
constexpr std::string_view kTimePlaceAdverbForms =
    "<tu><tutaj><tam><teraz><dziś><dzisiaj><wczoraj><jutro><zawsze><często>"_cp1250;
// The dative forms of the personal pronouns, with the subject placeholder
// and person of each: who feels what "jest mi zimno" says.
struct TDativeSubject {
  std::string_view Forms;
  std::string_view Subject;
  int PersonNumber;
};
constexpr TDativeSubject kDativeSubjects[] = {
    {"<mi><mnie>", "ja0", 1},        {"<ci><Ci><ci2><tobie><Tobie>", "ty0", 2},
    {"<mu><jemu>", "on0", 3},        {"<jej><jej2>", "ona0", 3},
    {"<nam>", "my0", 4},             {"<wam><Wam>", "wy0", 5},
    {"<im>", "oni0", 6},
};
// The genitive forms, for "nie ma go": "he is not there".
constexpr TDativeSubject kGenitiveSubjects[] = {
    {"<mnie>", "ja0", 1},         {"<cię><ciebie><Cię><Ciebie>"_cp1250, "ty0", 2},
    {"<go><jego><niego>", "on0", 3}, {"<jej><jej2><niej>", "ona0", 3},
    {"<nas>", "my0", 4},          {"<was><Was>", "wy0", 5},
    {"<ich><ich2><nich>", "oni0", 6},
};

constexpr std::string_view kListSeparators = "<,><i><albo><lub>";
// English puts these before the main verb, and these after the object.
constexpr std::string_view kMidPositionAdverbs =
    "<already><often><never><always><ever><usually><sometimes><seldom><rarely><frequently>";
constexpr std::string_view kAuxiliaryTranslations =
    "<be><can><could><may><might><must><should><will><would><shall><ought>";
constexpr std::string_view kDemonstrativesAndPossessives =
    "<ten><tamten><ów><mój><twój><swój><nasz><wasz><każdy>"_cp1250;
constexpr std::string_view kEndPositionAdverbs =
    "<now><today><yesterday><tomorrow><tonight><here><there>";
// English adverbs of manner go after the verb and its object: "szybko
// zasnęły" - "fell asleep quickly"; the -ly words that comment on the
// whole clause or say how often stay before it.
constexpr std::string_view kMannerWords = "<fast><well><hard><late><loud><quiet><slow><early>";
constexpr std::string_view kClauseLyAdverbs =
    "<only><really><actually><probably><certainly><simply><nearly><hardly><finally><recently>"
    "<currently><usually><frequently><rarely><exactly><possibly><surely><likely>"
    "<definitely><obviously><apparently><immediately><suddenly><generally><mostly><totally>";

bool IsMannerAdverb(std::string_view Translation) {
  return IsInTagList(Translation, kMannerWords) ||
         (Translation.ends_with("ly") && Translation.find(' ') == std::string_view::npos &&
          !IsInTagList(Translation, kClauseLyAdverbs));
}

constexpr std::string_view kKtoryLemmas =
    "<który><która><które><który0><który06><który1><który2><który3><który4><kto><co>"_cp1250;
constexpr std::string_view kPostposedTranslationStarts = "<of><with><to><without><at><in>";
constexpr std::string_view kCopulaLemmas = "<być><zostać>"_cp1250;
// The generator's mark of the first part of a hyphenated compound.
constexpr char kCompoundMark = '\xF7';
constexpr std::string_view kOfMark = "of% ";

constexpr TGroupKindSet kObjectKinds{kKindD, kKindDN};
constexpr TGroupKindSet kFrontedSubjectKinds{kKindS, kKindSU};

std::string WithoutTrailingDigit(std::string Text) {
  if (!Text.empty() && IsDigit(Text.back())) Text.pop_back();
  return Text;
}

}  // namespace

// ---- Impersonal constructions ----

// "Jest mi zimno", "było nam smutno": "być" with an adverb of feeling says
// how the one in the dative feels. English makes that one the subject and
// the adverb an adjective: "I am cold", "we were sad"; without a dative the
// subject is "it" ("it is cold").
void TWypowiedzeniePl::MakeDativeExperiencersSubjects() {
  TWypSlowaPl& words = Words();
  for (int B = 0; B < words.WordCount(); B = ClauseEndOf(B) + 1) {
    const int E = ClauseEndOf(B);
    const int V = FindFiniteVerbInClause(B);
    if (V < 0 || !LemmaIs(V, "być"_cp1250) || !InVerbGroup(V)) continue;
    TCustomWypGrupa& verbGroup = words.GetWord(V).GetGroup();
    if (verbGroup.PersonNumber != 3) continue;
    int P = -1;
    for (int j = B; j <= E && P < 0; ++j)
      if (FormInList(j, kPlFeelingPredicatives, true) && PartOfSpeechIs(j, kPosAdverb)) P = j;
    if (P < 0) continue;
    std::string adjective;
    WordAt(P).GetFirstTranslation(false, adjective);
    if (adjective.ends_with("ily")) {
      adjective.replace(adjective.size() - 3, 3, "y");
    } else if (adjective.ends_with("ly") && adjective.size() > 4) {
      adjective.erase(adjective.size() - 2);
    }
    if (!adjective.empty()) WordAt(P).FixedText = adjective;
    int D = -1;
    const TDativeSubject* pronoun = nullptr;
    for (int j = B; j <= E && D < 0; ++j) {
      if (!IsNounGroupStart(j) || InPrepositionalGroup(j)) continue;
      for (const TDativeSubject& row : kDativeSubjects)
        if (IsOneWordNounGroup(j) && FormInList(j, row.Forms)) pronoun = &row;
      if (pronoun != nullptr || words.GetWord(j).GetGroup().CaseCodes == "3") D = j;
    }
    if (D < 0) continue;
    TCustomWypGrupa& group = words.GetWord(D).GetGroup();
    int person = group.Number == 2 ? 6 : 3;
    if (pronoun != nullptr) {
      SetWordForm(D, std::string(pronoun->Subject));
      person = pronoun->PersonNumber;
    }
    group.SetKind(kKindS);
    group.CaseCodes = person == 4 || person == 5 || person == 6 ? "A" : "1";
    verbGroup.PersonNumber = person;
    if (D > V && words.Context.Settings().ZmieniajSzykPL)
      words.MoveGroup(D, SkipFormsInList(GroupStartOf(V) - 1, kPlNegations, true) + 1);
  }
}

void TWypowiedzeniePl::ImpersonalConstructions() {
  TWypSlowaPl& words = Words();
  if (words.Context.TargetLang != kLangEnglish) return;
  MakeDativeExperiencersSubjects();
  for (int W = 0; W < words.WordCount(); ++W) {
    // "Nie wolno parkować": a rule for anybody, said to "you": "you must not
    // park"; the "not" is in "must not".
    if (FormIs(W, "wolno12") && FormInList(W - 1, kPlNegations) && InVerbGroup(W) &&
        ClassIs(W + 1, kInfinitiveClass) && !HasSubjectInClause(W, true, true, true, true, true) &&
        FindGroup(ClauseStartOf(W), TGroupTypeSet{0}, TGroupKindSet{kKindC}, false, true, false) < 0) {
      WordAt(W - 1).Output = 0;
      WordAt(W).RemoveFeature(kFeatNegation);
      WordAt(W).RemoveFeature(kFeatInfinitive);
      TCustomWypGrupa& group = words.GetWord(W).GetGroup();
      group.PersonNumber = 2;
      group.VerbForm = 1;
      group.TargetTense = 1;
      WordAt(W).SubjectPlaceholder = "ty0";
      continue;
    }
    if (FormInList(W, kImpersonalModals)) {
      const int O = SkipFormsInList(W - 1, kPlNegations, true);
      if (InNounGroup(O) && GroupKindIn(O, kObjectKinds) && ClassIs(W + 1, kInfinitiveClass)) {
        words.GetWord(O).GetGroup().SetKind(kKindDVB);
        LookUpWordAs(W, WordAt(W).Form + "1", 0, "");
        WordAt(W + 1).AddFeature(kFeatPassive);
        ++W;
      }
      continue;
    }
    // With a silent "nie" the group's "żaden" says the "no": "nie było
    // żadnych miejsc" is "there were no seats", as "nie było miejsc".
    const auto noneFollows = [&] {
      const int G = GroupEndOf(W + 1) + 1;
      return InNounGroup(G) && FormInList(GroupStartOf(G), kNoneForms);
    };
    const auto noOneNothing = [&](int j) { return FormInList(j, kNoOneNothing) && IsOneWordGroup(j); };
    const bool silentNie =
        FormIs(W, "nie2") && (noneFollows() || noOneNothing(GroupEndOf(W + 1) + 1) || [&] {
          for (int j = ClauseStartOf(W); j >= 0 && j < W; ++j)
            if (noOneNothing(j)) return true;
          return false;
        }());
    // "ich", "jej" alone after "nie ma" are read as possessives standing for
    // a subject; with no noun after them they are the one not there.
    const auto absentPronoun = [&] {
      const int j = W + 2;
      if (!IsOneWordGroup(j) || PartOfSpeechIs(j + 1, kPosNoun) || PartOfSpeechIs(j + 1, kPosAdjective))
        return false;
      for (const TDativeSubject& row : kGenitiveSubjects)
        if (FormInList(j, row.Forms)) return true;
      return false;
    };
    if ((FormIs(W, "nie1") || silentNie) && FormInList(W + 1, kNegatedHave) &&
        (!HasSubjectInClause(W, true, true, true, true, true) || absentPronoun() ||
         (silentNie && noOneNothing(W + 2)))) {
      int V = W + 1;
      SetWordForm(V, "ma2");
      // "Nie ma go w domu": the one who is not there is the subject - "he
      // is not at home".
      int P = -1;
      const TDativeSubject* absent = nullptr;
      for (int j = V + 1; j <= ClauseEndOf(W) && P < 0; ++j)
        for (const TDativeSubject& row : kGenitiveSubjects)
          if (FormInList(j, row.Forms) && (!InGroup(j) || IsOneWordGroup(j)) &&
              !InPrepositionalGroup(j) && !PartOfSpeechIs(j - 1, kPosPreposition)) {
            P = j;
            absent = &row;
          }
      if (P >= 0 && words.Context.Settings().ZmieniajSzykPL) {
        SetWordForm(P, std::string(absent->Subject));
        if (!InGroup(P)) words.AddGroup(P, 0);
        TCustomWypGrupa& group = words.GetWord(P).GetGroup();
        group.SetKind(kKindS);
        group.CaseCodes = IsOneOf(absent->PersonNumber, {4, 5, 6}) ? "A" : "1";
        if (InVerbGroup(V)) words.GetWord(V).GetGroup().PersonNumber = absent->PersonNumber;
        words.MoveGroup(P, W);
        // With nothing else in the clause the place is here: "nie ma go" -
        // "he is not here".
        const int M = GroupEndOf(V + 1);
        if (M == ClauseEndOf(M) && words.InsertWord(M + 1, "tu", false, false))
          LookUpWordAs(M + 1, "tu", kPlAdverbClass, "");
        W = V + 1;
        continue;
      }
      int G = -1;
      // A group after a preposition is not what there is none of ("w
      // Krakowie nie ma metra").
      for (int j = ClauseStartOf(W); j >= 0 && j <= ClauseEndOf(W) && G < 0; ++j)
        if ((IsNounGroupStart(j) && GroupCaseIn(j, "2B") && !InPrepositionalGroup(j)) || noOneNothing(j))
          G = j;
      ++W;
      if (G < 0) continue;
      // "Nikogo tu nie ma": "there is nobody here", the "not" said by "nobody".
      const bool nobody = noOneNothing(G);
      if (nobody && G < V && words.Context.Settings().ZmieniajSzykPL) {
        words.MoveGroup(G, V + 1);
        WordAt(V - 1).RemoveFeature(kFeatNegation);
        G = V;
        --V;
      }
      TCustomWypGrupa& group = words.GetWord(G).GetGroup();
      group.SetKind(kKindSG);
      group.AddFlag(kFlagNoOf);
      TWypSlowoPl& verb = WordAt(V);
      if (G < V) {
        verb.TargetPostWord += " there";
      } else {
        verb.TargetPreWord.insert(0, "there ");
      }
      words.GetWord(V).GetGroup().PersonNumber =
          nobody || group.CaseCodes.find('2') != std::string::npos ? 3 : 6;
      if (G < V) continue;
      const int noun = HeadNounOfGroup(G);
      std::string translation;
      if (noun >= 0) WordAt(noun).GetFirstTranslation(false, translation);
      if (noun >= 0 && !StartsWithUpperLetter(translation) && !PartOfSpeechIs(noun, kPosPronoun)) {
        group.RemoveFlag(kFlagArticle);
        verb.RemoveFeature(kFeatNegation);
        if (!silentNie) WordAt(G).TargetPreWord.insert(0, "no ");
      }
      // "W lodówce nie ma masła": the place goes behind what there is none
      // of ("There is no butter in the fridge").
      const int N = V - 1;
      const int B = ClauseStartOf(N);
      const int E = ClauseEndOf(N);
      int j = B;
      // ...and so does an adverb before it ("w domu nie ma nikogo", "tu").
      for (;;) {
        if (j < N && IsGroupPreposition(j) && IsNounGroupStart(j + 1))
          j = GroupEndOf(j + 1) + 1;
        else if (j < N && (ClassIs(j, kPlAdverbClass) || FormInList(j, kHereThere)) &&
                 (!InGroup(j) || IsOneWordGroup(j)))
          ++j;
        else
          break;
      }
      if (j == N && N > B && words.Context.Settings().ZmieniajSzykPL) {
        MoveFrontBehind(B, N - B, E);
        W = E;
      }
      continue;
    }
    if (!ClassIs(W, kImpersonalReflexiveClass)) continue;
    const int sie = FormIs(W - 1, "się"_cp1250) ? W - 1 : FormIs(W + 1, "się"_cp1250) ? W + 1 : -1;
    TWypSlowoPl& w = WordAt(W);
    // A reflexive verb joined with its "się" cannot take a direct object:
    // with one and no subject the clause is impersonal ("naprawia się zegarki").
    if (sie < 0 && w.Form.ends_with(" się"_cp1250)) {
      if (FindGroup(ClauseStartOf(W), TGroupTypeSet{0}, TGroupKindSet{kKindD}, false, true, false) >= 0 &&
          !HasSubjectInClause(W, true, false, true, false, false) && !PassiveForImpersonalSie(W))
        w.AddFeature(kFeatImpersonalPassive);
      continue;
    }
    if (sie < 0 || w.Meanings.IndexOfReflexiveSubrecord() >= 0) continue;
    int m = -1;
    for (int k = 0; k < w.Meanings.Count() && m < 0; ++k)
      if (w.Meanings.Get(k).PartOfSpeech == kPosVerb) m = k;
    if (m < 0) continue;
    WordAt(sie).SetClass(0);
    TZnaczenie& meaning = w.Meanings.Get(m);
    const TWordFeatureSet reflexive{kFeatReflexive, kFeatReflexiveUse};
    if (!w.HasAllFeatures(reflexive)) {
      w.AddRuleTag("[FORMA103NIEPEWNA]");
      w.AddFeature(kFeatImpersonalPassive);
    } else if (HasSubjectInClause(W, true, false, false, false, false)) {
      w.AddFeatures(reflexive);
      meaning.Subrecord = w.ChooseSubrecord(m, false, false);
    } else if (FindGroup(ClauseStartOf(W), TGroupTypeSet{0}, TGroupKindSet{kKindD}, false, true,
                         false) >= 0 &&
               !HasSubjectInClause(W, true, false, true, false, false)) {
      w.AddFeature(kFeatImpersonalPassive);
    } else {
      w.RemoveFeatures(reflexive);
      meaning.SecondSubrecord = w.ChooseSubrecord(m, true, false);
      w.AddFeatures(reflexive);
      meaning.Subrecord = w.ChooseSubrecord(m, false, true);
    }
  }
}

// "Tutaj naprawia się zegarki": the object right after an impersonal verb
// with "się" is the subject of an English passive, said with the verb
// without "się" ("naprawiać", not the reflexive "naprawiać się"), and the
// place or time that opened the clause goes to its end: "Watches are
// repaired here."
bool TWypowiedzeniePl::PassiveForImpersonalSie(int W) {
  TWypSlowaPl& words = Words();
  if (!words.Context.Settings().ZmieniajSzykPL || !InVerbGroup(W) || GroupEndOf(W) != W) return false;
  const int O = W + 1;
  const int E = ClauseEndOf(W);
  if (!IsNounGroupStart(O) || !GroupKindIs(O, kKindD) || !InPlainNounGroup(O) || GroupEndOf(O) != E)
    return false;
  const int B = ClauseStartOf(W);
  for (int j = B; j < W; ++j)
    if (!PartOfSpeechIs(j, kPosAdverb) && !FormInList(j, kTimePlaceAdverbForms)) return false;
  const std::string joined = WordAt(W).Form;
  const std::string plain = joined.substr(0, joined.size() - std::string(" się"_cp1250).size());
  RereadWord(W, plain);
  if (WordAt(W).Meanings.Count() == 0 || !ClassIn(W, kPlFiniteVerbClasses)) {
    RereadWord(W, joined);
    return false;
  }
  WordAt(W).AddFeature(kFeatPassive);
  words.GetWord(O).GetGroup().SetKind(kKindDVB);
  words.MoveGroup(O, B);
  const int opener = GroupEndOf(B) + 1;
  if (opener < W + (GroupEndOf(B) - B + 1) && FormInList(opener, kTimePlaceAdverbForms) &&
      (!InGroup(opener) || IsOneWordGroup(opener)))
    words.MoveWord(opener, E + 1);
  return true;
}

// ---- Fronted objects and the agent ----

bool TWypowiedzeniePl::FrontedObjectBeforeCliticAndSubject(int O, int X) {
  TWypSlowaPl& words = Words();
  if (!words.Context.Settings().ZmieniajSzykPL ||
      LemmaInList(GroupStartOf(O), kQuestionWordLemmas))
    return false;
  // "Tę kurtkę kupiła mi mama", "Ten obraz namalowała moja ciotka": a
  // dative clitic or a possessive read alone between the verb and its
  // subject leaves no room for a passive ("was bought me"); English says
  // subject, verb, object: "My mother bought me this jacket."
  int c = X;
  while (IsWordIndex(c) && IsOneWordGroup(c) && FormInList(c, "<mi><ci><mu><nam><wam><im>"))
    ++c;
  // The possessive is known by its English ("moja" may be read alone).
  std::string own;
  if (IsWordIndex(c)) WordAt(c).GetFirstTranslation(false, own);
  const bool possessive = IsOneWordGroup(c) && PartOfSpeechIs(c, kPosPronoun) &&
                          IsInTagList(own, "<my><your><his><her><its><our><their>") &&
                          IsNounGroupStart(c + 1);
  const int S = possessive ? c + 1 : c;
  if ((c == X && !possessive) || !IsNounGroupStart(S) || !GroupKindIn(S, kFrontedSubjectKinds) ||
      GroupEndOf(S) > ClauseEndOf(X))
    return false;
  const int dStart = GroupStartOf(O);
  // The object goes behind the clitics; the subject's words keep their
  // places, then go first.
  words.MoveGroup(O, c);
  words.MoveGroup(c, dStart);
  if (possessive) words.MoveGroup(c + 1, dStart + 1);
  return true;
}

void TWypowiedzeniePl::PassiveForFrontedObjects() {
  TWypSlowaPl& words = Words();
  if (words.Context.TargetLang != kLangEnglish) return;
  for (int B = 0; B < words.WordCount(); B = ClauseEndOf(B) + 1) {
    const int V = FindFiniteVerbInClause(B);
    if (V < 0 || HasRelativeSubjectOrObject(B)) continue;
    const int O = SkipFormsInList(GroupStartOf(V) - 1, kPlNegations, true);
    const int X = SkipFormsInList(GroupEndOf(V) + 1, kPlNegations);
    const int Y = X + 1;
    TCustomWypGrupa& verbGroup = words.GetWord(V).GetGroup();
    const auto kindOf = [&words](int I, std::uint8_t Kind) {
      words.GetWord(I).GetGroup().SetKind(Kind);
    };
    if (LemmaInList(V, kModalLemmas) && GroupKindIs(O, kKindD) && ClassIs(X, kInfinitiveClass) &&
        GroupKindIn(Y, kFrontedSubjectKinds)) {
      WordAt(X).AddFeature(kFeatPassive);
      kindOf(O, kKindDVB);
      kindOf(Y, kKindSVB);
    } else if (GroupKindIs(O, kKindD) && GroupKindIn(X, kFrontedSubjectKinds) &&
               // A question word is fronted as a question, not as a theme:
               // "co robi twój brat?" - "what does your brother do?".
               !LemmaInList(GroupStartOf(O), kQuestionWordLemmas)) {
      if (!verbGroup.HasFlag(kFlagNoPassive)) {
        WordAt(V).AddFeature(kFeatPassive);
        kindOf(O, kKindDVB);
        kindOf(X, kKindSVB);
      } else if (verbGroup.HasFlag(kFlagReorderAfterComma) && words.Context.Settings().ZmieniajSzykPL) {
        WordAt(O).TargetPostWord.insert(0, ",");
        words.MoveGroup(GroupEndOf(V) + 1, GroupStartOf(V));
      }
    } else if (GroupKindIs(O, kKindD) && FrontedObjectBeforeCliticAndSubject(O, X)) {
      // Moved to subject, verb, object order.
    } else if (ClassIs(V, kPresentPassiveParticipleClass) && GroupKindIs(O, kKindD)) {
      WordAt(V).AddFeature(kFeatPassive);
      WordAt(V).RemoveFeature(kFeatImpersonalPassive);
      kindOf(O, kKindDVB);
    } else if (ClassIs(V, kPresentPassiveParticipleClass) && IsNounGroupStart(X) && GroupKindIs(X, kKindD) &&
               words.Context.Settings().ZmieniajSzykPL) {
      // The object after "zamknięto" is the subject of the English passive
      // as well: "the bridge was closed", "we were not invited".
      WordAt(V).AddFeature(kFeatPassive);
      WordAt(V).RemoveFeature(kFeatImpersonalPassive);
      kindOf(X, kKindDVB);
      // A pronoun object becomes the subject form: "nie zaproszono nas" -
      // "we were not invited".
      if (IsOneWordNounGroup(X) && PartOfSpeechIs(X, kPosPronoun)) {
        std::string object;
        WordAt(X).GetFirstTranslation(false, object);
        for (const auto& [from, to] : kObjectToSubjectPronouns)
          if (object == from) WordAt(X).FixedText = to;
      }
      words.MoveGroup(X, SkipFormsInList(GroupStartOf(V) - 1, kPlNegations, true) + 1);
    }
  }
}

void TWypowiedzeniePl::MarkAgentPreposition() {
  for (int i = 0; i < Words().WordCount(); ++i) {
    // "w" before a day in the accusative is "on", before the weekend "at":
    // "w niedzielę" - "on Sunday", "w weekend" - "at the weekend".
    if (FormInList(i, "<w><we><w1><w2><we1><we2>", true) && InNounGroup(i + 1) && GroupCaseIn(i + 1, "4")) {
      const int head = HeadNounOfGroup(i + 1);
      if (LemmaInCategory(head, "weekday$")) WordAt(i).FixedText = "on";
      if (LemmaIs(head, "weekend")) WordAt(i).FixedText = "at";
    }
    if (FormIs(i, "na2") && WordAt(i).FixedText.empty() && IsNounGroupStart(i + 1)) {
      // "onto" is for a surface reached; "na" also gives how long or for how
      // many ("na miesiąc", "na dwie osoby" - "for a month", "for two
      // people") and where one goes ("przyszli na imprezę" - "came to the
      // party"; "leave for").
      const int head = HeadNounOfGroup(i + 1);
      const bool counted = HasFeature(i + 1, kFeatNumber) || ClassIn(i + 1, kPlNumeralClasses);
      const int V = ScanToClass(i - 1, kPlVerbClasses, true);
      std::string verb;
      if (V >= 0 && V >= ClauseStartOf(i)) WordAt(V).GetFirstTranslation(false, verb);
      const std::string first = verb.substr(0, verb.find(' '));
      // A phrasal verb has its own particle: "wsiadł na rower" - "got on the
      // bicycle".
      if (first != verb) {
        if (IsInTagList(verb.substr(verb.rfind(' ') + 1), "<on><onto><to><into><at><for>"))
          WordAt(i).Output = 0;
        continue;
      }
      if ((head > i && LemmaInCategory(head, "czas$")) || counted ||
          IsInTagList(first, "<leave><depart>")) {
        WordAt(i).FixedText = "for";
      } else if (IsInTagList(first, kDestinationVerbs)) {
        WordAt(i).FixedText = "to";
      }
      continue;
    }
    if (!FormIs(i, "przez")) continue;
    // Before a length of time it is "for": "przez trzy dni" - "for three
    // days", also in a passive clause; so before "cały", which says how
    // long ("przez całe wakacje" - "for the whole holidays").
    if (InNounGroup(i + 1) &&
        (LemmaInCategory(HeadNounOfGroup(i + 1), "czas$") || LemmaIs(i + 1, "cały"_cp1250))) {
      WordAt(i).FixedText = "for";
      continue;
    }
    bool passiveClause = false;
    for (int j = ClauseStartOf(i); j <= ClauseEndOf(i) && !passiveClause; ++j)
      passiveClause = HasFeature(j, kFeatPassiveParticiple);
    if (ClassIn(i - 1, PassiveParticipleClasses) || passiveClause) {
      SetWordForm(i, "przez1");
    }
  }
}

// ---- Valency prepositions ----

// The cases of pronoun forms whose groups carry none, for the valency of the
// verb before them: "boję się go" / "niczego" - "afraid of him", "of nothing".
struct TPronounCases {
  std::string_view Forms;
  std::string_view Cases;
};
constexpr TPronounCases kPronounCases[] = {
    {"<go><jego><niego><nikogo>", "24"}, {"<niczego>", "2"},
    {"<mu><jemu><niemu><nikomu><niczemu>", "3"}, {"<jej><niej>", "23"},
    {"<ich><nich>", "BD"}, {"<im>", "C"},
};

void TWypowiedzeniePl::ApplyValencyPrepositions() {
  TWypSlowaPl& words = Words();
  const TWordClassSet adjectiveLike = kPlAdjectiveClasses | ParticipleClasses;
  bool governorUsed = false;
  // The nominal groups starting in First..Last, with the governor Governor
  // (-1 none).
  const auto processRange = [&](int First, int Last, int Governor) {
    for (int S = First; S <= Last && S < words.WordCount(); ++S) {
      if (!IsNounGroupStart(S) || GroupHasFlag(S, kFlagNoValency) ||
          GroupHasFlag(S, kFlagGenitiveAttribute))
        continue;
      TCustomWypGrupa& G = words.GetWord(S).GetGroup();
      const int prepositionWord = PartOfSpeechIs(S - 1, kPosPreposition) ? S - 1 : -1;
      const std::string polish =
          prepositionWord >= 0 ? WithoutTrailingDigit(WordAt(prepositionWord).Form) : "";
      const int R = prepositionWord >= 0 ? prepositionWord - 1 : S - 1;
      std::string preposition = polish;
      int governedCase = -1;
      bool found = false;
      std::string cases = G.CaseCodes;
      if (cases.empty() && IsOneWordNounGroup(S) && prepositionWord < 0)
        for (const TPronounCases& row : kPronounCases)
          if (FormInList(S, row.Forms)) cases = row.Cases;
      if ((!PartOfSpeechIs(R, kPosNoun) && ClassIn(R, adjectiveLike)) || PartOfSpeechIs(R, kPosNoun))
        found = WordAt(R).FindValencyPrepositionForCases(preposition, governedCase, cases);
      if (!found && Governor >= 0 && (!governorUsed || S >= Governor)) {
        preposition = polish;
        found = WordAt(Governor).FindValencyPrepositionForCases(preposition, governedCase, cases);
        if (found) governorUsed = true;
      }
      if (!found) continue;
      const auto takeCase = [&] {
        if (governedCase > 0 && G.TargetCase == 0) G.TargetCase = governedCase;
      };
      if (preposition == "0") {
        G.AddFlag(kFlagCaseByValency);
        if (prepositionWord >= 0) WordAt(prepositionWord).SetClass(0);
      } else if (!preposition.empty()) {
        if (prepositionWord >= 0) {
          WordAt(prepositionWord).FixedText = preposition;
        } else {
          G.TextsBefore.push_back(preposition);
          G.AddFlag(kFlagValencyPreposition);
        }
        takeCase();
      } else if (governedCase > 0) {
        // With "it" or "them" as the thing, the one given or shown to keeps
        // "to": "pokazałem to bratu" - "I showed it to my brother".
        bool pronounThing = false;
        for (int j = ClauseStartOf(S); j < S && governedCase == 4 && HaveCommonChar(cases, "3C"); ++j)
          pronounThing = pronounThing || (IsOneWordNounGroup(j) && GroupKindIs(j, kKindD) &&
                                          FormInList(j, "<to><to2><go><ją><je><je1>"_cp1250));
        if (pronounThing) {
          S = GroupEndOf(S);
          continue;
        }
        takeCase();
        G.AddFlag(kFlagCaseByValency);
        if (prepositionWord >= 0) WordAt(prepositionWord).Output = 0;
      }
      S = GroupEndOf(S);
    }
  };
  for (int B = 0; B < words.WordCount(); B = ClauseEndOf(B) + 1) {
    const int E = ClauseEndOf(B);
    governorUsed = false;
    int V = -1;
    for (int j = B; j <= E && V < 0; ++j)
      if (ClassIn(j, kPlVerbClasses)) V = j;
    if (V >= 0 && FormInList(V, kImpersonalPredicatives)) {
      for (int I = V; I <= E; ++I) {
        if (!ClassIs(I, kInfinitiveClass)) continue;
        int next = I + 1;
        while (next <= E && !ClassIs(next, kInfinitiveClass)) ++next;
        processRange(I + 1, next - 1, I);
        I = next - 1;
      }
    } else if (V >= 0) {
      processRange(V, E, V);
      processRange(B, V - 1, V);
    } else {
      processRange(B, E, -1);
    }
  }
}

// ---- English places of clitics and adjectives ----

void TWypowiedzeniePl::MoveCliticsAfterVerb() {
  TWypSlowaPl& words = Words();
  if (words.Context.TargetLang != kLangEnglish || !words.Context.Settings().ZmieniajSzykPL) return;
  for (int W = 0; W < words.WordCount(); ++W) {
    TWypSlowoPl& w = WordAt(W);
    if (w.PronounRole == 3 && PartOfSpeechIs(W + 1, kPosVerb) && W >= 2 &&
        (PartOfSpeechIs(W - 2, kPosVerb) || FormInList(W - 2, kReflexiveWords))) {
      if (InGroup(W) && GroupStartOf(W) == W - 1 && GroupEndOf(W) == W) {
        words.MoveGroup(W, W + 2);
      } else {
        words.MoveWord(W + 1, W - 1);
      }
      W += 1;
      continue;
    }
    // "się" left as the object: after the verb, and with a plural subject of
    // a verb done to one another "each other" ("znają się": know each other).
    const bool sieObject = FormIs(W, "się"_cp1250) && w.Output != 0 &&
                           !IsSubjectGroupAt(W, true, true, true, true, true);
    if (sieObject) {
      const int V = FindFiniteVerbInClause(W);
      std::string verb;
      if (V >= 0) WordAt(V).GetFirstTranslation(false, verb);
      if (verb.starts_with("to ")) verb.erase(0, 3);
      if (V >= 0 && InVerbGroup(V) && IsOneOf(WordAt(V).GetGroup().PersonNumber, {4, 5, 6}) &&
          IsInTagList(verb, kReciprocalVerbs))
        w.FixedText = "each other";
    }
    // Beside the clitics, the object "to", "je" and "jej" before an
    // infinitive: "chcę to zrobić" - "I want to do it".
    const auto clitic = [&](int J) {
      if (FormInList(J, kClitics)) return true;
      return ClassIs(J + 1, kInfinitiveClass) && IsOneWordNounGroup(J) &&
             (FormInList(J, "<je1><jej><jej2>") || (FormIs(J, "to2") && GroupKindIs(J, kKindD)));
    };
    if ((!clitic(W) && !sieObject) || GroupKindIs(W, kKindDVB)) continue;
    // "nikt z nas": the set a pronoun picks from stays with it.
    if (W > 0 && WordAt(W - 1).FixedText == "of" && PartOfSpeechIs(W - 1, kPosPreposition)) continue;
    // Before an infinitive, the dative clitic of a verb that tells or lets
    // somebody do it is that verb's object and stays with it: "pozwolił nam
    // wyjść" - "allowed us to leave", "pomogłem mu przenieść" - "helped him
    // move"; after "móc", "chcieć" it belongs to the infinitive.
    const auto staysWithVerb = [&](int J) {
      if (!FormInList(J, kDativeClitics)) return false;
      const int F = FindFiniteVerbInClause(J);
      return F >= 0 && F < J && LemmaInList(F, kDativeObjectControlLemmas);
    };
    int T = -1;
    if (PartOfSpeechIs(W + 1, kPosVerb)) {
      T = W + 1;
    } else if (!sieObject && clitic(W + 1) && !GroupKindIs(W + 1, kKindDVB) &&
               ClassIs(W + 2, kInfinitiveClass) && !staysWithVerb(W)) {
      // Two objects before an infinitive keep their order behind it: "możesz
      // mi to dać?" - "can you give me it?".
      words.MoveWord(W + 1, W + 3);
      words.MoveWord(W, W + 2);
      W += 2;
      continue;
    } else if (!sieObject && FormInList(W, kDativeClitics) && IsOneWordNounGroup(W + 1) &&
               (FormInList(W + 1, "<go><je1><ją>"_cp1250) ||
                (FormIs(W + 1, "to2") && GroupKindIs(W + 1, kKindD)))) {
      // A dative and an object before a finite verb go behind it in their
      // order: "mu to dałem" - "I gave him it".
      int F = W + 2;
      while (HasFeature(F, kFeatRestoredPronoun)) ++F;
      if (!PartOfSpeechIs(F, kPosVerb) || ClassIs(F, kInfinitiveClass)) continue;
      words.MoveWord(W + 1, F + 1);
      words.MoveWord(W, F);
      W = F;
      continue;
    } else if (FormInList(W + 1, kPlNegations) && PartOfSpeechIs(W + 2, kPosVerb)) {
      T = W + 2;
    } else if (!sieObject && HasFeature(W + 1, kFeatRestoredPronoun) && FormInList(W + 2, kPlNegations) &&
               PartOfSpeechIs(W + 3, kPosVerb) && FormInList(W, kNegativeObjects)) {
      // "Nikomu nie ufam": "I trust nobody", the pronoun put back before the verb.
      T = W + 3;
    } else if (sieObject && HasFeature(W + 1, kFeatRestoredPronoun) && PartOfSpeechIs(W + 2, kPosVerb)) {
      // The subject pronoun put back before the verb stays before it.
      T = W + 2;
    }
    if (T < 0) continue;
    if (ClassIs(T, kInfinitiveClass) && staysWithVerb(W)) continue;
    const bool withPreposition = PartOfSpeechIs(W - 1, kPosPreposition);
    words.MoveWord(W, T + 1);
    if (withPreposition) words.MoveWord(W - 1, T);
    W += 1;
  }
  MoveAdverbsAfterVerb();
  // English says "no" once: after the first negative word of a clause the
  // others are "any" words ("Nikt nic nie ma." - "Nobody has anything.").
  for (int B = 0; B < words.WordCount(); B = ClauseEndOf(B) + 1) {
    bool negated = false;
    for (int j = B; j >= 0 && j <= ClauseEndOf(B); ++j) {
      if (WordAt(j).Output == 0) continue;
      const std::string_view any = FormInList(j, "<nic><niczego><niczemu><niczym>")   ? "anything"
                                   : FormInList(j, "<nikt><nikogo><nikomu><nikim>") ? "anybody"
                                   : FormIs(j, "nigdy")                             ? "ever"
                                                                                    : "";
      if (any.empty() && !FormInList(j, kNoneForms)) continue;
      if (negated && !any.empty() && WordAt(j).FixedText.empty()) WordAt(j).FixedText = std::string(any);
      negated = true;
    }
  }
}

// An adverb that Polish puts right after the finite verb: a frequency adverb
// goes before the verb ("I already know"), a time or place adverb after the
// object that follows it ("I am drinking coffee now").
void TWypowiedzeniePl::MoveAdverbsAfterVerb() {
  TWypSlowaPl& words = Words();
  for (int B = 0; B < words.WordCount(); B = ClauseEndOf(B) + 1) {
    const int V = FindFiniteVerbInClause(B);
    if (V < 0 || !InVerbGroup(V)) continue;
    const int A = GroupEndOf(V) + 1;
    // The adverbs are known by their translations, whatever their class.
    if (A > ClauseEndOf(B) || WordAt(A).Output == 0 ||
        PartOfSpeechIs(A, kPosNoun) || PartOfSpeechIs(A, kPosVerb) || PartOfSpeechIs(A, kPosAdjective))
      continue;
    std::string translation;
    WordAt(A).GetFirstTranslation(false, translation);
    if (!IsInTagList(translation, kMidPositionAdverbs) && !IsInTagList(translation, kEndPositionAdverbs))
      continue;
    // An adverb before a demonstrative or possessive modifies no word of
    // that group ("już tę piosenkę").
    if (InNounGroup(A) && GroupStartOf(A) == A && !IsOneWordGroup(A) &&
        (PartOfSpeechIs(A + 1, kPosPronoun) || PartOfSpeechIs(A + 1, kPosDeterminer) ||
         LemmaInList(A + 1, kDemonstrativesAndPossessives))) {
      WordAt(A).GetGroup().SetFirstWord(A + 1);
      WordAt(A).SetGroup(&words.EmptyGroup());
    }
    if (InGroup(A) && !IsOneWordGroup(A)) continue;
    std::string verb;
    WordAt(V).GetFirstTranslation(false, verb);
    if (verb.starts_with("to ")) verb.erase(0, 3);
    if (IsInTagList(translation, kMidPositionAdverbs)) {
      // After "be" and a modal the adverb stays: "is always", "can never".
      if (IsInTagList(verb.substr(0, verb.find(' ')), kAuxiliaryTranslations)) continue;
      int to = GroupStartOf(V);
      if (to > B && FormInList(to - 1, kPlNegations)) --to;
      words.MoveWord(A, to);
    } else if (IsInTagList(translation, kEndPositionAdverbs) && InPlainNounGroup(A + 1) &&
               GroupEndOf(A + 1) <= ClauseEndOf(B)) {
      words.MoveWord(A, GroupEndOf(A + 1) + 1);
    }
  }
  // Between the relative word or conjunction that opens a clause and its
  // verb, a place or time adverb goes behind the verb: "która tu pracowała"
  // - "who worked here".
  for (int B = 0; B < words.WordCount(); B = ClauseEndOf(B) + 1) {
    int O = B;
    if (FormIs(O, ",")) ++O;
    if (O == B || !(PartOfSpeechIs(O, kPosConjunction) || LemmaInList(O, kKtoryLemmas))) continue;
    const int A = O + 1;
    const int V = A + 1;
    if (A > ClauseEndOf(B) || (InGroup(A) && !IsOneWordGroup(A)) || !InVerbGroup(V) ||
        !ClassIn(V, kPlFiniteVerbClasses) || GroupEndOf(V) > ClauseEndOf(B))
      continue;
    std::string translation;
    WordAt(A).GetFirstTranslation(false, translation);
    if (WordAt(A).Output == 0 || !IsInTagList(translation, kEndPositionAdverbs)) continue;
    int to = GroupEndOf(V) + 1;
    if (InPlainNounGroup(to) && GroupEndOf(to) <= ClauseEndOf(B)) to = GroupEndOf(to) + 1;
    words.MoveWord(A, to);
  }
  // After the subject, a place or time adverb before the verb goes behind it
  // and its object: "on tu mieszka" - "he lives here", "czy on często tu
  // przychodzi?" - "does he often come here?". First in its clause it stays
  // ("wczoraj oglądaliśmy film").
  for (int B = 0; B < words.WordCount(); B = ClauseEndOf(B) + 1) {
    const int E = ClauseEndOf(B);
    const int V = FindFiniteVerbInClause(B);
    if (V < 0 || !InVerbGroup(V) || GroupEndOf(V) > E) continue;
    int A = GroupStartOf(V) - 1;
    if (A >= B && FormInList(A, kPlNegations)) --A;
    if (A >= B && HasFeature(A, kFeatRestoredPronoun)) --A;
    int O = B;
    while (O < A && (FormIs(O, ",") || WordAt(O).Output == 0)) ++O;
    if (A <= O || (InGroup(A) && !IsOneWordGroup(A)) || WordAt(A).Output == 0 ||
        PartOfSpeechIs(A - 1, kPosPreposition))
      continue;
    std::string translation;
    WordAt(A).GetFirstTranslation(false, translation);
    if (!IsInTagList(translation, kEndPositionAdverbs) && !IsMannerAdverb(translation)) continue;
    int to = GroupEndOf(V) + 1;
    // An infinitive the verb takes comes first: "wcześnie poszliśmy spać" -
    // "we went to sleep early".
    if (to <= E && ClassIs(to, 100) && InVerbGroup(to) && GroupEndOf(to) <= E) to = GroupEndOf(to) + 1;
    if (InPlainNounGroup(to) && GroupEndOf(to) <= E) to = GroupEndOf(to) + 1;
    words.MoveWord(A, to);
    // The subject put back behind "często" comes before it: "czy często tu
    // przychodzisz?" - "do you often come here?".
    if (!HasFeature(A, kFeatRestoredPronoun)) continue;
    int q = A;
    for (std::string mid; q - 1 >= O && (!InGroup(q - 1) || IsOneWordGroup(q - 1)); --q) {
      WordAt(q - 1).GetFirstTranslation(false, mid);
      if (!IsInTagList(mid, kMidPositionAdverbs)) break;
    }
    if (q < A) words.MoveGroup(A, q);
  }
}

void TWypowiedzeniePl::MoveAdjectivesBeforeNouns() {
  TWypSlowaPl& words = Words();
  if (words.Context.TargetLang != kLangEnglish || !words.Context.Settings().ZmieniajSzykPL) return;
  const TWordClassSet adjectiveLike = kPlAdjectiveClasses | ParticipleClasses;
  const TWordFeatureSet plain{kFeatPlainText, kFeatUntranslatable};
  const auto sameGroup = [this](int A, int B) {
    return InNounGroup(A) && InNounGroup(B) && GroupStartOf(A) == GroupStartOf(B);
  };
  const auto isAdjective = [this](int I) { return PartOfSpeechIs(I, kPosAdjective); };
  for (int A = 1; A < words.WordCount(); ++A) {
    const int N = A - 1;
    const int M = A + 1;
    std::string translation;
    WordAt(A).GetFirstTranslation(false, translation);
    if (PartOfSpeechIs(N, kPosNoun) && (isAdjective(A) || PartOfSpeechIs(A, kPosDeterminer)) &&
        sameGroup(N, A) && !HasAnyFeature(N, plain) && !HasAnyFeature(A, plain)) {
      const bool listGoesOn = FormInList(M, kListSeparators) && ClassIn(M + 1, adjectiveLike) &&
                              (sameGroup(M + 1, A) || GroupHasFlag(M + 1, kFlagCoordinatedModifier));
      if (listGoesOn) continue;
      if (isAdjective(A) && WordAt(A).HasMeaningOfClass(ParticipleClasses) &&
          !(GroupStartOf(N) == N &&
            (GroupEndOf(A) == A || (FormIs(M, ",") && PartOfSpeechIs(M + 1, kPosNoun)))))
        continue;
      if (PartOfSpeechIs(A, kPosDeterminer)) translation.clear();
      const bool moves = translation.find(' ') == std::string::npos ||
                         translation.ends_with("-") || translation.ends_with(kCompoundMark) ||
                         translation.starts_with(kOfMark) ||
                         HasFeature(A, kFeatDenominalAdjective);
      if (!moves) continue;
      TCustomWypGrupa& group = words.GetWord(N).GetGroup();
      const bool startsGroup = group.FirstWord == N;
      words.MoveWord(A, N);
      if (startsGroup) words.GetWord(N + 1).GetGroup().SetFirstWord(N);
      continue;
    }
    if (isAdjective(A) && PartOfSpeechIs(M, kPosNoun) && sameGroup(A, M) &&
        !HasAnyFeature(A, plain) && !HasAnyFeature(M, plain)) {
      const std::size_t blank = translation.find(' ');
      const bool oneself = FormIs(A, "sam") && !FormIs(A - 1, "ten") && translation == "oneself";
      if (oneself || IsInTagList(translation.substr(0, blank), kPostposedTranslationStarts)) {
        TCustomWypGrupa& group = words.GetWord(M).GetGroup();
        const bool endsGroup = group.LastWord == M;
        words.MoveWord(A, M + 1);
        if (endsGroup) words.GetWord(M - 1).GetGroup().SetLastWord(M);
        ++A;
      }
      continue;
    }
    // A demonstrative standing for its noun is the subject: "tamten jest
    // lepszy" - "that is better".
    if (isAdjective(A) && !HasFeature(A, kFeatSub) && !HasFeature(A, kFeatSub2) &&
        IsOneWordNounGroup(A) && LemmaInList(M, kCopulaLemmas) && InGroup(M) &&
        !IsInTagList(translation, "<this><that><these><those>")) {
      const int end = GroupEndOf(M);
      const bool withPreposition = PartOfSpeechIs(A - 1, kPosPreposition);
      words.MoveGroup(A, end + 1);
      if (withPreposition) words.MoveWord(A - 1, end);
      A = end;
    }
  }
}

}  // namespace zendra
