#include "word_form_export.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "foundation/line_notation.h"
#include "foundation/tests/temp_folder.h"
#include "foundation/text_literal.h"
#include "foundation/utf8.h"

namespace zendra {
namespace {

bool Has(const std::vector<std::string>& lines, const std::string& form, int type,
         const std::string& target, TLangIndex lang) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
    return GetLineHead(l) == form && GetLineType(l, lang) == type &&
           GetLineTail(l, true, false) == target;
  });
}

TEST(EnglishReferences, EachFormGetsTheTypeOfWhatItIs) {
  const std::vector<std::string> go =
      EnglishReferenceLines({{"go", "verb", "8", {}}, {"go", "noun", "1", {}}});
  const std::vector<std::string> house =
      EnglishReferenceLines({{"house", "noun", "1", {}}, {"house", "verb", "6", {}}});
  const std::vector<std::string> good =
      EnglishReferenceLines({{"good", "adj", "4", {"better", "best"}}});
  const std::vector<std::string> the = EnglishReferenceLines({{"the", "art", "116", {}}});
  const std::vector<std::string> put =
      EnglishReferenceLines({{"put", "verb", "6", {"putting"}}, {"put", "noun", "1", {}}});
  struct Row {
    const std::vector<std::string>& lines;
    std::string form;
    int type;
    std::string target;
  };
  const Row rows[] = {
      {go, "go", 1, "go"},
      {go, "go", 31, "go"},
      {go, "went", 52, "go"},
      {go, "gone", 53, "go"},
      {go, "goes", 17, "go"},
      {go, "going", 41, "go"},
      {house, "housed", 51, "house"},  // past and participle at once
      {house, "houses", 17, "house"},  // plural and third person at once
      {good, "good", 21, "good"},
      {good, "better", 28, "good"},
      {good, "best", 29, "good"},
      {the, "the", 116, "the"},
      {put, "put", 1, "put"},
      {put, "put", 56, "put"},  // base, past and participle at once
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.form + " " + std::to_string(r.type));
    EXPECT_TRUE(Has(r.lines, r.form, r.type, r.target, kLangEnglish));
  }
  EXPECT_FALSE(Has(go, "went", 53, "go", kLangEnglish));
  // A separate base line would be read first and hide the past.
  EXPECT_FALSE(Has(put, "put", 31, "put", kLangEnglish));
}

// Phrasal verbs are joined by the forms of the whole phrase, so every form
// of a verb of several words is written with its particle kept.
TEST(EnglishReferences, AVerbOfSeveralWordsInflectsItsFirstWord) {
  const testing::TempFolder folder;
  const std::filesystem::path codes = folder / "en.tsv";
  {
    std::ofstream out(codes);
    out << "look after\tverb\t6\tyes\t\tforms=\n"
        << "give up\tverb\t8\tyes\t\tforms=\n"
        << "give up\tnoun\t1\tyes\t\tforms=\n"
        << "get up\tverb\t8\tyes\t\tforms=\n"
        << "sit down\tverb\t8\tno\tsitting down\tforms=sat down|sitting down\n"
        << "be in love\tverb\t8\tyes\t\tforms=\n"
        << "at home\tadv\t0\tyes\t\tforms=\n"
        << "have to\tverb\t8\tyes\t\tforms=\n"
        << "have to do\tverb\t8\tyes\t\tforms=\n"
        << "need to\tverb\t8\tyes\t\tforms=\n"
        << "will have\tverb\t8\tyes\t\tforms=\n"
        << "look\tverb\t8\tyes\t\tforms=\n";
  }
  const std::vector<std::string> lines = EnglishCodedLines(codes.string());
  struct Row {
    std::string form;
    int type;
    std::string target;
  };
  const Row rows[] = {
      {"look after", 31, "look after"},    {"looks after", 32, "look after"},
      {"looked after", 51, "look after"},  {"looking after", 41, "look after"},
      {"gave up", 52, "give up"},          {"given up", 53, "give up"},
      {"gets up", 32, "get up"},           {"getting up", 41, "get up"},
      {"sat down", 51, "sit down"},        {"sitting down", 41, "sit down"},
      {"is in love", 32, "be in love"},    {"was in love", 52, "be in love"},
      {"looked", 51, "look"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.form + " " + std::to_string(r.type));
    EXPECT_TRUE(Has(lines, r.form, r.type, r.target, kLangEnglish));
  }
  // The noun and the adverb phrase are not looked up by their forms.
  EXPECT_FALSE(Has(lines, "give up", 1, "give up", kLangEnglish));
  EXPECT_FALSE(Has(lines, "give ups", 15, "give up", kLangEnglish));
  EXPECT_FALSE(Has(lines, "at home", 99, "at home", kLangEnglish));
  // The verb groups read "have to wait", "need to bring" and "will have
  // bought" themselves.
  for (const char* auxiliary : {"has to", "had to do", "needs to", "will have"}) {
    EXPECT_FALSE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
      return GetLineHead(l) == auxiliary;
    })) << auxiliary;
  }
}

TEST(PolishReferences, TheGeneratorsExportEveryFormOfTheWord) {
  const std::vector<std::string> lines = PolishReferenceLines("dom", "11");
  for (const std::string form : {"dom", "domu", "domowi", "domem", "domy", "domami"}) {
    SCOPED_TRACE(form);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
      return GetLineHead(l) == form && GetLineTail(l, true, false) == "dom";
    }));
  }
}

// A word whose code gets some forms wrong keeps the ones it gets right.
TEST(PolishReferences, AWordCodedWithDifferencesGivesOnlyItsListedForms) {
  const testing::TempFolder folder;
  const std::filesystem::path codes = folder / "pl.tsv";
  {
    std::ofstream out(codes);
    out << "widzieć\tverb\t5\tno\tiv2:zobacz/widź iv4:zobaczmy/widźmy iv5:zobaczcie/widźcie\n"
        << "kot\tnoun\t11\tno\n";
  }
  std::vector<std::string> forms;
  for (const std::string& line : PolishCodedLines(codes.string()))
    forms.push_back(GetLineHead(line));
  auto has = [&](const std::string& f) {
    return std::find(forms.begin(), forms.end(), f) != forms.end();
  };
  for (std::string_view form : {"widzę"_cp1250, "widzi"_cp1250, "widział"_cp1250})
    EXPECT_TRUE(has(std::string(form))) << form;
  for (const char* form : {"zobacz", "zobaczmy", "zobaczcie"}) EXPECT_FALSE(has(form)) << form;
  // Without its differences a word that is not exact gives nothing.
  EXPECT_FALSE(has("kot"));
}

// A form that is a hand-written function word or adverb reads as that word:
// the rare word that shares it gives no line for that form, only its others.
TEST(PolishReferences, AFunctionWordHidesTheSameFormOfAnotherWord) {
  const testing::TempFolder folder;
  const std::filesystem::path codes = folder / "pl.tsv";
  const std::filesystem::path core = folder / "core.txt";
  {
    std::ofstream out(codes);
    out << "oda\tnoun\t2\tyes\n"
        << "lato\tnoun\t3\tyes\n";
    std::ofstream c(core);
    c << "od_#91 from $2:\n"
      << "lata0_#9 pseudo-headword\n"
      << "wczoraj_#9 yesterday\n"
      << "latem_#1 a noun first\n";
  }
  const std::set<std::string> words = PolishFunctionWords(core.string());
  EXPECT_EQ(words, (std::set<std::string>{"od", "wczoraj"}));
  std::vector<std::string> forms;
  for (const std::string& line : PolishCodedLines(codes.string(), words))
    forms.push_back(GetLineHead(line));
  auto has = [&](const std::string& f) {
    return std::find(forms.begin(), forms.end(), f) != forms.end();
  };
  EXPECT_FALSE(has("od"));
  for (const char* form : {"oda", "ody", "odą", "lato", "lata", "latem"}) {
    EXPECT_TRUE(has(std::string(Utf8ToEngineText(form, kLangPolish)))) << form;
  }
}

}  // namespace
}  // namespace zendra
