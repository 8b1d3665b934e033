// The word tests, searches, skips and word changes the English rule passes
// share, over utterances made without dictionaries.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "analysis_en/utterance_en.h"
#include "english_test_kit.h"
#include "test_analyser.h"

namespace zendra {
namespace {

using entest::AddKitGroup;
using entest::AddKitWords;
using TSetup = std::function<void(TWypowiedzenieEn&)>;
using TQuery = std::function<int(TWypowiedzenieEn&)>;

// One case: the kit words of Text, Setup gives them what the case needs,
// Query asks (a truth value reads as 0 or 1).
struct TRow {
  // Label printed with the text when the row fails; several rows share one text, so the text alone
  // would not identify them.
  const char* what;
  const char* text;
  // May be left empty when the bare words are enough for the query.
  TSetup setup;
  // Returns an int so that one row can check several calls, each given its own decimal digit: 10
  // means that the first call answered 1 and the second 0.
  TQuery query;
  int expected;
};

// Each row gets a new utterance, so marks and groups set for one row cannot reach the next. A
// failed expectation does not stop the loop, and the trace names the row it came from.
void RunRows(std::initializer_list<TRow> Rows) {
  for (const TRow& row : Rows) {
    SCOPED_TRACE(std::string(row.what) + ": " + row.text);
    // There is no owner behind the utterance, so whatever a query depends on, such as class, part
    // of speech, lemma or meanings, has to be put in by the row's setup.
    TWypowiedzenieEn u(nullptr);
    AddKitWords(u.Words(), row.text);
    // Calling an empty std::function throws, so rows without a setup must be skipped here.
    if (row.setup) row.setup(u);
    EXPECT_EQ(row.query(u), row.expected);
  }
}

// Writes the part of speech alone and leaves the class code as it was. A row that uses it
// therefore shows that the part of speech is enough for the tested method.
void Pos(TWypowiedzenieEn& U, int I, TPartOfSpeech P) { U.WordAt(I).PartOfSpeech = P; }
void Feature(TWypowiedzenieEn& U, int I, int F) { U.WordAt(I).AddFeature(F); }
// Makes a group of kind 6, the kind these tests use for subjects, and returns it by reference so
// that a row can go on to set its person.
TWypGrupaEn& Subject(TWypowiedzenieEn& U, int First, int Last) {
  return AddKitGroup(U.Words(), First, Last, 0, 6);
}
// A verb of class Class with verb form type Tense.
void Verb(TWypowiedzenieEn& U, int I, int Class, int Tense) {
  // The fields are written one by one and not derived from the class, which lets a row combine a
  // verb's part of speech with a class the tested method must refuse, such as 41.
  TWypSlowoEn& w = U.WordAt(I);
  w.ClassCode = Class;
  w.PartOfSpeech = kPosVerb;
  w.Tense = Tense;
}
// A meaning of the main dictionary read from an entry line.
void AddEntry(TWypSlowoEn& W, const char* Lemma, int ClassCode, const char* Line,
              std::uint8_t Kind = DictKindMain) {
  // ASSERT_TRUE leaves only this helper when the line cannot be parsed. The calling test goes on,
  // but is already marked as failed.
  ASSERT_TRUE(
      utttest::ParseEntry(utttest::AddMeaning(W.Meanings, Lemma, ClassCode, 50, Kind).Entry, Line));
}

// The rows go through one word test after another, mostly with a row that just meets the condition
// next to one that just misses it. The last row asks for positions outside the list, where the
// tests must answer no.
TEST(WordPredicates, WordTests) {
  // Cardinal, ordinal as two digits.
  const TQuery numeralKind = [](TWypowiedzenieEn& u) {
    // Worked through: feature 18 alone gives 1 * 10 + 0 = 10, a cardinal; adding 19 gives 0 * 10 +
    // 1 = 1, an ordinal; 18 with 22 gives 0, neither.
    return u.IsCardinalNumeral(0) * 10 + u.IsOrdinalNumeral(0);
  };
  // Digits: 41 only (exclusive), 41, 42 only (exclusive), 42, both.
  const TQuery valencyMarks = [](TWypowiedzenieEn& u) {
    // The true argument asks for one feature without the other. With 41 alone both of its forms
    // hold, giving 11000; with both features the exclusive forms fail and the rest hold, giving
    // 1000 + 10 + 1 = 1011; with 42 alone the result is 110.
    return u.HasFeature41Only(0, true) * 10000 + u.HasFeature41Only(0, false) * 1000 +
           u.HasFeature42Only(0, true) * 100 + u.HasFeature42Only(0, false) * 10 +
           u.HasFeatures41And42(0);
  };
  RunRows({
      {"noun head", "the old house",
       [](auto& u) {
         // The query asks about word 0, the article, and the answer comes from the noun at word 2:
         // the test speaks of the head of the group, not of the word it is given.
         AddKitGroup(u.Words(), 0, 2, 0, 6);
         Pos(u, 2, kPosNoun);
       },
       [](auto& u) { return u.GroupHeadIsNominal(0); }, 1},
      {"adjective marked head", "the old house",
       [](auto& u) {
         AddKitGroup(u.Words(), 0, 2, 0, 6);
         Pos(u, 1, kPosAdjective);
         // Feature 193 marks the head explicitly and outranks position. The query starts at the
         // noun in word 2 and must still answer no, because the marked adjective is the head.
         Feature(u, 1, 193);
         Pos(u, 2, kPosNoun);
       },
       [](auto& u) { return u.GroupHeadIsNominal(2); }, 0},
      {"pronoun head", "he left",
       [](auto& u) {
         Subject(u, 0, 0);
         Pos(u, 0, kPosPronoun);
       },
       [](auto& u) { return u.GroupHeadIsNominal(0); }, 1},
      {"noun in no group", "he left", [](auto& u) { Pos(u, 1, kPosNoun); },
       [](auto& u) { return u.GroupHeadIsNominal(1); }, 0},
      {"verbal group", "has left",
       [](auto& u) {
         // The third argument is 1 here and 0 for the nominal groups, which makes this a verbal
         // group; the noun inside it must not count.
         AddKitGroup(u.Words(), 0, 1, 1, 0);
         Pos(u, 1, kPosNoun);
       },
       [](auto& u) { return u.GroupHeadIsNominal(0); }, 0},

      {"ampersand", "cats & dogs", {}, [](auto& u) { return u.IsCoordinator(1); }, 1},
      {"comma", "cats , dogs", {}, [](auto& u) { return u.IsCoordinator(1); }, 1},
      {"but", "cats but dogs", {}, [](auto& u) { return u.IsCoordinator(1); }, 0},

      {"-ed mark", "a broken toy", [](auto& u) { u.WordAt(1).EdMark = 1; },
       [](auto& u) { return u.EdMarkIs(1, 1) && !u.EdMarkIs(1, 2); }, 1},
      {"-ing mark", "a running man", [](auto& u) { u.WordAt(1).IngMark = 3; },
       [](auto& u) { return u.IngMarkIs(1, 3) && !u.IngMarkIs(1, 1); }, 1},
      {"no mark outside",
       "a toy",
       {},
       [](auto& u) { return u.EdMarkIs(-1, 0) || u.IngMarkIs(2, 0) || !u.EdMarkIs(0, 0); },
       0},

      {"figures: cardinal", "12", [](auto& u) { Feature(u, 0, 18); }, numeralKind, 10},
      {"figures with 19: ordinal", "12th",
       [](auto& u) {
         Feature(u, 0, 18);
         Feature(u, 0, 19);
       },
       numeralKind, 1},
      {"a date is no numeral", "12",
       [](auto& u) {
         Feature(u, 0, 18);
         // Feature 22 cancels the numeral reading that feature 18 alone would give.
         Feature(u, 0, 22);
       },
       numeralKind, 0},
      {"numeral coded 455: ordinal", "twelfth",
       [](auto& u) {
         u.WordAt(0).SetClass(80);
         // This word has no numeral feature; the code at the head of its dictionary entry decides,
         // 455 for an ordinal and 55 for a cardinal in the next row.
         AddEntry(u.WordAt(0), "twelfth", 80, "twelfth _#455 dwunasty *8");
       },
       numeralKind, 1},
      {"numeral coded 55: cardinal", "twelve",
       [](auto& u) {
         u.WordAt(0).SetClass(80);
         AddEntry(u.WordAt(0), "twelve", 80, "twelve _#55 dwanascie *95");
       },
       numeralKind, 10},

      {"present verb conjugated", "he writes", [](auto& u) { Verb(u, 1, 32, 1); },
       [](auto& u) { return u.IsConjugatedVerb(1); }, 1},
      {"bare infinitive", "he writes", [](auto& u) { Verb(u, 1, 31, 9); },
       [](auto& u) { return u.IsConjugatedVerb(1); }, 0},
      {"verb form type 99", "he writes", [](auto& u) { Verb(u, 1, 31, 99); },
       [](auto& u) { return u.IsConjugatedVerb(1); }, 0},
      {"class 41", "he writes", [](auto& u) { Verb(u, 1, 41, 1); },
       [](auto& u) { return u.IsConjugatedVerb(1); }, 0},
      {"adjectival -ed", "he tired",
       [](auto& u) {
         Verb(u, 1, 51, 2);
         // Form type 2 alone would pass for a conjugated verb; the -ed mark 1 says the word is
         // used as an adjective and overrules it.
         u.WordAt(1).EdMark = 1;
       },
       [](auto& u) { return u.IsConjugatedVerb(1); }, 0},
      {"a noun", "he writes", [](auto& u) { u.WordAt(1).Tense = 1; },
       [](auto& u) { return u.IsConjugatedVerb(1); }, 0},

      {"nominal -ing", "swimming helps",
       [](auto& u) {
         u.WordAt(0).ClassCode = 1;
         // The class is a noun's, so the yes can only come from the -ing mark. Mark 2 is enough by
         // itself, while mark 1 in the next two rows also needs a group of kind 27.
         u.WordAt(0).IngMark = 2;
       },
       [](auto& u) { return u.IsVerbOrVerbalIng(0); }, 1},
      {"adjectival -ing in kind 27", "swimming helps",
       [](auto& u) {
         u.WordAt(0).ClassCode = 1;
         u.WordAt(0).IngMark = 1;
         AddKitGroup(u.Words(), 0, 0, 0, 27);
       },
       [](auto& u) { return u.IsVerbOrVerbalIng(0); }, 1},
      {"adjectival -ing elsewhere", "swimming helps",
       [](auto& u) {
         u.WordAt(0).ClassCode = 1;
         u.WordAt(0).IngMark = 1;
         AddKitGroup(u.Words(), 0, 0, 0, 6);
       },
       [](auto& u) { return u.IsVerbOrVerbalIng(0); }, 0},
      {"class 0 operator", "does he",
       [](auto& u) {
         u.WordAt(0).ClassCode = 0;
         // An operator mark does not replace a verb class: with class 0 the answer stays no.
         u.WordAt(0).OperatorMark = true;
       },
       [](auto& u) { return u.IsVerbOrVerbalIng(0); }, 0},
      {"verb class", "he helps", [](auto& u) { u.WordAt(1).ClassCode = 32; },
       [](auto& u) { return u.IsVerbOrVerbalIng(1); }, 1},

      {"gerund: -ing mark 2", "swimming", [](auto& u) { u.WordAt(0).IngMark = 2; },
       [](auto& u) { return u.IsGerundLike(0); }, 1},
      {"gerund: form type 98", "swimming", [](auto& u) { u.WordAt(0).Tense = 98; },
       [](auto& u) { return u.IsGerundLike(0); }, 1},
      {"gerund: target verbal noun", "swimming", [](auto& u) { u.WordAt(0).TargetVerbForm = 9; },
       [](auto& u) { return u.IsGerundLike(0); }, 1},
      {"adjectival -ing", "swimming", [](auto& u) { u.WordAt(0).IngMark = 1; },
       [](auto& u) { return u.IsGerundLike(0); }, 0},

      {"transitive only", "read", [](auto& u) { Feature(u, 0, 41); }, valencyMarks, 11000},
      {"both", "read",
       [](auto& u) {
         Feature(u, 0, 41);
         Feature(u, 0, 42);
       },
       valencyMarks, 1011},
      {"intransitive only", "sleep", [](auto& u) { Feature(u, 0, 42); }, valencyMarks, 110},

      {"there is, past an adverb", "there really is a cat",
       [](auto& u) {
         // "really" has to be tagged as an adverb for the search to step over it and reach "be" at
         // word 2.
         Pos(u, 1, kPosAdverb);
         u.WordAt(2).Lemma = "be";
       },
       [](auto& u) { return u.IsThereBe(0); }, 1},
      {"there has not been", "there has not been a cat",
       [](auto& u) {
         // Only the two lemmas are set. "not" is passed by its text, and the "have" at word 1
         // counts only because a "be" follows it, as the row with "gone" shows.
         u.WordAt(1).Lemma = "have";
         u.WordAt(3).Lemma = "be";
       },
       [](auto& u) { return u.IsThereBe(0); }, 1},
      {"there has gone", "there has gone a cat", [](auto& u) { u.WordAt(1).Lemma = "have"; },
       [](auto& u) { return u.IsThereBe(0); }, 0},
      {"here is", "here is a cat", [](auto& u) { u.WordAt(1).Lemma = "be"; },
       [](auto& u) { return u.IsThereBe(0); }, 0},

      {"nothing outside the list", "he writes",
       [](auto& u) {
         Verb(u, 1, 32, 1);
         Feature(u, 1, 41);
       },
       [](auto& u) {
         int any = 0;
         // With two words in the list, -1 and 2 are the nearest positions outside it. The answers
         // are added up, so a single yes is enough to fail the row.
         for (int i : {-1, 2})
           any += u.GroupHeadIsNominal(i) + u.IsCoordinator(i) + u.IsCardinalNumeral(i) +
                  u.IsOrdinalNumeral(i) + u.IsConjugatedVerb(i) + u.IsVerbOrVerbalIng(i) +
                  u.IsGerundLike(i) + u.HasFeature41Only(i, false) + u.HasFeatures41And42(i) +
                  u.IsThereBe(i);
         return any;
       },
       0},
  });
}

// With verb class 0 the form decides: "is" agrees with class 1, "has" does not agree with 15.
// Otherwise the verb class decides: 32 agrees with class 1 and not with 15, and 31 the other way
// round with 1 and 17. A numbered form such as "must2" has to be recognised too.
TEST(WordPredicates, SubjectAgreesWithAuxiliary) {
  struct Case {
    int subjectClass, verbClass;
    const char* form;
    bool expected;
  } cases[] = {
      {1, 0, "is", true}, {4, 0, "does", true},  {5, 0, "are", false},   {1, 32, "", true},
      {1, 31, "", false}, {15, 0, "were", true}, {17, 0, "must2", true}, {15, 0, "has", false},
      {17, 31, "", true}, {15, 32, "", false},   {2, 35, "is", false},   {16, 52, "are", false},
  };
  // One utterance without words serves all the cases, because the answer depends on the arguments
  // alone.
  TWypowiedzenieEn u(nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.subjectClass) + " " + std::to_string(c.verbClass) + " " + c.form);
    EXPECT_EQ(u.AgreesWithAuxiliary(c.subjectClass, c.verbClass, c.form), c.expected);
  }
}

// "he left when she smiled": a clause starts at "when" (2), both pronouns
// are subjects.
void TwoClauses(TWypowiedzenieEn& U) {
  Subject(U, 0, 0);
  Subject(U, 3, 3);
  // Feature 40 marks the start of a clause and is what stops the searches. Without it a search
  // back from "smiled" could run on to "he" and "left" in the first clause.
  Feature(U, 2, 40);
  U.WordAt(1).ClassCode = 32;
  U.WordAt(4).ClassCode = 32;
}

// "he has been working": "has" the perfect auxiliary of "been", which is
// the continuous auxiliary of "working".
void PerfectContinuous(TWypowiedzenieEn& U) {
  TWypSlowoEn& has = U.WordAt(1);
  // The auxiliary has class 0 and is known by its operator mark, so the searches for a predicate
  // word have to accept it without a verb class.
  has.ClassCode = 0;
  has.OperatorMark = true;
  has.Tense = 1;
  has.AddFeature(33);
  // The features link neighbours in pairs: 33 on "has" answers 34 on "been", and 27 on "been"
  // answers 28 on "working". "been" carries one feature of each pair and so holds the chain
  // together.
  U.WordAt(2).AddFeature(27);
  U.WordAt(2).AddFeature(34);
  TWypSlowoEn& working = U.WordAt(3);
  working.ClassCode = 31;
  working.Tense = 7;
  working.Infinitive = 1;
  working.AddFeature(28);
}

// What "not found" looks like differs between the methods. A scan that fails returns the word
// count going forward and -1 going backward, the clause searches return -1, and the person search
// returns 0.
TEST(WordPredicates, ClauseAndGroupSearches) {
  const char* two = "he left when she smiled";
  const char* perfect = "he has been working";
  RunRows({
      {"nearest subject person", "she said that they left",
       [](auto& u) {
         // From word 4 the nearest subject is "they" with 6, from word 2 it is "she" with 3, which
         // makes 6 * 10 + 3 = 63.
         Subject(u, 0, 0).Subjectum = 3;
         Subject(u, 3, 3).Subjectum = 6;
       },
       [](auto& u) { return u.LastSubjectPerson(4) * 10 + u.LastSubjectPerson(2); }, 63},
      {"a group without a person", "she said that they left",
       [](auto& u) {
         Subject(u, 0, 0).Subjectum = 3;
         // "they" gets a group without a person, so the search must not stop there but go on back
         // to "she" and return 3.
         Subject(u, 3, 3);
       },
       [](auto& u) { return u.LastSubjectPerson(3); }, 3},
      {"no person", "she left", [](auto& u) { Subject(u, 0, 0); },
       [](auto& u) { return u.LastSubjectPerson(1) + u.LastSubjectPerson(-1); }, 0},

      {"auxiliary form before", "he can swim when she", [](auto& u) { Feature(u, 3, 40); },
       [](auto& u) { return u.HasVerbBackToClauseStart(2) * 10 + u.HasVerbBackToClauseStart(4); },
       10},
      {"a verb starting the clause", "he can go now",
       [](auto& u) {
         // The clause start and the verb are the same word, which shows that the search still
         // examines the marked word before it stops. In the next row the word is no verb, and
         // "can" before it must not be reached.
         Feature(u, 2, 40);
         Pos(u, 2, kPosVerb);
       },
       [](auto& u) { return u.HasVerbBackToClauseStart(3); }, 1},
      {"not past the clause start", "he can go now", [](auto& u) { Feature(u, 2, 40); },
       [](auto& u) { return u.HasVerbBackToClauseStart(3); }, 0},

      {"subject back to the clause start", two, TwoClauses,
       [](auto& u) {
         // From word 4 the subject "she" is found. From word 2, itself the clause start, the
         // search may not go back to "he", so the result is 10.
         return u.HasSubjectBackToClauseStart(4) * 10 + u.HasSubjectBackToClauseStart(2);
       },
       10},
      {"first subject of the clause", two, TwoClauses,
       [](auto& u) { return u.FirstSubjectInClause(4) * 10 + u.FirstSubjectInClause(1); }, 30},
      {"clause without subject", two, [](auto& u) { Feature(u, 2, 40); },
       [](auto& u) { return u.FirstSubjectInClause(4); }, -1},

      {"only a prepositional group before", "in the house he sat",
       [](auto& u) {
         // A group of kind 4 does not count as plain. At word 2 there is nothing else, giving 0;
         // at word 4 the subject at word 3 is found, giving 1.
         AddKitGroup(u.Words(), 1, 2, 0, 4);
         Subject(u, 3, 3);
       },
       [](auto& u) { return u.PlainNounGroupAtOrBefore(2) * 10 + u.PlainNounGroupAtOrBefore(4); },
       1},

      {"first verb", "he quickly wrote and sent",
       [](auto& u) {
         Verb(u, 2, 32, 2);
         Verb(u, 4, 32, 2);
       },
       [](auto& u) { return u.ScanToVerb(0, false); }, 2},
      {"first conjugated verb", "he quickly wrote and sent",
       [](auto& u) {
         // Form type 9 is an infinitive, so a scan for conjugated verbs passes word 2 and stops at
         // word 4.
         Verb(u, 2, 31, 9);
         Verb(u, 4, 32, 2);
       },
       [](auto& u) { return u.ScanToVerb(0, true); }, 4},
      {"the start tested first", "he quickly wrote and sent", [](auto& u) { Verb(u, 4, 32, 2); },
       [](auto& u) { return u.ScanToVerb(4, true, true); }, 4},
      {"no verb forward, backward",
       "he quickly wrote",
       {},
       [](auto& u) { return u.ScanToVerb(0, false) * 10 + u.ScanToVerb(2, false, true); },
       29},

      // "the house" after "of" (kind 11) is prepositional.
      {"plain group forward", "saw the dogs of the old house",
       [](auto& u) {
         // The result is the first word of the group, even when the scan begins inside it: both
         // word 0 and word 2 lead to 1, hence 11.
         Subject(u, 1, 2);
         AddKitGroup(u.Words(), 4, 6, 0, 11);
       },
       [](auto& u) { return u.PlainNounGroupStartFrom(0) * 10 + u.PlainNounGroupStartFrom(2); },
       11},
      {"plain group backward", "saw the dogs of the old house",
       [](auto& u) {
         Subject(u, 1, 2);
         // Kind 11 hides "the old house" from the backward scan, which begins on that group and
         // must go through it to reach word 1.
         AddKitGroup(u.Words(), 4, 6, 0, 11);
       },
       [](auto& u) { return u.PlainNounGroupStartFrom(6, true); }, 1},
      {"no plain group after", "saw the dogs of the old house",
       [](auto& u) {
         // No plain group follows word 3, so the scan runs off the end and returns 7, the number
         // of words.
         Subject(u, 1, 2);
         AddKitGroup(u.Words(), 4, 6, 0, 11);
       },
       [](auto& u) { return u.PlainNounGroupStartFrom(3); }, 7},

      {"predicate word forward", perfect, PerfectContinuous,
       [](auto& u) { return u.ScanToPredicateWord(0); }, 1},
      {"predicate word backward", perfect, PerfectContinuous,
       [](auto& u) { return u.ScanToPredicateWord(3, true); }, 1},
      {"verb-like forward from the auxiliary on", perfect, PerfectContinuous,
       [](auto& u) { return u.ScanToVerbLike(2) * 10 + u.ScanToVerbLike(0); }, 21},
      {"verb-like in the clause", two, TwoClauses,
       [](auto& u) { return u.FindVerbLikeInClause(3) * 10 + u.FindVerbLikeInClause(0); }, 41},
      {"no verb-like in the clause", two,
       [](auto& u) {
         TwoClauses(u);
         // "smiled" loses its verb class. "left" is still a verb, but it stands before the clause
         // start at word 2, so the answer is -1.
         u.WordAt(4).ClassCode = 1;
       },
       [](auto& u) { return u.FindVerbLikeInClause(3); }, -1},

      {"auxiliary chain", perfect, PerfectContinuous,
       [](auto& u) { return u.FindLinkedAuxiliary(3); }, 1},
      {"chain without its first link", perfect,
       [](auto& u) {
         PerfectContinuous(u);
         // Without 33 on "has" the chain ends at "been", and the search returns the last link it
         // reached, word 2.
         u.WordAt(1).RemoveFeature(33);
       },
       [](auto& u) { return u.FindLinkedAuxiliary(3); }, 2},
      {"an auxiliary of another link", "he has working",
       [](auto& u) {
         // 33 and 28 belong to different pairs, so "has" is no auxiliary of "working" and the
         // search returns its starting word.
         Feature(u, 1, 33);
         Feature(u, 2, 28);
       },
       [](auto& u) { return u.FindLinkedAuxiliary(2); }, 2},

      {"clause start before", "he said that she left", [](auto& u) { Feature(u, 2, 40); },
       [](auto& u) {
         // From word 4 the start is word 2, and from word 2 it is that word itself, so the
         // starting position is included: 200 + 20. The two last calls, which have no marked word
         // to find, add nothing to the sum.
         return u.ClauseStartBefore(4) * 100 + u.ClauseStartBefore(2) * 10 +
                u.ClauseStartBefore(1) + u.ClauseStartBefore(-1);
       },
       220},

      {"question lead", "so why did he",
       [](auto& u) {
         // Words 0 and 2 qualify because nothing but a conjunction and an adverb stands before
         // them; word 3 has "did" in front of it. The question mark in the trailing text is a
         // condition of its own, as the next row shows.
         Pos(u, 0, kPosConjunction);
         Pos(u, 1, kPosAdverb);
         u.Words().TrailingText = "?";
       },
       [](auto& u) {
         return u.IsQuestionLead(2) * 100 + u.IsQuestionLead(0) * 10 + u.IsQuestionLead(3);
       },
       110},
      {"no question mark", "so why did he",
       [](auto& u) {
         Pos(u, 0, kPosConjunction);
         Pos(u, 1, kPosAdverb);
       },
       [](auto& u) { return u.IsQuestionLead(2); }, 0},

      {"relative word",
       "the man who1 came",
       {},
       [](auto& u) {
         // The word asked about is included: the answer is yes from 3 and also from 2, which is
         // "who1" itself, and no from 1. The number matters, since a plain "that" in the next row
         // is not taken for a relative word.
         return u.HasRelativeWordBefore(3) * 100 + u.HasRelativeWordBefore(2) * 10 +
                u.HasRelativeWordBefore(1);
       },
       110},
      {"plain that",
       "the man that came",
       {},
       [](auto& u) { return u.HasRelativeWordBefore(3); },
       0},
      {"where after a verb", "I know where he lives", [](auto& u) { Pos(u, 1, kPosVerb); },
       [](auto& u) { return u.HasRelativeWordBefore(3); }, 1},
      {"where starting its clause", "I know where he lives",
       [](auto& u) {
         Pos(u, 1, kPosVerb);
         // The mark makes "where" open a clause of its own, which cancels the relative reading
         // that the verb before it gave in the previous row.
         Feature(u, 2, 40);
       },
       [](auto& u) { return u.HasRelativeWordBefore(3); }, 0},

      {"nothing found outside the list", two, TwoClauses,
       [](auto& u) {
         // The methods that answer -1 for "not found" have 1 added, so that every correct answer
         // contributes 0. Position 5 is the first one after the five words.
         int any = 0;
         for (int i : {-1, 5})
           any += u.HasVerbBackToClauseStart(i) + u.HasSubjectBackToClauseStart(i) +
                  u.PlainNounGroupAtOrBefore(i) + u.IsQuestionLead(i) + u.HasRelativeWordBefore(i) +
                  u.LastSubjectPerson(i) + (u.FirstSubjectInClause(i) + 1) +
                  (u.FindVerbLikeInClause(i) + 1);
         return any;
       },
       0},
  });
}

// The group begins after the preposition, which itself stays outside any group.
// PrepositionalGroup(u, 1, 3) tags word 1 and groups words 2 and 3.
void PrepositionalGroup(TWypowiedzenieEn& U, int Preposition, int Last) {
  Pos(U, Preposition, kPosPreposition);
  AddKitGroup(U.Words(), Preposition + 1, Last, 0, 4);
}

// A skip returns the first position it does not pass, counted in the direction it moves, and
// returns its starting position when there is nothing to skip.
TEST(WordPredicates, Skips) {
  const char* garden = "sat in the garden on the grass today";
  auto gardens = [](TWypowiedzenieEn& u) {
    PrepositionalGroup(u, 1, 3);
    PrepositionalGroup(u, 4, 6);
  };
  RunRows({
      {"not, then adverbs", "not really going", [](auto& u) { Pos(u, 1, kPosAdverb); },
       [](auto& u) { return u.SkipNotAndAdverbs(0); }, 2},
      {"adverbs, then not", "really not going", [](auto& u) { Pos(u, 0, kPosAdverb); },
       [](auto& u) { return u.SkipNotAndAdverbs(0); }, 2},
      {"backward", "is really not going", [](auto& u) { Pos(u, 1, kPosAdverb); },
       [](auto& u) { return u.SkipNotAndAdverbs(2, true); }, 0},
      {"a later not without adverbs",
       "it not going",
       {},
       [](auto& u) { return u.SkipNotAndAdverbs(0); },
       0},

      {"prepositional groups forward", garden, gardens,
       [](auto& u) { return u.SkipPrepositionalGroups(2); }, 4},  // up to the next preposition
      {"prepositional groups backward", garden, gardens,
       [](auto& u) { return u.SkipPrepositionalGroups(6, true); }, 0},
      {"plain groups", "saw the cat the dog ran",
       [](auto& u) {
         // The two groups touch, and one call must pass both: 1 leads to 5, and going backward 4
         // leads to 0. "saw" is in no group, so the call at word 0 stays at 0.
         Subject(u, 1, 2);
         Subject(u, 3, 4);
       },
       [](auto& u) {
         return u.SkipPlainNounGroups(1) * 10 + u.SkipPlainNounGroups(4, true) +
                u.SkipPlainNounGroups(0) * 100;
       },
       50},
      {"noun phrases", "saw the cat in the garden today",
       [](auto& u) {
         // Unlike the skip of plain groups, this one also passes a preposition with its group:
         // from 1 it reaches 6, and from 5 going backward it reaches 0.
         Subject(u, 1, 2);
         PrepositionalGroup(u, 3, 5);
       },
       [](auto& u) { return u.SkipNounPhrases(1) * 10 + u.SkipNounPhrases(5, true); }, 60},

      {"closed comma phrase", ", in the garden , he", [](auto& u) { PrepositionalGroup(u, 1, 3); },
       [](auto& u) { return u.SkipAdverbialPhrases(0, false, false, false); }, 5},
      {"open comma phrase", ", in the garden he", [](auto& u) { PrepositionalGroup(u, 1, 3); },
       [](auto& u) { return u.SkipAdverbialPhrases(0, false, false, false); }, 0},
      {"two commas with nothing between",
       ", , he",
       {},
       [](auto& u) { return u.SkipAdverbialPhrases(0, false, false, true); },
       0},
      {"phrase without comma", "in the garden he", [](auto& u) { PrepositionalGroup(u, 0, 2); },
       [](auto& u) { return u.SkipAdverbialPhrases(0, false, false, false); }, 3},
      {"adverbs too or not", "quickly in the garden he",
       [](auto& u) {
         Pos(u, 0, kPosAdverb);
         PrepositionalGroup(u, 1, 3);
       },
       [](auto& u) {
         // With the last argument true the leading adverb is skipped and the phrase after it too,
         // giving 4. With false the adverb blocks the way at once and the result is 0, together
         // 40.
         return u.SkipAdverbialPhrases(0, false, false, true) * 10 +
                u.SkipAdverbialPhrases(0, false, false, false);
       },
       40},
      {"multi-class preposition", "near the house he",
       [](auto& u) {
         // The word has several possible classes, and only its meaning of class 90 shows that it
         // can be a preposition. The third argument decides whether that is enough: 3 when true, 0
         // when false.
         Pos(u, 0, kPosSeveral);
         AddEntry(u.WordAt(0), "near", 90, "near _#51 przy $6");
         Subject(u, 1, 2);
       },
       [](auto& u) {
         return u.SkipAdverbialPhrases(0, false, true, false) * 10 +
                u.SkipAdverbialPhrases(0, false, false, false);
       },
       30},
      {"adverbials", "slowly , in the dark , he",
       [](auto& u) {
         // An adverb, a comma and a closed comma phrase are passed in one call, the closing comma
         // included, which leaves "he" at word 6.
         Pos(u, 0, kPosAdverb);
         PrepositionalGroup(u, 2, 4);
       },
       [](auto& u) { return u.SkipAdverbials(0); }, 6},
      {"adverbials backward", "he slowly , in the dark ,",
       [](auto& u) {
         Pos(u, 1, kPosAdverb);
         PrepositionalGroup(u, 3, 5);
       },
       [](auto& u) { return u.SkipAdverbials(6, true); }, 0},

      {"inverted: subject with of", "is the cat of the house asleep",
       [](auto& u) {
         u.WordAt(0).InvertedMark = true;
         Subject(u, 1, 2);
         // The group after "of" is of the plain kind 6 and is still taken as part of the subject,
         // so the skip ends at "asleep", word 6.
         AddKitGroup(u.Words(), 4, 5, 0, 6);
       },
       [](auto& u) { return u.SkipSubjectAfterOperator(0, 1); }, 6},
      {"inverted: coordinated subjects and an adverb", "did he and she really go",
       [](auto& u) {
         u.WordAt(0).InvertedMark = true;
         Subject(u, 1, 1);
         Subject(u, 3, 3);
         // The skip passes both subjects, the "and" between them and then the adverb, and ends at
         // "go", word 5.
         Pos(u, 4, kPosAdverb);
       },
       [](auto& u) { return u.SkipSubjectAfterOperator(0, 1); }, 5},
      {"inverted: about ends", "is he about to go",
       [](auto& u) {
         u.WordAt(0).InvertedMark = true;
         Subject(u, 1, 1);
         // "about" is tagged as an adverb exactly like "really" in the row above, yet the skip
         // must stop in front of it, at word 2.
         Pos(u, 2, kPosAdverb);
       },
       [](auto& u) { return u.SkipSubjectAfterOperator(0, 1); }, 2},
      {"inverted: all2", "are we all2 going",
       [](auto& u) {
         u.WordAt(0).InvertedMark = true;
         // "all2" is given no part of speech, so the skip can know it only by its numbered form.
         Subject(u, 1, 1);
       },
       [](auto& u) { return u.SkipSubjectAfterOperator(0, 1); }, 3},
      {"not inverted: a comma phrase", "he is , in the end , right",
       [](auto& u) { PrepositionalGroup(u, 3, 5); },
       [](auto& u) { return u.SkipSubjectAfterOperator(1, 2); }, 7},
      {"not inverted: the subject stays", "he is he", [](auto& u) { Subject(u, 2, 2); },
       [](auto& u) { return u.SkipSubjectAfterOperator(1, 2); }, 2},
  });
}

// The last argument of ReplaceForm chooses between keeping the word's class and analysing the new
// form again. Without dictionaries the new analysis falls back to class 1, a noun, so the verb
// class 32 survives only when it is kept.
TEST(WordPredicates, ReplaceFormAnalysesAgain) {
  for (bool keep : {true, false}) {
    SCOPED_TRACE(keep);
    TWypowiedzenieEn u(nullptr);
    AddKitWords(u.Words(), "he runs");
    u.WordAt(1).SetClass(32);
    u.ReplaceForm(1, "walks", keep);
    EXPECT_EQ(u.WordAt(1).Form, "walks");
    EXPECT_EQ(u.WordAt(1).ClassCode, keep ? 32 : 1);
    EXPECT_EQ(u.WordAt(1).PartOfSpeech, keep ? kPosVerb : kPosNoun);
    // Positions before and after the list must be ignored; the count shows that no word was added
    // for them.
    u.ReplaceForm(-1, "walks", keep);
    u.ReplaceForm(2, "walks", keep);
    EXPECT_EQ(u.Words().WordCount(), 2);
  }
}

// The mark goes on the conjunction that introduces the group if there is one, else on the first
// word of the group, or on the word itself when it is in no group.
TEST(WordPredicates, MarkClauseStartOfGroup) {
  struct Case {
    const char* what;
    bool conjunction;
    int word;
    int marked;  // -1 none
  } cases[] = {
      {"conjunction before, past an adverb", true, 5, 2},
      {"no conjunction: the group's first word", false, 5, 4},
      {"in no group: the word", true, 1, 1},
      {"outside the list", true, 6, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TWypowiedzenieEn u(nullptr);
    AddKitWords(u.Words(), "he left and then the girl");
    // The adverb at word 3 stands between the conjunction and the group 4 to 5. With the
    // conjunction the search goes over it and marks word 2; without, the mark falls back to word 4
    // and not to the adverb.
    if (c.conjunction) Pos(u, 2, kPosConjunction);
    Pos(u, 3, kPosAdverb);
    Subject(u, 4, 5);
    u.MarkClauseStartOfGroup(c.word);
    // Comparing each position with the expected one also proves that no second word was marked.
    // With -1 no position matches, so none may carry the feature.
    for (int i = 1; i < 6; ++i) EXPECT_EQ(u.WordAt(i).HasFeature(40), i == c.marked) << i;
    // WordAt answers for a position outside the list as well, so the mark asked for at word 6 must
    // not have ended up there.
    EXPECT_FALSE(u.WordAt(-1).HasFeature(40));
  }
}

// Promotion moves the sub-record of the wanted part of speech to the front and leaves the order of
// the others: for the verb, 1 4 6 becomes 6 1 4. A refusal must leave the meaning unchanged.
TEST(WordPredicates, PromoteSubrecordOfPartOfSpeech) {
  const char* line = "light _#1 swiatlo *3 #4 jasny *8 #6 zapalac *5";
  // Lists the class codes in their present order, each followed by a space, so that a single
  // comparison covers the whole order.
  auto codes = [](TZnaczenie& m) {
    std::string s;
    for (int i = 0; i < m.Entry.Subrecords.Count(); ++i)
      s += m.Entry.Subrecords.Item(i)->ClassCode + " ";
    return s;
  };
  struct Case {
    TPartOfSpeech promote;
    // The kind of dictionary the entry comes from. The user dictionary's entry contains an
    // adjective too, and its promotion must still be refused.
    std::uint8_t kind;
    bool expected;
    const char* order;
    int chosen;  // the noun sub-record, chosen first at 0
  } cases[] = {
      {kPosAdjective, DictKindMain, true, "4 1 6 ", 1},
      {kPosVerb, DictKindMain, true, "6 1 4 ", 1},
      {kPosNoun, DictKindMain, true, "1 4 6 ", 0},
      {kPosAdverb, DictKindMain, false, "1 4 6 ", 0},
      {kPosAdjective, DictKindUser, false, "1 4 6 ", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.order);
    TWypowiedzenieEn u(nullptr);
    AddKitWords(u.Words(), "light");
    TWypSlowoEn& w = u.WordAt(0);
    AddEntry(w, "light", 1, line, c.kind);
    // The noun sub-record at 0 is the chosen one beforehand. The choice has to follow the
    // sub-record and not the index, so it becomes 1 when another is moved in front of it.
    w.Meanings.Get(0).Subrecord = 0;
    EXPECT_EQ(w.PromoteSubrecordOfPartOfSpeech(c.promote), c.expected);
    EXPECT_EQ(codes(w.Meanings.Get(0)), c.order);
    EXPECT_EQ(w.Meanings.Get(0).Subrecord, c.chosen);
  }
}

}  // namespace
}  // namespace zendra
