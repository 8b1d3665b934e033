// Operations on a parsed entry: the merges of sub-records that a main
// dictionary applies after parsing, homograph groups, and deletions by mark
// or class.
#include <string>

#include "dictionaries/entry_parser.h"
#include "dictionaries/trans_slownik.h"
#include "foundation/product_identity.h"
#include "foundation/string_toolkit.h"

namespace zendra {
namespace {

// English-source class pairs merged as source into target, in this order.
constexpr std::string_view kEnglishClassMerges[][2] = {
    {"31", "1"},   {"38", "8"},   {"36", "6"},   {"37", "7"},   {"34", "4"},
    {"341", "41"}, {"35", "5"},   {"350", "50"}, {"351", "51"}, {"352", "52"},
    {"353", "53"}, {"354", "54"}, {"355", "55"}, {"356", "56"},
};
static_assert(std::size(kEnglishClassMerges) == 14);

// Class 341 attaches to the sub-records of these classes before it.
constexpr std::string_view kAttachTargets1 = "<0><1><2><10><18><31><32><R><N>";
constexpr std::string_view kAttachTargets2 = "<4><34><42><47>";

// Polish special codes merged as source codes into target codes (byte 137,
// byte 248).
constexpr std::string_view kReflexiveCodes = "<*R><*r><*\x89><*\xF8>";
constexpr std::string_view kPolishSpecialMerges[][2] = {
    {"<*\x89><*\xF8>", kReflexiveCodes},
    {kReflexiveCodes, kReflexiveCodes},
    {"<*C><*T>", "<*C><*T>"},
    {"<*t>", "<*t>"},
    {"<*i>", "<*i>"},
    {"<*x><*y>", "<*t><*i>"},
};
static_assert(std::size(kPolishSpecialMerges) == 6);
constexpr std::string_view kAspectCodes = "<*t><*i>";

constexpr std::string_view kPolishInternalClasses = "<991><992><993><994><995><996>";
constexpr std::string_view kEnglishInternalClasses =
    "<=><\xA5><91><92><93><94><95><96><391><392><395>";

}  // namespace

bool TTransSlownikSlowo::MergeSubrecordInto(int Target, int Source, const TTransSlownik& Dictionary,
                                            std::string_view NewClassCode) {
  if (!Subrecords.Valid(Target) || !Subrecords.Valid(Source) || Target == Source) return false;
  TTransSlownikPodrekord& target = *Subrecords.Item(Target);
  const TTransSlownikPodrekord& source = *Subrecords.Item(Source);
  for (int m = 0; m < source.Meanings.Count(); ++m) {
    const int k = target.Meanings.Add({}, false, false, false, Dictionary);
    target.Meanings.Item(k)->Assign(*source.Meanings.Item(m));
  }
  if (!NewClassCode.empty()) target.ClassCode = NewClassCode;
  Subrecords.Delete(Source);
  return true;
}

void TTransSlownikSlowo::MergeClassesInto(const TTransSlownik& Dictionary,
                                          std::string_view SourceClasses,
                                          std::string_view TargetClasses, bool ToFirst) {
  int b = 1;
  while (b < Subrecords.Count()) {
    if (IsInTagList(Subrecords.Item(b)->ClassCode, SourceClasses)) {
      int target = ToFirst ? 0 : -1;
      for (int k = 0; k < b && target < 0; ++k) {
        if (IsInTagList(Subrecords.Item(k)->ClassCode, TargetClasses)) target = k;
      }
      if (target >= 0) {
        MergeSubrecordInto(target, b, Dictionary);
        continue;  // look at index b again
      }
    }
    ++b;
  }
}

void TTransSlownikSlowo::MergeClassInto(const TTransSlownik& Dictionary,
                                        std::string_view SourceClass, std::string_view TargetClass,
                                        bool ToFirst) {
  MergeClassesInto(Dictionary, "<" + std::string(SourceClass) + ">",
                   "<" + std::string(TargetClass) + ">", ToFirst);
}

void TTransSlownikSlowo::MergeSpecialCodesInto(const TTransSlownik& Dictionary,
                                               std::string_view SourceCodes,
                                               std::string_view TargetCodes, bool AnyTarget) {
  int c = 1;
  while (c < Subrecords.Count()) {
    const TTransSlownikPodrekord& sub = *Subrecords.Item(c);
    if (IsInTagList(sub.SpecialCode, SourceCodes)) {
      int target = -1;
      for (int k = 0; k < Subrecords.Count() && target < 0; ++k) {
        const TTransSlownikPodrekord& other = *Subrecords.Item(k);
        if (k == c || other.ClassCode != sub.ClassCode) continue;
        if (!AnyTarget && !IsInTagList(other.SpecialCode, TargetCodes)) continue;
        if (k > c && IsInTagList(other.SpecialCode, SourceCodes)) continue;
        target = k;
      }
      if (target >= 0) {
        MergeSubrecordInto(target, c, Dictionary);
        if (target < c) continue;  // look at index c again
      }
    }
    ++c;
  }
}

void TTransSlownikSlowo::MergeAttachedSubrecords(const TTransSlownik& Dictionary) {
  if (Dictionary.Kind != DictKindMain || Dictionary.SourceLanguage != kLangEnglish) return;
  MergeClassesInto(Dictionary, "<341>", kAttachTargets1, false);
  MergeClassesInto(Dictionary, "<341>", kAttachTargets2, false);
}

void TTransSlownikSlowo::MergeSubrecords(const TTransSlownik& Dictionary) {
  const TLangIndex source = Dictionary.SourceLanguage;
  if (source == kLangPolish || source == kLangGerman) {
    for (int i = 1; i < Subrecords.Count(); ++i) {
      TTransSlownikPodrekord& sub = *Subrecords.Item(i);
      if (sub.ClassCode.empty() && !sub.SpecialCode.empty()) {
        sub.ClassCode = Subrecords.Item(i - 1)->ClassCode;
        // As a class code read with the sub-record would make it.
        if (source == kLangPolish && sub.ClassCode.find('\xF8') != std::string::npos) {
          sub.Reflexive = true;
        }
      }
    }
  }
  // Product 8 has merges of its own, and the Hungarian, German and Spanish
  // editions theirs; none of them apply here.
  if (AppId == 8) return;
  if (source == kLangEnglish) {
    for (const auto& [from, into] : kEnglishClassMerges)
      MergeClassInto(Dictionary, from, into, false);
    MergeClassesInto(Dictionary, "<Z>", {}, true);
    MergeClassesInto(Dictionary, "<341>", kAttachTargets1, false);
    MergeClassesInto(Dictionary, "<341>", kAttachTargets2, false);
    for (int i = 0; i < Subrecords.Count(); ++i) {
      if (Subrecords.Item(i)->ClassCode == "341") Subrecords.Item(i)->Attached = true;
    }
  } else if (source == kLangPolish) {
    for (const auto& [from, into] : kPolishSpecialMerges) {
      MergeSpecialCodesInto(Dictionary, from, into, false);
    }
    // An aspect sub-record joins the plain one of its class before it.
    int l = 1;
    while (l < Subrecords.Count()) {
      const TTransSlownikPodrekord& sub = *Subrecords.Item(l);
      int target = -1;
      if (IsInTagList(sub.SpecialCode, kAspectCodes)) {
        for (int k = 0; k < l && target < 0; ++k) {
          const TTransSlownikPodrekord& other = *Subrecords.Item(k);
          if (other.ClassCode == sub.ClassCode && other.SpecialCode.empty()) target = k;
        }
      }
      if (target >= 0) {
        MergeSubrecordInto(target, l, Dictionary);
      } else {
        ++l;
      }
    }
  }
}

void TTransSlownikSlowo::NumberGroups() {
  int group = 0;
  for (int i = 0; i < Subrecords.Count(); ++i) {
    TTransSlownikPodrekord& sub = *Subrecords.Item(i);
    if (i == 0 || sub.ClassCode != Subrecords.Item(i - 1)->ClassCode) ++group;
    sub.GroupLabel = "\xF7" + std::to_string(group);
  }
}

void TTransSlownikSlowo::KeepGroup(std::string_view Label) {
  if (Label.empty()) return;
  bool keep = true;  // unlabelled sub-records follow the fate of the labelled one before
  bool removed = false;
  for (int i = 0; i < Subrecords.Count();) {
    const TTransSlownikPodrekord& sub = *Subrecords.Item(i);
    if (!sub.GroupLabel.empty()) keep = sub.GroupLabel == Label;
    if (keep) {
      ++i;
    } else {
      Subrecords.Delete(i);
      removed = true;
    }
  }
  if (removed) Filtered = true;
}

namespace {

template <typename Test>
void DeleteMeaningsWhere(TTransSlownikPodrekordy& subrecords, Test test) {
  for (int s = 0; s < subrecords.Count(); ++s) {
    TTransSlownikZnaczenia& meanings = subrecords.Item(s)->Meanings;
    for (int m = 0; m < meanings.Count();) {
      if (test(*meanings.Item(m))) {
        meanings.Delete(m);
      } else {
        ++m;
      }
    }
  }
}

}  // namespace

void TTransSlownikSlowo::DeleteHiddenMeanings() {
  DeleteMeaningsWhere(Subrecords, [](const TTransSlownikZnaczenie& m) { return m.Hidden; });
}

void TTransSlownikSlowo::DeleteSlashedMeanings() {
  DeleteMeaningsWhere(Subrecords, [](const TTransSlownikZnaczenie& m) { return m.Slashed; });
}

void TTransSlownikSlowo::DeleteSubrecordsOfClasses(std::string_view TagList) {
  for (int i = 0; i < Subrecords.Count();) {
    if (IsInTagList(Subrecords.Item(i)->ClassCode, TagList)) {
      Subrecords.Delete(i);
    } else {
      ++i;
    }
  }
}

void TTransSlownikSlowo::DeleteInternalSubrecords(TLangIndex Language) {
  if (Language == kLangPolish) {
    DeleteSubrecordsOfClasses(kPolishInternalClasses);
  } else if (Language == kLangEnglish) {
    DeleteSubrecordsOfClasses(kEnglishInternalClasses);
  }
}

void TTransSlownikSlowo::GuessEquivalentCodes(TLangIndex Language, bool Skip) {
  // Codes are guessed for Russian equivalents only, by the Russian edition.
  (void)Language;
  (void)Skip;
}

}  // namespace zendra
