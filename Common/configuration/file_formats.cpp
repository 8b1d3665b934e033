/*
 * Builds the dialog filter from the list of formats and matches a file name to one of them. The
 * index results use 0 both for the first format and for no match, so a caller cannot tell the two
 * apart.
 */
#include "configuration/file_formats.h"

#include <memory>

#include "foundation/letter_case.h"

namespace zendra {
namespace {

// Per kind 0..6; 0 is no text.
constexpr std::array<int, 8> kOpenFormatTexts = {0, 558, 559, 560, 561, 0, 562, 563};
constexpr std::array<int, 8> kSaveFormatTexts = {0, 0, 564, 565, 566, 567, 568, 569};

// A kind outside 0 to 7 gives 0, the same as a kind without a text.
int TextOfKind(const std::array<int, 8>& texts, int kind) {
  return kind >= 0 && kind < static_cast<int>(texts.size()) ? texts[static_cast<std::size_t>(kind)]
                                                            : 0;
}

constexpr int kAnyFileKind = 6;

}  // namespace

int OpenFormatText(int Kind) { return TextOfKind(kOpenFormatTexts, Kind); }
int SaveFormatText(int Kind) { return TextOfKind(kSaveFormatTexts, Kind); }

int TFormatyPlikow::Add() {
  Append(std::make_unique<TFormatPliku>());
  return Count() - 1;
}

std::string TFormatyPlikow::BuildFilter() const {
  std::string filter;
  for (int i = 0; i < Count(); ++i) {
    const TFormatPliku* f = Item(i);
    // Description "Text" with mask "*.txt" gives "Text (*.txt)|*.txt|".
    filter += f->Description + " (" + f->Mask + ")|" + f->Mask + "|";
  }
  return filter;
}

int TFormatyPlikow::FindByFileName(std::string& FileName, int Kind) const {
  if (FileName.empty()) {
    for (int i = 0; i < Count(); ++i) {
      if (Item(i)->Kind == Kind) return i;
    }
    return 0;
  }
  // The extension is what follows the last '.' of the last path element.
  const std::size_t slash = FileName.find_last_of("/\\");
  const std::size_t dot = FileName.rfind('.');
  // In "a.b/c" the dot comes before the slash, so the name has no extension.
  const bool hasExt = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  const std::string ext = hasExt ? LowerCase1250(FileName.substr(dot + 1)) : std::string();
  const std::string stem = hasExt ? FileName.substr(0, dot) : FileName;

  int found = -1;
  for (int i = 0; i < Count() && found < 0; ++i) {
    const TFormatPliku& f = *Item(i);
    if (f.Ext == ext && f.Kind == Kind) found = i;
  }
  // Runs only when no format matched both extension and kind; list order then decides between a
  // matching extension and kind 6.
  for (int i = 0; i < Count() && found < 0; ++i) {
    const TFormatPliku& f = *Item(i);
    if (f.Ext == ext || f.Kind == kAnyFileKind) found = i;
  }
  if (found < 0) return 0;
  // A dot in a folder name (~/.local) says nothing about the file's name.
  const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  // "~/.local/a.rtf" is searched from index 9 and becomes "~/.local/a", while "a.b.rtf" stays
  // whole.
  if (Item(found)->Kind != kAnyFileKind && stem.find('.', nameStart) == std::string::npos) {
    FileName = stem;
  }
  return found;
}

}  // namespace zendra
