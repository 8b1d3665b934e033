#include "dictionaries/data_dictionaries.h"

#include "dictionaries/line_codec.h"
#include "foundation/char_set.h"
#include "foundation/code_pages.h"
#include "foundation/headword_compare.h"
#include "foundation/letter_case.h"
#include "foundation/line_notation.h"

namespace zendra {
namespace {

constexpr TCharSet kTrimmed = TCharSet::Range(0, 32);

std::string HeadOf(std::string_view Line, char Separator) {
  return ExtractLineHead(Line, std::string_view(&Separator, 1), 1);
}

// The head of line Index, decoded only up to the separator; empty outside
// the list.
std::string HeadAt(const TTransSlownik& Dictionary, int Index) {
  return HeadOf(Dictionary.DecodedHeadAt(Index), Dictionary.HeadwordSeparator);
}

}  // namespace

// --- Not to translate ---

TTransSlownikNieTlum::TTransSlownikNieTlum(std::uint8_t Kind, int KeyVariant, TLangIndex Lang,
                                           char HeadwordSeparator)
    : TTransSlownik(Kind, KeyVariant, Lang, Lang, HeadwordSeparator) {}

std::string TTransSlownikNieTlum::GetHeadword(int Index) const { return HeadAt(*this, Index); }

bool TTransSlownikNieTlum::AddWord(std::string_view Word, int& Index) {
  if (TrimCharsInSet(Word, kTrimmed).empty()) return false;
  if (FindHeadword(Word, Index)) return false;
  TLineList* list = Lines();
  if (!list) return false;
  std::string line(Word);
  line += ' ';
  line += HeadwordSeparator;
  const std::string encoded = EncodeDictLine(line, KeyVariant);
  // The place is checked and taken under one lock.
  return list->Edit([&](TLineList::TEditor& lines) {
    if (Index < 0 || static_cast<std::size_t>(Index) > lines.size()) return false;
    if (static_cast<std::size_t>(Index) < lines.size()) {
      const std::string there = HeadOf(
          DecodeDictLineHead(lines[static_cast<std::size_t>(Index)], *this), HeadwordSeparator);
      if (Compare(Word, there, DictCompareFlags) > 0) ++Index;
    }
    lines.Insert(static_cast<std::size_t>(Index), encoded);
    return true;
  });
}

bool TTransSlownikNieTlum::AddWordW(std::u16string_view Word, int& Index) {
  return AddWord(WideToInternal(Word, SourceLanguage), Index);
}

bool TTransSlownikNieTlum::DeleteAt(int Index) { return DeleteLine(Index); }

// --- Key/value data ---

TTransSlownikDanych::TTransSlownikDanych(std::uint8_t Kind, int KeyVariant, TLangIndex Lang,
                                         char HeadwordSeparator)
    : TTransSlownik(Kind, KeyVariant, Lang, Lang, HeadwordSeparator) {}

std::string TTransSlownikDanych::ForDisplay(std::string Text) const {
  if (!ConvertDisplayLetters || (SourceLanguage != kLangFrench && SourceLanguage != kLangItalian)) {
    return Text;
  }
  return DictLettersToDisplay(Text, SourceLangCode, 3, {}, {});
}

std::string TTransSlownikDanych::GetHeadword(int Index) const {
  return ForDisplay(HeadAt(*this, Index));
}

std::string TTransSlownikDanych::GetValue(int Index) const {
  const std::optional<std::string> line = GetLine(Index);
  if (!line) return {};
  const std::string value = TextAfterKey(*line, std::string_view(&HeadwordSeparator, 1), 1, false);
  return ForDisplay(TrimCharsInSet(value, kTrimmed));
}

}  // namespace zendra
