// The dictionary set of a working mode: the line lists that hold the lines of
// every dictionary file, the global dictionary objects over them, and the
// loading, binding, preparation and saving of the lists.
//
// Most lists are read by two objects: the one whose name begins with Trans
// serves the translation thread, the other the windows; each keeps its own
// search position and cached entry. The lists hold the lines as stored
// (scrambled); the objects decode them one at a time.
//
// Between two loads a list keeps its lines. The main and reference lists of a
// direction, and the transliteration data, are read only while they are empty,
// so both directions stay in memory once read; every other list is emptied and
// read again at each load.
//
// Files lie in the program folder (ProgramFolder), except the sentence archive
// (.szd) and the not-to-translate list (.snt), which lie in the per-user data
// folder, and the user dictionary, which lies where the user-dictionary list
// says. Paths are UTF-8. A file that does not exist leaves its list empty and
// loading goes on; a file that cannot be read does the same, is reported, and
// is then never saved over: the next save must not turn an unreadable file
// into an empty one. For the same reason the user dictionary is written only
// to the file it was loaded from. Running out of memory is not a file problem:
// it throws std::bad_alloc to the caller.
//
// Threads. Loading, binding and saving run on the interface thread, and a load
// must never run while a translation reads the dictionaries: the caller (the
// settings object and the reload commands) starts a load only while no
// translation thread runs. The lists' own write locks are taken for every
// change a load makes, binding included, so a window object that reads while
// its list is refilled sees either the old lines or the new ones.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dictionaries/category_dictionary.h"
#include "dictionaries/collocation_dictionary.h"
#include "dictionaries/data_dictionaries.h"
#include "dictionaries/displayed_dictionaries.h"
#include "dictionaries/line_list.h"
#include "dictionaries/main_dictionary.h"
#include "dictionaries/sentence_dictionary.h"
#include "dictionaries/word_form_dictionary.h"
#include "foundation/lang_types.h"

namespace zendra {

// What a save could not write, or a load could not read: one message per file,
// each naming it; empty when every file was written (or read, or missing).
using TSaveProblems = std::vector<std::string>;
using TLoadProblems = std::vector<std::string>;

class TDictionarySet {
 public:
  // The lists, then the objects in the order below, with the languages of the
  // working mode current now; ProgramFolder is ProgramDirectory().
  TDictionarySet();
  TDictionarySet(const TDictionarySet&) = delete;
  TDictionarySet& operator=(const TDictionarySet&) = delete;

  // Loads every file of the current product and working mode and binds the
  // lists. BothDirections also loads the main and reference dictionaries of
  // the opposite direction; UserDictionaryPath is the current user
  // dictionary; DataFolder is the per-user data folder with its trailing
  // separator; ClearAll empties every list first.
  // Never call it while a translation thread reads the dictionaries.
  TLoadProblems LoadDictionaries(bool BothDirections, const std::string& UserDictionaryPath,
                                 const std::string& DataFolder, bool ClearAll);
  // The main dictionary of the opposite direction, when its list is empty.
  TLoadProblems LoadReverseDictionary();
  // The sentence archive and the not-to-translate list of DataFolder read
  // again (outside the dictionary modes) and bound, as LoadDictionaries
  // reads them: after their files changed on disk, so that no later save
  // writes the old lines back.
  TLoadProblems ReloadEditableDictionaries(const std::string& DataFolder);
  // Loads a user dictionary file and binds it to both user objects; a missing
  // file gives an empty dictionary that will be saved under Path.
  TLoadProblems LoadUserDictionary(const std::string& Path);
  // The same with the contents of a user dictionary file read elsewhere (the
  // lines as stored, scrambled); no file is read or marked unreadable, and no
  // save writes them anywhere.
  void LoadUserDictionaryData(std::string_view Contents);
  // Writes the user dictionary to Path, outside modes 3, 4, 7 and 8: a
  // temporary file renamed over the old one; an empty dictionary deletes the
  // file. A failed write leaves the old file. Nothing is written or deleted,
  // and the reason is reported, when no user dictionary is loaded, when Path
  // is not the file the lines were loaded from, or when that file could not
  // be read.
  TSaveProblems SaveUserDictionary(const std::string& Path);
  // The file whose lines the user dictionary holds; empty before the first
  // LoadUserDictionary.
  const std::string& LoadedUserDictionary() const { return LoadedUserDictionary_; }
  // The user dictionary and, in modes 1 and 2, the sentence archive and the
  // not-to-translate list of the data folder, each as SaveUserDictionary
  // writes; a file that fails does not stop the others.
  TSaveProblems SaveEditableDictionaries(const std::string& UserDictionaryPath,
                                         const std::string& DataFolder);

  // --- Steps of LoadDictionaries ---
  // Languages, character sets and note markers of the objects for the mode.
  void ConfigureDictionaryCharSets();
  // The common English words of the main dictionary that the auxiliary one
  // lacks are copied into it, without their phrases.
  void AddCommonWordsToAuxiliary();

  // Program folder with its trailing separator, where the installation's
  // dictionary files lie.
  std::string ProgramFolder;

  // --- Line lists ---
  TLineList NativeMainLines;        // poleng3.sg
  TLineList ForeignMainLines;       // engpol3.sg
  TLineList NativeReferenceLines;   // pol3.so
  TLineList ForeignReferenceLines;  // eng3.so
  TLineList NativeAuxiliaryLines;   // poleng3.sp
  TLineList ForeignAuxiliaryLines;  // engpol3.sp
  TLineList CollocationLines;       // .skl of the mode
  TLineList CollocationLines2;      // .skp of the mode
  TLineList CategoryLines;          // .skt of the mode
  TLineList NativeCategoryLines;    // pol3.skt
  TLineList UserDictionaryLines;    // the current user dictionary
  TLineList SentenceLines;          // .szd of the mode
  TLineList NoTranslateLines;       // .snt of the mode
  TLineList DataLines2;             // data of the paired mode; none here
  TLineList SupplementLines;        // .snw of the mode
  TLineList TransliterationLines;   // the source language's .str

  // --- Objects, in their order of creation ---
  TTransSlownikNieTlum NoTranslateList;
  TTransSlownikNieTlum TransNoTranslateList;
  TTransSlownikDanych DataDictionary2;
  TTransSlownikDanych TransliterationData;
  TTransSlownikZdan SentenceDictionary;
  TTransSlownikZdan TransSentenceDictionary;
  TTransSlownikGlowny UserDictionary;
  TTransSlownikGlowny MainDictionary;
  TTransSlownikGlowny AuxiliaryDictionary;    // .sp, beside the main dictionary
  TTransSlownikGlowny ReverseMainDictionary;  // the opposite direction
  TTransSlownikKategorii CategoryDictionary;
  // The categories of the Polish-source column, tested by the Polish-source
  // analysis ("uncountable$").
  TTransSlownikKategorii PolishCategoryDictionary;
  TTransSlownikKolokacji CollocationDictionary;   // .skl
  TTransSlownikKolokacji CollocationDictionary2;  // .skp
  TTransSlownikOdwolan ReferenceDictionary;
  TTransSlownikGlowny TransUserDictionary;
  TTransSlownikGlowny TransMainDictionary;
  TTransSlownikOdwolan TransReferenceDictionary;
  // For the nested look-ups of the English word look-up.
  TTransSlownikGlowny TransMainDictionary2;
  // The last look-up of the translators when nothing else gave a meaning.
  TTransSlownikGlowny TransSupplementDictionary;
  TSlownikiWyswietlane DisplayedDictionaries;

  // Every dictionary object above, in that order.
  std::array<TTransSlownik*, 20> Objects();

 private:
  TDictionarySet(TLangIndex S, TLangIndex T);

  // Binds the user list, as it now stands, to both user objects.
  void BindUserDictionary();
  // Binds a list to an object under the list's write lock.
  static void Bind(TTransSlownik& Object, TLineList& Lines);
  // Writes Lines to File (an empty list deletes it) unless File is
  // UnreadFile.
  static TSaveProblems SaveList(const TLineList& Lines, const std::string& File,
                                const std::string& UnreadFile);

  std::string LoadedUserDictionary_;
  // The editable files whose load failed; never saved over.
  std::string UnreadUserDictionary;
  std::string UnreadSentences;
  std::string UnreadNoTranslate;
};

// The character sets and note marker that a main-dictionary object of the
// product gets for the direction of a working mode, from the tables that
// ConfigureDictionaryCharSets applies. The object's source language must be
// set first (it chooses the note marker).
void ApplyDirectionCharSets(TTransSlownik& Dictionary, TAppId App, TWorkingMode Mode);

// The program's one dictionary set, created on first use.
TDictionarySet& ProgramDictionaries();
// The set whose objects this thread uses: a translation thread's own objects
// while it runs (thread_dictionaries.h), else the program's set. Every
// accessor below goes through it, so engine code reaches its thread's objects.
TDictionarySet& Dictionaries();

// A set of its own for the current product and working mode, loaded by
// LoadDictionaries from an empty folder: every list is empty and every object
// configured as in the program's set. Tests and fuzz targets read lines with
// its objects, so that they use the program's own settings.
std::unique_ptr<TDictionarySet> MakeEmptyDictionarySet();

// The operations of the program's set.
TLoadProblems LoadDictionaries(bool BothDirections, const std::string& UserDictionaryPath,
                               const std::string& DataFolder, bool ClearAll);
TLoadProblems LoadReverseDictionary();
TLoadProblems LoadUserDictionary(const std::string& Path);
TSaveProblems SaveUserDictionary(const std::string& Path);
TSaveProblems SaveEditableDictionaries(const std::string& UserDictionaryPath,
                                       const std::string& DataFolder);

// The objects of the program's set.
inline TTransSlownikNieTlum& NoTranslateList() { return Dictionaries().NoTranslateList; }
inline TTransSlownikNieTlum& TransNoTranslateList() { return Dictionaries().TransNoTranslateList; }
inline TTransSlownikDanych& DataDictionary2() { return Dictionaries().DataDictionary2; }
inline TTransSlownikDanych& TransliterationData() { return Dictionaries().TransliterationData; }
inline TTransSlownikZdan& SentenceDictionary() { return Dictionaries().SentenceDictionary; }
inline TTransSlownikZdan& TransSentenceDictionary() {
  return Dictionaries().TransSentenceDictionary;
}
inline TTransSlownikGlowny& UserDictionary() { return Dictionaries().UserDictionary; }
inline TTransSlownikGlowny& MainDictionary() { return Dictionaries().MainDictionary; }
inline TTransSlownikGlowny& AuxiliaryDictionary() { return Dictionaries().AuxiliaryDictionary; }
inline TTransSlownikGlowny& ReverseMainDictionary() { return Dictionaries().ReverseMainDictionary; }
inline TTransSlownikKategorii& CategoryDictionary() { return Dictionaries().CategoryDictionary; }
inline TTransSlownikKategorii& PolishCategoryDictionary() {
  return Dictionaries().PolishCategoryDictionary;
}
inline TTransSlownikKolokacji& CollocationDictionary() {
  return Dictionaries().CollocationDictionary;
}
inline TTransSlownikKolokacji& CollocationDictionary2() {
  return Dictionaries().CollocationDictionary2;
}
inline TTransSlownikOdwolan& ReferenceDictionary() { return Dictionaries().ReferenceDictionary; }
inline TTransSlownikGlowny& TransUserDictionary() { return Dictionaries().TransUserDictionary; }
inline TTransSlownikGlowny& TransMainDictionary() { return Dictionaries().TransMainDictionary; }
inline TTransSlownikOdwolan& TransReferenceDictionary() {
  return Dictionaries().TransReferenceDictionary;
}
inline TTransSlownikGlowny& TransMainDictionary2() { return Dictionaries().TransMainDictionary2; }
inline TTransSlownikGlowny& TransSupplementDictionary() {
  return Dictionaries().TransSupplementDictionary;
}
inline TSlownikiWyswietlane& DisplayedDictionaries() {
  return Dictionaries().DisplayedDictionaries;
}

}  // namespace zendra
