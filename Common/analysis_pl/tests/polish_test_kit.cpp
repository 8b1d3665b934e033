/*
 * Binds the shared analyser test kit to Polish-to-English and turns dictionary lines into word
 * readings, so that tests can give a word its readings directly.
 */
#include "polish_test_kit.h"

#include <gtest/gtest.h>

#include <string>

#include "test_analyser.h"

namespace zendra::pltest {

TFixtureDictionaries::TFixtureDictionaries(std::string_view Name)
    : kit::TFixtureDictionaries(PolEng, std::string(ZENDRA_PL_FIXTURES) + "/" + std::string(Name)) {
}

TRunContext MakeContext(const std::function<void(TTranslationSnapshot&)>& Change) {
  return kit::MakeContext(kLangPolish, kLangEnglish, Change);
}

TWypGrupaPl& AddKitGroup(TWypSlowaPl& List, int First, int Last, int GroupType, int Kind) {
  return static_cast<TWypGrupaPl&>(kit::AddKitGroup(List, First, Last, GroupType, Kind));
}

TZnaczenie& AddKitReading(TWypSlowoPl& Word, std::string_view Line, int ClassCode) {
  TZnaczenie& reading = Word.Meanings.Get(Word.Meanings.Add());
  EXPECT_TRUE(utttest::ParseEntry(reading.Entry, Line, PolEng)) << Line;
  reading.DictionaryKind = DictKindMain;
  // Count is read after Add, so the index starts at 1: the first reading of a word gets 1, the
  // second 2.
  reading.EntryIndex = Word.Meanings.Count();
  reading.Lemma = reading.Entry.Headword;
  reading.ClassCode = ClassCode;
  reading.PartOfSpeech = PartOfSpeechOfClass(static_cast<TWordClass>(ClassCode), kLangPolish);
  return reading;
}

}  // namespace zendra::pltest
