#include "dictionaries/dictionary_set.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "dictionaries/line_codec.h"
#include "foundation/dictionary_file.h"
#include "foundation/product_identity.h"
#include "foundation/replace_file.h"
#include "foundation/tests/temp_folder.h"
#include "foundation/text_literal.h"
#include "test_dictionary.h"

namespace zendra {
namespace {

namespace fs = std::filesystem;
using dicttest::EncodeLines;
using dicttest::Headwords;
using testing::TempFolder;

// Every decoded line of the object's list.
std::vector<std::string> DecodedLines(const TTransSlownik& d) {
  std::vector<std::string> lines;
  for (int i = 0; i < d.Count(); ++i) lines.push_back(d.GetLine(i).value_or("?"));
  return lines;
}

// A copy of the compiled fixture: a program folder and a data folder, with
// the user dictionary in the data folder.
class DictionarySetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dicttest::UseThisProduct();
    fs::copy(ZENDRA_LOADER_FIXTURE, root.path(), fs::copy_options::recursive);
  }
  void TearDown() override { SetWorkingMode(EngPol); }

  std::string Program() const { return (root / "program").string() + "/"; }
  std::string Data() const { return (root / "data").string() + "/"; }
  std::string UserFile() const { return Data() + "engpol3.su"; }

  // A new set made in the mode, over the copied program folder.
  std::unique_ptr<TDictionarySet> NewSet(TWorkingMode mode) {
    SetWorkingMode(mode);
    auto set = std::make_unique<TDictionarySet>();
    set->ProgramFolder = Program();
    return set;
  }
  void Load(TDictionarySet& set, TWorkingMode mode, bool both = false, bool clearAll = false) {
    SetWorkingMode(mode);
    set.LoadDictionaries(both, UserFile(), Data(), clearAll);
  }
  // Replaces a fixture file with n lines, scrambled with the key variant.
  static void Rewrite(const std::string& file, int n, int keyVariant) {
    std::vector<std::string> lines;
    for (int i = 0; i < n; ++i) lines.push_back("w" + std::to_string(i) + "_ x");
    WriteDictionaryFile(file, EncodeLines(lines, keyVariant));
  }

  TempFolder root;
};

TEST_F(DictionarySetTest, MainListsAreReadOncePerDirectionAndTheEditableOnesAtEveryLoad) {
  auto set = NewSet(EngPol);
  Load(*set, EngPol);
  EXPECT_EQ(set->ForeignMainLines.Count(), 5);
  EXPECT_EQ(set->SentenceLines.Count(), 1);
  EXPECT_EQ(set->NoTranslateLines.Count(), 1);

  Rewrite(Program() + "engpol3.sg", 1, 1);
  Rewrite(Data() + "poleng3.szd", 2, 4);
  Rewrite(Data() + "poleng3.snt", 2, 4);
  Load(*set, PolEng);
  EXPECT_EQ(set->NativeMainLines.Count(), 2);
  EXPECT_EQ(set->MainDictionary.Count(), 2);
  EXPECT_EQ(set->SentenceLines.Count(), 2);
  EXPECT_EQ(set->NoTranslateLines.Count(), 2);

  Rewrite(Program() + "poleng3.sg", 1, 1);
  Rewrite(Data() + "engpol3.szd", 3, 4);
  Rewrite(Data() + "engpol3.snt", 3, 4);
  Load(*set, EngPol);
  EXPECT_EQ(set->ForeignMainLines.Count(), 5);  // not read again
  EXPECT_EQ(set->NativeMainLines.Count(), 2);
  EXPECT_EQ(set->MainDictionary.Count(), 5);
  EXPECT_EQ(set->ReverseMainDictionary.Count(), 2);
  EXPECT_EQ(set->SentenceLines.Count(), 3);
  EXPECT_EQ(set->NoTranslateLines.Count(), 3);

  Load(*set, EngPol, false, true);
  EXPECT_EQ(set->ForeignMainLines.Count(), 1);  // ClearAll reads it afresh
  EXPECT_EQ(set->NativeMainLines.Count(), 0);
}

TEST_F(DictionarySetTest, TranslatorModesReadTheFilesOfTheirDirection) {
  struct Case {
    TWorkingMode mode;
    std::string main, reference, auxiliary, category, collocation, supplement, transliteration;
  };
  const std::string pl = std::string("by\xE6");  // "być"
  const Case cases[] = {
      {EngPol, "a", "houses", "a", "animal$", "feed", "lass", "eng"},
      {EngPolInternet, "a", "houses", "a", "animal$", "feed", "lass", "eng"},
      {TransPlik, "a", "houses", "a", "animal$", "feed", "lass", "eng"},
      {PolEng, "dom", "domu", pl, "uncountable$", "dom", "dziewczyna", "pol"},
      {PolEngInternet, "dom", "domu", pl, "uncountable$", "dom", "dziewczyna", "pol"},
      {TransPlikPolEng, "dom", "domu", pl, "uncountable$", "dom", "dziewczyna", "pol"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    auto set = NewSet(c.mode);
    Load(*set, c.mode);
    EXPECT_EQ(set->MainDictionary.GetHeadword(0), c.main);
    EXPECT_EQ(set->ReferenceDictionary.GetHeadword(0), c.reference);
    EXPECT_EQ(set->AuxiliaryDictionary.GetHeadword(0), c.auxiliary);
    EXPECT_EQ(set->CategoryDictionary.GetHeadword(0), c.category);
    EXPECT_EQ(set->PolishCategoryDictionary.GetHeadword(0), "uncountable$");
    EXPECT_EQ(set->CollocationDictionary.GetHeadword(0), c.collocation);
    EXPECT_EQ(set->CollocationDictionary2.Count() > 0, true);
    EXPECT_EQ(set->TransSupplementDictionary.GetHeadword(0), c.supplement);
    EXPECT_EQ(set->TransliterationData.GetHeadword(0), c.transliteration);
    EXPECT_EQ(set->SentenceDictionary.Count(), 1);
    EXPECT_EQ(set->NoTranslateList.Count(), 1);
    EXPECT_EQ(set->ForeignAuxiliaryLines.Empty(), false);
    EXPECT_EQ(set->NativeAuxiliaryLines.Count(), 1);
    EXPECT_EQ(set->DataDictionary2.Count(), 0);  // no data file for this product
    EXPECT_EQ(set->ReverseMainDictionary.Count(), 0);

    // The translators' objects read the windows' lists.
    EXPECT_EQ(set->TransMainDictionary.Lines(), set->MainDictionary.Lines());
    EXPECT_EQ(set->TransMainDictionary2.Lines(), set->MainDictionary.Lines());
    EXPECT_EQ(set->TransReferenceDictionary.Lines(), set->ReferenceDictionary.Lines());
    EXPECT_EQ(set->TransSentenceDictionary.Lines(), set->SentenceDictionary.Lines());
    EXPECT_EQ(set->TransNoTranslateList.Lines(), set->NoTranslateList.Lines());
    EXPECT_EQ(set->TransUserDictionary.Lines(), set->UserDictionary.Lines());
    ASSERT_EQ(set->DisplayedDictionaries.Count(), 2);
    EXPECT_EQ(set->DisplayedDictionaries.GetDictionary(0), &set->MainDictionary);
    EXPECT_EQ(set->DisplayedDictionaries.GetDictionary(1), &set->UserDictionary);
  }
}

TEST_F(DictionarySetTest, DictionaryModesReadOnlyTheMainSupplementTransliterationAndUserFiles) {
  for (TWorkingMode mode : {SlZewEngPol, SlZewPolEng}) {
    SCOPED_TRACE(mode);
    auto set = NewSet(mode);
    Load(*set, mode);
    EXPECT_EQ(set->MainDictionary.Count(), mode == SlZewEngPol ? 5 : 2);
    EXPECT_EQ(set->TransSupplementDictionary.Count(), 1);
    EXPECT_EQ(set->TransliterationData.Count(), 1);
    EXPECT_EQ(set->UserDictionary.Count(), 1);
    for (const TLineList* list :
         {&set->NativeReferenceLines, &set->ForeignReferenceLines, &set->NativeAuxiliaryLines,
          &set->ForeignAuxiliaryLines, &set->CollocationLines, &set->CollocationLines2,
          &set->CategoryLines, &set->NativeCategoryLines, &set->SentenceLines,
          &set->NoTranslateLines}) {
      EXPECT_EQ(list->Count(), 0);
    }
    EXPECT_EQ(set->CollocationDictionary.Count(), 0);
    EXPECT_EQ(set->CategoryDictionary.Count(), 0);
    // Objects a dictionary mode does not bind stay unbound in a new set.
    EXPECT_EQ(set->TransMainDictionary.Lines(), nullptr);
    EXPECT_EQ(set->ReferenceDictionary.Lines(), nullptr);
  }
}

TEST_F(DictionarySetTest, AReferenceListADictionaryModeSkippedIsReadByTheTranslator) {
  auto set = NewSet(SlZewEngPol);
  Load(*set, SlZewEngPol);
  ASSERT_EQ(set->ForeignMainLines.Count(), 5);
  Load(*set, EngPol);
  EXPECT_EQ(set->ReferenceDictionary.Count(), 1);
}

TEST_F(DictionarySetTest, BothDirectionsFillsTheReverseDictionaryAtOnce) {
  auto both = NewSet(EngPol);
  Load(*both, EngPol, true);
  EXPECT_EQ(both->ReverseMainDictionary.Count(), 2);
  EXPECT_EQ(both->NativeReferenceLines.Count(), 1);

  auto one = NewSet(EngPol);
  Load(*one, EngPol, false);
  EXPECT_EQ(one->ReverseMainDictionary.Count(), 0);
  one->LoadReverseDictionary();
  EXPECT_EQ(one->ReverseMainDictionary.GetHeadword(0), "dom");
  EXPECT_EQ(one->NativeMainLines.Count(), 2);

  // With the native language as source, the foreign main dictionary is read.
  auto polish = NewSet(PolEng);
  Load(*polish, PolEng, false);
  EXPECT_EQ(polish->ReverseMainDictionary.Count(), 0);
  polish->LoadReverseDictionary();
  EXPECT_EQ(polish->ForeignMainLines.Count(), 5);
  EXPECT_EQ(polish->NativeMainLines.Count(), 2);
  EXPECT_EQ(polish->ReverseMainDictionary.Count(), 5);
  EXPECT_EQ(polish->ReverseMainDictionary.GetHeadword(0), "a");
  // A list once read is not read again.
  Rewrite(Program() + "engpol3.sg", 1, 1);
  polish->LoadReverseDictionary();
  EXPECT_EQ(polish->ReverseMainDictionary.Count(), 5);
}

TEST_F(DictionarySetTest, CollocationLinesAreSplitFactoredAndTheirCategoriesWrittenOut) {
  auto set = NewSet(EngPol);
  Load(*set, EngPol);
  const std::vector<std::string> expected = {
      std::string("feed_  lion,snow\x89leopard,<<x>> =") + std::string("karmić"_cp1250),
      std::string("give_  sb$ sth$ =") + std::string("dać"_cp1250),
      "h_  a",
      "h_  b",
      "h_  c",
      std::string("look_  take a  look,walk =") + std::string("rzucić okiem"_cp1250),
      std::string("pat_  xxxx =") + std::string("głaskać"_cp1250),
      // When both alternatives are there only "sb" is split off.
      std::string("tell_  sb =") + std::string("powiedzieć"_cp1250),
      std::string("tell_  sth =") + std::string("powiedzieć"_cp1250),
  };
  EXPECT_EQ(DecodedLines(set->CollocationDictionary), expected);
  EXPECT_EQ(DecodedLines(set->CollocationDictionary2),
            (std::vector<std::string>{"k_  x", "k_  y"}));

  int index = -1;
  ASSERT_TRUE(set->CollocationDictionary.FindCollocations("h", index));
  EXPECT_EQ(index, 2);
  EXPECT_EQ(set->CollocationDictionary.Collocations.Count(), 3);
}

TEST_F(DictionarySetTest, CategoryReferencesAreExpanded) {
  auto set = NewSet(EngPol);
  Load(*set, EngPol);
  EXPECT_EQ(set->CategoryDictionary.GetCategoryWords("animal$"),
            "dog,dog,animal$,cat,hamster,pet$");
  EXPECT_TRUE(set->PolishCategoryDictionary.IsInCategory("milk", "uncountable$"));
}

TEST_F(DictionarySetTest, CommonWordsAreCopiedIntoTheEnglishAuxiliaryDictionaryOnly) {
  auto set = NewSet(EngPol);
  Load(*set, EngPol);
  EXPECT_EQ(Headwords(set->AuxiliaryDictionary),
            (std::vector<std::string>{"a", "and", "be", "the", "woman"}));
  const std::vector<std::string> lines = DecodedLines(set->AuxiliaryDictionary);
  EXPECT_EQ(lines[2], std::string("be_#2 ") + std::string("być"_cp1250));  // its own line
  EXPECT_EQ(lines[3], "the_#8 ten ");                                      // without the phrases
  EXPECT_EQ(lines[4], "woman_#1 kobieta *f");

  Load(*set, PolEng);
  EXPECT_EQ(set->AuxiliaryDictionary.Count(), 1);
  // A reload starts again from the file.
  Load(*set, EngPol);
  EXPECT_EQ(set->AuxiliaryDictionary.Count(), 5);
}

TEST_F(DictionarySetTest, CharacterSetsFollowTheDirection) {
  auto set = NewSet(EngPol);
  Load(*set, EngPol);
  const TTransSlownikGlowny& en = set->MainDictionary;
  EXPECT_TRUE(en.HeadTailChars.Contains('{'));
  EXPECT_TRUE(en.MeaningDropChars.Contains(static_cast<unsigned char>(181)));
  EXPECT_FALSE(en.MeaningBracketChars2.Contains('['));
  EXPECT_TRUE(en.MeaningBracketChars2.Contains('('));
  EXPECT_TRUE(en.MeaningSeparatorChars.Contains(static_cast<unsigned char>(166)));
  EXPECT_TRUE(en.CodeMarkerChars.Contains('+'));
  EXPECT_EQ(en.NoteMarker, "");
  EXPECT_TRUE(en.ParsePhrases);
  EXPECT_FALSE(set->TransMainDictionary.ParsePhrases);
  // The reverse dictionary reads Polish-source lines.
  const TTransSlownikGlowny& pl = set->ReverseMainDictionary;
  EXPECT_EQ(pl.SourceLanguage, kLangPolish);
  EXPECT_EQ(pl.NoteMarker, "``");
  EXPECT_TRUE(pl.MeaningGroupChars.Contains(';'));
  EXPECT_TRUE(pl.MeaningBracketChars2.Contains('['));
  EXPECT_TRUE(pl.MeaningDropChars.Empty());
  // The user dictionaries keep the sets they were made with.
  EXPECT_TRUE(set->UserDictionary.HeadTailChars.Empty());
  EXPECT_EQ(set->TransliterationData.CompareCode, 0);
  EXPECT_EQ(set->TransliterationData.SourceLanguage, kLangRussian);
  EXPECT_EQ(set->PolishCategoryDictionary.SourceLanguage, kLangPolish);

  Load(*set, PolEng);
  EXPECT_EQ(set->MainDictionary.NoteMarker, "``");
  EXPECT_FALSE(set->MainDictionary.HeadTailChars.Contains('{'));
  EXPECT_EQ(set->CategoryDictionary.TargetLanguage, kLangPolish);
  EXPECT_EQ(set->PolishCategoryDictionary.SourceLanguage, kLangEnglish);
}

TEST_F(DictionarySetTest, TheUserDictionaryIsLinkedToTheMainDictionary) {
  auto set = NewSet(EngPol);
  Load(*set, EngPol);
  ASSERT_EQ(Headwords(set->UserDictionary), std::vector<std::string>{"home"});
  EXPECT_EQ(set->UserDictionary.LinkedDictionary, &set->MainDictionary);
  EXPECT_EQ(set->UserDictionary.Twin, &set->TransUserDictionary);
  EXPECT_EQ(set->UserDictionary.GetLinkedPosition(0), 2);  // before "house"

  set->LoadUserDictionary(Data() + "none.su");
  EXPECT_EQ(set->UserDictionary.Count(), 0);
  EXPECT_EQ(set->TransUserDictionary.Count(), 0);
}

TEST_F(DictionarySetTest, SavingWritesTheEditedListsAndDeletesEmptyOnes) {
  auto set = NewSet(EngPol);
  Load(*set, EngPol);
  set->UserDictionary.InsertLine(0, "cat_#1 kot");
  set->SentenceLines.Clear();
  EXPECT_TRUE(set->SaveEditableDictionaries(UserFile(), Data()).empty());
  EXPECT_EQ(ReadDictionaryFile(UserFile()).size(), 2u);
  EXPECT_FALSE(fs::exists(Data() + "engpol3.szd"));
  EXPECT_TRUE(fs::exists(Data() + "engpol3.snt"));
  EXPECT_TRUE(ReplacementsOf(UserFile()).empty());

  // Read back, the new line is there.
  Load(*set, EngPol);
  EXPECT_EQ(Headwords(set->UserDictionary), (std::vector<std::string>{"cat", "home"}));
}

TEST_F(DictionarySetTest, WhichModesWriteWhichFiles) {
  struct Case {
    TWorkingMode mode;
    bool user, others;
  };
  const Case cases[] = {
      {EngPol, true, true},
      {EngPolInternet, false, false},
      {SlZewEngPol, true, false},
      {TransPlik, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    TempFolder data;
    fs::copy(root / "data", data.path(), fs::copy_options::recursive);
    const std::string folder = data.path().string() + "/";
    auto set = NewSet(c.mode);
    SetWorkingMode(c.mode);
    set->LoadDictionaries(false, folder + "engpol3.su", folder, false);
    // Emptied lists would delete the files they are saved to.
    set->UserDictionaryLines.Clear();
    set->SentenceLines.Clear();
    set->NoTranslateLines.Clear();
    EXPECT_TRUE(set->SaveEditableDictionaries(folder + "engpol3.su", folder).empty());
    EXPECT_EQ(fs::exists(folder + "engpol3.su"), !c.user);
    EXPECT_EQ(fs::exists(folder + "engpol3.szd"), !c.others);
    EXPECT_EQ(fs::exists(folder + "engpol3.snt"), !c.others);
  }
}

// Files may grow to `bytes` only while it lives; a longer write fails.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &old_);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }

 private:
  rlimit old_{};
  void (*oldHandler_)(int) = nullptr;
};

TEST_F(DictionarySetTest, ASaveThatFailsHalfWayLeavesTheOldFileWhole) {
  auto set = NewSet(EngPol);
  Load(*set, EngPol);
  const std::string before = testing::ReadFileBytes(UserFile());
  for (int i = 0; i < 400; ++i) {
    set->UserDictionaryLines.Add(EncodeDictLine("zz" + std::to_string(i) + "_#1 kot", 3));
  }
  set->SentenceLines.Add(EncodeDictLine("Bye. \x14 Pa.", 4));
  TSaveProblems problems;
  {
    FileSizeLimit limit(2048);
    problems = set->SaveEditableDictionaries(UserFile(), Data());
  }
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("engpol3.su"), std::string::npos);
  EXPECT_EQ(testing::ReadFileBytes(UserFile()), before);
  EXPECT_TRUE(ReplacementsOf(UserFile()).empty());
  // The other files were still written.
  EXPECT_EQ(ReadDictionaryFile(Data() + "engpol3.szd").size(), 2u);
}

TEST_F(DictionarySetTest, AFileThatCouldNotBeReadIsNeverSavedOver) {
  // Folders stand where the files should be: they cannot be read, and an
  // empty list would delete them when saved.
  for (const char* name : {"engpol3.su", "engpol3.szd", "engpol3.snt"}) {
    fs::remove(Data() + name);
    fs::create_directory(Data() + name);
  }
  auto set = NewSet(EngPol);
  Load(*set, EngPol);
  EXPECT_EQ(set->UserDictionary.Count(), 0);
  EXPECT_EQ(set->SentenceLines.Count(), 0);
  set->UserDictionary.InsertLine(0, "cat_#1 kot");

  const TSaveProblems problems = set->SaveEditableDictionaries(UserFile(), Data());
  EXPECT_EQ(problems.size(), 3u);
  for (const char* name : {"engpol3.su", "engpol3.szd", "engpol3.snt"}) {
    EXPECT_TRUE(fs::is_directory(Data() + name)) << name;
  }

  // A later save to the same file still leaves it alone, and says so.
  const TSaveProblems again = set->SaveUserDictionary(UserFile());
  ASSERT_EQ(again.size(), 1u);
  EXPECT_NE(again[0].find("engpol3.su"), std::string::npos);
  EXPECT_TRUE(fs::is_directory(UserFile()));
}

TEST_F(DictionarySetTest, LoadsReportTheFilesTheyCouldNotRead) {
  for (const std::string& file : {Data() + "engpol3.su", Program() + "engpol3.skl"}) {
    fs::remove(file);
    fs::create_directory(file);
  }
  auto set = NewSet(EngPol);
  SetWorkingMode(EngPol);
  const TLoadProblems problems = set->LoadDictionaries(false, UserFile(), Data(), false);
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_NE(problems[0].find("engpol3.skl"), std::string::npos);
  EXPECT_NE(problems[1].find("engpol3.su"), std::string::npos);
  EXPECT_GT(set->MainDictionary.Count(), 0);  // the rest was read

  EXPECT_EQ(set->LoadUserDictionary(UserFile()).size(), 1u);
  // A missing file is a new, empty dictionary, not a problem.
  EXPECT_TRUE(set->LoadUserDictionary(Data() + "new.su").empty());
}

TEST_F(DictionarySetTest, TheUserDictionaryIsSavedOnlyToTheFileItWasLoadedFrom) {
  const std::string other = Data() + "other.su";
  fs::copy_file(UserFile(), other);
  const std::string userBytes = testing::ReadFileBytes(UserFile());
  const std::string otherBytes = testing::ReadFileBytes(other);

  // Nothing loaded yet: an empty list would delete the file it is saved to.
  auto set = NewSet(EngPol);
  TSaveProblems problems = set->SaveUserDictionary(UserFile());
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("engpol3.su"), std::string::npos);
  EXPECT_EQ(testing::ReadFileBytes(UserFile()), userBytes);

  // Loaded from one file, saved to another: the other file keeps its words.
  set->LoadUserDictionary(UserFile());
  set->UserDictionary.InsertLine(0, "cat_#1 kot");
  problems = set->SaveUserDictionary(other);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("other.su"), std::string::npos);
  EXPECT_EQ(testing::ReadFileBytes(other), otherBytes);

  // The same file under another spelling of its path is the loaded one.
  EXPECT_TRUE(set->SaveUserDictionary(Data() + "./engpol3.su").empty());
  EXPECT_EQ(ReadDictionaryFile(UserFile()).size(), 2u);
}

TEST_F(DictionarySetTest, AnUnreadableFileDoesNotStopTheOthers) {
  auto set = NewSet(EngPol);
  Load(*set, EngPol);
  fs::remove(Program() + "poleng3.sg");
  fs::create_directory(Program() + "poleng3.sg");
  Load(*set, PolEng);
  EXPECT_EQ(set->MainDictionary.Count(), 0);
  // The Polish-source lists, not those of the last mode.
  ASSERT_EQ(set->SentenceDictionary.Count(), 1);
  EXPECT_EQ(set->SentenceDictionary.GetLine(0).value_or("").substr(0, 3), "Cze");
  EXPECT_EQ(set->NoTranslateList.GetHeadword(0), "Selvane");
  EXPECT_EQ(set->TransSupplementDictionary.GetHeadword(0), "dziewczyna");
}

}  // namespace
}  // namespace zendra
