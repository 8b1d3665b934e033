#include "entry_dictionaries.h"

#include "dictionaries/dictionary_set.h"
#include "foundation/product_identity.h"

namespace zendra::entrytest {

void UseThisProduct() { SetAppId(15, 3, 0, 6); }

namespace {

// One set per direction, made once; the objects keep the configuration of
// their mode whatever mode is set later.
TDictionarySet& SetOf(TLangIndex source) {
  static std::unique_ptr<TDictionarySet> sets[2];
  const bool english = source == kLangEnglish;
  std::unique_ptr<TDictionarySet>& set = sets[english ? 0 : 1];
  if (!set) {
    UseThisProduct();
    SetWorkingMode(english ? EngPol : PolEng);
    set = MakeEmptyDictionarySet();
  }
  return *set;
}

std::shared_ptr<TTransSlownik> Borrowed(TTransSlownik& d) {
  return std::shared_ptr<TTransSlownik>(std::shared_ptr<TTransSlownik>(), &d);
}

std::shared_ptr<TTransSlownik> Main(std::uint8_t kind, TLangIndex source) {
  TDictionarySet& set = SetOf(source);
  return Borrowed(kind == DictKindAuxiliary ? set.AuxiliaryDictionary : set.MainDictionary);
}

}  // namespace

std::shared_ptr<TTransSlownik> EnglishMain(std::uint8_t kind) { return Main(kind, kLangEnglish); }

std::shared_ptr<TTransSlownik> PolishMain(std::uint8_t kind) { return Main(kind, kLangPolish); }

std::shared_ptr<TTransSlownik> UserDictionary(TLangIndex source, TLangIndex target) {
  TDictionarySet& set = SetOf(source);
  (void)target;  // the target of a set is the other language of the product
  return Borrowed(set.UserDictionary);
}

std::string Describe(const TTransSlownikZnaczenie& m) {
  std::string out;
  auto flag = [&out](bool on, const char* name) {
    if (on) out += std::string(name) + " ";
  };
  flag(m.IsMain, "main");
  flag(m.IsAlternative, "alt");
  flag(m.IsMarkedAlternative, "marked");
  flag(m.EndsGroup, "group");
  flag(m.Hidden, "hidden");
  flag(m.Slashed, "slashed");
  flag(m.CodeMarked, "codemark");
  out += "q:";
  bool first = true;
  for (unsigned b = 0; b < 256; ++b) {
    if (!m.Qualifiers.Contains(static_cast<unsigned char>(b))) continue;
    out += (first ? "" : ",") + std::to_string(b);
    first = false;
  }
  for (int i = 0; i < m.WordCount(); ++i) {
    const auto at = static_cast<std::size_t>(i);
    out += " [" + m.CommentsBefore[at] + "|" + m.Words[at] + "|" + m.Codes[at] + "|" +
           m.Extras[at] + "|" + m.CommentsAfter[at] + "]";
  }
  for (int v = 0; v < m.Valency.Count(); ++v) {
    const TTransSlownikRekcja& r = *m.Valency.Item(v);
    out += " $" + r.SourcePreposition + r.SourceCaseText + ":" + r.TargetPreposition +
           r.TargetCaseText;
  }
  return out;
}

std::string Describe(const TTransSlownikSlowo& e) {
  std::string out = "head[" + e.Headword + "] note[" + e.HeadNote + "] tail[" + e.HeadTail +
                    "] notes[" + e.Notes + "] marked[" + e.MarkedNote + "]" +
                    (e.NoPriority ? " nopriority" : "") + (e.LowPriority ? " lowpriority" : "") +
                    (e.Visible ? "" : " hidden") + " categories:";
  for (int f = 0; f < TWordFeatureSet::kFeatureCount; ++f) {
    if (e.Categories.Contains(f)) out += " " + std::to_string(f);
  }
  for (int s = 0; s < e.Subrecords.Count(); ++s) {
    const TTransSlownikPodrekord& sub = *e.Subrecords.Item(s);
    out += "\n  #" + sub.ClassCode + " special[" + sub.SpecialCode + "] label[" + sub.GroupLabel +
           "]" + (sub.Attached ? " attached" : "") + (sub.Reflexive ? " reflexive" : "") +
           " info[" + sub.UserInfo.ToText() + "]";
    for (int m = 0; m < sub.Meanings.Count(); ++m) {
      const TTransSlownikZnaczenie& meaning = *sub.Meanings.Item(m);
      out += "\n    " + Describe(meaning) + " info[" + meaning.UserInfo.ToText() + "]";
    }
  }
  for (int p = 0; p < e.Phrases.Count(); ++p) {
    const TTransSlownikZwrot& z = *e.Phrases.Item(p);
    out += "\n  phrase[" + z.Phrase + "|" + z.ClassCode + "|" + z.Translation + "|" + z.MarkedLead +
           "|" + z.MarkedItem + "]";
  }
  return out;
}

}  // namespace zendra::entrytest
