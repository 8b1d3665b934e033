// The collocation dictionary chooses translations: a line pairs a headword
// with the words that must surround it (its subject, object, infinitive,
// preposition or literal words) and the Polish equivalent it takes there.
//   make_ decision = podejmować *5         verb + a noun "decision" after it
//   want_ sb inf$ = chcieć *5 {żeby}       *want him to go* -> *chcieć, żeby poszedł*
//   strong_ a. tea = mocny *8              adjective before its noun
// A match forces the translation on the headword; a clause tag can turn an
// object and its infinitive into a "że"/"żeby" clause or change the form of
// the infinitive.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "analysis_en/utterance_en.h"
#include "analysis_en/word_lists_en.h"
#include "dictionaries/dictionary_set.h"
#include "foundation/string_toolkit.h"
#include "foundation/text_literal.h"
#include "foundation/word_classes.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

constexpr int kNoMatch = -1;
constexpr int kTenseVerbalNoun = 98;
constexpr int kTenseReportedClause = 11;
// The verb form type MakeConjunctionClause reads as the "żeby" form.
constexpr int kFormCodeZeby = 13;

// The forms of "lie" a qualifier can ask for ("{lay}": only the form *lay*).
constexpr std::string_view kLieForms[] = {"lie", "lied", "lying", "lay", "lain"};

// Items that name a position of the pattern.
constexpr std::string_view kObjectItems = "<S><D><DC><sb><sth>";
constexpr std::string_view kInfinitiveItems = "<inf$><infbe$>";
// First items of a verb collocation whose word stands after the verb.
constexpr std::string_view kFollowingItems = "<that><A$><inf$>";
constexpr std::string_view kPossessiveItems = "<Sax><sb's>";
constexpr std::string_view kCanForms = "<can><cannot><could>";

// Classes of the word after an adverbial -ing form that start its complement.
constexpr TWordClassSet kComplementStartClasses = {80,  81,  104, 105, 116, 117, 118, 119, 120, 121,
                                                   122, 123, 124, 125, 126, 127, 128, 129, 130};
// Head-group words a noun collocation's item can be (kind 6), possessives
// (kind 7), adjectives (kind 11).
constexpr TWordClassSet kNounGroupItemClasses = {1, 15, 65, 66, 80, 104, 105};
constexpr TWordClassSet kPossessiveClasses = {65, 66, 104, 105};
constexpr TWordClassSet kAdjectiveClasses = {21, 28, 29};

enum class TCategory { Verb, Adjective, Noun };

bool HasQualifier(const TKolokacja& C, std::string_view Q) {
  return C.Tags.find("<" + std::string(Q) + ">") != std::string::npos;
}

bool IsWordItem(std::string_view Item) { return Item.size() >= 2 && Item.substr(0, 2) == "W:"; }

bool IsPreposition(std::string_view Item) { return IsInTagList(Item, kEnglishPrepositions); }

// Word A and word B are in one group (neither in the list's empty group).
bool SameGroup(TWypowiedzenieEn& U, int A, int B) {
  if (!U.IsWordIndex(A) || !U.IsWordIndex(B)) return false;
  TCustomWypGrupa& g = U.WordAt(A).GetGroup();
  return g.GetIndex() >= 0 && &g == &U.WordAt(B).GetGroup();
}

// The qualifiers of C hold for word I of its category.
bool QualifiersHold(TWypowiedzenieEn& U, int I, const TKolokacja& C, TCategory Category) {
  TWypSlowoEn& w = U.WordAt(I);
  TCustomWypGrupa& group = w.GetGroup();
  switch (Category) {
    case TCategory::Verb:
      if (U.LemmaIs(I, "lie"))
        for (std::string_view form : kLieForms)
          if (HasQualifier(C, "{" + std::string(form) + "}") && !U.FormIs(I, form)) return false;
      if (HasQualifier(C, "{neg}") && w.Negation <= 0) return false;
      if (HasQualifier(C, "{question}") && !U.IsQuestion(I)) return false;
      if (HasQualifier(C, "{pass}") && w.Voice != 2) return false;
      if (HasQualifier(C, "{can}") && !U.FormInList(U.FirstLinkedAuxiliaryInClause(I), kCanForms))
        return false;
      return w.HasFeature(kFeatIntransitive) == HasQualifier(C, "vi");
    case TCategory::Adjective:
      if (HasQualifier(C, "{be}") && !U.GroupKindIs(I, kKindA)) return false;
      if (HasQualifier(C, "{AT}") && U.GroupKindIs(I, kKindA)) return false;
      return !HasQualifier(C, "{Uppercase}") || w.FoundCapitalized != 0;
    case TCategory::Noun: {
      if (!w.HasFeature(kFeatGroupHead)) return false;
      if (HasQualifier(C, "U") && !w.HasFeature(kFeatUncountable)) return false;
      if (HasQualifier(C, "C") && !w.HasFeature(kFeatCountable)) return false;
      const bool subject = group.GetIndex() >= 0 && group.IsSubject();
      if (HasQualifier(C, "VO") && (subject || (group.GetIndex() >= 0 && group.IsPrepositional())))
        return false;
      if (HasQualifier(C, "VS") && !subject) return false;
      const int start = U.GroupStartOf(I);
      if (HasQualifier(C, "{whose}") && !U.FormIs(start, "whose") &&
          !U.FormIs(U.GroupStartOf(start - 1), "whose"))
        return false;
      if (HasQualifier(C, "{plur}") && group.Number != 2) return false;
      if (HasQualifier(C, "{the}") && !U.FormIs(start, "the")) return false;
      if (HasQualifier(C, "THE") && (!w.HasFeature(kFeatDefinite) || group.Number != 1))
        return false;
      return !HasQualifier(C, "Praed") || U.GroupKindIs(I, kKindW);
    }
  }
  return false;
}

// The range kind in which the first item of C is looked for around word I;
// -1 when C cannot match. A noun's "X" after a preposition is taken out of
// C's items.
int RangeKind(TWypowiedzenieEn& U, int I, TKolokacja& C, TCategory Category) {
  if (HasQualifier(C, "AF")) return 14;
  const std::vector<std::string>& items = C.Words;
  const std::string one = items.empty() ? std::string() : items[0];
  const bool plusSecond = items.size() >= 3 && items[1] == "+";
  const bool preposition = IsPreposition(one) || plusSecond;
  TWypSlowoEn& w = U.WordAt(I);
  switch (Category) {
    case TCategory::Adjective:
      if (preposition) return 8;
      if (IsWordItem(one)) return 14;
      return U.GroupKindIs(I, kKindA) ? 1 : 3;
    case TCategory::Noun:
      if (HasQualifier(C, "VS") || HasQualifier(C, "VO")) return 5;
      if (HasQualifier(C, "ZS")) return 0;
      if (HasQualifier(C, "SA")) return 10;
      if (HasQualifier(C, "Praed")) return 1;
      if (items.size() >= 2 && IsPreposition(one) && items[1] == "X") {
        if (!w.HasFeature(kFeatGroupHead)) return kNoMatch;
        C.Words.erase(C.Words.begin() + 1);
        return 9;
      }
      if (preposition) return 8;
      if (IsInTagList(one, kPossessiveItems)) return 7;
      return IsWordItem(one) ? 14 : 6;
    case TCategory::Verb:
      if (IsInTagList(one, kFollowingItems)) return 13;
      if (IsWordItem(one)) return 14;
      if (preposition) return 8;
      if (!HasQualifier(C, "vi") && !HasQualifier(C, "S")) {
        if (w.Voice == 2) return 1;
        if (U.EdMarkIs(I, 1)) return 3;
        if (U.IngMarkIs(I, 3) && U.ClassIn(I + 1, kComplementStartClasses)) return 19;
        return 2;
      }
      if (U.IngMarkIs(I, 3)) return 1;
      if (U.IngMarkIs(I, 1)) return 3;
      if (w.Voice == 2) return 4;
      return U.EdMarkIs(I, 1) ? kNoMatch : 1;
  }
  return kNoMatch;
}

// Whether candidate J fits range kind K around Head, before its item is
// tested.
bool FitsRangeKind(TWypowiedzenieEn& U, int Head, int J, int K, const std::string& Item) {
  const auto headGroupIsSubject = [&] {
    TCustomWypGrupa& g = U.WordAt(Head).GetGroup();
    return g.GetIndex() >= 0 && g.IsSubject();
  };
  switch (K) {
    case 0:
    case 14:
      return true;
    case 1:
      return U.GroupKindIs(J, kKindS);
    case 2:
      return U.GroupKindIs(J, kKindD) || (Item == "DC" && U.GroupKindIs(J, kKindC));
    case 3:
      return SameGroup(U, J, Head) || (U.IsOneWordNounGroup(Head) && U.GroupKindIs(Head, kKindE) &&
                                       SameGroup(U, J, Head - 1));
    case 4:
      return U.InNounGroup(J) && U.FormIs(U.GroupStartOf(J) - 1, "by");
    case 5:
      return U.IsVerbWord(J);
    case 6: {
      if (SameGroup(U, J, Head) && U.ClassIn(J, kNounGroupItemClasses)) return true;
      const int of = U.GroupStartOf(J) - 1;
      return U.HasFeature(J, kFeatGroupHead) && U.FormIs(of, "of") && SameGroup(U, of - 1, Head);
    }
    case 7:
      return SameGroup(U, J, Head) && U.ClassIn(J, kPossessiveClasses);
    case 8:
    case 9:
      return U.PartOfSpeechIs(J, kPosPreposition) && U.InPrepositionalGroup(J + 1);
    case 10:
    case 11:
      if (SameGroup(U, J, Head) && U.ClassIn(J, kAdjectiveClasses)) return true;
      return K == 10 && headGroupIsSubject() && U.GroupKindIs(J, kKindA);
    case 12:
      return headGroupIsSubject() && U.GroupKindIs(J, kKindA);
    case 13:
      return J > Head;
    case 19:
      return U.GroupKindIs(J, kKindI);
    default:
      return false;
  }
}

// The positions a match records: the last object or subject, the
// infinitive ("to") and the prepositional group.
struct TPositions {
  int Object = -1;
  int Infinitive = -1;
  int Prepositional = -1;

  void Record(const std::string& Item, int P) {
    if (IsInTagList(Item, kObjectItems))
      Object = P;
    else if (IsInTagList(Item, kInfinitiveItems))
      Infinitive = P;
    else if (Item == "P")
      Prepositional = P;
  }
};

// The word after P's nominal group (after P when it is in none, after the
// verb of the infinitive when P is the infinitive position).
int After(TWypowiedzenieEn& U, int P, const TPositions& Positions) {
  if (P >= 0 && P == Positions.Infinitive) return U.FindInfinitive(P) + 1;
  return U.InNounGroup(P) ? U.GroupEndOf(P) + 1 : P + 1;
}

}  // namespace

void TWypowiedzenieEn::ApplyCollocationPatterns() {
  for (int i = 0; i < Words().WordCount(); ++i) {
    TWypSlowoEn& w = WordAt(i);
    if (HasAuxiliaryLink(i) || w.HasFeature(kFeatTranslationFixed) ||
        w.HasFeature(kFeatForcedTranslation))
      continue;
    TTransSlownikKolokacji& dictionary = CollocationDictionary();
    int index = 0;
    if (!dictionary.FindCollocations(w.Lemma, index) && !dictionary.FindCollocations(w.Form, index))
      continue;
    // Copies: the range-kind choice may take an item out.
    std::vector<TKolokacja> collocations;
    for (int k = 0; k < dictionary.Collocations.Count(); ++k)
      collocations.push_back(*dictionary.Collocations.Item(k));

    for (TKolokacja& c : collocations) {
      TCategory category;
      TPartOfSpeech pos;
      if (c.Marker.empty()) {
        category = TCategory::Verb;
        pos = kPosVerb;
      } else if (c.Marker == "a.") {
        category = TCategory::Adjective;
        pos = kPosAdjective;
      } else if (c.Marker == "s.") {
        category = TCategory::Noun;
        pos = kPosNoun;
      } else {
        continue;
      }
      if (!QualifiersHold(*this, i, c, category)) continue;
      if (!PartOfSpeechIs(i, pos) &&
          !(category == TCategory::Adjective && w.HasFeature(kFeatAdjectiveInCollocations)))
        continue;
      if (MatchCollocation(i, c, RangeKind(*this, i, c, category))) break;
    }
  }
}

bool TWypowiedzenieEn::MatchCollocation(int Head, const TKolokacja& Collocation, int Kind) {
  if (Kind == kNoMatch) return false;
  const std::vector<std::string>& items = Collocation.Words;
  TPositions positions;
  if (!items.empty()) {
    std::string one = items[0];
    if ((one == "D" || one == "DC") && Kind == 1) one = "S";
    if (IsInTagList(one, kInfinitiveItems)) Kind = 13;

    int first = -1, last = -1;
    PatternItemRange(Head, Kind, first, last);
    int p1 = -1;
    for (int j = first; j <= last && p1 < 0; ++j) {
      if (j == Head || !FitsRangeKind(*this, Head, j, Kind, one)) continue;
      if (Kind >= 1 && Kind <= 4 && !HasFeature(j, kFeatGroupHead)) continue;
      if (MatchesPatternItem(j, one)) p1 = j;
    }
    if (p1 < 0) return false;
    positions.Record(one, p1);

    if (items.size() > 1) {
      const std::string& two = items[1];
      int p;
      if (one == "sb's") {
        p = p1 + 1;
      } else if (IsWordItem(two)) {
        p = std::max(p1 + 1, Head + 1);
      } else {
        p = SkipNotAndAdverbs(After(*this, p1, positions));
        if (p == Head || !MatchesPatternItem(p, two)) {
          p = SkipNotAndAdverbs(Head + 1);
          if (p == p1) p = InNounGroup(p1) ? GroupEndOf(p1) + 1 : p1 + 1;
        }
      }
      for (std::size_t k = 1; k < items.size(); ++k) {
        if (InNounGroup(p)) p = GroupHeadOf(p);
        if (!MatchesPatternItem(p, items[k])) return false;
        positions.Record(items[k], p);
        if (items[k] != "+") p = SkipNotAndAdverbs(After(*this, p, positions));
      }
    }
  }

  const std::string& tag = Collocation.Note;
  const int verb = positions.Infinitive >= 0 ? FindInfinitive(positions.Infinitive) : -1;
  const auto groupStart = [&](int P) { return InNounGroup(P) ? GroupStartOf(P) : P; };
  if (tag == "{żeby}"_cp1250 || tag == "{żebyC}"_cp1250 || tag == "{że}"_cp1250) {
    if (positions.Object >= 0 && positions.Infinitive >= 0) {
      const std::string conjunction = tag.substr(1, tag.size() - 2);
      const int form = tag == "{że}"_cp1250 ? WordAt(Head).Tense : kFormCodeZeby;
      MakeConjunctionClause(conjunction, groupStart(positions.Object), verb, form);
    }
  } else if (tag == "{żebyP}"_cp1250) {
    if (positions.Prepositional >= 0 && positions.Infinitive >= 0)
      MakeConjunctionClause("żebyP"_cp1250, groupStart(positions.Prepositional), verb,
                            kFormCodeZeby);
  } else if (tag == "{gerundium}") {
    if (IsWordIndex(verb)) WordAt(verb).Tense = kTenseVerbalNoun;
  } else if (tag == "{inf+by}") {
    if (verb > 0) WordAt(verb).Tense = kTenseReportedClause;
  }

  TWypSlowoEn& head = WordAt(Head);
  head.ForceTranslation(Collocation.Text);
  if (head.HasFeature(kFeatGroupHead)) SetGroupHead(Head, false);
  return true;
}

}  // namespace zendra
