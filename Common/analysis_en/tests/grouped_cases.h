// Cases for the passes that run over words already grouped: a kit utterance
// with classes and nominal groups, one pass, and a picture of the words,
// their classes and their groups afterwards.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "kit_utterance.h"

namespace zendra::entest {

// "form/class" per word, blank-separated, each nominal group in braces with
// its kind after the closing one: "before/91 {the/116 boy/1}:6 came/51".
inline std::string Picture(TKitUtterance& K) {
  std::string s;
  for (int i = 0; i < K.U.Words().WordCount(); ++i) {
    const TWypSlowoEn& w = K.U.WordAt(i);
    if (i > 0) s += ' ';
    if (K.U.InNounGroup(i) && K.U.IsGroupStart(i)) s += '{';
    s += w.Form + "/" + std::to_string(w.ClassCode);
    if (K.U.InNounGroup(i) && K.U.IsGroupEnd(i))
      s += "}:" + std::to_string(K.U.WordAt(i).GetGroup().Kind);
  }
  return s;
}

struct TGroupedCase {
  const char* text;
  std::vector<int> classes;
  std::vector<TKitGroup> groups;
  std::string expected;  // Picture after the pass
  std::function<void(TKitUtterance&)> prepare = {};
  std::function<void(TKitUtterance&)> check = {};
};

// Each case: classes, nominal groups, its own values, then Pass once.
inline void RunGroupedCases(void (TWypowiedzenieEn::*Pass)(),
                            const std::vector<TGroupedCase>& Cases) {
  for (const TGroupedCase& c : Cases) {
    SCOPED_TRACE(c.text);
    TKitUtterance k(c.text);
    k.Classes(c.classes);
    for (const TKitGroup& g : c.groups) AddKitGroup(k.U.Words(), g.first, g.last, 0, g.kind);
    if (c.prepare) c.prepare(k);
    (k.U.*Pass)();
    EXPECT_EQ(Picture(k), c.expected);
    if (c.check) c.check(k);
  }
}

// Readings {class, weight} of the word of form Form (the first such word).
inline std::function<void(TKitUtterance&)> ReadingsOf(std::string Form,
                                                      std::vector<std::pair<int, int>> List) {
  return [Form, List](TKitUtterance& K) {
    for (int i = 0; i < K.U.Words().WordCount(); ++i)
      if (K.U.WordAt(i).Form == Form) {
        K.Readings(i, List);
        return;
      }
  };
}

}  // namespace zendra::entest
