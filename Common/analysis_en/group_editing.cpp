// The head of an English nominal group and the edits that move adjectives,
// adverbs and single words into and out of nominal groups. Every bound, kind
// and group goes through the word list's own operations, so the utterance's
// group-change handler sees each kind that is set.
#include "analysis_en/group_editing.h"

#include "analysis_en/utterance_en.h"
#include "foundation/language_codes.h"
#include "foundation/number_words.h"
#include "foundation/string_toolkit.h"
#include "foundation/word_classes.h"
#include "utterance/feature_catalogue.h"

namespace zendra {

namespace {

constexpr int kGroupHeadGenderMasculinePersonal = 0;
constexpr int kGroupHeadGenderFeminine = 3;
constexpr int kGroupHeadGenderNeuter = 4;

// Gender 0, 3 or 4 of a head form on the lists; -1 for any other.
int GenderOfHeadForm(const std::string& Form) {
  if (IsInTagList(Form, kHeadFormsMasculinePersonal)) return kGroupHeadGenderMasculinePersonal;
  if (IsInTagList(Form, kHeadFormsFeminine)) return kGroupHeadGenderFeminine;
  if (IsInTagList(Form, kHeadFormsNeuter)) return kGroupHeadGenderNeuter;
  return -1;
}

// Group grows to begin at First. Groups over the words it takes in are
// deleted, or cut back when they begin before First, so that the groups
// stay apart and in the order of their first words.
void ExtendGroupToStart(TCustomWypSlowa& List, TCustomWypGrupa& Group, int First) {
  for (int i = First; i < Group.FirstWord; ++i) {
    TCustomWypGrupa& other = List.GetWord(i).GetGroup();
    if (other.GetIndex() < 0) continue;
    if (other.FirstWord < First)
      other.SetLastWord(First - 1);
    else
      List.DeleteGroup(other.GetIndex());
  }
  Group.SetFirstWord(First);
}

}  // namespace

void TWypowiedzenieEn::SetGroupHead(int I, bool Reset) {
  if (!InNounGroup(I)) return;
  TWypSlowoEn& head = WordAt(I);
  TCustomWypGrupa& group = head.GetGroup();
  if (Reset) {
    group.Number = 0;
    group.Gender = -1;
  }
  TCustomWypowiedzenie::SetGroupHead(I, Reset);

  int gender = -1, number = 0;
  if (head.PartOfSpeech == kPosNoun || head.PartOfSpeech == kPosPronoun) {
    gender = GenderOfHeadForm(head.Form);
    if (IsInTagList(head.Form, kHeadFormsPlural)) number = 2;
  }
  const int cls = head.ClassCode;
  if (gender < 0) {
    if (head.HasFeature(kFeatNessNoun)) {
      gender = kGroupHeadGenderFeminine;
    } else {
      gender = kGroupHeadGenderNeuter;
      const bool verbalNoun = cls == 41 && IngMarkIs(I, 2);
      if (!verbalNoun && cls != 60 && cls != 61 && cls != 62) {
        gender = head.GetTargetGender();
        number = head.GetTargetNumber();
      }
    }
  }
  if (gender >= 0) group.Gender = gender;

  if (number == 2 || cls == 15 || cls == 17 || cls == 60 || cls == 62) {
    group.Number = 2;
  } else if (cls == 41) {
    group.Number = 1;
  } else if (IsCardinalNumeral(I) && !head.HasFeature(kFeatYear)) {
    const double value = TextToNumber(head.Form, LangCodeOfIndex(head.Context.SourceLang));
    group.Number = value > 1.0 ? 2 : 1;
  } else {
    group.Number = 1;
  }
}

void TWypowiedzenieEn::DetachAdverbFromNounGroup(int I) {
  if (!IsWordIndex(I)) return;
  TWypSlowaEn& words = Words();
  if (InNounGroup(I)) {
    TCustomWypGrupa& group = WordAt(I).GetGroup();
    if (group.FirstWord == group.LastWord) {
      words.DeleteGroup(group.GetIndex());
    } else if (group.LastWord == I) {
      group.SetLastWord(I - 1);
      // A word outside every group heads none; left on, it would head the
      // group it may join below.
      WordAt(I).RemoveFeature(kFeatGroupHead);
    }
  }
  if (InNounGroup(I) || !PartOfSpeechIs(I, kPosAdverb) || !InNounGroup(I + 1) ||
      IsAdjectivalGroup(I + 1))
    return;
  int start = I;
  while (FormInList(start - 1, kAdverbCoordinators) && PartOfSpeechIs(start - 2, kPosAdverb))
    start -= 2;
  if (!PartOfSpeechIs(start - 1, kPosPreposition)) return;
  TCustomWypGrupa& next = WordAt(I + 1).GetGroup();
  ExtendGroupToStart(words, next, start);
  next.SetKind(kKindP);
}

void TWypowiedzenieEn::AttachAdjectiveToNounGroup(int I) {
  if (!IsWordIndex(I) || InNounGroup(I)) return;
  if (!PartOfSpeechIs(I, kPosAdjective) && !EdMarkIs(I, 1) && !IngMarkIs(I, 1)) return;
  int next = I + 1;
  if (FormInList(I + 1, kAdjectiveCoordinators) && PartOfSpeechIs(I + 2, kPosAdjective))
    next = I + 3;

  TWypSlowaEn& words = Words();
  if (InNounGroup(next) &&
      PartOfSpeechIn(next, PartOfSpeechBit(kPosNoun) | PartOfSpeechBit(kPosAdjective)) &&
      !IsAdjectivalGroup(next)) {
    TCustomWypGrupa& group = WordAt(next).GetGroup();
    ExtendGroupToStart(words, group, I);
    if (PartOfSpeechIs(I - 1, kPosAdverb)) DetachAdverbFromNounGroup(I - 1);
    if (PartOfSpeechIs(group.FirstWord - 1, kPosPreposition)) group.SetKind(kKindP);
    return;
  }
  // A word of a verbal group stays there: a group of its own would leave
  // that group with a word that is no longer its.
  if (InGroup(I)) return;
  const int added = words.AddGroup(I, 0);
  words.GetGroup(added).SetKind(PartOfSpeechIs(I - 1, kPosPreposition) ? kKindP : kKindA);
}

void TWypowiedzenieEn::RemoveWordFromNounGroup(int I) {
  if (!InNounGroup(I)) return;
  TWypSlowaEn& words = Words();
  TCustomWypGrupa& group = WordAt(I).GetGroup();
  const int first = group.FirstWord, last = group.LastWord;
  if (first == last) {
    words.DeleteGroup(group.GetIndex());
    return;
  }
  const bool wasHead = GroupHeadOf(I) == I;
  // Outside every group the word heads none.
  WordAt(I).RemoveFeature(kFeatGroupHead);
  if (I == first) {
    group.SetFirstWord(I + 1);
    return;
  }
  group.SetLastWord(I - 1);
  if (I == last) {
    if (wasHead) SetGroupHead(I - 1);
    return;
  }
  SetGroupHead(I - 1);
  TCustomWypGrupa& rest = words.GetGroup(words.AddGroup(I + 1, 0));
  rest.SetLastWord(last);
  SetGroupHead(last);
}

void TWypowiedzenieEn::TakeOutOfNounGroup(int I) {
  if (!InNounGroup(I)) return;
  TCustomWypGrupa& group = WordAt(I).GetGroup();
  if (group.FirstWord == group.LastWord) {
    Words().DeleteGroup(group.GetIndex());
    return;
  }
  if (I != group.FirstWord && I != group.LastWord) return;
  // Outside every group the word heads none.
  WordAt(I).RemoveFeature(kFeatGroupHead);
  if (I == group.FirstWord)
    group.SetFirstWord(I + 1);
  else
    group.SetLastWord(I - 1);
}

TCustomWypGrupa& TWypowiedzenieEn::SplitOffGroupStart(int I) {
  TWypSlowaEn& words = Words();
  if (!InNounGroup(I) || GroupStartOf(I) != I || GroupEndOf(I) == I) return WordAt(I).GetGroup();
  WordAt(I).GetGroup().SetFirstWord(I + 1);
  return words.GetGroup(words.AddGroup(I, 0));
}

}  // namespace zendra
