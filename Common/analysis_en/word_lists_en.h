// Word lists and class tables that several English rule passes share; tag
// lists are compared exactly.
#pragma once

#include <string_view>

#include "utterance/word_class_set.h"

namespace zendra {

// The auxiliaries and modals that count as a verb of a clause and that end
// a nominal group.
inline constexpr std::string_view kAuxiliaryAndModalForms =
    "<am><is><are><was><were><been><have><has><had><do><does><did><will><would><shall>"
    "<should><can><cannot><could><may><might><used><dare><must><must2><ought><need>";
// The subject pronouns a verb follows.
inline constexpr std::string_view kSubjectPronounForms = "<I><we><he><she><they><you1><thou><it1>";
// The relative words, as the relative-pronoun pass leaves them.
inline constexpr std::string_view kRelativeForms =
    "<that3><that5><who><whom><who1><whom1><what><which><RELAT1><RELAT1co><RELAT1kto><RELAT2>";
// The markers of an infinitive.
inline constexpr std::string_view kInfinitiveMarkerForms = "<to><in order to><as to><so as to>";
// The forms of "have" and "be" that operate a verb group.
inline constexpr std::string_view kHaveForms = "<have><has><had><had4><having>";
inline constexpr std::string_view kBeForms = "<be><am><is><are><was><were><been><being>";

// Verb classes a participle can carry (its own, and the combined classes
// whose verb reading is one).
inline constexpr TWordClassSet kParticipleClasses = {11, 12, 13, 14, 51, 53, 56, 57};

// Verb values of a word (PersonNumber, Tense, Aspect) the verb passes write.
inline constexpr int kPersonNumberAny = 123456;
inline constexpr int kPersonNumberNotThird = 12456;
inline constexpr int kPersonNumberAfterModal = 7;
inline constexpr int kPersonNumberAfterTo = 8;
inline constexpr int kTensePresent = 1;
inline constexpr int kTensePast = 2;
inline constexpr int kTenseFuture = 3;
inline constexpr int kTenseConditional = 4;
inline constexpr int kTenseCouldMight = 6;
inline constexpr int kTenseImperative = 7;
inline constexpr int kTensePerfectInfinitive = 8;
inline constexpr int kTenseInfinitive = 9;
inline constexpr int kAspectSimple = 1;
inline constexpr int kAspectContinuous = 2;
inline constexpr int kAspectPerfect = 3;
inline constexpr int kAspectPerfectContinuous = 4;

// The combined noun-or-verb classes that narrow to one non-verb class.
inline constexpr TWordClassSet kCombinedNounVerbClasses = {4, 5, 6, 9, 23, 24, 26};
// The non-verb class of a combined noun-or-verb class (4 -> 1, 5 -> 2, 6 -> 3,
// 9 -> 8, 23 -> 21, 24 -> 22, 26 -> 25); any other class comes back as it is.
constexpr int NounReadingOfCombinedClass(int Class) {
  switch (Class) {
    case 4: return 1;
    case 5: return 2;
    case 6: return 3;
    case 9: return 8;
    case 23: return 21;
    case 24: return 22;
    case 26: return 25;
    default: return Class;
  }
}

}  // namespace zendra
