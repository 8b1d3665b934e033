// Translation candidates of a word, the text it writes, and the English
// target form of the base word list.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "configuration/translation_snapshot.h"
#include "foundation/utf8.h"
#include "test_analyser.h"
#include "utterance/feature_catalogue.h"
#include "utterance/word.h"
#include "utterance/word_list.h"

namespace zendra {
namespace {

using utttest::TTestWypSlowa;
using utttest::TTestWypSlowo;

// Gives Polish words translation candidates and checks the English text that each writes, then
// does the reverse for the agreement that a Polish translation passes to its group. A candidate
// goes through several stages: its target form, the article and alternatives, the texts around it,
// and finally the stored output. The cases follow roughly that order. Most of the result depends
// on state outside the candidate, such as the group's number and determiner, the word's features,
// and the mode in the run settings, so each case sets these before asking for text. Polish
// literals are converted from UTF-8 to the engine's encoding before they are used or compared.
std::string Pl(std::string_view Utf8) { return Utf8ToEngineText(Utf8, kLangPolish); }

// The settings' defaults but for the translation mode and the spelling.
TRunContext RunOf(TLangIndex Source, TLangIndex Target, int Mode = 0, int Spelling = 0) {
  // A fresh snapshot is made for each call, so changing the mode or spelling for one list cannot
  // affect another.
  auto snapshot = std::make_shared<TTranslationSnapshot>();
  snapshot->TrybPracy = static_cast<std::uint8_t>(Mode);
  snapshot->TekstWyjsciowy = Spelling;
  return {Source, Target, snapshot};
}

// A Polish-source list of one word per blank-separated form.
class PolishToEnglish : public ::testing::Test {
 protected:
  // This sets the working mode alone. The languages of a list come from its run context, so List
  // names them as well.
  void SetUp() override { utttest::UseWorkingMode(PolEng); }

  // The list is returned by pointer because its words point back to it, and its address must not
  // change when the caller takes it over.
  std::unique_ptr<TTestWypSlowa> List(std::string_view Forms, int Mode = 0, int Spelling = 0) {
    auto list = std::make_unique<TTestWypSlowa>(RunOf(kLangPolish, kLangEnglish, Mode, Spelling));
    list->AddWords(Forms);
    return list;
  }
  // Words and fixed text are alternatives: a candidate built from an empty word list plus a fixed
  // text writes that text as it is. Callers use the returned reference before they add another
  // candidate.
  static TTlumaczenie& AddCandidate(TCustomWypSlowo& w, std::vector<std::string> Words,
                                    std::string Fixed = {}) {
    TTlumaczenie& k = w.Translations.Get(w.Translations.Add());
    k.TargetWords = std::move(Words);
    k.FixedText = std::move(Fixed);
    return k;
  }
  static std::string TargetForm(TCustomWypSlowa& list, int word, int candidate) {
    // The starting "?" shows whether the call really wrote its result, since an expected empty
    // string would otherwise pass even if nothing had been assigned.
    std::string text = "?";
    list.GetTargetForm(word, candidate, text);
    return text;
  }
};

TEST_F(PolishToEnglish, TargetFormOfACandidate) {
  struct Row {
    const char* what;
    std::vector<std::string> words;
    const char* fixed;
    // Receives the word and its group just before the form is asked for. The group is null in the
    // row without a group, and a row that needs no setup passes nullptr.
    std::function<void(TCustomWypSlowo&, TCustomWypGrupa*)> set;
    const char* expected;
    int spelling = 0;
  };
  // The numbers are captured by value because the returned function runs after this one has ended.
  // Verb form and person sit on the group, while the part of speech sits on the word, and the row
  // needs both.
  const auto verbGroup = [](int verbForm, int person) {
    return [=](TCustomWypSlowo& w, TCustomWypGrupa* g) {
      g->GroupType = kGroupTypeVerbal;
      g->VerbForm = verbForm;
      g->PersonNumber = person;
      w.PartOfSpeech = kPosVerb;
    };
  };
  const Row rows[] = {
      {"plural noun", {"apple *1"}, "", [](auto&, auto* g) { g->TargetNumber = 2; }, "apples"},
      {"without a group: singular", {"apple *1"}, "", nullptr, "apple"},
      {"British spelling", {"color *1"}, "", nullptr, "colour"},
      {"American spelling", {"colour *1"}, "", nullptr, "color", 1},
      {"degree 2", {"big *4"}, "", [](auto& w, auto*) { w.Degree = 2; }, "biggest"},
      {"degree 1", {"big *4"}, "", [](auto& w, auto*) { w.Degree = 1; }, "bigger"},
      {"degree 1 of a long word", {"careful *4"}, "", [](auto& w, auto*) { w.Degree = 1; },
       "more careful"},
      {"a fixed text gets no degree", {"big *4"}, "12", [](auto& w, auto*) { w.Degree = 2; }, "12"},
      {"lie of lying", {"lie *7"}, "", verbGroup(2, 3), "lay"},
      {"lie of kłamać",
       {"lie *7"},
       "",
       [&](auto& w, auto* g) {
         // Repeats the setup of the row above and adds the lemma. This alone turns "lay" into
         // "lied", so the source word decides between the two English verbs.
         verbGroup(2, 3)(w, g);
         w.Lemma = Pl("kłamać");
       },
       "lied"},
      {"passive kind",
       {"see *7"},
       "",
       [&](auto& w, auto* g) {
         // The same verb form and person as before, so "was seen" comes from the group's kind
         // alone.
         verbGroup(2, 3)(w, g);
         g->Kind = 37;
       },
       "was seen"},
      {"ness",
       {"kind *4"},
       "",
       [](auto& w, auto*) { w.AddFeature(kFeatNessAppended); },
       "kindness"},
      {"of after the head", {"wood\xF7"}, "", nullptr, "of wood"},
      {"texts of the rules",
       {"apple *1"},
       "",
       [](auto& w, auto*) {
         // These texts nest around the form: the first search lines, the word before, the form,
         // the word after, the second search lines. That gives "a b " + "the " + "apple" + "'s" +
         // " c d", with blanks taken from the texts themselves.
         w.TargetPreWord = "the ";
         w.TargetPostWord = "'s";
         w.SearchLines1 = {"a ", "b "};
         w.SearchLines2 = {" c", " d"};
       },
       "a b the apple's c d"},
      {"letter case of the form",
       {"apple *1"},
       "",
       [](auto& w, auto*) { w.FoundCapitalized = 1; },
       "Apple"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    auto list = List(Pl("jabłko"), 0, row.spelling);
    TCustomWypSlowo& w = list->GetWord(0);
    AddCandidate(w, row.words, row.fixed);
    TCustomWypGrupa* g = nullptr;
    // The row is recognised by its description, so changing that string would silently give it a
    // group and the case without one would no longer be covered.
    if (std::string(row.what) != "without a group: singular") {
      g = &list->GetGroup(list->AddGroup(0, kGroupTypeNominal));
    }
    if (row.set) row.set(w, g);
    EXPECT_EQ(TargetForm(*list, 0, 0), row.expected);
  }
}

TEST_F(PolishToEnglish, TargetFormWithoutOutputOrCandidate) {
  auto list = List(Pl("Dom"));
  TCustomWypSlowo& w = list->GetWord(0);
  w.FoundCapitalized = 1;
  AddCandidate(w, {"house *1"});
  // Candidate 1 exists but is empty, which must be told apart from index 2, where there is no
  // candidate at all.
  AddCandidate(w, {});
  // An index outside the candidates: the form in its letter case, in Polish.
  EXPECT_EQ(TargetForm(*list, 0, 2), Pl("Dom"));
  // Falling back to the source form also marks the word's output as Polish, so asking for a form
  // has an effect on the word.
  EXPECT_EQ(w.OutputLanguage, kLangPolish);
  // A candidate without words or fixed text writes nothing.
  EXPECT_EQ(TargetForm(*list, 0, 1), "");
  // A word without output writes nothing for any index. Even the fallback to the source form is
  // suppressed.
  w.Output = 0;
  for (int c : {0, 1, 2}) EXPECT_EQ(TargetForm(*list, 0, c), "");
}

TEST_F(PolishToEnglish, CompoundMarks) {
  // Two marks: the first part of a hyphenated compound when the word does not
  // end its group; the head of the group takes "of".
  auto list = List("a b");
  TCustomWypGrupa& g = list->GetGroup(list->AddGroup(0, kGroupTypeNominal));
  g.SetLastWord(1);
  // Both words get the same candidate, so the difference in the results comes from their places in
  // the group. Word 0 is not the last and becomes "stone-", while word 1 ends the group and
  // becomes "of stone". Asking for the form also sets the hyphenated feature on the first.
  for (int i : {0, 1}) AddCandidate(list->GetWord(i), {"stone\xF7\xF7"});
  EXPECT_EQ(TargetForm(*list, 0, 0), "stone-");
  EXPECT_TRUE(list->GetWord(0).HasFeature(kFeatHyphenatedPart));
  EXPECT_EQ(TargetForm(*list, 1, 0), "of stone");
  EXPECT_FALSE(list->GetWord(1).HasFeature(kFeatHyphenatedPart));
  // A denominal adjective takes "of" at the end of its group too.
  list->GetWord(1).Translations.Get(0).TargetWords = {"wood *1"};
  list->GetWord(1).AddFeature(kFeatDenominalAdjective);
  EXPECT_EQ(TargetForm(*list, 1, 0), "of wood");
}

TEST_F(PolishToEnglish, ArticleOfTheFirstWordOfAGroup) {
  // Determiner 2 asks for the indefinite article, 1 for the definite and 0 for none. The choice
  // between "a" and "an" follows the sound and not the letter, as "a union" and "an hour" show. A
  // candidate that already begins with "the" gets no second article.
  const struct {
    std::vector<std::string> words;
    int determiner;
    const char* expected;
  } rows[] = {
      {{"apple *1"}, 2, "an apple"},          {{"union *1"}, 2, "a union"},
      {{"university *1"}, 2, "a university"}, {{"hour *1"}, 2, "an hour"},
      {{"Honour *1"}, 2, "an Honour"},        {{"Apple *1"}, 2, "a Apple"},
      {{"house *1"}, 2, "a house"},           {{"house *1"}, 1, "the house"},
      {{"the end *1"}, 2, "the end"},         {{"apple *1"}, 0, "apple"},
  };
  // The article must not depend on these two modes, so the same rows run in both.
  for (int mode : {0, 1}) {
    for (const auto& row : rows) {
      SCOPED_TRACE(row.expected);
      auto list = List("x y", mode);
      TCustomWypGrupa& g = list->GetGroup(list->AddGroup(0, kGroupTypeNominal));
      g.SetLastWord(1);
      g.Determiner = row.determiner;
      TCustomWypSlowo& w = list->GetWord(0);
      w.CapitalFlag = 0;  // inside a sentence
      AddCandidate(w, row.words);
      std::string text;
      w.GetTranslationText(0, text);
      EXPECT_EQ(text, row.expected);
      // Not the first word of its group: no article.
      AddCandidate(list->GetWord(1), row.words);
      list->GetWord(1).GetTranslationText(0, text);
      // The expected text is the candidate up to its " *" code, so "apple *1" gives "apple"
      // although the group's determiner still asks for an article.
      EXPECT_EQ(text, row.words[0].substr(0, row.words[0].find(" *")));
    }
  }
}

TEST_F(PolishToEnglish, AlternativesOutsideTheManualModes) {
  // In modes 0 and 5 the first candidate is followed by the others in braces, without repeats: A,
  // B, A gives "A {B}". The remaining modes in the table write just the first candidate.
  const struct {
    int mode;
    std::vector<std::string> candidates;
    const char* expected;
  } rows[] = {
      {0, {"A", "B", "A"}, "A {B}"},
      {0, {"A", "B", "C"}, "A {B, C}"},
      {0, {"A"}, "A"},
      {5, {"A", "B", "A"}, "A {B}"},
      {1, {"A", "B", "A"}, "A"},
      {2, {"A", "B"}, "A"},
      {7, {"A", "B"}, "A"},
      {8, {"A", "B"}, "A"},
      {12, {"A", "B"}, "A"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.mode);
    auto list = List("x", row.mode);
    TCustomWypSlowo& w = list->GetWord(0);
    for (const std::string& c : row.candidates) AddCandidate(w, {}, c);
    std::string text;
    w.GetTranslationText(0, text);
    EXPECT_EQ(text, row.expected);
  }
}

TEST_F(PolishToEnglish, TextsAroundTheTranslation) {
  auto list = List("x y z");
  TCustomWypSlowo& w = list->GetWord(0);
  w.CapitalFlag = 1;
  AddCandidate(w, {}, "house");
  w.PreWords = "pre";
  w.PrefixText = "prefix";
  w.SuffixText = "suffix";
  // Word 0 and word 2 link to each other. The linked word's translation is added in brackets once,
  // and its own link back is not followed, or the call would never end.
  w.LinkedWord = 2;
  TCustomWypSlowo& linked = list->GetWord(2);
  AddCandidate(linked, {}, "dom");
  linked.LinkedWord = 0;  // a ring does not recurse
  TCustomWypGrupa& g = list->GetGroup(list->AddGroup(0, kGroupTypeNominal));
  g.TextsBefore = {"in", "the"};
  g.TextsAfter = {"after"};
  std::string text;
  w.GetTranslationText(0, text);
  // From the outside in, the group's texts come first, then the prefix, then PreWords, then the
  // translation. The capital falls on the first letter of the whole text and not on the
  // translation.
  EXPECT_EQ(text, "In the prefix pre house suffix after (dom)");
  // The group's texts are stored without the capital, so they can be used again where the word
  // does not open the sentence.
  EXPECT_EQ(w.SurroundBefore, "in the");
  EXPECT_EQ(w.SurroundAfter, "after");

  // A text before the word takes the sentence capital.
  w.TextBefore = "so ";
  list->GetSurroundings(0).Before = "\"";
  w.AddedAfter = "!";
  w.GetOutputText(0, text);
  // The surrounding quote and the text before the word come ahead of the translation, and
  // AddedAfter closes it. With "so " in front, "in" stays lower case.
  EXPECT_EQ(text, "\"so in the prefix pre house suffix after (dom)!");

  // Without output: nothing, but the group's texts stay with the word.
  w.Output = 0;
  w.TextBefore.clear();
  w.GetTranslationText(0, text);
  EXPECT_EQ(text, "");
  // TextBefore was cleared above, so the value comes from the call itself: the group's opening
  // texts are moved there, or they would be lost with the silent word.
  EXPECT_EQ(w.TextBefore, "in the");
  TCustomWypSlowo& dash = list->GetWord(1);
  dash.Form = "-";
  dash.Output = 0;
  dash.AddFeature(kFeatSplitPart);
  dash.GetTranslationText(0, text);
  // A silent part of a split word still separates its neighbours with a blank, unless it belongs
  // to a measure compound, where it writes nothing.
  EXPECT_EQ(text, " ");
  dash.AddFeature(kFeatMeasureCompound);
  dash.GetTranslationText(0, text);
  EXPECT_EQ(text, "");
}

TEST_F(PolishToEnglish, GroupTexts) {
  auto list = List("a b c d");
  TCustomWypGrupa& g = list->GetGroup(list->AddGroup(0, kGroupTypeNominal));
  g.SetLastWord(2);
  g.TextsBefore = {" in ", "the"};
  g.TextsAfter = {"x"};
  // With the outer words silent, word 1 is both the first and the last that writes, so it carries
  // the texts of both sides. Word 3 is in no group and gets none.
  list->GetWord(0).Output = 0;
  list->GetWord(2).Output = 0;
  const struct {
    int word;
    const char* before;
    const char* after;
  } rows[] = {{0, "", ""}, {1, "in  the", "x"}, {2, "", ""}, {3, "", ""}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.word);
    std::string before = "?", after = "?";
    list->GetGroupTexts(row.word, before, after);
    // The texts are joined with a blank and then trimmed at the ends: " in " and "the" give " in
    // the", and the two inner blanks remain.
    EXPECT_EQ(before, row.before);
    EXPECT_EQ(after, row.after);
  }
  // A silent word alone in its group still carries the group's texts.
  TCustomWypGrupa& alone = list->GetGroup(list->AddGroup(3, kGroupTypeNominal));
  alone.TextsBefore = {"to"};
  alone.TextsAfter = {"too"};
  list->GetWord(3).Output = 0;
  std::string before, after;
  list->GetGroupTexts(3, before, after);
  EXPECT_EQ(before, "to");
  EXPECT_EQ(after, "too");
}

TEST_F(PolishToEnglish, StoreOutputTextNotesPolishLeftInTheText) {
  // A word counts as left in Polish only if it has certain Polish letters. "kot" has none, and the
  // "ó" of "ósmy" is not enough by itself.
  const struct {
    const char* text;
    TLangIndex language;
  } rows[] = {{"house", kLangEnglish},
              {"łódź", kLangPolish},
              {"Żbik", kLangPolish},
              {"kot", kLangEnglish},
              {"ósmy", kLangEnglish}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    auto list = List("x");
    TCustomWypSlowo& w = list->GetWord(0);
    // Without the sentence capital the stored text can be compared letter for letter with the
    // candidate.
    w.CapitalFlag = 0;
    AddCandidate(w, {}, Pl(row.text));
    w.StoreOutputText();
    EXPECT_EQ(w.OutputText, Pl(row.text));
    EXPECT_EQ(w.OutputLanguage, row.language);
  }
}

TEST_F(PolishToEnglish, SelectTranslationGivesTheGroupItsAgreement) {
  auto list = List("a b");
  TCustomWypSlowo& w = list->GetWord(0);
  TCustomWypGrupa& g = list->GetGroup(list->AddGroup(0, kGroupTypeNominal));
  // The group takes its number from this word only because it is marked as the head.
  w.AddFeature(kFeatGroupHead);
  AddCandidate(w, {"door *47"}).Flags = 3;
  TTlumaczenie& chosen = AddCandidate(w, {"people *0"});
  chosen.Flags = 5;
  chosen.Article = "the";
  int fired = -1;
  w.OnChange = [&](TCustomWypSlowo&, int index) { fired = index; };
  w.SelectTranslation(1);
  // Selecting moves the candidate to the front, so index 1 becomes 0 and ChosenTranslation is 0
  // and not the index passed in. Its flags and article are copied to the word.
  EXPECT_EQ(w.Translations.Get(0).TargetWords[0], "people *0");
  EXPECT_EQ(w.ChosenTranslation, 0);
  EXPECT_EQ(w.ChosenTranslationFlags, 5);
  EXPECT_EQ(w.ChosenArticle, "the");
  EXPECT_EQ(fired, 0);
  // English "<0>": a plural-only noun, in one word.
  EXPECT_EQ(g.TargetNumber, 2);
  EXPECT_EQ(g.TranslationNumber, 2);

  fired = -1;
  // An index outside the candidates clears the choice and its flags but still fires the event. The
  // event reports the word's index, which is why it gives 0 while the choice is -1.
  w.SelectTranslation(7);
  EXPECT_EQ(w.ChosenTranslation, -1);
  EXPECT_EQ(w.ChosenTranslationFlags, 0);
  EXPECT_EQ(fired, 0);
  std::string text;
  w.GetTranslationEntryText(7, text);
  EXPECT_EQ(text, "");
}

TEST(PolishTarget, SelectTranslationAgreement) {
  utttest::UseWorkingMode(EngPol);
  // Number 0 and gender -1 are what an untouched group holds, as the last row shows. In the
  // two-word rows the gender comes from "lampa", the second word, whatever stands before it.
  const struct {
    std::vector<std::string> words;
    TWordFeatureSet features;
    int number, gender;
  } rows[] = {
      {{"drzwi *47"}, {kFeatGroupHead}, 2, 1},
      {{"wszystko *90"}, {kFeatGroupHead}, 0, 4},
      {{"wszystko *90"}, {kFeatGroupHead, kFeatCountedSingular}, 1, 4},
      {{"mała *8", "lampa *2"}, {kFeatGroupHead}, 0, 3},
      {{"on *90", "lampa *2"}, {kFeatGroupHead}, 0, 3},
      {{"kot *1"}, {}, 0, -1},  // not the head: the group is left alone
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.words[0]);
    TTestWypSlowa list(RunOf(kLangEnglish, kLangPolish));
    list.AddWords("x");
    TCustomWypSlowo& w = list.GetWord(0);
    TCustomWypGrupa& g = list.GetGroup(list.AddGroup(0, kGroupTypeNominal));
    // The row's features are added to those the word got when it was made, not put in their place.
    w.Features |= row.features;
    std::vector<std::string> words;
    for (const std::string& word : row.words) words.push_back(Pl(word));
    w.Translations.Get(w.Translations.Add()).TargetWords = words;
    w.SelectTranslation(0);
    EXPECT_EQ(g.TargetNumber, row.number);
    EXPECT_EQ(g.TargetGender, row.gender);
    EXPECT_EQ(g.TranslationGender, -1);  // only for another target language
  }
}

TEST(PolishTarget, SelectTranslationOfAQuantity) {
  utttest::UseWorkingMode(EngPol);
  // The value is read from the translation, but only for a numeral that is not an ordinal or for a
  // noun marked as a quantity word. So "pięć" gives 5 as a numeral and 0 as an ordinal or a plain
  // noun. The adverb "dużo" has no number and gives -1, yet it still asks for the same agreement
  // as five, while "dwa" asks for none.
  const struct {
    const char* words;
    TPartOfSpeech partOfSpeech;
    TWordFeatureSet features;
    double value;
    int agreement;
  } rows[] = {
      {"dużo *9", kPosAdverb, {}, -1, 1},
      {"pięć *95", kPosNumeral, {}, 5, 1},
      {"dwa *95", kPosNumeral, {}, 2, 0},
      {"tysiąc *95", kPosNoun, {kFeatQuantityWord}, 1000, 2},
      {"pięć *95", kPosNumeral, {kFeatOrdinal}, 0, 0},
      {"pięć *95", kPosNoun, {}, 0, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.words);
    TTestWypSlowa list(RunOf(kLangEnglish, kLangPolish));
    list.AddWords("x");
    TCustomWypSlowo& w = list.GetWord(0);
    list.AddGroup(0, kGroupTypeNominal);
    // Part of speech and features have to be in place before the selection, which derives both the
    // value and the agreement from them.
    w.PartOfSpeech = row.partOfSpeech;
    w.Features |= row.features;
    w.Translations.Get(w.Translations.Add()).TargetWords = {Pl(row.words)};
    w.SelectTranslation(0);
    EXPECT_EQ(w.NumericValue, row.value);
    EXPECT_EQ(w.QuantityAgreement, row.agreement);
  }
}

}  // namespace
}  // namespace zendra
