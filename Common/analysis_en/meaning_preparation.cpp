// The preparation of an English word's meanings after the look-up: clean-up
// of the entry copies, the English multi-class codes of one lemma, the order
// of the readings, gerund readings and the preference of the form's own
// lemma.
#include <algorithm>
#include <array>
#include <string>

#include "analysis_en/word_en.h"
#include "foundation/string_toolkit.h"
#include "utterance/feature_catalogue.h"

namespace zendra {

namespace {

// The classes one lemma's readings fall into, and the class that stands for
// them together. Only is not empty where the merged class goes to some of
// them only.
struct TClassMerge {
  TWordClassSet Classes;
  int Merged;
  TWordClassSet Only = {};
};

constexpr std::array<TClassMerge, 28> kClassMerges = {{
    {{1, 21}, 2},
    {{1, 22}, 3},
    {{1, 31}, 4},
    {{1, 21, 31}, 5},
    {{1, 22, 31}, 6},
    {{1, 21, 22}, 8},
    {{1, 21, 22, 31}, 9},
    {{1, 52}, 10},
    {{1, 51}, 11},
    {{1, 53}, 12},
    {{1, 56}, 13},
    {{1, 57}, 14},
    {{1, 15}, 16},
    {{15, 32}, 17},
    {{21, 31}, 23},
    {{22, 31}, 24},
    {{21, 22}, 25},
    {{21, 22, 31}, 26},
    {{21, 99}, 27},
    {{21, 31, 99}, 27, {21, 99}},
    {{1, 21, 31, 99}, 5, {1, 21, 31}},
    {{31, 52}, 35},
    {{31, 51}, 56},
    {{31, 52, 53}, 56},
    {{31, 53}, 57},
    {{80, 82}, 81},
    {{90, 91}, 95},
    {{90, 91, 99}, 96},
}};

// Verb-derived sub-record codes that a gerund reading does not count.
constexpr std::string_view kDerivedVerbCodes =
    "<31><32><306><307><36><37><371><38><391><392><395><34><341><35><350><351><352><353><356><3V>";

// Forms whose reading of another lemma comes before the form's own.
struct TPreferredLemma {
  std::string_view Form;
  std::string_view Lemma;
};
constexpr std::array<TPreferredLemma, 4> kPreferredLemmas = {{
    {"bore", "bear"},
    {"found", "find"},
    {"lost", "lose"},
    {"needs", "need"},
}};

constexpr int kMergeWeight = 50;

std::string SubrecordCode(const TZnaczenie& Meaning, int Index) {
  const TTransSlownikPodrekord* sub = Meaning.Entry.Subrecords.Item(Index);
  return sub ? sub->ClassCode : std::string();
}

TPartOfSpeech CodePartOfSpeech(std::string_view Code) {
  return PartOfSpeechOfCode(Code, kLangEnglish, false, false);
}

bool CanActAs(int ClassCode, TPartOfSpeech PartOfSpeech) {
  if (ClassCode < 0 || ClassCode > 255) return false;
  return (PartsOfSpeechOfClass(static_cast<TWordClass>(ClassCode), kLangEnglish) &
          PartOfSpeechBit(PartOfSpeech)) != 0;
}

void SetMeaningClass(TZnaczenie& Meaning, int ClassCode) {
  Meaning.ClassCode = ClassCode;
  Meaning.PartOfSpeech = PartOfSpeechOfClass(static_cast<TWordClass>(ClassCode), kLangEnglish);
}

// A noun among the Polish words of the first sense of a sub-record without
// a code makes it a noun sub-record; adjectives before it are passed over.
void ReadCodelessSubrecordAsNoun(TZnaczenie& Meaning) {
  TTransSlownikPodrekord* sub = Meaning.Entry.Subrecords.Item(0);
  if (!sub || !sub->ClassCode.empty() || sub->Meanings.Count() == 0) return;
  const TTransSlownikZnaczenie& sense = *sub->Meanings.Item(0);
  for (int w = 0; w < sense.WordCount(); ++w) {
    const TPartOfSpeech p = PartOfSpeechOfCode(sense.GetCode(w), kLangPolish, true, true);
    if (p == kPosAdjective) continue;
    if (p == kPosNoun) {
      sub->ClassCode = "1";
      Meaning.PartOfSpeech = kPosNoun;
      Meaning.ClassCode = 1;
    }
    return;
  }
}

}  // namespace

void TWypSlowoEn::PrepareMeanings() {
  const bool multiWordForm = Form.find(' ') != std::string::npos;

  // 1. The entry copies.
  for (int i = 0; i < Meanings.Count(); ++i) {
    TZnaczenie& m = Meanings.Get(i);
    m.Entry.DeleteHiddenMeanings();
    m.Entry.DeleteInternalSubrecords(kLangEnglish);
    const std::string code = SubrecordCode(m, 0);
    if (m.ClassCode == 255) {
      m.PartOfSpeech = PartOfSpeechOfCode(code, kLangEnglish, false, false, m.Entry.Headword);
      m.ClassCode = ClassOfCode(code, kLangEnglish, false, false, m.Entry.Headword);
    }
    const bool multiWord = m.PartOfSpeech == kPosMultiWord || m.PartOfSpeech == kPosNone;
    if (multiWord && code == "598") m.ClassCode = 252;
    if (m.IsFromMainDictionary() && (m.PartOfSpeech == kPosNoun || m.PartOfSpeech == kPosNone) &&
        code == "Z" && multiWordForm) {
      m.PartOfSpeech = kPosMultiWord;
      m.ClassCode = 98;
      m.Entry.Subrecords.Item(0)->ClassCode.clear();
    }
    if (m.IsFromMainDictionary() && multiWord) ReadCodelessSubrecordAsNoun(m);
  }

  // 2. One lemma's readings as one multi-class code.
  for (int j = 0; j < Meanings.Count(); ++j) {
    const TZnaczenie& head = Meanings.Get(j);
    if (head.IsFromUserDictionary() || head.Weight < kMergeWeight) continue;
    const std::string lemma = head.Lemma;
    auto sameLemma = [&](const TZnaczenie& m) {
      return m.Lemma == lemma && m.Weight >= kMergeWeight;
    };
    TWordClassSet found;
    for (int k = j; k < Meanings.Count(); ++k)
      if (sameLemma(Meanings.Get(k))) found.Add(Meanings.Get(k).ClassCode);
    for (const TClassMerge& merge : kClassMerges) {
      if (!(found == merge.Classes)) continue;
      const TWordClassSet changed = merge.Only.Empty() ? found : merge.Only;
      for (int k = j; k < Meanings.Count(); ++k) {
        TZnaczenie& m = Meanings.Get(k);
        if (sameLemma(m) && changed.Contains(m.ClassCode)) SetMeaningClass(m, merge.Merged);
      }
      break;
    }
  }

  // 3. The user's readings first, then the heavier; equal weights keep their
  // order. A user reading that does not fit the text profile goes last.
  if (Meanings.Count() >= 2) {
    BubbleMeanings(Meanings, [](const TZnaczenie& a, const TZnaczenie& b) {
      return !a.IsFromUserDictionary() && (b.IsFromUserDictionary() || b.Weight > a.Weight);
    });
    MoveUserMeaningsOutsideProfileLast();
  }

  // 4. Gerund readings: a noun sub-record coded "31" is the -ing form of a
  // verb.
  for (int i = Meanings.Count() - 1; i >= 0; --i) {
    TZnaczenie& m = Meanings.Get(i);
    int nounSub = -1;
    for (int s = 0; s < m.Entry.Subrecords.Count() && nounSub < 0; ++s)
      if (CodePartOfSpeech(SubrecordCode(m, s)) == kPosNoun) nounSub = s;
    if (nounSub < 0 || SubrecordCode(m, nounSub) != "31") continue;
    if (m.ClassCode == 1 || m.ClassCode == 15 || m.ClassCode == 16) {
      if (Meanings.Count() > 1) Meanings.Delete(i);
      continue;
    }
    for (int s = 0; s < m.Entry.Subrecords.Count(); ++s) {
      const std::string code = SubrecordCode(m, s);
      if (IsInTagList(code, kDerivedVerbCodes) || !CanActAs(m.ClassCode, CodePartOfSpeech(code)))
        continue;
      SetMeaningClass(m, RemovePartOfSpeechFromClass(static_cast<TWordClass>(m.ClassCode),
                                                     kPosNoun, kLangEnglish));
      break;
    }
  }

  // 5. A reading of the form's own lemma before the other non-preferred
  // ones.
  if (Meanings.Count() >= 2 && Meanings.Get(0).Lemma != Form) {
    const TWordClassSet best = Meanings.GetClassSetByWeight(false, true);
    const bool nominal = !(best & TWordClassSet{1, 2, 21}).Empty();
    const bool verbal = !(best & TWordClassSet{41, 51, 52, 53, 54, 55, 56, 57}).Empty();
    int p = 0;
    while (p < Meanings.Count() &&
           (Meanings.Get(p).IsPreferred() || Meanings.Get(p).IsFromUserDictionary()))
      ++p;
    if ((nominal || verbal) && p < Meanings.Count()) {
      const auto special = std::find_if(kPreferredLemmas.begin(), kPreferredLemmas.end(),
                                        [&](const TPreferredLemma& f) { return f.Form == Form; });
      for (int k = p; k < Meanings.Count(); ++k) {
        const TZnaczenie& m = Meanings.Get(k);
        if (special != kPreferredLemmas.end()) {
          if (m.Lemma != special->Lemma) continue;
        } else if (m.Lemma != Form || m.Weight < Meanings.Get(p).Weight) {
          continue;
        }
        Meanings.Move(k, p);
        break;
      }
    }
  }

  // 6. The entries' semantic categories go to the word.
  for (int i = 0; i < Meanings.Count(); ++i) {
    const TZnaczenie& m = Meanings.Get(i);
    Features |= m.Entry.Categories;
    if (m.DictionaryKind == DictKindSupplement && m.Entry.Categories.Contains(kFeatSurname))
      TargetGender = 0;
  }
}

}  // namespace zendra
