// The collocation dictionaries (.skl, .skp): a word with the words it
// combines with and the translation of the combination. A decoded line is
//   key "_" token token ... "=" text [{note}]
// Tokens before "=":
//   ending in '.'                     the marker (the last one wins)
//   {dass} {dat} {gen}                a word
//   vi vt vr S U C VO VS THE ZS SA AF Praed, or any token beginning with
//   '{'                               a tag, kept as "<token>" in Tags
//   DD                                the two words "C" and "D"
//   '$' and a digit                   a word, with the next token joined to
//                                     it by a blank
//   anything else                     a word
// Then "W" and the next word become "W:next", "WW" and the next two
// "W:next after", and "out of" and "as if" one word each.
// e.g. "take_W care = dbać {o siebie}": key "take", the word "W:care", text
// "dbać", note "{o siebie}".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dictionaries/owned_list.h"
#include "dictionaries/search_options.h"
#include "dictionaries/trans_slownik.h"
#include "foundation/lang_types.h"

namespace zendra {

class TTransSlownikKolokacji;

class TKolokacja {
 public:
  // Reads a decoded line; the key separator is the dictionary's
  // HeadwordSeparator (without it the key is the first word). Every field is
  // cleared first.
  void Parse(std::string_view Line, const TTransSlownik& Dictionary);
  void Assign(const TKolokacja& Other) { *this = Other; }

  std::string Key;
  std::string Marker;
  std::vector<std::string> Words;
  std::string Text;  // the translation after "="
  std::string Note;  // its brace note
  std::string Tags;  // a tag list
};

// Owned collocations; Get gives nullptr outside the list.
class TKolokacje : public TOwnedList<TKolokacja, false> {
 public:
  // A new empty collocation at the end, made current; gives its index.
  int Add();
};

class TTransSlownikKolokacji : public TTransSlownik {
 public:
  TTransSlownikKolokacji(std::uint8_t Kind, int KeyVariant, TLangIndex SourceLang,
                         TLangIndex TargetLang, char HeadwordSeparator = '_',
                         char ItemSeparator = ';');

  // The text before the separator, trimmed, or without one the first word.
  std::string GetHeadword(int Index) const final;
  std::optional<std::string> HeadwordOfStoredLine(std::string_view Stored) const final;
  // Line Index parsed into WorkCollocation; unchanged outside the list.
  TKolokacja& GetCollocation(int Index);
  // Every collocation of Word, into Collocations; Index is the first line of
  // the word.
  bool FindCollocations(std::string_view Word, int& Index);
  // Collocations := the lines whose headword is the very string found by
  // Find; FoundIndex the first of them.
  bool CollectCollocations(TZnajdzOpcje& Options);

  TKolokacja WorkCollocation;
  TKolokacje Collocations;
};

}  // namespace zendra
