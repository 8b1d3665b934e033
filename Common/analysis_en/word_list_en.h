// TWypSlowaEn: the word list of an English utterance. It makes English words
// and groups and turns a translation candidate of a word into Polish text
// (GetTargetForm).
#pragma once

#include <memory>
#include <string>

#include "analysis_en/word_en.h"
#include "analysis_en/word_group_en.h"
#include "utterance/word_list.h"

namespace zendra {

class TWypowiedzenieEn;

class TWypSlowaEn : public TCustomWypSlowa {
 public:
  // Owner may be null: a list on its own.
  TWypSlowaEn(TWypowiedzenieEn* Owner, const TRunContext& Context);
  explicit TWypSlowaEn(const TRunContext& Context = {});
  ~TWypSlowaEn() override;

  // --- Virtual operations, in slot order (SetWord and SetGroup inherited:
  // they leave the list as it is) ---
  // Inline and final, so that the passes' calls need no dispatch.
  TWypSlowoEn& GetWord(int Index) final { return static_cast<TWypSlowoEn&>(WordOrEmpty(Index)); }
  TWypGrupaEn& GetGroup(int Index) final {
    return static_cast<TWypGrupaEn&>(GroupOrEmpty(Index));
  }
  std::unique_ptr<TCustomWypSlowo> CreateWord() override;
  std::unique_ptr<TCustomWypGrupa> CreateGroup() override;
  // The Polish text of candidate CandidateIndex of word WordIndex.
  void GetTargetForm(int WordIndex, int CandidateIndex, std::string& Text) override;
};

}  // namespace zendra
