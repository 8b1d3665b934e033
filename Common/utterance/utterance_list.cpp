/*
 * Holds a process-wide, mutex-guarded table of utterance creators by source language, and the
 * lists whose Add draws on it. A list fixes its language when built, and each Add looks the
 * creator up afresh, so registration has to come before the first Add. Clear drops the utterances
 * but leaves the remembered subjects and phrases.
 */
#include "utterance/utterance_list.h"

#include <map>
#include <memory>
#include <mutex>
#include <utility>

#include "foundation/base_thread.h"

namespace zendra {

namespace {

// Shared, so that Add takes a creator out of the lock without copying the
// function for every utterance.
struct TCreatorTable {
  std::mutex Lock;
  std::map<TLangIndex, std::shared_ptr<const TUtteranceCreator>> Creators;
};

TCreatorTable& Creators() {
  // Built on first call, so a registration made during static initialisation of another source
  // file still finds a ready table.
  static TCreatorTable table;
  return table;
}

}  // namespace

void RegisterUtteranceCreator(TLangIndex Language, TUtteranceCreator Creator) {
  TCreatorTable& table = Creators();
  std::lock_guard lock(table.Lock);
  if (Creator)
    table.Creators[Language] = std::make_shared<const TUtteranceCreator>(std::move(Creator));
  else
    table.Creators.erase(Language);
}

bool HasUtteranceCreator(TLangIndex Language) {
  TCreatorTable& table = Creators();
  std::lock_guard lock(table.Lock);
  return table.Creators.count(Language) > 0;
}

void TPodmiotyZdan::AddSubject(int Gender, int Number, bool Flag) {
  while (Count() >= kMaxSubjects) Delete(0);
  Append(std::make_unique<TPodmiotZdania>(TPodmiotZdania{Gender, Number, Flag}));
  // Called for its side effect: Get makes the new record the current one.
  Get(Count() - 1);
}

TPodmiotZdania& TPodmiotyZdan::GetItem(int I) {
  if (TPodmiotZdania* record = Get(I)) return *record;
  Empty_.Reset();
  return Empty_;
}

TWypowiedzenia::TWypowiedzenia(TBaseThread* Thread, const TRunContext& Context)
    : Thread(Thread), Context(Context), Language(Context.SourceLang) {}

TWypowiedzenia::~TWypowiedzenia() { Clear(); }

TCustomWypowiedzenie* TWypowiedzenia::GetItem(int I) const {
  if (I < 0 || I >= Count()) return nullptr;
  return Items_[static_cast<std::size_t>(I)].get();
}

int TWypowiedzenia::Add() {
  // This reference keeps the creator alive if its entry is replaced meanwhile, and lets it run
  // without holding the lock.
  std::shared_ptr<const TUtteranceCreator> creator;
  {
    TCreatorTable& table = Creators();
    std::lock_guard lock(table.Lock);
    const auto found = table.Creators.find(Language);
    if (found != table.Creators.end()) creator = found->second;
  }
  if (creator) {
    if (auto utterance = (*creator)(*this)) Items_.push_back(std::move(utterance));
  }
  // If nothing was appended this is the previous last index, or -1 for an empty list, so the
  // result alone does not prove success.
  return Count() - 1;
}

bool TWypowiedzenia::Delete(int I) {
  if (I < 0 || I >= Count()) return false;
  Items_.erase(Items_.begin() + I);
  return true;
}

void TWypowiedzenia::Clear() {
  // First to last, as deleting at index 0 until none is left would, without
  // moving the rest at each step.
  for (auto& utterance : Items_) utterance.reset();
  Items_.clear();
}

bool TWypowiedzenia::StopRequested() const { return Thread && Thread->IsTerminated(); }

}  // namespace zendra
