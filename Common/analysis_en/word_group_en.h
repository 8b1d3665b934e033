// TWypGrupaEn: a word group of an English utterance. It adds the person and
// number of the group's subject to the base group; the English word list
// creates it through the base constructor.
#pragma once

#include "utterance/word_group.h"

namespace zendra {

class TWypSlowoEn;

class TWypGrupaEn : public TCustomWypGrupa {
 public:
  using TCustomWypGrupa::TCustomWypGrupa;

  // Person and number of a subject group: 1..3 singular, 4..6 plural, the
  // pronoun passes set it ("I" 1, singular "you" 2, "he" 3, "we" 4, "they"
  // and plural nouns 6); 0 until one does. Traced "subjectum".
  int Subjectum = 0;

  // --- Virtual operations, in slot order ---
  // Kinds 4, 5, 10; kinds 11 and 20 right after "of"; a coordinated
  // continuation (12, 21) when the group it continues is one of those.
  bool IsPrepositional() override;
  // Kinds 6, 9, 10, 25, 33.
  bool IsSubject() override;

  // The word FirstWord + K of the list.
  TWypSlowoEn& WordAt(int K);

  void ResetToDefaults() override;
};

}  // namespace zendra
