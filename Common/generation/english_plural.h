// The plural of an English noun or noun phrase.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace zendra {

enum TEnglishNounSlot : int {
  kNounSingular = 0,
  kNounPlural = 1,
  kNounPlural2 = 2,  // second plural (pianoes beside pianos)
};
inline constexpr int kEnglishNounSlotCount = 3;

using TEnglishNounForms = std::array<std::string, kEnglishNounSlotCount>;

inline constexpr std::array<std::string_view, kEnglishNounSlotCount> kEnglishNounSlotNames = {
    "singular", "plural", "plural2"};

// The -es form of a word in -z, shared by the plural and the third person:
// fizzes, waltzes, topazes, and with the z after the short vowel of one
// syllable doubled, whizzes, quizzes. "" for a word that does not end in z.
std::string FormOfFinalZ(std::string_view word);

// Clears the forms and fills them. The plural is empty for a noun that has
// none (class codes 2, N, 32; statistics, regulations, euro; abbreviations
// ending in '.'; phrases beginning "a "). Class code 10 is a noun whose plural
// equals the singular. In a phrase the word before the first preposition
// ("man of war"), else the last word ("fire engine"), takes the plural; so
// does the head of a hyphenated compound ("looker-on": lookers-on). A
// noun in -o that the irregular table does not list takes -os, with -oes as
// the second plural.
void EnglishPlural(std::string_view noun, TEnglishNounForms& forms, std::string_view code);

}  // namespace zendra
