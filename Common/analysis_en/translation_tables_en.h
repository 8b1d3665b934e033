// The fixed Polish equivalents an English word may take instead of its
// dictionary senses, and the code lists the sub-record choice reads. The
// Polish texts are in the engine's code page.
#pragma once

#include <array>
#include <string_view>

#include "foundation/text_literal.h"
#include "foundation/word_classes.h"
#include "utterance/polish_prepositions.h"

namespace zendra {

// --- Sub-record codes ---
// The part of speech of an English sub-record code; a code that cannot be
// read is a noun's.
inline TPartOfSpeech SubrecordPartOfSpeech(std::string_view Code) {
  return PartOfSpeechOfCode(Code, kLangEnglish, false, false);
}
// Derived and internal sub-records, never chosen for their own sake (the
// repeated items are harmless in a tag list).
inline constexpr std::string_view kDerivedSubrecordCodes =
    "<=><\xA5><31><32><306><307><36><37><371><38><391><392><395><34><341><35><350><351><352>"
    "<353><356><3V><91><92><93><94><95><96><391><392><395>";
// The forms that take the auxiliary sub-record "88" while they may be verbs.
inline constexpr std::string_view kAuxiliaryForms =
    "<be><am><is><are><was><were><been><being><have><has><had><having><do><does><did><doing>"
    "<will><would><shall><should><can><can't><cannot><could><may><might><used><dare><must>"
    "<ought><need>";

// --- Forms of address, by the setting ZaimekYou 0..7 ---
struct TAddressForm {
  std::string_view Singular;
  std::string_view Plural;  // a "you" with feature 7
  std::string_view Your;    // target word with its code, or a fixed form
  // The agreement person (2 "ty", 5 "wy", 3 and 6 the polite third
  // persons), gender and number a "you" group gets, singular and plural.
  int Person;
  int Gender;
  int Number;
  int PluralPerson;
  int PluralGender;
};
inline constexpr std::array<TAddressForm, 8> kAddressForms{{
    {"ty", "wy", "twój *96"_cp1250, 2, 0, 1, 5, 0},
    {"ty", "wy", "twój *96"_cp1250, 2, 3, 1, 5, 3},
    {"wy", "wy", "wasz *96", 5, 0, 2, 5, 0},
    {"Pan", "Panowie", "Pański *8"_cp1250, 3, 0, 1, 6, 0},
    {"Pani", "Panie", "Pani", 3, 3, 1, 6, 3},
    {"Panowie", "Panowie", "Panów"_cp1250, 6, 0, 2, 6, 0},
    {"Panie", "Panie", "Pań"_cp1250, 6, 3, 2, 6, 3},
    {"Państwo"_cp1250, "Państwo"_cp1250, "Państwa"_cp1250, 6, 0, 2, 6, 0},
}};
inline constexpr std::string_view kYouForms = "<you><you1><you2><thou>";
inline constexpr std::string_view kTheseThoseForms = "<these><those>";
inline constexpr std::string_view kYourForms = "<your><yours><thy><thine>";
// "your" whose possessor is the clause's subject.
inline constexpr std::string_view kReflexivePossessive = "swój *96"_cp1250;

struct TEnglishPolishPair {
  std::string_view English;
  std::string_view Polish;
};

// Object pronouns: the Polish lemma the generator declines.
inline constexpr std::string_view kObjectPronounForms =
    "<me><you2><thee><him><her2><it2><us><them><whom>";
inline constexpr std::array<TEnglishPolishPair, 9> kObjectPronouns{{
    {"me", "ja *90"},
    {"you2", "ty *90"},
    {"thee", "ty *90"},
    {"him", "on *90"},
    {"her2", "ona *90"},
    {"it2", "to *90"},
    {"us", "my *90"},
    {"them", "oni *90"},
    {"whom", "kto *90"},
}};

// Number words read as ordinals (feature 52). The list is kept as the rules
// were written: "twelve" is not in it, its cardinal sense turns ordinal in
// the target form.
inline constexpr std::string_view kOrdinalNumberWords =
    "<one><two><three><four><five><six><seven><eight><nine><ten><eleven>><twelf>";
inline constexpr std::array<TEnglishPolishPair, 12> kOrdinalAdjectives{{
    {"one", "pierwszy *8"},
    {"two", "drugi *8"},
    {"three", "trzeci *8"},
    {"four", "czwarty *8"},
    {"five", "piąty *8"_cp1250},
    {"six", "szósty *8"_cp1250},
    {"seven", "siódmy *8"_cp1250},
    {"eight", "ósmy *8"_cp1250},
    {"nine", "dziewiąty *8"_cp1250},
    {"ten", "dziesiąty *8"_cp1250},
    {"eleven", "jedenasty *8"},
    {"twelf", "dwunasty *8"},
}};

// --- Derivations ---
inline constexpr std::string_view kReflexiveWord = "się"_cp1250;
// An adjective becomes its feminine abstract noun: wysoki, wysokość.
inline constexpr std::string_view kNessNounRules =
    "ki=kość,li=lość,gi=gość,i=ość,y=ość,=ość"_cp1250;
// Put before a "-ness" noun that is no adjective.
inline constexpr std::string_view kBeingNoun = "bycie *3";
// The English prefix "over-".
inline constexpr std::string_view kExcessiveAdjective = "nadmierny *8";
// A candidate whose last word starts with one of these is a prepositional
// phrase (flag bit 0).
// (kPolishPrepositions, utterance/polish_prepositions.h.)
inline constexpr int kPrepositionalCandidateFlag = 1;

// The table rows; ZaimekYou out of 0..7 is taken as the nearest end.
std::string_view AddressFormOfYou(int ZaimekYou, bool Plural);
std::string_view AddressFormOfYour(int ZaimekYou);
const TAddressForm& AddressOfYou(int ZaimekYou);
// Empty when the form is not in the table.
std::string_view ObjectPronounTarget(std::string_view Form);
std::string_view OrdinalTarget(std::string_view Form);

}  // namespace zendra
