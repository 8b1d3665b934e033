// The derivation of unknown Polish words: a word no dictionary knows is read
// through a known base word when it is a regular derivative of it (an
// adjective of a noun, a noun in -ość of an adjective, a comparative of its
// positive, an adverb of its adjective or participle, a diminutive of its
// noun). It takes the base word's readings, the class of its own form and a
// feature telling how it was derived; the adjectives, -ość nouns, adverbs
// and diminutives keep their own text, a comparative takes its positive's
// form, its degree telling the rest.
//
// Each attempt re-reads the word as a candidate base form, which runs the
// word's whole look-up again; an attempt that fails puts the word back
// exactly as it was.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "analysis_pl/derivation_rules.h"
#include "analysis_pl/diminutive_search.h"
#include "analysis_pl/diminutive_tables.h"
#include "analysis_pl/polish_classes.h"
#include "analysis_pl/utterance_pl.h"
#include "configuration/search_preferences.h"
#include "dictionaries/dictionary_set.h"
#include "foundation/letter_case.h"
#include "foundation/string_toolkit.h"
#include "foundation/text_literal.h"
#include "foundation/word_classes.h"
#include "utterance/entry_readings.h"
#include "utterance/feature_catalogue.h"

namespace zendra {

using namespace derivation_rules;

namespace {

constexpr int kFeatReadThroughNoun = 67;
constexpr int kFeatReadThroughParticiple = 80;
constexpr int kFeatDiminutive = 227;

// Nouns whose "-a" form (or "-ść", "-u" form) an -owy adjective is read through.
constexpr TWordClassSet kOwyBaseClasses =
    TWordClassSet{1, 2, 15, 16, 30, 32, 40} | TWordClassSet::Range(19, 28);
constexpr TWordClassSet kOwyGenitiveClasses = {2, 19, 46};
constexpr int kOscBaseClass = 17;
// The nominative classes of a base noun; every denominal paradigm admits them.
constexpr TWordClassSet kNominativeClasses =
    TWordClassSet{1, 44, 58, 59, 181} | TWordClassSet::Range(14, 21) | TWordClassSet::Range(51, 53);

bool EndsWithLonger(std::string_view Form, std::string_view Ending, bool CaseSensitive = true) {
  return Ending.size() < Form.size() && EndsWith(Form, Ending, CaseSensitive);
}

// The first row of Rows whose ending Ends accepts; nullptr when none does.
template <typename TRow, std::size_t N, typename TEnds>
const TRow* FirstRowEnding(const std::array<TRow, N>& Rows, TEnds Ends) {
  for (const TRow& r : Rows)
    if (Ends(r.Ending)) return &r;
  return nullptr;
}

std::string WithoutEnding(std::string_view Form, std::string_view Ending) {
  return DropLast(Form, static_cast<int>(Ending.size()));
}

// Form after the first rule of Rules that ends it; Form itself when none does.
std::string ByRules(std::string_view Form, std::string_view Rules) {
  std::string result(Form);
  ReplaceSuffixByRules(Form, Rules, result, true);
  return result;
}

// What an attempt may change in a word: its values and readings (it had
// none), put back when the attempt fails.
class TWordSnapshot {
 public:
  explicit TWordSnapshot(const TWypSlowoPl& Word) : Values_(Word), ValuesPl_(Word) {}
  void Restore(TWypSlowoPl& Word) const {
    Word.Meanings.Clear();
    static_cast<TWordValues&>(Word) = Values_;
    static_cast<TWordValuesPl&>(Word) = ValuesPl_;
  }

 private:
  TWordValues Values_;
  TWordValuesPl ValuesPl_;
};

// A word the passes try: no reading yet, and no address or file name.
bool IsUnknownWord(const TWypSlowoPl& Word) {
  return Word.Meanings.Count() == 0 && !Word.HasFeature(kFeatKeepAsWritten);
}

// The derivative keeps the base word's readings and its own text.
void MarkDerived(TWypSlowoPl& Word, int ClassCode, TPartOfSpeech BasePartOfSpeech,
                 const std::string& Text) {
  Word.SetClass(ClassCode);
  Word.ForcedPartOfSpeech = BasePartOfSpeech;
  Word.SetFormText(Text);
}

}  // namespace

// ---- Adjectives read through a noun ----

void TWypowiedzeniePl::AnalyseOwyAdjectives() {
  for (int i = 0; i < Words().WordCount(); ++i) {
    TWypSlowoPl& word = WordAt(i);
    if (!IsUnknownWord(word)) continue;
    const TEndingClass* row = FirstRowEnding(OwyAdjectiveEndings, [&](std::string_view E) {
      return EndsWithLonger(word.Form, E, false);
    });
    if (row == nullptr) continue;
    const TWordSnapshot before(word);
    const std::string saved = word.Form;
    const std::string aForm = WithoutEnding(saved, row->Ending) + "a";
    RereadWord(i, aForm);
    bool found = word.Meanings.Count() > 0 && kOwyBaseClasses.Contains(word.ClassCode);
    if (!found && aForm.ends_with("ścia"_cp1250)) {
      RereadWord(i, WithoutEnding(aForm, "ścia"_cp1250) + std::string("ść"_cp1250));
      found = word.Meanings.Count() > 0 && word.ClassCode == kOscBaseClass;
    } else if (!found) {
      RereadWord(i, WithoutEnding(aForm, "a") + "u");
      found = word.Meanings.Count() > 0 && kOwyGenitiveClasses.Contains(word.ClassCode);
    }
    if (!found) {
      before.Restore(word);
      continue;
    }
    MarkDerived(word, row->ClassCode, kPosNoun, saved);
    word.AddFeature(kFeatReadThroughNoun);
  }
}

void TWypowiedzeniePl::AnalyseDenominalAdjectives() {
  for (int i = 0; i < Words().WordCount(); ++i) {
    TWypSlowoPl& word = WordAt(i);
    if (!IsUnknownWord(word)) continue;
    const TWordSnapshot before(word);
    const std::string saved = word.Form;
    for (const TDenominalParadigm& paradigm : DenominalAdjectiveParadigms) {
      for (std::size_t e = 0; e < paradigm.Endings.size() && word.Meanings.Count() == 0; ++e) {
        const std::string_view ending = paradigm.Endings[e];
        if (!EndsWithLonger(saved, ending)) continue;
        RereadWord(i, WithoutEnding(saved, ending) + std::string(paradigm.BaseEnding));
        if (word.Meanings.Count() > 0 && kNominativeClasses.Contains(word.ClassCode)) {
          MarkDerived(word, OwyAdjectiveEndings[e].ClassCode, kPosNoun, saved);
          word.AddFeature(kFeatReadThroughNoun);
        } else {
          before.Restore(word);
        }
      }
      if (word.Meanings.Count() > 0) break;
    }
  }
}

// ---- Nouns in -ość read through an adjective ----

void TWypowiedzeniePl::AnalyseOscNouns() {
  for (int i = 0; i < Words().WordCount(); ++i) {
    TWypSlowoPl& word = WordAt(i);
    if (!IsUnknownWord(word)) continue;
    const TWordSnapshot before(word);
    const std::string saved = word.Form;
    for (const TEndingClass& row : OscNounEndings) {
      if (!EndsWithLonger(saved, row.Ending)) continue;
      RereadWord(i, ByRules(ByRules(saved, kOscEndingToNominative), kOscToAdjective));
      if (word.SelectMeaningOfPartOfSpeech(kPosAdjective)) {
        MarkDerived(word, row.ClassCode, kPosAdjective, saved);
        word.AddFeatures(TWordFeatureSet{kFeatNessAppended, kFeatNessNoun});
        break;
      }
      before.Restore(word);
    }
  }
}

// ---- Comparatives and superlatives read through their positive ----

namespace {

bool StartsWithNaj(std::string_view Form) { return LowerCase1250(Form.substr(0, 3)) == "naj"; }

bool ReadAsPositive(TWypowiedzeniePl& U, int I, const std::string& Positive) {
  U.RereadWord(I, Positive);
  return U.WordAt(I).Meanings.Count() > 0 && U.WordAt(I).PartOfSpeech == kPosAdjective;
}

// Comparative (in -szy) read through its positive: the irregular list, else
// the stem rules, the first positive that reads as an adjective.
bool ReadComparative(TWypowiedzeniePl& U, int I, const std::string& Comparative) {
  // A comparative listed twice ("większy") tries its positives in order; a
  // listed one is never read by the stem rules.
  const std::string key = LowerCase1250(Comparative);
  bool listed = false;
  std::string_view rules = kIrregularComparatives;
  while (!rules.empty()) {
    const std::size_t comma = rules.find(',');
    const std::string_view rule = rules.substr(0, comma);
    rules = comma == std::string_view::npos ? std::string_view{} : rules.substr(comma + 1);
    const std::size_t eq = rule.find('=');
    if (rule.substr(0, eq) != key) continue;
    listed = true;
    if (ReadAsPositive(U, I, std::string(rule.substr(eq + 1)))) return true;
  }
  if (listed) return false;
  for (const TStemRule& rule : ComparativeStemRules)
    if (EndsWithLonger(Comparative, rule.Comparative) &&
        ReadAsPositive(U, I,
                       WithoutEnding(Comparative, rule.Comparative) + std::string(rule.Positive)))
      return true;
  return false;
}

}  // namespace

void TWypowiedzeniePl::AnalyseComparatives() {
  for (int i = 0; i < Words().WordCount(); ++i) {
    TWypSlowoPl& word = WordAt(i);
    if (!IsUnknownWord(word)) continue;
    // A superlative of a known word.
    if (StartsWith(word.Form, "naj", false)) {
      const TWordSnapshot before(word);
      RereadWord(i, DropFirst(word.Form, 3));
      if (word.Meanings.Count() > 0) {
        word.Degree = 2;
        continue;
      }
      before.Restore(word);
      word.Degree = 0;
    }
    const TWordSnapshot before(word);
    const std::string form = word.Form;
    // An adverb's comparative: nothing else is tried for it.
    if (form.size() > 2 && form.ends_with("ej") && !form.ends_with("szej")) {
      std::string adverb = form;
      if (StartsWithNaj(form) && form.size() > 5) {
        adverb = DropFirst(form, 3);
        word.SetForm(adverb);
        word.Degree = 2;
      }
      adverb = ByRules(adverb, kAdverbComparatives);
      word.SetForm(adverb);
      for (const auto& [from, to] : {std::pair{"nie", "no"}, std::pair{"wie", "wo"}})
        if (!word.HasMeaningOfPartOfSpeech(kPosAdverb) && ReplaceSuffix(adverb, from, to, true))
          word.SetForm(adverb);
      if (word.SelectMeaningOfPartOfSpeech(kPosAdverb)) {
        if (word.Degree != 2) word.Degree = 1;
      } else {
        before.Restore(word);
        word.Degree = 0;
      }
      continue;
    }
    // An adjective's comparative.
    const TEndingClass* row = FirstRowEnding(
        ComparativeEndings, [&](std::string_view E) { return EndsWithLonger(form, E); });
    if (row == nullptr) continue;
    std::string comparative = form;
    if (StartsWithNaj(form) && form.size() > 4) {
      comparative = DropFirst(form, 3);
      word.SetForm(comparative);
      word.Degree = 2;
    }
    if (ReadComparative(*this, i, WithoutEnding(comparative, row->Ending) + "szy")) {
      if (word.Degree != 2) word.Degree = 1;
      word.SetClass(row->ClassCode);
    } else {
      before.Restore(word);
      word.Degree = 0;
    }
  }
}

// ---- Adverbs read through an adjective or a participle ----

void TWypowiedzeniePl::AnalyseDeadjectivalAdverbs() {
  for (int i = 0; i < Words().WordCount(); ++i) {
    TWypSlowoPl& word = WordAt(i);
    if (!IsUnknownWord(word) || !EndsWithAny(word.Form, "ie,le,o", true)) continue;
    const TWordSnapshot before(word);
    const std::string saved = word.Form;
    word.SetForm(ByRules(saved, kAdverbToAdjective));
    if (word.SelectMeaningOfPartOfSpeech(kPosAdjective)) {
      MarkDerived(word, kPlAdverbClass, kPosAdjective, saved);
      word.AddFeature(kFeatLyAdverb);
      continue;
    }
    before.Restore(word);
    if (!saved.ends_with("ąco"_cp1250)) continue;
    word.SetForm(ByRules(saved, kAdverbToParticiple));
    if (word.SelectMeaningOfPartOfSpeech(kPosVerb) && word.ClassCode == 142) {
      word.AddFeature(kFeatReadThroughParticiple);
      word.SetFormText(saved);
      word.SetClass(kPlAdverbClass);
    } else {
      before.Restore(word);
    }
  }
}

// ---- Diminutives read through their noun ----

namespace {

// The readings of the base nouns the search left in the reference list, as
// readings of the diminutive's own form.
void TakeDiminutiveReadings(TWypSlowoPl& Word, const TZdrobnienieKoncowkaInfo& Row,
                            TGenderSet Found) {
  const int classCode = DiminutiveFormCode(Row, Found);
  TOdwolania found;
  found.Assign(TransReferenceDictionary().References);
  TTransSlownikGlowny& main = TransMainDictionary();
  for (int r = 0; r < found.Count(); ++r) {
    const TOdwolanie& reference = *found.At(r);
    int index = 0;
    const TTransSlownikSlowo* entry = FindPlainEntry(main, reference.Target, index);
    if (entry == nullptr || entry->Subrecords.Count() == 0) continue;
    TZnaczenie& m = AddEntryMeaning(Word.Meanings, DictKindMain, reference.Target, index, *entry);
    m.ClassCode = classCode;
    m.PartOfSpeech = PartOfSpeechOfClass(static_cast<TWordClass>(classCode), kLangPolish);
    m.Weight = reference.Weight;
  }
  Word.AddFeature(kFeatDiminutive);
  Word.SetClass(classCode);
  Word.PrepareMeanings();
  Word.DeriveMeaningFeatures();
}

}  // namespace

void TWypowiedzeniePl::AnalyseDiminutives() {
  for (int i = 0; i < Words().WordCount(); ++i) {
    TWypSlowoPl& word = WordAt(i);
    if (!IsUnknownWord(word)) continue;
    const TLetterCase letterCase = GetLetterCase(word.Form);
    if (letterCase != 2 && !(letterCase == 1 && word.CapitalFlag != 0)) continue;
    const TZdrobnienieKoncowkaInfo* row = FirstRowEnding(
        DiminutiveEndings, [&](std::string_view E) { return EndsWith(word.Form, E, true); });
    if (row == nullptr) continue;
    // The candidates are looked up with the word's capital flag.
    TZnajdzOpcje options;
    InitSearchOptions({}, word.CapitalFlag != 0, options, word.Context.Settings());
    TDiminutiveSearch search(TransReferenceDictionary(), TransMainDictionary(), options);
    TGenderSet found = 0;
    if (search.FindBase(*row, word.Form, found)) TakeDiminutiveReadings(word, *row, found);
  }
}

}  // namespace zendra
