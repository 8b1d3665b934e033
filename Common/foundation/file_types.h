// Document formats and the format of a file name.
#pragma once

#include <array>
#include <string_view>

namespace zendra {

// One document format: its id, the file-name filter of the open and save
// dialogs, and its extension (lower case, without the dot; empty for the
// formats that stand for several).
struct TFormatDane {
  int Id;
  std::string_view Filter;
  std::string_view Extension;
};

// 1 all supported files, 2 rich text, 3 8-bit text, 4 Unicode (UTF-16) text,
// 5 Word document, 6 any other file, 7 UTF-8 text. UTF-8 is this system's own
// text, so it stands first among the text formats: a ".txt" name means it,
// and the two Windows text formats stay for those who choose them.
inline constexpr std::array<TFormatDane, 7> FileFormatTable{{
    {1, "*.rtf;*.txt", ""},
    {2, "*.rtf", "rtf"},
    {7, "*.txt", "txt"},
    {3, "*.txt", "txt"},
    {4, "*.txt", "txt"},
    {5, "*.doc", "doc"},
    {6, "*.*", ""},
}};

// The id of the first format whose extension equals the file's (compared in
// lower case); 6 for no extension or no match. So "txt" gives 7 (UTF-8
// text), never 3 or 4.
int FileTypeOfExtension(std::string_view fileName);

}  // namespace zendra
