/*
 * Checks the forms that the noun module generates for feminine, neuter and plural-only entries,
 * and the word lists its rules read. Each row goes through Check, which has GetForm generate the
 * paradigm and then reads the wanted slot from the table left behind. The rows of a test share one
 * module, so they also show that nothing of one entry stays behind in the next. The list tests
 * need no module and look at the rule strings directly.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/string_toolkit.h"
#include "foundation/text_literal.h"
#include "generation/polish_noun.h"
#include "generation/polish_noun_feminine_rules.h"

namespace zendra {
namespace {

using N = TOdmianaPolskiRzeczownik;

// Returns false for every entry, so an expected form cannot have come from the owner's
// InflectEntry.
struct TestOwner : TBaseOdmiana {
  bool InflectEntry(std::string_view, std::string_view, std::string_view, int) override {
    return false;
  }
};

// One expected form: the entry (lemma, dictionary code), a slot id, a variant
// and the form; an empty form means the slot must stay empty.
struct Row {
  // The code is written without the star that separates it from the lemma in a full dictionary
  // entry.
  std::string_view lemma, code;
  // Slots 1 to 7 are the singular cases and 8 to 13 the plural cases from nominative to locative.
  // Higher ids hold other forms. Variants count from 1.
  int slot, variant;
  std::string_view expected;
};

// The framework builds a new fixture for each test, so a module's table lasts for one test and is
// shared by all its rows.
class NounParadigmTest : public ::testing::Test {
 protected:
  TestOwner owner;
  // Must stay below owner: members are built in order and destroyed in reverse, so the owner
  // exists before its address is passed here and outlives the module.
  std::unique_ptr<N> noun = MakeModule<N>(&owner, 0, 0);

  // Case slots in variant 1 go through GetForm; the rest is read from the
  // table that the same generation left behind.
  void Check(const Row& r) {
    SCOPED_TRACE(std::string(r.lemma) + " *" + std::string(r.code) + " slot " +
                 std::to_string(r.slot) + "/" + std::to_string(r.variant));
    std::string res;
    // Turns the slot back into a case and a number. Slot 9 gives case 9 - 7 = 2 and number 2, the
    // genitive plural.
    const int c = r.slot <= 7 ? r.slot : r.slot - 7;
    const int n = r.slot <= 7 ? 1 : 2;
    // This call has to come first, because it generates the table that Form reads below. A slot
    // above 13 has no case and number of its own, so the nominative singular is requested just to
    // get the table built.
    noun->GetForm(r.lemma, r.code, r.slot <= 13 ? c : 1, r.slot <= 13 ? n : 1, res);
    EXPECT_EQ(noun->Form(r.slot, 0, r.variant), std::string(r.expected));
    // GetForm answers with the first variant, so rows for later variants are compared with the
    // table alone.
    if (r.variant == 1 && r.slot <= 13) {
      // An empty slot makes GetForm fall back to the lemma. For "nożyce" with code 491 the
      // genitive plural slot is empty and the answer is "nożyce".
      EXPECT_EQ(res, r.expected.empty() ? std::string(r.lemma) : std::string(r.expected));
    }
  }
  // The checks are non-fatal, so a failing row is reported with its trace and the remaining rows
  // still run.
  void CheckAll(std::initializer_list<Row> rows) {
    for (const Row& r : rows) Check(r);
  }
};

// The first digit 2 marks the feminine, and the digits after it change the paradigm. "woda" gives
// "wod" with code 2 but "wód" with 28, and "linia" gives "liń" with 2 but "linii" with 24, which
// also fills the archaic slot with "linij". Where a case has several forms their order matters:
// "ręka" has "ręce" as its first locative and "ręku" as its second.
TEST_F(NounParadigmTest, Feminine) {
  CheckAll({
      // Mobile e and vowel alternation in the genitive plural.
      {"igła"_cp1250, "2", N::gen, 1, "igły"_cp1250},
      {"igła"_cp1250, "2", N::pgen, 1, "igieł"_cp1250},
      {"wojna", "2", N::pgen, 1, "wojen"},
      {"droga", "2", N::dat, 1, "drodze"},
      {"droga", "2", N::pgen, 1, "dróg"_cp1250},
      {"woda", "28", N::pgen, 1, "wód"_cp1250},
      {"woda", "2", N::pgen, 1, "wod"},
      // ręka and its exceptions.
      {"ręka"_cp1250, "2", N::gen, 1, "ręki"_cp1250},
      {"ręka"_cp1250, "2", N::dat, 1, "ręce"_cp1250},
      {"ręka"_cp1250, "2", N::acc, 1, "rękę"_cp1250},
      {"ręka"_cp1250, "2", N::ins, 1, "ręką"_cp1250},
      {"ręka"_cp1250, "2", N::loc, 1, "ręce"_cp1250},
      {"ręka"_cp1250, "2", N::loc, 2, "ręku"_cp1250},
      {"ręka"_cp1250, "2", N::voc, 1, "ręko"_cp1250},
      {"ręka"_cp1250, "2", N::pnom, 1, "ręce"_cp1250},
      {"ręka"_cp1250, "2", N::pgen, 1, "rąk"_cp1250},
      {"ręka"_cp1250, "2", N::pdat, 1, "rękom"_cp1250},
      {"ręka"_cp1250, "2", N::pacc, 1, "ręce"_cp1250},
      {"ręka"_cp1250, "2", N::pins, 1, "rękami"_cp1250},
      {"ręka"_cp1250, "2", N::pins, 2, "rękoma"_cp1250},
      {"ręka"_cp1250, "2", N::ploc, 1, "rękach"_cp1250},
      // Soft stems in -ia.
      {"ziemia", "2", N::gen, 1, "ziemi"},
      {"ziemia", "2", N::pnom, 1, "ziemie"},
      {"linia", "2", N::gen, 1, "linii"},
      {"linia", "2", N::pgen, 1, "liń"_cp1250},
      {"linia", "2", N::pgen_arch, 1, ""},
      {"linia", "24", N::pgen, 1, "linii"},
      {"linia", "24", N::pgen_arch, 1, "linij"},
      // Three datives, copied to the locative.
      {"wataha", "2", N::dat, 1, "wataże"_cp1250},
      {"wataha", "2", N::dat, 2, "watadze"},
      {"wataha", "2", N::dat, 3, "watasze"},
      {"wataha", "2", N::loc, 3, "watasze"},
      {"gwiazda", "2", N::dat, 1, "gwieździe"_cp1250},
      // Consonant stems build on the genitive.
      {"kość"_cp1250, "2", N::gen, 1, "kości"_cp1250},
      {"kość"_cp1250, "2", N::dat, 1, "kości"_cp1250},
      {"kość"_cp1250, "2", N::acc, 1, "kość"_cp1250},
      {"kość"_cp1250, "2", N::ins, 1, "kością"_cp1250},
      {"kość"_cp1250, "2", N::voc, 1, "kości"_cp1250},
      {"kość"_cp1250, "2", N::pnom, 1, "kości"_cp1250},
      {"kość"_cp1250, "2", N::pgen, 1, "kości"_cp1250},
      {"kość"_cp1250, "2", N::pdat, 1, "kościom"_cp1250},
      {"kość"_cp1250, "2", N::pins, 1, "kośćmi"_cp1250},
      {"noc", "2", N::pnom, 1, "noce"},
      {"noc", "2", N::pins, 1, "nocami"},
      {"pani", "2", N::acc, 1, "panią"_cp1250},
      {"pani", "2", N::voc, 1, "pani"},
      {"pani", "2", N::pgen, 1, "pań"_cp1250},
      {"pani", "2", N::pins, 1, "paniami"},
      {"żołądź"_cp1250, "2", N::gen, 1, "żołędzi"_cp1250},
      {"żołądź"_cp1250, "2", N::gen, 2, "żołędzia"_cp1250},
      {"żołądź"_cp1250, "2", N::acc, 2, "żołędzia"_cp1250},
      // Adjectival declension (digit 5).
      {"księgowa"_cp1250, "25", N::gen, 1, "księgowej"_cp1250},
      {"księgowa"_cp1250, "25", N::acc, 1, "księgową"_cp1250},
      {"księgowa"_cp1250, "25", N::voc, 1, "księgowa"_cp1250},
      {"księgowa"_cp1250, "25", N::pnom, 1, "księgowe"_cp1250},
      {"księgowa"_cp1250, "25", N::pgen, 1, "księgowych"_cp1250},
      {"księgowa"_cp1250, "25", N::pins, 1, "księgowymi"_cp1250},
      // Indeclinable by ending or by sub-class 9; the 394x codes still name a genitive.
      {"Marie", "2", N::gen, 1, "Marie"},
      {"Marie", "2", N::pgen, 1, "Marie"},
      {"kawa", "29", N::dat, 1, "kawa"},
      {"kawę"_cp1250, "2941", N::gen, 1, "kawy"},
      {"kawę"_cp1250, "2941", N::dat, 1, "kawę"_cp1250},
  });
}

// The first digit 3 marks the neuter. A following 5 selects the adjectival endings, so "Zakopane"
// with 35 has the genitive "Zakopanego" and the plural "Zakopanych". Irregular plurals come before
// the regular ones: "oko" has "oczy" as variant 1 and "oka" as variant 2. "banjo" keeps its lemma
// in the tested cases, and "muzeum" changes only in the plural.
TEST_F(NounParadigmTest, Neuter) {
  CheckAll({
      {"okno", "3", N::gen, 1, "okna"},
      {"okno", "3", N::loc, 1, "oknie"},
      {"okno", "3", N::pgen, 1, "okien"},
      {"okno", "3", N::pins, 1, "oknami"},
      {"morze", "3", N::loc, 1, "morzu"},
      {"morze", "3", N::pgen, 1, "mórz"_cp1250},
      {"imię"_cp1250, "3", N::gen, 1, "imienia"},
      {"imię"_cp1250, "3", N::dat, 1, "imieniu"},
      {"imię"_cp1250, "3", N::ins, 1, "imieniem"},
      {"imię"_cp1250, "3", N::pnom, 1, "imiona"},
      {"imię"_cp1250, "3", N::pgen, 1, "imion"},
      {"zwierzę"_cp1250, "3", N::gen, 1, "zwierzęcia"_cp1250},
      {"zwierzę"_cp1250, "3", N::pnom, 1, "zwierzęta"_cp1250},
      {"zwierzę"_cp1250, "3", N::pgen, 1, "zwierząt"_cp1250},
      {"Zakopane", "3", N::ins, 1, "Zakopanem"},
      {"Zakopane", "35", N::gen, 1, "Zakopanego"},
      {"Zakopane", "35", N::loc, 1, "Zakopanem"},
      {"Zakopane", "35", N::pgen, 1, "Zakopanych"},
      {"Zakopane", "35", N::pdat, 1, "Zakopanym"},
      {"banjo", "3", N::gen, 1, "banjo"},
      {"banjo", "3", N::pins, 1, "banjo"},
      {"muzeum", "3", N::ins, 1, "muzeum"},
      {"muzeum", "3", N::pnom, 1, "muzea"},
      {"muzeum", "3", N::pgen, 1, "muzeów"_cp1250},
      {"oko", "3", N::pnom, 1, "oczy"},
      {"oko", "3", N::pnom, 2, "oka"},
      {"oko", "3", N::pgen, 1, "oczu"},
      {"oko", "3", N::pgen, 2, "ok"},
      {"oko", "3", N::pins, 1, "oczyma"},
      {"oko", "3", N::pins, 2, "oczami"},
      {"dziecko", "3", N::loc, 1, "dziecku"},
      {"dziecko", "3", N::pdat, 1, "dzieciom"},
      {"dziecko", "3", N::pins, 1, "dziećmi"_cp1250},
      {"miasto", "3", N::loc, 1, "mieście"_cp1250},
      {"słowo"_cp1250, "3", N::pgen, 1, "słów"_cp1250},
      {"jabłko"_cp1250, "3", N::pgen, 1, "jabłek"_cp1250},
      {"mieszkanie", "3", N::loc, 1, "mieszkaniu"},
      {"mieszkanie", "3", N::pgen, 1, "mieszkań"_cp1250},
      {"narzędzie"_cp1250, "34", N::pgen, 1, "narzędzi"_cp1250},
      // neuter codes 37-39 stay neuter; 39 is the indeclinable sub-class
      {"kakao", "39", N::gen, 1, "kakao"},
      {"kakao", "39", N::pins, 1, "kakao"},
      {"żarno"_cp1250, "37", N::gen, 1, "żarna"_cp1250},
      {"żarno"_cp1250, "37", N::pgen, 1, "żaren"_cp1250},
  });
}

// The lemma of a code starting with 4 is itself the nominative plural, so these rows read plural
// slots only. With 471 "sanki" gains an e and gives "sanek", with 472 "skrzypce" gives
// "skrzypiec", and with 475 the o of "wrota" becomes ó in "wrót". Code 49 leaves "nożyczki"
// unchanged, yet 491 still declines "nożyce" in the dative. Without a personal code the accusative
// equals the nominative, as in "okulary".
TEST_F(NounParadigmTest, PluralOnly) {
  CheckAll({
      {"Państwo"_cp1250, "488", N::pnom, 1, "Państwo"_cp1250},
      {"Państwo"_cp1250, "488", N::pgen, 1, "Państwa"_cp1250},
      {"Państwo"_cp1250, "488", N::pdat, 1, "Państwu"_cp1250},
      {"Państwo"_cp1250, "488", N::pacc, 1, "Państwa"_cp1250},
      {"Państwo"_cp1250, "488", N::pins, 1, "Państwem"_cp1250},
      {"Państwo"_cp1250, "488", N::ploc, 1, "Państwie"_cp1250},
      {"Prusy", "47", N::pgen, 1, "Prus"},
      {"Prusy", "47", N::ploc, 1, "Prusach"},
      {"Prusy", "47", N::ploc, 2, "Prusiech"},
      // The code's third digit edits the genitive plural.
      {"sanki", "471", N::pgen, 1, "sanek"},
      {"sanki", "471", N::pdat, 1, "sankom"},
      {"skrzypce", "472", N::pgen, 1, "skrzypiec"},
      {"wrota", "475", N::pgen, 1, "wrót"_cp1250},
      {"drzwi", "481", N::pgen, 1, "drzwi"},
      {"okulary", "48", N::pgen, 1, "okularów"_cp1250},
      {"okulary", "48", N::pacc, 1, "okulary"},
      {"spodnie", "4810", N::pgen, 1, "spodni"},
      {"ręce"_cp1250, "48", N::pgen, 1, "rąk"_cp1250},
      {"ręce"_cp1250, "48", N::pdat, 1, "rękom"_cp1250},
      {"nożyczki", "49", N::pdat, 1, "nożyczki"},
      // Personal (class 6): accusative = genitive.
      {"Amerykanie", "4889", N::pgen, 1, "Amerykanów"_cp1250},
      {"Amerykanie", "4889", N::pacc, 1, "Amerykanów"_cp1250},
      {"Amerykanie", "4889", N::pdat, 1, "Amerykanom"},
      {"Włosi"_cp1250, "4889", N::pgen, 1, "Włochów"_cp1250},
      {"Włosi"_cp1250, "4889", N::pins, 1, "Włochami"_cp1250},
      // A code rest not starting with 7 or 8 names no genitive plural.
      {"nożyce"_cp1250, "491", N::pgen, 1, ""},
      {"nożyce"_cp1250, "491", N::pdat, 1, "nożycom"_cp1250},
      // No stem rule matches: no bare endings instead of forms.
      {"Himalaj", "48", N::pgen, 1, ""},
      {"Himalaj", "48", N::pdat, 1, ""},
      {"Himalaj", "48", N::pins, 1, ""},
      {"Himalaj", "48", N::ploc, 1, ""},
      {"Himalaj", "48", N::pnom, 1, "Himalaj"},
  });
}

// The closing 97 asks for adjective endings, but the lemma must also look like an adjective, which
// "Niemcy" does not. Code 4897 is not personal, so the accusative "zielone" equals the nominative,
// while 48897 is personal and "starszych" serves as genitive and accusative. The softened plural
// stem has to be undone before an ending is added: "polscy" goes back to "polsk" and gives
// "polskich", and "starsi" goes back to "starsz".
TEST_F(NounParadigmTest, AdjectivalPluralOnly) {
  CheckAll({
      {"zielone", "4897", N::pgen, 1, "zielonych"},
      {"zielone", "4897", N::pacc, 1, "zielone"},
      {"zielone", "4897", N::pins, 1, "zielonymi"},
      {"starsi", "48897", N::pgen, 1, "starszych"},
      {"starsi", "48897", N::pdat, 1, "starszym"},
      {"starsi", "48897", N::pacc, 1, "starszych"},
      {"uczeni", "48897", N::ploc, 1, "uczonych"},
      {"źli"_cp1250, "48897", N::pgen, 1, "złych"_cp1250},
      {"polscy", "48897", N::pgen, 1, "polskich"},
      {"polscy", "48897", N::pdat, 1, "polskim"},
      {"polscy", "48897", N::pins, 1, "polskimi"},
      // Not adjectival in shape: the ordinary plural-only paradigm.
      {"Niemcy", "4897", N::pgen, 1, "Niemiec"},
      {"Niemcy", "4897", N::ploc, 1, "Niemczech"},
  });
}

// Both requests pass number 1 and still expect a plural form, because these entries have no
// singular to offer.
TEST_F(NounParadigmTest, PluralOnlyNounsAnswerThePluralForEitherNumber) {
  std::string res;
  noun->GetForm("Państwo"_cp1250, "488", 5, 1, res);
  EXPECT_EQ(res, std::string("Państwem"_cp1250));
  noun->GetForm("starsi", "48897", 2, 1, res);
  EXPECT_EQ(res, "starszych");
  // Reads the table left by the request for "starsi". The singular genitive is not defined there,
  // so "starszych" came from the plural slot and not from a filled singular one.
  EXPECT_FALSE(noun->DefinedSlots[0].Contains(static_cast<unsigned char>(N::gen)));
}

// Both genitives stay in the table, each in its own slot, and the weight ranks them: 20 for
// "linij" against 50 for the ordinary "linii".
TEST_F(NounParadigmTest, ArchaicGenitivePluralIsDispreferred) {
  std::string res;
  // Called for the table it leaves; the answer in res is not compared here.
  noun->GetForm("linia", "24", 2, 2, res);
  EXPECT_EQ(noun->Form(N::pgen_arch, 0, 1), "linij");
  EXPECT_EQ(noun->Weight(N::pgen_arch, 0, 1), 20);
  EXPECT_EQ(noun->Weight(N::pgen, 0, 1), 50);
}

// Item counts of the transcribed lists (repeated items kept) and a few of
// their items.
TEST(NounParadigmRules, TranscribedLists) {
  using namespace noun_feminine_rules;
  // Each item of a tag list opens with one '<', so counting that character counts the items.
  auto tags = [](std::string_view s) { return std::count(s.begin(), s.end(), '<'); };
  // Items are separated by commas, so a list of 25 pairs has 24 commas and the result is one more
  // than their number. An empty string would therefore count as 1.
  auto rules = [](std::string_view s) { return std::count(s.begin(), s.end(), ',') + 1; };
  // The totals catch an item that was lost or doubled while editing. Whoever adds or removes an
  // item on purpose has to change its number here as well.
  EXPECT_EQ(tags(kGenitiveIaIWords), 34);
  EXPECT_EQ(tags(kDativeAEWords), 9);  // wiara twice
  EXPECT_EQ(tags(kVocativeUWords), 23);  // babunia twice
  EXPECT_EQ(tags(kGenitivePluralVowelWords), 32);
  EXPECT_EQ(tags(kGenitivePluralMobileEWords), 38);
  EXPECT_EQ(tags(kNeuterMobileEWords), 35);
  EXPECT_EQ(rules(kGenitivePluralPairs), 25);
  EXPECT_EQ(rules(kGenitivePluralPairs2), 10);
  EXPECT_EQ(rules(kDativeRules), 21);
  EXPECT_EQ(rules(kNeuterGenitivePluralPairs), 19);
  EXPECT_EQ(rules(kPluralOnlyGenitivePairs), 13);
  EXPECT_EQ(rules(kPluralOnlyPersonalStemRules), 16);

  // Three lookups by whole word, two of them with Polish letters, which are found only if the
  // lists and the words use the same code page.
  EXPECT_TRUE(IsInTagList("strzygonia", kGenitiveIaIWords));
  EXPECT_TRUE(IsInTagList("żartownisia"_cp1250, kVocativeUWords));
  EXPECT_TRUE(IsInTagList("jagła"_cp1250, kGenitivePluralMobileEWords));
  std::string v;
  // Stops the test on a miss, since v is meaningful only after a hit.
  ASSERT_TRUE(FindKeyValue("carówna"_cp1250, kGenitivePluralPairs, v));
  EXPECT_EQ(v, "carewien");
  ASSERT_TRUE(FindKeyValue("Wszechniemcy", kPluralOnlyLocativePairs, v));
  EXPECT_EQ(v, "Wszechniemczech");
}

}  // namespace
}  // namespace zendra
