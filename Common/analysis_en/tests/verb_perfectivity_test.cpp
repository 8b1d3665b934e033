// The aspect pass on kit utterances: which rule marks a word perfective or
// imperfective, the four options each on and off, and that a frequency
// adverb or a mark of an earlier pass wins over the options.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "analysis_en/utterance_en.h"
#include "kit_utterance.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

using entest::TKitUtterance;

struct TOptions {
  bool past = false, future = false, modal = false, infinitive = false;
};
constexpr TOptions kAllOff{};
constexpr TOptions kAllOn{true, true, true, true};
constexpr TOptions kPast{true, false, false, false};
constexpr TOptions kFuture{false, true, false, false};
constexpr TOptions kModal{false, false, true, false};
constexpr TOptions kInfinitive{false, false, false, true};

struct TAspectCase {
  const char* text;
  TOptions options;
  std::function<void(TWypSlowoEn&)> verb;  // the word after the first, else the first
  const char* marks;                       // per word: P perfective, I imperfective, - none
  int at = -1;                             // the verb's index when it is neither
};

std::string Marks(TKitUtterance& k) {
  std::string s;
  for (int i = 0; i < k.U.Words().WordCount(); ++i) {
    const bool p = k.U.HasFeature(i, kFeatPerfective), m = k.U.HasFeature(i, kFeatImperfective);
    s += p && m ? '2' : p ? 'P' : m ? 'I' : '-';
  }
  return s;
}

auto Values(int Tense, int Aspect, int Negation = 0) {
  return [=](TWypSlowoEn& w) {
    w.Tense = Tense;
    w.Aspect = Aspect;
    w.Negation = Negation;
  };
}
template <typename F>
auto With(F Base, std::function<void(TWypSlowoEn&)> More) {
  return [=](TWypSlowoEn& w) { Base(w), More(w); };
}

TEST(VerbAspect, RulesInOrder) {
  const auto adjectivalEd = [](TWypSlowoEn& w) { w.EdMark = 1; };
  const auto passiveEd = [](TWypSlowoEn& w) {
    w.EdMark = 1;
    w.AddFeature(kFeatPassiveVerb);
  };
  const TAspectCase cases[] = {
      // The Polish present and the form after "przestać" are imperfective.
      {"he read", kAllOn, With(Values(2, 1), [](TWypSlowoEn& w) { w.TargetVerbForm = 1; }), "-I"},
      {"he read", kAllOn, With(Values(2, 1), [](TWypSlowoEn& w) { w.TargetVerbForm = 27; }), "-I"},
      {"a reading man", kAllOn, [](TWypSlowoEn& w) { w.IngMark = 1; }, "-I-"},
      {"while reading", kAllOn, [](TWypSlowoEn& w) { w.IngMark = 3; }, "-I"},
      // Participles: passive ones with a frequency adverb or said
      // impersonally are imperfective, the other adjectival ones perfective.
      {"it used often", kAllOff, passiveEd, "-I-"},
      {"it used", kAllOff,
       With(passiveEd, [](TWypSlowoEn& w) { w.AddFeature(kFeatImpersonalPassive); }), "-I"},
      {"it used", kAllOff, passiveEd, "-P"},
      {"it being_used", kAllOn, With(passiveEd, Values(1, 2)), "-I"},
      {"it used often", kAllOff, adjectivalEd, "-P-"},
      {"he was_reading", kAllOn, Values(2, 2), "-I"},
      {"he has_been_reading", kAllOn, Values(1, 4), "-I"},
      {"he has_read", kAllOff, Values(1, 3), "-P"},
      {"he reads", kAllOn, Values(1, 1), "-I"},
      {"read it", kAllOff, Values(7, 0), "P-"},
      {"do_not read", kAllOn, Values(7, 0, 2), "--", 1},
      // What English leaves open, by the options.
      {"he read", kPast, Values(2, 1), "-P"},
      {"he read", kAllOff, Values(2, 1), "--"},
      {"he often read", kPast, Values(2, 1), "---", 2},
      {"he will_read it", kFuture, Values(3, 1), "-P-"},
      {"he would_read it", kFuture, Values(4, 1), "-P-"},
      {"he will_read it", kAllOff, Values(3, 1), "---"},
      {"he always will_read", kFuture, Values(3, 1), "---", 2},
      {"he can_read", kModal,
       With(Values(9, 1), [](TWypSlowoEn& w) { w.AddFeature(kFeatModalVerb); }), "-P"},
      {"he can_read", kAllOff,
       With(Values(9, 1), [](TWypSlowoEn& w) { w.AddFeature(kFeatModalVerb); }), "--"},
      // A prohibition or a negated need is imperfective whatever the
      // options; "can't" is neither.
      {"you must not read", kAllOn,
       With(Values(9, 1), [](TWypSlowoEn& w) { w.AddFeature(kFeatModalVerb); }), "---I", 3},
      {"you are_allowed_to not read", kAllOn, Values(9, 1), "---I", 3},
      {"you do not have to read", kAllOn, Values(9, 1), "-----I", 5},
      {"you can not read", kAllOn,
       With(Values(9, 1), [](TWypSlowoEn& w) { w.AddFeature(kFeatModalVerb); }), "---P", 3},
      {"to read", kInfinitive, Values(11, 0), "-P"},
      {"to read", kInfinitive, Values(12, 1), "-P"},
      {"to read", kAllOff, Values(11, 0), "--"},
      {"he read", kInfinitive, Values(2, 1), "--"},
      // A mark of an earlier pass stays.
      {"begin reading", kAllOn,
       With(Values(11, 0), [](TWypSlowoEn& w) { w.AddFeature(kFeatImperfective); }), "-I"},
  };
  for (const TAspectCase& c : cases) {
    SCOPED_TRACE(c.text);
    const TOptions o = c.options;
    TKitUtterance k(c.text, entest::MakeContext([o](TTranslationSnapshot& s) {
                      s.PrzeszloscDokonane = o.past;
                      s.PrzyszloscDokonane = o.future;
                      s.ModalDokonane = o.modal;
                      s.InfDokonane = o.infinitive;
                    }));
    const int verb = c.at >= 0                                               ? c.at
                     : k.U.Words().WordCount() > 1 && !k.U.FormIs(0, "read") ? 1
                                                                             : 0;
    c.verb(k.U.WordAt(verb));
    k.U.ChooseVerbAspect();
    EXPECT_EQ(Marks(k), c.marks);
  }
}

}  // namespace
}  // namespace zendra
