// TWypowiedzenia: the utterances of one paragraph, and what a translation
// run remembers from paragraph to paragraph. A translation thread creates
// one list per run with itself and the run's context (source language and
// settings snapshot), clears it for each paragraph, has the splitter fill it
// and drives the utterances one by one. A word may own a nested list for the
// bracketed text after it; that list shares the thread and the context of
// the list of the word's utterance, with memories of its own.
//
// The list is the factory of the utterances: each analyser library
// registers the creator of its language's utterance (the utterance model
// names no analyser). A list and everything it owns belong to its thread.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dictionaries/owned_list.h"
#include "foundation/lang_types.h"
#include "utterance/run_context.h"
#include "utterance/utterance.h"

namespace zendra {

class TBaseThread;

// One remembered subject of a Polish-source clause.
struct TPodmiotZdania {
  int Gender = 0;
  int Number = 0;  // 1 singular, 2 plural nominative, else the group's number
  bool Flag = false;
  void Reset() { *this = TPodmiotZdania(); }
};

// The subjects of the last clauses, oldest first, at most 30; Current is the
// record last returned or added.
class TPodmiotyZdan : private TOwnedList<TPodmiotZdania, true> {
 public:
  static constexpr int kMaxSubjects = 30;

  // Drops the oldest records beyond 29, appends the new one, makes it current.
  void AddSubject(int Gender, int Number, bool Flag);
  // A valid index makes its record current; the current record either way,
  // an empty one (reset) when there is none.
  TPodmiotZdania& GetItem(int I);
  using TOwnedList::Count;

 private:
  TPodmiotZdania Empty_;
};

class TWypowiedzenia;
// Makes the utterance of one source language, owned by List.
using TUtteranceCreator = std::function<std::unique_ptr<TCustomWypowiedzenie>(TWypowiedzenia&)>;

// Set by an analyser library at start-up, before any translation runs; an
// empty creator removes the language's.
void RegisterUtteranceCreator(TLangIndex Language, TUtteranceCreator Creator);
// Some creator is registered for the language.
bool HasUtteranceCreator(TLangIndex Language);

class TWypowiedzenia {
 public:
  // Thread may be null (no stop requests then); it is not owned.
  TWypowiedzenia(TBaseThread* Thread, const TRunContext& Context);
  TWypowiedzenia(const TWypowiedzenia&) = delete;
  TWypowiedzenia& operator=(const TWypowiedzenia&) = delete;
  ~TWypowiedzenia();

  TBaseThread* const Thread;
  const TRunContext Context;
  const TLangIndex Language;  // the source language, fixed
  TPodmiotyZdan Subjects;
  // Forms an English-source pass took as surnames; "site" phrases seen.
  std::vector<std::string> Surnames;
  std::vector<std::string> SitePhrases;

  // None outside 0..Count-1.
  TCustomWypowiedzenie* GetItem(int I) const;
  // A new utterance of the list's language, appended; Count - 1 (nothing is
  // created for a language without a creator).
  int Add();
  // False, and nothing changes, outside 0..Count-1.
  bool Delete(int I);
  int Count() const { return static_cast<int>(Items_.size()); }
  // The utterances only: the memories stay for the whole run.
  void Clear();
  // The thread was told to stop; false without a thread.
  bool StopRequested() const;

 private:
  std::vector<std::unique_ptr<TCustomWypowiedzenie>> Items_;
};

}  // namespace zendra
