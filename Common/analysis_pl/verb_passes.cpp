// The verbal side of a Polish utterance for the English sentence:
// transitivity, person-number, verb form and target tense of every group,
// the participle after "być"/"zostać", subjects of intransitive clauses,
// predicative complements, and noun readings chosen by their group's case.
#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "analysis_pl/polish_classes.h"
#include "analysis_pl/polish_word_lists.h"
#include "analysis_pl/utterance_pl.h"
#include "foundation/string_toolkit.h"
#include "foundation/text_literal.h"
#include "utterance/feature_catalogue.h"

namespace zendra {

namespace {

constexpr int kFeatImpersonalActive = 69;
constexpr int kFeatPassiveAuxiliaryWord = 82;
constexpr int kFeatImperative = 206;
constexpr int kFeatPassiveParticiple = 209;

constexpr int kFlagSubjunctiveGroup = 7;
constexpr int kFlagUnrealCondition = 16;
constexpr int kFlagBothWeightsHigh = 43;
constexpr int kFlagPredicativeCases = 36;
constexpr int kFlagPredicativeAgreement = 37;

constexpr TWordClassSet kParticipleAndVerbalNoun =
    TWordClassSet::Range(150, 170) | kPlVerbalNounClasses;
constexpr TWordClassSet kPredicativeNounClasses{5, 12, 37, 38, 184, 187};
constexpr TWordClassSet kAdjectiveAndParticiple = kPlAdjectiveClasses | TWordClassSet::Range(150, 170);

// Person-number and verb form of the finite classes 101..141, in order.
struct TFiniteClassForm {
  // Values run from 1 to 6: 1 to 3 are the singular persons and 4 to 6 the plural ones, as the
  // pronoun tests in SetVerbGroupTense show with "ja" for 1 and "my" for 4.
  int PersonNumber;
  int VerbForm;
};

constexpr std::array<TFiniteClassForm, 41> kFiniteClassForms = {{
    {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1},                    // 101..106
    {2, 52}, {4, 54}, {5, 55},                                          // 107..109
    {1, 2}, {1, 2}, {2, 2}, {2, 2}, {3, 2}, {3, 2}, {3, 2},             // 110..116
    {4, 2}, {4, 2}, {5, 2}, {5, 2}, {6, 2}, {6, 2},                     // 117..122
    {1, 4}, {1, 4}, {2, 4}, {2, 4}, {3, 4}, {3, 4}, {3, 4},             // 123..129
    {4, 4}, {4, 4}, {5, 4}, {5, 4}, {6, 4}, {6, 4},                     // 130..135
    {1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3},                     // 136..141
}};
// The row is found by position, so a dropped or added row would shift the later classes. Class 112
// takes row 11, which is {2, 2}; class 136 takes row 35, {1, 3}.
static_assert(kFiniteClassForms.size() == 141 - 101 + 1);

// Person-number and verb form of a finite class 101..141; false for any other.
bool FiniteClassForm(int ClassCode, int& PersonNumber, int& VerbForm) {
  // On false the two outputs are left untouched, so callers set them to 0 beforehand.
  if (ClassCode < 101 || ClassCode > 141) return false;
  PersonNumber = kFiniteClassForms[ClassCode - 101].PersonNumber;
  VerbForm = kFiniteClassForms[ClassCode - 101].VerbForm;
  return true;
}

// The verb forms that "by" after a subjunctive group may follow; there is
// no form 20 in this system, so only the past acts.
constexpr std::array<int, 2> kSubjunctivePastForms = {2, 20};

// Agreeing participle classes of a form of "być"/"zostać" by its class,
// tried in order.
struct TParticipleAgreement {
  // A row with several participle classes belongs to forms that fit more than one gender: class
  // 110 accepts 150 alone, but class 103 accepts 150, 152 and 153. Class 100, outside the finite
  // table, accepts the whole range 150 to 153.
  TWordClassSet AuxiliaryClasses;
  TWordClassSet ParticipleClasses;
};

const std::array<TParticipleAgreement, 9> kPassiveParticipleAgreement = {{
    {TWordClassSet{110, 112, 114, 123, 125, 127}, TWordClassSet{150}},
    {TWordClassSet{111, 113, 115, 124, 126, 128}, TWordClassSet{152}},
    {TWordClassSet{116, 129}, TWordClassSet{153}},
    {TWordClassSet{101, 102, 136, 137}, TWordClassSet{150, 152}},
    {TWordClassSet{103, 107, 138}, TWordClassSet{150, 152, 153}},
    {TWordClassSet{117, 119, 121, 130, 132, 134}, TWordClassSet{151}},
    {TWordClassSet{118, 120, 122, 131, 133, 135}, TWordClassSet{153}},
    {TWordClassSet{104, 105, 106, 108, 119, 139, 140, 141}, TWordClassSet{151, 153}},
    {TWordClassSet{100}, TWordClassSet::Range(150, 153)},
}};

constexpr std::string_view kCopulaLemmas =
    "<być><bywać><nazywać><nazwać><zostać><zostawać><pozostać><pozostawać><wydawać><okazać>"
    "<okazywać><stawać><stać><stać1>"_cp1250;
constexpr std::string_view kModalLemmas = "<musieć><powinien><móc><potrafić><może1>"_cp1250;

}  // namespace

// ---- Transitivity ----

void TWypowiedzeniePl::MarkVerbTransitivity() {
  // This first loop covers all words of classes 100 to 189, not just the finite verbs.
  // SetVerbGroupTense later reads the mark to choose tense 21 instead of 2, so it must run after
  // this method.
  const TWordClassSet verbal = TWordClassSet::Range(100, 189);
  for (int i = 0; i < Words().WordCount(); ++i)
    if (ClassIn(i, verbal) && HasVerbCode6(i)) WordAt(i).AddFeature(kFeatEnglishTenseFlag);
  for (int start = 0; start < Words().WordCount(); start = ClauseEndOf(start) + 1) {
    // The marks go to the first finite verb of a clause; further finite verbs in the same clause
    // get none. SetSubjectKinds depends on these marks.
    const int v = FindFiniteVerbInClause(start);
    if (v < 0) continue;
    TWypSlowoPl& verb = WordAt(v);
    // The combined qualifiers are tested before the plain "V". A verb with either gets both
    // features, and class 5 if "VT" is present, otherwise 4.
    if (verb.Meanings.IndexOfQualifier("VT") >= 0 || verb.Meanings.IndexOfQualifier("TV") >= 0) {
      verb.AddFeature(kFeatTransitive);
      verb.AddFeature(kFeatIntransitive);
      verb.TransitivityClass = verb.Meanings.IndexOfQualifier("VT") >= 0 ? 5 : 4;
    } else if (verb.Meanings.IndexOfQualifier("V") < 0) {
      // Without any of the three qualifiers the verb counts as transitive, so this is also the
      // default for an entry that has no qualifier.
      verb.AddFeature(kFeatTransitive);
      verb.TransitivityClass = 1;
    } else {
      verb.AddFeature(kFeatIntransitive);
      verb.TransitivityClass = 2;
    }
  }
}

// ---- Person, verb form and tense of the groups ----

namespace {

constexpr std::string_view kFutureAsPresentOpeners =
    "<zanim><nim><jeśli><jeżeli><gdy><dopóki><póki><aż><skoro>"_cp1250;
// Verbs whose "kiedy" clause is an indirect question that keeps its future.
constexpr std::string_view kIndirectQuestionLemmas =
    "<wiedzieć><pytać><zapytać><spytać><mówić><powiedzieć><pamiętać><zastanawiać><ustalić>"
    "<zdecydować><sprawdzić>"_cp1250;

}  // namespace

// True for a verb at T in a clause of time or condition joined to another
// clause: opened by "zanim", "jeśli", "gdy", "jak tylko" ..., or by "kiedy"
// unless that is a question.
bool TWypowiedzeniePl::InFutureAsPresentClause(int T) {
  // Commas and "i" or "a" at the head of the clause are stepped over to reach the real opener. If
  // the verb itself comes first there is no opener, and the future stays.
  int o = ClauseStartOf(T);
  while (o < T && FormInList(o, "<,><i><a>")) ++o;
  if (o >= T) return false;
  // A clause of "kto", or of "który" after "ten", "każdy", "wszyscy", says
  // who is meant in general; beside a future or a command English says it in
  // the present: "the one who comes will get a prize".
  // After a verb of saying or knowing "kto" asks ("powiedz mi, kto przyjdzie").
  const int before = FormIs(ClauseStartOf(T), ",") ? ClauseStartOf(T) : ClauseStartOf(T) - 1;
  // The word before the comma must stand alone or outside a group: "ten, kto" passes, while "ten
  // dom, który" fails because "dom" precedes the comma.
  const bool afterGeneralWord =
      before > 0 && FormIs(before, ",") && (!InGroup(before - 1) || IsOneWordGroup(before - 1)) &&
      (LemmaInList(before - 1, "<ten><każdy><wszystek><ktoś>"_cp1250) ||
       FormInList(before - 1, "<wszyscy><wszystkich><wszystkim><ci1><ci>"_cp1250, true));
  // "kto" may also open the utterance with nothing before it; the forms of "który" need the
  // general word in front.
  const bool general = (LemmaIs(o, "kto") && (ClauseStartOf(T) == 0 || afterGeneralWord)) ||
                       (LemmaInList(o, "<który><która><które><który0><który06><który1><który4>"_cp1250) &&
                        afterGeneralWord);
  if (general) {
    // The other clauses are judged by word class, not by the group's VerbForm, so a future that
    // SetVerbGroupTense has already turned into form 1 still counts. In "Ten, kto przyjdzie,
    // dostanie nagrodę" the future "dostanie" has form 3, and the answer is true.
    for (int B = 0; B < Words().WordCount(); B = ClauseEndOf(B) + 1) {
      if (B == ClauseStartOf(T)) continue;
      const int V = FindFiniteVerbInClause(B);
      int pn = 0, form = 0;
      if (V >= 0 && FiniteClassForm(WordAt(V).ClassCode, pn, form) && IsOneOf(form, {3, 52, 54, 55}))
        return true;
    }
    // A general clause with no future or command beside it is settled here and does not go on to
    // the openers below.
    return false;
  }
  const bool whenClause = FormIs(o, "kiedy") || (FormInList(o, "<jak><jak0><jak1><jak2>") && FormIs(o + 1, "tylko"));
  if (!FormInList(o, kFutureAsPresentOpeners) && !whenClause) return false;
  if (!whenClause) return true;
  const int start = ClauseStartOf(T);
  // "Zadzwonię, kiedy wrócę" passes, since the verb before it is not on the list; "Nie wiem, kiedy
  // wróci" fails because of "wiedzieć" and keeps its future. A preceding clause without a finite
  // verb passes too.
  if (start > 0) {
    // After the main clause: not after a verb of knowing or asking.
    const int main = FindFiniteVerbInClause(start - 1);
    return main < 0 || !LemmaInList(main, kIndirectQuestionLemmas);
  }
  // At the front: another clause must follow.
  const int end = ClauseEndOf(T);
  // A lone "Kiedy wrócisz?" has no clause after it, so it stays a question about the future.
  return end + 1 < Words().WordCount() && FindFiniteVerbInClause(end + 1) >= 0;
}

void TWypowiedzeniePl::SetVerbGroupTense() {
  TWypSlowaPl& words = Words();
  for (int g = 0; g < words.GroupCount(); ++g) {
    TWypGrupaPl& group = words.GetGroup(g);
    // Leading words of class 0 are passed over so that t is the first word with a class. A group
    // made up of such words is left as it is.
    int t = group.FirstWord;
    while (t <= group.LastWord && ClassIs(t, 0)) ++t;
    if (t > group.LastWord) continue;
    TWypSlowoPl& T = WordAt(t);
    int c = T.ClassCode;
    // In a group of type 0 the class may come from a verb reading that is not the selected one. It
    // is used for this calculation alone; the word's ClassCode does not change.
    if (group.GroupType == 0 && !ClassIn(t, kParticipleAndVerbalNoun)) {
      const int verbReading = T.Meanings.IndexOfClass(kPlVerbClasses);
      if (verbReading >= 0) c = T.Meanings.Get(verbReading).ClassCode;
    }
    int pn = 0, form = 0;
    const bool finite = FiniteClassForm(c, pn, form);
    // Person and form are filled in only where they are still 0, so values set earlier win, and
    // the tense below follows the form the group already had.
    if (group.PersonNumber == 0 && finite) group.PersonNumber = pn;
    if (group.VerbForm == 0) group.VerbForm = finite ? form : 0;
    switch (group.VerbForm) {
      case 1: group.TargetTense = 1; break;
      // The mark comes from MarkVerbTransitivity; without that pass the past would get 2
      // throughout.
      case 2: group.TargetTense = T.HasFeature(kFeatEnglishTenseFlag) ? 21 : 2; break;
      case 3: group.TargetTense = 3; break;
      case 4: group.TargetTense = 5; break;
      case 5:
      case 52: group.TargetTense = 81; break;
      case 54: group.TargetTense = 82; break;
      case 55: group.TargetTense = 83; break;
      default: break;
    }
    // These classes lie outside the finite table, and their form and tense replace whatever the
    // group held before.
    if (c == 142) {
      group.VerbForm = 6;
      group.TargetTense = 91;
    } else if (c == 143) {
      group.VerbForm = 8;
      group.TargetTense = 93;
    } else if (c == 144) {
      group.PersonNumber = 3;
      T.AddFeature(kFeatImpersonalPassive);
      // A following "by" is absorbed into the group: its Output is cleared so that it is not
      // rendered again, and form 24 with tense 4 replaces form 22 with tense 2.
      if (FormIs(t + 1, "by")) {
        group.VerbForm = 24;
        WordAt(t + 1).Output = 0;
        group.TargetTense = 4;
      } else {
        group.VerbForm = 22;
        group.TargetTense = 2;
      }
    } else if (c == 146) {
      group.PersonNumber = 3;
      group.VerbForm = 21;
      T.AddFeature(kFeatImpersonalActive);
      group.TargetTense = 1;
    } else if (c >= 150 && c <= 160) {
      group.VerbForm = 7;
      group.TargetTense = 92;
    } else if (c >= 161 && c <= 170) {
      group.VerbForm = 61;
      group.TargetTense = 91;
    }
    // This has to follow the choices above because it overwrites their tense. The form itself
    // stays, so later steps still see 1, 2 or 3.
    if (group.HasFlag(kFlagSubjunctiveGroup)) {
      const auto past = std::find(kSubjunctivePastForms.begin(), kSubjunctivePastForms.end(),
                                  group.VerbForm) != kSubjunctivePastForms.end();
      if (IsOneOf(group.VerbForm, {1, 3})) {
        group.TargetTense = 6;
      } else if (past) {
        // The word looked for is the one before the group, past negations and adverbs. In "żeby
        // nie przyszedł" the step over "nie" reaches "żeby" and the tense is 6; with none of the
        // three words there it is 61.
        const int before = SkipNegationAndAdverbs(group.FirstWord - 1, true);
        group.TargetTense = FormInList(before, "<aby><by1><żeby>"_cp1250) ? 6 : 61;
      }
    }
    std::string placeholder;
    // Groups with these forms get no placeholder. For the others one is chosen if the pronoun of
    // the person is missing nearby.
    if (!IsOneOf(group.VerbForm, {5, 52, 53, 54, 55})) {
      const auto pronounNear = [&](int From) {
        int first, last;
        GetClauseBounds(From, first, last);
        // The window is four words to each side, cut at the clause: for From 10 in a clause 8 to
        // 20 it is 8 to 14.
        for (int j = std::max(first, From - 4); j <= std::min(last, From + 4); ++j) {
          if ((group.PersonNumber == 1 && FormIs(j, "ja")) ||
              (group.PersonNumber == 2 && FormInList(j, "<ty><Ty>")) ||
              (group.PersonNumber == 4 && FormIs(j, "my")) ||
              (group.PersonNumber == 5 && FormInList(j, "<wy><Wy>")))
            return true;
          // A coordinated subject with "ja" or "ty" is "we" or "you" itself:
          // "ja i ty jesteśmy" - "I and you are".
          const bool coordinated = FormIs(j - 1, "i") || FormIs(j + 1, "i");
          if (coordinated && ((group.PersonNumber == 4 && FormInList(j, "<ja><Ja>")) ||
                              (group.PersonNumber == 5 && FormInList(j, "<ty><Ty>"))))
            return true;
        }
        return false;
      };
      // The pronoun is looked for around the verb and around the group's first word, since in a
      // long group the two windows differ.
      if (!pronounNear(t) && !pronounNear(group.FirstWord)) {
        const bool imperative = T.HasFeature(kFeatImperative);
        // Persons 3 and 6 have no case here and so get no placeholder. A verb of person 2 without
        // "ty" nearby gets "ty0", or nothing if it is marked imperative.
        switch (group.PersonNumber) {
          case 1: placeholder = imperative ? "ja1" : "ja0"; break;
          case 2: placeholder = imperative ? "" : "ty0"; break;
          case 4: placeholder = imperative ? "" : "my0"; break;
          case 5: placeholder = imperative ? "" : "wy0"; break;
          default: break;
        }
      }
    }
    if (group.GroupType == 0) {
      for (int j = group.FirstWord; j <= group.LastWord; ++j) {
        TWypSlowoPl& word = WordAt(j);
        // It is enough that a word has such a reading, selected or not. The tense is stored on the
        // word, but the form on the group, so with several such words the last one decides the
        // group's form.
        const int r = word.Meanings.IndexOfClass(kParticipleAndVerbalNoun);
        if (r < 0) continue;
        const int rc = word.Meanings.Get(r).ClassCode;
        if (rc >= 161 && rc <= 170) {
          group.VerbForm = 61;
          word.TargetTense = 91;
        } else if (rc >= 150 && rc <= 160) {
          group.VerbForm = 7;
          word.TargetTense = 92;
        } else {
          group.VerbForm = 9;
          word.TargetTense = 10;
        }
      }
    }
    // An empty choice leaves an earlier placeholder in place.
    if (!placeholder.empty()) T.SubjectPlaceholder = placeholder;
    // English says a future of time and condition in the present: "before
    // you return", "if you are hungry", "when you come".
    if (group.VerbForm == 3 && InFutureAsPresentClause(t)) {
      group.VerbForm = 1;
      group.TargetTense = 1;
    }
    if (group.VerbForm == 2) {
      const int first = ClauseStartOf(t);
      const int found = ScanToFormInList(t - 1, "<gdyby><jeśliby><jeżeliby>"_cp1250, false, false, true);
      // An opener that lies before the start of the verb's clause belongs to another clause and
      // does not set the flag.
      if (IsWordIndex(found) && found >= first) group.AddFlag(kFlagUnrealCondition);
    }
  }
}

// ---- Passive participles ----

void TWypowiedzeniePl::MarkPassiveParticiples() {
  // "Została lekarzem": zostać with a noun in the instrumental is becoming
  // it, not remaining.
  if (Words().Context.TargetLang == kLangEnglish)
    for (int c = 0; c + 1 < Words().WordCount(); ++c)
      if (LemmaIs(c, "zostać"_cp1250) && ClassIn(c, kPlFiniteVerbClasses) && InNounGroup(c + 1) &&
          IsNounGroupStart(c + 1) && WordAt(c + 1).GetGroup().CaseCodes == "5" &&
          !InPrepositionalGroup(c + 1))
        WordAt(c).ForceTranslation("become");
  // This loop runs after the one for "become" and may look the same word up again as "być", so the
  // two must keep their order.
  for (int c = 0; c < Words().WordCount(); ++c) {
    if (!LemmaInList(c, "<być><zostać><zostawać>"_cp1250)) continue;
    TWordClassSet agreeing;
    for (const TParticipleAgreement& row : kPassiveParticipleAgreement)
      if (ClassIn(c, row.AuxiliaryClasses)) {
        // The first row that contains the class decides, so the order of the table matters.
        agreeing = row.ParticipleClasses;
        break;
      }
    if (agreeing.Empty()) continue;
    int first, last;
    GetClauseBounds(c, first, last);
    // Positions beside the verb may belong to another clause or lie outside the utterance, and
    // this test rejects both.
    const auto inClause = [&](int J) { return J >= first && J <= last; };
    int p = -1;
    if (inClause(c - 1) && ClassIn(c - 1, agreeing)) {
      // A participle directly before the verb has priority, then one separated from it by a
      // negation. The words after the verb are searched only if both fail.
      p = c - 1;
    } else if (inClause(c - 2) && ClassIn(c - 2, agreeing) && FormInList(c - 1, kPlNegations)) {
      p = c - 2;
    } else {
      // An adverb may open the participle's group ("zostało już przygotowane").
      const auto aloneInGroup = [&](int J) {
        if (IsOneWordNounGroup(J)) return true;
        const TCustomWypGrupa& group = Words().GetWord(J).GetGroup();
        // The participle must close its group, so one that modifies a following noun is not taken
        // for part of the passive.
        if (group.GetIndex() < 0 || group.GroupType != 0 || group.LastWord != J) return false;
        for (int k = group.FirstWord; k < J; ++k)
          if (!ClassIs(k, kPlAdverbClass)) return false;
        return true;
      };
      // The rest of the clause is searched, and the participle nearest to the verb wins.
      for (int j = c + 1; j <= last && p < 0; ++j)
        if (aloneInGroup(j) && ClassIn(j, agreeing)) p = j;
      // "Okno zostało otwarte": after zostać a form read as the adjective
      // (otwarty) is the participle it also is.
      const int next = c + 1;
      // Choosing the other reading changes the word, so that call stands last in the condition and
      // runs only when everything else fits. "być" is left out: with it the adjective reading
      // stays.
      if (p < 0 && inClause(next) && !LemmaIs(c, "być"_cp1250) && aloneInGroup(next) &&
          ClassIn(next, kPlAdjectiveClasses) && WordAt(next).Meanings.HasClass(agreeing) &&
          WordAt(next).SelectMeaningOfClass(agreeing, false))
        p = next;
    }
    if (p < 0) continue;
    WordAt(p).AddFeature(kFeatPassiveParticiple);
    WordAt(c).AddFeature(kFeatPassiveAuxiliaryWord);
    // "zostać" before a passive participle is the English "be" of the
    // passive ("został sprzedany": was sold), never "remain".
    if (Words().Context.TargetLang == kLangEnglish && !LemmaIs(c, "być"_cp1250))
      LookUpWordAs(c, std::string("być"_cp1250), WordAt(c).ClassCode, "");
  }
}

// ---- Subjects of intransitive clauses ----

void TWypowiedzeniePl::SetSubjectKinds() {
  TWypSlowaPl& words = Words();
  for (int start = 0; start < words.WordCount(); start = ClauseEndOf(start) + 1) {
    const int v = FindFiniteVerbInClause(start);
    // MarkVerbTransitivity must have run, or every clause with a finite verb would be treated as
    // intransitive. A verb marked as both is skipped here as well.
    if (v < 0 || HasFeature(v, kFeatTransitive)) continue;
    const int last = ClauseEndOf(start);
    for (int j = start; j <= last; ++j) {
      // Acting at the group's first word handles each group once, however long it is.
      if (!IsNounGroupStart(j)) continue;
      TCustomWypGrupa& group = words.GetWord(j).GetGroup();
      if (group.Kind == kKindSD)
        group.SetKind(kKindS);
      else if (group.Kind == kKindSDU)
        group.SetKind(kKindSU);
      else if (group.Kind == kKindD && LemmaIs(v, "być"_cp1250))
        group.SetKind(kKindX);
    }
  }
}

// ---- Predicatives ----

bool TWypowiedzeniePl::IsPredicativeWord(int I) {
  if (!IsWordIndex(I) || InPrepositionalGroup(I)) return false;
  // A noun qualifies by its class alone. An adjective or participle must fill its group apart from
  // leading adverbs, and the group must have a case from "1A" or "5E".
  const bool qualifies =
      ClassIn(I, kPredicativeNounClasses) ||
      (IsAdjectivalGroup(I) && ClassIn(I, kAdjectiveAndParticiple) &&
       (GroupCaseIn(I, "1A", true) || GroupCaseIn(I, "5E")));
  if (!qualifies) return false;
  // The search goes left first and then right, without leaving the clause.
  const int v = FindClassNear(I, kPlVerbClasses, true, false);
  if (ClassIn(v, kPlFiniteVerbClasses) && LemmaInList(v, kCopulaLemmas)) return true;
  // The infinitive "być" needs a modal verb as well. In "Musi być gotowy" the verb nearest to
  // "gotowy" is "być", which is not finite, so a second search from there finds "musi".
  if (!FormIs(v, "być"_cp1250)) return false;
  const int modal = FindClassNear(v, kPlVerbClasses, true, false);
  return ClassIn(modal, kPlFiniteVerbClasses) && LemmaInList(modal, kModalLemmas);
}

void TWypowiedzeniePl::MarkPredicatives() {
  for (int i = 0; i < Words().WordCount(); ++i) {
    if (!IsPredicativeWord(i)) continue;
    // The mark is set before the kind is checked, so a predicative word keeps it even if its
    // group's kind is not changed.
    WordAt(i).AddFeature(kFeatOrz);
    const bool adjective = ClassIn(i, kAdjectiveAndParticiple);
    // SetSubjectKinds renames SD and D in some clauses, so the order of the two passes affects
    // which groups qualify here. Kind C is open to adjectives and participles alone.
    if (!GroupKindIn(i, TGroupKindSet{kKindBRAK, kKindD, kKindSD}) &&
        !(adjective && GroupKindIs(i, kKindC)))
      continue;
    TCustomWypGrupa& group = Words().GetWord(i).GetGroup();
    if (ClassIn(i, kPredicativeNounClasses)) {
      group.SetKind(kKindW);
      continue;
    }
    if (!adjective) continue;
    group.SetKind(kKindA);
    // The group already has its new kind when the subject is searched for. Without a subject that
    // kind stays, but the cases are not narrowed.
    const int subject = FindSubject(i, false);
    if (subject < 0) continue;
    const TCharSet genders = WordAt(GroupHeadOf(subject)).GenderSet;
    for (int g = 0; g <= 6; ++g) {
      if (!genders.Contains(static_cast<unsigned char>(g))) continue;
      // The adjective's form is tried with the subject's genders in rising order, and the first
      // that leaves a case wins. If a gender allows "14", only "1" remains; if it allows "4",
      // nothing does and the next gender is tried.
      const std::string cases =
          IntersectChars(ModifierCases(i, WordAt(i).Form, g, WordAt(i).ClassCode), "15AE");
      if (cases.empty()) continue;
      group.CaseCodes = cases;
      group.AddFlag(kFlagPredicativeCases);
      group.AddFlag(kFlagPredicativeAgreement);
      break;
    }
  }
}

// ---- Noun readings by the group's case ----

void TWypowiedzeniePl::ChooseMeaningsByGroupCase() {
  for (int i = 0; i < Words().WordCount(); ++i) ChooseMeaningByGroupCase(i);
}

void TWypowiedzeniePl::ChooseMeaningByGroupCase(int I) {
  // Only the head of a group is treated, because the group's cases are taken to choose its
  // reading.
  if (!IsWordIndex(I) || !HasFeature(I, kFeatGroupHead) || !ClassIn(I, kPlNounOrVerbalNounClasses))
    return;
  TWypSlowoPl& word = WordAt(I);
  TZnaczenia& readings = word.Meanings;
  // With one reading there is nothing to choose, and a user dictionary entry in first place is not
  // overruled.
  if (readings.Count() < 2 || readings.Get(0).IsFromUserDictionary()) return;
  TCustomWypGrupa& group = Words().GetWord(I).GetGroup();
  const std::string& cases = group.CaseCodes;
  const auto nominal = [](const TZnaczenie& R) { return kPlNounOrVerbalNounClasses.Contains(R.ClassCode); };
  int n = -1;
  // The first reading that shares a case with the group is taken: for a group with case "4" and
  // readings "1" and "4", n is 1. With no match n stays -1 and the order is kept.
  for (int r = 0; r < readings.Count() && n < 0; ++r)
    if (HaveCommonChar(readings.Get(r).CaseCodes, cases)) n = r;
  TZnaczenie& first = readings.Get(0);
  if (n == 0) {
    TZnaczenie& second = readings.Get(1);
    // The first reading already fits. A nominal second reading with the same weight that does not
    // fit is lowered to 50, so the tie between them is gone.
    if (nominal(second) && !HaveCommonChar(second.CaseCodes, cases) && second.Weight == first.Weight)
      second.Weight = 50;
  } else if (n > 0) {
    TZnaczenie& found = readings.Get(n);
    // The fitting reading must not end up lighter than the one it replaces: on a tie a nominal
    // first reading drops to 50, otherwise a lighter fitting one is raised to the first one's
    // weight, or both go to 100 under the flag.
    if (nominal(first) && first.Weight == found.Weight) {
      first.Weight = 50;
    } else if (found.Weight < first.Weight) {
      if (group.HasFlag(kFlagBothWeightsHigh) && first.Weight < 100)
        first.Weight = found.Weight = 100;
      else
        found.Weight = first.Weight;
    }
    // The weights are settled before this call, because it can change which readings the positions
    // 0 and n stand for.
    word.SelectMeaning(n, false);
  }
  // The word's gender and number mark follow the reading now in first place, even if no reading
  // matched the case.
  const TZnaczenie& chosen = readings.Get(0);
  word.Gender = chosen.Gender;
  if (chosen.Features.Contains(kFeatCountedSingular)) {
    word.AddFeature(kFeatCountedSingular);
    word.Number = 2;
  } else {
    // The mark is taken away when the chosen reading lacks it, so none is left over from a reading
    // chosen before.
    word.RemoveFeature(kFeatCountedSingular);
  }
  // A negative gender is not passed on, so the group keeps the one it had.
  if (word.Gender >= 0) group.Gender = word.Gender;
}

}  // namespace zendra
