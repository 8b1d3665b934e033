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
  const auto own = d.Objects();
  const auto shared = Shared.Objects();
  for (std::size_t i = 0; i < own.size(); ++i) BindLike(*own[i], *shared[i]);
}

TThreadDictionaries::~TThreadDictionaries() = default;

TOwnDictionariesScope::TOwnDictionariesScope(TThreadDictionaries& Set) : Previous_(ownSet) {
  ownSet = &Set.Objects();
}

TOwnDictionariesScope::~TOwnDictionariesScope() { ownSet = Previous_; }

TDictionarySet* ThreadOwnDictionaries() { return ownSet; }

}  // namespace zendra
