#include "generation/polish_inflection.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "foundation/text_literal.h"
#include "generation/form_for_count.h"

namespace zendra {
namespace {

std::string S(std::string_view v) { return std::string(v); }

struct Request {
  std::string_view entry;
  int c = 1, n = 1, g = 1, sg = 1, sn = 1, verbForm = 0, person = 3, degree = 0;
  bool afterPreposition = false, adverb = false, mapOblique = false, combining = false;
};

std::string Inflect(const Request& r) {
  std::string res;
  InflectPolish(r.entry, r.c, r.n, r.g, r.sg, r.sn, r.verbForm, r.person, r.degree,
                r.afterPreposition, r.adverb, r.mapOblique, r.combining, res);
  return res;
}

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
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(std::string(r.request.entry));
    EXPECT_EQ(Inflect(r.request), S(r.expected));
  }
}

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

TEST(InflectPolish, DecodeFormCode) {
  int person, tense, spare, number, c;
  TWordFeatureSet features;
  for (int code : {66, 171, 0, 76}) {
    SCOPED_TRACE(code);
    EXPECT_FALSE(DecodeFormCode("", code, person, tense, spare, number, c, features));
    EXPECT_EQ(person, 0);
    EXPECT_EQ(number, -1);
  }
  ASSERT_TRUE(DecodeFormCode("", 107, person, tense, spare, number, c, features));
  EXPECT_EQ(person, 2);
  EXPECT_EQ(tense, 52);
  ASSERT_TRUE(DecodeFormCode("", 115, person, tense, spare, number, c, features));
  EXPECT_EQ(person, 3);
  EXPECT_EQ(tense, 2);
}

TEST(InflectPolish, ConcurrentRequestsAgree) {
  const std::string expected = Inflect({.entry = "dom *11", .c = 2});
  std::vector<std::thread> threads;
  std::atomic<int> wrong{0};
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < 200; ++i) {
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
  std::promise<std::string> done;
  std::future<std::string> result = done.get_future();
  std::thread([&done] {
    TOdmianaPolski& facade = PolishInflection();
    auto lock = facade.Serialize();
    facade.InflectEntry("dom", "11", "", 0);
    done.set_value(Inflect({.entry = "dom *11", .c = 2}));
  }).detach();
  ASSERT_EQ(result.wait_for(std::chrono::seconds(30)), std::future_status::ready)
      << "the request waits for the lock its caller holds";
  EXPECT_EQ(result.get(), "domu");
}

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
    const std::string_view entry = r.lang == kLangEnglish ? "sentence *1" : "zdanie *3";
    FormForCount(r.lang, entry, r.count, res);
    EXPECT_EQ(res, S(r.expected));
  }
}

}  // namespace
}  // namespace zendra
