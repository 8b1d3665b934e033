// The Polish text of a translation candidate of an English word. Until the
// Polish forms are written the base behaviour stands.
#include "analysis_en/word_list_en.h"

namespace zendra {

void TWypSlowaEn::GetTargetForm(int WordIndex, int CandidateIndex, std::string& Text) {
  TCustomWypSlowa::GetTargetForm(WordIndex, CandidateIndex, Text);
}

}  // namespace zendra
