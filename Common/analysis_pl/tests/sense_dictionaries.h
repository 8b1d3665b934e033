// The test fixture of the sense passes: the dictionaries of tests/data/senses
// (the sense headwords the passes re-read words as, a few plain entries and
// collocation lines) loaded while a test runs.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "kit_utterance.h"

namespace zendra::pltest {

class TSenseDictionaries : public ::testing::Test {
 protected:
  TFixtureDictionaries Dictionaries{"senses"};

  // Word I's first translation (or fixed text).
  static std::string FirstTranslation(TKitUtterance& K, int I) {
    std::string text;
    K.U.WordAt(I).GetFirstTranslation(true, text);
    return text;
  }
};

}  // namespace zendra::pltest
