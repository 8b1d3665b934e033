// Shared by the entry tests: the dictionary objects of this product as its
// loader configures them (English-source and Polish-source main
// dictionaries, user dictionaries), and a compact description of a meaning.
#pragma once

#include <memory>
#include <string>

#include "dictionaries/entry_model.h"
#include "dictionaries/entry_parser.h"
#include "dictionaries/trans_slownik.h"

namespace zendra::entrytest {

// Sets this product's identity (the parsers read AppId).
void UseThisProduct();

// The objects of an empty dictionary set of the working mode whose source is
// the language, configured by the loader (MakeEmptyDictionarySet). Kind picks
// the main dictionary (DictKindMain) or the auxiliary one (DictKindAuxiliary).
std::shared_ptr<TTransSlownik> EnglishMain(std::uint8_t kind = DictKindMain);
std::shared_ptr<TTransSlownik> PolishMain(std::uint8_t kind = DictKindMain);
std::shared_ptr<TTransSlownik> UserDictionary(TLangIndex source, TLangIndex target);

// "flags q:<qualifiers> [before|word|code|extra|after] ... $<valency> ..."
// e.g. "main q:0 [|dom|*3||]"; flags are main, alt, marked, group, hidden,
// slashed, codemark, in that order, and absent when off.
std::string Describe(const TTransSlownikZnaczenie& m);
// Every field of an entry, one line per sub-record and meaning, for failure
// messages.
std::string Describe(const TTransSlownikSlowo& e);

}  // namespace zendra::entrytest
