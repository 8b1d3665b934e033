/*
 * Sends requests to InflectPolish and compares the answers, in the engine's code page, with
 * recorded forms. Most tests fill a Request and pass it through Inflect, while the smaller helper
 * functions are called directly. The requests share one inflection facade that keeps the table of
 * the entry it worked on, so several tests look at what an earlier request, another thread or a
 * lock already held does to an answer. The last test covers the choice of a noun form by count.
 */
#include "generation/polish_inflection.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "foundation/text_literal.h"
#include "generation/form_for_count.h"

namespace zendra {
namespace {

// Makes an owned string of the view, so that both sides of a comparison are std::string.
std::string S(std::string_view v) { return std::string(v); }

// Holds the arguments of one InflectPolish call. A row names only what differs from the defaults,
// which ask for case 1, number 1, gender 1 and person 3. The designated initializers must follow
// the order of declaration here, so moving a field breaks rows that name it.
struct Request {
  std::string_view entry;
  int c = 1, n = 1, g = 1, sg = 1, sn = 1, verbForm = 0, person = 3, degree = 0;
  bool afterPreposition = false, adverb = false, mapOblique = false, combining = false;
};

// Passes eight ints and then four bools by position. Swapping two neighbours of the same type
// would still compile, so this order must follow the declaration of InflectPolish.
std::string Inflect(const Request& r) {
  std::string res;
  InflectPolish(r.entry, r.c, r.n, r.g, r.sg, r.sn, r.verbForm, r.person, r.degree,
                r.afterPreposition, r.adverb, r.mapOblique, r.combining, res);
  return res;
}

// The digits after the star choose the route, and an entry without them comes back as the bare
// word. For " dom  *11 " in case 2 the blanks go, code 11 selects the noun and the answer is
// "domu". Cases 0 and 9 lie outside 1 to 7 and give the lemma.
TEST(InflectPolish, RoutesByCodeAndWord) {
  const struct {
    Request request;
    std::string_view expected;
  } rows[] = {
      {{.entry = "dom", .c = 2}, "dom"},
      {{.entry = " dom  *11 ", .c = 2}, "domu"},
      {{.entry = "dom *11\x86"
                 "5",
        .c = 2},
       "domu"},  // a weight marker ends the code
      {{.entry = "dom *11", .c = 0}, "dom"},
      {{.entry = "dom *11", .c = 9}, "dom"},
      {{.entry = "ta *96", .c = 2, .g = 3}, "tej"},
      {{.entry = "jeden *95", .c = 2, .g = 3}, "jednej"},
      {{.entry = "pięć *95"_cp1250, .c = 5}, "pięcioma"_cp1250},
      {{.entry = "jej *90", .c = 4}, "ją"_cp1250},
      {{.entry = "jej *90", .c = 1}, "jej"},
      {{.entry = "nim *90", .c = 4, .afterPreposition = true, .mapOblique = true}, "niego"},
      {{.entry = "on *90", .c = 2}, "go"},
      {{.entry = "on *90", .c = 2, .afterPreposition = true}, "niego"},
      {{.entry = "daleko *9", .degree = 1, .adverb = true}, "dalej"},
      {{.entry = "daleko *9", .degree = 1}, "daleko"},
      {{.entry = "biały *8"_cp1250, .c = 2, .g = 3}, "białej"_cp1250},
      {{.entry = "w *91"}, "w"},
      // tabs and line ends are trimmed like blanks
      {{.entry = "\tdom *11", .c = 2}, "domu"},
      {{.entry = "dom\t", .c = 2}, "dom"},
      {{.entry = "biały *8\t"_cp1250, .degree = 1}, "bielszy"},
      {{.entry = "dom *11\r\n", .c = 2}, "domu"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(std::string(r.request.entry));
    EXPECT_EQ(Inflect(r.request), S(r.expected));
  }
}

// Persons 34 and 7 answer like the third person, "robi", while person 1 gives its own ending. Form
// 27 returns the infinitive.
TEST(InflectPolish, VerbFormsAndPersons) {
  const struct {
    Request request;
    std::string_view expected;
  } rows[] = {
      {{.entry = "robić *5"_cp1250, .verbForm = 1, .person = 3}, "robi"},
      {{.entry = "robić *5"_cp1250, .verbForm = 1, .person = 34}, "robi"},
      {{.entry = "robić *5"_cp1250, .verbForm = 1, .person = 7}, "robi"},
      {{.entry = "robić *5"_cp1250, .verbForm = 1, .person = 1}, "robię"_cp1250},
      {{.entry = "robić *5"_cp1250, .g = 3, .sg = 3, .verbForm = 2, .person = 3}, "robiła"_cp1250},
      {{.entry = "robić *5"_cp1250, .verbForm = 5, .person = 2}, "rób"_cp1250},
      {{.entry = "robić *5"_cp1250, .verbForm = 27}, "robić"_cp1250},
      // Relative clauses: a plural antecedent that is not masculine personal
      // takes the non-virile past.
      {{.entry = "robić *5"_cp1250, .n = 2, .g = 0, .verbForm = 69}, "którzy robili"_cp1250},
      {{.entry = "robić *5"_cp1250, .n = 2, .g = 3, .verbForm = 69}, "które robiły"_cp1250},
      {{.entry = "robić *5"_cp1250, .n = 1, .g = 3, .verbForm = 69}, "która robiła"_cp1250},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(std::string(r.request.entry) + " form " + std::to_string(r.request.verbForm) +
                 " person " + std::to_string(r.request.person));
    EXPECT_EQ(Inflect(r.request), S(r.expected));
  }
}

// A new verb's table is built only as far as its requests read it: a form
// asked first must answer as it does from a table built in full, in order.
TEST(InflectPolish, AVerbFormAskedFirstAnswersAsFromTheWholeTable) {
  // The verbs differ in kind: code 5 beside code 6, the irregular "być", and "nie mieć", whose
  // entry has two words.
  const std::string_view verbs[] = {"robić *5"_cp1250, "zrobić *6"_cp1250, "być *5"_cp1250,
                                    "wrzeć *5"_cp1250, "nie mieć *5"_cp1250};
  const int forms[] = {9, 22, 61, 7, 6, 8, 24, 4, 10, 5, 71, 52, 3, 70, 2, 1};
  // Imperative, aby forms, future, conditional, participles, verbal noun.
  const int wholeTable[] = {5, 10, 3, 4, 6, 9};
  for (std::string_view verb : verbs) {
    // Keeps every argument but the verb form fixed, so two answers can differ only through what
    // was built before them.
    auto ask = [&](int verbForm) {
      return Inflect({.entry = verb, .c = 2, .g = 3, .sg = 3, .verbForm = verbForm});
    };
    // Asks for another verb, which makes the next request start a new table. Without it a form
    // would be read from a table that the previous form had already partly filled.
    auto fresh = [] { Inflect({.entry = "czytać *5"_cp1250, .verbForm = 1}); };
    for (int verbForm : forms) {
      SCOPED_TRACE(std::string(verb) + " form " + std::to_string(verbForm));
      fresh();
      // This answer comes from a table that no other request for the verb has touched. The table
      // is then replaced once more, filled by the requests of wholeTable, and asked for the same
      // form again.
      const std::string first = ask(verbForm);
      fresh();
      for (int f : wholeTable) ask(f);
      EXPECT_EQ(first, ask(verbForm));
    }
  }
}

// Each call overwrites the same res. Input outside the small tables comes back unchanged: case 0
// of "ty", the word "on" as an address form, and "this" among the demonstratives. In case 4 the
// last argument decides between "te" for 1 and "tych" for 0.
TEST(InflectPolish, SmallTables) {
  std::string res;
  DeclineAddressForm("Państwo"_cp1250, 5, res);
  EXPECT_EQ(res, S("Państwem"_cp1250));
  DeclineAddressForm("ty", 0, res);
  EXPECT_EQ(res, "ty");
  DeclineAddressForm("on", 2, res);
  EXPECT_EQ(res, "on");
  DeclineTheseThose("these", 4, 1, res);
  EXPECT_EQ(res, "te");
  DeclineTheseThose("those", 4, 0, res);
  EXPECT_EQ(res, "tych");
  DeclineTheseThose("this", 4, 0, res);
  EXPECT_EQ(res, "this");
  EXPECT_EQ(PronounNominative("nim"), "on");
  EXPECT_EQ(PronounNominative("dom"), "dom");
  DeclineForeignNoun("Disney", 0, 2, res);
  EXPECT_EQ(res, "Disneya");
}

// A code can be in the table, valid but outside it, or rejected. The return value separates the
// last kind from the other two, and a valid code outside the table leaves person and tense at 0.
TEST(InflectPolish, DecodeFormCode) {
  // Every code of the person and tense table; code, person, tense or mood.
  const struct {
    int code, person, tense;
  } rows[] = {
      {101, 1, 1},  {102, 2, 1},  {103, 3, 1},  {104, 4, 1},  {105, 5, 1},  {106, 6, 1},
      {107, 2, 52}, {108, 4, 54}, {109, 5, 55},
      {110, 1, 2},  {111, 1, 2},  {112, 2, 2},  {113, 2, 2},  {114, 3, 2},  {115, 3, 2},
      {116, 3, 2},  {117, 4, 2},  {118, 4, 2},  {119, 5, 2},  {120, 5, 2},  {121, 6, 2},
      {122, 6, 2},
      {123, 1, 4},  {124, 1, 4},  {125, 2, 4},  {126, 2, 4},  {127, 3, 4},  {128, 3, 4},
      {129, 3, 4},  {130, 4, 4},  {131, 4, 4},  {132, 5, 4},  {133, 5, 4},  {134, 6, 4},
      {135, 6, 4},
      {136, 1, 3},  {137, 2, 3},  {138, 3, 3},  {139, 4, 3},  {140, 5, 3},  {141, 6, 3},
      {142, 0, 6},  {143, 0, 8},  {144, 3, 22}, {145, 0, 0},  {146, 3, 21}, {147, 0, 0},
      {148, 5, 1},  {149, 5, 3},
      // valid codes outside the table
      {77, 0, 0},   {100, 0, 0},  {150, 0, 0},  {170, 0, 0},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.code);
    // None of the expected results is -9, so an output that the call fails to write shows up.
    int person = -9, tense = -9, spare = -9, number = -9, c = -9;
    TWordFeatureSet features;
    // The set starts with a member so that the comparison with an empty set proves the call clears
    // it.
    features.Add(3);
    ASSERT_TRUE(DecodeFormCode("x", r.code, person, tense, spare, number, c, features));
    EXPECT_EQ(person, r.person);
    EXPECT_EQ(tense, r.tense);
    EXPECT_EQ(spare, -1);
    EXPECT_EQ(number, -1);
    EXPECT_EQ(c, 0);
    EXPECT_TRUE(features == TWordFeatureSet());
  }

  // Form classes take case and number from their case strings.
  const struct {
    // Code 42, for example, yields case 2 and number 2, a genitive plural, and leaves person at 0.
    int code, c, number;
  } classes[] = {{8, 1, 2}, {37, 5, 1}, {42, 2, 2}, {181, 1, 1}};
  for (const auto& r : classes) {
    SCOPED_TRACE(r.code);
    int person, tense, spare, number, c;
    TWordFeatureSet features;
    ASSERT_TRUE(DecodeFormCode("", r.code, person, tense, spare, number, c, features));
    EXPECT_EQ(c, r.c);
    EXPECT_EQ(number, r.number);
    EXPECT_EQ(person, 0);
  }

  // The values sit at the edges of the valid ranges: 76 is just below the valid 77, 171 just above
  // 170, and 180 just below 181. A rejected code still resets the outputs checked here, so a
  // caller does not read old values.
  for (int code : {-1, 0, 65, 66, 67, 76, 171, 180, 190, 255}) {
    SCOPED_TRACE(code);
    int person = -9, tense = -9, spare = -9, number = -9, c = -9;
    TWordFeatureSet features;
    EXPECT_FALSE(DecodeFormCode("", code, person, tense, spare, number, c, features));
    EXPECT_EQ(person, 0);
    EXPECT_EQ(tense, 0);
    EXPECT_EQ(number, -1);
    EXPECT_EQ(c, 0);
  }
}

TEST(InflectPolish, ConcurrentRequestsAgree) {
  // Computed before a thread starts, so it is the answer without competition.
  const std::string expected = Inflect({.entry = "dom *11", .c = 2});
  std::vector<std::thread> threads;
  // The threads only count mismatches in an atomic, and the one assertion runs after they are
  // joined.
  std::atomic<int> wrong{0};
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < 200; ++i) {
        // Parity keeps the requests mixed: at i = 0 threads 0 and 2 ask for the noun while 1 and 3
        // ask for the verb. A table shared without a lock could then give one thread the other's
        // word.
        const bool noun = (i + t) % 2 == 0;
        const std::string got = noun ? Inflect({.entry = "dom *11", .c = 2})
                                     : Inflect({.entry = "robić *5"_cp1250, .verbForm = 1});
        if (got != (noun ? expected : std::string("robi"))) ++wrong;
      }
    });
  }
  for (auto& th : threads) th.join();
  EXPECT_EQ(wrong.load(), 0);
}

// A caller that holds the facade's lock around its requests, as the
// paradigm table does, is not blocked by the lock the requests take.
TEST(InflectPolish, RequestsUnderTheCallersLock) {
  // The future gives the wait a limit, so a deadlock fails the test after 30 seconds instead of
  // hanging the run.
  std::promise<std::string> done;
  std::future<std::string> result = done.get_future();
  std::thread([&done] {
    TOdmianaPolski& facade = PolishInflection();
    // The lock stays held while Inflect takes it again on the same thread, so it has to allow a
    // second entry by its owner.
    auto lock = facade.Serialize();
    facade.InflectEntry("dom", "11", "", 0);
    done.set_value(Inflect({.entry = "dom *11", .c = 2}));
  }).detach();
  ASSERT_EQ(result.wait_for(std::chrono::seconds(30)), std::future_status::ready)
      << "the request waits for the lock its caller holds";
  EXPECT_EQ(result.get(), "domu");
}

// Polish takes the singular for 1, the nominative plural when the last digit is 2 to 4 and the
// last two are not 12 to 14, and otherwise the genitive plural. So 22 and 102 give "zdania", but
// 112 ends in 12 and gives "zdań". Zero and -3 also take the genitive plural. English uses the
// plural for everything but 1.
TEST(FormForCount, AgreesWithTheNumber) {
  const struct {
    TLangIndex lang;
    long long count;
    std::string_view expected;
  } rows[] = {
      {kLangPolish, 1, "zdanie"},        {kLangPolish, 2, "zdania"},
      {kLangPolish, 4, "zdania"},        {kLangPolish, 22, "zdania"},
      {kLangPolish, 5, "zdań"_cp1250},   {kLangPolish, 12, "zdań"_cp1250},
      {kLangPolish, 13, "zdań"_cp1250},  {kLangPolish, 25, "zdań"_cp1250},
      {kLangPolish, 0, "zdań"_cp1250},   {kLangPolish, -3, "zdań"_cp1250},
      {kLangPolish, 112, "zdań"_cp1250}, {kLangPolish, 102, "zdania"},
      {kLangEnglish, 1, "sentence"},     {kLangEnglish, 2, "sentences"},
      {kLangEnglish, 0, "sentences"},    {kLangFrench, 5, "zdanie"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(std::to_string(r.lang) + " " + std::to_string(r.count));
    std::string res;
    // French gets the Polish entry too, and for it the expected answer is the lemma without its
    // code, whatever the count.
    const std::string_view entry = r.lang == kLangEnglish ? "sentence *1" : "zdanie *3";
    FormForCount(r.lang, entry, r.count, res);
    EXPECT_EQ(res, S(r.expected));
  }
}

}  // namespace
}  // namespace zendra
