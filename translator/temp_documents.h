// The unsaved documents of the two panes between runs: one RTF file per
// side in the per-user data folder, named by the working mode.
#pragma once

#include <QString>
#include <array>
#include <string_view>

#include "foundation/lang_types.h"

namespace zendra {

// Files of at most this many bytes are restored; larger ones are skipped.
inline constexpr int kMaxTempDocumentSize = 10485760;

// The source side's file, then the target side's: "topenpl.rtf" and
// "botenpl.rtf" in mode 1, "topplen.rtf" and "botplen.rtf" in mode 2; empty
// names in every other mode, which keeps no documents.
std::array<std::string_view, 2> TempDocumentNames(TWorkingMode Mode);
// The file of Side (0, 1) in the per-user data folder of the working mode
// now; empty in a mode without documents.
QString TempDocumentPath(int Side);

}  // namespace zendra
