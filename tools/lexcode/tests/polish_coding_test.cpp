#include "polish_coding.h"

#include <gtest/gtest.h>

#include "foundation/text_literal.h"

namespace zendra {
namespace {

std::string Pl(std::string_view utf8Literal) { return std::string(utf8Literal); }

// "dom" as the morphological dictionary lists it.
TPolishWord Dom() {
  TPolishWord w;
  w.Lemma = "dom";
  w.Module = TPolishModule::Noun;
  w.Bases = {"1"};
  w.Forms = {{"nom", {"dom"}},    {"gen", {"domu"}},  {"dat", {"domowi"}},
             {"acc", {"dom"}},    {"ins", {"domem"}}, {"loc", {"domu"}},
             {"voc", {"domu"}},   {"pnom", {"domy"}}, {"pgen", {Pl("domów"_cp1250)}},
             {"pdat", {"domom"}}, {"pacc", {"domy"}}, {"pins", {"domami"}},
             {"ploc", {"domach"}}};
  return w;
}

TEST(PolishCoding, TheShortestCodeThatGivesEveryListedFormWins) {
  const TPolishCoding c = CodePolishWord(Dom());
  EXPECT_EQ(c.Code, "11");  // "1" alone gives the genitive "doma"
  EXPECT_TRUE(c.Exact);
  EXPECT_TRUE(c.Differences.empty());
}

TEST(PolishCoding, AFormNoCodeGivesIsListedForReview) {
  TPolishWord w = Dom();
  w.Forms["gen"] = {"domka"};
  const TPolishCoding c = CodePolishWord(w);
  EXPECT_FALSE(c.Exact);
  EXPECT_FALSE(c.Code.empty());
  ASSERT_EQ(c.Differences.size(), 1u);
  EXPECT_EQ(c.Differences[0].substr(0, 4), "gen:");
  EXPECT_NE(c.Differences[0].find("/domka"), std::string::npos);
}

TEST(PolishCoding, BasesAreTriedInTheirOrderAndCarryGenderAndAspect) {
  struct Row {
    TPolishModule module;
    std::string lemma, base, slot, form;
    std::string codeStart;
  };
  const Row rows[] = {
      // An animate masculine noun: the accusative is the genitive.
      {TPolishModule::Noun, "kot", "10", "acc", "kota", "10"},
      {TPolishModule::Verb, Pl("zrobić"_cp1250), "6", "f3", "zrobi", "6"},
      {TPolishModule::Verb, Pl("robić"_cp1250), "5", "p3", "robi", "5"},
      {TPolishModule::Adjective, "dobry", "8", "fgen", "dobrej", "8"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.lemma);
    TPolishWord w;
    w.Lemma = r.lemma;
    w.Module = r.module;
    w.Bases = {r.base};
    w.Forms[r.slot] = {r.form};
    const TPolishCoding c = CodePolishWord(w);
    EXPECT_TRUE(c.Exact);
    EXPECT_EQ(c.Code.substr(0, r.codeStart.size()), r.codeStart);
  }
}

TEST(PolishCoding, ListedFormsOfDoubletsAndImpersonals) {
  struct Row {
    TPolishModule module;
    std::string lemma, base, slot, listed;  // forms '|' between
    bool exact;
    std::string code;  // expected code when exact
  };
  const Row rows[] = {
      // One form of a free doublet listed: the code giving both is exact.
      {TPolishModule::Noun, "aerozol", "1", "pgen", "aerozoli", true, "1"},
      {TPolishModule::Noun, "arkusz", "1", "pgen", "arkuszy", true, "1"},
      {TPolishModule::Noun, "bilard", "1", "gen", "bilardu", true, "1"},
      // A code giving just the listed form wins over the doublet.
      {TPolishModule::Noun, "aerozol", "1", "pgen", Pl("aerozolów"_cp1250), true, "13"},
      // A personal noun has no such doublet: nauczycielów is not Polish.
      {TPolishModule::Noun, "nauczyciel", "0", "pgen", "nauczycieli", false, ""},
      // Nor does the doublet stand for another form.
      {TPolishModule::Noun, "aerozol", "1", "pgen", "aerozolami", false, ""},
      // The impersonal with "się" is not compared with the -no form.
      {TPolishModule::Verb, Pl("bieleć"_cp1250), "5", "noto", "bielano", true, "5"},
      {TPolishModule::Verb, Pl("robić"_cp1250), "5", "noto", "robiono", true, "5"},
      {TPolishModule::Verb, Pl("robić"_cp1250), "5", "noto", "robili", false, ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.lemma + " " + r.slot + "=" + r.listed);
    TPolishWord w;
    w.Lemma = r.lemma;
    w.Module = r.module;
    w.Bases = {r.base};
    std::string rest = r.listed;
    for (std::size_t bar; (bar = rest.find('|')) != std::string::npos; rest.erase(0, bar + 1)) {
      w.Forms[r.slot].insert(rest.substr(0, bar));
    }
    w.Forms[r.slot].insert(rest);
    const TPolishCoding c = CodePolishWord(w);
    EXPECT_EQ(c.Exact, r.exact);
    if (r.exact) {
      EXPECT_EQ(c.Code, r.code);
    }
  }
}

TEST(PolishCoding, CandidateCodesStartWithTheBaseAndAreDistinct) {
  for (TPolishModule m : {TPolishModule::Noun, TPolishModule::Verb}) {
    const auto codes = CandidateCodes(m, "1");
    ASSERT_FALSE(codes.empty());
    EXPECT_EQ(codes.front(), "1");
    std::set<std::string> seen(codes.begin(), codes.end());
    EXPECT_EQ(seen.size(), codes.size());
  }
  EXPECT_EQ(CandidateCodes(TPolishModule::Adjective, "8"), std::vector<std::string>{"8"});
}

}  // namespace
}  // namespace zendra
