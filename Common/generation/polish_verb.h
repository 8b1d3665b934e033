// Conjugation of Polish verbs: from the infinitive and its paradigm code, all
// 84 forms (present with the gendered forms of "powinien", past, "aby" forms,
// future, imperative, conditional, adverbial and adjectival participles, the
// verbal noun and the impersonal form). The principal parts (present third
// person and masculine past) come from suffix-rule decision trees; the other
// forms are built from them. The participles and the verbal noun are declined
// further by sub-modules.
#pragma once

#include <bitset>
#include <memory>

#include "generation/inflection_module.h"
#include "generation/polish_adjective.h"
#include "generation/polish_noun.h"

namespace zendra {

class TOdmianaPolskiCzasownik : public TBaseModulOdmiany {
 public:
  TOdmianaPolskiCzasownik(TBaseOdmiana* owner, std::uint8_t partOfSpeech, std::uint8_t variant);

  // One form by verb-form code, person (1..6, 9 third singular neuter,
  // 10 third plural with "Państwo"), gender and case; the lemma when none.
  void GetForm(std::string_view lemma, std::string_view code, int gender, int subjectGender,
               int number, int subjectNumber, int verbForm, int person, int grammaticalCase,
               std::string& res);

  // Slot ids, in table order.
  enum : int {
    inf = 1,
    p1, p1f, p2, p2f, p3, p3f, p3n, p4, p4f, p5, p5f, p6, p6f,
    i1m, i1f, i2m, i2f, i3m, i3f, i3n, i4m, i4f, i5m, i5f, i6m, i6f,
    pt1m, pt1f, pt2m, pt2f, pt3m, pt3f, pt3n, pt4m, pt4f, pt5m, pt5f, pt6m, pt6f,
    f1, f1m, f1f, f2, f2m, f2f, f3, f3m, f3f, f3n, f4, f4m, f4f, f5, f5m, f5f, f6, f6m, f6f,
    iv1, iv2, iv3, iv4, iv5, iv6,
    cn1m, cn1f, cn2m, cn2f, cn3m, cn3f, cn3n, cn4m, cn4f, cn5m, cn5f, cn6m, cn6f,
    ppd, ppds, ppa, pp, rzeczodsl, noto
  };
  static_assert(noto == 84);

  // The perfective flag (third flag byte) and the digit set of the code.
  bool Perfective() const { return Flags[2] != 0; }
  std::bitset<10> Digits;
  // Gender column of the single-form request: 1 masculine or virile,
  // 2 feminine or non-virile, 3 neuter.
  int GenderColumn = 1;

  TOdmianaPolskiPrzymiotnik& ActiveParticiple() { return *ActiveParticipleModule; }
  TOdmianaPolskiPrzymiotnik& PassiveParticiple() { return *PassiveParticipleModule; }
  TOdmianaPolskiRzeczownik& VerbalNoun() { return *VerbalNounModule; }

 protected:
  void DefineFormSlots() override;
  void DefineSyncretisms() override;
  bool Generate() override;
  bool AfterGenerate() override;

 private:
  // Shorthands over number 0 of the form table, as in the noun module.
  std::string& F(int slot, int variant = 1) { return Form(slot, 0, variant); }
  bool By(int slot, int variant, std::string_view x, std::string_view rules);
  bool Key(int slot, int variant, std::string_view x, std::string_view pairs);
  bool DigitIn(int d) const { return Digits.test(static_cast<std::size_t>(d)); }
  // The first empty variant after k of a slot (0 when none).
  int FirstEmptyAfter(int slot, int k);

  // Steps 1..5: preparation and the principal parts (present and past).
  bool Prepare();  // false for "powinien", which goes straight to the fixed words
  void PresentThirdPerson();
  void PresentOfEc();  // the branches for infinitives in -eć and -ać
  void PresentOfAc();
  void OtherPresentForms();
  void PastThirdPersonMasculine();
  void OtherPastForms();
  // The groups of steps 6..11, as bits. A generation for single forms builds
  // none of them; a request builds those it reads (BuildGroups). Each reads
  // only the principal parts, but the verbal noun reads the participles.
  enum TDerivedGroup : unsigned {
    kImperativeGroup = 1,
    kAbyGroup = 2,
    kFutureGroup = 4,
    kConditionalGroup = 8,
    kParticipleGroup = 16,
    kVerbalNounGroup = 32,
    kEveryGroup = 63
  };
  // The groups a single-form request of verbForm reads.
  static unsigned GroupsRead(int verbForm, bool perfective);
  // Builds those of groups (and what they read) that the table still lacks.
  void BuildGroups(unsigned groups);
  bool HasFixedWords() const;

  // Steps 6..12: forms built from the principal parts, and the fixed words.
  void Imperative();
  void AbyForms();
  void Future();
  void Conditional();
  void Participles();
  void VerbalNounAndImpersonal();
  void AttachFixedWords();

  // The groups the table lacks.
  unsigned PendingGroups = 0;

  std::unique_ptr<TOdmianaPolskiPrzymiotnik> ActiveParticipleModule;
  std::unique_ptr<TOdmianaPolskiPrzymiotnik> PassiveParticipleModule;
  std::unique_ptr<TOdmianaPolskiRzeczownik> VerbalNounModule;
};

}  // namespace zendra
