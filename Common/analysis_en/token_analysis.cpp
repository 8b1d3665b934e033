#include "analysis_en/word_en.h"

namespace zendra {

void TWypSlowoEn::AnalyseWord() {}

void TWypSlowoEn::ExpandContraction() {}
void TWypSlowoEn::SplitHyphenated() {}
bool TWypSlowoEn::SplitCompoundPrefix() { return false; }
bool TWypSlowoEn::AnalyseArchaicEd() { return false; }
bool TWypSlowoEn::LookUpAsClass(const TWordClassSet&, int) { return false; }
bool TWypSlowoEn::LookUpAsPartOfSpeech(TPartOfSpeech, int) { return false; }

bool ReplaceSuffixKeepingCase(std::string&, std::string_view, std::string_view, bool) {
  return false;
}

}  // namespace zendra
