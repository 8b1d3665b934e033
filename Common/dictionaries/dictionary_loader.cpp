// Loading the dictionary files of the working mode into the lists, binding
// them, and saving the lists that the user edits.
#include <filesystem>
#include <system_error>
#include <utility>

#include "dictionaries/dictionary_files.h"
#include "dictionaries/dictionary_preparation.h"
#include "dictionaries/dictionary_set.h"
#include "foundation/dictionary_file.h"
#include "foundation/foundation_error.h"
#include "foundation/product_identity.h"

namespace zendra {
namespace {

namespace fs = std::filesystem;

bool IsDictionaryMode(TWorkingMode mode) { return mode == SlZewEngPol || mode == SlZewPolEng; }

// The web-page and file-translation modes never write dictionary files.
bool WritesNoFiles(TWorkingMode mode) {
  return mode == EngPolInternet || mode == PolEngInternet || mode == TransPlik ||
         mode == TransPlikPolEng;
}

TWorkingMode PairedMode(TWorkingMode mode) { return mode % 2 == 1 ? mode + 1 : mode - 1; }

// Folder + name; empty when the table has no file.
std::string FileIn(const std::string& folder, std::string_view name) {
  return name.empty() ? std::string() : folder + std::string(name);
}

enum class TReadResult { Missing, Read, Failed };

// Reads File into Lines when it exists; a missing or unreadable file leaves
// Lines as they are, and an unreadable one is added to Problems.
TReadResult ReadInto(TLineList& Lines, const std::string& File, TLoadProblems& Problems) {
  if (File.empty()) return TReadResult::Missing;
  std::error_code ec;
  const fs::file_status st = fs::status(File, ec);
  if (st.type() == fs::file_type::not_found) return TReadResult::Missing;
  if (ec || !fs::is_regular_file(st)) {
    Problems.push_back("dictionary file " + File + " could not be read: " +
                       (ec ? ec.message() : std::string("not a regular file")));
    return TReadResult::Failed;
  }
  try {
    Lines.AssignFileContents(ReadDictionaryFileContents(File));
  } catch (const FoundationError& e) {
    Problems.push_back(e.what());
    return TReadResult::Failed;
  }
  return TReadResult::Read;
}

// The lists kept between loads are read only while empty.
void LoadIfEmpty(TLineList& Lines, const std::string& File, TLoadProblems& Problems) {
  if (Lines.Empty()) ReadInto(Lines, File, Problems);
}

// The other lists are read afresh; whether the file was there but unreadable.
bool Reload(TLineList& Lines, const std::string& File, TLoadProblems& Problems) {
  Lines.Clear();
  return ReadInto(Lines, File, Problems) == TReadResult::Failed;
}

bool SameFile(const std::string& a, const std::string& b) {
  return fs::path(a).lexically_normal() == fs::path(b).lexically_normal();
}

}  // namespace

TLoadProblems TDictionarySet::LoadDictionaries(bool BothDirections,
                                               const std::string& UserDictionaryPath,
                                               const std::string& DataFolder, bool ClearAll) {
  TLoadProblems problems;
  const TAppId app = AppId;
  const TWorkingMode mode = WorkingMode;
  const TWorkingMode paired = PairedMode(mode);
  const bool dictionaryMode = IsDictionaryMode(mode);
  const bool nativeSource = SourceLang == NativeLang;
  const bool foreignSource = !nativeSource && SourceLang == ForeignLang;

  if (ClearAll) {
    for (TTransSlownikGlowny* d :
         {&UserDictionary, &TransUserDictionary, &MainDictionary, &AuxiliaryDictionary,
          &TransMainDictionary, &TransMainDictionary2, &TransSupplementDictionary}) {
      d->Clear();
    }
    for (TLineList* l :
         {&NativeMainLines, &ForeignMainLines, &NativeReferenceLines, &ForeignReferenceLines,
          &NativeAuxiliaryLines, &ForeignAuxiliaryLines, &UserDictionaryLines, &SentenceLines,
          &NoTranslateLines, &DataLines2, &TransliterationLines, &SupplementLines}) {
      l->Clear();
    }
  }
  for (TLineList* l :
       {&CollocationLines, &CollocationLines2, &CategoryLines, &NativeCategoryLines}) {
    l->Clear();
  }
  ConfigureDictionaryCharSets();

  // Main and reference lists of a direction, each read only while empty. A
  // reference list is read even when its main list was filled by a
  // dictionary mode, which reads none.
  auto loadDirection = [&](bool native, TWorkingMode m) {
    LoadIfEmpty(native ? NativeMainLines : ForeignMainLines,
                FileIn(ProgramFolder, MainDictFiles(app, m)), problems);
    if (!dictionaryMode) {
      LoadIfEmpty(native ? NativeReferenceLines : ForeignReferenceLines,
                  FileIn(ProgramFolder, ReferenceDictFiles(app, m)), problems);
    }
  };
  if (nativeSource || foreignSource) loadDirection(nativeSource, mode);
  if (BothDirections) {
    if (TargetLang == NativeLang) {
      loadDirection(true, paired);
    } else if (TargetLang == ForeignLang) {
      loadDirection(false, paired);
    }
  }

  TLoadProblems editable = ReloadEditableDictionaries(DataFolder);
  problems.insert(problems.end(), editable.begin(), editable.end());
  Reload(DataLines2, FileIn(ProgramFolder, DataDictFiles(app, paired)), problems);
  LoadIfEmpty(TransliterationLines, FileIn(ProgramFolder, TransliterationDataFiles(SourceLang)),
              problems);
  Reload(SupplementLines, FileIn(ProgramFolder, SupplementDictFiles(app, mode)), problems);

  if (!dictionaryMode) {
    const TWorkingMode foreignColumn = mode % 2 == 1 ? mode : mode - 1;
    const TWorkingMode nativeColumn = foreignColumn + 1;
    Reload(ForeignAuxiliaryLines, FileIn(ProgramFolder, AuxiliaryDictFiles(app, foreignColumn)),
           problems);
    Reload(NativeAuxiliaryLines, FileIn(ProgramFolder, AuxiliaryDictFiles(app, nativeColumn)),
           problems);
    Reload(CollocationLines, FileIn(ProgramFolder, CollocationDictFiles(app, mode)), problems);
    Reload(CollocationLines2, FileIn(ProgramFolder, CollocationDictFiles2(app, mode)), problems);
    Reload(CategoryLines, FileIn(ProgramFolder, CategoryDictFiles(app, mode)), problems);
    Reload(NativeCategoryLines, FileIn(ProgramFolder, CategoryDictFiles(app, nativeColumn)),
           problems);
  }

  if (nativeSource || foreignSource) {
    TLineList& sourceMain = nativeSource ? NativeMainLines : ForeignMainLines;
    Bind(MainDictionary, sourceMain);
    Bind(ReverseMainDictionary, nativeSource ? ForeignMainLines : NativeMainLines);
    if (!dictionaryMode) {
      TLineList& references = nativeSource ? NativeReferenceLines : ForeignReferenceLines;
      Bind(AuxiliaryDictionary, nativeSource ? NativeAuxiliaryLines : ForeignAuxiliaryLines);
      Bind(ReferenceDictionary, references);
      Bind(TransReferenceDictionary, references);
      Bind(TransMainDictionary, sourceMain);
      Bind(TransMainDictionary2, sourceMain);
    }
  }
  Bind(CategoryDictionary, CategoryLines);
  Bind(CollocationDictionary, CollocationLines);
  Bind(CollocationDictionary2, CollocationLines2);
  Bind(PolishCategoryDictionary, NativeCategoryLines);

  ExpandCategoryReferences(CategoryDictionary);
  ExpandCategoryReferences(PolishCategoryDictionary);
  SplitCollocationLines(CollocationDictionary);
  SplitCollocationLines(CollocationDictionary2);
  ExpandCollocationCategories(CollocationDictionary, CategoryDictionary);
  ExpandCollocationCategories(CollocationDictionary2, CategoryDictionary);

  Bind(DataDictionary2, DataLines2);
  Bind(TransSupplementDictionary, SupplementLines);
  Bind(TransliterationData, TransliterationLines);

  AddCommonWordsToAuxiliary();

  for (TTransSlownik* d : Objects()) d->InvalidateCache();

  TLoadProblems user = LoadUserDictionary(UserDictionaryPath);
  problems.insert(problems.end(), user.begin(), user.end());

  DisplayedDictionaries.Clear();
  DisplayedDictionaries.Add(&MainDictionary);
  DisplayedDictionaries.Add(&UserDictionary);
  return problems;
}

TLoadProblems TDictionarySet::ReloadEditableDictionaries(const std::string& DataFolder) {
  TLoadProblems problems;
  const TAppId app = AppId;
  const TWorkingMode mode = WorkingMode;
  UnreadSentences.clear();
  UnreadNoTranslate.clear();
  SentenceLines.Clear();
  NoTranslateLines.Clear();
  if (!IsDictionaryMode(mode)) {
    const std::string sentences = FileIn(DataFolder, SentenceDictFiles(app, mode));
    const std::string noTranslate = FileIn(DataFolder, NoTranslateListFiles(app, mode));
    if (Reload(SentenceLines, sentences, problems)) UnreadSentences = sentences;
    if (Reload(NoTranslateLines, noTranslate, problems)) UnreadNoTranslate = noTranslate;
  }
  const std::pair<TTransSlownik*, TLineList*> objects[] = {
      {&SentenceDictionary, &SentenceLines},
      {&TransSentenceDictionary, &SentenceLines},
      {&NoTranslateList, &NoTranslateLines},
      {&TransNoTranslateList, &NoTranslateLines},
  };
  for (const auto& [object, lines] : objects) {
    Bind(*object, *lines);
    object->InvalidateCache();
  }
  return problems;
}

TLoadProblems TDictionarySet::LoadReverseDictionary() {
  TLoadProblems problems;
  const std::string file = FileIn(ProgramFolder, MainDictFiles(AppId, PairedMode(WorkingMode)));
  if (SourceLang == NativeLang) {
    LoadIfEmpty(ForeignMainLines, file, problems);
  } else if (SourceLang == ForeignLang) {
    LoadIfEmpty(NativeMainLines, file, problems);
  }
  ReverseMainDictionary.InvalidateCache();
  return problems;
}

TLoadProblems TDictionarySet::LoadUserDictionary(const std::string& Path) {
  TLoadProblems problems;
  UnreadUserDictionary = Reload(UserDictionaryLines, Path, problems) ? Path : std::string();
  LoadedUserDictionary_ = Path;
  BindUserDictionary();
  return problems;
}

void TDictionarySet::LoadUserDictionaryData(std::string_view Contents) {
  UnreadUserDictionary.clear();
  // Lines from no file: a save finds no file of theirs to write to.
  LoadedUserDictionary_.clear();
  UserDictionaryLines.AssignFileContents(std::string(Contents));
  BindUserDictionary();
}

void TDictionarySet::BindUserDictionary() {
  for (TTransSlownikGlowny* d : {&UserDictionary, &TransUserDictionary}) {
    d->SetSourceLanguage(SourceLang);
    d->SetTargetLanguage(TargetLang);
  }
  Bind(UserDictionary, UserDictionaryLines);
  Bind(TransUserDictionary, UserDictionaryLines);
  UserDictionary.LinkedDictionary = &MainDictionary;
  UserDictionary.Twin = &TransUserDictionary;
  UserDictionary.LinkedPositions.clear();
  UserDictionary.RebuildLinkedPositions();
  UserDictionary.InvalidateCache();
  TransUserDictionary.InvalidateCache();
}

TSaveProblems TDictionarySet::SaveList(const TLineList& Lines, const std::string& File,
                                       const std::string& UnreadFile) {
  if (File.empty()) return {"a dictionary file without a name cannot be written"};
  if (File == UnreadFile) {
    return {"dictionary file " + File + " was not saved: it could not be read when loaded"};
  }
  const std::vector<std::string> lines = Lines.Lines();
  if (lines.empty()) {
    std::error_code ec;
    fs::remove(File, ec);
    if (ec) return {"cannot delete dictionary file " + File + ": " + ec.message()};
    return {};
  }
  try {
    WriteDictionaryFile(File, lines);
  } catch (const FoundationError& e) {
    return {e.what()};
  }
  return {};
}

TSaveProblems TDictionarySet::SaveUserDictionary(const std::string& Path) {
  if (WritesNoFiles(WorkingMode)) return {};
  // Lines written to another file would replace that file's words with these.
  if (LoadedUserDictionary_.empty()) {
    return {"user dictionary " + Path + " was not saved: no user dictionary is loaded"};
  }
  if (!SameFile(Path, LoadedUserDictionary_)) {
    return {"user dictionary " + Path + " was not saved: the words in memory are those of " +
            LoadedUserDictionary_};
  }
  return SaveList(UserDictionaryLines, Path, UnreadUserDictionary);
}

TSaveProblems TDictionarySet::SaveEditableDictionaries(const std::string& UserDictionaryPath,
                                                       const std::string& DataFolder) {
  const TWorkingMode mode = WorkingMode;
  if (WritesNoFiles(mode)) return {};
  TSaveProblems problems = SaveUserDictionary(UserDictionaryPath);
  if (mode == EngPol || mode == PolEng) {
    for (TSaveProblems more :
         {SaveList(SentenceLines, FileIn(DataFolder, SentenceDictFiles(AppId, mode)),
                   UnreadSentences),
          SaveList(NoTranslateLines, FileIn(DataFolder, NoTranslateListFiles(AppId, mode)),
                   UnreadNoTranslate)}) {
      problems.insert(problems.end(), more.begin(), more.end());
    }
  }
  return problems;
}

}  // namespace zendra
