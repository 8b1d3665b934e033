// The readable line of an English utterance's analysis:
//   "  ||  { <kind tag>  (rdz:-1,lba:2,casus:0) The [116] boys [1] } "
// Words in order, "  |  " before a later clause start, each group in braces
// after its kind tag and values, verb values only on verbs.
#include <string>

#include "analysis_en/utterance_en.h"
#include "foundation/grammar_features.h"
#include "utterance/trace_format.h"

namespace zendra {

void TWypowiedzenieEn::WriteAnalysisTrace() {
  std::string& out = TraceText;
  for (int i = 0; i < WordList_.WordCount(); ++i) {
    TWypSlowoEn& word = WordList_.GetWord(i);
    if (i == 0)
      out += "  ||  ";
    else if (word.HasFeature(kFeatClauseStart))
      out += "  |  ";
    if (IsGroupStart(i)) {
      TWypGrupaEn& group = word.GetGroupEn();
      out += "{ " + GroupKindTag(group.Kind) + " ";
      if (group.IsSubject())
        AppendFormat(out, "(rdzpod:%d,lbapod:%d,casus:%d,subjectum:%d) ", group.Gender,
                     group.Number, group.Case, group.Subjectum);
      else
        AppendFormat(out, "(rdz:%d,lba:%d,casus:%d) ", group.Gender, group.Number, group.Case);
    }
    out += word.Form;
    AppendFormat(out, " [%d] ", word.ClassCode);
    if (word.PartOfSpeech == kPosVerb)
      AppendFormat(out, "(pn:%d,vt:%d,va:%d,vox:%d,N:%d,inf:%d) ", word.PersonNumber, word.Tense,
                   word.Aspect, word.Voice, word.Negation, word.Infinitive);
    const std::string marks = FeatureSetToText(word.Features, word.IngMark, word.EdMark);
    if (!marks.empty()) out += "(" + marks + ") ";
    if (word.OperatorMark) out += "(oper) ";
    if (IsGroupEnd(i)) out += "} ";
  }
}

}  // namespace zendra
