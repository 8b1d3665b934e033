// The operator step of the verb-group pass: which auxiliaries and modals
// operate a verb group, and which of them stand before their subject (a
// question, an inversion after "nor", "the more", "so", or a subject
// pronoun followed by a verb form that fits the operator).
#include <string_view>

#include "analysis_en/utterance_en.h"
#include "analysis_en/word_lists_en.h"
#include "utterance/feature_catalogue.h"

namespace zendra {
namespace {

// Question words before an inverted operator; "what" stands in the list
// twice.
constexpr std::string_view kQuestionWords =
    "<who><whom><what><when><where><why><nor><how><which><whose><from where><till when>"
    "<which one><what><what kind><what size><what else><how much><how many><how far><how long>";
// Operators followed by a base form.
constexpr std::string_view kModalAndDoForms =
    "<can><cannot><could><may><might><must><must2><should><ought><dare><used><need><will><shall>"
    "<would><do><does><did>";

// The verb forms that fit a modal or "do", and an -ing form after "be".
constexpr TWordClassSet kBaseFormClasses = {11, 12, 13, 14, 31, 35, 56, 57};
constexpr int kIngForm = 41;

constexpr TPartOfSpeechSet kParticleLikeParts = PartOfSpeechBit(kPosAdverb) |
                                                PartOfSpeechBit(kPosConjunction) |
                                                PartOfSpeechBit(kPosInterjection);

// Step 3 of the marking: from M back over adverbs, conjunctions and
// interjections, a comma between two of them, and prepositions unless
// Prepositions is false; the first other word.
int SkipBackToLead(TWypowiedzenieEn& U, int M, bool Prepositions) {
  while (U.IsWordIndex(M)) {
    if (U.PartOfSpeechIn(M, kParticleLikeParts) ||
        (U.FormIs(M, ",") && U.PartOfSpeechIn(M - 1, kParticleLikeParts) &&
         U.PartOfSpeechIn(M + 1, kParticleLikeParts)) ||
        (Prepositions && U.PartOfSpeechIs(M, kPosPreposition)))
      --M;
    else
      break;
  }
  return M;
}

// The inversions after a comparative or "so" (step 6), tested on the words
// before operator I.
bool AfterInvertingWords(TWypowiedzenieEn& U, int I) {
  const int p = I - 1;
  return U.FormInList(p, "<nor><the more><the less>") || U.FormsAre(I - 2, {"the", "more"}) ||
         (U.FormIs(I - 2, "the") && U.ClassIs(p, 28)) || U.FormsAre(I - 3, {",", "so", "often"}) ||
         (U.FormIs(p, "so") && U.StartsClause(p));
}

}  // namespace

bool TWypowiedzenieEn::OperatorBeforeSubjectAndVerb(int A) {
  if (!InPlainNounGroup(A + 1)) return false;
  const int verb = GroupEndOf(A + 1) + 1;
  return (FormInList(A, kModalAndDoForms) && ClassIn(verb, kBaseFormClasses)) ||
         (FormInList(A, kHaveForms) && ClassIn(verb, kParticipleClasses)) ||
         (FormInList(A, kBeForms) && ClassIs(verb, kIngForm));
}

void TWypowiedzenieEn::MarkOperators() {
  const int count = WordList_.WordCount();
  for (int i = 0; i < count; ++i) {
    TWypSlowoEn& word = WordAt(i);
    const int p = i - 1, n = i + 1;
    word.InitialClass = word.ClassCode;
    word.OperatorMark = FormInList(i, kAuxiliaryAndModalForms);
    if (!word.OperatorMark) continue;

    int m = InNounGroup(p) ? GroupStartOf(p) : p;
    const int q = FormInList(m, kQuestionWords) ? m : -1;
    if (q >= 0) --m;
    if (!(FormInList(i, "<is><are><was><were>") && FormIs(p, "there")))
      m = SkipBackToLead(*this, m, !FormInList(p, "<who><nor>"));

    if (m < 0 || HasFeature(m + 1, kFeatClauseStart)) {
      word.InvertedMark = true;
      if (FormIs(n, "not")) word.NotAfterOperatorMark = true;
      if (q >= 0) WordAt(q).AddFeature(kFeatQuestionWordBeforeOperator);
    } else if (q >= 0 && TrailingTextContains("?")) {
      word.InvertedMark = true;
      if (FormIs(n, "not")) word.NotAfterOperatorMark = true;
      WordAt(m + 1).AddFeature(kFeatClauseStart);
      WordAt(q).AddFeature(kFeatQuestionWordBeforeOperator);
    } else if (OperatorBeforeSubjectAndVerb(i) && AfterInvertingWords(*this, i)) {
      word.InvertedMark = true;
    } else if (FormInList(n, kSubjectPronounForms)) {
      bool inverted = OperatorBeforeSubjectAndVerb(i) &&
                      !(FormInList(i, kHaveForms) && FormInList(n, "<it><it1>"));
      // "it" and "you" may be the object of a noun phrase before them.
      if (inverted && FormInList(n, "<it><it1><you><you1><thou>"))
        inverted = !InPlainNounGroup(SkipAdverbials(p, true));
      if (inverted) word.InvertedMark = true;
    } else if (FormInList(i, "<have><has><had>") && word.Infinitive == 0 && IsConjugatedVerb(i) &&
               FormIs(GroupEndOf(n) + 1, "been")) {
      word.InvertedMark = true;
    }
  }
}

}  // namespace zendra
