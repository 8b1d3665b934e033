// File formats of the open and save dialogs: the filter they show and the
// format a file name stands for.
//
// Kinds are those of FileFormatTable (foundation/file_types.h): 1 rich text or
// text, 2 rich text, 3 8-bit text, 4 Unicode text, 5 Word document, 6 any
// file, 7 UTF-8 text (listed before 3 and 4).
#pragma once

#include <array>
#include <string>

#include "dictionaries/owned_list.h"

namespace zendra {

struct TFormatPliku {
  int Kind = 0;
  std::string Description;  // in the interface language
  std::string Mask;         // "*.rtf", "*.rtf;*.txt", ...
  std::string Ext;          // lower case without the dot; empty for kinds 1 and 6
};

// Count, Delete and Clear come from the owned list.
class TFormatyPlikow : public TOwnedList<TFormatPliku, false> {
 public:
  // nullptr outside the list.
  TFormatPliku* GetFormat(int Index) const { return Item(Index); }
  // Appends an empty format; its index.
  int Add();

  // Description, " (", Mask, ")|", Mask, "|" of every format in order.
  std::string BuildFilter() const;
  // The index of the format of FileName: of its extension (compared in lower
  // case) and Kind, else of its extension or of kind 6; 0 when none. With an
  // empty FileName, the first format of Kind (0 when none). When a format
  // other than kind 6 is found and the rest of the file's name (its folders
  // aside) holds no '.', FileName loses its extension.
  int FindByFileName(std::string& FileName, int Kind) const;
};

// Which kinds the open and the save dialogs of this product offer.
inline constexpr std::array<bool, 8> OpenFormatKinds = {false, true, true, true,
                                                        true,  false, true, true};
inline constexpr std::array<bool, 8> SaveFormatKinds = {false, false, true, true,
                                                        true,  true,  true, true};

// The interface text that describes a kind in the open or the save dialog; 0
// when the kind has none there.
int OpenFormatText(int Kind);
int SaveFormatText(int Kind);

}  // namespace zendra
