// The headword search of the dictionary window for a Polish word that is
// neither a headword nor a listed form: read as an inflected diminutive in
// -k- ("domku"), the word leads to the noun it is formed from ("dom").
#pragma once

#include "dictionaries/main_dictionary.h"
#include "dictionaries/search_options.h"
#include "dictionaries/word_form_dictionary.h"
#include "foundation/lang_types.h"

namespace zendra {

// The search for the key of Options, with the first diminutive ending
// (of any letter case) that ends it; only for a Polish source. The
// candidates are looked up with the case variants of Options. On success
// References.References holds the base forms, every one retyped to the
// diminutive's form code, and Options.Features holds 227.
bool GuessLemmaByRules(TTransSlownikOdwolan& References, TTransSlownikGlowny& Main,
                       TLangIndex SourceLang, TZnajdzOpcje& Options);

}  // namespace zendra
