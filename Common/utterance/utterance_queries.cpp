// The read-only word and clause queries of an utterance. The rule passes ask
// them for every word in every pass, so none of them allocates.
#include <algorithm>

#include "utterance/utterance.h"

namespace zendra {

namespace {

constexpr int kClauseStartFeature = 40;

// Word I's group; nullptr when the word does not exist or is in no group.
TCustomWypGrupa* GroupOfWord(TCustomWypSlowa& Words, int I) {
  if (I < 0 || I >= Words.WordCount()) return nullptr;
  TCustomWypGrupa& group = Words.GetWord(I).GetGroup();
  return group.GetIndex() >= 0 ? &group : nullptr;
}

TCustomWypGrupa* NounGroupOfWord(TCustomWypSlowa& Words, int I) {
  TCustomWypGrupa* group = GroupOfWord(Words, I);
  return group && group->GroupType == 0 ? group : nullptr;
}

}  // namespace

bool TCustomWypowiedzenie::IsWordIndex(int I) { return I >= 0 && I < Words().WordCount(); }

bool TCustomWypowiedzenie::IsLastWord(int I) { return I + 1 >= Words().WordCount(); }

bool TCustomWypowiedzenie::ClassIn(int I, const TWordClassSet& Classes) {
  return IsWordIndex(I) && Classes.Contains(Words().GetWord(I).ClassCode);
}

bool TCustomWypowiedzenie::ClassIs(int I, int C) {
  return IsWordIndex(I) && Words().GetWord(I).ClassCode == C;
}

bool TCustomWypowiedzenie::SavedClassIn(int I, const TWordClassSet& Classes) {
  return IsWordIndex(I) && Classes.Contains(Words().GetWord(I).SavedClass);
}

bool TCustomWypowiedzenie::SavedClassIs(int I, int C) {
  return IsWordIndex(I) && Words().GetWord(I).SavedClass == C;
}

bool TCustomWypowiedzenie::VerbScanClassIs(int I, int C) {
  return IsWordIndex(I) && Words().GetWord(I).InitialClass == C;
}

bool TCustomWypowiedzenie::PartOfSpeechIn(int I, TPartOfSpeechSet Mask) {
  return IsWordIndex(I) && (PartOfSpeechBit(Words().GetWord(I).PartOfSpeech) & Mask) != 0;
}

bool TCustomWypowiedzenie::PartOfSpeechIs(int I, int P) {
  return IsWordIndex(I) && Words().GetWord(I).PartOfSpeech == P;
}

bool TCustomWypowiedzenie::MayBePartOfSpeechIn(int I, TPartOfSpeechSet Mask) {
  if (!IsWordIndex(I)) return false;
  TCustomWypSlowa& words = Words();
  const int code = words.GetWord(I).ClassCode;
  if (!TWordClassSet::IsValid(code)) return false;
  return (PartsOfSpeechOfClass(static_cast<TWordClass>(code), words.Context.SourceLang) & Mask) !=
         0;
}

bool TCustomWypowiedzenie::MayBePartOfSpeech(int I, int P) {
  return P >= 0 && P <= 31 && MayBePartOfSpeechIn(I, PartOfSpeechBit(static_cast<unsigned>(P)));
}

bool TCustomWypowiedzenie::FormInList(int I, std::string_view List, bool IgnoreCase,
                                      bool StripDigits) {
  return IsWordIndex(I) && Words().GetWord(I).FormInList(List, IgnoreCase, StripDigits);
}

bool TCustomWypowiedzenie::ClassInExceptForms(int I, const TWordClassSet& Classes,
                                              std::string_view List, bool IgnoreCase,
                                              bool StripDigits) {
  return ClassIn(I, Classes) && !FormInList(I, List, IgnoreCase, StripDigits);
}

bool TCustomWypowiedzenie::StartsClause(int I) {
  return I == 0 || (IsWordIndex(I) && Words().GetWord(I).HasFeature(kClauseStartFeature));
}

bool TCustomWypowiedzenie::EndsClause(int I) {
  // IsLastWord of the next word: the second-to-last word ends its clause too.
  if (!IsWordIndex(I)) return false;
  return IsLastWord(I + 1) || Words().GetWord(I + 1).HasFeature(kClauseStartFeature);
}

void TCustomWypowiedzenie::GetClauseBounds(int I, int& First, int& Last) {
  if (!IsWordIndex(I)) {
    First = Last = -1;
    return;
  }
  TCustomWypSlowa& words = Words();
  First = I;
  while (First > 0 && !words.GetWord(First).HasFeature(kClauseStartFeature)) --First;
  Last = I;
  while (Last + 1 < words.WordCount() && !words.GetWord(Last + 1).HasFeature(kClauseStartFeature))
    ++Last;
}

int TCustomWypowiedzenie::ClauseStartOf(int I) {
  int first, last;
  GetClauseBounds(I, first, last);
  return first;
}

int TCustomWypowiedzenie::ClauseEndOf(int I) {
  int first, last;
  GetClauseBounds(I, first, last);
  return last;
}

void TCustomWypowiedzenie::GetElementBounds(int I, bool CutAtSubject, bool CutAtPredicate,
                                            int& First, int& Last) {
  GetClauseBounds(I, First, Last);
  if (First < 0) return;
  TCustomWypSlowa& words = Words();
  if (CutAtSubject) {
    TCustomWypGrupa& own = words.GetWord(I).GetGroup();
    int j = own.GetIndex() >= 0 && own.IsSubject() ? own.LastWord + 1 : I + 1;
    for (; j <= Last; ++j) {
      TCustomWypGrupa& group = words.GetWord(j).GetGroup();
      if (group.GetIndex() >= 0 && group.IsSubject()) {
        Last = j - 1;
        break;
      }
    }
  }
  if (CutAtPredicate) {
    for (int k = I + 1; k < Last; ++k)
      if (IsPredicateWord(k)) {
        Last = k;
        break;
      }
  }
}

bool TCustomWypowiedzenie::InGroup(int I) { return GroupOfWord(Words(), I) != nullptr; }

bool TCustomWypowiedzenie::InNounGroup(int I) { return NounGroupOfWord(Words(), I) != nullptr; }

bool TCustomWypowiedzenie::InPlainNounGroup(int I) {
  TCustomWypGrupa* group = NounGroupOfWord(Words(), I);
  return group && !group->IsPrepositional();
}

bool TCustomWypowiedzenie::InPrepositionalGroup(int I) {
  TCustomWypGrupa* group = NounGroupOfWord(Words(), I);
  return group && group->IsPrepositional();
}

bool TCustomWypowiedzenie::IsGroupPreposition(int I) {
  return PartOfSpeechIs(I, kPosPreposition) && InPrepositionalGroup(I + 1);
}

int TCustomWypowiedzenie::GroupStartOf(int I) {
  TCustomWypGrupa* group = GroupOfWord(Words(), I);
  return group ? group->FirstWord : I;
}

int TCustomWypowiedzenie::GroupEndOf(int I) {
  TCustomWypGrupa* group = GroupOfWord(Words(), I);
  return group ? group->LastWord : I;
}

bool TCustomWypowiedzenie::IsGroupStart(int I) {
  TCustomWypGrupa* group = GroupOfWord(Words(), I);
  return group && group->FirstWord == I;
}

bool TCustomWypowiedzenie::IsGroupEnd(int I) {
  TCustomWypGrupa* group = GroupOfWord(Words(), I);
  return group && group->LastWord == I;
}

bool TCustomWypowiedzenie::IsOneWordGroup(int I) {
  TCustomWypGrupa* group = GroupOfWord(Words(), I);
  return group && group->FirstWord == group->LastWord;
}

bool TCustomWypowiedzenie::IsNounGroupStart(int I) {
  TCustomWypGrupa* group = NounGroupOfWord(Words(), I);
  return group && group->FirstWord == I;
}

bool TCustomWypowiedzenie::IsNounGroupEnd(int I) {
  TCustomWypGrupa* group = NounGroupOfWord(Words(), I);
  return group && group->LastWord == I;
}

bool TCustomWypowiedzenie::IsOneWordNounGroup(int I) {
  TCustomWypGrupa* group = NounGroupOfWord(Words(), I);
  return group && group->FirstWord == group->LastWord;
}

bool TCustomWypowiedzenie::IsVerbGroupStart(int I) {
  TCustomWypGrupa* group = GroupOfWord(Words(), I);
  return group && group->GroupType == 1 && group->FirstWord == I;
}

bool TCustomWypowiedzenie::GroupKindIs(int I, int K) {
  TCustomWypGrupa* group = GroupOfWord(Words(), I);
  return group && group->Kind == K;
}

bool TCustomWypowiedzenie::GroupKindIn(int I, const TGroupKindSet& Kinds) {
  TCustomWypGrupa* group = GroupOfWord(Words(), I);
  return group && Kinds.Contains(group->Kind);
}

bool TCustomWypowiedzenie::IsGroupNumber(int G) { return G >= 0 && G < Words().GroupCount(); }

bool TCustomWypowiedzenie::GroupNumberHasFlags(int G, const TGroupFlagSet& Flags) {
  return IsGroupNumber(G) && (Words().GetGroup(G).Flags & Flags) == Flags;
}

bool TCustomWypowiedzenie::GroupHasFlags(int I, const TGroupFlagSet& Flags) {
  return IsWordIndex(I) && GroupNumberHasFlags(Words().GetWord(I).GetGroup().GetIndex(), Flags);
}

bool TCustomWypowiedzenie::GroupHasFlag(int I, int F) {
  TGroupFlagSet flags;
  flags.Add(F);
  return GroupHasFlags(I, flags);
}

bool TCustomWypowiedzenie::GroupCaseIn(int I, std::string_view Cases, bool FirstOnly) {
  TCustomWypGrupa* group = NounGroupOfWord(Words(), I);
  if (!group) return false;
  std::string_view codes = group->CaseCodes;
  if (FirstOnly) codes = codes.substr(0, 1);
  return codes.find_first_of(Cases) != std::string_view::npos;
}

bool TCustomWypowiedzenie::GroupCaseAndGenderIn(int I, std::string_view Cases,
                                                const TCharSet& Genders) {
  if (!GroupCaseIn(I, Cases)) return false;
  const int gender = Words().GetWord(I).GetGroup().Gender;
  return gender >= 0 && gender < 256 && Genders.Contains(static_cast<unsigned char>(gender));
}

bool TCustomWypowiedzenie::GroupCaseInGenderUnset(int I, std::string_view Cases) {
  return GroupCaseIn(I, Cases) && Words().GetWord(I).GetGroup().Gender < 0;
}

int TCustomWypowiedzenie::FindGroup(int I, const TGroupTypeSet& Types, const TGroupKindSet& Kinds,
                                    bool Backward, bool InClause, bool SkipOwnGroup) {
  TCustomWypSlowa& words = Words();
  int first = 0;
  int last = words.WordCount() - 1;
  if (InClause) GetClauseBounds(I, first, last);
  int c = I;
  if (SkipOwnGroup) {
    if (TCustomWypGrupa* own = GroupOfWord(words, I))
      c = Backward ? own->FirstWord - 1 : own->LastWord + 1;
  }
  const int step = Backward ? -1 : 1;
  for (;;) {
    if (!IsWordIndex(c)) return -1;
    TCustomWypGrupa* group = GroupOfWord(words, c);
    if (!group) {
      c += step;
      continue;
    }
    if ((!Types.Empty() && !Types.Contains(group->GroupType)) ||
        (!Kinds.Empty() && !Kinds.Contains(group->Kind))) {
      // Always a step on, even over a group whose bounds do not hold word c.
      c = Backward ? std::min(group->FirstWord, c) - 1 : std::max(group->LastWord, c) + 1;
      continue;
    }
    return group->FirstWord >= first && group->FirstWord <= last ? group->FirstWord : -1;
  }
}

int TCustomWypowiedzenie::FindGroupEitherSide(int I, const TGroupTypeSet& Types,
                                              const TGroupKindSet& Kinds, bool Backward,
                                              bool SkipOwnGroup) {
  const int found = FindGroup(I, Types, Kinds, !Backward, true, SkipOwnGroup);
  return found >= 0 ? found : FindGroup(I, Types, Kinds, Backward, true, SkipOwnGroup);
}

}  // namespace zendra
