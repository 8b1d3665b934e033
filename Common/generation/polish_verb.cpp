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
  PendingGroups = 0;
  if (Prepare()) {
    PresentThirdPerson();
    OtherPresentForms();
    PastThirdPersonMasculine();
    OtherPastForms();
    PendingGroups = kEveryGroup;
    // Fixed words go round every form at the end, so a group built later
    // would read them: such a verb gets its whole table at once.
    if (!ForSingleForms || HasFixedWords()) BuildGroups(kEveryGroup);
  }
  AttachFixedWords();
  return true;
}

void TOdmianaPolskiCzasownik::BuildGroups(unsigned groups) {
  if (groups & kVerbalNounGroup) groups |= kParticipleGroup;
  groups &= PendingGroups;
  static constexpr struct {
    unsigned group;
    void (TOdmianaPolskiCzasownik::*build)();
  } kSteps[] = {
      {kImperativeGroup, &TOdmianaPolskiCzasownik::Imperative},
      {kAbyGroup, &TOdmianaPolskiCzasownik::AbyForms},
      {kFutureGroup, &TOdmianaPolskiCzasownik::Future},
      {kConditionalGroup, &TOdmianaPolskiCzasownik::Conditional},
      {kParticipleGroup, &TOdmianaPolskiCzasownik::Participles},
      {kVerbalNounGroup, &TOdmianaPolskiCzasownik::VerbalNounAndImpersonal},
  };
  for (const auto& step : kSteps) {
    if (groups & step.group) (this->*step.build)();
  }
  PendingGroups &= ~groups;
}

bool TOdmianaPolskiCzasownik::HasFixedWords() const {
  return !FirstWord.empty() || !NextWord.empty() || !Prefix.empty() || !Suffix.empty() ||
         !OuterPrefix.empty() || !OuterSuffix.empty();
}

}  // namespace zendra
