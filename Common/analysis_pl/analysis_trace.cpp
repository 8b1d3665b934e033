// The readable picture of a Polish utterance's analysis, for instance
//   "  |  { (S) (subjectum:0) (rdz:0,lba:1,casus:1,genus:-1,num:0,cas:0) Jan [1] } "
// Words in order, "  |  " before word 0 and every clause start; a nominal
// group in braces and a verbal group in parentheses, each opened with its
// kind tag and values; every word as its form, class code and feature text.
#include <string>

#include "analysis_pl/utterance_pl.h"
#include "foundation/grammar_features.h"
#include "foundation/letter_case.h"
#include "utterance/feature_catalogue.h"
#include "utterance/trace_format.h"

namespace zendra {
namespace {

constexpr std::uint8_t kNominalGroup = 0;
constexpr std::uint8_t kVerbalGroup = 1;

std::string FeatureText(const TWypSlowoPl& Word) {
  std::string text = FeatureSetToText(Word.Features, 0, 0);
  if (Word.Degree > 0) {
    AppendFormat(text, " st: %d", Word.Degree);
    text = TrimCharsInSet(text, TCharSet::Range(0, 32));
  }
  return text;
}

}  // namespace

void TWypowiedzeniePl::WriteAnalysisTrace() {
  std::string& out = TraceText;
  for (int i = 0; i < WordList_.WordCount(); ++i) {
    TWypSlowoPl& word = WordList_.GetWord(i);
    if (i == 0 || word.HasFeature(kFeatClauseStart)) out += "  |  ";
    const std::string features = FeatureText(word);
    TWypGrupaPl& group = static_cast<TWypGrupaPl&>(word.GetGroup());
    const bool nominal = group.GroupType == kNominalGroup;
    const bool verbal = group.GroupType == kVerbalGroup;
    if ((nominal || verbal) && IsGroupStart(i)) {
      out += (nominal ? "{ " : "( ") + GroupKindTag(group.Kind) + " ";
      if (nominal) {
        if (group.IsSubject()) AppendFormat(out, "(subjectum:%d) ", group.SubjectMark);
        AppendFormat(out, "(rdz:%d,lba:%d,casus:%s,genus:%d,num:%d,cas:%d) ", group.Gender,
                     group.Number, group.CaseCodes.c_str(), group.TargetGender, group.TargetNumber,
                     group.TargetCase);
      } else {
        AppendFormat(out, "(pn:%d,forma:%d,vtdoc:%d) ", group.PersonNumber, group.VerbForm,
                     group.TargetTense);
      }
    }
    out += word.Form;
    AppendFormat(out, " [%d] ", word.ClassCode);
    if (!features.empty()) out += "(" + features + ") ";
    if ((nominal || verbal) && IsGroupEnd(i)) out += nominal ? "} " : ") ";
    if (word.HasFeature(kFeatNessNoun)) out += "[OSC] ";
    if (word.NestedUtterances != nullptr) {
      for (int n = 0; n < word.NestedUtterances->Count(); ++n)
        out += word.NestedUtterances->GetItem(n)->TraceText;
    }
  }
}

}  // namespace zendra
