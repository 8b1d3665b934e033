// TTransSlownikOdwolan: the word-form reference dictionary. It maps an
// inflected or derived form to the base forms it can belong to. A decoded
// line is
//   Form '\' type [subtype] Target [weight marker]
// e.g. "went\<type>go+": one reading of "went", base "go", weight 100. The
// subtype byte is written only for a Hungarian source; no marker means weight
// 50. Several lines may share one Form; lines are in headword order.
//
// A look-up returns every reading of the form in References, ordered by
// weight. A form that is not listed may still be read by the rule records of
// word_form_rules.h: a rule cuts the form down to a candidate, looks the
// candidate up and turns its readings into readings of the form.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "dictionaries/search_options.h"
#include "dictionaries/trans_slownik.h"
#include "dictionaries/word_form_rules.h"
#include "foundation/char_set.h"
#include "foundation/lang_types.h"

namespace zendra {

// One reading of a form.
struct TOdwolanie {
  std::string Form;
  std::uint8_t TypeCode = 0;
  std::uint8_t SubtypeCode = 255;  // 255 when the language has none
  std::string Target;
  int Weight = 50;  // 0..100

  void Assign(const TOdwolanie& Other) { *this = Other; }
};

// The readings of a look-up. Current is the item last returned by Get or Add
// (nullptr when none, or when it was deleted).
class TOdwolania {
 public:
  TOdwolania() = default;
  TOdwolania(const TOdwolania&) = delete;
  TOdwolania& operator=(const TOdwolania&) = delete;

  int Count() const { return static_cast<int>(Items_.size()); }
  // The item at Index, which becomes Current; nullptr (Current unchanged)
  // outside the list.
  TOdwolanie* Get(int Index);
  // Read access that leaves Current alone; nullptr outside the list.
  const TOdwolanie* At(int Index) const;
  TOdwolanie* Current() const { return Current_; }
  // Appends an empty reference, makes it Current and gives its index.
  int Add();
  // Whether Index was valid.
  bool Delete(int Index);
  // Swaps two valid, different indexes; whether it did.
  bool Exchange(int I, int J);
  void Clear();
  // The first index whose TypeCode is in Types and, with UsesSubtype, whose
  // SubtypeCode is in Subtypes; -1 when none.
  int IndexOfKinds(const TCharSet& Types, const TCharSet& Subtypes) const;
  // Deletes every item whose weight is in Weights.
  void DeleteByWeight(const TCharSet& Weights);
  // Copies of Other's items, and its UsesSubtype.
  void Assign(const TOdwolania& Other);

  // The items carry second type codes.
  bool UsesSubtype = false;

 private:
  friend class TTransSlownikOdwolan;

  std::vector<std::unique_ptr<TOdwolanie>> Items_;
  TOdwolanie* Current_ = nullptr;
};

class TTransSlownikOdwolan : public TTransSlownik {
 public:
  TTransSlownikOdwolan(std::uint8_t Kind, int KeyVariant, TLangIndex SourceLang,
                       TLangIndex TargetLang, char HeadwordSeparator = '\\');

  // The Form of line Index: the text before the first separator.
  std::string GetHeadword(int Index) const final;
  std::optional<std::string> HeadwordOfStoredLine(std::string_view Stored) const final;
  // The inherited one, then UsesSubtype by the language.
  void SetSourceLanguage(TLangIndex Lang) override;

  // Line Index parsed into WorkReference; outside the list WorkReference is
  // left as it was.
  TOdwolanie& GetReference(int Index);
  // FindReferences of the form with every switch off; Index := FoundIndex.
  bool LookUpForm(std::string_view Form, int& Index);
  // Every reading of Options.Key into References, ordered: higher weight
  // first; among equal weights, for a Polish source the types that
  // ReferencePrecedence moves forward, for any other source the reading
  // spelled exactly like the key; otherwise as listed. With AllowRuleSearch
  // an unlisted form is read by rule; when that fails too, Key and
  // SearchIndex are as after the plain look-up. What a look-up gave is kept
  // by its options and given again until the list or the reading changes.
  bool FindReferences(TZnajdzOpcje& Options);
  // Keeps the readings whose type is in Types (and, with UsesSubtype,
  // subtype in Subtypes) and retypes them: NewType when above 0, else the
  // type plus TypeShift (the same for subtypes). Listed: References already
  // holds the readings; otherwise FindReferences fills it first. Whether any
  // reading remains.
  bool FindReferencesOfKinds(TZnajdzOpcje& Options, const TCharSet& Types, const TCharSet& Subtypes,
                             std::uint8_t NewType, std::uint8_t NewSubtype, std::uint8_t TypeShift,
                             std::uint8_t SubtypeShift, bool Listed);
  // The rule search for Options.Key. Turns AllowRuleSearch off, so that the
  // look-ups of candidates never start another rule search. On success
  // Options describes the candidate found and the rule that led to it;
  // RuleForm is that candidate, Key and GivenKey the form searched.
  bool FindByRules(TZnajdzOpcje& Options);

  TOdwolanie WorkReference;  // the line last parsed
  TOdwolania References;     // the readings of the last look-up
  bool UsesSubtype = false;  // true for a Hungarian source

 private:
  // FindReferences without the kept answers.
  bool LookUpReferences(TZnajdzOpcje& Options);
  // Drops the kept answers unless they were made over the current list at its
  // current generation with the current reading.
  void CheckKeptReadings();
  void CollectReferences(int FoundIndex);
  void SortReferences(std::string_view Key);
  bool EnglishRuleSearch(TZnajdzOpcje& Options, const std::string& Key);
  bool TableRuleSearch(TZnajdzOpcje& Options, const std::string& Key);
  bool SuffixRuleSearch(TZnajdzOpcje& Options, const std::string& Key, int Kind);
  bool PrefixRuleSearch(TZnajdzOpcje& Options, const std::string& Key);
  // The extra conditions of the Polish mask bits on a candidate.
  bool CandidateQualifies(const TSymulowaneDane& Rule, std::string_view Candidate,
                          const TZnajdzOpcje& Options) const;
  // The readings of the "s" record's candidate: nouns, verbs or both.
  bool KeepPluralOrThirdPerson(TZnajdzOpcje& Options, const TSymulowaneDane& Rule);

  // Everything a look-up leaves behind.
  struct TKeptReadings {
    bool Found = false;
    TZnajdzOpcje Options;
    TOdwolania References;
    int Current = -1;  // the index of References' Current, -1 for none
    int SearchIndex = 0;
    TOdwolanie WorkReference;
  };
  std::unordered_map<std::string, std::unique_ptr<TKeptReadings>> Kept_;
  TCacheStamp KeptStamp_;
  std::string KeptTagScratch_;
  int Depth_ = 0;  // FindReferences calls under way
};

}  // namespace zendra
