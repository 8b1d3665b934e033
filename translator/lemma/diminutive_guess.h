// The headword search of the dictionary window for a Polish word that is
// neither a headword nor a listed form: read as an inflected diminutive in
// -k- ("domku"), the word leads to the noun it is formed from ("dom").
//
// The search walks the diminutive endings and irregular diminutives of the
// Polish analyser. Each candidate base form is looked up in the word-form
// reference dictionary among the forms a base noun can have there, and a
// reading counts only when its base form is a noun headword of an admitted
// gender in the main dictionary. The readings found are left in the
// reference dictionary's list, all retyped to the diminutive's own form.
#pragma once

#include <string>

#include "dictionaries/main_dictionary.h"
#include "dictionaries/search_options.h"
#include "dictionaries/word_form_dictionary.h"
#include "foundation/char_set.h"
#include "foundation/lang_types.h"

namespace zendra {

// A set of the genders 0..4 as GenderOfCode numbers them, bit g for gender g.
using TGenderSet = unsigned;
inline constexpr TGenderSet kAllGenders = 0x1F;

// The steps of one search over the dictionaries it is given. The candidates
// are looked up with the case variants of the options the search started
// with.
class TDiminutiveSearch {
 public:
  TDiminutiveSearch(TTransSlownikOdwolan& References, TTransSlownikGlowny& Main,
                    const TZnajdzOpcje& Options);

  // The readings of Candidate whose form code is in FormCodes and whose base
  // form is a noun of a gender in Genders; FoundGenders := the genders of
  // their first such sub-records. False at once for an empty Genders.
  bool FindNounBaseForm(const std::string& Candidate, const TCharSet& FormCodes,
                        TGenderSet Genders, TGenderSet& FoundGenders);
  // The base noun of the first irregular diminutive that Stem, Stem + "k",
  // + "ek", + "ka" or + "ko" is; false when none is.
  bool LookupDiminutivePair(const std::string& Stem, TGenderSet& FoundGenders);
  // Text ending in "ik" (or "yk"): the genitive of a masculine noun, "ik"
  // replaced by "a", "u" and, unless Restricted, "ia", "iu". Genders := the
  // genders found.
  bool TryIkRules(const std::string& Text, TGenderSet& Genders, bool Restricted);
  bool TryYkRules(const std::string& Text, TGenderSet& Genders);
  // Text ending in "ek" or "k": that ending dropped, or replaced by "a", "u"
  // or "o", each with the genders of Genders that form can belong to.
  bool TryKRules(const std::string& Text, TGenderSet& FoundGenders, TGenderSet Genders);

 private:
  TTransSlownikOdwolan& References_;
  TTransSlownikGlowny& Main_;
  const TZnajdzOpcje& Options_;
};

// The whole search for the key of Options; only for a Polish source. On
// success References.References holds the base forms, every one retyped to
// the diminutive's form code, and Options.Features holds 227.
bool GuessLemmaByRules(TTransSlownikOdwolan& References, TTransSlownikGlowny& Main,
                       TLangIndex SourceLang, TZnajdzOpcje& Options);

}  // namespace zendra
