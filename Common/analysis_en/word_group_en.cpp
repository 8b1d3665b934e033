#include "analysis_en/word_group_en.h"

#include "analysis_en/word_en.h"
#include "analysis_en/word_list_en.h"
#include "utterance/feature_catalogue.h"

namespace zendra {

namespace {

bool IsAfterOf(TCustomWypSlowa& List, const TCustomWypGrupa& Group) {
  return List.GetWord(Group.FirstWord - 1).Form == "of";
}

}  // namespace

bool TWypGrupaEn::IsPrepositional() {
  switch (Kind) {
    case 4:
    case 5:
    case 10:
      return true;
    case 11:
    case 20:
      return WordList && IsAfterOf(*WordList, *this);
    case 12:
    case 21:
      break;
    default:
      return false;
  }
  if (!WordList) return false;
  // A coordinated continuation: back over "and", "or" and "," to the group
  // it continues, as long as that is a continuation too. Each step lands
  // before the group reached, so the walk ends.
  TCustomWypGrupa* group = this;
  while (group->Kind == 12 || group->Kind == 21) {
    int i = group->FirstWord - 1;
    while (i >= 0 && WordList->GetWord(i).FormInList("<and><or><,>")) --i;
    if (i < 0 || i >= group->FirstWord) return false;
    TCustomWypGrupa& previous = WordList->GetWord(i).GetGroup();
    if (previous.GroupType == kGroupTypeNone || &previous == group) return false;
    group = &previous;
  }
  return (group->Kind == 11 || group->Kind == 20) && IsAfterOf(*WordList, *group);
}

bool TWypGrupaEn::IsSubject() {
  return Kind == 6 || Kind == 9 || Kind == 10 || Kind == 25 || Kind == 33;
}

TWypSlowoEn& TWypGrupaEn::WordAt(int K) {
  return static_cast<TWypSlowaEn&>(*WordList).GetWord(FirstWord + K);
}

void TWypGrupaEn::ResetToDefaults() {
  TCustomWypGrupa::ResetToDefaults();
  Subjectum = 0;
}

}  // namespace zendra
