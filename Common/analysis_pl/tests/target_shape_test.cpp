/*
 * Checks the passes that prepare Polish groups for English output: forms of address, prepositions
 * derived from case, target case and number, articles, and the agreement of the verb. Each test
 * describes an utterance by classes, lemmas and groups, runs one pass and inspects what it wrote
 * into the words and groups. Settings reach a pass through the run context given to the utterance
 * when it is built. The agreement test chains two passes, because the person found by the first is
 * what the second spreads over the clause.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "foundation/text_literal.h"
#include "kit_utterance.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

using pltest::AddKitReading;
using pltest::MakeContext;
using pltest::TKitUtterance;

constexpr int kNoun = 1;
constexpr int kAdjective = 81;
constexpr int kPresent1 = 101;
constexpr int kPresent3 = 103;
constexpr int kPastMasculine = 114;

constexpr int kFeatAddressAgreement = 73;
constexpr int kFeatPluralOnlyNoun = 77;
constexpr int kFlagArticle = 3;

std::string Prepositions(TKitUtterance& K, int I) {
  std::string s;
  for (const std::string& p : K.GroupOf(I).TextsBefore) s += (s.empty() ? "" : " ") + p;
  return s;
}

TRunContext Courtesy(bool On) {
  return MakeContext([On](TTranslationSnapshot& S) { S.PanPaniGrzecznosciowe = On; });
}

TEST(PolishFormsOfAddress, PanIsReadByItsLetterCaseNeighboursAndTheSetting) {
  struct TCase {
    std::string_view Text;
    bool Courtesy;
    bool WrittenCapitalised;  // the letter-case flag: "Pan" inside a sentence
    bool GroupOfTwo;          // "pan" with a modifier in its group
    bool SurnameAfter;
    std::string_view Lemma;
    int Person;  // the verb group's agreement person
  };
  // With the capital flag set, "pan" becomes "pan3" with person 2 whether the setting is on or
  // off. With both off it becomes "pan4" and the person stays 0. A surname after it or a modifier
  // in its group leads to "pan2" or "pan1", again without an address.
  const std::vector<TCase> cases = {
      {"pan idzie", true, true, false, false, "pan3", 2},
      {"pan idzie", false, true, false, false, "pan3", 2},
      {"pan idzie", false, false, false, false, "pan4", 0},
      {"pani idzie", true, true, false, false, "pani3", 2},
      {"pan Kowalski idzie", false, false, false, true, "pan2", 0},
      {"pan stary idzie", false, false, true, false, "pan1", 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.Text) + (c.Courtesy ? " courtesy" : ""));
    TKitUtterance k(c.Text, Courtesy(c.Courtesy));
    // The verb is the last word in each text: index 1 in "pan idzie", index 2 in "pan Kowalski
    // idzie".
    const int verb = k.U.Words().WordCount() - 1;
    k.Classes({kNoun, kNoun, kPresent3});
    // The fixed class list above makes word 1 a noun, which is wrong for the two-word texts.
    // Setting the class of the last word again makes it the verb in both lengths.
    k.U.WordAt(verb).SetClass(kPresent3);
    k.Lemma(0, c.Text.substr(0, c.Text.find(' ')));
    // The third argument separates the group types: 0 for the nominal group, 1 for the verb group.
    // With GroupOfTwo the nominal group covers words 0 to 1, so the modifier belongs to "pan".
    k.Group(0, c.GroupOfTwo ? 1 : 0, 0, "1", kKindS).Group(verb, verb, 1);
    k.U.WordAt(0).FoundCapitalized = c.WrittenCapitalised ? 1 : 0;
    if (c.SurnameAfter) {
      // The surname is represented by a guessed word with a nominative group of its own, in
      // contrast to a modifier that shares the group of "pan".
      k.U.WordAt(1).Guessed = 1;
      k.Group(1, 1, 0, "1", kKindS);
    }
    k.U.ResolveFormsOfAddress();
    EXPECT_EQ(k.U.WordAt(0).Lemma, c.Lemma);
    EXPECT_EQ(k.GroupOf(verb).Person, c.Person);
    // The address shows in two places on the verb, the person of its group and the feature on its
    // word, and the two must agree.
    EXPECT_EQ(k.U.HasFeature(verb, kFeatAddressAgreement), c.Person == 2);
    // The pass uses up the capital flag: it is 0 afterwards in the rows that set it too.
    EXPECT_EQ(k.U.WordAt(0).FoundCapitalized, 0);
  }
}

TEST(PolishFormsOfAddress, PanstwoAtTheSentenceStartByItsVerb) {
  // "Państwo" with the sentence capital: the address with a plural verb,
  // the noun "state" with a singular one.
  for (const int pn : {6, 3}) {
    SCOPED_TRACE(pn);
    TKitUtterance k("państwo idą"_cp1250);
    k.Classes({kNoun, kPresent3}).Group(0, 0, 0, "17", kKindS, 4).Group(1, 1, 1);
    // The text "idą" is the same in both rounds, so the value on the verb group alone makes the
    // difference: 6 is the third person plural and 3 the singular.
    k.GroupOf(1).PersonNumber = pn;
    k.U.WordAt(0).CapitalFlag = 1;
    k.U.ResolveFormsOfAddress();
    EXPECT_EQ(k.U.WordAt(0).Lemma, pn == 6 ? "Panstwo3" : "panstwo00");
    // The address keeps the cases "17" it came with, while the noun gets the accusative as well
    // and ends with "147".
    EXPECT_EQ(k.GroupOf(0).CaseCodes, pn == 6 ? "17" : "147");
    EXPECT_EQ(k.U.HasFeature(1, kFeatAddressAgreement), pn == 6);
  }
}

TEST(PolishCasePrepositions, TheCaseOfAGroupGivesItsEnglishPreposition) {
  struct TGroup {
    int First;
    int Last;
    std::string_view Cases;
    int Kind;
  };
  struct TCase {
    std::string_view Text;
    std::vector<int> Classes;
    std::string_view VerbLemma;  // of word 0 when it is a verb
    std::vector<TGroup> Groups;
    int Looked;  // the word whose group is looked at
    std::string_view Expected;
  };
  // Several rows share a case string and differ in their surroundings. "5" gives nothing after
  // "być" but "with" after "pisać", and "3" gives "to" behind the object but nothing in front of
  // it.
  const std::vector<TCase> cases = {
      // A genitive attribute after its noun; a genitive object after a verb.
      {"dom ojca", {kNoun, kNoun}, "", {{0, 0, "1", kKindS}, {1, 1, "2", 0}}, 1, "of"},
      {"szukam ojca", {kPresent1, kNoun}, "szukać"_cp1250, {{1, 1, "2", 0}}, 1, ""},
      // A dative before a plain object, and at the end of its clause.
      {"dał ojcu książkę"_cp1250, {kPastMasculine, kNoun, kNoun}, "dać"_cp1250,
       {{1, 1, "3", kKindC}, {2, 2, "4", kKindD}}, 1, ""},
      {"dał książkę ojcu"_cp1250, {kPastMasculine, kNoun, kNoun}, "dać"_cp1250,
       {{1, 1, "4", kKindD}, {2, 2, "3", kKindC}}, 2, "to"},
      // An instrumental predicate after "być"; a plain instrumental.
      {"jest nauczycielem", {kPresent3, kNoun}, "być"_cp1250, {{1, 1, "5", 0}}, 1, ""},
      {"pisze ołówkiem"_cp1250, {kPresent3, kNoun}, "pisać", {{1, 1, "5", 0}}, 1, "with"},
      // The agent of a passive.
      {"czytana przez Jana", {kNoun, kNoun, kNoun}, "", {{2, 2, "4", kKindSVB}}, 2, ""},
      {"czyta Jan", {kPresent3, kNoun}, "czytać"_cp1250, {{1, 1, "1", kKindSVB}}, 1, "by"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Text);
    TKitUtterance k(c.Text);
    k.Classes(c.Classes);
    // Word 0 gets a verb group just when a verb lemma is given. In the other rows it is a noun or
    // a participle and must not look like a verb to the pass.
    if (!c.VerbLemma.empty()) k.Lemma(0, c.VerbLemma).Group(0, 0, 1);
    // The class list of this row calls "przez" a noun, so it is turned into a preposition here.
    // With that preposition in the text no English one is added, whereas "czyta Jan", of the same
    // group kind, gets "by".
    if (c.Text.starts_with("czytana")) k.U.WordAt(1).SetClass(211);
    for (const TGroup& g : c.Groups) k.Group(g.First, g.Last, 0, g.Cases, g.Kind);
    k.U.ChooseCasePrepositions();
    EXPECT_EQ(Prepositions(k, c.Looked), c.Expected);
  }
}

TEST(PolishCasePrepositions, TargetCaseAndNumber) {
  // A plural-only noun translated by a countable one: "drzwi", one door.
  TKitUtterance k("drzwi");
  AddKitReading(k.U.WordAt(0), "drzwi_#1 door", kNoun);
  k.Classes({kNoun}).Group(0, 0, 0, "A", kKindS);
  k.U.WordAt(0).Number = 2;
  // This feature separates the two halves of the test: "drzwi" and "ptaki" both have case "A" and
  // Number 2, but the marked word ends with target number 1 and the unmarked one with 2.
  k.U.WordAt(0).AddFeature(kFeatPluralOnlyNoun);
  k.U.ChooseCasePrepositions();
  EXPECT_EQ(k.GroupOf(0).TargetCaseCodes, "A");
  EXPECT_EQ(k.GroupOf(0).TargetNumber, 1);
  // Any other plural form stays plural: "ptaki", birds.
  TKitUtterance birds("ptaki");
  AddKitReading(birds.U.WordAt(0), "ptak_#10 bird", kNoun);
  birds.Classes({kNoun}).Group(0, 0, 0, "A", kKindS);
  birds.U.WordAt(0).Number = 2;
  birds.U.ChooseCasePrepositions();
  EXPECT_EQ(birds.GroupOf(0).TargetNumber, 2);

  // A direct object prefers its accusative; the dative-or-plural ambiguity
  // reads as the nominative plural.
  TKitUtterance object("widzę koty"_cp1250);
  object.Classes({kPresent1, kNoun}).Group(0, 0, 1).Group(1, 1, 0, "AD", kKindD);
  object.U.ChooseCasePrepositions();
  // The group offers both "A" and "D"; its kind kKindD, the direct object, decides for "D".
  EXPECT_EQ(object.GroupOf(1).TargetCaseCodes, "D");
  EXPECT_EQ(object.GroupOf(1).TargetNumber, 2);
  TKitUtterance ambiguous("kotom");
  ambiguous.Classes({kNoun}).Group(0, 0, 0, "36AD", 0);
  ambiguous.U.ChooseCasePrepositions();
  // Here CaseCodes itself is rewritten, from "36AD" to "A". As the dative "3" is gone, no
  // preposition is expected either.
  EXPECT_EQ(ambiguous.GroupOf(0).CaseCodes, "A");
  EXPECT_EQ(ambiguous.GroupOf(0).TargetNumber, 2);
  EXPECT_EQ(Prepositions(ambiguous, 0), "");
}

TEST(PolishArticles, CountableNounsTakeTheDefiniteOrIndefiniteArticle) {
  struct TCase {
    std::string_view Text;
    std::string_view Reading;
    std::string_view VerbLemma;
    std::string_view Cases;
    bool Setting;
    int Expected;
  };
  // The same noun "house" gets 1 after "budować" and 2 after "mieć" or "widzieć", so the verb
  // lemma takes part in the choice. Switching the setting off turns the "widzieć" row from 2 into
  // 0, which stands for no article.
  const std::vector<TCase> cases = {
      {"buduję dom"_cp1250, "dom_#1 house", "budować", "4", true, 1},
      {"mam dom", "dom_#1 house", "mieć"_cp1250, "4", true, 2},
      {"widzę dom"_cp1250, "dom_#1 house", "widzieć"_cp1250, "4", true, 2},
      {"widzę dom"_cp1250, "dom_#1 house", "widzieć", "4", false, 0},
      // A name, and a vocative.
      {"widzę Jana"_cp1250, "Jan_#1 John", "widzieć", "4", true, 0},
      {"widzę panie"_cp1250, "panie_#1 sir", "widzieć", "7", true, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.Text) + " " + std::string(c.Cases));
    TKitUtterance k(c.Text, MakeContext([&c](TTranslationSnapshot& S) {
                      S.WstawiajPrzedimki = c.Setting;
                    }));
    AddKitReading(k.U.WordAt(1), c.Reading, kNoun);
    k.Classes({kPresent1, kNoun}).Lemma(0, c.VerbLemma).Group(0, 0, 1);
    k.Group(1, 1, 0, c.Cases, kKindD);
    // The flag is set in each row, so an expected 0 comes from the setting, the name or the
    // vocative and not from a missing flag.
    k.GroupOf(1).AddFlag(kFlagArticle);
    k.U.ChooseArticles();
    EXPECT_EQ(k.GroupOf(1).Determiner, c.Expected);
  }
}

TEST(PolishAgreement, TheFrontedObjectOfAPassiveGivesTheVerbItsPerson) {
  TKitUtterance k("książki czytają"_cp1250);
  k.Classes({kNoun, kPresent3}).Group(0, 0, 0, "A", kKindDVB).Group(1, 1, 1);
  // The number of the fronted object is what the verb takes over: 2 on the noun group becomes
  // person number 6, the third person plural, on the verb group.
  k.GroupOf(0).Number = 2;
  k.U.SetPersonFromVerbSubject();
  EXPECT_EQ(k.GroupOf(0).TargetCaseCodes, "A");
  EXPECT_EQ(k.GroupOf(1).PersonNumber, 6);
  // The person then reaches every group of the clause.
  k.GroupOf(0).TargetGender = 3;
  // The group has to count as the subject before agreement is spread. The person then goes from
  // the verb group to the noun group, while the gender goes the other way, from group 0 to group
  // 1.
  k.GroupOf(0).SetKind(kKindS);
  k.U.PropagateSubjectAgreement();
  EXPECT_EQ(k.GroupOf(0).PersonNumber, 6);
  EXPECT_EQ(k.GroupOf(1).TargetGender, 3);
}

}  // namespace
}  // namespace zendra
