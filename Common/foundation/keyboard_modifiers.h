// Shift states, hot-key modifier flags and keyboard layouts.
//
// Shift-state bits (of key events and the keyboard): 1 Shift, 2 Alt, 4 Ctrl.
// Hot-key modifier flags (of hot-key registration): 1 Alt, 2 Ctrl, 4 Shift.
#pragma once

#include <cstdint>
#include <string_view>

#include "foundation/lang_types.h"

namespace zendra {

inline constexpr std::uint8_t kShiftStateShift = 1;
inline constexpr std::uint8_t kShiftStateAlt = 2;
inline constexpr std::uint8_t kShiftStateCtrl = 4;

inline constexpr std::uint8_t MOD_ALT = 1;
inline constexpr std::uint8_t MOD_CONTROL = 2;
inline constexpr std::uint8_t MOD_SHIFT = 4;

// Other bits are dropped.
std::uint8_t ShiftStateToModifiers(std::uint8_t Shift);
std::uint8_t ModifiersToShiftState(std::uint8_t Modifiers);

// The shift state the keyboard stands for: Ctrl 4 and Alt 2 when held, and
// Shift 1 when exactly one of Shift held and Caps Lock on is true.
std::uint8_t ShiftStateOfKeys(bool ShiftHeld, bool AltHeld, bool CtrlHeld, bool CapsLockOn);

// The keyboard layout of a language: "0000040c" French, "00000410" Italian,
// "0000040a" Spanish, "00000419" Russian, and the Polish layout "00000415"
// for every other language, Polish and English included.
std::string_view KeyboardLayoutNames(TLangIndex Lang);

// A loaded keyboard layout; 0 is none.
using THKL = std::uintptr_t;

// Would load and activate the language's layout. Layouts belong to the
// desktop session here and no program switches them, so this loads nothing
// and answers 0 (none), as a failed load does.
THKL LoadLanguageKeyboardLayout(TLangIndex Lang);
// The layout the interface thread types with; 0 (none) for the same reason.
THKL CurrentKeyboardLayout();

}  // namespace zendra
