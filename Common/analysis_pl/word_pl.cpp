/*
 * Ties the Polish word to its list and group and resets the values it adds to the base word.
 */
#include "analysis_pl/word_pl.h"

#include "analysis_pl/word_list_pl.h"

namespace zendra {

TWypSlowoPl::TWypSlowoPl(TCustomWypSlowa* List, const TRunContext& Context)
    : TCustomWypSlowo(List, Context) {}

TWypSlowoPl::~TWypSlowoPl() = default;

// The cast is unchecked, so WordList must be null or really a TWypSlowaPl.
TWypSlowaPl* TWypSlowoPl::PolishList() const { return static_cast<TWypSlowaPl*>(WordList); }

TCustomWypGrupa& TWypSlowoPl::GetGroup() { return GroupOrEmpty(Group_); }

void TWypSlowoPl::SetGroup(TCustomWypGrupa* Group) { Group_ = Group; }

void TWypSlowoPl::ResetToText(const std::string& Text) {
  TCustomWypSlowo::ResetToText(Text);
  SubjectPlaceholder.clear();
}

void TWypSlowoPl::ResetToDefaults() {
  TCustomWypSlowo::ResetToDefaults();
  // Replaces only the TWordValuesPl part; Group_ lies outside it.
  static_cast<TWordValuesPl&>(*this) = TWordValuesPl();
}

}  // namespace zendra
