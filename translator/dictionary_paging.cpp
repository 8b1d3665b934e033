/*
 * Works out which page and row of a merged headword list to show, and builds the letter bar and
 * the look-up history. A place is a page position plus a row, and their sum is the merged index
 * selected. ListKeyOf yields the TListKey that ListKeyMove applies to the current place. No state
 * is kept here: callers pass the current values in and store the results, except that
 * AddHistoryItem edits the vector it is given.
 */
#include "translator/dictionary_paging.h"

#include <QListWidget>
#include <algorithm>

#include "foundation/letter_case.h"
#include "foundation/text_literal.h"

namespace zendra {

namespace {

constexpr std::array<std::string_view, 8> kLetterBarLetters = {
    "ABCĆDEFGHIJKLŁMNOÓP RSŚTUVW YZŹŻ"_cp1250,
    "ABC DEFGHIJKL MNO PQRS TUVWXYZ  ",
    {}, {}, {}, {}, {}, {},
};
// Blanks count towards the length, because a letter's offset in its row becomes its picture index
// in LetterBarButtons.
static_assert(kLetterBarLetters[0].size() == kLetterButtonCount &&
              kLetterBarLetters[1].size() == kLetterButtonCount);

}  // namespace

const std::array<std::string_view, 8> LetterBarLetters = kLetterBarLetters;

std::array<TLetterButton, kLetterButtonCount> LetterBarButtons(TLangIndex Lang) {
  std::array<TLetterButton, kLetterButtonCount> buttons{};
  if (Lang >= LetterBarLetters.size()) return buttons;
  const std::string letters = UpperCase1250(LetterBarLetters[Lang]);
  std::string plain;
  for (char c : letters) {
    if (c != ' ') plain += c;
  }
  const int count = static_cast<int>(plain.size());
  for (int t = 1; t <= kLetterButtonCount; ++t) {
    TLetterButton& b = buttons[static_cast<std::size_t>(t - 1)];
    if (t <= count) {
      b.Caption = plain.substr(static_cast<std::size_t>(t - 1), 1);
      // The search runs over the row with its blanks, so the index can be ahead of the button. The
      // Polish R is letter 20, at index 19 without blanks, but gets picture 20.
      b.ImageIndex = static_cast<int>(letters.find(b.Caption[0]));
    }
    b.Visible = !b.Caption.empty();
    b.Wrap = t == count / 2;
  }
  return buttons;
}

std::optional<TListPlace> ListKeyMove(TListKey Key, bool Ctrl, TListPlace Now, int Maximum,
                                      int PageRows) {
  const int last = std::max(PageRows - 1, 0);
  TListPlace p = Now;
  switch (Key) {
    case TListKey::PageUp:
      // Paging scrolls and leaves the row alone; only a list already at its top moves the
      // selection to row 0.
      if (p.Position > 0) {
        p.Position = std::max(0, p.Position - PageRows);
      } else if (p.Row > 0) {
        p.Row = 0;
      } else {
        return std::nullopt;
      }
      break;
    case TListKey::PageDown:
      if (p.Position >= Maximum) {
        if (p.Row == last) return std::nullopt;
        p.Row = last;
      } else {
        p.Position = std::min(Maximum, p.Position + PageRows);
      }
      break;
    case TListKey::End:
      if (Ctrl) {
        p = {Maximum, last};
      } else if (p.Row != last) {
        p.Row = last;
      } else {
        return std::nullopt;
      }
      break;
    case TListKey::Home:
      if (Ctrl) {
        p = {0, 0};
      } else if (p.Row > 0) {
        p.Row = 0;
      } else {
        return std::nullopt;
      }
      break;
    case TListKey::Down:
      // The selection walks down the page first, and the list scrolls by one only once the last
      // row is reached.
      if (p.Row < last) {
        ++p.Row;
      } else if (p.Position < Maximum) {
        ++p.Position;
      } else {
        return std::nullopt;
      }
      break;
    case TListKey::Up:
      if (p.Row > 0) {
        --p.Row;
      } else if (p.Position > 0) {
        --p.Position;
      } else {
        return std::nullopt;
      }
      break;
  }
  return p;
}

std::optional<TListKey> ListKeyOf(int Key) {
  switch (Key) {
    case Qt::Key_PageUp:
      return TListKey::PageUp;
    case Qt::Key_PageDown:
      return TListKey::PageDown;
    case Qt::Key_Home:
      return TListKey::Home;
    case Qt::Key_End:
      return TListKey::End;
    case Qt::Key_Up:
    case Qt::Key_Left:
      return TListKey::Up;
    case Qt::Key_Down:
    case Qt::Key_Right:
      return TListKey::Down;
    default:
      return std::nullopt;
  }
}

// With Position 10 and PageRows 5, index 8 gives {8, 0}, index 13 gives {10, 3} and index 16 gives
// {12, 4}.
TListPlace PlaceKeepingVisible(int Index, int Position, int PageRows) {
  if (Index < Position) return {Index, 0};
  if (PageRows > 0 && Index >= Position + PageRows) return {Index - PageRows + 1, PageRows - 1};
  return {Position, Index - Position};
}

int ListItemHeight(const QListWidget* List) {
  constexpr int kItemHeight = 14;
  return std::max(kItemHeight, List->fontMetrics().height());
}

int WheelPosition(int Position, int Delta, int Maximum, int PageRows) {
  const int moved = Delta <= 0 ? Position + PageRows : Position - PageRows;
  // std::clamp needs ordered bounds, so a negative Maximum is raised to 0.
  return std::clamp(moved, 0, std::max(Maximum, 0));
}

std::optional<TListPlace> MergedIndexPlace(int Index, int Maximum) {
  if (Index < 0) return std::nullopt;
  const int position = std::min(Index, std::max(Maximum, 0));
  // The row takes up what the position could not: index 98 with Maximum 90 gives {90, 8}.
  return TListPlace{position, Index - position};
}

void AddHistoryItem(std::vector<std::string>& History, const std::string& Headword) {
  // Erasing before appending keeps each headword in the list once.
  std::erase(History, Headword);
  History.push_back(Headword);
  if (History.size() > kHistoryLength)
    History.erase(History.begin(), History.end() - static_cast<std::ptrdiff_t>(kHistoryLength));
}

}  // namespace zendra
