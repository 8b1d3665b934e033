/*
 * Tests the noun module directly, from the normalising of dictionary codes to whole paradigms and
 * derived words. GetForm returns one form and falls back to the lemma, while PrepareForms
 * generates a table whose variants, weights and flags are then read through Form, Weight and
 * SingularOnly. That table belongs to the entry handled last, so each read has to follow the call
 * for its own entry. The remaining tests cover foreign names, feminine counterparts, damaged codes
 * and entries of several words.
 */
#include "generation/polish_noun.h"

#include <gtest/gtest.h>

#include "foundation/text_literal.h"
#include "generation/polish_inflection.h"

namespace zendra {
namespace {

// Lies in the unnamed namespace, so it does not clash with a type of the same name in another test
// file.
struct TestOwner : TBaseOdmiana {
  bool InflectEntry(std::string_view, std::string_view, std::string_view, int) override {
    return false;
  }
};

class NounTest : public ::testing::Test {
 protected:
  TestOwner owner;
  // Built from the address of owner, which therefore has to be declared before it.
  std::unique_ptr<TOdmianaPolskiRzeczownik> noun = MakeModule<TOdmianaPolskiRzeczownik>(&owner, 0, 0);

  // Asks the same module that the tests prepare directly, so a call for another entry replaces the
  // table they were reading.
  std::string Get(std::string_view lemma, std::string_view code, int c, int n) {
    std::string r;
    noun->GetForm(lemma, code, c, n, r);
    return r;
  }
};

// The first digit moves up by one from 2 on, because 10 takes the place of class 2: 107 becomes
// 27, 2 becomes 3 and 47 becomes 57. Plural-only codes starting with 488 go to class 6 and keep
// their rest, so 4885 becomes 685. Different codes can meet in one result, as 32 and 37 both give
// 47. A letter after the digit is dropped, and an empty code stays empty.
TEST_F(NounTest, NormalizesDictionaryCodes) {
  const struct {
    const char* code;
    const char* expected;
  } rows[] = {{"0", "0"},     {"1x", "1"},   {"10", "2"},   {"101", "21"}, {"2", "3"},
              {"3", "4"},     {"32", "47"},  {"33", "48"},  {"47", "57"},  {"4885", "685"},
              {"48", "58"},   {"49", "59"},  {"107", "27"}, {"", ""},
              // neuter codes stay neuter: only plural-only codes map to 5 and 6
              {"37", "47"},   {"38", "48"},  {"39", "49"},  {"3941", "4941"}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.code);
    EXPECT_EQ(TOdmianaPolskiRzeczownik::NormalizeCode(r.code), r.expected);
  }
}

// The digits after the class steer the genitive and the stem. "dom" with 1 gives "doma", but 11
// selects -u and gives "domu". In 118 the 8 also turns ó into o, so "stół" gives "stołu", and the
// 7 of 17 and 107 drops the e of "koniec" and "pies". The accusative follows the class: the
// inanimate "dom" keeps its nominative, while the animate "pies" takes the genitive "psa".
TEST_F(NounTest, MasculineParadigms) {
  const struct {
    std::string_view lemma, code;
    int c, n;
    std::string_view expected;
  } rows[] = {
      {"ojciec", "0", 2, 1, "ojca"},
      {"koniec", "17", 2, 1, "końca"_cp1250},
      {"koniec", "17", 4, 1, "koniec"},
      {"koniec", "17", 1, 2, "końce"_cp1250},
      {"koniec", "17", 2, 2, "końców"_cp1250},
      {"stół"_cp1250, "118", 2, 1, "stołu"_cp1250},
      {"dom", "11", 2, 1, "domu"},
      {"dom", "11", 6, 1, "domu"},
      {"dom", "11", 4, 1, "dom"},
      {"dom", "1", 2, 1, "doma"},
      {"pies", "107", 2, 1, "psa"},
      {"pies", "107", 3, 1, "psu"},
      {"pies", "107", 4, 1, "psa"},
      {"hrabia", "0", 2, 1, "hrabiego"},
      {"hrabia", "0", 1, 2, "hrabiowie"},
      {"hrabia", "0", 2, 2, "hrabiów"_cp1250},
      {"poeta", "0", 2, 1, "poety"},
      {"poeta", "0", 3, 1, "poecie"},
      {"poeta", "0", 4, 1, "poetę"_cp1250},
      {"poeta", "0", 5, 1, "poetą"_cp1250},
      {"poeta", "0", 7, 1, "poeto"},
      {"poeta", "0", 1, 2, "poeci"},
      {"kot", "10", 5, 1, "kotem"},
      {"kot", "10", 6, 1, "kocie"},
      {"kot", "10", 1, 2, "koty"},
      {"kot", "10", 5, 2, "kotami"},
      {"kot", "10", 6, 2, "kotach"},
      {"kot", "10", 7, 2, "koty"},  // plural vocative is the nominative
      {"człowiek"_cp1250, "0", 1, 2, "ludzie"},
      {"człowiek"_cp1250, "0", 5, 2, "ludźmi"_cp1250},
      {"Noe", "05", 2, 2, "Noego"},  // singular-only: any number gives the singular
      {"Noe", "0", 2, 1, "Noe"},     // -e without sub-class 5 is indeclinable
      {"atu", "1", 5, 1, "atu"},    // indeclinable
      // Adjectives used as nouns: the adjective's masculine-personal plural.
      {"fizyczny", "0", 1, 2, "fizyczni"},
      {"straszny", "0", 1, 2, "straszni"},
      {"oskarżony"_cp1250, "0", 1, 2, "oskarżeni"_cp1250},
      {"uczony", "0", 1, 2, "uczeni"},
      {"rozwiedziony", "0", 1, 2, "rozwiedzeni"},
      {"czerwony", "0", 1, 2, "czerwoni"},
      {"zielony", "0", 1, 2, "zieloni"},
      {"chory", "0", 1, 2, "chorzy"},
      {"bliski", "0", 1, 2, "bliscy"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(std::string(r.lemma) + " *" + std::string(r.code) + " " + std::to_string(r.c) +
                 "/" + std::to_string(r.n));
    EXPECT_EQ(Get(r.lemma, r.code, r.c, r.n), std::string(r.expected));
  }
}

TEST_F(NounTest, VariantsAndWeights) {
  // Stops the test when no table was built, since the reads below would then say nothing about
  // this entry.
  ASSERT_TRUE(noun->PrepareForms("hrabia", "0", "hrabia"));
  EXPECT_EQ(noun->Form(TOdmianaPolskiRzeczownik::gen, 0, 2), "hrabi");
  EXPECT_EQ(noun->Form(TOdmianaPolskiRzeczownik::acc, 0, 2), std::string("hrabię"_cp1250));
  // A "33" code puts the -owie plural first and the -y plural second, dispreferred.
  ASSERT_TRUE(noun->PrepareForms("profesor", "033", "profesor"));
  EXPECT_EQ(noun->Form(TOdmianaPolskiRzeczownik::pnom, 0, 1), "profesorowie");
  EXPECT_EQ(noun->Form(TOdmianaPolskiRzeczownik::pnom, 0, 2), "profesory");
  // Twenty is also the weight expected elsewhere for an archaic genitive plural, against 50 for an
  // ordinary form.
  EXPECT_EQ(noun->Weight(TOdmianaPolskiRzeczownik::pnom, 0, 2), 20);
}

// Compares the variants as one string, so a missing form, an extra one or a changed order fails
// the row.
TEST_F(NounTest, GenitivePluralVariants) {
  const struct {
    std::string_view lemma, code, expected;  // every variant, '|' between
  } rows[] = {
      // After a soft consonant -i alone.
      {"koń"_cp1250, "10", "koni"},
      {"gość"_cp1250, "0", "gości"_cp1250},
      {"liść"_cp1250, "1", "liści"_cp1250},
      {"karp", "106", "karpi"},
      // After l and j both endings.
      {"acetal", "11", "acetali|acetalów"_cp1250},
      {"kraj", "1", "krai|krajów"_cp1250},
      {"arkusz", "1", "arkuszy|arkuszów"_cp1250},
      {"Amerykanin", "0", "Amerykanów|Amerykan"_cp1250},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(std::string(r.lemma) + " *" + std::string(r.code));
    ASSERT_TRUE(noun->PrepareForms(r.lemma, r.code, r.lemma));
    std::string all;
    // Variants count from 1, and empty ones are skipped. For "acetal" the first two are filled and
    // join to "acetali|acetalów", with the separator added only once something stands before it.
    for (int v = 1; v <= kFormVariants; ++v) {
      const std::string& f = noun->Form(TOdmianaPolskiRzeczownik::pgen, 0, v);
      if (!f.empty()) all += (all.empty() ? "" : "|") + f;
    }
    EXPECT_EQ(all, std::string(r.expected));
  }
}

// The flag describes the entry prepared last, so it is read before the next PrepareForms replaces
// it.
TEST_F(NounTest, SingularOnlyNouns) {
  // The apostrophe genitive of an adjectival foreign name leaves no plural.
  ASSERT_TRUE(noun->PrepareForms("Kennedy", "06", "Kennedy"));
  EXPECT_EQ(noun->Form(TOdmianaPolskiRzeczownik::gen, 0, 1), "Kennedy'ego");
  EXPECT_TRUE(noun->SingularOnly);
  ASSERT_TRUE(noun->PrepareForms("Fredro", "0", "Fredro"));
  // A masculine name in -o takes feminine endings here, as "Fredro" does in "Fredry". "Kowalenko"
  // below follows the same pattern but keeps its lemma in the vocative.
  EXPECT_EQ(noun->Form(TOdmianaPolskiRzeczownik::gen, 0, 1), "Fredry");
  EXPECT_TRUE(noun->SingularOnly);
  // Slot 8 is the nominative plural, the first plural slot, and it must stay undefined for a
  // singular-only name. The cast gives the slot id the type the set is asked with.
  EXPECT_FALSE(noun->DefinedSlots[0].Contains(static_cast<unsigned char>(8)));
  ASSERT_TRUE(noun->PrepareForms("Kowalenko", "0", "Kowalenko"));
  EXPECT_TRUE(noun->SingularOnly);
  EXPECT_EQ(Get("Kowalenko", "0", 2, 1), "Kowalenki");
  EXPECT_EQ(Get("Kowalenko", "0", 5, 1), std::string("Kowalenką"_cp1250));
  EXPECT_EQ(Get("Kowalenko", "0", 7, 1), "Kowalenko");
}

TEST_F(NounTest, FixedWords) {
  ASSERT_TRUE(noun->PrepareForms("Rzeczpospolita", "2", "Rzeczpospolita"));
  // The first variant declines both halves of the compound and the second only the last half.
  EXPECT_EQ(noun->Form(TOdmianaPolskiRzeczownik::ins, 0, 1), std::string("Rzecząpospolitą"_cp1250));
  EXPECT_EQ(noun->Form(TOdmianaPolskiRzeczownik::ins, 0, 2), std::string("Rzeczpospolitą"_cp1250));
  ASSERT_TRUE(noun->PrepareForms("Białystok"_cp1250, "1", "Białystok"_cp1250));
  EXPECT_TRUE(noun->SingularOnly);
  // The request names the plural, but the name has only a singular, so the singular locative
  // answers. Both halves change: "Biały" becomes "Białym" and "stok" becomes "stoku".
  EXPECT_EQ(Get("Białystok"_cp1250, "1", 6, 2), std::string("Białymstoku"_cp1250));
}

// These words carry no dictionary code, so the ending and the gender must decide. The silent e of
// "Blake" takes an apostrophe before the ending, "Monika" changes k to c in the dative, and
// "Clark" takes -iem after its k. "Toto" stays as it is, and case 0 returns the word unchanged.
TEST_F(NounTest, ForeignWords) {
  const struct {
    std::string_view word;
    int gender, c;
    std::string_view expected;
  } rows[] = {
      {"Disney", 0, 2, "Disneya"}, {"Kennedy", 0, 5, "Kennedym"}, {"Blake", 0, 2, "Blake'a"},
      {"Monika", 3, 4, "Monikę"_cp1250}, {"Monika", 3, 3, "Monice"}, {"Maria", 3, 3, "Marii"},
      {"Bush", 0, 6, "Bushu"}, {"Tom", 0, 6, "Tomie"}, {"Ford", 0, 6, "Fordzie"},
      {"Clark", 0, 5, "Clarkiem"}, {"Toto", 0, 2, "Toto"}, {"Disney", 0, 0, "Disney"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(std::string(r.word));
    std::string res;
    noun->DeclineForeign(r.word, r.gender, r.c, res);
    EXPECT_EQ(res, std::string(r.expected));
  }
}

// FormByName finds a derived form by the name of its slot and gives the first variant, so the
// second diminutive "domik" has to be read with Form. A slot without a form gives an empty string,
// as the feminine of the inanimate "dom" does. The name does not fix the ending: "owy" of "Kraków"
// is "Krakowski".
TEST_F(NounTest, DerivedWords) {
  ASSERT_TRUE(noun->PrepareForms("dom", "11", "dom"));
  EXPECT_EQ(noun->FormByName("owy"), "domowy");
  EXPECT_EQ(noun->FormByName("zdrob"), "domek");
  EXPECT_EQ(noun->Form(TOdmianaPolskiRzeczownik::zdrob, 0, 2), "domik");
  EXPECT_EQ(noun->FormByName("femin"), "");
  ASSERT_TRUE(noun->PrepareForms("kot", "10", "kot"));
  EXPECT_EQ(noun->FormByName("femin"), "kotka");
  ASSERT_TRUE(noun->PrepareForms("Kraków"_cp1250, "11", "Kraków"_cp1250));
  EXPECT_EQ(noun->FormByName("owy"), "Krakowski");
}

TEST_F(NounTest, TheFeminineOfANationalityOrAPersonNoun) {
  const struct {
    std::string_view man, code, woman;
  } rows[] = {
      {"Niemiec", "027", "Niemka"},       {"Polak", "0", "Polka"},
      {"Anglik", "02", "Angielka"},       {"Hiszpan", "0", "Hiszpanka"},
      {"Irlandczyk", "02", "Irlandka"},   {"Japończyk"_cp1250, "02", "Japonka"},
      {"Amerykanin", "0", "Amerykanka"},  {"Włoch"_cp1250, "0", "Włoszka"_cp1250},
      {"Ukrainiec", "0", "Ukrainka"},     {"Francuz", "02", "Francuzka"},
      {"nauczyciel", "0", "nauczycielka"}, {"pan", "03", "pani"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(std::string(r.man));
    std::string res;
    // Runs on the same module that Get uses next, so forms left over from the feminine would show
    // in that answer.
    noun->GetFeminine(r.man, r.code, res);
    EXPECT_EQ(res, std::string(r.woman));
    // The single forms asked after it are the entry's own.
    EXPECT_EQ(Get(r.man, r.code, 1, 1), std::string(r.man));
  }
  std::string res;
  // Takes the whole entry with star and code, where GetFeminine wants the lemma and the code
  // apart.
  FeminineOfNoun("Niemiec *027", res);
  EXPECT_EQ(res, "Niemka");
  // res still holds "Niemka" from the call before, so the empty result shows that the output is
  // cleared when there is no feminine.
  FeminineOfNoun("dom *11", res);
  EXPECT_EQ(res, "");
}

// A code that starts with a letter is rejected, although a letter after the first digit is merely
// dropped. PrepareForms reports the failure by returning false, and GetForm then answers with the
// lemma, as it also does for an empty code and for the class 9.
TEST_F(NounTest, DamagedCodeFailsWithoutRaising) {
  EXPECT_FALSE(noun->PrepareForms("dom", "x1", "dom"));
  EXPECT_EQ(Get("dom", "x1", 2, 1), "dom");
  EXPECT_EQ(Get("dom", "", 2, 1), "dom");
  EXPECT_EQ(Get("dom", "9", 2, 1), "dom");
}

// The marker '<' stands before the digits, and the 11 after it still selects the -u genitive of
// "dom".
TEST_F(NounTest, MultiWordEntries) {
  // An adjective before the noun agrees with it.
  EXPECT_EQ(Get("biały dom"_cp1250, "<11", 2, 1), std::string("białego domu"_cp1250));
  // Without a marker the words before the noun stay as they are.
  EXPECT_EQ(Get("pan dom", "11", 2, 1), "pan domu");
}

}  // namespace
}  // namespace zendra
