#include "foundation/keyboard_modifiers.h"

namespace zendra {

std::uint8_t ShiftStateToModifiers(std::uint8_t Shift) {
  std::uint8_t modifiers = 0;
  if (Shift & kShiftStateShift) modifiers |= MOD_SHIFT;
  if (Shift & kShiftStateAlt) modifiers |= MOD_ALT;
  if (Shift & kShiftStateCtrl) modifiers |= MOD_CONTROL;
  return modifiers;
}

std::uint8_t ModifiersToShiftState(std::uint8_t Modifiers) {
  std::uint8_t shift = 0;
  if (Modifiers & MOD_ALT) shift |= kShiftStateAlt;
  if (Modifiers & MOD_CONTROL) shift |= kShiftStateCtrl;
  if (Modifiers & MOD_SHIFT) shift |= kShiftStateShift;
  return shift;
}

std::uint8_t ShiftStateOfKeys(bool ShiftHeld, bool AltHeld, bool CtrlHeld, bool CapsLockOn) {
  std::uint8_t shift = 0;
  if (CtrlHeld) shift |= kShiftStateCtrl;
  if (AltHeld) shift |= kShiftStateAlt;
  if (ShiftHeld != CapsLockOn) shift |= kShiftStateShift;
  return shift;
}

std::string_view KeyboardLayoutNames(TLangIndex Lang) {
  switch (Lang) {
    case kLangFrench:
      return "0000040c";
    case kLangItalian:
      return "00000410";
    case kLangSpanish:
      return "0000040a";
    case kLangRussian:
      return "00000419";
    default:
      return "00000415";
  }
}

THKL LoadLanguageKeyboardLayout(TLangIndex /*Lang*/) { return 0; }

THKL CurrentKeyboardLayout() { return 0; }

}  // namespace zendra
