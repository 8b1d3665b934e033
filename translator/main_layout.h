// The arithmetic behind the main window's layout, bars, progress display
// and autosave, apart from the widgets. Each function sits in the file of
// the handlers that use it (main_layout.cpp, main_bars.cpp,
// main_progress.cpp, main_documents.cpp).
//
// Pane proportions are whole percentages of the parent's size, as the
// settings keep them (MainRatio, OknoWidthRatio, ... TransSlownikRatio).
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class QSplitter;

namespace zendra {

// However small its stored ratio or its parent, a pane keeps this size.
inline constexpr int kMinPaneSize = 30;
inline constexpr int kMinDictionaryPaneWidth = 50;

// max(round(Ratio * Total / 100), kMinPaneSize).
int PaneSize(int Ratio, int Total);
// The same with kMinDictionaryPaneWidth.
int DictionaryPaneWidth(int Ratio, int Total);
// round(Size * 100 / Total); none for a parent without size (the stored
// ratio stays).
std::optional<int> PaneRatio(int Size, int Total);
// Gives pane Index of a two-pane splitter Size pixels of Length (the length
// of the parent the splitter fills), and the other pane the rest. The
// parent's length counts, not the splitter's: after a rebuild the splitter
// has not been laid out yet.
void SizePane(QSplitter* Splitter, int Length, int Index, int Size);

// The name proposed for the target document of the source document
// SourceName: Suffix inserted before the extension of the file name (its
// last "."), or appended when the file name has none. None when a file of
// that name exists.
std::optional<std::string> ProposedTargetName(
    const std::string& SourceName, const std::string& Suffix,
    const std::function<bool(const std::string&)>& Exists);

// The caption of recent-file item Index (0..3): "&<Index + 1> <name>", the
// name without Folder and its separator when it lies there (compared
// case-insensitively).
QString RecentFileCaption(int Index, const QString& FileName, const QString& Folder);

// btnTrybPracy's picture in the program's image list: the automatic one for
// the modes of AutomaticTranslationModes, else the interactive one.
inline constexpr int kAutomaticModeImageIndex = 29;
inline constexpr int kInteractiveModeImageIndex = 28;
int WorkModeImageIndex(int TranslationMode);

// --- Progress ---
// The right edge of the progress fill of a panel from Left to Right: Right
// for a range Min..Max of 0 or less.
int ProgressFillRight(int Left, int Right, int Min, int Max, int Position);
// The part done in whole percent; 0 for a range of 0 or less.
int ProgressPercent(int Min, int Max, int Position);
// The remaining time of a job that reached Position of Min..Max after
// Elapsed seconds: round(Elapsed * range / done) - Elapsed, unknown while
// nothing is done.
inline constexpr std::int64_t kRemainingUnknown = -1;
std::int64_t EstimateRemaining(std::int64_t Elapsed, int Min, int Max, int Position);
// "mm:ss" (minutes not limited to two digits); "--:--" for an unknown time.
QString ClockText(std::int64_t Seconds);

// The autosave interval in milliseconds of a number of minutes, kept within
// the setting's 1..1000.
int AutosaveIntervalMs(int Minutes);

}  // namespace zendra
