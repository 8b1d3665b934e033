// The category dictionaries (.skt): a category and its words, a line each:
//   name "=" word "," word ...
// (category names end in '$'; the loader expands names used inside lists).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "dictionaries/trans_slownik.h"
#include "foundation/lang_types.h"

namespace zendra {

class TTransSlownikKategorii : public TTransSlownik {
 public:
  TTransSlownikKategorii(std::uint8_t Kind, int KeyVariant, TLangIndex SourceLang,
                         TLangIndex TargetLang, char HeadwordSeparator = '=',
                         char ItemSeparator = ',');

  // The category name of line Index; empty outside the list.
  std::string GetHeadword(int Index) const override;
  // The word list of Category (its line after the first separator); empty
  // when it is not listed.
  std::string GetCategoryWords(std::string_view Category);
  // Word is one whole item of the category's list (exact, letter case
  // included). Each category asked is decoded once into a set of its items,
  // kept until the list changes.
  bool IsInCategory(std::string_view Word, std::string_view Category);

 private:
  struct TCategoryItems {
    std::string Words;  // GetCategoryWords
    std::unordered_set<std::string_view> Items;  // views into Words
  };
  const TCategoryItems& ItemsOf(std::string_view Category);

  // By the name asked; valid for the list and generation it was read from.
  std::unordered_map<std::string, std::unique_ptr<TCategoryItems>> Items_;
  const TLineList* ItemsList_ = nullptr;
  std::uint64_t ItemsGeneration_ = 0;
};

}  // namespace zendra
