/*
 * Builds the full form table of one Polish adjective from its dictionary word and code, and picks
 * single forms out of it. For the adjective itself GetForm compares the word first, has the table
 * prepared for the result and reads one slot through the gender, number and case tables; for the
 * adverb it compares the adverb slot afterwards. Generate joins endings to two bases, then narrows
 * the slot sets and attaches prefixes, suffixes and particles. The table and Kind live in the
 * object and serve one entry at a time.
 */
#include "generation/polish_adjective.h"

#include "foundation/letter_case.h"
#include "foundation/string_toolkit.h"
#include "generation/polish_adjective_rules.h"

namespace zendra {
namespace {

using namespace adjective_rules;

// The order and values are fixed: DefineFormSlots names the slots by position, and both
// SetDefinedSlots and the noun module's agreement table use the bare numbers (23 is pznom, 30 is
// ploc). The accusative is split because mzacc and pzacc repeat the genitive, while mnzacc and
// pnzacc repeat the nominative.
enum Slot {
  mnom = 1, mgen, mdat, mzacc, mnzacc, mins, mloc, mvoc,
  fnom, fgen, fdat, facc, fins, floc, fvoc,
  nnom, ngen, ndat, nacc, nins, nloc, nvoc,
  pznom, pnznom, pgen, pdat, pzacc, pnzacc, pins, ploc,
  adv
};

// Windows-1250 keeps each Polish letter in one byte, so a single char can be looked up here.
constexpr std::string_view kVowels = "AEIOUYaeiouyĄąĘÓęó"_cp1250;

bool IsVowel(char c) { return kVowels.find(c) != std::string_view::npos; }

// Key list first, then a rule string, then the fallback.
std::string KeyOrRule(std::string_view word, std::string_view keys, std::string_view rules,
                      std::string fallback) {
  // An empty key or rule string skips its step, so a call may use just one of the tables. With an
  // empty fallback, a word that matches nothing leaves its slot empty.
  std::string r;
  if (!keys.empty() && FindKeyValue(word, keys, r)) return r;
  if (!rules.empty() && ReplaceSuffixByRules(word, rules, r, false)) return r;
  return fallback;
}

TSlotSet Slots(std::initializer_list<int> ids) {
  TSlotSet s;
  for (int id : ids) s.Add(static_cast<unsigned char>(id));
  return s;
}

TSlotSet SlotRange(int from, int to) { return TSlotSet::Range(from, to); }

// Slot of case 1..7 by gender, singular and plural.
constexpr int kSingularSlots[7][7] = {
    {mnom, mgen, mdat, mzacc, mins, mloc, mvoc},        {mnom, mgen, mdat, mnzacc, mins, mloc, mvoc},
    {mnom, mgen, mdat, mzacc, mins, mloc, mvoc},        {fnom, fgen, fdat, facc, fins, floc, fvoc},
    {nnom, ngen, ndat, nacc, nins, nloc, nvoc},         {pnznom, pgen, pdat, pnzacc, pins, ploc, pnznom},
    {pznom, pgen, pdat, pzacc, pins, ploc, pznom},
};
// Words of the ending classes that compare with "bardziej" (-owy, -sty, -hy
// after a consonant) that have a synthetic comparative all the same.
constexpr std::string_view kSyntheticInAnalyticClasses =
    "nowy=nowszy,zdrowy=zdrowszy,surowy=surowszy,czysty=czystszy,cichy=cichszy,"
    "suchy=suchszy,głuchy=głuchszy,kruchy=kruchszy,lichy=lichszy"_cp1250;

// The adverb's comparative from the adjective's synthetic one (prostszy ->
// prościej, milszy -> milej, lepszy -> lepiej); the first matching rule wins.
constexpr std::string_view kAdverbComparativeRules =
    "większy=więcej,szybszy=szybciej,miększy=miękcej,prędszy=prędzej,dzikszy=dziczej,"
    "ejszy=ej,stszy=ściej,ższy=żej,lszy=lej,ńszy=niej,tszy=cej,dszy=dziej,bszy=biej,"
    "pszy=piej,rszy=rzej,wszy=wiej,chszy=szej,szy=ej"_cp1250;

// Rows are genders 0 to 6, columns cases 1 to 7. Rows 0 and 6 read pznom and pzacc, the others
// pnznom and pnzacc. The plural has no vocative slot, so the last column repeats the nominative.
// Gender 3 in case 4 is [3][3], pnzacc.
constexpr int kPluralSlots[7][7] = {
    {pznom, pgen, pdat, pzacc, pins, ploc, pznom},      {pnznom, pgen, pdat, pnzacc, pins, ploc, pnznom},
    {pnznom, pgen, pdat, pnzacc, pins, ploc, pnznom},   {pnznom, pgen, pdat, pnzacc, pins, ploc, pnznom},
    {pnznom, pgen, pdat, pnzacc, pins, ploc, pnznom},   {pnznom, pgen, pdat, pnzacc, pins, ploc, pnznom},
    {pznom, pgen, pdat, pzacc, pins, ploc, pznom},
};

}  // namespace

void TOdmianaPolskiPrzymiotnik::DefineFormSlots() {
  // The names are tied to slots by position, so this list must keep the order of the enum.
  DefineSlots({"mnom", "mgen", "mdat", "mzacc", "mnzacc", "mins", "mloc", "mvoc",
               "fnom", "fgen", "fdat", "facc", "fins", "floc", "fvoc",
               "nnom", "ngen", "ndat", "nacc", "nins", "nloc", "nvoc",
               "pznom", "pnznom", "pgen", "pdat", "pzacc", "pnzacc", "pins", "ploc", "adv"});
  FirstNumber = LastNumber = 0;
  GroupByNumber = true;
  SeparatorSlots = Slots({fnom, nnom, pznom, adv});
  DefinedSlots[0] = SlotRange(1, 31);
}

void TOdmianaPolskiPrzymiotnik::DefineSyncretisms() {
  const struct {
    unsigned char type;
    std::initializer_list<int> slots;
  } base[] = {
      {'Q', {mnom, mnzacc, mvoc}}, {'R', {fnom, fvoc}}, {'S', {nnom, nacc, nvoc, pnznom, pnzacc}},
      {'T', {mgen, mzacc, ngen}}, {'U', {fgen, fdat, floc}}, {'V', {mdat, ndat}},
      {'W', {facc, fins}}, {'X', {mins, mloc, nins, nloc, pdat}}, {'Y', {pgen, pzacc, ploc}},
      {'Z', {pins}}, {'[', {pznom}}, {'\\', {mnom, mnzacc, mvoc, pznom}}, {']', {facc}},
      {'^', {nnom, nacc, nvoc}}, {'_', {pnznom, pnzacc}}, {'X', {pdat}}, {'Y', {pgen, ploc}},
      {'Z', {pins}}, {'T', {ngen}}, {'V', {ndat}}, {'X', {nins, nloc, pdat}}, {'W', {fins}},
  };
  for (const auto& r : base) AddSyncretism(r.type, r.slots);
  TSyncretismRecord all;
  // This set spans all thirty declined slots, for a word with one form throughout; the adverb
  // stays outside and has its own record.
  all.Slots[0] = SlotRange(1, 30);
  all.Type[0] = 'M';
  Syncretisms.push_back(all);
  AddSyncretism(218, {adv});

  // Participle records join the first record with the same slots.
  auto merge = [this](int variant, unsigned char type, const TSlotSet& slots) {
    // The search compares the slots of variant 0 but writes the type of another variant, so one
    // record can carry a different type for each variant.
    for (TSyncretismRecord& r : Syncretisms) {
      if (r.Slots[0] == slots) {
        r.Type[variant] = type;
        return;
      }
    }
    TSyncretismRecord r;
    r.Slots[0] = slots;
    r.Type[variant] = type;
    Syncretisms.push_back(r);
  };
  const TSlotSet shared[] = {
      Slots({fnom, fvoc}), Slots({nnom, nacc, nvoc, pnznom, pnzacc}), Slots({mgen, mzacc, ngen}),
      Slots({fgen, fdat, floc}), Slots({mdat, ndat}), Slots({facc, fins}),
      Slots({mins, mloc, nins, nloc, pdat}), Slots({pgen, pzacc, ploc}), Slots({pins})};
  // Variant 4 takes the types 150 to 160 and variant 3 takes 161 to 170. The order of the shared
  // array is part of this numbering: its first set, fnom and fvoc, becomes 152 in one and 162 in
  // the other.
  merge(4, 150, Slots({mnom, mnzacc, mvoc}));
  merge(4, 151, Slots({pznom}));
  for (int i = 0; i < 9; ++i) merge(4, static_cast<unsigned char>(152 + i), shared[i]);
  merge(3, 161, Slots({mnom, mnzacc, mvoc, pznom}));
  for (int i = 0; i < 9; ++i) merge(3, static_cast<unsigned char>(162 + i), shared[i]);
  DefaultMarker = 'Q';
}

bool TOdmianaPolskiPrzymiotnik::Generate() {
  SplitMultiWord();
  Word = Lemma;
  BaseWord = StripTrailingDigits(Word);
  // Kind is set again for each entry, because a feminine lemma below replaces it and that value
  // must not reach the next word.
  Kind = DefaultKind;
  std::string particle;

  if (Code == "888") SetAllWeights(0);
  if (Code == "96" && EndsWithAny(BaseWord, kParticleEnds, true)) {
    // The particle is cut off so that the inner word can be declined, and FinishForms puts it back
    // behind each form.
    if (EndsWith(BaseWord, "kolwiek", false)) particle = "kolwiek";
    else if (EndsWith(BaseWord, "że"_cp1250, false)) particle = "że"_cp1250;
    else if (EndsWith(BaseWord, "ż"_cp1250, false)) particle = "ż"_cp1250;
    else particle = std::string(1, BaseWord.back());
    ReplaceSuffixByRules(BaseWord, kParticleStrip, BaseWord, false);
  }
  if (IsInTagList(BaseWord, kAllPluralWords)) BaseWord = "wszystek";

  std::string stem = BaseWord, masculine = BaseWord;
  if (!IsInTagList(Code, kUndeclinedCodes)) {
    if (Code == "85" && EndsWith(BaseWord, "m", false)) {
      ReplaceSuffixByRules(BaseWord, "m=", BaseWord, false);
    } else if (EndsWithAny(BaseWord, "a,e", true)) {
      // A lemma in -a fixes the gender at 3 whatever DefaultKind says, and GetForm then ignores
      // the gender it was asked for. A lemma in -e is turned back to the masculine in the same way
      // but leaves Kind alone.
      if (EndsWith(BaseWord, "a", false)) Kind = 3;
      ReplaceSuffixByRules(BaseWord, kFeminineToMasculine, BaseWord, false);
    }
    // The stem takes the endings that begin with a vowel, the masculine base those that begin with
    // a consonant: "now" and "nowy" give "nowego" and "nowej", but "nowym", "nowych" and "nowymi".
    stem = KeyOrRule(BaseWord, kStemKeys, kStemRules, BaseWord);
    masculine = KeyOrRule(BaseWord, kMasculineKeys, kMasculineRules, BaseWord + "y");
  }

  auto set = [this](int slot, const std::string& form, int variant = 1) {
    Form(slot, 0, variant) = form;
  };
  if (Code == "89" || Code == "899") {
    for (int s = 1; s <= SlotCount; ++s) set(s, BaseWord);
  } else if (Code == "9") {
    set(adv, BaseWord);
  } else {
    const std::string& S = stem;
    const std::string& M = masculine;
    for (int s : {mnom, mnzacc, mvoc}) set(s, BaseWord);
    set(mgen, S + "ego");
    set(mzacc, S + "ego");
    set(mdat, S + "emu");
    set(mins, M + "m");
    set(mloc, M + "m");
    set(pznom, KeyOrRule(BaseWord, kVirileKeys, "", ""));
    // The exception list is searched with the base word, but the rules work on the masculine base.
    // Variant 4 has rules of its own. If nothing matches, the slot stays empty and FinishForms
    // passes over it.
    if (Form(pznom, 0, 1).empty()) {
      set(pznom, KeyOrRule(M, "", Variant == 4 ? kVirilePassiveRules : kVirileRules, ""));
    }
    set(pnznom, S + "e");
    set(pnzacc, S + "e");
    for (int s : {pgen, pzacc, ploc}) set(s, M + "ch");
    set(pdat, M + "m");
    set(pins, M + "mi");
    const std::string feminine = KeyOrRule(BaseWord, kFeminineKeys, kFeminineRules, S + "a");
    set(fnom, feminine);
    set(fvoc, feminine);
    for (int s : {fgen, fdat, floc}) set(s, S + "ej");
    // Kept in a variable because the instrumental falls back on it: the two cases share a form
    // unless the word is listed.
    const std::string accusative =
        KeyOrRule(BaseWord, kAccusativeKeys, kAccusativeRules, S + std::string("ą"_cp1250));
    set(facc, accusative);
    set(fins, KeyOrRule(BaseWord, kInstrumentalKeys, "", accusative));
    const std::string neuter = KeyOrRule(BaseWord, kNeuterKeys, "", S + "e");
    for (int s : {nnom, nacc, nvoc}) set(s, neuter);
    set(ngen, S + "ego");
    set(ndat, S + "emu");
    set(nins, M + "m");
    set(nloc, M + "m");
    set(adv, KeyOrRule(BaseWord, kAdverbKeys, kAdverbRules, ""));
    set(adv, KeyOrRule(BaseWord, "", kAdverbRules2, ""), 2);
  }
  SetDefinedSlots();
  FinishForms(particle);
  return true;
}

void TOdmianaPolskiPrzymiotnik::SetDefinedSlots() {
  TSlotSet defined;
  if (Code == "9") {
    defined = Slots({adv});
  } else {
    // The bare numbers are Slot values. Kinds 0 and 2 allow mzacc (4) and Kind 1 allows mnzacc
    // (5); Kinds 0 and 6 take the plural slots 23 and 27, Kinds 1 to 5 take 24 and 28. Any other
    // Kind, -1 included, allows all thirty.
    switch (Kind) {
      case 0: defined = SlotRange(1, 4) | SlotRange(6, 8) | Slots({23, 25, 26, 27, 29, 30}); break;
      case 1: defined = SlotRange(1, 3) | SlotRange(5, 8) | Slots({24, 25, 26, 28, 29, 30}); break;
      case 2: defined = SlotRange(1, 4) | SlotRange(6, 8) | Slots({24, 25, 26, 28, 29, 30}); break;
      case 3: defined = SlotRange(9, 15) | Slots({24, 25, 26, 28, 29, 30}); break;
      case 4: defined = SlotRange(16, 22) | Slots({24, 25, 26, 28, 29, 30}); break;
      case 5: defined = Slots({24, 25, 26, 28, 29, 30}); break;
      case 6: defined = Slots({23, 25, 26, 27, 29, 30}); break;
      default: defined = SlotRange(1, 30);
    }
  }
  DefinedSlots[0] = defined;
  ExportSlots[0] = Code == "85" ? TSlotSet() : defined;
  // This comes after ExportSlots is set, so an adjective's adverb is defined but not exported. An
  // entry with code 9 does export it, since its set was the adverb from the start.
  if (Code != "96") DefinedSlots[0].Add(static_cast<unsigned char>(adv));
  if (!Prefix.empty() || !Suffix.empty()) {
    if (IsSubModule && !(Owner && Owner->ExportMultiWord)) ExportSlots[0] = TSlotSet();
    // A multi-word entry exports just its masculine nominative unless the owner asks for more. The
    // intersection keeps a set that is already empty, as for code 85, empty.
    if (!IsSubModule && !(Owner && Owner->ExportMultiWordNominal)) {
      ExportSlots[0] = Slots({mnom}) & ExportSlots[0];
    }
  }
}

void TOdmianaPolskiPrzymiotnik::FinishForms(const std::string& particle) {
  const bool affixes = !OuterPrefix.empty() || !Prefix.empty() || !particle.empty() ||
                       !Suffix.empty() || !OuterSuffix.empty();
  const std::string before = OuterPrefix + Prefix;
  const std::string after = Suffix + OuterSuffix;
  for (int s = 1; s <= SlotCount; ++s) {
    for (int v = 1; v <= kFormVariants; ++v) {
      std::string& form = Form(s, 0, v);
      // Without this test the affixes would turn an empty slot into a word, and back() needs at
      // least one character.
      if (form.empty()) continue;
      if (affixes) {
        // Read before the particle is added, because "że" shortens to "ż" after a vowel: "tego"
        // becomes "tegoż", but "tym" becomes "tymże".
        const bool vowelEnd = IsVowel(form.back());
        form.insert(0, before);
        form += particle == "że"_cp1250 && vowelEnd ? std::string("ż"_cp1250) : particle;
        form += after;
      }
      if (form.size() <= 4 && IsInTagList(form, kWeightlessForms)) Weight(s, 0, v) = 0;
    }
  }
}

void TOdmianaPolskiPrzymiotnik::Compare(std::string_view word, std::string_view code, int degree,
                                        std::string& res) {
  if (degree == 0) {
    res = std::string(word);
    return;
  }
  // The word must not be a view into res, since res is cleared before the word is read.
  res.clear();
  std::string form;
  if (code == "8") {
    auto consonantBeforeEnding = [&] {
      // The third letter from the end stands before a two-letter ending: in "ładny" it is d. The
      // length test keeps the index from wrapping below zero, so shorter words pass neither check.
      return word.size() >= 3 && !IsVowel(word[word.size() - 3]);
    };
    auto vowelBeforeEnding = [&] { return word.size() >= 3 && IsVowel(word[word.size() - 3]); };
    // The lists go first because a listed word may also fit an analytic class. The order of the
    // tests decides the outcome, and an empty form after them means an analytic comparison.
    if (FindKeyValue(word, kComparativeKeys, form) ||
        FindKeyValue(word, kSyntheticInAnalyticClasses, form)) {
      // irregular or listed comparative
    } else if (IsInTagList(word, kAnalyticWords, true) || EndsWithAny(word, kAnalyticEnds, true) ||
               (EndsWithAny(word, kAnalyticConsonantEnds, true) && consonantBeforeEnding())) {
      form.clear();
    } else if (EndsWithAny(word, kSyntheticEnds, true) && vowelBeforeEnding()) {
      if (!ReplaceSuffixByRules(word, kSyntheticVowelRules, form, false)) form.clear();
    } else if (!ReplaceSuffixByRules(word, kSyntheticRules, form, false)) {
      form.clear();
    }
  } else if (code == "9") {
    if (!FindKeyValue(word, kAdverbComparativeKeys, form)) form.clear();
  }
  if (!form.empty()) {
    res = degree == 2 ? "naj" + form : form;
    return;
  }
  // Codes other than "8" and "9" arrive here as well, since no branch above gives them a form.
  res = (degree == 1 ? "bardziej " : "najbardziej ") + std::string(word);
}

void TOdmianaPolskiPrzymiotnik::CompareAdverb(std::string_view adjective, std::string_view code,
                                              std::string_view adverb, int degree,
                                              std::string& res) {
  res.clear();
  if (adverb.empty()) return;
  if (code == "9" || degree == 0) {
    Compare(adverb, "9", degree, res);
    return;
  }
  std::string comparative;
  Compare(adjective, code, 1, comparative);
  std::string form;
  // The rules run on the adjective's comparative, not on the adverb: "cichszy" ends in -chszy and
  // becomes "ciszej", then "najciszej" for degree 2. That is why degree 1 is requested above even
  // for a superlative.
  if (!comparative.starts_with("bardziej ") &&
      ReplaceSuffixByRules(comparative, kAdverbComparativeRules, form, false)) {
    res = degree == 2 ? "naj" + form : form;
    return;
  }
  res = (degree == 1 ? "bardziej " : "najbardziej ") + std::string(adverb);
}

void TOdmianaPolskiPrzymiotnik::GetForm(std::string_view lemma, std::string_view code,
                                        int grammaticalCase, int number, int gender, int degree,
                                        int adjKind, std::string& res) {
  res.clear();
  std::string word(lemma);
  // Comparison comes before declension, so "nowy" at degree 1 has "nowszy" declined. An adverb
  // request keeps the plain lemma, because CompareAdverb needs the uncompared adverb from the
  // table.
  if (adjKind == 0) Compare(lemma, code, degree, word);
  if (PrepareFormsCached(word, code, DefaultKind)) {
    // A gender fixed by the entry wins over the requested one. The range checks that follow keep
    // all three table indexes within bounds.
    if (Kind >= 0) gender = Kind;
    if (gender < 0 || gender > 6) gender = 1;
    if (number != 1 && number != 2) number = 1;
    if (lemma == "wszyscy" || lemma == "wszystkie") number = 2;
    if (grammaticalCase < 1 || grammaticalCase > 7) grammaticalCase = 1;
    if (adjKind != 0) {
      CompareAdverb(lemma, code, Form(adv, 0, 1), degree, res);
    } else {
      const auto& table = number == 2 ? kPluralSlots : kSingularSlots;
      res = Form(table[gender][grammaticalCase - 1], 0, 1);
    }
  }
  if (res.empty()) res = std::string(lemma);
}

}  // namespace zendra
