/*
 * Tells a group's role from its kind and from the word before it, looked up through the word list.
 */
#include "analysis_pl/word_group_pl.h"

#include "utterance/word_list.h"

namespace zendra {

bool TWypGrupaPl::IsPrepositional() {
  // On a Polish list this lookup also makes the preceding word the current one.
  return WordList != nullptr && WordList->GetWord(FirstWord - 1).PartOfSpeech == kPosPreposition;
}

bool TWypGrupaPl::IsSubject() {
  switch (Kind) {
    case 6:
    case 9:
    case 10:
    case 15:
    case 31:
    case 32:
    case 34:
    case 35:
    case 36:
      return true;
    default:
      return false;
  }
}

void TWypGrupaPl::ResetToDefaults() {
  TCustomWypGrupa::ResetToDefaults();
  SubjectMark = 0;
  YearMoved = false;
}

}  // namespace zendra
