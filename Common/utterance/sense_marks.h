// The four marks of a dictionary sense that the sense collection reads, under
// the names the engine gives them, mapped onto the entry model's flags:
//   main-meaning mark   IsPreferred: set at run time only (a rule-given
//                       translation, a choice of the analysis)
//   plus mark           IsMain: a lone "+" in the dictionary text
//   perfective partner  IsAlternative: the partner in angle brackets,
//                       "robić *5 <zrobić *6>"
//   imperfective partner IsMarkedAlternative: the same with byte 177
#pragma once

#include "dictionaries/entry_model.h"

namespace zendra {

inline bool HasMainMeaningMark(const TTransSlownikZnaczenie& Sense) { return Sense.IsPreferred; }
inline void SetMainMeaningMark(TTransSlownikZnaczenie& Sense) { Sense.IsPreferred = true; }
inline bool HasPlusMark(const TTransSlownikZnaczenie& Sense) { return Sense.IsMain; }
inline bool IsPerfectivePartner(const TTransSlownikZnaczenie& Sense) { return Sense.IsAlternative; }
inline bool IsImperfectivePartner(const TTransSlownikZnaczenie& Sense) {
  return Sense.IsMarkedAlternative;
}
inline bool IsAspectPartner(const TTransSlownikZnaczenie& Sense) {
  return IsPerfectivePartner(Sense) || IsImperfectivePartner(Sense);
}

}  // namespace zendra
