// Writing an entry back as a line, in the form its dictionary's parser reads
// back to the same entry. What the parser derives (group labels, Visible,
// merges, the first code of a user meaning) is not written.
#include <optional>
#include <string>

#include "dictionaries/entry_parser.h"
#include "dictionaries/entry_scan.h"
#include "dictionaries/trans_slownik.h"
#include "foundation/letter_case.h"
#include "foundation/string_toolkit.h"

namespace zendra {
namespace {

constexpr char kAttachedMark = '\xEF';

bool ReadsDefaultClassPieces(const TTransSlownik& D) { return D.SourceLanguage == kLangPolish; }

// Where a sub-record's class code comes from when its piece is read: the
// default class of the pieces before it, and, in a main dictionary, the class
// of the sub-record before it, which the merges give a special code's
// sub-record left without one.
struct TClassSource {
  std::string pending;
  const TTransSlownikPodrekord* previous = nullptr;
};

// Whether a piece with this class token gives the sub-record's class fields
// back.
bool TokenReadsBack(std::string_view token, const TClassSource& source,
                    const TTransSlownikPodrekord& sub, const TTransSlownik& D) {
  TTransSlownikPodrekord read;
  read.Parse(std::string(token) + " ", source.pending, D);
  if (D.Kind == DictKindMain && D.SourceLanguage == kLangPolish && source.previous != nullptr &&
      read.ClassCode.empty() && !read.SpecialCode.empty()) {
    read.ClassCode = source.previous->ClassCode;
    if (read.ClassCode.find('\xF8') != std::string::npos) read.Reflexive = true;
  }
  return read.ClassCode == sub.ClassCode && read.SpecialCode == sub.SpecialCode &&
         read.Attached == sub.Attached && read.Reflexive == sub.Reflexive;
}

std::string WrittenCode(const TTransSlownikPodrekord& sub, const TTransSlownik& D) {
  return ReadsDefaultClassPieces(D) && !sub.SpecialCode.empty() ? sub.SpecialCode : sub.ClassCode;
}

// The class token of a sub-record: its special code (a Polish special code
// stands in place of the class code, which then comes from the default
// class) or its class code, with the attached mark, or the empty token that
// gives it the default class, alone or with the mark. Nullopt when none of
// them reads back.
std::optional<std::string> ClassToken(const TTransSlownikPodrekord& sub, const TClassSource& source,
                                      const TTransSlownik& D) {
  const std::string code = WrittenCode(sub, D);
  for (std::string token :
       {code + kAttachedMark, code, std::string(1, kAttachedMark), std::string()}) {
    if (TokenReadsBack(token, source, sub, D)) return token;
  }
  return std::nullopt;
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
  if (D.SourceLanguage == kLangPolish && !sub.CaseText.empty()) out += " $" + sub.CaseText;
  if (D.Kind == DictKindUser) {
    out += " (PODSUINFO " + sub.UserInfo.ToText() + " )";
  } else if (sub.Meanings.Count() == 0) {
    // Without a blank inside, a Polish piece would name a default class; two
    // separators keep one inside even when the token trims away.
    const char separator = PlainSeparator(D);
    out += ' ';
    out += separator;
    out += ' ';
    out += separator;
  }
  const std::string meanings = sub.Meanings.ToText(D);
  // Meanings that begin with a reference marker would read as one: a
  // separator first leaves them meanings.
  if (sub.SpecialCode.empty() && !ReferenceMarkerOf(sub.ClassCode, meanings, D).empty()) {
    out += ' ';
    out += PlainSeparator(D);
  }
  out += " " + meanings + " ";
  return out;
}

}  // namespace

std::string TTransSlownikPodrekord::ToText(const TTransSlownik& Dictionary) const {
  return SubrecordText(
      *this, ClassToken(*this, {ClassCode}, Dictionary).value_or(WrittenCode(*this, Dictionary)),
      Dictionary);
}

std::string TTransSlownikPodrekordy::ToText(const TTransSlownik& Dictionary) const {
  const TTransSlownik& D = Dictionary;
  std::string out;
  TClassSource source;  // as the parser will have it at this point
  for (int i = 0; i < Count(); ++i) {
    const TTransSlownikPodrekord& sub = *Item(i);
    source.previous = Item(i - 1);
    // A Polish class code that no token gives back (a special code's class,
    // a code that reads as a special code or that the token reading would
    // change) goes into a default-class piece first. Where nothing reads
    // back, the code is written as it is (the merges of a main dictionary
    // may still give the class back).
    std::optional<std::string> token = ClassToken(sub, source, D);
    if (!token && ReadsDefaultClassPieces(D) && !sub.ClassCode.empty() &&
        entry_scan::Trim(sub.ClassCode) == sub.ClassCode &&
        sub.ClassCode.find_first_of(" #") == std::string::npos) {
      out += "##" + sub.ClassCode;
      source.pending = sub.ClassCode;
      token = ClassToken(sub, source, D);
    }
    out += SubrecordText(sub, token.value_or(WrittenCode(sub, D)), D);
  }
  return out;
}

namespace {

// The reader turns every " // " of a record into a blank and then deletes
// every "/-/" (Parse), and only then the category groups and the notes of a
// Polish source. A record that holds "/-/" of its own (made by a deleted
// group when it was read) keeps an empty group inside it. A record that holds " // " of its own (a word "//")
// is written with "/-/" between every two adjacent slashes: no " // " is left
// to be taken for a filler, and deleting the "/-/" gives the text back.
std::string ProtectFromFillers(std::string record, const TTransSlownik& D) {
  if (entry_scan::WritesFillers(D)) record = ReplaceAll(record, "/-/", "/{}-/");
  if (record.find("//") == std::string::npos) return record;
  std::string out;
  for (std::size_t i = 0; i < record.size(); ++i) {
    out += record[i];
    if (record[i] == '/' && i + 1 < record.size() && record[i + 1] == '/') out += "/-/";
  }
  return out;
}

}  // namespace

namespace {

bool ReadsLowPriorityMark(const TTransSlownik& D) {
  return D.SourceLanguage == kLangPolish &&
         (D.TargetLanguage == kLangEnglish || D.TargetLanguage == kLangGerman);
}

// The reader takes the low-priority mark, then deletes the category groups
// and, from the sub-records, the brace notes: text of the note, the
// sub-records and the phrases that holds the mark (made by a deleted group
// when it was read) keeps an empty group inside, which the reader deletes
// again. Without brace categories only the sub-records' text can.
std::string ProtectFromMarks(std::string body, const TTransSlownik& D, bool Subrecords = false) {
  if (!ReadsLowPriorityMark(D)) return body;
  if (!D.CategoryBracketChars.Contains('{') && !Subrecords) return body;
  return ReplaceAll(body, "(\xA4)", "(\xA4{})");
}

}  // namespace

std::string TTransSlownikSlowo::BuildLine(const TTransSlownik& Dictionary) const {
  const TTransSlownik& D = Dictionary;
  std::string line = Headword;
  if (!HeadNote.empty()) line += " " + HeadNote;
  if (!HeadTail.empty()) line += " " + HeadTail;
  line += ' ';
  line += D.HeadwordSeparator;

  std::string body = ProtectFromMarks(Subrecords.ToText(D), D, true);
  if (D.PhraseMarker != '\0') {
    std::string phrases;
    for (int i = 0; i < Phrases.Count(); ++i) phrases += Phrases.Item(i)->ToText(D);
    body += ProtectFromMarks(std::move(phrases), D);
  }

  std::string record;
  if (NoPriority) record += " {NOPRIOR}";
  // The reader takes the first low-priority mark, which must not be one of
  // the text's own.
  if (LowPriority && ReadsLowPriorityMark(D) &&
      (!NoPriority || body.find("(\xA4)") != std::string::npos)) {
    record += " (\xA4)";
  }
  if (D.CategoryBracketChars.Contains('{')) {
    for (std::string_view name : SemanticCategoryNames(Categories)) {
      record += " {" + std::string(name) + "}";
    }
  }
  // The note runs to the next blank.
  if (!D.NoteMarker.empty() && !MarkedNote.empty()) {
    record += " " + D.NoteMarker + ProtectFromMarks(MarkedNote, D) + " ";
  }
  if (D.SourceLanguage == kLangPolish && !Notes.empty()) record += " {" + Notes + "}";
  return line + ProtectFromFillers(record + body, D);
}

}  // namespace zendra
