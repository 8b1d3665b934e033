// The choices of the add-word dialog as plain tables and functions: the
// parts of speech both sides offer, the gender rows of a side, the
// inflection classes of a Polish translation, the codes a choice writes, and
// the check that a typed word and translation come back from the user
// dictionary as typed. The dialog only shows what these give.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/lang_types.h"
#include "foundation/word_classes.h"

namespace zendra {

class TTransSlownikGlowny;

// One item of a part-of-speech box: the part of speech and its text number.
struct TPartOfSpeechChoice {
  TPartOfSpeech PartOfSpeech;
  int Text;
};

// Both boxes, in list order; the last is "I don't know" (13).
inline constexpr std::array<TPartOfSpeechChoice, 12> PartOfSpeechChoices = {{
    {kPosNoun, 655},
    {kPosVerb, 656},
    {kPosAdjective, 657},
    {kPosAdverb, 658},
    {kPosPronoun, 659},
    {kPosPreposition, 660},
    {kPosConjunction, 661},
    {kPosInterjection, 662},
    {kPosParticle, 676},
    {kPosNumeral, 677},
    {kPosMultiWord, 678},
    {kPosNone, 663},
}};

// One gender choice: Code is the dictionary code written for it, Name the
// text shown (engine text of Lang). GenderNumber travels with the row and is
// not read.
struct TSlowoRodzajInfo {
  TLangIndex Lang;
  TPartOfSpeech PartOfSpeech;
  std::int32_t GenderNumber;
  std::string_view Code;
  std::string_view Name;
};

// The Polish rows; English has none. (Rows of languages this product does
// not translate are not carried.)
extern const std::array<TSlowoRodzajInfo, 10> GenderChoices;

// One inflection-class choice of a translation: GenderCode is the gender
// code it belongs to, Code the class code written, Name a model word.
struct TSlowoOdmianaInfo {
  TLangIndex Lang;
  TPartOfSpeech PartOfSpeech;
  std::string_view GenderCode;
  std::string_view Code;
  std::string_view Name;
};

extern const std::array<TSlowoOdmianaInfo, 17> InflectionChoices;

// The name of the row that inflects nothing, always the last offered.
inline constexpr std::string_view kNoInflectionName = "(nie odmieniaj)";

// The part of speech of list index Index; no selection (or an index outside
// the list) counts as 13.
TPartOfSpeech PartOfSpeechOfChoice(int Index);
// The list index of a part of speech; 11 ("I don't know") for one the list
// lacks.
int ChoiceOfPartOfSpeech(TPartOfSpeech PartOfSpeech);

// The gender rows of a side: those of GenderChoices for Lang and
// PartOfSpeech, in table order.
std::vector<const TSlowoRodzajInfo*> GenderRowsFor(TLangIndex Lang, TPartOfSpeech PartOfSpeech);
// The inflection rows of a translation side: the rows of InflectionChoices
// for Lang, PartOfSpeech and GenderCode in table order, then always the row
// "(nie odmieniaj)" with an empty code.
std::vector<TSlowoOdmianaInfo> InflectionRowsFor(TLangIndex Lang, TPartOfSpeech PartOfSpeech,
                                                 std::string_view GenderCode);

// The code a side writes: the selected gender row's code, or without one
// (or with an empty one) the default code of the part of speech in Lang,
// which for 13 is empty.
std::string GenderCodeOfSide(const TSlowoRodzajInfo* Selected, TPartOfSpeech PartOfSpeech,
                             TLangIndex Lang);

// Why a word and its translation, trimmed, cannot go into Dictionary as
// typed: kLetterNotInCodePageText when a character has no byte in its
// side's code page, kReservedCharacterText when the entry line would not
// read back to the same headword and one translation of the same words
// (a separator or marker of the line notation); nullopt when both come
// back equal, or when either is empty.
inline constexpr int kLetterNotInCodePageText = 682;
inline constexpr int kReservedCharacterText = 683;
std::optional<int> TypedEntryProblem(std::u16string_view Word, std::u16string_view Translation,
                                     const TTransSlownikGlowny& Dictionary);

// Why a typed text, trimmed, cannot go into an 8-bit line of Lang as typed:
// kLetterNotInCodePageText when a character has no byte in Lang's code page,
// kReservedCharacterText when it holds a line break or a byte of Reserved
// (the separators of the line); nullopt otherwise, also when it is empty.
std::optional<int> TypedTextProblem(std::u16string_view Text, TLangIndex Lang,
                                    std::string_view Reserved);

// Outer blanks (and tabs) removed from a typed text.
std::u16string TrimTyped(std::u16string_view Text);

}  // namespace zendra
