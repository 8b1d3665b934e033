// The grammatical features a Polish reading's class code gives: its cases per
// gender, gender, number, person and verb form; the word taking over those
// of its first reading; and the cases a preposition or verb governs.
#include <array>
#include <string>
#include <string_view>

#include "analysis_pl/word_pl.h"
#include "foundation/text_literal.h"
#include "foundation/word_classes.h"
#include "utterance/feature_catalogue.h"
#include "utterance/word_class_set.h"

namespace zendra {

namespace {

constexpr int kFeatPluralOnlyNoun = 77;
constexpr int kFeatImpersonalForm = 68;  // class 144, second feature set
constexpr int kFeatImpersonalForm2 = 69;  // class 146, second feature set
constexpr int kVerbalNounForm = 9;

// TakeNominalFeatures merges cases within this set or within the next, not across them; the two
// share no class.
constexpr TWordClassSet kNominalClasses =
    TWordClassSet::Range(1, 64) | TWordClassSet::Range(68, 75) | TWordClassSet::Range(181, 189);
constexpr TWordClassSet kModifierClasses = TWordClassSet::Range(65, 67) |
                                           TWordClassSet::Range(77, 99) |
                                           TWordClassSet::Range(150, 170) |
                                           TWordClassSet::Range(241, 249);

constexpr std::string_view kFeminineShouldForms = "<powinnam><powinnaś><powinna>"_cp1250;
constexpr std::string_view kNeuterShouldForms = "<powinno>";

// The person and the verb form a verb class gives; 0 for a class of no row.
struct TVerbClassValue {
  int Value;
  TWordClassSet Classes;
};

// Persons 1 to 3 are singular and 4 to 6 plural, so person 6 is the third person plural.
constexpr std::array<TVerbClassValue, 6> kPersonOfVerbClass = {{
    {1, {101, 110, 111, 123, 124, 136}},
    {2, {102, 107, 112, 113, 125, 126, 137}},
    {3, {103, 114, 115, 116, 127, 128, 129, 138, 144, 146}},
    {4, {104, 108, 117, 118, 130, 131, 139}},
    {5, {105, 109, 119, 120, 132, 133, 140, 148, 149}},
    {6, {106, 121, 122, 134, 135, 141}},
}};

// No class is in two rows, so the order of the rows does not matter. 52, 54 and 55 are 50 plus the
// person that the table above gives for 107, 108 and 109.
constexpr std::array<TVerbClassValue, 11> kVerbFormOfVerbClass = {{
    {1, TWordClassSet::Range(101, 106) | TWordClassSet{148}},
    {52, {107}},
    {54, {108}},
    {55, {109}},
    {2, TWordClassSet::Range(110, 122)},
    {4, TWordClassSet::Range(123, 135)},
    {3, TWordClassSet::Range(136, 141) | TWordClassSet{149}},
    {6, {142}},
    {8, {143}},
    {22, {144}},
    {21, {146}},
}};

// The gender set and gender of the past and conditional classes 110..135
// that differ from {0}, 0 (gender numbers written as digits).
struct TPastGender {
  TWordClassSet Classes;
  std::string_view Genders;
  int Gender;
};
// A set of several genders is paired with its lowest one: 122 and 135 give the set 1 to 4 and
// gender 1.
constexpr std::array<TPastGender, 4> kPastGenders = {{
    {{111, 113, 115, 118, 120, 124, 126, 128, 131, 133}, "3", 3},
    {{114, 127}, "012", 0},
    {{116, 129}, "4", 4},
    {{122, 135}, "1234", 1},
}};

// Case strings per gender of a modifier class, genders written as digits.
struct TGenderCases {
  std::string_view Genders;
  std::string_view Cases;
};
struct TModifierCases {
  TWordClassSet Classes;
  // Entries a row leaves out have no genders, so SetModifierCases does nothing for them.
  std::array<TGenderCases, 3> Cases;
};

// Adjectives 77..99 and participles 150..170; the other classes of these
// ranges have none.
constexpr std::array<TModifierCases, 15> kAdjectiveCaseStrings = {{
    {{81, 150}, {{{"0", "17"}, {"1", "147"}, {"2", "17"}}}},
    {{82, 152, 162}, {{{"3", "17"}}}},
    {{83, 153, 163}, {{{"4", "147AD"}, {"123", "AD"}}}},
    {{84, 154, 164}, {{{"02", "24"}, {"14", "2"}}}},
    {{85, 155, 165}, {{{"3", "236"}}}},
    {{86, 156, 166}, {{{"0124", "3"}}}},
    {{87, 157, 167}, {{{"3", "45"}}}},
    {{88, 158, 168}, {{{"0124", "56C"}, {"3", "C"}}}},
    {{89, 159, 169}, {{{"0", "BDF"}, {"1234", "BF"}}}},
    {{90, 160, 170}, {{{"01234", "E"}}}},
    {{91, 151}, {{{"0", "A"}}}},
    {{92, 161}, {{{"02", "17A"}, {"1", "147"}}}},
    {{93}, {{{"3", "4"}}}},
    {{94}, {{{"3", "147"}}}},
    {{95}, {{{"1234", "AD"}}}},
}};

// Numerals 65..67 and numeral forms 241..248 (249 has none).
constexpr std::array<TModifierCases, 11> kNumeralCaseStrings = {{
    {{65}, {{{"1234", "AD"}}}},
    {{66}, {{{"0", "ABCDF"}, {"1234", "BCF"}}}},
    {{67}, {{{"01234", "E"}}}},
    {{241}, {{{"02", "A"}, {"134", "AD"}}}},
    {{242}, {{{"01234", "AD"}}}},
    {{243}, {{{"01234", "B"}}}},
    {{244}, {{{"01234", "BCF"}}}},
    {{245}, {{{"02", "BDF"}, {"134", "BF"}}}},
    {{246}, {{{"01234", "C"}}}},
    {{247}, {{{"01234", "E"}}}},
    {{248}, {{{"01234", "F"}}}},
}};

template <std::size_t N>
int ValueOfVerbClass(const std::array<TVerbClassValue, N>& Table, int ClassCode) {
  for (const TVerbClassValue& row : Table)
    if (row.Classes.Contains(ClassCode)) return row.Value;
  return 0;
}

// Whether the table has a row of the class; its case strings set.
template <std::size_t N>
bool SetModifierCases(const std::array<TModifierCases, N>& Table, int ClassCode,
                      TRodzajCasus& GenderCase) {
  // For class 83, gender 4 gets "147AD" and genders 1, 2 and 3 get "AD"; gender 0 is not named and
  // is given nothing. The result tells the caller whether another table has to be tried.
  for (const TModifierCases& row : Table) {
    if (!row.Classes.Contains(ClassCode)) continue;
    for (const TGenderCases& cases : row.Cases)
      for (char g : cases.Genders) GenderCase.SetCases(g - '0', cases.Cases);
    return true;
  }
  return false;
}

TCharSet GenderSetOf(std::string_view Genders) {
  TCharSet set;
  // Stores the number, not the character: "012" gives the members 0, 1 and 2.
  for (char g : Genders) set.Add(static_cast<unsigned char>(g - '0'));
  return set;
}

}  // namespace

void TWypSlowoPl::DeriveMeaningFeatures() {
  for (int i = 0; i < Meanings.Count(); ++i) DeriveReadingFeatures(i, 0);
}

void TWypSlowoPl::DeriveFirstReadingFeatures(int ClassCode) {
  if (Meanings.Count() > 0) DeriveReadingFeatures(0, ClassCode);
}

// A positive ClassCode is used in place of the reading's own class, which is not overwritten. The
// cases are rebuilt on each call, while gender, number, tense, person and gender set are written
// only if the class yields one, so an earlier value can outlast a change of class.
void TWypSlowoPl::DeriveReadingFeatures(int ReadingIndex, int ClassCode) {
  if (ReadingIndex < 0 || ReadingIndex >= Meanings.Count()) return;
  TZnaczenie& reading = Meanings.Get(ReadingIndex);
  const int c = ClassCode > 0 ? ClassCode : reading.ClassCode;
  int g = -1, n = 0, p = 0, v = 0;
  TCharSet genders;
  // A reading given a new class keeps none of the cases of its old one.
  reading.GenderCase = TRodzajCasus();

  const bool noun = (c >= 1 && c <= 64) || (c >= 68 && c <= 75);
  if (noun) {
    // Gender and number come from the reading's noun code, not from its class. The class gives the
    // cases, which go under that gender, or under all genders when it is unknown.
    const std::string code = Meanings.GetSubrecordCode(ReadingIndex, kPosNoun);
    const std::uint8_t gender = GenderOfCode(code, kLangPolish, false);
    n = NumberOfCode(code, kLangPolish, false);
    if (n == kNumberPluralOnly) reading.Features.Add(kFeatPluralOnlyNoun);
    g = gender == kGenderUnknown ? TRodzajCasus::kAllGenders : gender;
    reading.GenderCase.SetCases(g, ClassCaseString(static_cast<TWordClass>(c), kLangPolish));
    // A noun reading that has a pronoun subrecord too becomes a pronoun, but keeps the cases its
    // noun class has just given it.
    if (!Meanings.GetSubrecordCode(ReadingIndex, kPosPronoun).empty()) {
      reading.PartOfSpeech = kPosPronoun;
      reading.Features.Add(kFeatAsPronoun);
    }
  } else if (c >= 100 && c <= 149) {
    p = ValueOfVerbClass(kPersonOfVerbClass, c);
    v = ValueOfVerbClass(kVerbFormOfVerbClass, c);
    if (c == 144) reading.ExtraFeatures.Add(kFeatImpersonalForm);
    if (c == 146) reading.ExtraFeatures.Add(kFeatImpersonalForm2);
    // These forms show their gender themselves, so they are tested before the class. Otherwise
    // class 115 gives person 3, form 2 and gender 3, while 110, which is in no row of
    // kPastGenders, keeps gender 0.
    if (FormInList(kFeminineShouldForms)) {
      genders = GenderSetOf("3");
      g = 3;
    } else if (FormInList(kNeuterShouldForms)) {
      genders = GenderSetOf("4");
      g = 4;
    } else if (c >= 110 && c <= 135) {
      genders = GenderSetOf("0");
      g = 0;
      for (const TPastGender& row : kPastGenders) {
        if (!row.Classes.Contains(c)) continue;
        genders = GenderSetOf(row.Genders);
        g = row.Gender;
        break;
      }
    }
  } else if (c >= 181 && c <= 189) {
    reading.GenderCase.SetCases(4, ClassCaseString(static_cast<TWordClass>(c), kLangPolish));
    g = 4;
    v = kVerbalNounForm;
  } else if (!SetModifierCases(kAdjectiveCaseStrings, c, reading.GenderCase)) {
    // Reached for classes outside the adjective table; a class in neither table, such as 249, is
    // left with no cases. g stays -1 for modifiers, so their Gender is not touched.
    SetModifierCases(kNumeralCaseStrings, c, reading.GenderCase);
  }

  if (g >= 0) reading.Gender = g;
  if (n > 0) reading.Number = n;
  if (v != 0) reading.Tense = v;
  if (p != 0) reading.Person = p;
  if (!genders.Empty()) reading.GenderSet = genders;
  // Taken from GenderCase after all the branches, so that the flat case string and the cases per
  // gender stay in step.
  reading.CaseCodes = reading.GenderCase.GetCases(TRodzajCasus::kAllGenders);
}

// Gender, number and features come from the first reading alone; later readings of the same kind
// just add cases. A first noun with "1" and a second with "4" leave the word both, while a verb or
// adjective reading behind a noun adds nothing.
void TWypSlowoPl::TakeNominalFeatures() {
  if (Meanings.Count() == 0) return;
  const TZnaczenie& first = Meanings.Get(0);
  if (first.Gender >= 0) Gender = first.Gender;
  if (first.Number > 0) Number = first.Number;
  GenderCase.Assign(first.GenderCase);
  Features |= first.Features;
  const bool nominal = kNominalClasses.Contains(first.ClassCode);
  const bool modifier = kModifierClasses.Contains(first.ClassCode);
  for (int i = 1; i < Meanings.Count(); ++i) {
    const TZnaczenie& reading = Meanings.Get(i);
    if ((nominal && kNominalClasses.Contains(reading.ClassCode)) ||
        (modifier && kModifierClasses.Contains(reading.ClassCode)))
      GenderCase.AddCases(reading.GenderCase);
  }
  CaseCodes = GenderCase.GetCases(TRodzajCasus::kAllGenders);
}

// What the first reading has overrides the word's own values. A later one supplies a person or
// tense only while both the single value and the set are still empty, so the first to supply one
// settles it.
void TWypSlowoPl::TakeVerbalFeatures() {
  if (Meanings.Count() == 0) return;
  const TZnaczenie& first = Meanings.Get(0);
  if (first.Tense > 0) Tense = first.Tense;
  if (!first.TenseSet.Empty()) TenseSet = first.TenseSet;
  if (!first.PersonSet.Empty()) PersonSet = first.PersonSet;
  if (first.Person > 0) PersonNumber = first.Person;
  Features |= first.ExtraFeatures;
  for (int i = 1; i < Meanings.Count(); ++i) {
    const TZnaczenie& reading = Meanings.Get(i);
    if (PersonNumber < 1 && PersonSet.Empty() && reading.Person > 0) PersonNumber = reading.Person;
    if (Tense < 1 && TenseSet.Empty() && reading.Tense > 0) Tense = reading.Tense;
  }
}

// Uses the case text of the first reading that has any. Digits 1 to 7 are looked for in that order
// and become A to G, so the text "64" gives "DF", without repeats; no text at all gives an empty
// string.
std::string TWypSlowoPl::GovernedCases() const {
  std::string text;
  for (int i = 0; i < Meanings.Count() && text.empty(); ++i) text = Meanings.Get(i).Entry.CaseText();
  std::string cases;
  for (char digit = '1'; digit <= '7'; ++digit)
    if (text.find(digit) != std::string::npos) cases += static_cast<char>('A' + (digit - '1'));
  return cases;
}

// Returns the first positive target case, looking at just the first valency entry of a reading's
// sense. User-dictionary readings, and those with no sense or no valency, are passed over; 0 means
// no case was found.
int TWypSlowoPl::ValencyCase() {
  for (int i = 0; i < Meanings.Count(); ++i) {
    if (Meanings.Get(i).IsFromUserDictionary()) continue;
    const TTransSlownikZnaczenie* sense = FirstCollectedSense(i);
    if (sense == nullptr) continue;
    const TTransSlownikRekcje& valency = sense->Valency;
    if (valency.Count() == 0) continue;
    const int target = valency.Item(0)->TargetCase();
    if (target > 0) return target;
  }
  return 0;
}

}  // namespace zendra
