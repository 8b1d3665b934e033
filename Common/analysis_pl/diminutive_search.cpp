/*
 * Traces a word with a -k- diminutive ending back to base nouns by generating candidate forms and
 * testing them against the dictionaries. FindBase cuts the ending, asks the irregular pairs first,
 * and then runs the one rule family that the remaining text selects. Both routes go through
 * FindNounBaseForm, which prunes the reading list of the shared reference dictionary in place. The
 * search stops at the first candidate that succeeds, because a further look-up would work on that
 * same list. DiminutiveFormCode then turns the genders found into a form code.
 */
#include "analysis_pl/diminutive_search.h"

#include <array>
#include <string_view>

#include "analysis_pl/derivation_rules.h"
#include "analysis_pl/diminutive_form_codes.h"
#include "foundation/string_toolkit.h"
#include "foundation/text_literal.h"
#include "foundation/word_classes.h"

namespace zendra {

using derivation_rules::kEczDropped;
using derivation_rules::kIkAlternations;
using derivation_rules::kIkAlternations2;
using derivation_rules::kKAlternations;
using derivation_rules::kKAlternations2;
using derivation_rules::kYkAlternations;

namespace {

// Bits 0 to 2 are the three masculine genders, bit 3 the feminine and bit 4 the neuter.
constexpr TGenderSet kMasculine = 0x07;
constexpr TGenderSet kFeminine = 0x08;
constexpr TGenderSet kNeuter = 0x10;
// The form code of a diminutive whose row gives none.
constexpr std::uint8_t kDefaultFormCode = 16;

// The ending of a "k" diminutive dropped or replaced.
constexpr std::string_view kKDropped = "ek=,k=";
constexpr std::string_view kKToA = "ek=a,k=a";
constexpr std::string_view kKToU = "ek=u,k=u";
constexpr std::string_view kKToO = "ek=o,k=o";

// The genders a plain "k" diminutive's base noun may have, by the ending of
// the word.
struct TEndingGenders {
  std::string_view Ending;
  TGenderSet Genders;
};
constexpr std::array<TEndingGenders, 8> kGendersOfEnding = {{
    {"kowi", kMasculine},
    {"ki", kMasculine | kFeminine},
    {"ku", kMasculine | kNeuter},
    {"kiem", kMasculine | kNeuter},
    {"kę"_cp1250, kFeminine},
    {"ką"_cp1250, kFeminine},
    {"ce", kFeminine},
    {"ko", kFeminine | kNeuter},
}};

// The ending must equal a row as a whole, so row order does not matter; an unlisted ending
// restricts nothing.
TGenderSet GendersOfEnding(std::string_view Ending) {
  for (const TEndingGenders& row : kGendersOfEnding)
    if (row.Ending == Ending) return row.Genders;
  return kAllGenders;
}

// Cuts by length alone: the caller must already know that Word ends in Ending.
std::string WithoutEnding(std::string_view Word, std::string_view Ending) {
  return std::string(Word.substr(0, Word.size() - Ending.size()));
}

}  // namespace

// All three arguments are kept as references and must outlive the search object.
TDiminutiveSearch::TDiminutiveSearch(TTransSlownikOdwolan& References, TTransSlownikGlowny& Main,
                                     const TZnajdzOpcje& Options)
    : References_(References), Main_(Main), Options_(Options) {}

bool TDiminutiveSearch::FindNounBaseForm(const std::string& Candidate, const TCharSet& FormCodes,
                                         TGenderSet Genders, TGenderSet& FoundGenders) {
  // Leaves before FoundGenders is written, so callers set their own variable to 0 first.
  if (Genders == 0) return false;
  FoundGenders = 0;
  TZnajdzOpcje options;
  SetSearchOptions(Candidate, Options_.Variant1, Options_.Variant2, Options_.Variant3,
                   Options_.CompareFlags, false, false, options);
  if (!References_.FindReferencesOfKinds(options, FormCodes, {}, 0, 0, 0, 0, false)) return false;
  TOdwolania& found = References_.References;
  // Deleting a reading moves the next one to position r, so r advances only when a reading is
  // kept.
  for (int r = 0; r < found.Count();) {
    int index = 0;
    int gender = -1;
    if (Main_.FindHeadword(SplitKeyTail(found.At(r)->Target).first, index)) {
      const TTransSlownikSlowo& entry = Main_.GetEntry(index);
      // The first sub-record that fits decides, so each kept reading adds one gender to
      // FoundGenders.
      for (int s = 0; s < entry.Subrecords.Count() && gender < 0; ++s) {
        const std::string& code = entry.Subrecords.Item(s)->ClassCode;
        const int g = GenderOfCode(code, kLangPolish, true);
        if (PartOfSpeechOfCode(code, kLangPolish, false, false) == kPosNoun && g <= 4 &&
            (Genders & (1u << g)) != 0)
          gender = g;
      }
    }
    if (gender < 0) {
      found.Delete(r);
      continue;
    }
    FoundGenders |= 1u << gender;
    ++r;
  }
  return found.Count() > 0;
}

// The first pair that matches settles the result, even when its base noun is then not found. Stem
// "dom" matches a pair listed as "dom", "domk", "domek", "domka" or "domko".
bool TDiminutiveSearch::LookupDiminutivePair(const std::string& Stem, TGenderSet& FoundGenders) {
  for (const TDiminutivePair& pair : IrregularDiminutives) {
    const std::string_view d = pair.Diminutive;
    if (d == Stem || d == Stem + "k" || d == Stem + "ek" || d == Stem + "ka" || d == Stem + "ko")
      return FindNounBaseForm(std::string(pair.BaseNoun), DiminutiveFormCodes1, kAllGenders,
                              FoundGenders);
  }
  return false;
}

// For "konik" the candidates are "kona", "konu", "konia" and "koniu", in that order. On failure
// Genders is left at kMasculine, so only the return value tells whether a base was found.
bool TDiminutiveSearch::TryIkRules(const std::string& Text, TGenderSet& Genders, bool Restricted) {
  Genders = kMasculine;
  const std::string stem = WithoutEnding(Text, "ik");
  for (std::string_view e : {"a", "u", "ia", "iu"}) {
    // The two-letter endings come last, so stopping at the first of them drops both.
    if (Restricted && e.size() > 1) break;
    TGenderSet found = 0;
    if (FindNounBaseForm(stem + std::string(e), DiminutiveFormCodes2, kMasculine, found)) {
      Genders = found;
      return true;
    }
  }
  return false;
}

bool TDiminutiveSearch::TryYkRules(const std::string& Text, TGenderSet& Genders) {
  Genders = kMasculine;
  const std::string stem = WithoutEnding(Text, "yk");
  for (std::string_view e : {"a", "u"}) {
    TGenderSet found = 0;
    if (FindNounBaseForm(stem + std::string(e), DiminutiveFormCodes2, kMasculine, found)) {
      Genders = found;
      return true;
    }
  }
  return false;
}

bool TDiminutiveSearch::TryKRules(const std::string& Text, TGenderSet& FoundGenders,
                                  TGenderSet Genders) {
  FoundGenders = 0;
  struct TTry {
    std::string_view Rules;
    TGenderSet Genders;
    const TCharSet& FormCodes;
  };
  // The order is the priority. Each row's genders are cut down to those the caller admits: with
  // kFeminine alone only the first and fourth rows keep a gender, and the others fail without a
  // look-up.
  const TTry tries[] = {
      {kKDropped, kFeminine | kNeuter, DiminutiveFormCodes3},
      {kKDropped, kMasculine, DiminutiveFormCodes1},
      {kKToA, kMasculine, DiminutiveFormCodes2},
      {kKToA, kFeminine, DiminutiveFormCodes1},
      {kKToU, kMasculine, DiminutiveFormCodes2},
      {kKToO, kNeuter, DiminutiveFormCodes1},
  };
  for (const TTry& t : tries) {
    std::string candidate;
    TGenderSet found = 0;
    if (ReplaceSuffixByRules(Text, t.Rules, candidate, true) &&
        FindNounBaseForm(candidate, t.FormCodes, t.Genders & Genders, found)) {
      FoundGenders = found;
      return true;
    }
  }
  return false;
}

bool TDiminutiveSearch::FindBase(const TZdrobnienieKoncowkaInfo& Row, std::string_view Word,
                                 TGenderSet& Found) {
  Found = 0;
  std::string stem = WithoutEnding(Word, Row.Ending);
  // Text is built before the stem loses its "e": a stem "dome" gives the text "domek", which still
  // selects the "ek" rules, while the pairs are asked for "dom". "domku" with the ending "ku"
  // gives "dom" and "domk".
  const std::string text = stem + "k";
  if (stem.ends_with('e')) stem.pop_back();

  // Filled by alternated and read by the call to its right, so the two must stay in this order
  // around the &&.
  std::string alt;
  // Each alternation is tried only when one of its rules ends the stem.
  const auto alternated = [&](std::string_view Rules, std::string_view Stem) {
    return ReplaceSuffixByRules(Stem, Rules, alt, true);
  };
  bool ok = LookupDiminutivePair(stem, Found);
  if (!ok && text.ends_with("ik")) {
    const std::string s = WithoutEnding(text, "ik");
    ok = TryIkRules(text, Found, false);
    // Once ok is true the remaining rules are skipped, which keeps Found and the reading list of
    // the successful try. Altered stems are tried without "ia" and "iu".
    for (std::string_view rules : {kIkAlternations, kIkAlternations2})
      ok = ok || (alternated(rules, s) && TryIkRules(alt + "ik", Found, true));
  } else if (!ok && text.ends_with("yk")) {
    const std::string s = WithoutEnding(text, "yk");
    ok = TryYkRules(text, Found) ||
         (alternated(kYkAlternations, s) && TryYkRules(alt + "yk", Found));
  } else if (!ok && text.ends_with("ek")) {
    const std::string s = WithoutEnding(text, "ek");
    ok = TryKRules(text, Found, kAllGenders);
    for (std::string_view rules : {kKAlternations, kKAlternations2, kEczDropped})
      ok = ok || (alternated(rules, s) && TryKRules(alt + "ek", Found, kAllGenders));
  } else if (!ok) {
    // Only this branch narrows the genders by the word's ending: "ku" admits masculine and neuter
    // bases, "ce" only feminine ones.
    const TGenderSet allowed = GendersOfEnding(Row.Ending);
    const std::string s = WithoutEnding(text, "k");
    ok = TryKRules(text, Found, allowed);
    for (std::string_view rules : {kKAlternations, kKAlternations2})
      ok = ok || (alternated(rules, s) && TryKRules(alt + "k", Found, allowed));
    // The altered stem gets "ek" here, not "k", and the ending's gender limit is not applied.
    ok = ok || (alternated(kEczDropped, s) && TryKRules(alt + "ek", Found, kAllGenders));
  }
  // Clears the kMasculine that a failed "ik" or "yk" try leaves behind.
  if (!ok) Found = 0;
  return ok;
}

// Only the lowest gender found counts: for Found 0x18 the code of gender 3 decides, and if it is 0
// the default is returned without a look at gender 4.
std::uint8_t DiminutiveFormCode(const TZdrobnienieKoncowkaInfo& Row, TGenderSet Found) {
  for (std::size_t g = 0; g < Row.FormCodes.size(); ++g) {
    if ((Found & (1u << g)) == 0) continue;
    return Row.FormCodes[g] != 0 ? static_cast<std::uint8_t>(Row.FormCodes[g]) : kDefaultFormCode;
  }
  return kDefaultFormCode;
}

}  // namespace zendra
