// The small grammatical vocabulary shared by the analysers and the generators:
// word feature sets, group kinds, case strings and the gender-case record, the
// case strings of the Polish form classes, and the trace texts of features and
// group kinds.
//
// Case string: a string of case codes used as a set, each code at most once.
// '1'..'7' are the singular cases nominative, genitive, dative, accusative,
// instrumental, locative, vocative; 'A'..'F' the plural cases nominative to
// locative. Unions are kept in ascending character order.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/char_set.h"
#include "foundation/lang_types.h"
#include "foundation/word_classes.h"

namespace zendra {

// --- Word feature set: the numbers 0..231 ---
// Bit n sits in byte n / 8 at bit n % 8. Numbers outside 0..231 are in no
// set, and adding or removing them changes nothing.
struct TWordFeatureSet {
  static constexpr int kFeatureCount = 232;
  std::array<std::uint8_t, kFeatureCount / 8 + (kFeatureCount % 8 != 0)> bytes{};

  constexpr TWordFeatureSet() = default;
  constexpr TWordFeatureSet(std::initializer_list<int> features) {
    for (int f : features) Add(f);
  }

  static constexpr bool IsValid(int f) { return f >= 0 && f < kFeatureCount; }
  constexpr bool Contains(int f) const {
    return IsValid(f) && ((bytes[static_cast<std::size_t>(f / 8)] >> (f % 8)) & 1u);
  }
  constexpr TWordFeatureSet& Add(int f) {
    if (IsValid(f)) bytes[static_cast<std::size_t>(f / 8)] |= static_cast<std::uint8_t>(1u << (f % 8));
    return *this;
  }
  constexpr TWordFeatureSet& Remove(int f) {
    if (IsValid(f)) bytes[static_cast<std::size_t>(f / 8)] &= static_cast<std::uint8_t>(~(1u << (f % 8)));
    return *this;
  }
  constexpr void Clear() { bytes = {}; }
  constexpr bool Empty() const {
    for (auto b : bytes)
      if (b != 0) return false;
    return true;
  }

  constexpr TWordFeatureSet& operator|=(const TWordFeatureSet& o) {
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] |= o.bytes[i];
    return *this;
  }
  constexpr TWordFeatureSet& operator&=(const TWordFeatureSet& o) {
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] &= o.bytes[i];
    return *this;
  }
  constexpr TWordFeatureSet& operator-=(const TWordFeatureSet& o) {
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] &= static_cast<std::uint8_t>(~o.bytes[i]);
    return *this;
  }
  friend constexpr TWordFeatureSet operator|(TWordFeatureSet a, const TWordFeatureSet& b) { return a |= b; }
  friend constexpr TWordFeatureSet operator&(TWordFeatureSet a, const TWordFeatureSet& b) { return a &= b; }
  friend constexpr TWordFeatureSet operator-(TWordFeatureSet a, const TWordFeatureSet& b) { return a -= b; }
  constexpr bool operator==(const TWordFeatureSet&) const = default;
};
static_assert(sizeof(TWordFeatureSet) == 29);

// --- Group kinds: the role code of a word group, 0..55 ---
struct TGroupKindSet {
  static constexpr int kKindCount = 56;
  std::uint64_t bits = 0;

  constexpr TGroupKindSet() = default;
  constexpr TGroupKindSet(std::initializer_list<int> kinds) {
    for (int k : kinds) Add(k);
  }
  static constexpr bool IsValid(int k) { return k >= 0 && k < kKindCount; }
  constexpr bool Contains(int k) const { return IsValid(k) && ((bits >> k) & 1u); }
  constexpr TGroupKindSet& Add(int k) {
    if (IsValid(k)) bits |= std::uint64_t{1} << k;
    return *this;
  }
  constexpr TGroupKindSet& Remove(int k) {
    if (IsValid(k)) bits &= ~(std::uint64_t{1} << k);
    return *this;
  }
  constexpr bool Empty() const { return bits == 0; }
  friend constexpr TGroupKindSet operator|(TGroupKindSet a, TGroupKindSet b) { a.bits |= b.bits; return a; }
  friend constexpr TGroupKindSet operator&(TGroupKindSet a, TGroupKindSet b) { a.bits &= b.bits; return a; }
  friend constexpr TGroupKindSet operator-(TGroupKindSet a, TGroupKindSet b) { a.bits &= ~b.bits; return a; }
  constexpr bool operator==(const TGroupKindSet&) const = default;
};

// --- Gender-case record ---
// One case string per gender 0..4 (masculine personal, inanimate, animate,
// feminine, neuter): the cases in which the owner can stand in that gender.
// Gender 255 stands for all five; any other value is no gender.
class TRodzajCasus {
 public:
  static constexpr int kGenderCount = 5;
  static constexpr int kAllGenders = 255;

  TRodzajCasus() = default;

  void Assign(const TRodzajCasus& source);
  // Every string empty, as a new record.
  void Clear() {
    for (std::string& cases : cases_) cases.clear();
  }
  // For 255 the sorted union of all five strings; empty for a value that is
  // no gender.
  std::string GetCases(int gender) const;
  void SetCases(int gender, std::string_view cases);
  // Genders is a set of gender numbers; 255 in it sets all five.
  void SetCasesOfGenders(const TCharSet& genders, std::string_view cases);
  // Each gender's string becomes the sorted union with Other's; returns the
  // sorted union over the five new strings.
  std::string AddCases(const TRodzajCasus& other);
  // The cases in which the two owners can agree: the union over the genders
  // of the two strings' intersection.
  std::string CommonCases(const TRodzajCasus& other) const;
  // The first gender whose string shares a code with Cases, -1 when none.
  int FindGender(std::string_view cases) const;

 private:
  std::array<std::string, kGenderCount> cases_{};
};

// --- Case strings of the Polish form classes (1..75 and 181..189) ---
// Polish (0) and Russian (6) only; empty for any other class or language.
std::string ClassCaseString(TWordClass classCode, TLangIndex lang);
// The first code of the class's case string gives its case and number: a
// plural letter 'A'..'F' number 2 and case 1..6, a digit number 1 and that
// case. False, leaving both untouched, when the class has no case string.
bool CaseAndNumberOfClass(TWordClass classCode, TLangIndex lang, int& caseNo, int& numberNo);

// --- Features of a semantic category name of a dictionary entry ---
// Features is emptied first; Text is stripped of ()<>[]{} at both ends and
// compared case-sensitively with the category names.
void SemanticCategoryFeatures(std::string_view text, TWordFeatureSet& features);
// The way back, for writing an entry: category names, in table order, each
// giving only features of the set and at least one that the names before it
// lack. Features no name gives are left out.
std::vector<std::string_view> SemanticCategoryNames(const TWordFeatureSet& features);

// --- Trace texts ---
// Kind is masked with 127; kinds without a tag give the empty string. Every
// tag but that of 44 ends in a blank.
std::string GroupKindTag(std::uint8_t kind);
// Mark1: 1 "@A", 2 "@S", 3 "@D"; Mark2: 1 "#A", 2 "#V"; then the mnemonics of
// the features, e.g. {27, 41, 43} gives "PERF TN".
std::string FeatureSetToText(const TWordFeatureSet& features, std::uint8_t mark1, std::uint8_t mark2);

// Parts of speech marked by features 155..159 (verb, adjective, noun,
// numeral, 14), plus PartOfSpeech itself when it is below 32.
TPartOfSpeechSet PartOfSpeechMaskOfFeatures(const TWordFeatureSet& features, TPartOfSpeech partOfSpeech);

// --- Constant word lists ---
// Polish conditional endings, tried in this order as word endings: first,
// second, third person singular, then plural.
extern const std::array<std::string_view, 6> kPolishConditionalEndings;
// Person endings of the Russian-source analysis, persons 1..6.
extern const std::array<std::string_view, 6> kRussianPersonEndings;

}  // namespace zendra
