// English word order for a Polish utterance: subject and object put around
// the verb (a fronted object makes the verb passive), "there" before a
// verb-first existential sentence, and the subject pronouns Polish drops,
// restored as placeholder words before their verbs.
#include <initializer_list>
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
#include "utterance/utterance_list.h"

namespace zendra {

namespace {

constexpr int kFeatPronounRestored = 83;  // an inserted subject placeholder
constexpr int kFeatSubjectRestored = 84;  // its verb
constexpr int kFeatInfinitive = 72;
constexpr int kFlagSubjunctiveGroup = 7;  // also the generator's bare infinitive
constexpr int kFeatPassiveAuxiliaryWord = 82;
constexpr int kFeatPassive = 208;
constexpr int kFeatPassiveParticiple = 209;

constexpr int kFlagArticle = 3;  // the group may take an English article
constexpr int kFlagMoveBlocked = 10;
constexpr int kFlagNoPassive = 11;

constexpr std::string_view kRelativeForms =
    "<który><która><które><który0><który1><który0><który1><który2><który3><który4>"_cp1250;
constexpr std::string_view kStativeTranslations = "<to hang><to stand><to sit>";
constexpr std::string_view kExistentialTranslations = "<to exist><to come>";

constexpr std::string_view kClauseOpenerLemmas =
    "<że><jak><kiedy><zanim><nim><aby><żeby><by><który><który0><który1><która><które><który0>"
    "<który1><który2><który3><który4><jeśli><jeżeli><gdzie>"_cp1250;
// Openers of an adverbial clause before its main clause.
constexpr std::string_view kSubordinatorLemmas =
    "<kiedy><gdy><jeśli><jeżeli><chociaż><choć><ponieważ><skoro><zanim><jak><gdyby><dopóki><aż>"_cp1250;
constexpr std::string_view kRelativeLemmas =
    "<który0><który1><który2><który3><który4><który><która><które><który0><który1><jaki><co>"
    "<kto>"_cp1250;

constexpr std::string_view kCliticsBeforeVerb =
    "<mi><mnie><mię><ciebie><Ciebie><ci><Ci><ci2><tobie><Tobie><cię><go><mu><jemu><ją><je><nas><nam>"
    "<was><wam><Was><Wam><im><nikogo><niczego><nic><bardzo2>"_cp1250;
constexpr std::string_view kTimePlaceAdverbs =
    "<wczoraj><dzisiaj><dziś><jutro><pojutrze><przedwczoraj><rano><wieczorem><teraz><wtedy>"
    "<niedawno><ostatnio><codziennie><tu><tutaj><tam>"_cp1250;
constexpr std::string_view kAdverbsBeforeVerb =
    "<never><always><ever><already><often><usually><sometimes><rarely><seldom><frequently>";
// Verbs of wanting and asking: their "żeby" clause is an object and an
// infinitive in English.
constexpr std::string_view kWishVerbs =
    "<chcieć><chcieć2><woleć><prosić><poprosić><błagać><oczekiwać><kazać><namówić><namawiać>"
    "<przekonać><radzić><poradzić><doradzić><zmusić>"_cp1250;
// The object form of a subject pronoun or placeholder.
constexpr std::pair<std::string_view, std::string_view> kSubjectToObjectPronouns[] = {
    {"<ja><ja0>", "me"},           {"<ty><ty0><Ty>", "you"}, {"<on><on0><on30>", "him"},
    {"<ona><ona0><ona30>", "her"}, {"<ono><ono0>", "it"},    {"<my><my0>", "us"},
    {"<wy><wy0><Wy>", "you"},      {"<oni><one><oni0>", "them"},
};
constexpr std::string_view kWeatherVerbs = "<rain><snow><hail><thunder><drizzle><pour><freeze><thaw>";

bool FindAntecedent(TWypowiedzeniePl& U, int B, std::initializer_list<int> Genders, int& Gender,
                    bool& EndsInSc);
constexpr std::string_view kCopulaOrPositionLemmas =
    "<być><bywać><zostać><zostawać><stać><stać1><leżeć><wisieć><siedzieć><znajdować><okazać>"
    "<wydawać><nazywać>"_cp1250;

}  // namespace

// ---- Subject and object around the verb ----

void TWypowiedzeniePl::ReorderSubjectAndObject() {
  if (!Words().Context.Settings().ZmieniajSzykPL) return;
  TWypSlowaPl& words = Words();
  for (int B = 0; B < words.WordCount(); B = ClauseEndOf(B) + 1) {
    const int E = ClauseEndOf(B);
    const int V = FindFiniteVerbInClause(B);
    if (V < 0 || !InVerbGroup(V) || FormIs(V - 1, "-")) continue;
    const auto firstOfKind = [&](int Kind) {
      for (int j = B; j <= E; ++j)
        if (InNounGroup(j) && GroupKindIs(j, Kind)) return j;
      return -1;
    };
    int S = firstOfKind(kKindS);
    int D = firstOfKind(kKindD);
    const int U = firstOfKind(kKindSU);
    TCustomWypGrupa& verbGroup = words.GetWord(V).GetGroup();
    const int vFirst = GroupStartOf(V);
    const int vLast = GroupEndOf(V);
    const auto sameGroup = [this](int A, int C) { return A >= 0 && C >= 0 && GroupStartOf(A) == GroupStartOf(C); };
    const TPartOfSpeechSet adverb = PartOfSpeechBit(kPosAdverb);
    const int before = SkipPartsOfSpeech(vFirst - 1, adverb, true);
    const int after = SkipPartsOfSpeech(vLast + 1, adverb);
    const auto twoGroups = [&](int G1, int Subject, bool Before) {
      if (!InNounGroup(G1)) return false;
      const int G2 = Before ? GroupStartOf(G1) - 1 : GroupEndOf(G1) + 1;
      if (!InNounGroup(G2)) return false;
      return (sameGroup(G1, Subject) && sameGroup(G2, D)) || (sameGroup(G1, D) && sameGroup(G2, Subject));
    };
    const auto singleAndOthersOblique = [&](int Subject) {
      if (!IsOneWordGroup(D) || (Subject >= 0 && !IsOneWordGroup(Subject))) return false;
      for (int j = B; j <= E; ++j) {
        if (!IsNounGroupStart(j) || !InPlainNounGroup(j) || sameGroup(j, D) || sameGroup(j, Subject))
          continue;
        const std::string& cases = words.GetWord(j).GetGroup().CaseCodes;
        if (cases.empty() || !IsInTagList(cases.substr(0, 1), "<3><5><C><E>")) return false;
      }
      return true;
    };
    const bool clauseEnd = (B == 0 && E == words.WordCount() - 1) ||
                           (PartOfSpeechIs(E + 1, kPosConjunction) && !FormInList(E + 1, "<i><a>"));
    const bool endOrPronoun = clauseEnd || PartOfSpeechIs(D, kPosPronoun);
    const bool infinitiveBefore =
        D >= 0 && (ClassIs(GroupStartOf(D) - 1, 100) || ClassIn(GroupStartOf(D) - 1, ActiveParticipleClasses));
    const bool blocked = D >= 0 && GroupHasFlag(D, kFlagMoveBlocked);
    const auto moveDAfterV = [&] {
      words.GetWord(D).AddRuleTag("[PS]");
      words.MoveGroup(D, vLast + 1 + (ClassIs(vLast + 1, 100) ? 1 : 0));
    };
    // The object goes first and the verb becomes passive.
    const auto makePassive = [&] {
      words.GetWord(V).AddFeature(kFeatPassive);
      words.GetWord(S).GetGroup().SetKind(kKindSVB);
      words.GetWord(D).GetGroup().SetKind(kKindDVB);
    };
    // The subject behind a passive participle goes before the auxiliary:
    // "kiedy został wynaleziony telefon?" - "when was the telephone invented?".
    // An adverb may open the participle's group ("został już wysłany list").
    const int P = InGroup(vLast + 1) ? GroupEndOf(vLast + 1) : vLast + 1;
    if (HasFeature(V, kFeatPassiveAuxiliaryWord) && HasFeature(P, kFeatPassiveParticiple) &&
        IsNounGroupStart(P + 1) && InPlainNounGroup(P + 1) &&
        GroupKindIn(P + 1, TGroupKindSet{kKindS, kKindSD})) {
      const std::string& cases = words.GetWord(P + 1).GetGroup().CaseCodes;
      if (cases.find_first_of("1A") != std::string::npos) {
        int to = vFirst;
        if (to > B && FormInList(to - 1, kPlNegations)) --to;
        words.GetWord(P + 1).GetGroup().SetKind(kKindS);
        words.MoveGroup(P + 1, to);
        continue;
      }
    }
    const int pn = verbGroup.PersonNumber;
    bool done = false;
    if (HasFeature(V, kFeatTransitive) &&
        (IsOneOf(pn, {1, 2, 4, 5}) || IsOneOf(verbGroup.VerbForm, {5, 52, 54, 55}))) {
      if (D >= 0 && (S < 0 || S < D) && sameGroup(before, D) && !LemmaInList(D, kRelativeForms) &&
          singleAndOthersOblique(S) && endOrPronoun) {
        if (!blocked) moveDAfterV();
        done = true;
      } else if (S < 0 && D >= 0) {
        words.GetWord(D).AddRuleTag("[PSH]");
      }
    } else if (HasFeature(V, kFeatTransitive) && IsOneOf(pn, {3, 6})) {
      if (S >= 0 && D >= 0 && twoGroups(before, S, true) && !LemmaInList(D, kRelativeForms) &&
          singleAndOthersOblique(S) && endOrPronoun && !infinitiveBefore && !blocked) {
        if (S < D) {
          moveDAfterV();
        } else if (!verbGroup.HasFlag(kFlagNoPassive)) {
          words.GetWord(S).AddRuleTag("[PS]");
          makePassive();
          words.MoveGroup(S, vLast + 1);
        }
        done = true;
      } else if (S >= 0 && D >= 0 && twoGroups(after, S, false) && singleAndOthersOblique(S) &&
                 endOrPronoun && !infinitiveBefore) {
        if (S < D) {
          words.GetWord(S).AddRuleTag("[PS]");
          words.MoveGroup(S, vFirst);
        } else if (!verbGroup.HasFlag(kFlagNoPassive)) {
          words.GetWord(D).AddRuleTag("[PS]");
          makePassive();
          words.MoveGroup(D, vFirst);
        }
        done = true;
      } else if (S < 0 && U >= 0 && D >= 0 && twoGroups(before, U, true) &&
                 singleAndOthersOblique(U) && endOrPronoun && !infinitiveBefore && !blocked && U < D) {
        moveDAfterV();
        done = true;
      } else if (S >= 0 && D >= 0) {
        words.GetWord(D).AddRuleTag("[PSH]");
      }
    }
    if (done) continue;
    // A verb the dictionaries do not mark is used without an object when the
    // clause has none: "w ogrodzie śpi kot" - "the cat sleeps in the
    // garden". After a neuter past a neuter noun is the subject, with no
    // earlier one to be "it": "za oknem rosło drzewo" - "a tree grew".
    // Verbs of being and of where a thing is say "there is" (InsertThereBeforeBe).
    const bool unmarked = !HasFeature(V, kFeatIntransitive) && !HasReflexiveReading(V) &&
                          !LemmaInList(V, kCopulaOrPositionLemmas);
    const int N = vLast + 1;
    // A quantity the neuter agrees with is the subject as well: "przyszło
    // wielu gości" - "many guests came".
    constexpr int kFlagQuantity = 9;
    if (unmarked && S < 0 && U < 0 && IsNounGroupStart(N) && InPlainNounGroup(N) &&
        ClassIs(V, 116) && words.GetWord(N).GetGroup().HasFlag(kFlagQuantity) &&
        GroupKindIn(N, TGroupKindSet{kKindSD, kKindD}) && (D < 0 || D == N) && GroupCaseIn(N, "A") &&
        !HasFeature(V, kFeatPassiveAuxiliaryWord)) {
      words.GetWord(N).GetGroup().SetKind(kKindS);
      D = -1;
    } else if (unmarked && S < 0 && D < 0 && U < 0 && IsNounGroupStart(N) && GroupKindIs(N, kKindSD) &&
        InPlainNounGroup(N) && ClassIs(V, 116) && words.GetWord(N).GetGroup().Gender == 4 &&
        words.GetWord(N).GetGroup().Number == 1 && GroupCaseIn(N, "1")) {
      int gender = -1;
      bool sc = false;
      if (!FindAntecedent(*this, B, {4}, gender, sc)) words.GetWord(N).GetGroup().SetKind(kKindS);
    }
    S = firstOfKind(kKindS);
    if (!HasFeature(V, kFeatIntransitive) && !HasReflexiveReading(V) &&
        !(unmarked && S == N && D < 0 && U < 0 && firstOfKind(kKindSD) < 0))
      continue;
    if (S != vLast + 1) continue;
    bool onlyAdverbialsBefore = true;
    for (int j = B; j < vFirst && onlyAdverbialsBefore;) {
      if (PartOfSpeechIs(j, kPosAdverb)) {
        ++j;
      } else if (IsGroupPreposition(j)) {
        j = GroupEndOf(j + 1) + 1;
      } else {
        onlyAdverbialsBefore = false;
      }
    }
    std::string translation;
    WordAt(V).GetFirstTranslation(false, translation);
    if (onlyAdverbialsBefore && (IsOneWordGroup(S) || unmarked) && InPlainNounGroup(S) &&
        WordAt(S).Meanings.Count() > 0 && !InNounGroup(GroupEndOf(S) + 1) &&
        !IsInTagList(translation, kStativeTranslations)) {
      words.GetWord(S).AddRuleTag("[PS_I]");
      words.MoveGroup(S, vFirst);
    } else {
      words.GetWord(S).AddRuleTag("[PSH_I]");
    }
  }
}

// ---- "there" ----

// "W pokoju jest stół", "Jest stół w pokoju": a form of "być" right before
// its subject, a plain noun, with prepositional adverbials on one side says
// that something exists: "there" before the verb, the adverbials after the
// subject ("There is a table in the room").
void TWypowiedzeniePl::InsertThereBeforeBe() {
  TWypSlowaPl& words = Words();
  if (TrailingTextContains("?")) return;
  for (int B = 0; B < words.WordCount(); B = ClauseEndOf(B) + 1) {
    const int E = ClauseEndOf(B);
    const int V = FindFiniteVerbInClause(B);
    // "Na stole leży książka": a verb of where a thing is, after a place
    // that opens the clause, says what there is ("There is a book on the
    // table").
    const bool position = V > B && LemmaInList(V, "<leżeć><stać><wisieć>"_cp1250);
    if (V < 0 || !(LemmaIs(V, "być"_cp1250) || position) || !InVerbGroup(V) ||
        GroupEndOf(V) != V || !IsOneOf(WordAt(V).GetGroup().VerbForm, {1, 2, 3}))
      continue;
    // A place may also be a joined phrase ("na przystanku" - "at the bus stop").
    const auto placePhrase = [this](int J) {
      const std::string& form = WordAt(J).Form;
      const std::size_t blank = form.find(' ');
      return ClassIs(J, 218) && blank != std::string::npos &&
             IsInTagList(LowerCase1250(form.substr(0, blank)), "<na><w><we><nad><pod><przy><u><obok>");
    };
    const auto prepositionalUpTo = [this, &placePhrase](int From, int To) {
      for (int j = From; j < To;) {
        if (placePhrase(j)) {
          ++j;
          continue;
        }
        if (!IsGroupPreposition(j) || !IsNounGroupStart(j + 1)) return false;
        j = GroupEndOf(j + 1) + 1;
      }
      return true;
    };
    const int S = V + 1;
    // Adverbials before the verb, or after the subject of a verb that opens the clause.
    if (!IsNounGroupStart(S) || !GroupKindIn(S, TGroupKindSet{kKindS, kKindSD}) ||
        !prepositionalUpTo(B, V) || !prepositionalUpTo(GroupEndOf(S) + 1, E + 1) ||
        (V == B) == (GroupEndOf(S) == E) || WordAt(S).Meanings.Count() == 0 ||
        !StartsWithLowerLetter(WordAt(S).Form) || WordAt(S).FoundCapitalized != 0)
      continue;
    bool plainSubject = true;
    for (int j = S; j <= E; ++j)
      plainSubject = plainSubject && !PartOfSpeechIs(j, kPosPronoun) &&
                     !PartOfSpeechIs(j, kPosDeterminer) && !HasFeature(j, kFeatOrz);
    // Not a known person or thing: "Na przystanku stał mój brat" keeps "my
    // brother stood".
    for (int j = S; j <= GroupEndOf(S) && position; ++j)
      plainSubject = plainSubject &&
                     !LemmaInList(j, "<ten><tamten><mój><twój><swój><nasz><wasz><jego><jej><ich>"_cp1250) &&
                     !LemmaInCategory(j, "human$");
    if (!plainSubject) continue;
    if (position) WordAt(V).ForceTranslation("be");
    // "Na parkingu stało siedem samochodów": there were seven cars.
    if (WordAt(S).GetGroup().Number == 2) WordAt(V).GetGroup().PersonNumber = 6;
    WordAt(V).TargetPreWord.insert(0, "there ");
    // Each piece taken from the front goes behind the clause's last word.
    for (int n = V - B; n > 0;) {
      if (InGroup(B) && GroupStartOf(B) == B) {
        n -= GroupEndOf(B) - B + 1;
        words.MoveGroup(B, E + 1);
      } else {
        --n;
        words.MoveWord(B, E + 1);
      }
    }
    // The verb now opens the text: no blank before it.
    if (B == 0) {
      std::string& before = words.GetSurroundings(0).Before;
      before.erase(0, before.find_first_not_of(' ') == std::string::npos ? before.size()
                                                                          : before.find_first_not_of(' '));
    }
  }
}

void TWypowiedzeniePl::InsertExistentialThere() {
  TWypSlowaPl& words = Words();
  InsertThereBeforeBe();
  const int count = words.WordCount();
  if (count < 2 || !ClassIn(0, kPlVerbClasses - TWordClassSet{100}) || ClauseEndOf(0) != count - 1)
    return;
  if (!HasSubjectInClause(0, true, true, true, true, true) || TrailingTextContains("?") ||
      HasRelativeSubjectOrObject(0))
    return;
  TWypSlowoPl& verb = WordAt(0);
  // Already said with "there" above.
  if (verb.TargetPreWord.starts_with("there ")) return;
  const auto there = [&verb] { verb.TargetPreWord.insert(0, "there "); };
  std::string translation;
  verb.GetFirstTranslation(false, translation);
  if (!words.Context.Settings().ZmieniajSzykPL || IsInTagList(translation, kExistentialTranslations)) {
    there();
    return;
  }
  // A title and the name after it are one subject: "dzwoniła pani Nowak" -
  // "Mrs Nowak called".
  if (IsOneWordNounGroup(1) && FormInList(1, "<pan><pani>") && IsNounGroupStart(2) &&
      GroupEndOf(2) == count - 1 && !WordAt(2).Form.empty() && IsUpperLetter(WordAt(2).Form[0]) &&
      !GroupHasFlag(0, kFlagNoPassive)) {
    words.MoveGroup(2, 0);
    words.MoveGroup(2, 0);
    return;
  }
  if (InNounGroup(1) && !GroupKindIs(1, kKindSD)) {
    const int next = GroupEndOf(1) + 1;
    if (!(InNounGroup(next) && !GroupKindIs(next, kKindD))) {
      if (!GroupCaseIn(next, "2B") && !GroupHasFlag(0, kFlagNoPassive)) {
        const int moved = GroupEndOf(0) + 1;
        if (InNounGroup(moved)) {
          words.MoveGroup(moved, 0);
        } else if (!InGroup(moved)) {
          words.MoveWord(moved, 0);
          if (PartOfSpeechIs(0, kPosPreposition) && InNounGroup(moved + 1)) words.MoveGroup(moved + 1, 1);
        }
      }
      return;
    }
  }
  // "być" takes no object, whatever the dictionaries mark: "było wielu
  // gości" - "there were many guests".
  if (GroupKindIs(1, kKindSD) && HasFeature(0, kFeatTransitive) && !LemmaIs(0, "być"_cp1250)) return;
  there();
  // "There were five chairs": the verb agrees with what there is.
  if (LemmaIs(0, "być"_cp1250) && InVerbGroup(0) && IsNounGroupStart(1) &&
      WordAt(1).GetGroup().Number == 2)
    WordAt(0).GetGroup().PersonNumber = 6;
}

// ---- Dropped subjects ----

namespace {

// The gender (and the "-ść" head) of the nearest subject of a gender of
// Genders before the clause starting at B, or of the paragraph's remembered
// subjects; false when none.
bool FindAntecedent(TWypowiedzeniePl& U, int B, std::initializer_list<int> Genders, int& Gender,
                    bool& EndsInSc) {
  const auto wanted = [&](int G) { return IsOneOf(G, Genders); };
  for (int j = B - 1; j >= 0; --j) {
    // A subject restored for an earlier clause counts as well: "obiecał, że
    // zadzwoni" is "he promised that he would call".
    const std::string& restored = U.WordAt(j).SubjectPlaceholder;
    const int restoredGender = IsInTagList(restored, "<on0><on30>")     ? 0
                               : IsInTagList(restored, "<ona0><ona30>") ? 3
                                                                        : -1;
    if (restoredGender >= 0 && wanted(restoredGender)) {
      Gender = restoredGender;
      EndsInSc = false;
      return true;
    }
    if (j > B - 2 || !U.IsSubjectGroupAt(j, true, true, true, true, true)) continue;
    const TCustomWypGrupa& group = U.Words().GetWord(j).GetGroup();
    if (!wanted(group.Gender) || group.Number >= 2) continue;
    Gender = group.Gender;
    const int head = U.HeadNounOfGroup(j);
    EndsInSc = head >= 0 && U.WordAt(head).Form.ends_with("ść"_cp1250);
    return true;
  }
  if (!U.Owner) return false;
  TPodmiotyZdan& subjects = U.Owner->Subjects;
  for (int k = subjects.Count() - 1; k >= 0; --k) {
    const TPodmiotZdania& subject = subjects.GetItem(k);
    if (!wanted(subject.Gender) || subject.Number >= 2) continue;
    Gender = subject.Gender;
    EndsInSc = subject.Flag;
    return true;
  }
  return false;
}

}  // namespace

void TWypowiedzeniePl::RestoreThirdPersonSubjects() {
  TWypSlowaPl& words = Words();
  int previous = -1;  // start of the preceding clause
  for (int B = 0; B < words.WordCount(); previous = B, B = ClauseEndOf(B) + 1) {
    const int E = ClauseEndOf(B);
    // "Wszyscy" before the verb is its subject though the dictionaries give
    // it no case; English "everybody" takes the verb in the singular.
    const int V0 = FindFiniteVerbInClause(B);
    // Before its noun it is "all the": "wszyscy sąsiedzi przyszli" - "all the
    // neighbours came"; the noun is the subject the verb agrees with.
    for (int j = B; j < E; ++j) {
      if (!FormInList(j, "<wszyscy>", true) || !IsOneWordNounGroup(j) || !IsNounGroupStart(j + 1) ||
          InPrepositionalGroup(j + 1) || !PartOfSpeechIs(HeadNounOfGroup(j + 1), kPosNoun) ||
          !GroupCaseIn(j + 1, "A"))
        continue;
      WordAt(j).FixedText = "all the";
      words.GetWord(j).GetGroup().SetKind(kKindBRAK);
      words.GetWord(j + 1).GetGroup().RemoveFlag(kFlagArticle);
      if (V0 > j && InVerbGroup(V0) && words.GetWord(V0).GetGroup().PersonNumber == 3)
        words.GetWord(V0).GetGroup().PersonNumber = 6;
    }
    for (int j = B; j <= E && V0 >= 0 && j < V0; ++j) {
      if (!FormInList(j, "<wszyscy>", true) || !IsOneWordGroup(j) || !InNounGroup(j) ||
          !words.GetWord(j).GetGroup().CaseCodes.empty())
        continue;
      TCustomWypGrupa& group = words.GetWord(j).GetGroup();
      group.CaseCodes = "A";
      group.SetKind(kKindS);
      std::string translation;
      WordAt(j).GetFirstTranslation(false, translation);
      if (IsInTagList(translation, "<everybody><everyone>") && InVerbGroup(V0) &&
          words.GetWord(V0).GetGroup().PersonNumber == 6)
        words.GetWord(V0).GetGroup().PersonNumber = 3;
    }
    // A predicative adjective alone after "być" is no subject: "jest
    // zmęczona" - "she is tired".
    int predicative = -1;
    bool hasSubject = false;
    for (int j = B; j <= E; ++j) {
      if (!IsNounGroupStart(j)) continue;
      const int head = GroupHeadOf(j);
      if (IsAdjectivalGroup(j) && head >= 0 && HasFeature(head, kFeatOrz) && V0 >= 0 && j > V0 &&
          PartOfSpeechIs(head, kPosAdjective) && OrdinalValue(head) < 0 &&
          !LemmaInList(head, kRelativeLemmas)) {
        if (predicative < 0) predicative = j;
      } else if (IsSubjectGroupAt(j, true, true, true, true, true)) {
        hasSubject = true;
      }
    }
    bool placed = false;
    for (int j = B; j <= E; ++j) {
      if (WordAt(j).SubjectPlaceholder.empty()) continue;
      placed = true;
      if (hasSubject) WordAt(j).SubjectPlaceholder.clear();
    }
    if (placed) continue;
    const int V = FindFiniteVerbInClause(B);
    bool wanted = B == 0 || LemmaInList(SkipCommas(B, false), kClauseOpenerLemmas);
    // After a clause opened by a subordinator the main clause says its own
    // subject: "chociaż był chory, poszedł do pracy" - "although he was ill,
    // he went to work".
    if (!wanted && previous >= 0 && LemmaInList(SkipCommas(previous, false), kSubordinatorLemmas))
      wanted = true;
    if (!wanted && previous >= 0) {
      const int V0 = FindFiniteVerbInClause(previous);
      bool relative = false;
      for (int j = previous; j < B; ++j) relative = relative || LemmaInList(j, kRelativeLemmas);
      if (!relative && V >= 0 && V0 >= 0) {
        const int p1 = words.GetWord(V).GetGroup().PersonNumber;
        const int p0 = words.GetWord(V0).GetGroup().PersonNumber;
        const int c1 = WordAt(V).ClassCode;
        const int c0 = WordAt(V0).ClassCode;
        wanted = (p1 == 3 && p0 != 3) || (p1 == 6 && p0 != 6) ||
                 (IsOneOf(c1, {114, 127}) && IsOneOf(c0, {115, 116, 128, 129})) ||
                 (IsOneOf(c1, {115, 128}) && IsOneOf(c0, {114, 116, 127, 129})) ||
                 (IsOneOf(c1, {116, 129}) && IsOneOf(c0, {114, 115, 127, 128}));
      }
    }
    // The object of a passive made from the impersonal is its subject.
    const bool passiveObject =
        V >= 0 && HasFeature(V, kFeatPassive) &&
        FindGroup(B, TGroupTypeSet{0}, TGroupKindSet{kKindDVB}, false, true, false) >= 0;
    if (!wanted || hasSubject || ClauseHasKind19Group(B) || V < 0 || !InGroup(V) ||
        HasFeature(V, kFeatImpersonalPassive) || passiveObject)
      continue;
    const int pn = words.GetWord(V).GetGroup().PersonNumber;
    const int c = WordAt(V).ClassCode;
    int gender = -1;
    bool sc = false;
    std::string placeholder;
    if (pn == 6) {
      placeholder = "oni0";
    } else if (pn == 3) {
      if (IsOneOf(c, {116, 129})) {
        placeholder = "ono0";
      } else if (IsOneOf(c, {114, 127})) {
        const bool thing = FindAntecedent(*this, B, {0, 1, 2}, gender, sc) && (gender == 1 || gender == 2);
        placeholder = thing ? "on2" : "on0";
      } else if (IsOneOf(c, {115, 128})) {
        placeholder = FindAntecedent(*this, B, {3}, gender, sc) && sc ? "ona2" : "ona0";
      } else if (IsOneOf(c, {103, 138})) {
        std::string verb;
        WordAt(V).GetFirstTranslation(false, verb);
        if (verb.starts_with("to ")) verb.erase(0, 3);
        // Without an antecedent, a verb with a direct object has a person
        // as its subject ("gotuje zupę": he cooks), any other "it" ("pada");
        // the weather has no antecedent ("mówi, że pada": it is raining).
        const int predicativeGender =
            predicative >= 0 ? words.GetWord(predicative).GetGroup().Gender : -1;
        if (IsInTagList(verb, kWeatherVerbs))
          placeholder = "ono32";
        else if (!FindAntecedent(*this, B, {0, 1, 2, 3, 4}, gender, sc) && IsOneOf(predicativeGender, {0, 1, 3}) &&
                 words.GetWord(predicative).GetGroup().Number < 2)
          // The adjective's gender tells who: "jest chory" - "he is ill".
          placeholder = predicativeGender == 3 ? "ona30" : "on30";
        else if (!FindAntecedent(*this, B, {0, 1, 2, 3, 4}, gender, sc))
          placeholder = FindGroup(B, TGroupTypeSet{0}, TGroupKindSet{kKindD}, false, true, false) >= 0
                            ? "on30"
                            : "ono32";
        else if (gender == 0)
          placeholder = "on30";
        else if (gender == 1 || gender == 2)
          placeholder = "on31";
        else if (gender == 3)
          placeholder = sc ? "ona31" : "ona30";
        else
          placeholder = "ono3";
      }
    }
    WordAt(V).SubjectPlaceholder = placeholder;
  }
}

void TWypowiedzeniePl::InsertSubjectPronouns() {
  for (int i = 0; i < Words().WordCount(); ++i) {
    TWypSlowoPl& word = WordAt(i);
    if (word.SubjectPlaceholder.empty()) continue;
    const std::string placeholder = word.SubjectPlaceholder;
    word.SubjectPlaceholder.clear();
    InsertSubjectPronoun(i, placeholder);
    ++i;
  }
  MakeWishClausesInfinitives();
}

// "Chcę, żebyś przyszedł", "poprosiła, żebym zamknął okno": after a verb of
// wanting or asking English says the "żeby" clause as an object and an
// infinitive ("I want you to come", "she asked me to close the window");
// where the asking verb has an object, that is the one who is to act
// ("asked Ewa to lend her ...").
void TWypowiedzeniePl::MakeWishClausesInfinitives() {
  TWypSlowaPl& words = Words();
  if (words.Context.TargetLang != kLangEnglish) return;
  for (int B = 1; B < words.WordCount(); B = ClauseEndOf(B) + 1) {
    const int Z = B + 1;
    if (!FormIs(B, ",") || !FormInList(Z, "<żeby><aby>"_cp1250) || WordAt(Z).FixedText != "so that")
      continue;
    const int M = QuestionVerbOfClause(B - 1);
    const int V = FindFiniteVerbInClause(Z);
    if (M < 0 || V < 0 || !InVerbGroup(V)) continue;
    TCustomWypGrupa& verbGroup = words.GetWord(V).GetGroup();
    if (!LemmaInList(M, kWishVerbs)) {
      // A clause of purpose: "so that it would be", "so that everybody hears".
      if (!verbGroup.HasFlag(kFlagSubjunctiveGroup) || !InVerbGroup(M)) continue;
      verbGroup.RemoveFlag(kFlagSubjunctiveGroup);
      verbGroup.VerbForm = IsOneOf(words.GetWord(M).GetGroup().VerbForm, {2, 4}) ? 4 : 1;
      continue;
    }
    int S = -1;
    for (int j = Z + 1; j < GroupStartOf(V) && S < 0; ++j)
      if (IsNounGroupStart(j) && GroupKindIn(j, TGroupKindSet{kKindS, kKindSD})) S = j;
    if (S < 0) continue;
    bool mainObject = false;
    for (int j = GroupEndOf(M) + 1; j < B; ++j)
      mainObject = mainObject || (IsNounGroupStart(j) && !InPrepositionalGroup(j) &&
                                  (GroupKindIs(j, kKindD) || FormInList(j, kPlObjectPronouns)));
    if (mainObject && !HasFeature(S, kFeatPronounRestored)) continue;
    WordAt(B).Output = 0;
    WordAt(Z).Output = 0;
    if (mainObject) {
      WordAt(S).Output = 0;
    } else if (IsOneWordNounGroup(S)) {
      for (const auto& [forms, object] : kSubjectToObjectPronouns)
        if (FormInList(S, forms)) WordAt(S).FixedText = std::string(object);
    }
    WordAt(V).AddFeature(kFeatInfinitive);
    verbGroup.RemoveFlag(kFlagSubjunctiveGroup);
  }
}

void TWypowiedzeniePl::InsertSubjectPronoun(int V, const std::string& Placeholder) {
  if (Placeholder.empty() || !InVerbGroup(V)) return;
  TWypSlowaPl& words = Words();
  const int clauseStart = ClauseStartOf(V);
  // "Film, który wczoraj oglądaliśmy": after the relative word English says
  // the subject and the verb, and the time or place behind them - "the film
  // which we watched yesterday".
  const int a = GroupStartOf(V) - 1;
  if (a > clauseStart && LemmaInList(a - 1, kRelativeLemmas) && FormInList(a, kTimePlaceAdverbs) &&
      (!InGroup(a) || IsOneWordGroup(a)) && words.Context.Settings().ZmieniajSzykPL) {
    words.MoveWord(a, ClauseEndOf(V) + 1);
    --V;
  }
  int p = GroupStartOf(V);
  if (p > clauseStart && FormInList(p - 1, "<nie1><nie2>")) --p;
  while (p > clauseStart && (!InGroup(p - 1) || IsOneWordGroup(p - 1))) {
    std::string translation;
    WordAt(p - 1).GetFirstTranslation(false, translation);
    if (!FormInList(p - 1, kCliticsBeforeVerb) && !IsInTagList(translation, kAdverbsBeforeVerb)) break;
    --p;
  }
  const int verb = V + (p <= V ? 1 : 0);
  if (!words.InsertWord(p, Placeholder, false, false)) return;
  WordAt(verb).AddFeature(kFeatSubjectRestored);
  TWypSlowoPl& pronoun = WordAt(p);
  pronoun.AddFeature(kFeatPronounRestored);
  if (!InGroup(p)) words.AddGroup(p, 0);
  TCustomWypGrupa& group = words.GetWord(p).GetGroup();
  group.SetKind(kKindS);
  if (p == clauseStart) {
    WordAt(p + 1).RemoveFeature(kFeatClauseStart);
    pronoun.AddFeature(kFeatClauseStart);
  }
  const auto is = [&Placeholder](std::string_view List) { return IsInTagList(Placeholder, List); };
  group.CaseCodes = Placeholder == "ja1" ? "2" : is("<my0><wy0><oni0>") ? "A" : "1";
  if (is("<my0><wy0><oni0>")) group.Number = 2;
  if (FormInList(p - 1, "<niech><niechaj>")) {
    if (Placeholder == "ja0") pronoun.FixedText = "me";
    else if (is("<on0><on30>")) pronoun.FixedText = "him";
    else if (is("<ona0><ona30>")) pronoun.FixedText = "her";
    else if (Placeholder == "my0") pronoun.FixedText = "us";
    else if (Placeholder == "oni0") pronoun.FixedText = "them";
  }
  if (is("<on0><on30><oni0>")) {
    group.Gender = 0;
  } else if (is("<ona0><ona30><one>")) {
    group.Gender = 3;
  } else if (is("<on2><on31><ona2><ona31><ono0><ono3><ono32>")) {
    group.Gender = 4;
  } else {
    const int c = WordAt(FindFiniteVerbInClause(p)).ClassCode;
    const auto byClass = [c](std::initializer_list<int> Masculine, std::initializer_list<int> Feminine) {
      return IsOneOf(c, Masculine) ? 0 : IsOneOf(c, Feminine) ? 3 : -1;
    };
    int g = -1;
    if (Placeholder == "ja0") g = byClass({110, 123}, {111, 124});
    else if (Placeholder == "ty0") g = byClass({112, 125}, {113, 126});
    else if (Placeholder == "my0") g = byClass({117, 130}, {118, 131});
    else if (Placeholder == "wy0") g = byClass({119, 132}, {120, 133});
    if (g >= 0) group.Gender = g;
  }
}

}  // namespace zendra
