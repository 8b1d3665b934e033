/*
 * Keeps the words' group pointers in step with the group's bounds: a bound setter releases the
 * words that drop out, claims the remaining range, and stores the new bound last because the
 * release needs the old one.
 */
#include "utterance/word_group.h"

#include <algorithm>

#include "utterance/word_list.h"

namespace zendra {

namespace {

// Gives the words From..To of List (those that exist) Group.
void AssignWords(TCustomWypSlowa* List, int From, int To, TCustomWypGrupa& Group) {
  if (!List) return;
  for (int i = std::max(From, 0); i <= To && i < List->WordCount(); ++i)
    List->WordOrNull(i)->SetGroup(&Group);
}

}  // namespace

TCustomWypGrupa::TCustomWypGrupa(TCustomWypSlowa* List) : WordList(List) {}

int TCustomWypGrupa::GetIndex() const { return WordList ? WordList->IndexOfGroup(this) : -1; }

void TCustomWypGrupa::SetFirstWord(int Index) {
  if (Index < 0) return;
  if (FirstWord >= 0 && FirstWord < Index && WordList)
    AssignWords(WordList, FirstWord, Index - 1, WordList->EmptyGroup());
  // In a new group LastWord is still -1, so nothing is claimed here: after SetFirstWord(4),
  // SetLastWord(6) claims words 4..6.
  AssignWords(WordList, Index, LastWord, *this);
  FirstWord = Index;
}

void TCustomWypGrupa::SetLastWord(int Index) {
  if (Index < 0) return;
  // With bounds 2..5 and Index 3, words 4..5 are released, then 2..3 claimed.
  if (LastWord > Index && WordList)
    AssignWords(WordList, Index + 1, LastWord, WordList->EmptyGroup());
  if (FirstWord >= 0 && FirstWord <= Index) AssignWords(WordList, FirstWord, Index, *this);
  LastWord = Index;
}

void TCustomWypGrupa::SetKind(std::uint8_t Value) {
  Kind = Value;
  if (OnChange) OnChange(*this);
}

}  // namespace zendra
