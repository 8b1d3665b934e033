// Meaning selection and the senses of a word's meanings, read from a small
// main dictionary compiled by the build.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "configuration/translation_snapshot.h"
#include "foundation/utf8.h"
#include "test_analyser.h"
#include "utterance/feature_catalogue.h"
#include "utterance/sense_marks.h"
#include "utterance/word.h"

namespace zendra {
namespace {

using utttest::AddMeaning;
using utttest::TMainDictionaryFixture;
using utttest::TTestWypSlowo;

// The literals here are UTF-8, while the dictionary, the words and the senses hold engine text.
// Anything with Polish letters must go through this conversion before it is looked up or compared;
// plain ASCII words are compared without it.
std::string Pl(std::string_view Utf8) { return Utf8ToEngineText(Utf8, kLangPolish); }

// The run of a translation with the settings' defaults and these domains.
TRunContext RunWithDomains(TLangIndex Source, TLangIndex Target, const TCharSet& Domains) {
  // Each call makes its own snapshot, so the domains of one test word cannot reach another. The
  // returned context shares ownership of it.
  auto snapshot = std::make_shared<TTranslationSnapshot>();
  snapshot->ActiveDomains = Domains;
  return {Source, Target, snapshot};
}

// Keeps the order of Senses, so a comparison with the result checks the preference order as well
// as the choice.
std::vector<std::string> SenseWords(const TCustomWypSlowo& w) {
  std::vector<std::string> words;
  for (const TTransSlownikZnaczenie* s : w.Senses) words.push_back(s->GetWordsText());
  return words;
}

// The test framework builds a new fixture object for each test, so every test opens the dictionary
// afresh.
class EnglishSenses : public ::testing::Test {
 protected:
  TMainDictionaryFixture dictionary{EngPol, ZENDRA_SENSES_EN_PL};
};

// Each line holds two senses, and each vector has one value for each of them. A trailing "+" marks
// its own sense only. A partner in angle brackets becomes a sense of its own after its verb:
// "<zrobić *6>" is read as the perfective partner, and the "±" in "<± kończyć *5>" makes it the
// imperfective one.
TEST_F(EnglishSenses, TheMarksOfParsedSenses) {
  TTransSlownikSlowo entry(DictKindWordLists);
  const struct {
    const char* line;
    std::vector<bool> plus, perfectivePartner, imperfectivePartner;
  } rows[] = {
      {"flat_#1 mieszkanie *3, lokal *1 +", {false, true}, {false, false}, {false, false}},
      {"do_#6 robić *5 <zrobić *6>", {false, false}, {false, true}, {false, false}},
      {"finish_#6 skończyć *6 <± kończyć *5>", {false, false}, {false, false}, {false, true}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    // The same entry is parsed again for each row, so the reference to its senses is taken only
    // after the parse.
    ASSERT_TRUE(utttest::ParseEntry(entry, Pl(row.line)));
    const TTransSlownikZnaczenia& senses = entry.Subrecords.Item(0)->Meanings;
    // Stops the test before the loop reads a sense that is not there.
    ASSERT_EQ(senses.Count(), 2);
    for (int k = 0; k < 2; ++k) {
      const TTransSlownikZnaczenie& sense = *senses.Item(k);
      EXPECT_EQ(HasPlusMark(sense), row.plus[k]);
      EXPECT_EQ(IsPerfectivePartner(sense), row.perfectivePartner[k]);
      EXPECT_EQ(IsImperfectivePartner(sense), row.imperfectivePartner[k]);
      // Only the engine sets the main-meaning mark.
      EXPECT_FALSE(HasMainMeaningMark(sense));
    }
  }
}

// The two flags widen the result in different ways. With "several" every sense that matches the
// deciding preference is taken: "flat" gives both senses marked "+". With "all" the remaining
// senses follow the preferred ones, so "mieszkanie" comes last although it has no mark. If nothing
// is marked, "several" still gives just the first sense, as for "house".
TEST_F(EnglishSenses, CollectSensesInOrderOfPreference) {
  const struct {
    const char* headword;
    TWordFeatureSet features;
    // A list of tagged sense texts. It chooses senses but does not order them: "<chata><budynek>"
    // gives "budynek" first, as the dictionary does.
    const char* filter;
    TCharSet domains;
    bool several, all;
    // The words in the exact order in which CollectSenses must leave them.
    std::vector<std::string> expected;
  } rows[] = {
      // Nothing marked: pass 4 takes the first sense; AllSenses every one.
      {"house", {}, "", {}, false, false, {"dom"}},
      {"house", {}, "", {}, true, false, {"dom"}},
      {"house", {}, "", {}, false, true, {"dom", "budynek", "chata"}},
      {"house", {}, "", TCharSet::Of(0), false, false, {"dom"}},
      // The filter of sense texts.
      {"house", {}, "<chata><budynek>", {}, false, false, {"budynek"}},
      {"house", {}, "<chata><budynek>", {}, true, true, {"budynek", "chata", "dom"}},
      // The plus mark, one or every one.
      {"flat", {}, "", {}, false, false, {"lokal"}},
      {"flat", {}, "", {}, true, false, {"lokal", "apartament"}},
      {"flat", {}, "", {}, true, true, {"lokal", "apartament", "mieszkanie"}},
      // Domains of the profile; 0 does not count, 225 adds 76.
      {"court", {}, "", TCharSet::Of(0, 25), false, false, {"sąd"}},
      {"court", {}, "", TCharSet::Of(25), true, false, {"sąd", "kort"}},
      {"court", {}, "", TCharSet::Of(0), false, false, {"dwór"}},
      {"pitch", {}, "", {}, false, false, {"boisko"}},
      {"pitch", {kFeatDomain76}, "", {}, false, false, {"smoła"}},
      // Aspect partners.
      {"do", {}, "", {}, false, false, {"robić"}},
      {"do", {kFeatPerfective}, "", {}, false, false, {"zrobić"}},
      {"do", {kFeatImperfective}, "", {}, false, false, {"robić"}},
      {"do", {kFeatPerfective}, "", {}, false, true, {"zrobić", "robić"}},
      {"finish", {kFeatImperfective}, "", {}, false, false, {"kończyć"}},
      {"finish", {kFeatPerfective}, "", {}, false, false, {"skończyć"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.headword) + " " + row.filter);
    TTestWypSlowo w(RunWithDomains(kLangEnglish, kLangPolish, row.domains));
    dictionary.AddMeaning(w.Meanings, row.headword, 1);
    // Features must be set before the senses are collected, since they steer the choice:
    // kFeatPerfective turns "do" from "robić" to "zrobić", and kFeatDomain76 turns "pitch" from
    // "boisko" to "smoła".
    w.Features = row.features;
    w.SenseFilter = Pl(row.filter);
    std::vector<std::string> expected;
    for (const std::string& e : row.expected) expected.emplace_back(Pl(e));
    EXPECT_EQ(w.CollectSenses(0, 0, row.several, row.all), true);
    EXPECT_EQ(SenseWords(w), expected);
  }

  TTestWypSlowo w;
  dictionary.AddMeaning(w.Meanings, "house", 1);
  // The word has one meaning, reached with both indexes at 0. An index of 1 in either place finds
  // nothing, even when all senses are asked for: the result is false and Senses stays empty.
  EXPECT_FALSE(w.CollectSenses(0, 1, false, true));
  EXPECT_FALSE(w.CollectSenses(1, 0, false, true));
  EXPECT_TRUE(w.Senses.empty());
}

TEST_F(EnglishSenses, AUserDictionaryMeaningPrefersTheGeneralDomain) {
  // Without active domains a user-dictionary meaning takes the senses of
  // domain 0; a main-dictionary one has no domain to prefer.
  for (std::uint8_t kind : {DictKindUser, DictKindMain}) {
    SCOPED_TRACE(kind);
    TTestWypSlowo w;
    TZnaczenie& m = dictionary.AddMeaning(w.Meanings, "house", 1, kind);
    // Moves the first sense, "dom", out of the general domain. The user-dictionary meaning then
    // skips it and takes the other two, while the main-dictionary one still falls back to the
    // first sense, whatever its domain.
    m.Entry.Subrecords.Item(0)->Meanings.Item(0)->Qualifiers = TCharSet::Of(30);
    EXPECT_TRUE(w.CollectSenses(0, 0, true, false));
    const std::vector<std::string> expected = kind == DictKindUser
                                                  ? std::vector<std::string>{"budynek", "chata"}
                                                  : std::vector<std::string>{"dom"};
    EXPECT_EQ(SenseWords(w), expected);
  }
}

// The slash separates translations, and each becomes a new sense with the main-meaning mark in
// front of the existing ones. That mark is what lets CollectSenses and GetFirstTranslation pick
// the forced texts over the dictionary's.
TEST_F(EnglishSenses, ForceTranslationPutsMarkedSensesFirst) {
  TTestWypSlowo w;
  dictionary.AddMeaning(w.Meanings, "house", 1);
  dictionary.AddMeaning(w.Meanings, "house", 1, DictKindUser);
  w.ForceTranslation("xx *1/yy *1");
  EXPECT_TRUE(w.HasFeature(kFeatForcedTranslation));
  EXPECT_EQ(w.Output, 1);
  const TTransSlownikZnaczenia& senses = w.Meanings.Get(0).Entry.Subrecords.Item(0)->Meanings;
  // Two forced senses and the three of "house" make five: the old senses are kept behind the new
  // ones, not replaced.
  ASSERT_EQ(senses.Count(), 5);
  EXPECT_EQ(senses.Item(0)->GetWordWithCode(0), "xx *1");
  EXPECT_EQ(senses.Item(1)->GetWordWithCode(0), "yy *1");
  EXPECT_TRUE(HasMainMeaningMark(*senses.Item(0)) && HasMainMeaningMark(*senses.Item(1)));
  EXPECT_FALSE(HasMainMeaningMark(*senses.Item(2)));
  // The user-dictionary meaning keeps its senses.
  EXPECT_EQ(w.Meanings.Get(1).Entry.Subrecords.Item(0)->Meanings.Count(), 3);
  // Both marked senses are taken because several are allowed. The three unmarked ones stay out
  // because "all" is false.
  EXPECT_TRUE(w.CollectSenses(0, 0, true, false));
  EXPECT_EQ(SenseWords(w), (std::vector<std::string>{"xx", "yy"}));
  std::string first;
  w.GetFirstTranslation(false, first);
  EXPECT_EQ(first, "xx");

  // A forced aspect pair: the partner follows its sense, unmarked.
  TTestWypSlowo pair;
  // The feature makes the perfective partner the wanted sense, so "zrobić" is collected although
  // "robić" stands first in the forced text.
  pair.AddFeature(kFeatPerfective);
  dictionary.AddMeaning(pair.Meanings, "house", 1);
  pair.ForceTranslation(Pl("robić *5 <zrobić *6>"));
  EXPECT_TRUE(pair.CollectSenses(0, 0, false, false));
  EXPECT_EQ(SenseWords(pair), std::vector<std::string>{Pl("zrobić")});

  // An empty text is a translation without words: no output.
  for (const char* texts : {"", "xx *1/"}) {
    SCOPED_TRACE(texts);
    TTestWypSlowo silent;
    dictionary.AddMeaning(silent.Meanings, "house", 1);
    // In "xx *1/" the slash opens a second, empty text, and that alone turns the output off even
    // though the first text has a word.
    silent.ForceTranslation(texts);
    EXPECT_EQ(silent.Output, 0);
  }
  // Without a usable sub-record nothing is forced.
  TTestWypSlowo none;
  // This is the free helper, which adds a meaning without a dictionary entry. There is no
  // sub-record to put the forced senses in, so not even the feature is set.
  AddMeaning(none.Meanings, "house", 1);
  none.ForceTranslation("xx *1");
  EXPECT_FALSE(none.HasFeature(kFeatForcedTranslation));
}

// The preposition is both input and output: on success the target preposition replaces it,
// otherwise it stays as given. The user-dictionary "house" in front is passed over, so the entry
// of "depend" is reached.
TEST_F(EnglishSenses, ValencyPreposition) {
  TTestWypSlowo w;
  dictionary.AddMeaning(w.Meanings, "house", 1, DictKindUser);
  dictionary.AddMeaning(w.Meanings, "depend", 31);
  const struct {
    const char* preposition;
    bool found;
    const char* target;
    int targetCase;
  } rows[] = {{"upon", true, "od", 2}, {"on", true, "od", 2}, {"in", false, "in", -1}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.preposition);
    std::string preposition = row.preposition;
    // A value that no row expects, which shows that the case is written on both paths: 2 when
    // found, -1 when not.
    int c = 9;
    EXPECT_EQ(w.FindValencyPreposition(preposition, c), row.found);
    EXPECT_EQ(preposition, row.target);
    EXPECT_EQ(c, row.targetCase);
  }
  // Only the first meaning with senses decides.
  TTestWypSlowo house;
  dictionary.AddMeaning(house.Meanings, "house", 1);
  dictionary.AddMeaning(house.Meanings, "depend", 31);
  std::string preposition = "on";
  int c = 9;
  // Here "house" comes from the main dictionary. It has senses but no preposition, and the search
  // ends with it, so "depend" is not consulted although it would give "od".
  EXPECT_FALSE(house.FindValencyPreposition(preposition, c));
  EXPECT_EQ(c, -1);
}

// The fixed text is used only for a word that is both translated and output. A word that is not
// translated gives its form, "Houses". A word without output ignores the fixed text and still
// takes the sense "dom".
TEST_F(EnglishSenses, TheFirstTranslation) {
  const struct {
    const char* what;
    std::uint8_t output, translate;
    const char* fixed;
    // With userFirst a user-dictionary "house" stands before "flat", yet the result is "lokal"
    // even when only the first meaning may be used. User meanings are therefore skipped before the
    // first one is counted.
    bool userFirst, firstOnly;
    const char* expected;
  } rows[] = {
      {"senses", 1, 1, "", false, false, "dom"},
      {"fixed text", 1, 1, "12", false, false, "12"},
      {"not translated", 1, 0, "12", false, false, "Houses"},
      {"no output", 0, 0, "12", false, false, "dom"},
      {"user meaning first", 1, 1, "", true, false, "lokal"},
      {"first meaning only", 1, 1, "", true, true, "lokal"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    TTestWypSlowo w;
    w.Form = "Houses";
    w.Output = row.output;
    w.Translate = row.translate;
    w.FixedText = row.fixed;
    // The order of the two additions matters, because the first meaning is simply the one added
    // first.
    if (row.userFirst) dictionary.AddMeaning(w.Meanings, "house", 1, DictKindUser);
    TZnaczenie& m = dictionary.AddMeaning(w.Meanings, row.userFirst ? "flat" : "house", 1);
    (void)m;
    std::string text;
    w.GetFirstTranslation(row.firstOnly, text);
    EXPECT_EQ(text, Pl(row.expected));
  }

  // The first meaning gives nothing: with FirstMeaningOnly, nothing at all.
  TTestWypSlowo w;
  w.Form = "house";
  // A meaning without a dictionary entry has no senses. With the first flag it blocks the later
  // "flat"; without the flag the search moves on and finds "lokal".
  AddMeaning(w.Meanings, "house", 1);
  dictionary.AddMeaning(w.Meanings, "flat", 1);
  std::string text;
  w.GetFirstTranslation(true, text);
  EXPECT_EQ(text, "");
  w.GetFirstTranslation(false, text);
  EXPECT_EQ(text, "lokal");
  // Without any sense, the form.
  TTestWypSlowo bare;
  bare.Form = "xyz";
  // The text still holds "lokal" from the call before, so this also shows that the result replaces
  // it and is not appended.
  bare.GetFirstTranslation(false, text);
  EXPECT_EQ(text, "xyz");
}

// The translation is "mała lampa", an adjective and a noun with their own codes. The mask picks
// the word whose code is returned: the noun gives 2 and the adjective 8. The star is kept only on
// request.
TEST_F(EnglishSenses, TranslationWordOfAPartOfSpeech) {
  TTestWypSlowo w;
  dictionary.AddMeaning(w.Meanings, "lamp", 1);
  const struct {
    bool keepStar;
    TPartOfSpeechSet mask;
    const char* code;
  } rows[] = {
      {true, PartOfSpeechBit(kPosNoun), "*2"},
      {false, PartOfSpeechBit(kPosNoun), "2"},
      {false, PartOfSpeechBit(kPosAdjective), "8"},
      {false, PartOfSpeechBit(kPosVerb), ""},
      {true, 0x4000, "*8"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.mask);
    // Filled in advance so that the verb row proves the text is emptied when no word fits the
    // mask.
    std::string code = "x";
    w.GetTranslationWordOfPartOfSpeech(row.keepStar, row.mask, code);
    EXPECT_EQ(code, row.code);
  }
}

// The gender comes from the inflection code of the translation's head word, with other sources
// where that code is missing. In these rows 1 is masculine, 3 feminine and 4 neuter, and a number
// of 2 stands for a plural-only noun.
TEST_F(EnglishSenses, GenderAndNumberOfTheTranslation) {
  const struct {
    const char* headword;
    int gender, number;
  } rows[] = {
      {"speaking", 4, 0},  // no code: the -enie noun is neuter
      {"juice", 1, 0},     // the last word has no code: back to "sok"
      {"lamp", 3, 0},      // "mała lampa": the head noun
      {"door", 1, 2},      // plural only
      {"flat", 1, 0},      // the collected sense: "lokal", marked "+"
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.headword);
    TTestWypSlowo w;
    dictionary.AddMeaning(w.Meanings, row.headword, 1);
    // No row expects -5, so a value that was not written would show up at once. The number comes
    // before the gender in the call.
    int number = -5, gender = -5;
    w.GetTargetGenderAndNumber(number, gender);
    EXPECT_EQ(gender, row.gender);
    EXPECT_EQ(number, row.number);
    EXPECT_EQ(w.GetTargetGender(), row.gender);
    EXPECT_EQ(w.GetTargetNumber(), row.number);
    // Values set on the word win over those derived from the translation. Zero counts as set, so
    // the getters must return it and not search again.
    w.TargetGender = 0;
    w.TargetNumber = 1;
    EXPECT_EQ(w.GetTargetGender(), 0);
    EXPECT_EQ(w.GetTargetNumber(), 1);
  }
  // A user-dictionary meaning: the code the user gave, else the -enie rule.
  const struct {
    const char* headword;
    const char* userCode;
    int gender;
  } userRows[] = {
      {"speaking", "", 4},
      {"speaking", "2", 3},  // the code of "lampa"
      {"juice", "", -1},     // its codes are not read
  };
  for (const auto& row : userRows) {
    SCOPED_TRACE(std::string(row.headword) + " " + row.userCode);
    TTestWypSlowo w;
    TZnaczenie& m = dictionary.AddMeaning(w.Meanings, row.headword, 1, DictKindUser);
    // Changes the code on the sense inside this word's meaning. With "2" the gender of "speaking"
    // turns from neuter to feminine, so a code given by the user comes before the rule for nouns
    // in -enie.
    m.Entry.Subrecords.Item(0)->Meanings.Item(0)->UserInfo.InflectionCode = row.userCode;
    EXPECT_EQ(w.GetTargetGender(), row.gender);
  }

  // A later meaning when the first gives no gender.
  TTestWypSlowo w;
  // The first meaning has no entry and so no gender. The search goes on to "lamp" and finds 3.
  AddMeaning(w.Meanings, "none", 1);
  dictionary.AddMeaning(w.Meanings, "lamp", 1);
  EXPECT_EQ(w.GetTargetGender(), 3);
}

TEST_F(EnglishSenses, MeaningFitsTheTextProfile) {
  // With domain 25 active "court" fits through its legal sense and "house" has no sense that does.
  // Index 2 lies past the two meanings and gives false.
  TTestWypSlowo legal(RunWithDomains(kLangEnglish, kLangPolish, TCharSet::Of(25)));
  dictionary.AddMeaning(legal.Meanings, "house", 1);
  dictionary.AddMeaning(legal.Meanings, "court", 1);
  EXPECT_FALSE(legal.MeaningFitsTextProfile(0));
  EXPECT_TRUE(legal.MeaningFitsTextProfile(1));
  EXPECT_FALSE(legal.MeaningFitsTextProfile(2));
  // The general domain is the domain of every sense without a code.
  TTestWypSlowo general(RunWithDomains(kLangEnglish, kLangPolish, TCharSet::Of(0)));
  dictionary.AddMeaning(general.Meanings, "house", 1);
  EXPECT_TRUE(general.MeaningFitsTextProfile(0));
}

// A reading of each part of speech, as a look-up leaves them.
void AddReadings(TCustomWypSlowo& w) {
  AddMeaning(w.Meanings, "run", 31).PartOfSpeech = kPosVerb;
  AddMeaning(w.Meanings, "run", 4).PartOfSpeech = kPosSeveral;
  AddMeaning(w.Meanings, "runny", 21).PartOfSpeech = kPosAdjective;
}

// A valid index brings its meaning to the front and applies it, with all three meanings kept. An
// index outside the list, 5 or -1, turns the word into plain text: the meanings go, the lemma is
// the form "Runs" and the class becomes the guessed noun class 1.
TEST(WordMeanings, SelectMeaning) {
  utttest::UseWorkingMode(EngPol);
  const struct {
    int index;
    bool keepClass;
    const char* lemma;
    int classCode;
    bool plainText;
  } rows[] = {
      {2, false, "runny", 21, false}, {2, true, "runny", 7, false}, {0, false, "run", 31, false},
      {5, false, "Runs", 1, true},    {-1, false, "Runs", 1, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.index);
    TTestWypSlowo w;
    w.Form = "Runs";
    // A class that none of the readings has, so that keepClass is visible: index 2 gives 7 with it
    // and 21 without.
    w.ClassCode = 7;
    w.Guessed = 1;
    AddReadings(w);
    w.SelectMeaning(row.index, row.keepClass);
    EXPECT_EQ(w.Lemma, row.lemma);
    EXPECT_EQ(w.ClassCode, row.classCode);
    EXPECT_EQ(w.HasFeature(kFeatPlainText), row.plainText);
    EXPECT_EQ(w.MeaningApplied, row.plainText ? 0 : 1);
    EXPECT_EQ(w.Meanings.Count(), row.plainText ? 0 : 3);
    // The meaning list is empty after a fall back to plain text, so its first item may be read
    // only in the other rows.
    if (!row.plainText) {
      EXPECT_EQ(w.Meanings.Get(0).Lemma, row.lemma);
    }
  }
}

// Selecting moves the meaning to the front without altering it; only the word's own class is
// narrowed. For the noun the word gets class 1 while the meaning now first still has class 4. When
// nothing fits, the class stays -1 and the order is unchanged, and asking for kPosSeveral itself
// counts as no fit.
TEST(WordMeanings, SelectByPartOfSpeechLemmaOrClass) {
  utttest::UseWorkingMode(EngPol);
  const struct {
    TPartOfSpeech partOfSpeech;
    bool selected;
    int classCode;
    int firstClass;  // of the meaning now first
  } rows[] = {
      {kPosVerb, true, 31, 31},      {kPosNoun, true, 1, 4},  // noun and verb, narrowed to the noun
      {kPosAdjective, true, 21, 21}, {kPosAdverb, false, -1, 31},
      {kPosNone, false, -1, 31},     {kPosSeveral, false, -1, 31},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(int{row.partOfSpeech});
    TTestWypSlowo w;
    AddReadings(w);
    EXPECT_EQ(w.SelectMeaningOfPartOfSpeech(row.partOfSpeech), row.selected);
    EXPECT_EQ(w.ClassCode, row.classCode);
    EXPECT_EQ(w.Meanings.Get(0).ClassCode, row.firstClass);
    // The query must agree with the selection, also after the meanings have been reordered.
    EXPECT_EQ(w.HasMeaningOfPartOfSpeech(row.partOfSpeech), row.selected);
  }

  // The only meaning, of a noun-and-verb class, as a verb: its verb class.
  TTestWypSlowo one;
  AddMeaning(one.Meanings, "cook", 4).PartOfSpeech = kPosSeveral;
  EXPECT_TRUE(one.SelectMeaningOfPartOfSpeech(kPosVerb));
  EXPECT_EQ(one.ClassCode, 31);
  EXPECT_EQ(one.PartOfSpeech, kPosVerb);
  // The stored meaning keeps its double class, so the noun reading remains available for a later
  // selection.
  EXPECT_EQ(one.Meanings.Get(0).ClassCode, 4);

  TTestWypSlowo w;
  AddReadings(w);
  EXPECT_TRUE(w.SelectMeaningOfLemma("runny", false));
  EXPECT_EQ(w.ClassCode, 21);
  // Lemmas are compared with regard to case: "runny" was found, but "Run" does not match "run".
  EXPECT_FALSE(w.SelectMeaningOfLemma("Run", false));
  // With the class kept, the verb meaning comes to the front while the word still has 21 from
  // "runny". After this the class of the word and that of its first meaning differ.
  EXPECT_TRUE(w.SelectMeaningOfClass({4, 31}, true));
  EXPECT_EQ(w.Meanings.Get(0).ClassCode, 31);
  EXPECT_EQ(w.ClassCode, 21);
  EXPECT_FALSE(w.SelectMeaningOfClass({99}, false));
  EXPECT_TRUE(w.HasMeaningOfClass({21}));
  // Every meaning with one of the listed classes gets the new one. Class 99 was not there two
  // checks earlier, and afterwards neither 4 nor 21 is left.
  w.RecodeMeaningClasses({4, 21}, 99);
  EXPECT_TRUE(w.HasMeaningOfClass({99}));
  EXPECT_FALSE(w.HasMeaningOfClass({4, 21}));
}

TEST(WordMeanings, DeleteMeaningsOfAPartOfSpeech) {
  utttest::UseWorkingMode(EngPol);
  TTestWypSlowo w;
  w.Form = "runs";
  AddReadings(w);
  // The first meaning must be applied before anything is deleted, because a deletion has to update
  // the word only when the applied meaning is the one that goes.
  w.ApplyFirstMeaning(false);
  w.DeleteMeaningsOfPartOfSpeech(kPosAdjective);
  EXPECT_EQ(w.Meanings.Count(), 2);
  EXPECT_EQ(w.ClassCode, 31);
  // The applied first meaning goes: the next one is applied.
  w.DeleteMeaningsOfPartOfSpeech(kPosVerb);
  EXPECT_EQ(w.Meanings.Count(), 1);
  EXPECT_EQ(w.ClassCode, 4);
  EXPECT_EQ(w.MeaningApplied, 1);
  // The remaining meaning has exactly this part of speech and still survives: asking for
  // kPosSeveral deletes nothing.
  w.DeleteMeaningsOfPartOfSpeech(kPosSeveral);
  EXPECT_EQ(w.Meanings.Count(), 1);
  // None left: plain text.
  w.Meanings.Get(0).PartOfSpeech = kPosNoun;
  w.DeleteMeaningsOfPartOfSpeech(kPosNoun);
  EXPECT_TRUE(w.HasFeature(kFeatPlainText));
  EXPECT_EQ(w.Lemma, "runs");
}

// The same senses fixture for the other direction, with Polish headwords and English translations.
class PolishSenses : public ::testing::Test {
 protected:
  TMainDictionaryFixture dictionary{PolEng, ZENDRA_SENSES_PL_EN};
};

// Finds the English preposition for a Polish one and the cases its noun phrase may have. The
// user-dictionary "myśleć" stands first but is passed over, so "czekać" answers every row. That is
// why "o" is not found. In contrast to FindValencyPreposition, a failed search empties the
// preposition.
TEST_F(PolishSenses, ValencyPrepositionForCases) {
  TTestWypSlowo w({kLangPolish, kLangEnglish});
  dictionary.AddMeaning(w.Meanings, Pl("myśleć"), 102, DictKindUser);
  dictionary.AddMeaning(w.Meanings, Pl("czekać"), 102);
  const struct {
    const char* preposition;
    const char* cases;
    bool found;
    const char* target;
  } rows[] = {
      {"na", "4", true, "for"}, {"na", "6", true, "on"},
      {"na", "D", true, "for"},                         // plural accusative
      {"na", "3", true, "for"},                         // no case fits: the first "na"
      {"z", "5", true, "with"}, {"o", "6", false, ""},  // only the user-dictionary meaning has it
      {"", "5", true, "by"},                            // a bare instrumental
      {"", "4", true, "by"},  {"", "D", true, "by"},    // an object: the first bare one
      {"", "1", false, ""},   {"", "14", false, ""},    // never the subject
      {"", "2", false, ""},   {"", "", false, ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.preposition) + row.cases);
    std::string preposition = row.preposition;
    int c = 9;
    EXPECT_EQ(w.FindValencyPrepositionForCases(preposition, c, row.cases), row.found);
    EXPECT_EQ(preposition, row.target);
  }
}

}  // namespace
}  // namespace zendra
