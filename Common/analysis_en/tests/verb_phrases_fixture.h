// The verb_phrases fixture of the verb-phrase and infinitive-clause tests:
// inflected phrases the word-form references send to main headwords
// ("looked after"), and the entries the linking-verb pass reads "lay" as
// ("lie1", "lay").
#pragma once

#include <gtest/gtest.h>

#include "english_test_kit.h"

namespace zendra::entest {

class TVerbPhrasesFixtureTest : public testing::Test {
 protected:
  TFixtureDictionaries Dictionaries{"verb_phrases"};
  void SetUp() override { ASSERT_TRUE(Dictionaries.Problems.empty()); }
};

}  // namespace zendra::entest
