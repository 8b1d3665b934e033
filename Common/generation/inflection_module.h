// The base of every Polish inflection module and of the facade that owns them.
//
// A module generates all forms of one dictionary entry into a form table held
// inside the object: [slot 1..84][number 0..7][variant 1..4], variant 1 the
// main form and 2..4 alternatives, "" for no form. Each form has a weight
// (50 neutral, 20 a dispreferred alternative) that only exported reference
// lines carry.
//
// Requests write the table and then read it, so one module must never serve
// two requests at once: the facade serialises them.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/char_set.h"
#include "foundation/lang_types.h"

namespace zendra {

inline constexpr int kMaxFormSlots = 84;
inline constexpr int kFormNumbers = 8;
inline constexpr int kFormVariants = 4;

// A set of slot ids (ids above 255 are never members).
using TSlotSet = TCharSet;

// Eight slot sets (one per number; the Polish modules fill number 0) and, per
// module variant 0..8, a type character and a second character. A type
// character of 0 means the record does not apply to that variant.
struct TSyncretismRecord {
  std::array<TSlotSet, kFormNumbers> Slots{};
  std::array<unsigned char, 9> Type{};
  std::array<unsigned char, 9> Second{};
};

class TBaseModulOdmiany;

// Switches and output targets the modules consult. Nothing in the translator
// assigns Display, ExportList or MessageLog: a tool sets them to see or check
// whole tables.
class TBaseOdmiana {
 public:
  TBaseOdmiana() = default;
  virtual ~TBaseOdmiana() = default;
  TBaseOdmiana(const TBaseOdmiana&) = delete;
  TBaseOdmiana& operator=(const TBaseOdmiana&) = delete;

  // Runs the whole-table protocol of the module that the code's part of speech selects.
  virtual bool InflectEntry(std::string_view lemma, std::string_view code,
                            std::string_view entryName, int nounFlag) = 0;

  TLangIndex Language = kLangPolish;
  bool ShowInDisplay = true;
  bool CheckForms = true;
  bool CollectEqualForms = true;
  bool ExportMultiWordNominal = true;
  bool ExportMultiWord = false;
  bool ExportAllTenses = false;
  bool FoldStress = true;
  std::vector<std::string>* Display = nullptr;  // lines of a display pane
  bool RichDisplay = false;
  std::vector<std::string>* ExportList = nullptr;
  std::vector<std::string>* MessageLog = nullptr;
};

class TBaseModulOdmiany {
 public:
  // Construction is two-step (see MakeModule): the constructor stores the
  // fields, Initialize() then runs the subclass's slot and syncretism
  // definitions once the subclass object exists.
  TBaseModulOdmiany(TBaseOdmiana* owner, std::uint8_t partOfSpeech, std::uint8_t variant);
  virtual ~TBaseModulOdmiany() = default;
  TBaseModulOdmiany(const TBaseModulOdmiany&) = delete;
  TBaseModulOdmiany& operator=(const TBaseModulOdmiany&) = delete;

  void Initialize();

  // Stores the entry, clears the table and generates. False for an empty
  // lemma or when the generator cannot handle the entry.
  bool PrepareForms(std::string_view lemma, std::string_view code, std::string_view entryName,
                    std::string_view outerPrefix = {}, std::string_view outerSuffix = {});
  // PrepareForms for the single-form requests: when the table still holds
  // this entry (no generation or other write since), it is not generated
  // again. extraKey stands for module state that shapes the table. The table
  // may lack what no single-form request reads (see ForSingleForms).
  bool PrepareFormsCached(std::string_view lemma, std::string_view code, int extraKey = 0);
  // Called by anything that writes the table outside a generation.
  void InvalidateCache() { CacheValid = false; }
  void ClearForms(int weight, std::string_view outerPrefix, std::string_view outerSuffix);
  void SetAllWeights(int weight);
  // Generate, then check and export, show, and post-process; failures are
  // reported to the display or log, never raised.
  bool Run(std::string_view lemma, std::string_view code, std::string_view entryName,
           std::string_view outerPrefix, std::string_view outerSuffix, int nounFlag);

  // Splits a multi-word Lemma by the markers leading Code (see the .cpp).
  void SplitMultiWord();
  void CheckAndExport();
  void ShowForms();

  std::string& Form(int slot, int number, int variant) { return Forms[Index(slot, number, variant)]; }
  const std::string& Form(int slot, int number, int variant) const {
    return Forms[Index(slot, number, variant)];
  }
  int& Weight(int slot, int number, int variant) { return Weights[Index(slot, number, variant)]; }
  // Variant 1 of a slot in number 0, by slot name; "" when the name is unknown.
  std::string FormByName(std::string_view slotName) const;
  int SlotIdOfName(std::string_view slotName) const;

  TBaseOdmiana* Owner;
  bool IsSubModule = false;
  TLangIndex Language;
  std::uint8_t PartOfSpeech;
  std::uint8_t Variant;
  std::string Lemma, EntryName, Code, GivenCode, Markers, Word, BaseWord;
  std::string FirstWord, NextWord, Prefix, Suffix, OuterPrefix, OuterSuffix;
  std::array<std::uint8_t, 4> Flags{};
  int SlotCount = 0;
  std::array<int, kMaxFormSlots + 1> SlotIds{};          // [1..84]
  std::array<std::string, kMaxFormSlots + 1> SlotNames;  // [1..84]
  bool GroupByNumber = false;
  int FirstNumber = 0, LastNumber = 0;
  std::array<TSlotSet, kFormNumbers> DefinedSlots{};
  std::array<TSlotSet, kFormNumbers> ExportSlots{};
  TSlotSet ExpandSlots, SeparatorSlots;
  std::vector<TSyncretismRecord> Syncretisms;
  unsigned char DefaultMarker = 0, DefaultMarker2 = 0;
  int NounFlag = 0;

 protected:
  // True while PrepareFormsCached generates: a module may then leave out the
  // slots that its single-form request never reads.
  bool ForSingleForms = false;

  virtual void DefineFormSlots() = 0;
  virtual void DefineSyncretisms() = 0;
  virtual bool Generate() = 0;
  virtual bool AfterGenerate() = 0;

  // Helpers for the definitions: slot i gets id i and the given name.
  void DefineSlots(std::initializer_list<std::string_view> names);
  void DefineSlots(std::initializer_list<std::pair<int, std::string_view>> idsAndNames);
  void AddSyncretism(unsigned char type, std::initializer_list<int> slots);

 private:
  // Numbers outermost: the modules that fill number 0 only find their table
  // in one piece.
  static int Index(int slot, int number, int variant) {
    return (number * kMaxFormSlots + (slot - 1)) * kFormVariants + (variant - 1);
  }
  void Report(std::string_view message);

  std::string CachedLemma, CachedCode;
  int CachedExtraKey = 0;
  bool CachedResult = false;
  bool CacheValid = false;

  std::array<std::string, kMaxFormSlots * kFormNumbers * kFormVariants> Forms;
  std::array<int, kMaxFormSlots * kFormNumbers * kFormVariants> Weights{};
};

template <typename Module, typename... Args>
std::unique_ptr<Module> MakeModule(Args&&... args) {
  auto m = std::make_unique<Module>(std::forward<Args>(args)...);
  m->Initialize();
  return m;
}

}  // namespace zendra
