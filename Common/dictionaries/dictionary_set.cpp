#include "dictionaries/dictionary_set.h"

#include <stdlib.h>

#include <filesystem>
#include <system_error>

#include "dictionaries/dictionary_preparation.h"
#include "dictionaries/thread_dictionaries.h"
#include "foundation/char_set.h"
#include "foundation/foundation_error.h"
#include "foundation/product_identity.h"
#include "foundation/system_info.h"

namespace zendra {
namespace {

constexpr char kSentenceSeparator = '\x14';
constexpr char kTranslationSeparator = '\x15';

// The bracket sets an entry dictionary gets at construction (the other three
// sets are empty).
struct TConstructionSets {
  TCharSet MeaningBracketChars2;
  TCharSet MeaningDropBracketChars;
};
constexpr TConstructionSets kUserSets = {TCharSet("("), {}};
constexpr TConstructionSets kMainSets = {TCharSet("([{"), TCharSet("[")};

// Built in place: the objects cannot be copied or moved.
TTransSlownikGlowny EntryDictionary(std::uint8_t kind, int keyVariant, TLangIndex source,
                                    TLangIndex target, const TConstructionSets& sets) {
  return TTransSlownikGlowny(kind, keyVariant, source, target, '_', '#', ';', '\xD7', '$', "", {},
                             {}, {}, sets.MeaningBracketChars2, sets.MeaningDropBracketChars);
}

}  // namespace

TDictionarySet::TDictionarySet() : TDictionarySet(SourceLang.load(), TargetLang.load()) {}

TDictionarySet::TDictionarySet(TLangIndex S, TLangIndex T)
    : ProgramFolder(ProgramDirectory()),
      NoTranslateList(DictKindWordLists, 4, S, '_'),
      TransNoTranslateList(DictKindWordLists, 4, S, '_'),
      DataDictionary2(DictKindWordLists, 4, T, '_'),
      TransliterationData(DictKindWordLists, 4, kLangRussian, '_'),
      SentenceDictionary(DictKindSentences, 4, S, T, kSentenceSeparator, kTranslationSeparator),
      TransSentenceDictionary(DictKindSentences, 4, S, T, kSentenceSeparator,
                              kTranslationSeparator),
      UserDictionary(EntryDictionary(DictKindUser, 3, S, T, kUserSets)),
      MainDictionary(EntryDictionary(DictKindMain, 1, S, T, kMainSets)),
      AuxiliaryDictionary(EntryDictionary(DictKindAuxiliary, 4, S, T, kUserSets)),
      ReverseMainDictionary(EntryDictionary(DictKindMain, 1, T, S, kMainSets)),
      CategoryDictionary(DictKindCategories, 4, S, T, '=', ','),
      PolishCategoryDictionary(DictKindCategories, 4, T, S, '=', ','),
      CollocationDictionary(DictKindCollocations, 4, S, T, '_', ';'),
      CollocationDictionary2(DictKindCollocations, 4, S, T, '_', ';'),
      ReferenceDictionary(DictKindWordForms, 2, S, T, '\\'),
      TransUserDictionary(EntryDictionary(DictKindUser, 3, S, T, kUserSets)),
      TransMainDictionary(EntryDictionary(DictKindMain, 1, S, T, kMainSets)),
      TransReferenceDictionary(DictKindWordForms, 2, S, T, '\\'),
      TransMainDictionary2(EntryDictionary(DictKindMain, 1, S, T, kMainSets)),
      TransSupplementDictionary(EntryDictionary(DictKindSupplement, 4, S, T, kUserSets)) {}

std::array<TTransSlownik*, 20> TDictionarySet::Objects() {
  return {&NoTranslateList,       &TransNoTranslateList,     &DataDictionary2,
          &TransliterationData,   &SentenceDictionary,       &TransSentenceDictionary,
          &UserDictionary,        &MainDictionary,           &AuxiliaryDictionary,
          &ReverseMainDictionary, &CategoryDictionary,       &PolishCategoryDictionary,
          &CollocationDictionary, &CollocationDictionary2,   &ReferenceDictionary,
          &TransUserDictionary,   &TransMainDictionary,      &TransReferenceDictionary,
          &TransMainDictionary2,  &TransSupplementDictionary};
}

void TDictionarySet::Bind(TTransSlownik& Object, TLineList& Lines) {
  // Binding touches only the object; under the write lock no reader of the
  // list is between two reads while its object changes lists.
  Lines.Edit([&](TLineList::TEditor&) { Object.SetLines(&Lines); });
}

void TDictionarySet::AddCommonWordsToAuxiliary() {
  zendra::AddCommonWordsToAuxiliary(AuxiliaryDictionary, TransMainDictionary);
}

TDictionarySet& ProgramDictionaries() {
  static TDictionarySet set;
  return set;
}

TDictionarySet& Dictionaries() {
  if (TDictionarySet* own = ThreadOwnDictionaries()) return *own;
  return ProgramDictionaries();
}

std::unique_ptr<TDictionarySet> MakeEmptyDictionarySet() {
  // A folder made for the load and removed after it, so that no file of the
  // set can be found.
  namespace fs = std::filesystem;
  std::string folder = (fs::temp_directory_path() / "zendra-empty-XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr) {
    throw FoundationError("cannot create an empty folder for a dictionary set");
  }
  auto set = std::make_unique<TDictionarySet>();
  set->ProgramFolder = folder + "/";
  set->LoadDictionaries(false, {}, set->ProgramFolder, true);
  std::error_code ignored;
  fs::remove(folder, ignored);
  return set;
}

TLoadProblems LoadDictionaries(bool BothDirections, const std::string& UserDictionaryPath,
                               const std::string& DataFolder, bool ClearAll) {
  return Dictionaries().LoadDictionaries(BothDirections, UserDictionaryPath, DataFolder, ClearAll);
}

TLoadProblems LoadReverseDictionary() { return Dictionaries().LoadReverseDictionary(); }

TLoadProblems LoadUserDictionary(const std::string& Path) {
  return Dictionaries().LoadUserDictionary(Path);
}

TSaveProblems SaveUserDictionary(const std::string& Path) {
  return Dictionaries().SaveUserDictionary(Path);
}

TSaveProblems SaveEditableDictionaries(const std::string& UserDictionaryPath,
                                       const std::string& DataFolder) {
  return Dictionaries().SaveEditableDictionaries(UserDictionaryPath, DataFolder);
}

}  // namespace zendra
