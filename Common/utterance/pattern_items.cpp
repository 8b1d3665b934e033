// The items of collocation patterns and the ranges of words in which the
// collocation passes look for them, as the base of every analyser answers
// them. A language may override both and fall back to these.
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "foundation/string_toolkit.h"
#include "utterance/feature_catalogue.h"
#include "utterance/utterance.h"

namespace zendra {

namespace {

// Possessive ("Saxon genitive") classes of the source words.
constexpr TWordClassSet kPossessiveClasses{65, 66, 104, 105};
// A blank inside a lemma is written as this character in pattern items.
constexpr char kPatternBlank = static_cast<char>(137);

// Read only by "ing$", where this class is enough on its own even if IngMark is 0.
constexpr int kGerundClass = 41;
constexpr std::uint8_t kIngNoun = 2;  // IngMark of an -ing form used as a noun

// Several names may share one test, as "G$" and "ger$" share Gerund. The switch in
// MatchesPatternItem has no default, so a value added here needs its own case there; without one
// its name would fall through to the lemma comparison.
enum class TItemTest {
  Prepositional,
  Number,
  Date,
  Time,
  Somebody,
  SomebodysPossessive,
  Possessive,
  Something,
  SubjectGroup,
  ObjectGroup,  // direct or indirect
  DirectObjectGroup,
  Adjectival,
  Gerund,
  IngForm,
  Infinitive,
  InfinitiveBe,
  That,
  PossessiveGerund,
};

struct TNamedItem {
  std::string_view Name;
  TItemTest Test;
};

// Compared exactly, in this order: the first equal name decides.
constexpr TNamedItem kNamedItems[] = {
    {"P", TItemTest::Prepositional},
    {"+", TItemTest::Prepositional},
    {"cipher$", TItemTest::Number},
    {"datexth$", TItemTest::Date},
    {"time$", TItemTest::Time},
    {"sb", TItemTest::Somebody},
    {"sb's", TItemTest::SomebodysPossessive},
    {"Sax", TItemTest::Possessive},
    {"sth", TItemTest::Something},
    {"S", TItemTest::SubjectGroup},
    {"DC", TItemTest::ObjectGroup},
    {"D", TItemTest::DirectObjectGroup},
    {"A$", TItemTest::Adjectival},
    {"G$", TItemTest::Gerund},
    {"ger$", TItemTest::Gerund},
    {"ing$", TItemTest::IngForm},
    {"inf$", TItemTest::Infinitive},
    {"infbe$", TItemTest::InfinitiveBe},
    {"that", TItemTest::That},
    {"sax+ger", TItemTest::PossessiveGerund},
};
// Adding or dropping a row stops the build until this count is changed with it.
static_assert(std::size(kNamedItems) == 20);

constexpr std::string_view kThatForms = "<that><that4>";

// Only the first two characters are tested, so a bare "W:" passes too and leaves an empty item
// once it is cut.
bool IsWordItemPrefix(std::string_view Item) {
  return Item.size() >= 2 && (Item[0] == 'W' || Item[0] == 'w') && Item[1] == ':';
}

}  // namespace

// Tries the fixed names first, then the "W:" prefix, and only then reads Item as a comma list of
// lemmas. A fixed name decides alone: "that" is tested against the word's form and never reaches
// the lemmas. An index outside the words gives false, so neighbours may be asked for without a
// check.
bool TCustomWypowiedzenie::MatchesPatternItem(int I, const std::string& Item) {
  if (!IsWordIndex(I)) return false;
  TCustomWypSlowo& word = Words().GetWord(I);
  for (const TNamedItem& named : kNamedItems) {
    if (named.Name != Item) continue;
    switch (named.Test) {
      case TItemTest::Prepositional:
        return InPrepositionalGroup(I);
      case TItemTest::Number:
        return word.HasFeature(kFeatNumber);
      case TItemTest::Date:
        return word.HasFeature(kFeatDayOfDate);
      case TItemTest::Time:
        return word.HasFeature(kFeatTimeNoun) || word.HasFeature(kFeatDayOfDate);
      case TItemTest::Somebody:
        return word.HasFeature(kFeatPerson);
      case TItemTest::SomebodysPossessive:
        return word.HasFeature(kFeatPerson) && kPossessiveClasses.Contains(word.ClassCode);
      case TItemTest::Possessive:
        return kPossessiveClasses.Contains(word.ClassCode);
      case TItemTest::Something:
        return word.HasFeature(kFeatThing);
      case TItemTest::SubjectGroup:
        return GroupKindIs(I, kKindS);
      case TItemTest::ObjectGroup:
        return GroupKindIs(I, kKindD) || GroupKindIs(I, kKindC);
      case TItemTest::DirectObjectGroup:
        return GroupKindIs(I, kKindD);
      case TItemTest::Adjectival:
        return IsOneWordNounGroup(I) && IsAdjectivalGroup(I);
      case TItemTest::Gerund:
        return word.IngMark == kIngNoun;
      // Wider than "ger$": a nonzero IngMark of any value or the class alone will do, but a word
      // with the continuous verb feature is refused.
      case TItemTest::IngForm:
        return (word.ClassCode == kGerundClass || word.IngMark != 0) &&
               !word.HasFeature(kFeatContinuousVerb);
      case TItemTest::Infinitive:
        // Above 0, not at least 0: an infinitive at word 0 is never taken.
        return FindInfinitive(I) > 0;
      case TItemTest::InfinitiveBe:
        return LemmaIs(FindInfinitive(I), "be");
      case TItemTest::That:
        return word.FormInList(kThatForms);
      case TItemTest::PossessiveGerund:
        // For word 3 this needs a gerund at 3 and a possessive class at 2. At word 0 the second
        // call gets -1 and the index test makes it false.
        return MatchesPatternItem(I, "ger$") && MatchesPatternItem(I - 1, "Sax");
    }
  }
  // The rest goes through the whole match again, so "W:sb" ends as the named item "sb" and
  // "w:go,run" as a lemma list.
  if (IsWordItemPrefix(Item)) return MatchesPatternItem(I, Item.substr(2));
  // Works on a copy, so the word keeps its digits and blanks: a lemma "go2" is compared as "go".
  std::string lemma = StripTrailingDigits(word.Lemma);
  for (char& c : lemma)
    if (c == ' ') c = kPatternBlank;
  return IsInCommaList(lemma, Item);
}

// First and Last are both inclusive and stay -1 where the kind finds nothing. They are not clipped
// to the sentence, and Last may be below First, which means an empty range, so a caller must
// handle both. At the last word, kind 14 gives an index one past the end.
void TCustomWypowiedzenie::PatternItemRange(int I, int Kind, int& First, int& Last) {
  First = Last = -1;
  if (!IsWordIndex(I)) return;
  TCustomWypSlowa& words = Words();
  const auto elementEnd = [&](bool CutAtPredicate) {
    int first, last;
    GetElementBounds(I, true, CutAtPredicate, first, last);
    return last;
  };
  // The list's empty group stands for no group: its bounds are -1, so kinds
  // 6, 7, 10 and 11 then start at -1 and kind 12 at 0.
  const TCustomWypGrupa& group = words.GetWord(I).GetGroup();
  const int groupFirst = group.FirstWord;
  const int groupLast = group.LastWord;
  switch (Kind) {
    case 0:
      First = 0;
      Last = words.WordCount() - 1;
      return;
    case 1: {
      const int subject = FindSubject(I, true);
      if (subject >= 0) First = Last = GroupHeadOf(subject);
      return;
    }
    // As kind 4, but cut short at the first gerund or infinitive, which stays inside. With I = 2,
    // an element ending at 9 and a gerund at 5, the range is 3..5, where kind 4 gives 3..9.
    case 2:
    case 16:
      First = I + 1;
      Last = elementEnd(true);
      // A gerund or an infinitive ends the range.
      for (int j = I + 1; j <= Last; ++j) {
        const TCustomWypSlowo& w = words.GetWord(j);
        if (w.IngMark == kIngNoun || w.Infinitive == 1) {
          Last = j;
          break;
        }
      }
      return;
    case 3:
      First = Last = GroupHeadOf(I);
      return;
    case 4:
      First = I + 1;
      Last = elementEnd(true);
      return;
    case 5: {
      int first, last;
      GetElementBounds(I, true, false, first, last);
      TCustomWypGrupa& own = words.GetWord(I).GetGroup();
      // From a subject group the verb is sought to the right of I, from any other word to the
      // left. The test First < 0 ends each loop at the nearest verb, and without one both bounds
      // stay -1.
      if (own.GetIndex() >= 0 && own.IsSubject()) {
        for (int j = I + 1; j <= last && First < 0; ++j)
          if (IsVerbWord(j)) First = j;
      } else {
        for (int j = I - 1; j >= first && First < 0; --j)
          if (IsVerbWord(j)) First = j;
      }
      Last = First;
      return;
    }
    case 6:
    case 10:
      First = groupFirst;
      Last = elementEnd(false);
      return;
    case 7:
    case 11:
      First = groupFirst;
      // The part of the group before I: in a group 3..6, I = 5 gives 3..4, and I = 3 gives 3..2,
      // which is empty.
      Last = I - 1;
      return;
    case 8:
    case 18:
      First = I + 1;
      // After a verb the range runs to the end of the element, after any other word it is just the
      // next one.
      Last = PartOfSpeechIs(I, kPosVerb) ? elementEnd(true) : I + 1;
      return;
    case 9:
      // The single word in front of the group: a group starting at 4 gives 3.
      if (InPrepositionalGroup(I)) First = Last = groupFirst - 1;
      return;
    case 12:
      First = groupLast + 1;
      Last = elementEnd(false);
      return;
    case 13:
      First = I + 1;
      Last = SkipPartsOfSpeech(I + 1, PartOfSpeechBit(kPosAdverb));
      return;
    case 14:
      First = Last = I + 1;
      return;
    case 15:
      // The next word may lie anywhere in its group, so First can come before I + 1. Kind 19
      // instead requires the group to start there.
      if (InPrepositionalGroup(I + 1)) {
        First = GroupStartOf(I + 1);
        Last = GroupEndOf(I + 1);
      }
      return;
    case 17:
      if (InNounGroup(I - 1)) First = Last = I - 1;
      return;
    case 19:
      if (IsNounGroupStart(I + 1)) {
        First = I + 1;
        Last = GroupEndOf(I + 1);
      }
      return;
    // An unknown kind leaves the range at -1, the same answer as nothing found.
    default:
      return;
  }
}

}  // namespace zendra
