/*
 * Supplies the Polish word and group objects for the base list and keeps two non-owning pointers
 * to those last reached.
 */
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

void TWypSlowaPl::SetWord(int Index, TCustomWypSlowo*) {
  // The pointer passed in is unused, and an Index out of range leaves the current word as it was.
  if (TCustomWypSlowo* word = WordOrNull(Index)) CurrentWord_ = static_cast<TWypSlowoPl*>(word);
}

void TWypSlowaPl::SetGroup(int Index, TCustomWypGrupa*) {
  if (TCustomWypGrupa* group = GroupOrNull(Index)) CurrentGroup_ = static_cast<TWypGrupaPl*>(group);
}

std::unique_ptr<TCustomWypSlowo> TWypSlowaPl::CreateWord() {
  // GetWord and SetWord downcast without a check, so this must stay a TWypSlowoPl.
  return std::make_unique<TWypSlowoPl>(this, Context);
}

std::unique_ptr<TCustomWypGrupa> TWypSlowaPl::CreateGroup() {
  return std::make_unique<TWypGrupaPl>(this);
}

}  // namespace zendra
