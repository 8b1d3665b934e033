// The small records of an entry: user-dictionary information, valency items
// and phrases, with their parsers and text forms.
#include <string>

#include "dictionaries/entry_model.h"
#include "dictionaries/entry_scan.h"
#include "dictionaries/line_codec.h"
#include "dictionaries/trans_slownik.h"
#include "foundation/letter_case.h"
#include "foundation/product_identity.h"

namespace zendra {

using entry_scan::SkipBlanks;
using entry_scan::ToInt;

// --- User-dictionary information ---

bool TTransSlownikSUInfo::Parse(std::string_view Text) {
  Clear();
  bool clean = true;
  const std::size_t n = Text.size();
  std::size_t p = 0;
  // Each pass moves p forward: a word without ':' is skipped up to the blank or the end that
  // stopped it, and a value starts one past its ':'. The opening word of a block and the ')' left
  // after its last value pass through as such words, so a whole block can be given as it was cut.
  while (true) {
    p = SkipBlanks(Text, p);
    if (p >= n) break;
    std::size_t k = p;
    while (k < n && Text[k] != ' ' && Text[k] != ':') ++k;
    const std::string_view key = Text.substr(p, k - p);
    if (k >= n || Text[k] != ':') {
      p = k;
      continue;
    }
    const std::size_t v = k + 1;
    // The block ends at its first ')', so a value never holds one: a ')'
    // right after a value closes the block.
    std::size_t e = v;
    while (e < n && Text[e] != ' ' && Text[e] != ')') ++e;
    const std::string_view value = Text.substr(v, e - v);
    p = e;
    if (key == "cm") {
      // Text that is no number counts as 0 here and is not reported as damage, unlike an
      // unreadable "formy" value.
      PartOfSpeech = static_cast<TPartOfSpeech>(ToInt(value).value_or(0));
    } else if (key == "kwal") {
      QualifierText = value;
    } else if (key == "formy") {
      // A number other than 0 means true, so the "-1" that ToText writes reads back as true.
      if (const auto number = ToInt(value)) {
        Forms = *number != 0;
      } else {
        const std::string word = LowerCase1250(value);
        if (word == "true") {
          Forms = true;
        } else if (word != "false") {
          clean = false;  // neither a number nor a Boolean word
        }
      }
    } else if (key == "kwalodm") {
      InflectionCode = value;
    }
  }
  return clean;
}

std::string TTransSlownikSUInfo::ToText() const {
  // The blank after a value ends it for Parse, so an empty QualifierText still reads back as
  // empty. A value holding a blank or a ')' would be cut there on reading; Parse stores none like
  // that.
  return "cm:" + std::to_string(PartOfSpeech) + " kwal:" + QualifierText +
         " formy:" + (Forms ? "-1" : "0") + " kwalodm:" + InflectionCode;
}

// --- Valency ---

namespace {

// A side "na4": the preposition runs to the first digit, the case text from it.
void SplitValencySide(std::string_view side, std::string& preposition, std::string& caseText) {
  // Without a digit the whole side is the preposition and the case text is empty. Letters after
  // the digit stay in the case text: "an3j" gives "an" and "3j".
  std::size_t d = 0;
  while (d < side.size() && !IsDigit(side[d])) ++d;
  preposition = side.substr(0, d);
  caseText = side.substr(d);
}

bool HasGerman(const TTransSlownik& D) {
  return D.SourceLanguage == kLangGerman || D.TargetLanguage == kLangGerman;
}

// Polish target prepositions of two words are written without the blank.
constexpr std::string_view kJoinedPrepositions[][2] = {
    {"zpowodu", "z powodu"},
    {"zestrony", "ze strony"},
};

}  // namespace

// -1 stands for a case text that is empty or not a whole number.
int TTransSlownikRekcja::SourceCase() const { return ToInt(SourceCaseText).value_or(-1); }
int TTransSlownikRekcja::TargetCase() const { return ToInt(TargetCaseText).value_or(-1); }

// Splits at the first ':' into source and target side; a text without one is the target side
// alone. With German as a language of the dictionary, "na4:an3j" gives source "na" and "4", target
// "an" and "3", with GermanJ set. Returns the index of the new item.
int TTransSlownikRekcje::Add(std::string_view Text, const TTransSlownik& Dictionary) {
  TTransSlownikRekcja& r = Append(std::make_unique<TTransSlownikRekcja>());
  const std::size_t colon = Text.find(':');
  const std::string_view left =
      colon == std::string_view::npos ? std::string_view() : Text.substr(0, colon);
  const std::string_view right = colon == std::string_view::npos ? Text : Text.substr(colon + 1);
  // The Hungarian valency names of other editions are not read here.
  SplitValencySide(left, r.SourcePreposition, r.SourceCaseText);
  SplitValencySide(right, r.TargetPreposition, r.TargetCaseText);
  if (Dictionary.TargetLanguage == kLangPolish) {
    for (const auto& [joined, written] : kJoinedPrepositions) {
      if (r.TargetPreposition == joined) r.TargetPreposition = written;
    }
  }
  if (HasGerman(Dictionary)) {
    // Only the case text is looked at, so a side without digits keeps its final 'j' or 'e' as part
    // of the preposition.
    std::string& c = r.TargetCaseText;
    // "je" must be tested first, because it ends in 'e' too: "4je" would otherwise become "4j"
    // with GermanE set. It sets neither flag, so ToText writes such an item as plain "4".
    if (c.ends_with("je")) {
      c.resize(c.size() - 2);
    } else if (c.ends_with('j')) {
      c.pop_back();
      r.GermanJ = true;
    } else if (c.ends_with('e')) {
      c.pop_back();
      r.GermanE = true;
    }
  }
  return Count() - 1;
}

std::string TTransSlownikRekcja::ToText(const TTransSlownik& Dictionary) const {
  std::string preposition = TargetPreposition;
  if (Dictionary.TargetLanguage == kLangPolish) {
    // Undoes the replacement made by Add, so "z powodu" with case "2" is written as "zpowodu2".
    for (const auto& [joined, written] : kJoinedPrepositions) {
      if (preposition == written) preposition = joined;
    }
  }
  std::string right = preposition + TargetCaseText;
  if (HasGerman(Dictionary)) {
    if (GermanJ) {
      right += 'j';
    } else if (GermanE) {
      right += 'e';
    }
  }
  const std::string left = SourcePreposition + SourceCaseText;
  // The ':' may be left out only when Add would still take the whole text as the target side. A
  // target side holding a ':' of its own needs the leading one, or it would be split at the wrong
  // place; two empty sides give ":".
  if (left.empty() && !right.empty() && right.find(':') == std::string::npos) return right;
  return left + ":" + right;
}

void TTransSlownikRekcje::Assign(const TTransSlownikRekcje& Other) {
  // The list is emptied before Other is read, so Other must be a different list. The items are
  // copied, and the two lists share none.
  Clear();
  for (int i = 0; i < Other.Count(); ++i)
    Append(std::make_unique<TTransSlownikRekcja>(*Other.Item(i)));
}

bool TTransSlownikRekcje::operator==(const TTransSlownikRekcje& Other) const {
  if (Count() != Other.Count()) return false;
  for (int i = 0; i < Count(); ++i) {
    if (!(*Item(i) == *Other.Item(i))) return false;
  }
  return true;
}

// --- Phrases ---

namespace {

// The blank belongs to the sign: erasing the sign takes both characters out, and a byte 137
// without a blank before it is not recognised.
constexpr std::string_view kMarkedItemSign = " \x89";

}  // namespace

int TTransSlownikZwroty::Add(std::string_view Text, const TTransSlownik& Dictionary,
                             bool ConvertLetters, bool* Clean) {
  (void)ConvertLetters;  // display letters concern French and Italian only
  TTransSlownikZwrot& z = Append(std::make_unique<TTransSlownikZwrot>());
  if (!Text.empty() && Text.front() == Dictionary.PhraseMarker) Text.remove_prefix(1);
  // The text is split in two: the head becomes the phrase, and the tail holds the class code, a
  // blank and the translation.
  z.Phrase = GetEntryHead(Text, Dictionary);
  std::string rest = GetEntryTail(Text, Dictionary);
  const std::size_t blank = rest.find(' ');
  // A tail that starts with a blank has no class code, and the blank stays in the translation,
  // which lets ToText write the same form again. A tail without any blank is all class code.
  if (blank != 0) {
    z.ClassCode = rest.substr(0, blank);
    rest.erase(0, blank == std::string::npos ? std::string::npos : blank + 1);
  }
  if (entry_scan::UsesHiddenMark(AppId)) {
    const std::size_t mark = rest.find(kMarkedItemSign);
    if (mark != std::string::npos) {
      rest.erase(mark, kMarkedItemSign.size());
      // The mark stands in one comma-separated item of the translation.
      const std::size_t comma = mark == 0 ? std::string::npos : rest.rfind(',', mark - 1);
      if (comma != std::string::npos) {
        const std::size_t next = rest.find(',', comma + 1);
        // The item is taken with the comma before it but without the one after it, so the rest
        // stays a proper list: "dom, \x89budynek, chata" gives MarkedItem ",budynek" and
        // Translation "dom, chata".
        const std::size_t len = next == std::string::npos ? std::string::npos : next - comma;
        z.MarkedItem = rest.substr(comma, len);
        rest.erase(comma, len);
      } else {
        const std::size_t next = rest.find(',');
        // For the first item the comma after it is taken instead: " \x89dom, chata" gives
        // MarkedLead "dom," and Translation " chata".
        const std::size_t len = next == std::string::npos ? std::string::npos : next + 1;
        z.MarkedLead = rest.substr(0, len);
        rest.erase(0, len);
      }
      // Only the first sign is read; a second one stays in the translation and is reported as
      // damage.
      if (Clean != nullptr && rest.find(kMarkedItemSign) != std::string::npos) *Clean = false;
    }
  }
  z.Translation = std::move(rest);
  return Count() - 1;
}

// The marked item is written last, wherever it stood in the line. Add finds the same comma before
// the sign again, so the fields read back equal although the text order may differ.
std::string TTransSlownikZwrot::ToText(const TTransSlownik& Dictionary) const {
  std::string out(1, Dictionary.PhraseMarker);
  out += Phrase;
  out += Dictionary.HeadwordSeparator;
  if (!ClassCode.empty()) out += ClassCode + " ";
  if (!MarkedLead.empty()) {
    // The mark before the first item keeps it the first item.
    out += std::string(kMarkedItemSign) + MarkedLead + Translation;
  } else if (!MarkedItem.empty()) {
    // MarkedItem begins with its comma; the mark goes right after it.
    out +=
        Translation + MarkedItem.substr(0, 1) + std::string(kMarkedItemSign) + MarkedItem.substr(1);
  } else {
    out += Translation;
  }
  return out;
}

void TTransSlownikZwroty::Assign(const TTransSlownikZwroty& Other) {
  Clear();
  for (int i = 0; i < Other.Count(); ++i)
    Append(std::make_unique<TTransSlownikZwrot>(*Other.Item(i)));
}

bool TTransSlownikZwroty::operator==(const TTransSlownikZwroty& Other) const {
  if (Count() != Other.Count()) return false;
  for (int i = 0; i < Count(); ++i) {
    if (!(*Item(i) == *Other.Item(i))) return false;
  }
  return true;
}

}  // namespace zendra
