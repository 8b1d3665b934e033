// The rule passes of the Polish analysis in the order the driver runs them:
// one constant table of {step, name, member}. Two passes run at two steps
// each (MarkImpersonalPredicatives at 18 and 55, MarkVerbTransitivity at 36
// and 42); row 3 is followed by row 4 without a stop test between them.
#pragma once

#include <array>

#include "utterance/pass_rows.h"

namespace zendra {

class TWypowiedzeniePl;

using TPassRowPl = TPassRowOf<TWypowiedzeniePl>;

inline constexpr int kPolishPassCount = 77;

// Row k - 1 is step k.
extern const std::array<TPassRowPl, kPolishPassCount> kPolishPasses;

}  // namespace zendra
