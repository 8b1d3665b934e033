/*
 * Builds the case table of one Polish noun, together with adjectives, a diminutive and a feminine
 * counterpart derived from it. Generate rewrites the dictionary code into a class digit and
 * further digits, tries the special kinds of word first, and otherwise hands the word to the
 * declension of its class. The derived words read the finished genitives, so they come after the
 * cases; slot sets and the words around the noun come last. GetForm reads one slot of the table.
 * DeclineForeign and GetFeminine drop the cached entry because they use the same table
 * differently.
 */
#include "generation/polish_noun.h"

#include "foundation/grammar_features.h"
#include "foundation/letter_case.h"
#include "foundation/string_toolkit.h"
#include "foundation/text_counts.h"
#include "foundation/text_literal.h"

namespace zendra {
namespace {

constexpr std::string_view kVowels = "AEIOUYaeiouyĄąĘÓęó"_cp1250;
// Unlike the vowels, the consonants are listed in lower case only, so a capital consonant fails
// the test.
constexpr std::string_view kConsonants = "bcdfghjklmnprstwxzśźłżćń"_cp1250;

bool IsVowel(char c) { return kVowels.find(c) != std::string_view::npos; }
bool IsConsonant(char c) { return kConsonants.find(c) != std::string_view::npos; }
// The zero returned for an empty word is in neither letter list, so both tests reject it.
char LastOf(std::string_view s) { return s.empty() ? '\0' : s.back(); }

// The five fixed words that inflect two parts, slots 1..13 (first / second form).
struct FixedRow {
  std::string_view first, second;
};
struct FixedWordRows {
  std::string_view word;
  FixedRow rows[13];
};

const FixedWordRows kFixedWords[] = {
    {"Wielkanoc",
     {{"Wielkanoc", ""}, {"Wielkiejnocy", "Wielkanocy"}, {"Wielkiejnocy", "Wielkanocy"},
      {"Wielkanoc", ""}, {"Wielkąnocą"_cp1250, "Wielkanocą"_cp1250}, {"Wielkiejnocy", "Wielkanocy"},
      {"Wielkanocy", ""}, {}, {}, {}, {}, {}, {}}},
    {"rzeczpospolita",
     {{"rzeczpospolita", ""}, {"rzeczypospolitej", "rzeczpospolitej"},
      {"rzeczypospolitej", "rzeczpospolitej"}, {"rzeczpospolitą"_cp1250, ""},
      {"rzecząpospolitą"_cp1250, "rzeczpospolitą"_cp1250}, {"rzeczypospolitej", "rzeczpospolitej"},
      {"rzeczypospolita", ""}, {"rzeczypospolite", "rzeczpospolite"},
      {"rzeczypospolitych", "rzeczpospolitych"}, {"rzeczompospolitym", "rzeczpospolitym"},
      {"rzeczypospolite", "rzeczpospolite"}, {"rzeczamipospolitymi", "rzeczpospolitymi"},
      {"rzeczachpospolitych", "rzeczpospolitych"}}},
    {"Rzeczpospolita",
     {{"Rzeczpospolita", ""}, {"Rzeczypospolitej", "Rzeczpospolitej"},
      {"Rzeczypospolitej", "Rzeczpospolitej"}, {"Rzeczpospolitą"_cp1250, ""},
      {"Rzecząpospolitą"_cp1250, "Rzeczpospolitą"_cp1250}, {"Rzeczypospolitej", "Rzeczpospolitej"},
      {"Rzeczypospolita", ""}, {"Rzeczypospolite", "Rzeczpospolite"},
      {"Rzeczypospolitych", "Rzeczpospolitych"}, {"Rzeczompospolitym", "Rzeczpospolitym"},
      {"Rzeczypospolite", "Rzeczpospolite"}, {"Rzeczamipospolitymi", "Rzeczpospolitymi"},
      {"Rzeczachpospolitych", "Rzeczpospolitych"}}},
    {"Białystok"_cp1250,
     {{"Białystok"_cp1250, ""}, {"Białegostoku"_cp1250, ""}, {"Białemustokowi"_cp1250, ""},
      {"Białystok"_cp1250, ""}, {"Białymstokiem"_cp1250, ""}, {"Białymstoku"_cp1250, ""},
      {"Białystoku"_cp1250, ""}, {}, {}, {}, {}, {}, {}}},
    {"Krasnystaw",
     {{"Krasnystaw", ""}, {"Krasnegostawu", ""}, {"Krasnemustawowi", ""}, {"Krasnystaw", ""},
      {"Krasnymstawem", ""}, {"Krasnymstawie", ""}, {"Krasnystawie", ""}, {}, {}, {}, {}, {}, {}}},
};

// Adjective slot agreeing with a noun of class G, by number and case.
constexpr int kAgreement[7][2][7] = {
    {{1, 2, 3, 4, 6, 7, 8}, {23, 25, 26, 27, 29, 30, 23}},
    {{1, 2, 3, 5, 6, 7, 8}, {24, 25, 26, 28, 29, 30, 24}},
    {{1, 2, 3, 4, 6, 7, 8}, {24, 25, 26, 28, 29, 30, 24}},
    {{9, 10, 11, 12, 13, 14, 15}, {24, 25, 26, 28, 29, 30, 24}},
    {{16, 17, 18, 19, 20, 21, 22}, {24, 25, 26, 28, 29, 30, 24}},
    {{24, 25, 26, 28, 29, 30, 24}, {24, 25, 26, 28, 29, 30, 24}},
    {{23, 25, 26, 27, 29, 30, 23}, {23, 25, 26, 27, 29, 30, 23}},
};

// Singular cases 1..7 are slots 1..7, plural cases 1..6 slots 8..13, plural vocative slot 8.
int SlotOfCase(int grammaticalCase, int number) {
  // The plural cases follow the singular ones, so the plural genitive is 2 + 7 = 9. The plural
  // vocative shares slot 8 with the nominative, because 7 + 7 = 14 is already the slot of a
  // derived adjective.
  if (number == 2) return grammaticalCase == 7 ? 8 : grammaticalCase + 7;
  return grammaticalCase;
}

void CaseOfSlot(int slot, int& grammaticalCase, int& number) {
  if (slot >= 1 && slot <= 7) {
    grammaticalCase = slot;
    number = 1;
  } else if (slot >= 8 && slot <= 13) {
    grammaticalCase = slot - 7;
    number = 2;
  } else {
    // Derived words lie outside the case slots and are treated as a nominative singular.
    grammaticalCase = 1;
    number = 1;
  }
}

// Longer endings stand before the shorter ones they contain, "ie" before "e" and "ia" before "a",
// so that the i goes too.
constexpr std::string_view kEndingStrip = "ie=,e=,o=,ia=,a=,y=";
constexpr std::string_view kSkiRules[] = {
    "ów=owski"_cp1250,
    "g=ski,ch=ski,z=ski,s=ski,sz=ski,ż=ski,szcz=ski,śl=ski"_cp1250,
    "d=dzki,dz=dzki,dź=dzki,dż=dzki,dt=dzki"_cp1250,
    "t=cki,c=cki,ć=cki,cz=cki,k=cki"_cp1250,
    "rz=rski,sz=ski,cz=cki,n=ński,ł=lski,rz=rski"_cp1250,
};

bool BySkiRules(std::string_view t, std::string& out) {
  // The lists are tried in order and the first one that matches ends the search, so moving a rule
  // to another list can change the result.
  for (std::string_view rules : kSkiRules) {
    if (ReplaceSuffixByRules(t, rules, out, false)) return true;
  }
  return false;
}

std::string StripEnding(const std::string& l) {
  std::string t = l;
  ReplaceSuffixByRules(l, kEndingStrip, t, false);
  return t;
}

}  // namespace

TOdmianaPolskiRzeczownik::TOdmianaPolskiRzeczownik(TBaseOdmiana* owner, std::uint8_t partOfSpeech,
                                                   std::uint8_t variant)
    : TBaseModulOdmiany(owner, partOfSpeech, variant),
      FirstAdjective(MakeModule<TOdmianaPolskiPrzymiotnik>(owner, 2, 0)),
      SecondAdjective(MakeModule<TOdmianaPolskiPrzymiotnik>(owner, 2, 0)) {
  // Marked as submodules so that the adjectives declined beside a noun do not export entries of
  // their own.
  FirstAdjective->IsSubModule = true;
  SecondAdjective->IsSubModule = true;
}

void TOdmianaPolskiRzeczownik::DefineFormSlots() {
  // The list is in the order of output, not of numbers: 17 follows the plural cases and 18 follows
  // 14. Code that walks the slots by position has to translate through SlotIds, as
  // ComposeMultiWord does.
  DefineSlots({{1, "nom"}, {2, "gen"}, {3, "dat"}, {4, "acc"}, {5, "ins"}, {6, "loc"},
               {7, "voc"}, {8, "pnom"}, {9, "pgen"}, {10, "pdat"}, {11, "pacc"}, {12, "pins"},
               {13, "ploc"}, {17, "pgen-arch"}, {14, "owy"}, {18, "ski"}, {15, "zdrob"},
               {16, "femin"}});
  FirstNumber = LastNumber = 0;
  DefinedSlots[0] = TSlotSet::Range(1, 18);
  GroupByNumber = true;
  SeparatorSlots = TSlotSet::Of(8, 14);
}

void TOdmianaPolskiRzeczownik::DefineSyncretisms() {
  DefaultMarker = 16;
  auto slotsOf = [](std::string_view caseString) {
    TSlotSet s;
    for (char c : caseString) {
      // The digits 1 to 7 stand for the singular cases and the letters A to F for slots 8 to 13,
      // so "2B" would mean the genitive of both numbers, slots 2 and 9.
      if (c >= '1' && c <= '7') s.Add(static_cast<unsigned char>(c - '0'));
      if (c >= 'A' && c <= 'F') s.Add(static_cast<unsigned char>(c - 'A' + 8));
    }
    return s;
  };
  for (int code = 1; code <= 75; ++code) {
    const TSlotSet s = slotsOf(ClassCaseString(static_cast<TWordClass>(code), kLangPolish));
    if (s.Empty()) continue;
    TSyncretismRecord r;
    r.Slots[0] = s;
    r.Type[0] = static_cast<unsigned char>(code);
    Syncretisms.push_back(r);
  }
  {
    TSyncretismRecord r;
    r.Slots[0] = TSlotSet::Of(17);
    r.Type[0] = 55;
    Syncretisms.push_back(r);
  }
  for (int code = 181; code <= 189; ++code) {
    const TSlotSet s = slotsOf(ClassCaseString(static_cast<TWordClass>(code), kLangPolish));
    if (s.Empty()) continue;
    TSyncretismRecord r;
    r.Slots[0] = s;
    // These classes go into Second, not Type, so they do not compete with the classes 1 to 75
    // registered above.
    r.Second[0] = static_cast<unsigned char>(code);
    Syncretisms.push_back(r);
  }
}

std::string TOdmianaPolskiRzeczownik::NormalizeCode(std::string_view code) {
  std::string c = TrimRightCharsInSet(code, TCharSet::Range('a', 'z'));
  // Only the dictionary's plural-only codes map to the plural-only classes: a
  // neuter "37" becomes "47" and stays neuter.
  const bool pluralOnly = c.starts_with("4");
  // The chain changes the class digit once at most; separate tests would send "2" to "3" and on to
  // "4". So "27" becomes "37" and "107" becomes "27".
  if (c.starts_with("3")) {
    c[0] = '4';
  } else if (c.starts_with("2")) {
    c[0] = '3';
  } else if (c.starts_with("10")) {
    c = "2" + c.substr(2);
  }
  // For plural-only codes "488" becomes "68" and "48" becomes "58". The two tests after these also
  // catch neuter codes: "32" has just become "42" and leaves as "47".
  if (pluralOnly && c.starts_with("488")) {
    c = "6" + c.substr(2);
  } else if (pluralOnly && (c.starts_with("48") || c.starts_with("47") || c.starts_with("49"))) {
    c[0] = '5';
  } else if (c.starts_with("42")) {
    c[1] = '7';
  } else if (c.starts_with("43")) {
    c[1] = '8';
  }
  return c;
}

void TOdmianaPolskiRzeczownik::CopySlot(int to, int from) {
  for (int v = 1; v <= kFormVariants; ++v) {
    F(to, v) = F(from, v);
    Weight(to, 0, v) = Weight(from, 0, v);
  }
}

void TOdmianaPolskiRzeczownik::FillIndeclinable() {
  for (int s = 1; s <= 13; ++s) F(s) = L;
}

bool TOdmianaPolskiRzeczownik::By(int slot, int variant, std::string_view x,
                                  std::string_view rules) {
  // The rules write to a local string, so a word that matches no rule leaves the slot as it was.
  // The callers rely on this when they fill a default first, and use the returned value to choose
  // the next step.
  std::string out;
  if (!ReplaceSuffixByRules(x, rules, out, false)) return false;
  F(slot, variant) = std::move(out);
  return true;
}

bool TOdmianaPolskiRzeczownik::Pair(int slot, int variant, std::string_view pairs) {
  std::string out;
  if (!FindKeyValue(L, pairs, out)) return false;
  F(slot, variant) = std::move(out);
  return true;
}

bool TOdmianaPolskiRzeczownik::Generate() {
  SplitMultiWord();
  L = StripTrailingDigits(Lemma);
  S = L;
  // The module is used again for one word after another, so what the last code set has to be
  // cleared before this one is read.
  SingularOnly = PluralOnly = A = false;
  G = -1;
  V = 0;
  M = 0;
  D.reset();
  R.clear();
  P.clear();
  NormalizedCode = NormalizeCode(Code);

  bool ok = true;
  const std::string& c = NormalizedCode;
  if (!c.empty()) {
    if (IsDigit(c[0])) {
      G = c[0] - '0';
    } else {
      ok = false;  // a damaged code fails the generation, it never raises
    }
  }
  if (c.size() > 1) {
    // The code "027" gives G = 0, V = 2 and M = 7, and sets bits 2 and 7 of D. Classes 5 and 6
    // keep everything after the first digit in R instead of V.
    if (G != 5 && G != 6) {
      if ((c[1] >= '0' && c[1] <= '6') || c[1] == '9') V = c[1] - '0';
    } else {
      R = c.substr(1);
    }
    if (c.back() == '7' || c.back() == '8') M = c.back() - '0';
    for (std::size_t i = 1; i < c.size(); ++i) {
      if (IsDigit(c[i])) D.set(static_cast<std::size_t>(c[i] - '0'));
    }
  }

  // The special kinds are tested from the narrowest to the widest, and each ends the chain. They
  // bypass the derived words, which are made for regular declensions alone.
  if (FixedWord()) {
  } else if (c == "5897" || c == "6897") {
    DeclineAdjectivalPluralOnly();
  } else if (IsInTagList(c, "<400><401><402>")) {
    FillIndeclinable();
  } else if (NounFlag & 1) {
    SingularOnly = true;
    // Foreign starts from the nominative and replaces just the cases it has endings for, so the
    // slots must hold the plain word beforehand.
    FillIndeclinable();
    Foreign(G);
  } else if (G == 0 && StartsWithUpperLetter(L) && EndsWith(L, "enko", false)) {
    EnkoSurname();
  } else {
    StemAlternation();
    switch (G) {
      case 0: case 1: case 2: DeclineMasculine(); break;
      case 3: DeclineFeminine(); break;
      case 4: DeclineNeuter(); break;
      case 5: case 6: DeclinePluralOnly(); break;
      default: ok = false;
    }
    // The derived words are read from whole tables only.
    if (!ForSingleForms) {
      DeriveOwy();
      DeriveSki();
      DeriveDiminutive();
      DeriveFeminine();
    }
  }
  // The order matters: SetSlotSets assigns the export set that ComposeMultiWord may then narrow,
  // and the derivations above had to see the bare noun before prefixes and neighbouring words are
  // joined to it.
  SetSlotSets();
  ComposeMultiWord();
  return ok;
}

bool TOdmianaPolskiRzeczownik::FixedWord() {
  for (const FixedWordRows& w : kFixedWords) {
    if (L != w.word) continue;
    for (int s = 1; s <= 13; ++s) {
      F(s, 1) = std::string(w.rows[s - 1].first);
      F(s, 2) = std::string(w.rows[s - 1].second);
    }
    // A fixed word without a nominative plural in its rows has no plural at all.
    SingularOnly = F(8).empty();
    return true;
  }
  return false;
}

void TOdmianaPolskiRzeczownik::EnkoSurname() {
  SingularOnly = true;
  // Every singular case starts as the surname itself; the rules below replace five of them, so the
  // nominative and the vocative keep it.
  for (int s = 1; s <= 7; ++s) F(s) = L;
  By(gen, 1, L, "enko=enki");
  By(dat, 1, L, "enko=ence");
  By(acc, 1, L, "enko=enkę"_cp1250);
  By(ins, 1, L, "enko=enką"_cp1250);
  By(loc, 1, L, "enko=ence");
}

void TOdmianaPolskiRzeczownik::Foreign(int gender) {
  const std::string w = F(nom);
  if (w.empty()) return;
  const char last = w.back();
  const char before = w.size() > 1 ? w[w.size() - 2] : '\0';
  if (gender == 0) {
    if (last == 'y' && IsVowel(before)) {
      F(gen) = w + "a";
      F(dat) = w + "owi";
      F(ins) = w + "em";
      F(loc) = w + "u";
    } else if (last == 'y') {
      // After a consonant the final y is silent to the ending and an apostrophe is written before
      // a vowel: "Harry" gives "Harry'ego" and "Harry'emu", but "Harrym" without one.
      F(gen) = w + "'ego";
      F(dat) = w + "'emu";
      F(ins) = w + "m";
      F(loc) = F(ins);
    } else if (last == 'e' && !IsVowel(before)) {
      F(gen) = w + "'a";
      F(dat) = w + "'owi";
      F(ins) = w + "'em";
    } else if (IsVowel(last)) {
      return;
    } else {
      F(gen) = w + "a";
      F(dat) = w + "owi";
      // The empty suffix matches any word and must stay last. "Mark" gives "Markiem" and "Marku";
      // "Robert" falls through to "Robertem", and its t softens to "Robercie".
      By(ins, 1, w, "k=kiem,g=giem,=em");
      if (std::string_view("kgchjl").find(last) != std::string_view::npos) {
        F(loc) = w + "u";
      } else if (std::string_view("bfmnpsvxz").find(last) != std::string_view::npos) {
        F(loc) = w + "ie";
      } else {
        By(loc, 1, w, "r=rze,d=dzie,t=cie");
      }
    }
    // A masculine person has the genitive form in the accusative as well.
    F(acc) = F(gen);
  } else if (gender == 3) {
    if (last != 'a') return;
    // After k, g and a few others the ending is -i, elsewhere -y: "Anna" gives "Anny", then "Annę"
    // and "Anną", and "Annie" in the dative and locative.
    By(gen, 1, w, std::string_view("ckglyi").find(before) != std::string_view::npos ? "a=i" : "a=y");
    By(acc, 1, w, "a=ę"_cp1250);
    By(ins, 1, w, "a=ą"_cp1250);
    // After y and i the dative ends -i; otherwise the stem consonant softens
    // (Monika - Monice).
    By(dat, 1, w,
       (before == 'y' || before == 'i') ? "a=i" : "ka=ce,ga=dze,ca=ce,ra=rze,da=dzie,ta=cie,a=ie");
    F(loc) = F(dat);
  }
}

void TOdmianaPolskiRzeczownik::DeclineForeign(std::string_view word, int gender,
                                              int grammaticalCase, std::string& res) {
  // The table is about to be filled outside the normal path, so the cached entry must be dropped,
  // or the next GetForm for that entry would read these forms.
  InvalidateCache();
  for (int s = 1; s <= 13; ++s) {
    for (int v = 1; v <= kFormVariants; ++v) F(s, v).clear();
    F(s) = std::string(word);
  }
  // Any gender except 3 is declined as masculine.
  Foreign(gender == 3 ? 3 : 0);
  if (grammaticalCase < 1 || grammaticalCase > 7) grammaticalCase = 1;
  res = F(grammaticalCase);
}

void TOdmianaPolskiRzeczownik::GetForm(std::string_view lemma, std::string_view code,
                                       int grammaticalCase, int number, std::string& res) {
  res.clear();
  if (PrepareFormsCached(lemma, code, NounFlag)) {
    // A noun with one number ignores the number asked for, so a plural-only word is never looked
    // up in its empty singular slots.
    if (SingularOnly) number = 1;
    else if (PluralOnly) number = 2;
    if (number != 1 && number != 2) number = 1;
    if (grammaticalCase < 1 || grammaticalCase > 7) grammaticalCase = 1;
    res = F(SlotOfCase(grammaticalCase, number));
  }
  if (res.empty()) res = std::string(lemma);
}

void TOdmianaPolskiRzeczownik::GetFeminine(std::string_view lemma, std::string_view code,
                                           std::string& res) {
  res.clear();
  // The derived words come from a whole table, never from the single forms
  // kept for GetForm.
  InvalidateCache();
  const std::string entryName = EntryName;
  if (PrepareForms(lemma, code, entryName)) res = F(femin);
  // Dropped once more so that the next GetForm prepares its own table instead of reading this one.
  InvalidateCache();
}

void TOdmianaPolskiRzeczownik::SetSlotSets() {
  TSlotSet allowed = TSlotSet::Range(1, 13);
  // The cases are always allowed, but these five just when the generation produced them.
  for (int s : {owy, ski, zdrob, femin, pgen_arch}) {
    if (!F(s).empty()) allowed.Add(static_cast<unsigned char>(s));
  }
  if (SingularOnly) {
    allowed = allowed - TSlotSet::Range(8, 13) - TSlotSet::Of(pgen_arch);
  } else if (PluralOnly) {
    allowed = allowed - TSlotSet::Range(1, 7);
  }
  DefinedSlots[0] = allowed;
  if (IsInTagList(NormalizedCode, "<400><401><402><3941><3942><3943><3944><3945><3949>")) {
    ExportSlots[0] = TSlotSet();
  } else {
    // Derived words are left out of the export; the archaic plural genitive stays in.
    ExportSlots[0] = allowed - TSlotSet::Of(owy, zdrob, femin, ski);
  }
}

void TOdmianaPolskiRzeczownik::ComposeMultiWord() {
  const bool hasFirst = !FirstWord.empty();
  const bool hasNext = !NextWord.empty();
  // G is -1 for a code without a usable class digit, and this value indexes kAgreement.
  const int g = G >= 0 && G <= 6 ? G : 1;
  // The gender has to be set before the adjectives are prepared, because their Generate copies it
  // into Kind.
  FirstAdjective->DefaultKind = G;
  SecondAdjective->DefaultKind = G;
  if (hasFirst) FirstAdjective->PrepareForms(FirstWord, "7", FirstWord);
  if (hasNext) SecondAdjective->PrepareForms(NextWord, "7", NextWord);
  if (!hasFirst && !hasNext && Prefix.empty() && Suffix.empty() && OuterPrefix.empty() &&
      OuterSuffix.empty()) {
    return;
  }
  if (IsSubModule) {
    if (!(Owner && Owner->ExportMultiWord)) ExportSlots[0] = TSlotSet();
  } else if (!(Owner && Owner->ExportMultiWordNominal)) {
    // A multi-word noun exports just its base form unless the owner wants all: slot 8 for a
    // plural-only noun, slot 1 otherwise.
    ExportSlots[0] = PluralOnly ? TSlotSet::Of(8) : TSlotSet::Of(1);
  }
  for (int pos = 1; pos <= SlotCount; ++pos) {
    const int id = SlotIds[pos];
    for (int v = 1; v <= kFormVariants; ++v) {
      std::string& form = F(id, v);
      if (form.empty()) continue;
      if (hasFirst || hasNext) {
        int c = 1, n = 1;
        CaseOfSlot(id, c, n);
        // The noun's slot is turned into case and number, and these into the adjective's slot. For
        // a feminine noun slot 9 is case 2, number 2, and the table gives 25, the plural genitive.
        const int adjSlot = kAgreement[g][n - 1][c - 1];
        if (hasFirst) form = FirstAdjective->Form(adjSlot, 0, 1) + " " + form;
        if (hasNext) form += " " + SecondAdjective->Form(adjSlot, 0, 1);
      }
      form = OuterPrefix + Prefix + form + Suffix + OuterSuffix;
    }
  }
}

void TOdmianaPolskiRzeczownik::DeriveOwy() {
  std::string out;
  // Persons and capitalised names prefer the -ski type: "Kraków" becomes "Krakowski" and the
  // function ends there. If no rule fits, the name goes through the common endings below.
  if (G == 0 || StartsWithUpperLetter(L)) {
    if (BySkiRules(StripEnding(L), out)) {
      F(owy) = out;
      return;
    }
  }
  auto byL = [&](std::string_view rules) { return By(owy, 1, L, rules); };
  // Each test also writes the first form when it matches, so the conditions do the work and the
  // branches add a second form. Their order settles which ending wins.
  if (G < 3 && byL("niec=ńcowy,ta=cki,ca=czy"_cp1250)) {
    By(owy, 2, L, "niec=ńczy,ta=towy,ca=cowy"_cp1250);
  } else if (byL("ciel=cielski,nik=nikowy,tor=torski,arz=arzowy,nt=ntowy")) {
    By(owy, 2, L, "nik=niczy,tor=torowy,arz=arski,nt=ncki");
  } else if (byL("terapia=terapeutyczny,cja=cyjny,sja=syjny,zja=zyjny") ||
             byL("tia=tyjny,dia=dyjny,lnia=lniany,rnia=rniany,źnia=źniczy"_cp1250)) {
  } else if (byL("gia=giczny,ria=ryczny,nia=niczny")) {
    By(owy, 2, L, "gia=gijny,ria=ryjny,nia=nijny");
  } else if (EndsWithAny(L, "fia,bia,pia", true)) {
    By(owy, 1, L, "ia=iczny");
    By(owy, 2, L, "ia=ijny");
  } else if (EndsWithAny(L, "hia,mia", true)) {
    By(owy, 1, L, "ia=ijny");
    By(owy, 2, L, "ia=chiczny");
  } else if (byL("ia=yjny")) {
    By(owy, 2, L, "ia=yczny");
  } else if (byL("ika=iczny,yka=yczny,zm=styczny")) {
  } else if (byL("ywa=ywowy")) {
    By(owy, 2, L, "ywa=ywny");
  } else if (byL("stwo=ski,ctwo=czy")) {
    By(owy, 2, L, "ctwo=czy");
  } else if (EndsWith(L, "ja", false) && L.size() > 2 && IsVowel(L[L.size() - 3])) {
    // The letter before -ja must be a vowel, as in "szyja", which gives "szyjowy".
    By(owy, 1, L, "ja=jowy");
  } else if (!F(gen).empty()) {
    // The genitive shows the stem that the nominative may hide: "domu" gives "domowy" and
    // "książki" gives "książkowy". The rules for ni, si, zi and ci keep the i that marks a soft
    // consonant, as in "kości" and "kościowy", so they must precede the plain i rule.
    By(owy, 1, F(gen), "a=owy,u=owy,y=owy,ni=niowy,si=siowy,zi=ziowy,ci=ciowy,ki=kowy,gi=gowy,i=owy");
  }
}

void TOdmianaPolskiRzeczownik::DeriveSki() {
  const std::string t = StripEnding(L);
  std::string out;
  // If no rule fits, the ending is simply added, as in "Poznań" and "Poznański", so this slot is
  // filled for each noun that gets here.
  F(ski) = BySkiRules(t, out) ? out : t + "ski";
}

void TOdmianaPolskiRzeczownik::DeriveDiminutive() {
  if (PluralOnly) return;
  if (G >= 0 && G <= 2) {
    // The stem is taken from the genitive because the vowel often changes there: "stół" has
    // "stołu", which leaves "stoł" and gives "stołek", with "stolik" as the second form.
    std::string t = F(gen);
    ReplaceSuffixByRules(F(gen), "a=,u=", t, false);
    if (t.empty()) return;
    if (EndsWith(L, "ek", false) && L.size() > 2 && IsConsonant(L[L.size() - 3]) &&
        CountSyllables(L, 4) > 1) {
      By(zdrob, 1, t, "ek=eczek");
    } else if (By(zdrob, 1, t, "iec=czyk,ec=czyk,c=czek,ek=eczek")) {
      By(zdrob, 2, t, "ec=czek,c=cek");
    } else if (By(zdrob, 1, t, "k=czek,ku=czek,ga=żek,gu=żek,ch=szek"_cp1250)) {
    } else if (By(zdrob, 1, t, "ć=ciek,ź=ziek,ś=siek,ń=niek"_cp1250)) {
      By(zdrob, 2, t, "ć=cik,ź=zik,ś=sik,ń=nik"_cp1250);
    } else if (By(zdrob, 1, t, "st=stek,zd=zdek,t=tek,d=dek,ł=łek,r=rek,j=jek"_cp1250)) {
      By(zdrob, 2, t, "st=ścik,zd=ździk,t=cik,d=dzik,ł=lik,r=rzyk"_cp1250);
    } else if (EndsWithAny(t, "cz,rz,sz,ż"_cp1250, true)) {
      F(zdrob) = t + "ek";
      F(zdrob, 2) = t + "yk";
    } else if (EndsWithAny(t, "b,f,p,m,l,s,z,w,x", true)) {
      F(zdrob) = t + "ek";
      F(zdrob, 2) = t + "ik";
    }
  } else if (G == 3) {
    if (By(zdrob, 1, L, "ni=nka,rnia=renka,lnia=lenka,pla=pelka,bla=belka,sja=syjka")) return;
    if (EndsWith(L, "a", false)) {
      if (!F(pgen_arch).empty()) {
        F(zdrob) = F(pgen_arch) + "ka";
      } else if (!F(pgen).empty()) {
        By(zdrob, 1, F(pgen), "k=czka,g=żka,c=czka,ch=szka,h=żka,=ka"_cp1250);
      }
    } else {
      const char last = LastOf(F(pgen));
      if ((last == 'i' || last == 'y') && F(pgen, 2).empty()) {
        By(zdrob, 1, L, "nia=ńka,cia=ćka,zia=źka,sia=śka,a=ka"_cp1250);
      } else if (!By(zdrob, 1, L, "ć=tka,w=wka"_cp1250) && IsConsonant(LastOf(L))) {
        F(zdrob) = L + "ka";
      }
    }
  } else if (G == 4) {
    if (By(zdrob, 1, L, "two=tewko,dio=dyjko,enie=onko,sko=seczko,smo=semko")) return;
    const std::string pgen1 = F(pgen);
    const char last = LastOf(pgen1);
    // Here too the plural genitive supplies the vowel that separates the consonants: "okno" has
    // "okien", and so "okienko".
    if (IsConsonant(last)) {
      By(zdrob, 1, pgen1, "k=czko,g=żko,ch=szko,ń=ńko,=ko"_cp1250);
      By(zdrob, 2, pgen1, "ń=nko"_cp1250);
    } else if (last == 'i' || last == 'y') {
      By(zdrob, 1, L, "o=ko");
    }
  }
}

void TOdmianaPolskiRzeczownik::DeriveFeminine() {
  if ((G != 0 && G != 2) || PluralOnly) return;
  // The first match counts, so single words and long endings stand before short ones, and the
  // empty suffix closes the list. "Niemiec" becomes "Niemka" by miec=mka, "lekarz" becomes
  // "lekarka", and "student" reaches the last rule and becomes "studentka".
  By(femin, 1, L,
     "mistrz=mistrzyni,Hiszpan=Hiszpanka,pan=pani,anin=anka,ńczyk=nka,czyk=ka,ch=szka,niec=nka,miec=mka,rz=rka,ta=tka,ca=czyni,Polak=Polka,Anglik=Angielka,k=czka,y=a,g=g,a=a,=ka"_cp1250);
  By(femin, 2, L, "pan=panka");
}

}  // namespace zendra
