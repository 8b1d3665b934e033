// The read-only word and clause queries of an utterance. The rule passes ask
// them for every word in every pass, so none of them allocates.
#include "utterance/utterance.h"

namespace zendra {

namespace {

constexpr int kClauseStartFeature = 40;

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

}  // namespace zendra
