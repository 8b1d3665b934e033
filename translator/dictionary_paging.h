// The rules of the dictionary window's headword list that need no window:
// the letter bar, the paging keys and the wheel, the place of a merged index
// in the one-page list, and the history of looked-up headwords.
//
// The list shows one page: rows 0 .. PageRows - 1 show merged positions
// Position .. Position + PageRows - 1, and Position runs from 0 to Maximum
// (max(0, rows of the merged list - PageRows)).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/lang_types.h"

class QListWidget;

namespace zendra {

inline constexpr int kLetterButtonCount = 32;

// The letters of the letter bar by TLangIndex, 32 characters each, blanks
// keeping the picture positions. Only the Polish and English rows are
// filled; the others belong to the product family's other languages.
extern const std::array<std::string_view, 8> LetterBarLetters;

struct TLetterButton {
  std::string Caption;  // one letter, 8-bit in the language's code page; empty: hidden
  bool Visible = false;
  bool Wrap = false;    // the row ends after this button
  int ImageIndex = -1;  // picture of the letter in the one image list of both alphabets
};

// The 32 buttons (Tag 1..32 at index 0..31) for the source language: the
// upper-cased letters without blanks in order, the row wrapped after half of
// them (15 of the 30 Polish letters, 13 of the 26 English ones).
std::array<TLetterButton, kLetterButtonCount> LetterBarButtons(TLangIndex Lang);

struct TListPlace {
  int Position = 0;  // merged index of row 0
  int Row = 0;       // the selected row
  bool operator==(const TListPlace&) const = default;
};

enum class TListKey { PageUp, PageDown, Home, End, Up, Down };

// Where a paging key moves the list and its selection (Right acts as Down,
// Left as Up); none when the key does nothing, and is then not consumed.
// PageRows is both the rows of a page and the scroll bar's large change.
std::optional<TListPlace> ListKeyMove(TListKey Key, bool Ctrl, TListPlace Now, int Maximum,
                                      int PageRows);

// The paging key of a Qt key code; none for any other key.
std::optional<TListKey> ListKeyOf(int Key);

// The place that shows merged index Index (>= 0) selected with as little
// scrolling from Position as can be: the same position while the index is on
// its page, else the page that starts or ends with it.
TListPlace PlaceKeepingVisible(int Index, int Position, int PageRows);

// The height of a row of a one-page list: the design's 14 pixels, or more
// for a larger list font.
int ListItemHeight(const QListWidget* List);

// The position after a wheel turn: one page down for a delta of 0 or below,
// one page up above 0, kept within 0 .. Maximum.
int WheelPosition(int Position, int Delta, int Maximum, int PageRows);

// The place that shows merged index Index selected: position min(Index,
// Maximum); none for a negative index.
std::optional<TListPlace> MergedIndexPlace(int Index, int Maximum);

// Headwords looked up, oldest first.
inline constexpr std::size_t kHistoryLength = 15;
// Moves an equal item (or adds the headword) to the end and drops the oldest
// beyond kHistoryLength.
void AddHistoryItem(std::vector<std::string>& History, const std::string& Headword);

}  // namespace zendra
