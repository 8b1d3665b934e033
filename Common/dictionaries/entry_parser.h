// One decoded entry of a main, auxiliary, supplement or user dictionary.
//
// Line grammar (characters in brackets are the main dictionaries'):
//   line        head part, HeadwordSeparator ('_'), record
//   head part   headword [tail opened by a HeadTailChars character ('{')]
//   record      sub-records, with " // " and "/-/" fillers, "{NOPRIOR}",
//               "(¤)", category groups ('{' ... '}') and note-marker words
//               ("``note") anywhere; then phrases, each from the phrase
//               marker (byte 215) to the next one or the end
//   sub-records pieces separated by runs of '#' (English: "|#" is "##")
//   sub-record  class token, blank, [English class byte 165: "==%" or
//               "===%"], [Polish: "$" and governed case digits],
//               [user dictionary: "(PODSUINFO ...)"], meanings
//               separated by MeaningSeparatorChars outside brackets
// e.g. "house _#1 dom *3, budynek *3 #341 domowy *8". A Polish-source piece
// without a blank inside ("#102") is the default class of the pieces after it.
//
// The entry object is reused: every Parse starts with Clear. Parsing takes no
// lock; each dictionary object has its own entry object, used by one thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "dictionaries/entry_model.h"
#include "dictionaries/owned_list.h"
#include "foundation/grammar_features.h"
#include "foundation/lang_types.h"

namespace zendra {

class TTransSlownik;

class TTransSlownikPodrekord {
 public:
  TTransSlownikPodrekord() = default;
  TTransSlownikPodrekord(const TTransSlownikPodrekord&) = delete;
  TTransSlownikPodrekord& operator=(const TTransSlownikPodrekord&) = delete;

  // A word class in decimal, a letter code ("R", "N", "Z") or byte 165 for a
  // reference sub-record.
  std::string ClassCode;
  // Byte 247 followed by the homograph-group number.
  std::string GroupLabel;
  // Polish source: one of *r *‰ *ř *t *i *h *C *T *x *y (a written "*R" is
  // kept as "*r"); English source: "==%" or "===%" of a reference sub-record.
  std::string SpecialCode;
  // Polish source: the cases a preposition or verb governs, written "$" and
  // the case digits right after the class token ("#91 $46 on, onto").
  std::string CaseText;
  bool ReflexiveSich = false;
  bool Reflexive = false;
  bool Attached = false;
  TTransSlownikZnaczenia Meanings;
  TTransSlownikSUInfo UserInfo;  // "PODSUINFO"

  void Clear();
  void Assign(const TTransSlownikPodrekord& Other);
  // Text is one '#' piece; DefaultClass stands in for an empty (or, for a
  // Polish source, special) class code. False on damage.
  bool Parse(std::string_view Text, std::string_view DefaultClass, const TTransSlownik& Dictionary);
  // "##" + class token + meanings, as Parse reads it back. The class code of
  // a Polish sub-record with a special code comes from the piece before it,
  // which TTransSlownikPodrekordy::ToText writes.
  std::string ToText(const TTransSlownik& Dictionary) const;

  // The reflexive mark of a Polish special code: it ends in "r" or holds
  // byte 248 ("*r", "*ř").
  bool RMark() const {
    return SpecialCode.ends_with('r') || SpecialCode.find('\xF8') != std::string::npos;
  }

  bool operator==(const TTransSlownikPodrekord& Other) const;
};

// The marker ("==%" or "===%") that makes a sub-record of class ClassCode
// whose text after the class token is Text a reference sub-record of an
// English source, or empty.
std::string_view ReferenceMarkerOf(std::string_view ClassCode, std::string_view Text,
                                   const TTransSlownik& D);

class TTransSlownikPodrekordy : public TOwnedList<TTransSlownikPodrekord, false> {
 public:
  TTransSlownikPodrekordy() = default;

  // Appends a sub-record, parsed when Text or DefaultClass is not empty;
  // gives its index. Clean, when given, becomes false on damage.
  int Add(std::string_view Text, std::string_view DefaultClass, const TTransSlownik& Dictionary,
          bool* Clean = nullptr);
  // The same at Index when that is a valid index, else at the end.
  int Insert(int Index, std::string_view Text, std::string_view DefaultClass,
             const TTransSlownik& Dictionary, bool* Clean = nullptr);
  // Limit >= 0: only the first Limit sub-records.
  void Assign(const TTransSlownikPodrekordy& Other, int Limit = -1);
  // The sub-records in order, with the bare default-class pieces that a
  // Polish source needs to give each sub-record its class code back.
  std::string ToText(const TTransSlownik& Dictionary) const;

  bool operator==(const TTransSlownikPodrekordy& Other) const;
};

class TTransSlownikSlowo {
 public:
  // Kind of the dictionary the entry object belongs to: 0 main, 2 user,
  // 3 auxiliary, 8 supplement, 9 the meaning objects of the utterance model.
  explicit TTransSlownikSlowo(std::uint8_t Kind) : Kind(Kind) {}
  TTransSlownikSlowo(const TTransSlownikSlowo&) = delete;
  TTransSlownikSlowo& operator=(const TTransSlownikSlowo&) = delete;

  std::string Headword;
  int Index = 0;           // the line index, set by the dictionary; kept by Clear
  std::string HeadNote;    // a bracketed note cut out of the headword (HeadNoteChars)
  std::string HeadTail;    // the headword from its first HeadTailChars character on
  std::string Notes;       // inner texts of the brace groups left in a Polish-source record
  std::string MarkedNote;  // the text after the last NoteMarker, up to a blank
  TTransSlownikPodrekordy Subrecords;
  TTransSlownikPodrekordy Subrecords2;  // copied with the entry, never filled by the parser
  TTransSlownikZwroty Phrases;
  TWordFeatureSet Categories;
  bool Filtered = false;     // KeepGroup removed sub-records
  bool NoPriority = false;   // "{NOPRIOR}"
  bool LowPriority = false;  // "{NOPRIOR}", or "(¤)" for a Polish source
  std::uint8_t Kind;
  bool Visible = true;

  // Empties the lists, side texts, categories and flags; Headword, Index,
  // Kind and Visible stay.
  void Clear();
  // SubrecordLimit >= 0: only the first that many of the Subrecords.
  void Assign(const TTransSlownikSlowo& Other, int SubrecordLimit = -1);
  // Reads a decoded, assembled line. Phrases are read only WithPhrases;
  // otherwise the record is cut at its first phrase marker. Visible becomes
  // false when a category is one of HiddenCategories (the main dictionary's
  // own set). Gives false when the line was damaged: the entry then holds
  // what could be read.
  bool Parse(std::string_view Line, bool WithPhrases, bool ConvertLetters,
             const TTransSlownik& Dictionary, const TWordFeatureSet& HiddenCategories = {});
  // The entry as a line that Parse reads back to the same entry: headword,
  // head note and tail, " _", priority marks, categories, notes, the
  // sub-records and the phrases.
  std::string BuildLine(const TTransSlownik& Dictionary) const;

  // Keeps only the sub-records of homograph group Label (and the unlabelled
  // ones after a kept one); sets Filtered when it removed any.
  void KeepGroup(std::string_view Label);
  void DeleteHiddenMeanings();
  void DeleteSlashedMeanings();
  // Deletes the sub-records whose class code is an item of the tag list.
  void DeleteSubrecordsOfClasses(std::string_view TagList);
  // The classes used only inside the engine: Polish 991..996; English
  // "=", byte 165, 91..96, 391, 392, 395.
  void DeleteInternalSubrecords(TLangIndex Language);
  // Proposes codes for one-word meanings without one. Only Russian entries
  // get proposals, and this product has none: nothing changes.
  void GuessEquivalentCodes(TLangIndex Language, bool Skip);

  // --- Merges of sub-records ---
  // English-source main dictionary: class 341 into the classes it attaches
  // to; every 341 left gets Attached.
  void MergeAttachedSubrecords(const TTransSlownik& Dictionary);
  // Copies the meanings of Source to the end of Target's, gives Target
  // NewClassCode when that is not empty and deletes Source. False for
  // invalid or equal indexes.
  bool MergeSubrecordInto(int Target, int Source, const TTransSlownik& Dictionary,
                          std::string_view NewClassCode = {});
  // The merges of a main dictionary (kind 0) after parsing.
  void MergeSubrecords(const TTransSlownik& Dictionary);
  void MergeClassesInto(const TTransSlownik& Dictionary, std::string_view SourceClasses,
                        std::string_view TargetClasses, bool ToFirst);
  void MergeClassInto(const TTransSlownik& Dictionary, std::string_view SourceClass,
                      std::string_view TargetClass, bool ToFirst);
  void MergeSpecialCodesInto(const TTransSlownik& Dictionary, std::string_view SourceCodes,
                             std::string_view TargetCodes, bool AnyTarget);
  // GroupLabel of every sub-record: the number grows at each change of class.
  void NumberGroups();

  // The governed cases of the first sub-record that has them; empty when
  // none does.
  std::string CaseText() const;

  // Every field.
  bool operator==(const TTransSlownikSlowo& Other) const;
};

}  // namespace zendra
