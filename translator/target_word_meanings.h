// A dictionary meaning put into the grammatical form of a target word, from
// the output state its word link carries (utterance/output_state.h).
#pragma once

#include <string>

#include "foundation/lang_types.h"
#include "foundation/segment_tracker.h"

namespace zendra {

class TTransSlownikZnaczenie;

// Text := the meaning in the form of WordState, trimmed. A Polish target
// inflects each equivalent ("word *code") with the link's values and joins
// the forms by blanks; an English one puts the meaning's words into the
// English form of the link's values.
void MeaningText(const TTransSlownikZnaczenie& Meaning, const TSledzForma& WordState,
                 TLangIndex Target, std::string& Text);

}  // namespace zendra
