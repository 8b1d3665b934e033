#include "entry_dictionaries.h"

#include "dictionaries/dictionary_set.h"
#include "foundation/product_identity.h"

namespace zendra::entrytest {

void UseThisProduct() { SetAppId(15, 3, 0, 6); }

namespace {

// The separators and construction sets of the loader's main-dictionary
// objects; the direction's sets come from the loader's own table.
std::unique_ptr<TTransSlownik> Main(std::uint8_t kind, TLangIndex source, TLangIndex target) {
  auto d = std::make_unique<TSetsOnly>(kind, 1, source, target, '_', '#', ';', '\xD7', '$', "",
                                       TCharSet(), TCharSet(), TCharSet(), TCharSet("([{"),
                                       TCharSet("["));
  ApplyDirectionCharSets(*d, 15, source == kLangEnglish ? EngPol : PolEng);
  return d;
}

}  // namespace

std::unique_ptr<TTransSlownik> EnglishMain(std::uint8_t kind) {
  return Main(kind, kLangEnglish, kLangPolish);
}

std::unique_ptr<TTransSlownik> PolishMain(std::uint8_t kind) {
  return Main(kind, kLangPolish, kLangEnglish);
}

std::unique_ptr<TTransSlownik> UserDictionary(TLangIndex source, TLangIndex target) {
  auto d =
      std::make_unique<TSetsOnly>(DictKindUser, 3, source, target, '_', '#', ';', '\xD7', '$', "",
                                  TCharSet(), TCharSet(), TCharSet(), TCharSet("("), TCharSet());
  // Set by the main-dictionary class for every object it makes.
  d->MeaningSeparatorChars = TCharSet(",;");
  d->CodeMarkerChars = TCharSet("+");
  return d;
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
