#include "analysis_en/word_list_en.h"

#include "analysis_en/utterance_en.h"

namespace zendra {

TWypSlowaEn::TWypSlowaEn(TWypowiedzenieEn* Owner, const TRunContext& Context)
    : TCustomWypSlowa(Owner, Context) {}

TWypSlowaEn::TWypSlowaEn(const TRunContext& Context) : TCustomWypSlowa(nullptr, Context) {}

TWypSlowaEn::~TWypSlowaEn() {
  // The words go while the list still knows how to reach them.
  Clear();
}

std::unique_ptr<TCustomWypSlowo> TWypSlowaEn::CreateWord() {
  return std::make_unique<TWypSlowoEn>(this, Context);
}

std::unique_ptr<TCustomWypGrupa> TWypSlowaEn::CreateGroup() {
  return std::make_unique<TWypGrupaEn>(this);
}

}  // namespace zendra
