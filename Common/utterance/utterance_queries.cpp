// The read-only word and clause queries of an utterance. The rule passes ask
// them for every word in every pass, so the tag-list, class and feature tests
// allocate nothing.
#include <algorithm>

#include "dictionaries/dictionary_set.h"
#include "foundation/code_pages.h"
#include "foundation/string_toolkit.h"
#include "utterance/utterance.h"

namespace zendra {

namespace {

constexpr int kClauseStartFeature = kFeatClauseStart;

int StepOf(bool Backward) { return Backward ? -1 : 1; }

// s without control characters and blanks (codes 0..32) at its ends.
std::string_view TrimmedView(std::string_view s) {
  // The casts to unsigned char matter: letters above 127 in a code page could otherwise be
  // negative and be trimmed as blanks. A string of blanks only gives an empty view.
  std::size_t first = 0;
  std::size_t last = s.size();
  while (first < last && static_cast<unsigned char>(s[first]) <= 32) ++first;
  while (last > first && static_cast<unsigned char>(s[last - 1]) <= 32) --last;
  return s.substr(first, last - first);
}

// Word I's group; nullptr when the word does not exist or is in no group.
TCustomWypGrupa* GroupOfWord(TCustomWypSlowa& Words, int I) {
  // GetGroup gives a reference, so a word without a group shows up as a negative group index, not
  // as null. This helper turns that into a null pointer for the queries below.
  if (I < 0 || I >= Words.WordCount()) return nullptr;
  TCustomWypGrupa& group = Words.GetWord(I).GetGroup();
  return group.GetIndex() >= 0 ? &group : nullptr;
}

TCustomWypGrupa* NounGroupOfWord(TCustomWypSlowa& Words, int I) {
  // GroupType 0 is a noun group and 1 a verb group; the prepositional groups are a subset of type
  // 0.
  TCustomWypGrupa* group = GroupOfWord(Words, I);
  return group && group->GroupType == 0 ? group : nullptr;
}

}  // namespace

// The queries below reach the word in one step (WordOrNull): they run for
// every word in every pass.
bool TCustomWypowiedzenie::IsWordIndex(int I) { return I >= 0 && I < Words().WordCount(); }

// Also true for indexes past the end, which EndsClause relies on: with 5 words both 4 and 5 give
// true.
bool TCustomWypowiedzenie::IsLastWord(int I) { return I + 1 >= Words().WordCount(); }

// A missing word answers false, here and in the similar tests below. The Skip loops depend on that
// to stop at either end of the list.
bool TCustomWypowiedzenie::ClassIn(int I, const TWordClassSet& Classes) {
  TCustomWypSlowo* const word = Words().WordOrNull(I);
  return word && Classes.Contains(word->ClassCode);
}

bool TCustomWypowiedzenie::ClassIs(int I, int C) {
  TCustomWypSlowo* const word = Words().WordOrNull(I);
  return word && word->ClassCode == C;
}

// Looks at SavedClass, which SetClass does not touch, so the answer can differ from that of
// ClassIn after a word has been reclassified.
bool TCustomWypowiedzenie::SavedClassIn(int I, const TWordClassSet& Classes) {
  TCustomWypSlowo* const word = Words().WordOrNull(I);
  return word && Classes.Contains(word->SavedClass);
}

bool TCustomWypowiedzenie::SavedClassIs(int I, int C) {
  TCustomWypSlowo* const word = Words().WordOrNull(I);
  return word && word->SavedClass == C;
}

// Compares InitialClass, not the current ClassCode; a later SetClass does not change the answer.
bool TCustomWypowiedzenie::VerbScanClassIs(int I, int C) {
  TCustomWypSlowo* const word = Words().WordOrNull(I);
  return word && word->InitialClass == C;
}

bool TCustomWypowiedzenie::PartOfSpeechIn(int I, TPartOfSpeechSet Mask) {
  TCustomWypSlowo* const word = Words().WordOrNull(I);
  return word && (PartOfSpeechBit(word->PartOfSpeech) & Mask) != 0;
}

bool TCustomWypowiedzenie::PartOfSpeechIs(int I, int P) {
  TCustomWypSlowo* const word = Words().WordOrNull(I);
  return word && word->PartOfSpeech == P;
}

// Asks what the word's class could be in the source language, whereas PartOfSpeechIn asks what has
// been chosen for the word.
bool TCustomWypowiedzenie::MayBePartOfSpeechIn(int I, TPartOfSpeechSet Mask) {
  if (!IsWordIndex(I)) return false;
  TCustomWypSlowa& words = Words();
  const int code = words.GetWord(I).ClassCode;
  // ClassCode may hold values such as -1 that are no class, so it is checked before the cast to
  // the enumeration.
  if (!TWordClassSet::IsValid(code)) return false;
  return (PartsOfSpeechOfClass(static_cast<TWordClass>(code), words.Context.SourceLang) & Mask) !=
         0;
}

bool TCustomWypowiedzenie::MayBePartOfSpeech(int I, int P) {
  // The range is tested before the cast to unsigned, which would turn -1 into a huge bit number.
  return P >= 0 && P <= 31 && MayBePartOfSpeechIn(I, PartOfSpeechBit(static_cast<unsigned>(P)));
}

bool TCustomWypowiedzenie::FormInList(int I, std::string_view List, bool IgnoreCase,
                                      bool StripDigits) {
  TCustomWypSlowo* const word = Words().WordOrNull(I);
  return word && word->FormInList(List, IgnoreCase, StripDigits);
}

bool TCustomWypowiedzenie::ClassInExceptForms(int I, const TWordClassSet& Classes,
                                              std::string_view List, bool IgnoreCase,
                                              bool StripDigits) {
  // The class test comes first because it is the cheaper one. It also keeps a missing word from
  // passing through the negated form test.
  return ClassIn(I, Classes) && !FormInList(I, List, IgnoreCase, StripDigits);
}

// With StripDigits the early length test is skipped, since a form longer than Word can still equal
// it once digits are dropped.
bool TCustomWypowiedzenie::FormIs(int I, std::string_view Word, bool IgnoreCase,
                                  bool StripDigits) {
  TCustomWypSlowo* const word = Words().WordOrNull(I);
  // Asked of every word by long chains of rules: a longer form is never the
  // word (IsTagWord), known without the calls.
  if (!word || (!StripDigits && word->Form.size() > Word.size())) return false;
  return word->FormEquals(Word, IgnoreCase, StripDigits);
}

bool TCustomWypowiedzenie::FormPartInList(int I, std::string_view List, bool IgnoreCase,
                                          bool StripDigits) {
  TCustomWypSlowo* const word = Words().WordOrNull(I);
  return word && word->FormHasTagWord(List, IgnoreCase, StripDigits);
}

bool TCustomWypowiedzenie::FirstFormPartInList(int I, std::string_view List, bool IgnoreCase,
                                               bool StripDigits) {
  if (!IsWordIndex(I)) return false;
  // Trimmed first, because a leading blank would make the part before the first blank empty.
  const std::string_view form = TrimmedView(Words().GetWord(I).Form);
  // For "New York" this looks up "New". Without a blank, find gives npos and substr keeps the
  // whole form.
  return IsInTagList(form.substr(0, form.find(' ')), List, IgnoreCase, StripDigits);
}

bool TCustomWypowiedzenie::PhraseInList(int I, int N, std::string_view List) {
  if (!IsWordIndex(I)) return false;
  TCustomWypSlowa& words = Words();
  // A position past the last word counts as an empty form, so the phrase may run over the end
  // without reading outside the list.
  const auto formAt = [&words](int J) -> std::string_view {
    const TCustomWypSlowo* word = words.WordOrNull(J);
    return word ? std::string_view(word->Form) : std::string_view();
  };
  // "<" + phrase + ">" compared in place at every "<" of the list.
  const auto phraseAt = [&](std::size_t p) {
    for (int k = 0; k < N; ++k) {
      if (k > 0) {
        // Exactly one blank has to separate two forms. The test also keeps p from passing the end
        // of List, where substr would throw.
        if (p >= List.size() || List[p] != ' ') return false;
        ++p;
      }
      const std::string_view form = formAt(I + k);
      // Near the end of List substr gives a shorter piece, which then differs from the form.
      if (List.substr(p, form.size()) != form) return false;
      p += form.size();
    }
    // Without the closing bracket, "as well" would also be found at the start of "<as well as>".
    return p < List.size() && List[p] == '>';
  };
  for (std::size_t at = List.find('<'); at != std::string_view::npos; at = List.find('<', at + 1))
    if (phraseAt(at + 1)) return true;
  return false;
}

bool TCustomWypowiedzenie::FormsAre(int I, std::span<const std::string_view> Forms) {
  if (!IsWordIndex(I)) return false;
  TCustomWypSlowa& words = Words();
  for (std::size_t k = 0; k < Forms.size(); ++k) {
    const int j = I + static_cast<int>(k);
    if (!IsWordIndex(j) ||
        !SameWordLang(words.GetWord(j).Form, Forms[k], words.Context.SourceLang, false, false))
      return false;
  }
  return true;
}

bool TCustomWypowiedzenie::LemmaInList(int I, std::string_view List) {
  TCustomWypSlowo* const word = Words().WordOrNull(I);
  return word && IsInTagList(word->Lemma, List);
}

bool TCustomWypowiedzenie::LemmaIs(int I, std::string_view Word) {
  if (!IsWordIndex(I)) return false;
  TCustomWypSlowa& words = Words();
  return SameWordLang(words.GetWord(I).Lemma, Word, words.Context.SourceLang, false, false);
}

bool TCustomWypowiedzenie::LemmaInCategory(int I, std::string_view Category) {
  TCustomWypSlowo* const word = Words().WordOrNull(I);
  return word && CategoryDictionary().IsInCategory(word->Lemma, Category);
}

// The text between two words may be stored after the left one or before the right one, so both are
// searched. They are searched separately: a Text that begins in one and ends in the other is not
// found.
bool TCustomWypowiedzenie::TextBeforeContains(int I, std::string_view Text) {
  TCustomWypSlowa& words = Words();
  return words.GetSurroundings(I).Before.find(Text) != std::string::npos ||
         words.GetSurroundings(I - 1).After.find(Text) != std::string::npos;
}

// The mirror of TextBeforeContains: what follows word I, then what precedes the next word.
bool TCustomWypowiedzenie::TextAfterContains(int I, std::string_view Text) {
  TCustomWypSlowa& words = Words();
  return words.GetSurroundings(I).After.find(Text) != std::string::npos ||
         words.GetSurroundings(I + 1).Before.find(Text) != std::string::npos;
}

bool TCustomWypowiedzenie::TrailingTextContains(std::string_view Text) {
  TCustomWypSlowa& words = Words();
  if (words.TrailingText.find(Text) != std::string::npos) return true;
  // With no words last is -1, and only TrailingText has been searched.
  const int last = words.WordCount() - 1;
  return last >= 0 && words.GetSurroundings(last).After.find(Text) != std::string::npos;
}

bool TCustomWypowiedzenie::HasFeature(int I, int N) {
  TCustomWypSlowo* const word = Words().WordOrNull(I);
  return word && word->HasFeature(N);
}

bool TCustomWypowiedzenie::HasAllFeatures(int I, const TWordFeatureSet& Set) {
  TCustomWypSlowo* const word = Words().WordOrNull(I);
  return word && word->HasAllFeatures(Set);
}

bool TCustomWypowiedzenie::HasAnyFeature(int I, const TWordFeatureSet& Set) {
  TCustomWypSlowo* const word = Words().WordOrNull(I);
  return word && word->HasAnyFeature(Set);
}

bool TCustomWypowiedzenie::IsCompoundPart(int I) { return HasFeature(I, kFeatSplitPart); }

bool TCustomWypowiedzenie::IsCompoundStart(int I) { return HasFeature(I, kFeatFirstCompoundPart); }

// A word that is no compound part is its own end. Example: if words 3 to 5 are parts and 5 has the
// last-part mark, the result for 3, 4 or 5 is 5.
int TCustomWypowiedzenie::CompoundEnd(int I) {
  if (!IsCompoundPart(I)) return I;
  // The walk also stops at the end of the list, because IsCompoundPart is false for a missing
  // word.
  int c = I;
  // The next compound's first part stops the walk even without a last-part mark.
  while (!HasFeature(c, kFeatLastCompoundPart) && IsCompoundPart(c + 1) &&
         !IsCompoundStart(c + 1))
    ++c;
  return c;
}

int TCustomWypowiedzenie::SkipPartsOfSpeech(int I, TPartOfSpeechSet Mask, bool Backward) {
  while (PartOfSpeechIn(I, Mask)) I += StepOf(Backward);
  return I;
}

int TCustomWypowiedzenie::SkipClasses(int I, const TWordClassSet& Classes, bool Backward) {
  while (ClassIn(I, Classes)) I += StepOf(Backward);
  return I;
}

// Case and digits are treated by FormInList's default arguments; unlike ScanToFormInList, the
// caller cannot choose them.
int TCustomWypowiedzenie::SkipFormsInList(int I, std::string_view List, bool Backward) {
  while (FormInList(I, List)) I += StepOf(Backward);
  return I;
}

// The Scan loops need their own IsWordIndex test: the negated condition is true outside the list,
// so without it they would run on past the end. When nothing matches, the result is the word count
// or -1, as for the Skip functions.
int TCustomWypowiedzenie::ScanToPartOfSpeech(int I, TPartOfSpeechSet Mask, bool Backward) {
  while (IsWordIndex(I) && !PartOfSpeechIn(I, Mask)) I += StepOf(Backward);
  return I;
}

int TCustomWypowiedzenie::ScanToClass(int I, const TWordClassSet& Classes, bool Backward) {
  while (IsWordIndex(I) && !ClassIn(I, Classes)) I += StepOf(Backward);
  return I;
}

int TCustomWypowiedzenie::ScanToFormInList(int I, std::string_view List, bool IgnoreCase,
                                           bool StripDigits, bool Backward) {
  while (IsWordIndex(I) && !FormInList(I, List, IgnoreCase, StripDigits)) I += StepOf(Backward);
  return I;
}

int TCustomWypowiedzenie::ScanToLemmaInList(int I, std::string_view List, bool Backward) {
  while (IsWordIndex(I) && !LemmaInList(I, List)) I += StepOf(Backward);
  return I;
}

int TCustomWypowiedzenie::FindFormInListBetween(int First, int Last, std::string_view List,
                                                bool IgnoreCase, bool StripDigits) {
  // Both bounds are inclusive and are cut to the list, so First may be negative and Last may
  // exceed the last word.
  if (Last < First) return -1;
  // Words outside the list have no form to find.
  const int last = std::min(Last, Words().WordCount() - 1);
  for (int i = std::max(First, 0); i <= last; ++i)
    if (FormInList(i, List, IgnoreCase, StripDigits)) return i;
  return -1;
}

int TCustomWypowiedzenie::FindFormInList(std::string_view List, bool IgnoreCase,
                                         bool StripDigits) {
  // For an empty list the range is 0 to -1, which FindFormInListBetween answers with -1.
  return FindFormInListBetween(0, Words().WordCount() - 1, List, IgnoreCase, StripDigits);
}

int TCustomWypowiedzenie::FindFormInListInClause(int I, std::string_view List, bool IgnoreCase,
                                                 bool StripDigits) {
  int first, last;
  GetClauseBounds(I, first, last);
  if (first < 0) return -1;
  return FindFormInListBetween(first, last, List, IgnoreCase, StripDigits);
}

bool TCustomWypowiedzenie::StartsClause(int I) {
  // Index 0 starts a clause without needing the mark, and this holds even when the list is empty,
  // as it is tested before IsWordIndex.
  return I == 0 || (IsWordIndex(I) && Words().GetWord(I).HasFeature(kClauseStartFeature));
}

bool TCustomWypowiedzenie::EndsClause(int I) {
  // IsLastWord of the next word: the second-to-last word ends its clause too.
  if (!IsWordIndex(I)) return false;
  // IsLastWord is asked first, so GetWord is not reached with an index past the end. With 5 words
  // this is true for 3 and 4 whatever their marks, while ClauseEndOf(3) is 4 unless word 4 starts
  // a clause; the two are not interchangeable.
  return IsLastWord(I + 1) || Words().GetWord(I + 1).HasFeature(kClauseStartFeature);
}

void TCustomWypowiedzenie::GetClauseBounds(int I, int& First, int& Last) {
  if (!IsWordIndex(I)) {
    // Callers recognise an index outside the list by First being negative.
    First = Last = -1;
    return;
  }
  TCustomWypSlowa& words = Words();
  First = I;
  while (First > 0 && !words.GetWord(First).HasFeature(kClauseStartFeature)) --First;
  Last = I;
  // Looks one word ahead, so that the word carrying the next mark stays out of this clause.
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

// Begins with the whole clause and only ever shortens Last; First stays the clause start. Example:
// I = 2, clause 0 to 9, another subject at 7 and a predicate at 5: the subject cut gives 6, the
// predicate cut then 5. With the predicate at 8, Last stays 6.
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
        // The other subject is left out of the element, whereas the predicate found below is kept
        // as its last word.
        Last = j - 1;
        break;
      }
    }
  }
  if (CutAtPredicate) {
    // Runs up to the Last already shortened by the subject cut, so a predicate beyond the next
    // subject is not considered.
    for (int k = I + 1; k < Last; ++k)
      if (IsPredicateWord(k)) {
        Last = k;
        break;
      }
  }
}

bool TCustomWypowiedzenie::InGroup(int I) { return GroupOfWord(Words(), I) != nullptr; }

bool TCustomWypowiedzenie::InVerbGroup(int I) {
  TCustomWypGrupa* group = GroupOfWord(Words(), I);
  return group && group->GroupType == 1;
}

bool TCustomWypowiedzenie::InNounGroup(int I) { return NounGroupOfWord(Words(), I) != nullptr; }

bool TCustomWypowiedzenie::InPlainNounGroup(int I) {
  TCustomWypGrupa* group = NounGroupOfWord(Words(), I);
  return group && !group->IsPrepositional();
}

bool TCustomWypowiedzenie::InPrepositionalGroup(int I) {
  TCustomWypGrupa* group = NounGroupOfWord(Words(), I);
  return group && group->IsPrepositional();
}

// The preposition is tested as the word before the group, so one at the end of the list gives
// false.
bool TCustomWypowiedzenie::IsGroupPreposition(int I) {
  return PartOfSpeechIs(I, kPosPreposition) && InPrepositionalGroup(I + 1);
}

// A word in no group stands for itself here and in GroupEndOf, so the result can be used as a
// bound without a check. IsGroupStart and IsGroupEnd, in contrast, are false for such a word.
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

// Needs a real group of one word; a word without a group gives false.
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

// G is the number of a group, not the index of a word as in the queries that take I.
bool TCustomWypowiedzenie::IsGroupNumber(int G) { return G >= 0 && G < Words().GroupCount(); }

bool TCustomWypowiedzenie::GroupNumberHasFlags(int G, const TGroupFlagSet& Flags) {
  // All the flags asked for must be set. An empty set is therefore true for any existing group.
  return IsGroupNumber(G) && (Words().GetGroup(G).Flags & Flags) == Flags;
}

bool TCustomWypowiedzenie::GroupHasFlags(int I, const TGroupFlagSet& Flags) {
  TCustomWypSlowo* const word = Words().WordOrNull(I);
  // A word without a group passes a negative number, which IsGroupNumber refuses.
  return word && GroupNumberHasFlags(word->GetGroup().GetIndex(), Flags);
}

bool TCustomWypowiedzenie::GroupHasFlag(int I, int F) {
  TGroupFlagSet flags;
  flags.Add(F);
  return GroupHasFlags(I, flags);
}

// CaseCodes and Cases are both strings of one-character codes, and one code in common is enough.
// With CaseCodes "24" and Cases "4" the result is true, but false with FirstOnly, which leaves
// just "2".
bool TCustomWypowiedzenie::GroupCaseIn(int I, std::string_view Cases, bool FirstOnly) {
  TCustomWypGrupa* group = NounGroupOfWord(Words(), I);
  if (!group) return false;
  std::string_view codes = group->CaseCodes;
  if (FirstOnly) codes = codes.substr(0, 1);
  return codes.find_first_of(Cases) != std::string_view::npos;
}

bool TCustomWypowiedzenie::GroupCaseAndGenderIn(int I, std::string_view Cases,
                                                const TCharSet& Genders) {
  // Goes first because it also proves that the word exists and has a noun group, which the next
  // line takes for granted.
  if (!GroupCaseIn(I, Cases)) return false;
  const int gender = Words().GetWord(I).GetGroup().Gender;
  // An unset gender is negative; cast unchecked, -1 would become character 255 and could match a
  // member of the set.
  return gender >= 0 && gender < 256 && Genders.Contains(static_cast<unsigned char>(gender));
}

bool TCustomWypowiedzenie::GroupCaseInGenderUnset(int I, std::string_view Cases) {
  return GroupCaseIn(I, Cases) && Words().GetWord(I).GetGroup().Gender < 0;
}

// Gives the first word of the nearest group that fits, or -1. An empty Types or Kinds accepts any
// value. Example: groups 2 to 4 of type 1 and 6 to 8 of type 0; from word 2 forward with type 0
// wanted, the search jumps to 5, steps to 6 and gives 6. Backward from 9 it meets the group at 8
// and also gives 6.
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
    // The first fitting group decides. If it starts outside the clause the result is -1 and the
    // search does not go on, even if some of its words lie inside.
    return group->FirstWord >= first && group->FirstWord <= last ? group->FirstWord : -1;
  }
}

int TCustomWypowiedzenie::FindGroupEitherSide(int I, const TGroupTypeSet& Types,
                                              const TGroupKindSet& Kinds, bool Backward,
                                              bool SkipOwnGroup) {
  // The side opposite to Backward is tried first: with Backward false the search goes towards the
  // start of the list, then towards its end. Both searches keep to the clause of I.
  const int found = FindGroup(I, Types, Kinds, !Backward, true, SkipOwnGroup);
  // Compared with 0 because word 0 is a valid result.
  return found >= 0 ? found : FindGroup(I, Types, Kinds, Backward, true, SkipOwnGroup);
}

}  // namespace zendra
