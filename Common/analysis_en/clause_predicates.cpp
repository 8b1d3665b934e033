// The English versions of the utterance's clause and group questions. Until
// they are written, the base answers or none.
#include "analysis_en/utterance_en.h"

namespace zendra {

void TWypowiedzenieEn::SetGroupHead(int I) { TCustomWypowiedzenie::SetGroupHead(I); }

bool TWypowiedzenieEn::IsQuestion(int I) { return TCustomWypowiedzenie::IsQuestion(I); }

bool TWypowiedzenieEn::IsPredicateWord(int I) { return TCustomWypowiedzenie::IsPredicateWord(I); }

int TWypowiedzenieEn::FindInfinitive(int) { return -1; }

bool TWypowiedzenieEn::IsVerbWord(int) { return false; }

bool TWypowiedzenieEn::IsAdjectivalGroup(int) { return false; }

int TWypowiedzenieEn::FindSubject(int, bool) { return -1; }

}  // namespace zendra
