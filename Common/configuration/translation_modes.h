// Translation modes (the option TrybPracy) and the sets of modes that the
// engine and the windows test.
//
// Codes 0..12 are the modes this product offers; 13..16 are test modes that
// it does not. A set is a 32-bit mask, bit n for mode n, so a code above 31
// is in no set.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "foundation/lang_types.h"

namespace zendra {

using TTranslationMode = std::uint8_t;

class TTranslationModeSet {
 public:
  constexpr TTranslationModeSet() = default;
  constexpr TTranslationModeSet(std::initializer_list<int> modes) {
    for (int m : modes) bits_ |= std::uint32_t{1} << m;
  }
  static constexpr TTranslationModeSet Range(int first, int last) {
    TTranslationModeSet s;
    for (int m = first; m <= last; ++m) s.bits_ |= std::uint32_t{1} << m;
    return s;
  }
  constexpr bool Contains(int mode) const {
    return mode >= 0 && mode <= 31 && ((bits_ >> mode) & 1u) != 0;
  }
  constexpr bool operator==(const TTranslationModeSet&) const = default;

 private:
  std::uint32_t bits_ = 0;
};

// The user picks translations in a dialog.
inline constexpr TTranslationModeSet ManualTranslationModes{2, 3, 4, 6, 7};
// The main window shows the automatic-mode image.
inline constexpr TTranslationModeSet AutomaticTranslationModes{0, 5, 13, 14, 15, 16};
// The output lists interpretations of the sentence instead of one translation.
inline constexpr TTranslationModeSet InterpretationModes{8, 9, 10, 11, 12};
inline constexpr TTranslationModeSet ProbableInterpretationModes{9, 10, 12};
inline constexpr TTranslationModeSet GrammarInterpretationModes{11, 12};
inline constexpr TTranslationModeSet SimplifiedTranslationModes{4, 7, 10, 12};
// The analysis skips its context passes.
inline constexpr TTranslationModeSet NonContextTranslationModes{5, 6, 7};

// The modes a product offers: 0..12 for this one, none for any other.
TTranslationModeSet AppTranslationModes(TAppId app);

// The interface text that names mode m is kTranslationModeTextBase + m.
inline constexpr int kTranslationModeTextBase = 713;

// One offered translation mode, named in the interface language.
struct TTrybRecord {
  TTranslationMode Mode = 0;
  std::string Name;
  std::u16string NameW;
};

}  // namespace zendra
