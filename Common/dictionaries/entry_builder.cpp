// Writing an entry back as a line, in the form its dictionary's parser reads
// back to the same entry. What the parser derives (group labels, Visible,
// merges, the first code of a user meaning) is not written.
#include <string>

#include "dictionaries/entry_parser.h"
#include "dictionaries/entry_scan.h"
#include "dictionaries/trans_slownik.h"
#include "foundation/letter_case.h"

namespace zendra {
namespace {

constexpr char kAttachedMark = '\xEF';

bool ReadsDefaultClassPieces(const TTransSlownik& D) { return D.SourceLanguage == kLangPolish; }

// Whether a piece with this class token, read with the default class
// `pending`, gives the sub-record's class fields back.
bool TokenReadsBack(std::string_view token, const std::string& pending,
                    const TTransSlownikPodrekord& sub, const TTransSlownik& D) {
  TTransSlownikPodrekord read;
  read.Parse(std::string(token) + " ", pending, D);
  return read.ClassCode == sub.ClassCode && read.SpecialCode == sub.SpecialCode &&
         read.Attached == sub.Attached && read.Reflexive == sub.Reflexive;
}

// The class token of a sub-record: its special code (a Polish special code
// stands in place of the class code, which then comes from the default-class
// piece before it) or its class code, with the attached mark. An empty token
// gives the sub-record the default class. Where no token reads back, the
// class code without the mark.
std::string ClassToken(const TTransSlownikPodrekord& sub, const std::string& pending,
                       const TTransSlownik& D) {
  const std::string code =
      ReadsDefaultClassPieces(D) && !sub.SpecialCode.empty() ? sub.SpecialCode : sub.ClassCode;
  const std::string candidates[] = {code + kAttachedMark, code, std::string()};
  for (const std::string& token : candidates) {
    if (TokenReadsBack(token, pending, sub, D)) return token;
  }
  return code;
}

// A meaning separator that closes no group, to keep a piece that has no
// meanings a sub-record.
char PlainSeparator(const TTransSlownik& D) {
  for (char c : {',', ';', '|', '\xA6'}) {
    if (D.MeaningSeparatorChars.Contains(c) && !D.MeaningGroupChars.Contains(c)) return c;
  }
  return ',';
}

}  // namespace

namespace {

std::string SubrecordText(const TTransSlownikPodrekord& sub, const std::string& token,
                          const TTransSlownik& D) {
  std::string out = "##" + token;
  if (D.SourceLanguage == kLangEnglish && !sub.SpecialCode.empty()) out += " " + sub.SpecialCode;
  if (D.Kind == DictKindUser) {
    out += " (PODSUINFO " + sub.UserInfo.ToText() + " )";
  } else if (sub.Meanings.Count() == 0) {
    // Without a blank inside, a Polish piece would name a default class.
    out += ' ';
    out += PlainSeparator(D);
  }
  out += " " + sub.Meanings.ToText(D) + " ";
  return out;
}

}  // namespace

std::string TTransSlownikPodrekord::ToText(const TTransSlownik& Dictionary) const {
  return SubrecordText(*this, ClassToken(*this, ClassCode, Dictionary), Dictionary);
}

std::string TTransSlownikPodrekordy::ToText(const TTransSlownik& Dictionary) const {
  const TTransSlownik& D = Dictionary;
  std::string out;
  std::string pending;  // the default class the parser will have at this point
  for (int i = 0; i < Count(); ++i) {
    const TTransSlownikPodrekord& sub = *Item(i);
    // A Polish class code that its own token cannot give (a special code's
    // class, a code that reads as a special code or that the token reading
    // would change) goes into a default-class piece first.
    if (ReadsDefaultClassPieces(D) && !sub.ClassCode.empty() && sub.ClassCode != pending &&
        entry_scan::Trim(sub.ClassCode) == sub.ClassCode &&
        sub.ClassCode.find_first_of(" #") == std::string::npos &&
        (!sub.SpecialCode.empty() || !TokenReadsBack(sub.ClassCode, pending, sub, D))) {
      out += "##" + sub.ClassCode;
      pending = sub.ClassCode;
    }
    out += SubrecordText(sub, ClassToken(sub, pending, D), D);
  }
  return out;
}

namespace {

// The reader turns every " // " of a record into a blank and then deletes
// every "/-/" (Parse). A record whose text holds " // " of its own (a word
// "//") is written with "/-/" between every two adjacent slashes: no " // "
// is left to be taken for a filler, and deleting the "/-/" gives the text
// back. A written record never holds "/-/" of its own: the reader leaves none.
std::string ProtectFromFillers(const std::string& record) {
  if (record.find("//") == std::string::npos) return record;
  std::string out;
  for (std::size_t i = 0; i < record.size(); ++i) {
    out += record[i];
    if (record[i] == '/' && i + 1 < record.size() && record[i + 1] == '/') out += "/-/";
  }
  return out;
}

}  // namespace

std::string TTransSlownikSlowo::BuildLine(const TTransSlownik& Dictionary) const {
  const TTransSlownik& D = Dictionary;
  std::string line = Headword;
  if (!HeadNote.empty()) line += " " + HeadNote;
  if (!HeadTail.empty()) line += " " + HeadTail;
  line += ' ';
  line += D.HeadwordSeparator;
  std::string record;
  if (NoPriority) {
    record += " {NOPRIOR}";
  } else if (LowPriority && D.SourceLanguage == kLangPolish &&
             (D.TargetLanguage == kLangEnglish || D.TargetLanguage == kLangGerman)) {
    record += " (\xA4)";
  }
  if (D.CategoryBracketChars.Contains('{')) {
    for (std::string_view name : SemanticCategoryNames(Categories)) {
      record += " {" + std::string(name) + "}";
    }
  }
  // The note runs to the next blank.
  if (!D.NoteMarker.empty() && !MarkedNote.empty()) record += " " + D.NoteMarker + MarkedNote + " ";
  if (D.SourceLanguage == kLangPolish && !Notes.empty()) record += " {" + Notes + "}";
  record += Subrecords.ToText(D);
  if (D.PhraseMarker != '\0') {
    for (int i = 0; i < Phrases.Count(); ++i) record += Phrases.Item(i)->ToText(D);
  }
  return line + ProtectFromFillers(record);
}

}  // namespace zendra
