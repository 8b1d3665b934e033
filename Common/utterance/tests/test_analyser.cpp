#include "test_analyser.h"

#include "dictionaries/dictionary_set.h"
#include "foundation/product_identity.h"

namespace zendra::utttest {

void UseWorkingMode(TWorkingMode Mode) {
  SetAppId(15, 3, 0, 6);
  SetWorkingMode(Mode);
}

bool ParseEntry(TTransSlownikSlowo& Entry, std::string_view Line, TWorkingMode Mode) {
  UseWorkingMode(Mode);
  TDictionarySet set;
  set.ConfigureDictionaryCharSets();
  return Entry.Parse(Line, false, false, set.TransMainDictionary);
}

TTestWypSlowo::TTestWypSlowo(const TWordContext& Context) : TCustomWypSlowo(nullptr, Context) {}

bool TTestWypSlowo::LookUpForm(const std::string&, bool Second, bool) {
  LookUpPasses.push_back(Second);
  for (const TTestReading& r : Second ? SecondPass : FirstPass) {
    TZnaczenie& m = Meanings.Get(Meanings.Add());
    m.Lemma = r.Lemma;
    m.ClassCode = r.ClassCode;
    m.PartOfSpeech = r.PartOfSpeech;
  }
  return !(Second ? SecondPass : FirstPass).empty();
}

TZnaczenie& AddMeaning(TZnaczenia& Meanings, std::string_view Lemma, int ClassCode, int Weight,
                       std::uint8_t DictionaryKind) {
  TZnaczenie& m = Meanings.Get(Meanings.Add());
  m.Lemma = Lemma;
  m.ClassCode = ClassCode;
  m.Weight = Weight;
  m.DictionaryKind = DictionaryKind;
  return m;
}

}  // namespace zendra::utttest
