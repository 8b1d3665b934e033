// TWypGrupaPl: a word group of a Polish utterance. It answers what the base
// group leaves to the language: whether a preposition governs it and whether
// it is a subject group.
#pragma once

#include <cstdint>

#include "utterance/word_group.h"

namespace zendra {

class TWypGrupaPl : public TCustomWypGrupa {
 public:
  using TCustomWypGrupa::TCustomWypGrupa;

  // Traced after the kind of a subject group ("subjectum"); 0 when made.
  std::int32_t SubjectMark = 0;
  // A "rok" word was moved before the number of this group.
  bool YearMoved = false;

  // --- Virtual operations, in slot order ---
  // The word right before the group's first word is a preposition (part of
  // speech 5); the empty word before word 0 is not.
  bool IsPrepositional() override;
  // Kinds 6, 9, 10, 15, 31, 32, 34, 35 and 36.
  bool IsSubject() override;

  void ResetToDefaults() override;
};

}  // namespace zendra
