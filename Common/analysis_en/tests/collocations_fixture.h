// The collocations fixture of the collocation-pattern and preposition
// tests (tests/data/collocations: headword and preposition collocations),
// and the word settings their case tables share.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "english_test_kit.h"
#include "kit_utterance.h"

namespace zendra::entest {

class TCollocationsFixtureTest : public testing::Test {
 protected:
  TFixtureDictionaries Dictionaries{"collocations"};
  void SetUp() override { ASSERT_TRUE(Dictionaries.Problems.empty()); }
};

// A code-page text as the cases' expected string.
inline std::string Pl(std::string_view Text) { return std::string(Text); }

// The steps one after the other.
template <typename... F>
auto All(F... Steps) {
  return [=](TKitUtterance& k) { (Steps(k), ...); };
}
inline auto Feature(int I, int F) {
  return [=](TKitUtterance& k) { k.U.WordAt(I).AddFeature(F); };
}
inline auto Lemma(int I, const char* Lemma) {
  return [=](TKitUtterance& k) { k.U.WordAt(I).Lemma = Lemma; };
}

}  // namespace zendra::entest
