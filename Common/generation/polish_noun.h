// Declension of Polish nouns: seven singular and six plural cases (a plural
// vocative is served by the nominative), the archaic genitive plural, and four
// derived words (adjectives in -owy and -ski, the diminutive, the feminine).
//
// The paradigm code is the digit string of a dictionary translation; its
// normalised form gives the declension class G (0 masculine personal,
// 1 inanimate, 2 animate, 3 feminine, 4 neuter, 5 plural-only, 6 plural-only
// personal), the sub-class digit V, the code rest R, the digit set D and the
// alternation mark M (7 mobile e, 8 vowel alternation).
#pragma once

#include <bitset>
#include <memory>

#include "generation/inflection_module.h"
#include "generation/polish_adjective.h"

namespace zendra {

class TOdmianaPolskiRzeczownik : public TBaseModulOdmiany {
 public:
  TOdmianaPolskiRzeczownik(TBaseOdmiana* owner, std::uint8_t partOfSpeech, std::uint8_t variant);

  // One case form (case 1..7, number 1..2); the lemma when none comes out.
  void GetForm(std::string_view lemma, std::string_view code, int grammaticalCase, int number,
               std::string& res);
  // The feminine counterpart of a masculine person noun ("Niemiec" ->
  // "Niemka"); empty when the noun has none.
  void GetFeminine(std::string_view lemma, std::string_view code, std::string& res);
  // A case form of a foreign word without a code: gender 3 the feminine
  // pattern, anything else the masculine one.
  void DeclineForeign(std::string_view word, int gender, int grammaticalCase, std::string& res);

  // The dictionary's noun code in the module's own classes ("10" -> "2", "3" -> "4", ...).
  static std::string NormalizeCode(std::string_view code);

  // Slot ids.
  enum : int {
    nom = 1, gen, dat, acc, ins, loc, voc, pnom, pgen, pdat, pacc, pins, ploc,
    owy = 14, zdrob = 15, femin = 16, pgen_arch = 17, ski = 18
  };

  // State of the current generation, read by the paradigms.
  std::string L;               // lemma without homonym digits
  std::string S;               // working stem (stem alternation)
  std::string NormalizedCode;
  int G = -1;                  // declension class
  int V = 0;                   // sub-class digit
  std::string R;               // code rest of the plural-only classes
  std::bitset<10> D;           // digits of the code from its second character on
  int M = 0;                   // alternation mark
  bool SingularOnly = false;
  bool PluralOnly = false;
  bool A = false;              // masculine noun declined like a feminine one (poeta)
  std::string P;               // masculine plural stem

 protected:
  void DefineFormSlots() override;
  void DefineSyncretisms() override;
  bool Generate() override;
  bool AfterGenerate() override { return true; }

 private:
  // Shorthands over number 0 of the form table.
  std::string& F(int slot, int variant = 1) { return Form(slot, 0, variant); }
  void CopySlot(int to, int from);
  void FillIndeclinable();
  // "X by rules" into a slot variant; false (slot untouched) when no rule matches.
  bool By(int slot, int variant, std::string_view x, std::string_view rules);
  bool Pair(int slot, int variant, std::string_view pairs);
  bool DigitIn(int d) const { return D.test(static_cast<std::size_t>(d)); }

  bool FixedWord();
  void EnkoSurname();
  void Foreign(int gender);  // on the case slots, which hold the word already
  void StemAlternation();
  void DeclineMasculine();
  void DeclineFeminine();
  void DeclineNeuter();
  void DeclinePluralOnly();
  void DeclineAdjectivalPluralOnly();
  void DeriveOwy();
  void DeriveSki();
  void DeriveDiminutive();
  void DeriveFeminine();
  void ComposeMultiWord();
  void SetSlotSets();

  // Masculine steps, in paradigm order.
  void MasculineGenitive();
  void MasculineDative();
  void MasculineInstrumentalAndLocative();
  void MasculineVocative();
  bool MasculineNominativePlural();  // false when the noun turns out singular-only
  void MasculineObliquePlural();

  // Feminine, neuter and plural-only steps.
  void FeminineGenitive();
  void FeminineSingularRest();
  void FeminineNominativePlural();
  void FeminineGenitivePlural();
  void FeminineObliquePlural();
  void NeuterGenitive();
  void NeuterSingularRest();
  void NeuterNominativePlural();
  void NeuterGenitivePlural();
  void PluralOnlyGenitive(const std::string& stem);

  std::unique_ptr<TOdmianaPolskiPrzymiotnik> FirstAdjective, SecondAdjective;
};

}  // namespace zendra
