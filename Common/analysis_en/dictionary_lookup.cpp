#include "analysis_en/word_en.h"

namespace zendra {

bool TWypSlowoEn::LookUpForm(const std::string&, bool, bool) { return Meanings.Count() > 0; }

TZnajdzOpcje TWypSlowoEn::MakeSearchOptions(const std::string& Text, bool) const {
  TZnajdzOpcje options;
  InitPlainSearchOptions(Text, false, options);
  return options;
}

void TWypSlowoEn::TakeFoundSpelling(const TZnajdzOpcje&) {}

bool HasProperSubrecord(const TTransSlownikPodrekordy&) { return false; }
bool IsLowPriorityEntry(const TTransSlownikSlowo&) { return false; }
bool IsNoPriorityEntry(const TTransSlownikSlowo& Entry) { return Entry.NoPriority; }
bool IsInternalSubrecordCode(std::string_view) { return false; }

}  // namespace zendra
