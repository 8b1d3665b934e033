// Declension and comparison of Polish adjectives, participles, ordinals and
// pronominal adjectives: seven cases of three singular genders and two plural
// ones, the adverb, the comparative and the superlative.
#pragma once

#include "generation/inflection_module.h"

namespace zendra {

class TOdmianaPolskiPrzymiotnik : public TBaseModulOdmiany {
 public:
  using TBaseModulOdmiany::TBaseModulOdmiany;

  // Comparative (degree 1) or superlative (degree 2); degree 0 gives the word.
  // Without a synthetic form the result is analytic ("bardziej chory").
  static void Compare(std::string_view word, std::string_view code, int degree, std::string& res);

  // The adverb's comparative (degree 1) or superlative (degree 2). An
  // adverb of an adjective compares as the adjective does: synthetically
  // where the adjective has a synthetic comparative (prosty: prościej,
  // najprościej), with "bardziej" where the adjective has it. An adverb
  // entry (code "9") compares by its own list. Empty for an empty adverb.
  static void CompareAdverb(std::string_view adjective, std::string_view code,
                            std::string_view adverb, int degree, std::string& res);

  // One form: case 1..7, number 1..2, gender 0..6, degree 0..2; adjKind 0 the
  // adjective itself, anything else its adverb. Falls back to the lemma.
  void GetForm(std::string_view lemma, std::string_view code, int grammaticalCase, int number,
               int gender, int degree, int adjKind, std::string& res);

  // A gender code, set by the noun module for the adjectives of its entries;
  // Kind is the gender of the current entry (-1 and other values: all genders).
  int DefaultKind = -1;
  int Kind = -1;

 protected:
  void DefineFormSlots() override;
  void DefineSyncretisms() override;
  bool Generate() override;
  bool AfterGenerate() override { return true; }

 private:
  void SetDefinedSlots();
  void FinishForms(const std::string& particle);
};

}  // namespace zendra
