// The rule passes of the English analysis in the order the driver runs them:
// one constant table of {step, name, member}. A pass is a member of the
// utterance without arguments; four passes run at more than one step.
#pragma once

#include <array>

#include "utterance/pass_rows.h"

namespace zendra {

class TWypowiedzenieEn;

using TPassRow = TPassRowOf<TWypowiedzenieEn>;

inline constexpr int kEnglishPassCount = 87;

// Row k - 1 is step k.
extern const std::array<TPassRow, kEnglishPassCount> kEnglishPasses;

}  // namespace zendra
