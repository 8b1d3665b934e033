#include "analysis_pl/word_list_pl.h"

#include "analysis_pl/utterance_pl.h"

namespace zendra {

TWypSlowaPl::TWypSlowaPl(TWypowiedzeniePl* Owner, const TRunContext& Context)
    : TCustomWypSlowa(Owner, Context) {}

TWypSlowaPl::TWypSlowaPl(const TRunContext& Context) : TCustomWypSlowa(nullptr, Context) {}

TWypSlowaPl::~TWypSlowaPl() {
  // The words go while the list still knows how to reach them.
  Clear();
}

TWypSlowoPl& TWypSlowaPl::GetWord(int Index) {
  auto& word = static_cast<TWypSlowoPl&>(WordOrEmpty(Index));
  if (Index >= 0 && Index < WordCount()) CurrentWord_ = &word;
  return word;
}

void TWypSlowaPl::SetWord(int Index, TCustomWypSlowo*) {
  if (TCustomWypSlowo* word = WordOrNull(Index)) CurrentWord_ = static_cast<TWypSlowoPl*>(word);
}

TWypGrupaPl& TWypSlowaPl::GetGroup(int Index) {
  auto& group = static_cast<TWypGrupaPl&>(GroupOrEmpty(Index));
  if (Index >= 0 && Index < GroupCount()) CurrentGroup_ = &group;
  return group;
}

void TWypSlowaPl::SetGroup(int Index, TCustomWypGrupa*) {
  if (TCustomWypGrupa* group = GroupOrNull(Index)) CurrentGroup_ = static_cast<TWypGrupaPl*>(group);
}

std::unique_ptr<TCustomWypSlowo> TWypSlowaPl::CreateWord() {
  return std::make_unique<TWypSlowoPl>(this, Context);
}

std::unique_ptr<TCustomWypGrupa> TWypSlowaPl::CreateGroup() {
  return std::make_unique<TWypGrupaPl>(this);
}

}  // namespace zendra
