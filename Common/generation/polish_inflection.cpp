/*
 * Answers requests for Polish word forms by splitting a dictionary entry into lemma and code and
 * passing it to the module that knows that kind of word. InflectPolish brings the arguments into
 * range, settles pronouns, numerals and other special words first, and leaves the rest to the part
 * of speech of the code. The modules belong to one facade and keep their last table inside, so the
 * facade's lock is held from the call until the result has been copied out. Address words,
 * demonstratives and form codes are answered from fixed tables and need no lock.
 */
#include "generation/polish_inflection.h"

#include "foundation/letter_case.h"
#include "foundation/string_toolkit.h"
#include "foundation/text_literal.h"
#include "foundation/word_classes.h"
#include "generation/polish_pronouns_numerals.h"

namespace zendra {
namespace {

std::string S(std::string_view v) { return std::string(v); }

// Tabs and line ends of a dictionary line are trimmed with the blanks.
constexpr TCharSet kBlanks = TCharSet::Range(0, 32);

}  // namespace

TOdmianaPolski::TOdmianaPolski() {
  Language = kLangPolish;
  // Each module gets the facade as its owner and reads shared settings such as ExportMultiWord
  // through it.
  NounModule = MakeModule<TOdmianaPolskiRzeczownik>(this, 0, 0);
  VerbModule = MakeModule<TOdmianaPolskiCzasownik>(this, 1, 0);
  AdjectiveModule = MakeModule<TOdmianaPolskiPrzymiotnik>(this, 2, 0);
  OtherModule = MakeModule<TOdmianaPolskiInne>(this, 13, 0);
}

TOdmianaPolski::~TOdmianaPolski() {
  // The modules hold a pointer to this object, so they are released here, while the facade is
  // still whole, rather than by the member destructors after this body.
  NounModule.reset();
  VerbModule.reset();
  AdjectiveModule.reset();
  OtherModule.reset();
}

bool TOdmianaPolski::InflectEntry(std::string_view lemma, std::string_view code,
                                  std::string_view entryName, int nounFlag) {
  auto lock = Serialize();
  // Parts of speech 2 and 8 share the adjective module. The noun flag means something to the noun
  // module alone, so the others get 0.
  switch (PartOfSpeechOfCode(code, Language, true, false)) {
    case 0: return NounModule->Run(lemma, code, entryName, "", "", nounFlag);
    case 1: return VerbModule->Run(lemma, code, entryName, "", "", 0);
    case 2:
    case 8: return AdjectiveModule->Run(lemma, code, entryName, "", "", 0);
    default: return OtherModule->Run(lemma, code, entryName, "", "", 0);
  }
}

TOdmianaPolski& PolishInflection() {
  // The language guarantees that a local static is built once, even if two threads make the first
  // call together.
  static TOdmianaPolski instance;
  return instance;
}

std::string PronounNominative(std::string_view word) {
  struct Row {
    std::string_view forms, nominative;
  };
  static constexpr Row kRows[] = {
      {"<mnie><mi><mną>"_cp1250, "ja"},       {"<ciebie><tobie><cię><tobą>"_cp1250, "ty"},
      {"<jego><jemu><nim>", "on"},            {"<jej><ją><nią><niej>"_cp1250, "ona"},
      {"<tego><temu><tym>", "to"},            {"<nas><nam><nami>", "my"},
      {"<was><wam><wami>", "wy"},             {"<ich><im><nimi><nich>", "oni"},
  };
  for (const Row& r : kRows) {
    // The forms of the rows do not overlap, so the order of the rows does not matter. The tag list
    // in the mapOblique branch of InflectPolish repeats these forms and has to be kept in step
    // with them.
    if (IsInTagList(word, r.forms)) return S(r.nominative);
  }
  return S(word);
}

void InflectPolish(std::string_view entry, int grammaticalCase, int number, int gender,
                   int subjectGender, int subjectNumber, int verbForm, int person, int degree,
                   bool afterPreposition, bool adverb, bool mapOblique, bool combining,
                   std::string& res) {
  // The entry must not be a view into res, which is emptied before the entry is read.
  res.clear();
  std::string lemma, code;
  const std::size_t star = entry.find(" *");
  if (star != std::string_view::npos) {
    lemma = TrimCharsInSet(entry.substr(0, star), kBlanks);
    // For "Niemiec *027" the blank before the star is found at 7, so the code starts at 9 and
    // reads "027". Whatever follows a byte 0x86 or 0x87 is cut off as well.
    code = TrimCharsInSet(entry.substr(star + 2), kBlanks);
    const std::size_t marker = code.find_first_of("\x86\x87");
    if (marker != std::string::npos) code.erase(marker);
  } else {
    lemma = TrimCharsInSet(entry, kBlanks);
  }

  if (!code.empty()) {
    if (grammaticalCase < 1 || grammaticalCase > 7) grammaticalCase = 1;
    if (number != 2) number = 1;
    if (subjectNumber != 2) subjectNumber = 1;
    if (gender < 0 || gender > 4) gender = 1;
    if (subjectGender < 0 || subjectGender > 4) subjectGender = 1;
    if (degree < 0 || degree > 2) degree = 0;
    // 9 and 10 are persons in their own right and must be kept from the reduction below. Any other
    // number of several digits shrinks to its first: 23 becomes 2, while 90 becomes 9, which is
    // out of range and ends as 3.
    if (person != 9 && person != 10) {
      while (person >= 10) person /= 10;
      if (person < 1 || person > 6) person = 3;
    }
    const int adjKind = adverb ? 1 : 0;

    TOdmianaPolski& facade = PolishInflection();
    auto lock = facade.Serialize();
    // The order of these branches matters. The words that decline like adjectives are taken out of
    // codes 90 and 95 before the general pronoun and numeral branches, which would otherwise claim
    // them.
    if (code == "96" && lemma == "ta") {
      facade.Adjective().GetForm("ten", code, grammaticalCase, number, gender, degree, adjKind, res);
    } else if (IsInTagList(code, "<90><95>") &&
               IsInTagList(lemma, "<który><wszystek><ten><tamten><jeden>"_cp1250)) {
      facade.Adjective().GetForm(lemma, "96", grammaticalCase, number, gender, degree, adjKind, res);
    } else if (code == "90" && lemma == "jej" && grammaticalCase > 1) {
      PronounForm("ona", code, grammaticalCase, afterPreposition, res);
    } else if (mapOblique && grammaticalCase > 1 && code == "90" &&
               IsInTagList(lemma,
                           "<mnie><mi><mną><ciebie><tobie><cię><tobą><jego><jemu><nim><jej><ją>"
                           "<nią><niej><tego><temu><tym><nas><nam><nami><was><wam><wami><ich><im>"
                           "<nimi><nich>"_cp1250)) {
      // The lemma is itself an oblique form here, so it is taken back to its nominative and
      // declined from there: "nim" in case 2 is asked for as "on" in case 2.
      PronounForm(PronounNominative(lemma), "90", grammaticalCase, afterPreposition, res);
    } else if (code == "90") {
      PronounForm(lemma, code, grammaticalCase, afterPreposition, res);
    } else if (code == "95") {
      NumeralForm(lemma, code, grammaticalCase, number, gender, combining, res);
    } else if (code == "9" && degree > 0) {
      // An adverb entry goes to the adjective module just when it is compared; at degree 0 it
      // follows its part of speech below.
      facade.Adjective().GetForm(lemma, "9", grammaticalCase, number, gender, degree, adjKind, res);
    } else {
      switch (PartOfSpeechOfCode(code, kLangPolish, true, false)) {
        case 0:
          facade.Noun().GetForm(lemma, code, grammaticalCase, number, res);
          break;
        case 1:
          facade.Verb().GetForm(lemma, code, gender, subjectGender, number, subjectNumber,
                                verbForm, person, grammaticalCase, res);
          break;
        case 2:
        case 8:
          facade.Adjective().GetForm(lemma, code, grammaticalCase, number, gender, degree, adjKind,
                                     res);
          break;
        default:
          break;
      }
    }
    res = TrimCharsInSet(res, kBlanks);
  }
  // This covers an entry without a code, a part of speech with no branch above and a module that
  // gave nothing.
  if (res.empty()) res = lemma;
}

void DeclineAddressForm(std::string_view word, int grammaticalCase, std::string& res) {
  struct Row {
    std::string_view word;
    std::string_view forms[7];
  };
  static constexpr Row kRows[] = {
      {"ty", {"ty", "ciebie", "tobie", "ciebie", "tobą"_cp1250, "tobie", "ty"}},
      {"wy", {"wy", "was", "wam", "was", "wami", "was", "wy"}},
      {"Pan", {"Pan", "Pana", "Panu", "Pana", "Panem", "Panu", "Panie"}},
      {"Pani", {"Pani", "Pani", "Pani", "Panią"_cp1250, "Panią"_cp1250, "Pani", "Pani"}},
      {"Panowie", {"Panowie", "Panów"_cp1250, "Panom", "Panów"_cp1250, "Panami", "Panach", "Panowie"}},
      {"Panie", {"Panie", "Pań"_cp1250, "Paniom", "Panie", "Paniami", "Paniach", "Panie"}},
      {"Państwo"_cp1250,
       {"Państwo"_cp1250, "Państwa"_cp1250, "Państwu"_cp1250, "Państwa"_cp1250, "Państwem"_cp1250,
        "Państwu"_cp1250, "Państwo"_cp1250}},
  };
  res = S(word);
  if (grammaticalCase < 1 || grammaticalCase > 7) grammaticalCase = 1;
  // The comparison is exact, including capitals, so "pan" comes back unchanged while "Pan" is
  // declined.
  for (const Row& r : kRows) {
    if (word == r.word) res = S(r.forms[grammaticalCase - 1]);
  }
}

void DeclineTheseThose(std::string_view word, int grammaticalCase, int nonVirile,
                       std::string& res) {
  static constexpr std::string_view kVirile[7] = {"ci", "tych", "tym", "tych", "tymi", "tych", "ci"};
  static constexpr std::string_view kNonVirile[7] = {"te", "tych", "tym", "te", "tymi", "tych", "te"};
  res = S(word);
  if (word != "these" && word != "those") return;
  if (grammaticalCase < 1 || grammaticalCase > 7) grammaticalCase = 1;
  if (nonVirile != 0 && nonVirile != 1) nonVirile = 1;
  // The two rows differ in cases 1, 4 and 7: "ci" against "te", and in the accusative "tych"
  // against "te".
  res = S((nonVirile ? kNonVirile : kVirile)[grammaticalCase - 1]);
}

bool DecodeFormCode(std::string_view /*text*/, int code, int& person, int& tenseMood, int& spare,
                    int& number, int& grammaticalCase, TWordFeatureSet& features) {
  // The outputs are set before the code is checked, so a caller that gets false still finds
  // defined values in them.
  person = 0;
  tenseMood = 0;
  spare = -1;
  number = -1;
  grammaticalCase = 0;
  features = TWordFeatureSet();
  const bool valid = (code >= 1 && code <= 64) || (code >= 68 && code <= 75) ||
                     (code >= 77 && code <= 170) || (code >= 181 && code <= 189);
  if (!valid) return false;
  if ((code >= 1 && code <= 75) || (code >= 181 && code <= 189)) {
    CaseAndNumberOfClass(static_cast<TWordClass>(code), kLangPolish, grammaticalCase, number);
  }
  if (code >= 101 && code <= 149) {
    auto in = [code](std::initializer_list<int> codes) {
      for (int c : codes) {
        if (c == code) return true;
      }
      return false;
    };
    // The last branch gives person 3 to each code not listed, such as 103 or 138, so a new code
    // must be added to a list if it has another person. Code 110 decodes to person 1 and tenseMood
    // 2; 148 and 149 lie outside their tense blocks and are named one by one.
    if (in({101, 110, 111, 123, 124, 136})) person = 1;
    else if (in({102, 107, 112, 113, 125, 126, 137})) person = 2;
    else if (in({104, 108, 117, 118, 130, 131, 139})) person = 4;
    else if (in({105, 109, 119, 120, 132, 133, 140, 148, 149})) person = 5;
    else if (in({106, 121, 122, 134, 135, 141})) person = 6;
    else if (in({142, 143, 145, 147})) person = 0;
    else person = 3;

    if ((code >= 101 && code <= 106) || code == 148) tenseMood = 1;
    else if (code == 107) tenseMood = 52;
    else if (code == 108) tenseMood = 54;
    else if (code == 109) tenseMood = 55;
    else if (code >= 110 && code <= 122) tenseMood = 2;
    else if (code >= 123 && code <= 135) tenseMood = 4;
    else if ((code >= 136 && code <= 141) || code == 149) tenseMood = 3;
    else if (code == 142) tenseMood = 6;
    else if (code == 143) tenseMood = 8;
    else if (code == 144) tenseMood = 22;
    else if (code == 146) tenseMood = 21;
  }
  return true;
}

void DeclineForeignNoun(std::string_view word, int gender, int grammaticalCase, std::string& res) {
  TOdmianaPolski& facade = PolishInflection();
  // DeclineForeign overwrites the noun module's own table, so it needs the same lock as a normal
  // request.
  auto lock = facade.Serialize();
  facade.Noun().DeclineForeign(word, gender, grammaticalCase, res);
}

void FeminineOfNoun(std::string_view entry, std::string& res) {
  res.clear();
  const std::size_t star = entry.find(" *");
  if (star == std::string_view::npos) return;
  TOdmianaPolski& facade = PolishInflection();
  auto lock = facade.Serialize();
  facade.Noun().GetFeminine(entry.substr(0, star), entry.substr(star + 2), res);
}

}  // namespace zendra
