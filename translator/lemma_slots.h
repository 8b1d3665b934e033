// The windows' base-form guesses and phrase look-up, over the windows' own
// dictionary objects.
#pragma once

namespace zendra {

struct TMainWindowSlots;
struct TDictionaryWindowSlots;

// The longest headword phrase of the hot-key look-up, and the participle and
// Polish base-form guesses of a target word's meanings.
void ConnectLemmaGuesses(TMainWindowSlots& Slots);
// The diminutive headword search of the dictionary window.
void ConnectLemmaGuesses(TDictionaryWindowSlots& Slots);

}  // namespace zendra
