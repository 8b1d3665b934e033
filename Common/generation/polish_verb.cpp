#include "generation/polish_verb.h"

#include "foundation/string_toolkit.h"

namespace zendra {

TOdmianaPolskiCzasownik::TOdmianaPolskiCzasownik(TBaseOdmiana* owner, std::uint8_t partOfSpeech,
                                                 std::uint8_t variant)
    : TBaseModulOdmiany(owner, partOfSpeech, variant),
      ActiveParticipleModule(MakeModule<TOdmianaPolskiPrzymiotnik>(owner, 2, 3)),
      PassiveParticipleModule(MakeModule<TOdmianaPolskiPrzymiotnik>(owner, 2, 4)),
      VerbalNounModule(MakeModule<TOdmianaPolskiRzeczownik>(owner, 0, 1)) {
  ActiveParticipleModule->IsSubModule = true;
  PassiveParticipleModule->IsSubModule = true;
  VerbalNounModule->IsSubModule = true;
}

bool TOdmianaPolskiCzasownik::By(int slot, int variant, std::string_view x,
                                 std::string_view rules) {
  std::string out;
  if (x.empty() || !ReplaceSuffixByRules(x, rules, out, false)) return false;
  F(slot, variant) = std::move(out);
  return true;
}

bool TOdmianaPolskiCzasownik::Key(int slot, int variant, std::string_view x,
                                  std::string_view pairs) {
  std::string out;
  if (!FindKeyValue(x, pairs, out)) return false;
  F(slot, variant) = std::move(out);
  return true;
}

int TOdmianaPolskiCzasownik::FirstEmptyAfter(int slot, int k) {
  for (int v = k + 1; v <= kFormVariants; ++v) {
    if (F(slot, v).empty()) return v;
  }
  return 0;
}

bool TOdmianaPolskiCzasownik::Generate() {
  if (Prepare()) {
    PresentThirdPerson();
    OtherPresentForms();
    PastThirdPersonMasculine();
    OtherPastForms();
    Imperative();
    AbyForms();
    Future();
    Conditional();
    Participles();
    VerbalNounAndImpersonal();
  }
  AttachFixedWords();
  return true;
}

}  // namespace zendra
