// The parts of a dictionary entry below the sub-record: meanings, their
// valency items, the phrases of an entry and the user-dictionary information.
//
// A meaning is a short text in the translation notation. Each target word
// makes a slot that reads, in order:
//   [comment] word [*code] [{extra}] [comment]
// e.g. "(coll.) mały *8": comment "(coll.)", word "mały", code "*8". Between
// the slots stand "+" (the main mark), "+code" (a qualifier: "+o", "+25"),
// "$valency" ("$for:na4": source preposition, colon, target preposition and
// case; "$4": a case alone), byte 137 (hidden) and "///" (slashed). Angle
// brackets give an alternative: "dom <chata>" is the meaning "dom" followed by
// the alternative meaning "chata". A word ending in '$' ("czas$") is an
// ordinary word. Which characters open comments, codes, extras and dropped
// brackets is set per dictionary object (TTransSlownik).
//
// Parsers never throw. A parser that meets damage (a bracket without its
// closer, a bad "formy" value) still reads what it can, as the notation
// degrades, and reports false.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dictionaries/owned_list.h"
#include "foundation/char_set.h"
#include "foundation/word_classes.h"

namespace zendra {

class TTransSlownik;
class TTransSlownikZnaczenia;

// Information that a user dictionary keeps with a sub-record ("PODSUINFO")
// and with a meaning ("ZNACZSUINFO"), written as
//   cm:<part of speech> kwal:<class code text> formy:<0|-1> kwalodm:<code>
class TTransSlownikSUInfo {
 public:
  TPartOfSpeech PartOfSpeech = kPosNone;  // "cm"
  std::string QualifierText;              // "kwal"
  bool Forms = false;                     // "formy"
  std::string InflectionCode;             // "kwalodm", the first word's code without its star

  void Clear() { *this = TTransSlownikSUInfo(); }
  void Assign(const TTransSlownikSUInfo& Other) { *this = Other; }
  // Reads key:value tokens; other tokens ("(ZNACZSUINFO", ")") are skipped.
  // False when a "formy" value is neither a number nor true/false (Forms then
  // stays false; the other keys are still read).
  bool Parse(std::string_view Text);
  std::string ToText() const;

  bool operator==(const TTransSlownikSUInfo&) const = default;
};

// One valency item: "for:na4" pairs the source preposition "for" with the
// target preposition "na" and case 4; "na4" and "4" give the target side only.
class TTransSlownikRekcja {
 public:
  std::string SourcePreposition;
  std::string TargetPreposition;
  std::string SourceCaseText;  // normally decimal digits; Polish cases 1..7
  std::string TargetCaseText;
  bool GermanJ = false;  // read only when a language of the dictionary is German
  bool GermanE = false;

  // The case text as a number; -1 when it is empty or not a number.
  int SourceCase() const;
  int TargetCase() const;

  void Assign(const TTransSlownikRekcja& Other) { *this = Other; }
  // The item as written after the valency marker, read back by
  // TTransSlownikRekcje::Add to the same item.
  std::string ToText(const TTransSlownik& Dictionary) const;

  bool operator==(const TTransSlownikRekcja&) const = default;
};

class TTransSlownikRekcje : public TOwnedList<TTransSlownikRekcja, true> {
 public:
  // Appends the item read from Text (without the marker); gives its index.
  int Add(std::string_view Text, const TTransSlownik& Dictionary);
  void Assign(const TTransSlownikRekcje& Other);
  bool operator==(const TTransSlownikRekcje& Other) const;
};

// One phrase of an entry, read from "×phrase_class translation". A blank and
// byte 137 inside the translation mark one of its comma-separated items: the
// item is moved into MarkedItem (from its comma on) or, when it is the first
// one, into MarkedLead (through its comma).
class TTransSlownikZwrot {
 public:
  std::string Phrase;
  std::string ClassCode;
  std::string Translation;
  std::string MarkedLead;
  std::string MarkedItem;

  void Assign(const TTransSlownikZwrot& Other) { *this = Other; }
  // The stretch from the phrase marker on that TTransSlownikZwroty::Add reads
  // back to the same phrase.
  std::string ToText(const TTransSlownik& Dictionary) const;

  bool operator==(const TTransSlownikZwrot&) const = default;
};

class TTransSlownikZwroty : public TOwnedList<TTransSlownikZwrot, true> {
 public:
  // Appends the phrase read from Text (one phrase-marker stretch); gives its
  // index. ConvertLetters asks for display letters of French and Italian
  // dictionaries, which this product does not have: it changes nothing.
  // Clean, when given, becomes false when the translation holds a second
  // mark, which no written form gives back.
  int Add(std::string_view Text, const TTransSlownik& Dictionary, bool ConvertLetters,
          bool* Clean = nullptr);
  void Assign(const TTransSlownikZwroty& Other);
  bool operator==(const TTransSlownikZwroty& Other) const;
};

// One meaning. The five word lists always have the same length, one entry per
// word slot.
class TTransSlownikZnaczenie {
 public:
  explicit TTransSlownikZnaczenie(TTransSlownikZnaczenia* Owner = nullptr) : Owner(Owner) {}
  TTransSlownikZnaczenie(const TTransSlownikZnaczenie&) = delete;
  TTransSlownikZnaczenie& operator=(const TTransSlownikZnaczenie&) = delete;

  // The list that holds this meaning (not owned); alternatives are appended
  // to it while parsing.
  TTransSlownikZnaczenia* Owner;

  std::vector<std::string> Words;
  std::vector<std::string> Codes;           // "*" + code, or empty
  std::vector<std::string> CommentsBefore;  // brackets turned into parentheses
  std::vector<std::string> CommentsAfter;
  std::vector<std::string> Extras;  // brackets kept
  TTransSlownikRekcje Valency;
  // Qualifier (domain) codes; {0} after a parse of a meaning without codes.
  TCharSet Qualifiers;
  bool IsMain = false;               // the lone "+" mark
  bool IsPreferred = false;          // set at run time by the utterance model only
  bool IsAlternative = false;        // derived from angle-bracket alternatives
  bool IsMarkedAlternative = false;  // the same, with byte 177 in the text
  bool EndsGroup = false;            // closed by a separator of MeaningGroupChars
  bool Hidden = false;               // byte 137
  bool Slashed = false;              // "///"
  bool CodeMarked = false;           // a code carried byte 239
  TTransSlownikSUInfo UserInfo;

  void Clear();
  // Deep copy of everything but Owner.
  void Assign(const TTransSlownikZnaczenie& Other);
  // A and B become IsAlternative and IsMarkedAlternative. An alternative in
  // angle brackets is appended to Owner (a meaning without Owner has none to
  // give it to and drops it). False on damage
  // (a bracket without its closer, a bad user-information value).
  bool Parse(std::string_view Text, bool A, bool B, const TTransSlownik& Dictionary);

  int WordCount() const { return static_cast<int>(Words.size()); }
  // Appends an empty slot; gives its index.
  int AddWord();
  // Inserts a slot with Word and Code when 0 <= Index <= WordCount.
  void InsertWord(int Index, std::string_view Word, std::string_view Code);
  // The slot's entry; empty outside 0..WordCount-1.
  std::string GetWord(int I) const;
  std::string GetCode(int I) const;
  std::string GetCommentBefore(int I) const;
  std::string GetCommentAfter(int I) const;
  // Word + " " + Code, trimmed: the lemma-blank-star-code form of the Polish
  // form request.
  std::string GetWordWithCode(int I) const;
  void SetCode(int I, std::string_view Code);
  // The words, each followed by a blank, trimmed.
  std::string GetWordsText() const;
  // Comments and words of every slot; meanings are compared by it.
  std::string GetFullText() const;
  // The comments alone, as the translators store them with a candidate.
  std::string GetCommentsText() const;

  // The meaning as Parse reads it back in Dictionary: everything the parser
  // sets except IsPreferred and the alternative flags (an alternative is
  // written together with the meaning before it by TTransSlownikZnaczenia::
  // ToText). The user information is written only for a user dictionary, the
  // one kind that reads it.
  std::string ToText(const TTransSlownik& Dictionary) const;

  // Every field but Owner.
  bool operator==(const TTransSlownikZnaczenie& Other) const;
};

class TTransSlownikZnaczenia : public TOwnedList<TTransSlownikZnaczenie, false> {
 public:
  TTransSlownikZnaczenia() = default;

  // Appends a meaning and, when Text is not empty, parses it, which may append
  // its alternative after it. Gives Count-1; with Flag that last meaning gets
  // EndsGroup. Clean, when given, becomes false on damage.
  int Add(std::string_view Text, bool A, bool B, bool Flag, const TTransSlownik& Dictionary,
          bool* Clean = nullptr);
  // -1 for an empty list; else the first preferred meaning, else the first
  // main one, else 0; then the meaning right after it when that is an
  // alternative the flags ask to follow.
  int DefaultIndex(bool FollowAlternative, bool FollowMarkedAlternative) const;
  void Assign(const TTransSlownikZnaczenia& Other);
  // The meanings, each followed by a separator that gives back its EndsGroup
  // (one of MeaningGroupChars, else another separator; the last meaning is
  // followed by a blank only, unless it ends a group). A meaning followed by
  // its alternative is written as one text with the alternative in angle
  // brackets when that reads back to the two meanings.
  std::string ToText(const TTransSlownik& Dictionary) const;

  bool operator==(const TTransSlownikZnaczenia& Other) const;
};

}  // namespace zendra
