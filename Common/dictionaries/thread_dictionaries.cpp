#include "dictionaries/thread_dictionaries.h"

#include "dictionaries/dictionary_set.h"

namespace zendra {
namespace {

thread_local TDictionarySet* ownSet = nullptr;

void BindLike(TTransSlownik& Object, const TTransSlownik& Model) {
  TLineList* lines = Model.BoundLines();
  if (lines == nullptr) {
    Object.SetLines(nullptr);
    return;
  }
  // As the loader binds: under the list's write lock.
  lines->Edit([&](TLineList::TEditor&) { Object.SetLines(lines); });
}

}  // namespace

TThreadDictionaries::TThreadDictionaries() : TThreadDictionaries(ProgramDictionaries()) {}

TThreadDictionaries::TThreadDictionaries(TDictionarySet& Shared)
    : Own_(std::make_unique<TDictionarySet>()) {
  TDictionarySet& d = *Own_;
  d.ProgramFolder = Shared.ProgramFolder;
  d.ConfigureDictionaryCharSets();
  const auto bind = [](TTransSlownik& own, const TTransSlownik& shared) { BindLike(own, shared); };
  bind(d.NoTranslateList, Shared.NoTranslateList);
  bind(d.TransNoTranslateList, Shared.TransNoTranslateList);
  bind(d.DataDictionary2, Shared.DataDictionary2);
  bind(d.TransliterationData, Shared.TransliterationData);
  bind(d.SentenceDictionary, Shared.SentenceDictionary);
  bind(d.TransSentenceDictionary, Shared.TransSentenceDictionary);
  bind(d.UserDictionary, Shared.UserDictionary);
  bind(d.MainDictionary, Shared.MainDictionary);
  bind(d.AuxiliaryDictionary, Shared.AuxiliaryDictionary);
  bind(d.ReverseMainDictionary, Shared.ReverseMainDictionary);
  bind(d.CategoryDictionary, Shared.CategoryDictionary);
  bind(d.PolishCategoryDictionary, Shared.PolishCategoryDictionary);
  bind(d.CollocationDictionary, Shared.CollocationDictionary);
  bind(d.CollocationDictionary2, Shared.CollocationDictionary2);
  bind(d.ReferenceDictionary, Shared.ReferenceDictionary);
  bind(d.TransUserDictionary, Shared.TransUserDictionary);
  bind(d.TransMainDictionary, Shared.TransMainDictionary);
  bind(d.TransReferenceDictionary, Shared.TransReferenceDictionary);
  bind(d.TransMainDictionary2, Shared.TransMainDictionary2);
  bind(d.TransSupplementDictionary, Shared.TransSupplementDictionary);
}

TThreadDictionaries::~TThreadDictionaries() = default;

TOwnDictionariesScope::TOwnDictionariesScope(TThreadDictionaries& Set) : Previous_(ownSet) {
  ownSet = &Set.Objects();
}

TOwnDictionariesScope::~TOwnDictionariesScope() { ownSet = Previous_; }

TDictionarySet* ThreadOwnDictionaries() { return ownSet; }

}  // namespace zendra
