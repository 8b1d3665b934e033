// The dictionary objects of one translation thread.
//
// A dictionary object keeps a search position and a cached entry, so an
// object is used by one thread only. The windows and a translation thread
// read the same line lists, each through objects of its own; the lists' own
// locks keep their reads apart from a window's edits. TThreadDictionaries is
// a second set of every object, configured as the program's objects are for
// the current working mode and bound to the lists the program's objects are
// bound to (its own lists stay empty). While a TOwnDictionariesScope of it
// lives on a thread, Dictionaries() and every accessor of dictionary_set.h
// answer its objects on that thread, so the engine code running there uses
// them without knowing.
//
// Made on the interface thread while no load runs (the bindings are read
// then); a load must not run while a thread that uses the set runs, as for
// the program's own objects.
#pragma once

#include <memory>

namespace zendra {

class TDictionarySet;

class TThreadDictionaries {
 public:
  // Objects over the lists of Shared (the program's set by default).
  TThreadDictionaries();
  explicit TThreadDictionaries(TDictionarySet& Shared);
  ~TThreadDictionaries();
  TThreadDictionaries(const TThreadDictionaries&) = delete;
  TThreadDictionaries& operator=(const TThreadDictionaries&) = delete;

  TDictionarySet& Objects() { return *Own_; }

 private:
  std::unique_ptr<TDictionarySet> Own_;
};

// Makes Dictionaries() answer Set's objects on the constructing thread until
// it is destroyed (on the same thread); scopes nest.
class TOwnDictionariesScope {
 public:
  explicit TOwnDictionariesScope(TThreadDictionaries& Set);
  ~TOwnDictionariesScope();
  TOwnDictionariesScope(const TOwnDictionariesScope&) = delete;
  TOwnDictionariesScope& operator=(const TOwnDictionariesScope&) = delete;

 private:
  TDictionarySet* Previous_;
};

// The set of the innermost scope on this thread; nullptr outside any.
TDictionarySet* ThreadOwnDictionaries();

}  // namespace zendra
