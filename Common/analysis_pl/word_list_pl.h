// TWypSlowaPl: the word list of a Polish utterance. The base list does the
// list work; this one makes Polish words and groups and hands them out
// typed, remembering the word and the group it gave last.
#pragma once

#include <memory>

#include "analysis_pl/word_group_pl.h"
#include "analysis_pl/word_pl.h"
#include "utterance/word_list.h"

namespace zendra {

class TWypowiedzeniePl;

class TWypSlowaPl : public TCustomWypSlowa {
 public:
  // Owner may be null: a list on its own.
  TWypSlowaPl(TWypowiedzeniePl* Owner, const TRunContext& Context);
  explicit TWypSlowaPl(const TRunContext& Context);
  ~TWypSlowaPl() override;

  // --- Virtual operations, in slot order (GetTargetForm the base's) ---
  // The word at Index, remembered as the current word; out of range the
  // list's empty word, the current word unchanged.
  // Inline and final, so that the passes' calls need no dispatch.
  TWypSlowoPl& GetWord(int Index) final {
    if (TCustomWypSlowo* word = WordOrNull(Index)) {
      CurrentWord_ = static_cast<TWypSlowoPl*>(word);
      return *CurrentWord_;
    }
    return static_cast<TWypSlowoPl&>(WordOrEmpty(Index));
  }
  // Only the caches: the word or group at Index becomes the current one.
  void SetWord(int Index, TCustomWypSlowo* Word) override;
  TWypGrupaPl& GetGroup(int Index) final {
    if (TCustomWypGrupa* group = GroupOrNull(Index)) {
      CurrentGroup_ = static_cast<TWypGrupaPl*>(group);
      return *CurrentGroup_;
    }
    return static_cast<TWypGrupaPl&>(GroupOrEmpty(Index));
  }
  void SetGroup(int Index, TCustomWypGrupa* Group) override;
  std::unique_ptr<TCustomWypSlowo> CreateWord() override;
  std::unique_ptr<TCustomWypGrupa> CreateGroup() override;

  // The word and the group last handed out by GetWord and GetGroup; nullptr
  // before the first.
  TWypSlowoPl* CurrentWord() const { return CurrentWord_; }
  TWypGrupaPl* CurrentGroup() const { return CurrentGroup_; }

 private:
  TWypSlowoPl* CurrentWord_ = nullptr;
  TWypGrupaPl* CurrentGroup_ = nullptr;
};

}  // namespace zendra
