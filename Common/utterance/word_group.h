// TCustomWypGrupa: a run of consecutive words of one word list that the rule
// passes treat as one phrase, a nominal or a verbal group, with its role in
// the clause (Kind), its flags and the grammatical values that agreement and
// the target forms need. The base of the English and the Polish group.
//
// The word list creates groups (AddGroup) and keeps them sorted by FirstWord;
// each word points to its group, a word in none to the list's empty group.
// A group belongs to the translation thread of its word list.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "foundation/grammar_features.h"
#include "generation/group_flag_set.h"

namespace zendra {

class TCustomWypSlowa;

// The plain values of a group: given their defaults by one assignment.
struct TGroupScalars {
  int FirstWord = -1;  // word indexes in the list; -1 none
  int LastWord = -1;
  std::uint8_t GroupType = 2;  // 0 nominal, 1 verbal, 2 none (the list's empty group)
  std::uint8_t Kind = 0;       // 0..55, traced by GroupKindTag; set it with SetKind
  TGroupFlagSet Flags;
  int PersonNumber = 0;  // of a verbal group, traced "pn"
  int VerbForm = 0;      // "forma"
  int TargetTense = 0;   // tense of the translation, "vtdoc"
  int Person = 0;        // used for agreement
  int Negation = 0;
  int Gender = -1;              // "rdz"
  int Number = 0;               // "lba"
  int Case = 0;                 // of an English-source group, "casus"
  int TargetGender = -1;        // of the translation, "genus"
  int ForcedTargetGender = -1;  // imposed by a rule; taken before TargetGender
  int TargetNumber = 0;         // "num"
  int TargetCase = 0;           // "cas"
  // Gender and number of the chosen translation of the head word when that is
  // a single word; -1 and 0 undetermined.
  int TranslationGender = -1;
  int TranslationNumber = 0;
  int Determiner = 0;  // English target: 1 "the", 2 "a"/"an", 0 none
};
static_assert(std::is_trivially_copyable_v<TGroupScalars>);

// The values of a group, one record, so that a group can be given its
// defaults in one step.
struct TGroupValues : TGroupScalars {
  std::string CaseCodes;  // of a Polish-source group, "casus"
  std::string TargetCaseCodes;
  TRodzajCasus GenderCase;
  // Written, joined by blanks, before the group's first output word and after
  // its last one.
  std::vector<std::string> TextsBefore;
  std::vector<std::string> TextsAfter;

  // Every value its default. The texts are emptied in place: the list's
  // empty group is reset each time a word outside any group hands it out.
  // A field added here must be emptied here too.
  void ResetValues() {
    static_cast<TGroupScalars&>(*this) = TGroupScalars();
    CaseCodes.clear();
    TargetCaseCodes.clear();
    GenderCase.Clear();
    TextsBefore.clear();
    TextsAfter.clear();
  }
};

class TCustomWypGrupa : public TGroupValues {
 public:
  // Fired when Kind is set, with the group.
  using TChangeEvent = std::function<void(TCustomWypGrupa&)>;

  explicit TCustomWypGrupa(TCustomWypSlowa* List);
  TCustomWypGrupa(const TCustomWypGrupa&) = delete;
  TCustomWypGrupa& operator=(const TCustomWypGrupa&) = delete;
  virtual ~TCustomWypGrupa() = default;

  TCustomWypSlowa* WordList;  // not owned
  TChangeEvent OnChange;

  // --- Virtual operations, in slot order; each language defines them ---
  // Governed by a preposition.
  virtual bool IsPrepositional() = 0;
  // The subject of its clause.
  virtual bool IsSubject() = 0;

  // Index in the list's groups; -1 when absent.
  int GetIndex() const;

  // Move one bound, giving the words that enter the group this group and
  // those that leave it the list's empty group. A negative Index does
  // nothing. The list's order of groups is not touched: callers keep the
  // groups apart and sorted.
  void SetFirstWord(int Index);
  void SetLastWord(int Index);

  // Kind := Value, then OnChange, also when the kind stays the same.
  void SetKind(std::uint8_t Value);

  // Bits outside 0..47 are ignored and read as absent.
  void AddFlag(int Bit) { Flags.Add(Bit); }
  void RemoveFlag(int Bit) { Flags.Remove(Bit); }
  bool HasFlag(int Bit) const { return Flags.Contains(Bit); }
  void AddFlags(const TGroupFlagSet& Set) { Flags = Flags | Set; }
  void RemoveFlags(const TGroupFlagSet& Set) { Flags = Flags - Set; }
  bool HasAnyFlag(const TGroupFlagSet& Set) const { return !(Flags & Set).Empty(); }

  // Every value its default; the list and the change event stay. Not for the
  // rules: the word list gives its empty group a clean state with it. A group
  // class with values of its own resets them too and calls this.
  virtual void ResetToDefaults() { ResetValues(); }

 private:
  // Where the word list last found the group (IndexOfGroup checks it).
  friend class TCustomWypSlowa;
  mutable int PlaceHint_ = -1;
};

}  // namespace zendra
