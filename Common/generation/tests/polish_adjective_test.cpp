/*
 * Checks the declension and comparison of Polish adjectives and the steps common to the inflection
 * modules. A module is made for an owner, takes a lemma with its class code, and is then read by
 * case, number and gender or by slot name. The fixture works mostly through GetForm, while the
 * later tests call the splitting, preparing, reporting and exporting steps one by one. Texts with
 * Polish letters are written as Windows-1250 literals because the forms are compared byte for
 * byte.
 */
#include "generation/polish_adjective.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/text_literal.h"
#include "generation/polish_adjective_rules.h"
#include "generation/polish_other_words.h"

namespace zendra {
namespace {

// Refuses every entry it is asked to inflect, so no form checked here can come through the owner.
// Tests that watch the output hang their own vectors on it.
struct TestOwner : TBaseOdmiana {
  bool InflectEntry(std::string_view, std::string_view, std::string_view, int) override {
    return false;
  }
};

class AdjectiveTest : public ::testing::Test {
 protected:
  // Declared before the module, which is given its address: members are destroyed in reverse
  // order, so the owner outlives the module.
  TestOwner owner;
  std::unique_ptr<TOdmianaPolskiPrzymiotnik> adj = MakeModule<TOdmianaPolskiPrzymiotnik>(&owner, 2, 0);

  // Degree 0 with adjKind 0 is the plain adjective; adjKind 1 asks for its adverb. The module is
  // kept between calls, so one test can ask for several lemmas in turn.
  std::string Get(std::string_view lemma, std::string_view code, int c, int n, int g, int degree = 0,
                  int adjKind = 0) {
    std::string r;
    adj->GetForm(lemma, code, c, n, g, degree, adjKind, r);
    return r;
  }
};

// Gender 0 is the masculine personal one, and it parts from gender 1 in the accusative singular:
// "białego" against "biały". The first row comes back at the end to show that the forms read in
// between leave the answer unchanged.
TEST_F(AdjectiveTest, DeclinesBialy) {
  const struct {
    int c, n, g;
    std::string_view expected;
  } rows[] = {
      {1, 1, 1, "biały"_cp1250},  {2, 1, 1, "białego"_cp1250}, {3, 1, 1, "białemu"_cp1250},
      {5, 1, 1, "białym"_cp1250}, {1, 1, 3, "biała"_cp1250},   {2, 1, 3, "białej"_cp1250},
      {4, 1, 3, "białą"_cp1250},  {1, 1, 4, "białe"_cp1250},   {2, 2, 1, "białych"_cp1250},
      {5, 2, 1, "białymi"_cp1250}, {1, 2, 0, "biali"_cp1250},  {4, 1, 0, "białego"_cp1250},
      {4, 1, 1, "biały"_cp1250},  {1, 1, 1, "biały"_cp1250},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(std::to_string(r.c) + "/" + std::to_string(r.n) + "/" + std::to_string(r.g));
    EXPECT_EQ(Get("biały"_cp1250, "8", r.c, r.n, r.g), std::string(r.expected));
  }
  EXPECT_EQ(Get("biały"_cp1250, "8", 1, 1, 1, 0, 1), std::string("biało"_cp1250));
  EXPECT_EQ(Get("biały"_cp1250, "8", 1, 1, 1, 1), "bielszy");
  // Degree and case combine: the superlative is built first and then declined, "bielszy" to
  // "najbielszy" to "najbielszego".
  EXPECT_EQ(Get("biały"_cp1250, "8", 2, 1, 1, 2), "najbielszego");
}

TEST_F(AdjectiveTest, AnalyticComparison) {
  // One string serves all the Compare calls, so each result has to replace the one before it
  // rather than be added to it.
  std::string r;
  TOdmianaPolskiPrzymiotnik::Compare("chory", "8", 1, r);
  EXPECT_EQ(r, "bardziej chory");
  TOdmianaPolskiPrzymiotnik::Compare("chory", "8", 2, r);
  EXPECT_EQ(r, "najbardziej chory");
  // The analytic form is declined on its last word.
  EXPECT_EQ(Get("chory", "8", 2, 1, 1, 1), "bardziej chorego");
  TOdmianaPolskiPrzymiotnik::Compare("daleko", "9", 1, r);
  EXPECT_EQ(r, "dalej");
  TOdmianaPolskiPrzymiotnik::Compare("daleko", "9", 0, r);
  EXPECT_EQ(r, "daleko");
}

// The adverb compares as its adjective does: synthetically where the
// adjective has a synthetic comparative, with "bardziej" where it has not.
TEST_F(AdjectiveTest, ComparesAdjectivesAndTheirAdverbs) {
  // The superlative puts "naj" before the comparative, whether that is one word or two: "więcej"
  // gives "najwięcej" and "bardziej mokro" gives "najbardziej mokro".
  const struct {
    std::string_view lemma;
    int degree, adjKind;
    std::string_view expected;
  } rows[] = {
      {"prosty", 1, 1, "prościej"_cp1250},       {"prosty", 2, 1, "najprościej"_cp1250},
      {"prosty", 0, 1, "prosto"},                {"miły"_cp1250, 1, 1, "milej"},
      {"ostry", 1, 1, "ostrzej"},                {"ostry", 1, 0, "ostrzejszy"},
      {"rzadki", 1, 1, "rzadziej"},              {"dobry", 1, 1, "lepiej"},
      {"dobry", 2, 1, "najlepiej"},              {"zły"_cp1250, 1, 1, "gorzej"},
      {"duży"_cp1250, 1, 1, "więcej"_cp1250},    {"wielki", 2, 1, "najwięcej"_cp1250},
      {"mały"_cp1250, 1, 1, "mniej"},            {"szybki", 1, 1, "szybciej"},
      {"krótki"_cp1250, 1, 1, "krócej"_cp1250},  {"wysoki", 1, 1, "wyżej"_cp1250},
      {"daleki", 1, 1, "dalej"},                 {"łatwy"_cp1250, 1, 1, "łatwiej"_cp1250},
      {"ładny"_cp1250, 2, 1, "najładniej"_cp1250}, {"głęboki"_cp1250, 1, 1, "głębiej"_cp1250},
      // analytic adjectives keep "bardziej" for their adverbs too
      {"mokry", 1, 1, "bardziej mokro"},         {"mokry", 2, 1, "najbardziej mokro"},
      {"kolorowy", 1, 1, "bardziej kolorowo"},   {"kolorowy", 1, 0, "bardziej kolorowy"},
      // words of the analytic ending classes with a synthetic comparative
      {"nowy", 1, 0, "nowszy"},                  {"nowy", 1, 1, "nowiej"},
      {"zdrowy", 1, 0, "zdrowszy"},              {"cichy", 1, 0, "cichszy"},
      {"cichy", 1, 1, "ciszej"},                 {"czysty", 2, 0, "najczystszy"},
      {"czysty", 1, 1, "czyściej"_cp1250},       {"suchy", 1, 0, "suchszy"},
      // adverbs in -o where the endings would give -nie or -wie
      {"łatwy"_cp1250, 0, 1, "łatwo"_cp1250},    {"trudny", 0, 1, "trudno"},
      {"smutny", 0, 1, "smutno"},                {"ładny"_cp1250, 0, 1, "ładnie"_cp1250},
      {"ciekawy", 0, 1, "ciekawie"},
      {"późny"_cp1250, 0, 1, "późno"_cp1250},    {"chłodny"_cp1250, 0, 1, "chłodno"_cp1250},
      {"wczesny", 0, 1, "wcześnie"_cp1250},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(std::string(r.lemma) + " degree " + std::to_string(r.degree) +
                 (r.adjKind ? " adverb" : ""));
    // Case, number and gender stay at 1 because an adverb has no declension and an adjective shows
    // its comparative in the basic form.
    EXPECT_EQ(Get(r.lemma, "8", 1, 1, 1, r.degree, r.adjKind), std::string(r.expected));
  }
}

// The ending goes inside the word, before the particle: "tego" with "ż" gives "tegoż", "tym" with
// "że" gives "tymże".
TEST_F(AdjectiveTest, PronominalParticles) {
  EXPECT_EQ(Get("tenże"_cp1250, "96", 1, 1, 1), std::string("tenże"_cp1250));
  EXPECT_EQ(Get("tenże"_cp1250, "96", 2, 1, 1), std::string("tegoż"_cp1250));
  EXPECT_EQ(Get("tenże"_cp1250, "96", 5, 1, 1), std::string("tymże"_cp1250));
  // "też" and "toż" are forms of tenże no one should choose.
  const int pnznom = adj->SlotIdOfName("pnznom");
  EXPECT_EQ(adj->Form(pnznom, 0, 1), std::string("też"_cp1250));
  // Weight 0 leaves the form in its slot, readable through Form, while the nominative asked for
  // above is still "tenże".
  EXPECT_EQ(adj->Weight(pnznom, 0, 1), 0);
  EXPECT_EQ(adj->Weight(adj->SlotIdOfName("mgen"), 0, 1), 50);
  EXPECT_EQ(Get("jakiś"_cp1250, "96", 2, 1, 1), std::string("jakiegoś"_cp1250));
}

// A lemma given in the feminine stays feminine: gender 1 is asked for and "dobrej" comes back. In
// the same way "wszyscy" answers a singular request with its plural form.
TEST_F(AdjectiveTest, FeminineLemmaKeepsFeminineColumn) {
  EXPECT_EQ(Get("dobra", "8", 2, 1, 1), "dobrej");
  // Reads what the call for "dobra" left in the module, so it has to stay ahead of the next lemma.
  EXPECT_FALSE(adj->DefinedSlots[0].Contains(static_cast<unsigned char>(adj->SlotIdOfName("mgen"))));
  EXPECT_EQ(Get("ten", "8", 4, 1, 3), std::string("tę"_cp1250));
  EXPECT_EQ(Get("wszyscy", "8", 2, 1, 1), "wszystkich");
}

// An indeclinable word answers any cell with itself. Case 0 and gender 8 lie outside the table and
// fall back to the basic form, and an empty lemma gives an empty form.
TEST_F(AdjectiveTest, FallbacksAndIndeclinables) {
  EXPECT_EQ(Get("super", "89", 3, 2, 3), "super");
  EXPECT_EQ(Get("biały"_cp1250, "8", 0, 1, 8), std::string("biały"_cp1250));
  EXPECT_EQ(Get("", "8", 2, 1, 1), "");
}

// Only the last word is declined; the words before it are kept in Prefix with their space and put
// back in front of the form.
TEST_F(AdjectiveTest, MultiWordPrefixIsKept) {
  ASSERT_TRUE(adj->PrepareForms("bardzo duży"_cp1250, "8", "bardzo duży"_cp1250));
  EXPECT_EQ(adj->Prefix, "bardzo ");
  EXPECT_EQ(adj->FormByName("mgen"), std::string("bardzo dużego"_cp1250));
}

TEST(AdjectiveRules, TranscribedWithOrderAndDuplicates) {
  using namespace adjective_rules;
  // Counts separators, not entries. Commas stand between rules, so 58 of them mean 59 rules, and
  // dropping a repeated rule would show; the '<' marks are compared as they are.
  auto count = [](std::string_view s, char separator) {
    return std::count(s.begin(), s.end(), separator);
  };
  EXPECT_EQ(count(kAnalyticWords, '<'), 105);
  EXPECT_EQ(count(kAdverbRules, ',') + 1, 59);  // "cały=cało" and "ki=ko" stand twice
  EXPECT_EQ(count(kComparativeKeys, ',') + 1, 42);
  EXPECT_EQ(count(kVirileRules, ',') + 1, 35);
  EXPECT_EQ(count(kVirilePassiveRules, ',') + 1, 27);
  EXPECT_TRUE(kAdverbRules.starts_with("cały=cało"_cp1250));
  EXPECT_TRUE(kAdverbRules.ends_with("go=go"));
}

// Leading signs of the code move to Markers and decide which word is inflected: the last one
// without a sign, the first after "%" or ">", the second after "<>". With "<>" the third word goes
// to NextWord when it ends the lemma, but "a b c d" puts " c d" into Suffix.
TEST(InflectionModule, SplitMultiWordByMarker) {
  TestOwner owner;
  auto adj = MakeModule<TOdmianaPolskiPrzymiotnik>(&owner, 2, 0);
  const struct {
    std::string_view lemma, code;
    std::string_view inflected, prefix, suffix, first, next, markers, codeAfter;
  } rows[] = {
      {"wielki dom", "1", "dom", "wielki ", "", "", "", "", "1"},
      {"mieć nadzieję"_cp1250, "%2", "mieć"_cp1250, "", " nadzieję"_cp1250, "", "", "%", "2"},
      {"a b c", "<>1", "b", "", "", "a", "c", "<>", "1"},
      {"a b c d", "<>1", "b", "", " c d", "a", "", "<>", "1"},
      {"a b c", ">1", "a", "", " c", "", "b", ">", "1"},
      {"dom", "%1", "dom", "", "", "", "", "%", "1"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(std::string(r.lemma) + " *" + std::string(r.code));
    // The split works in place on these fields and the module serves all rows, so whatever the
    // last row left is cleared first.
    adj->Lemma = std::string(r.lemma);
    adj->Code = std::string(r.code);
    adj->Markers.clear();
    adj->Prefix = adj->Suffix = adj->FirstWord = adj->NextWord = "";
    adj->SplitMultiWord();
    EXPECT_EQ(adj->Lemma, r.inflected);
    EXPECT_EQ(adj->Prefix, r.prefix);
    EXPECT_EQ(adj->Suffix, r.suffix);
    EXPECT_EQ(adj->FirstWord, r.first);
    EXPECT_EQ(adj->NextWord, r.next);
    EXPECT_EQ(adj->Markers, r.markers);
    EXPECT_EQ(adj->Code, r.codeAfter);
  }
}

TEST(InflectionModule, RunReportsFailureOnlyWhereAsked) {
  TestOwner owner;
  auto other = MakeModule<TOdmianaPolskiInne>(&owner, 13, 0);
  EXPECT_FALSE(other->Run("abc", "798", "abc", "", "", 0));  // nothing assigned: silent
  std::vector<std::string> log, display;
  owner.MessageLog = &log;
  owner.Display = &display;
  EXPECT_FALSE(other->Run("abc", "798", "abc", "", "", 0));
  // Stops the test here if the line is missing, since log[0] on an empty vector is undefined.
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0], std::string("Błąd: abc *798"_cp1250));
  EXPECT_EQ(display, log);
}

// Success does not mean there is something to export: "xyz" with code 7 is prepared but leaves its
// export set empty, while 798 fails outright. The digit at the end of "abc2" is not part of the
// form.
TEST(InflectionModule, OtherWords) {
  TestOwner owner;
  auto other = MakeModule<TOdmianaPolskiInne>(&owner, 13, 0);
  ASSERT_TRUE(other->PrepareForms("w", "91", "w"));
  EXPECT_EQ(other->FormByName("przyimek"), "w");
  EXPECT_EQ(other->PartOfSpeech, 22);
  ASSERT_TRUE(other->PrepareForms("abc2", "9", "abc2"));
  EXPECT_EQ(other->FormByName("przyslowek"), "abc");
  ASSERT_TRUE(other->PrepareForms("xyz", "7", "xyz"));
  EXPECT_TRUE(other->ExportSlots[0].Empty());
  EXPECT_FALSE(other->PrepareForms("xyz", "798", "xyz"));
}

TEST(InflectionModule, ExportWritesReferenceLines) {
  TestOwner owner;
  std::vector<std::string> lines, log;
  owner.ExportList = &lines;
  owner.MessageLog = &log;
  auto adj = MakeModule<TOdmianaPolskiPrzymiotnik>(&owner, 2, 0);
  ASSERT_TRUE(adj->Run("ten", "8", "ten", "", "", 0));
  // Every exported form once, each with the marker of its syncretism record.
  EXPECT_FALSE(lines.empty());
  for (const std::string& l : lines) {
    SCOPED_TRACE(l);
    EXPECT_NE(l.find('\\'), std::string::npos);
    EXPECT_NE(l.find("ten"), std::string::npos);
  }
  const auto has = [&](std::string_view line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  };
  // A line is the form, one backslash, a marker character and the lemma: "tego", "\", "T", "ten".
  EXPECT_TRUE(has("tego\\Tten"));
  EXPECT_TRUE(has("ci\\[ten"));
}

}  // namespace
}  // namespace zendra
