/*
 * Answers whether a word belongs to a named category. IsInCategory asks ItemsOf, which on first
 * use reads the category's line through GetCategoryWords, splits it at the commas and keeps the
 * set for later questions. The kept sets are dropped as soon as the line list is another one or
 * has changed.
 */
#include "dictionaries/category_dictionary.h"

#include "dictionaries/line_codec.h"
#include "foundation/line_notation.h"
#include "foundation/string_toolkit.h"

namespace zendra {

TTransSlownikKategorii::TTransSlownikKategorii(std::uint8_t Kind, int KeyVariant,
                                               TLangIndex SourceLang, TLangIndex TargetLang,
                                               char HeadwordSeparator, char ItemSeparator)
    : TTransSlownik(Kind, KeyVariant, SourceLang, TargetLang, HeadwordSeparator, '\0',
                    ItemSeparator) {}

std::string TTransSlownikKategorii::GetHeadword(int Index) const {
  return ExtractLineHead(DecodedHeadAt(Index), std::string_view(&HeadwordSeparator, 1), 1);
}

// For a line "a$=x,y" this gives "x,y". An unlisted category, a line that cannot be read and an
// empty list all give the same empty string.
std::string TTransSlownikKategorii::GetCategoryWords(std::string_view Category) {
  int index = 0;
  if (!FindHeadword(Category, index)) return {};
  const std::optional<std::string> line = GetLine(index);
  if (!line) return {};
  return TextAfterKey(*line, std::string_view(&HeadwordSeparator, 1), 1, false);
}

const TTransSlownikKategorii::TCategoryItems& TTransSlownikKategorii::ItemsOf(
    std::string_view Category) {
  const TLineList* list = Lines();
  const std::uint64_t generation = list ? list->Generation() : 0;
  // Both are compared: another list may carry the same generation number, and a changed list keeps
  // its address. Clearing also ends the references that earlier calls returned.
  if (list != ItemsList_ || generation != ItemsGeneration_) {
    Items_.clear();
    ItemsList_ = list;
    ItemsGeneration_ = generation;
  }
  const std::string key(Category);
  auto found = Items_.find(key);
  if (found != Items_.end()) return *found->second;
  // Allocated on its own because Items holds views into Words: the object must stay in place, and
  // Words must not change once the set is filled. An unlisted category is kept too, as an empty
  // entry.
  auto items = std::make_unique<TCategoryItems>();
  items->Words = GetCategoryWords(Category);
  // Every piece between commas, the empty ones too: the pieces are exactly
  // what IsInCommaList finds for an item without a comma.
  const std::string_view words = items->Words;
  if (!words.empty()) {
    // "a,,b" gives "a", "" and "b"; "a," gives "a" and "", since start may equal the length, where
    // substr still returns an empty piece.
    std::size_t start = 0;
    for (;;) {
      const std::size_t comma = words.find(',', start);
      items->Items.insert(words.substr(start, comma == std::string_view::npos
                                                  ? std::string_view::npos
                                                  : comma - start));
      if (comma == std::string_view::npos) break;
      start = comma + 1;
    }
  }
  return *Items_.emplace(key, std::move(items)).first->second;
}

bool TTransSlownikKategorii::IsInCategory(std::string_view Word, std::string_view Category) {
  const TCategoryItems& items = ItemsOf(Category);
  if (items.Words.empty()) return false;
  // A word with a comma may span items.
  if (Word.find(',') != std::string_view::npos) return IsInCommaList(Word, items.Words);
  // An empty Word is found only if the list has an empty piece.
  return items.Items.contains(Word);
}

}  // namespace zendra
