// Sets of Polish source class codes that the rule passes test words against.
#pragma once

#include <initializer_list>

#include "utterance/word_class_set.h"

namespace zendra {

inline constexpr TWordClassSet kPlNounClasses =
    TWordClassSet::Range(1, 64) | TWordClassSet::Range(68, 75);
inline constexpr TWordClassSet kPlVerbalNounClasses = TWordClassSet::Range(181, 189);
// Nouns and verbal nouns: the words a nominal group is headed by.
inline constexpr TWordClassSet kPlNounOrVerbalNounClasses = kPlNounClasses | kPlVerbalNounClasses;
inline constexpr TWordClassSet kPlNounLikeClasses =
    kPlNounOrVerbalNounClasses | TWordClassSet{210, 216};
inline constexpr TWordClassSet kPlAdjectiveClasses = TWordClassSet::Range(77, 99);
inline constexpr TWordClassSet kPlNumeralClasses =
    TWordClassSet::Range(65, 67) | TWordClassSet{215} | TWordClassSet::Range(241, 249);
inline constexpr TWordClassSet kPlVerbClasses = TWordClassSet::Range(100, 149);
inline constexpr TWordClassSet kPlFiniteVerbClasses =
    TWordClassSet::Range(101, 141) | TWordClassSet{144, 146, 148, 149};
inline constexpr int kPlAdverbClass = 218;
inline constexpr int kPlPrepositionClass = 211;

// Value is one of the codes listed.
constexpr bool IsOneOf(int Value, std::initializer_list<int> Codes) {
  for (int code : Codes)
    if (code == Value) return true;
  return false;
}

}  // namespace zendra
