// The base noun of a Polish diminutive in -k- ("domku" of "dom"), shared by
// the analyser's derivation pass and the dictionary window's headword
// search.
//
// The search walks the diminutive endings and irregular diminutives. Each
// candidate base form is looked up in the word-form reference dictionary
// among the forms a base noun can have there (DiminutiveFormCodes1..3), and
// a reading counts only when its base form is a noun headword of an
// admitted gender in the main dictionary. The readings that count are left
// in the reference dictionary's list.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "analysis_pl/diminutive_tables.h"
#include "dictionaries/main_dictionary.h"
#include "dictionaries/search_options.h"
#include "dictionaries/word_form_dictionary.h"
#include "foundation/char_set.h"

namespace zendra {

// A set of the genders 0..4 as GenderOfCode numbers them, bit g for gender g.
using TGenderSet = unsigned;
inline constexpr TGenderSet kAllGenders = 0x1F;

// The steps of one search over the dictionaries it is given. The candidates
// are looked up with the case variants and comparison flags of Options (its
// key and rule switches play no part).
class TDiminutiveSearch {
 public:
  TDiminutiveSearch(TTransSlownikOdwolan& References, TTransSlownikGlowny& Main,
                    const TZnajdzOpcje& Options);

  // The base noun of a word that ends with Row's ending, in the fixed order
  // of the fixed pairs and the rules; Found := the genders of the bases.
  bool FindBase(const TZdrobnienieKoncowkaInfo& Row, std::string_view Word, TGenderSet& Found);

  // The readings of Candidate whose form code is in FormCodes and whose base
  // form is a noun of a gender in Genders; FoundGenders := the genders of
  // their first such sub-records. False at once for an empty Genders.
  bool FindNounBaseForm(const std::string& Candidate, const TCharSet& FormCodes, TGenderSet Genders,
                        TGenderSet& FoundGenders);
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

// The code of the diminutive's form: Row's code for the lowest gender of
// Found, 16 when that is 0 or Found is empty.
std::uint8_t DiminutiveFormCode(const TZdrobnienieKoncowkaInfo& Row, TGenderSet Found);

}  // namespace zendra
