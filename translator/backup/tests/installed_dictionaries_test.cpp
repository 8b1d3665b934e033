// The user's files of the edition and their backup file, over an in-memory
// registry and a temporary data folder, with the edition installed in a
// temporary program folder.
#include "translator/backup/installed_dictionaries.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "dictionaries/user_dictionaries.h"
#include "foundation/install_dir.h"
#include "foundation/product_identity.h"
#include "foundation/product_tables.h"
#include "foundation/registry.h"
#include "foundation/registry_store.h"
#include "foundation/replace_file.h"
#include "foundation/tests/temp_folder.h"
#include "foundation/text_literal.h"

namespace zendra {
namespace {

namespace fs = std::filesystem;
using testing::ReadFileBytes;
using testing::TempFolder;

// The temporary stream closes at the end of the statement, so the bytes are in the file on return.
// Binary mode keeps line ends as given.
void WriteFile(const fs::path& File, const std::string& Bytes) {
  std::ofstream(File, std::ios::binary) << Bytes;
}

// Encodes without the code under test, so a wrong byte order there shows up as a mismatch.
std::string Int(std::int32_t Value) {
  std::string out;
  for (int shift = 0; shift < 32; shift += 8)
    out += static_cast<char>((static_cast<std::uint32_t>(Value) >> shift) & 0xFF);
  return out;
}
// The backup's string form, also used for file contents, which have the same layout of size and
// bytes.
std::string Str(const std::string& Text) {
  return Int(static_cast<std::int32_t>(Text.size())) + Text;
}
// The 12 bytes every well-formed backup for these tests starts with: product 15, foreign English,
// native Polish.
const std::string kHeader = Int(15) + Int(kLangEnglish) + Int(kLangPolish);

// The paths of the translator's user-dictionary list of a direction.
std::vector<std::string> ListedPaths(bool ForeignFirst, const std::string& DataFolder) {
  // Loads the list afresh from the registry, so it shows what Restore saved and not what some
  // object still holds in memory.
  TSlownikiUzytkownika list;
  list.LoadFromRegistry(DictWindowRegistryKeys(15, ForeignFirst ? EngPol : PolEng),
                        DataFolder + (ForeignFirst ? "engpol3.su" : "poleng3.su"), "");
  std::vector<std::string> paths;
  for (int i = 0; i < list.Count(); ++i) paths.push_back(list.Get(i)->Path);
  return paths;
}

class InstalledDictionariesTest : public ::testing::Test {
 protected:
  // The registry and the folders must be redirected before Collect, which reads both. The install
  // folder goes into the registry and a program file into that folder, so that the edition counts
  // as installed.
  void SetUp() override {
    SetAppId(15, 3, 0, 6);
    UseInMemoryRegistry();
    // Both point into the temporary folder, so the tests stay out of the real user's data; the
    // final 1 overrides values already set.
    setenv("XDG_DATA_HOME", (Home / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (Home / "config").c_str(), 1);
    const auto value = ProductInstallDirValue(15, Program.path().string());
    TRegistry registry;
    registry.SetRootKey(HKEY_CURRENT_USER);
    ASSERT_TRUE(registry.OpenKey(value->Key, true));
    registry.WriteString(value->Name, value->Data);
    WriteFile(Program / "Zendra", "program");
    // No user files exist yet: this first call is made for the data folder it finds.
    Collected.Collect(15, kLangEnglish, kLangPolish);
    Folder = Collected.DataFolder;
    ASSERT_FALSE(Folder.empty());
  }

  // A user dictionary of the English-to-Polish list besides the default one.
  void ListExtraDictionary(const std::string& Path, const std::string& Description) {
    // Changes only the registry. The file itself is written separately, and Collect must run again
    // to notice either.
    TSlownikiUzytkownika list;
    list.LoadFromRegistry(DictWindowRegistryKeys(15, EngPol), Folder + "engpol3.su",
                          DefaultUserDictDescriptions[0]);
    ASSERT_TRUE(list.AddDictionary(Path, Description, true));
    list.SaveToRegistry(DictWindowRegistryKeys(15, EngPol));
  }

  // The fixture is built anew for each test, so no test sees the folders of another.
  TempFolder Home;
  TempFolder Program;
  TZainstalowaneSlowniki Collected;
  std::string Folder;
};

TEST_F(InstalledDictionariesTest, AnEditionWithoutUserFilesBacksUpOnlyItsHeader) {
  EXPECT_EQ(Collected.Count(), 0) << "the listed default dictionary has no file";
  std::string out;
  ASSERT_TRUE(Collected.SaveToStream(out));
  // 0F is product 15, 01 English and 00 Polish. The length 12 is given because the literal holds
  // NUL bytes, at the first of which a plain C string would end.
  EXPECT_EQ(out, std::string("\x0F\0\0\0\x01\0\0\0\0\0\0\0", 12));
}

TEST_F(InstalledDictionariesTest, CollectListsTheExistingFilesInKindOrder) {
  WriteFile(Folder + "engpol3.su", "default");
  // Listed but given no file, so it must be absent from the expected rows.
  ListExtraDictionary(Folder + "missing.su", "gone");
  ListExtraDictionary(Folder + "mine.su", "opis");
  WriteFile(Folder + "mine.su", "mine");
  WriteFile(Folder + "poleng3.szd", "archive");
  WriteFile(Folder + "engpolsz3.su", "window");
  WriteFile(Folder + "engpol3.snt", "words");
  // The call in SetUp came before these files existed.
  Collected.Collect(15, kLangEnglish, kLangPolish);

  struct Row {
    std::string Name;
    std::uint8_t Kind;
    TLangIndex From;
    std::string Description;
  };
  // Kind 0 comes first in list order, then the higher kinds in ascending order. No notes file was
  // written, so kind 2 is absent.
  const std::vector<Row> expected = {
      {"engpol3.su", 0, kLangEnglish, std::string(DefaultUserDictDescriptions[0])},
      {"mine.su", 0, kLangEnglish, "opis"},
      {"engpolsz3.su", 1, kLangEnglish, ""},
      {"poleng3.szd", 3, kLangPolish, ""},
      {"engpol3.snt", 4, kLangEnglish, ""},
  };
  ASSERT_EQ(Collected.Count(), static_cast<int>(expected.size()));
  for (int i = 0; i < Collected.Count(); ++i) {
    const TZainstalowanySlownik& item = *Collected.Get(i);
    const Row& row = expected[static_cast<std::size_t>(i)];
    SCOPED_TRACE(row.Name);
    EXPECT_EQ(item.FileName, Folder + row.Name);
    EXPECT_EQ(item.Kind, row.Kind);
    EXPECT_EQ(item.Lang1, row.From);
    // The target is the other language of the pair, so a Polish-first file must end in English.
    EXPECT_EQ(item.Lang2, row.From == kLangEnglish ? kLangPolish : kLangEnglish);
    EXPECT_EQ(item.Description, row.Description);
    EXPECT_TRUE(item.Selected);
  }
}

TEST_F(InstalledDictionariesTest, AnEditionThatIsNotInstalledHasNoFiles) {
  // With a data file present, only the removed program file can explain the empty list.
  WriteFile(Folder + "engpol3.szd", "archive");
  fs::remove(Program / "Zendra");
  Collected.Collect(15, kLangEnglish, kLangPolish);
  EXPECT_EQ(Collected.Count(), 0);
}

TEST_F(InstalledDictionariesTest, TheBackupReadsBackTheSelectedFilesByteForByte) {
  // Eleven bytes with CR LF, a NUL and FF, which text mode or C string handling could alter or cut
  // short.
  const std::string scrambled("\x01\x02\r\n\0\xFF line", 11);
  WriteFile(Folder + "engpol3.su", scrambled);
  WriteFile(Folder + "engpol3.szd", "archive");
  // Exists with no contents, so it must be collected and backed up with size 0.
  WriteFile(Folder + "poleng3.snt", "");
  Collected.Collect(15, kLangEnglish, kLangPolish);
  ASSERT_EQ(Collected.Count(), 3);
  // Index 1 because the order is by kind: the user dictionary is 0, the archive 3 and the word
  // list 4. Its record must be missing from the bytes below.
  Collected.Get(1)->Selected = false;  // the archive
  const std::string backup = (Home / "all.asu").string();
  ASSERT_TRUE(Collected.SaveToFile(backup));
  // Spells out the whole file: the header, then a record for each of the two selected files. The
  // last Int(0) is the size of the empty one.
  EXPECT_EQ(ReadFileBytes(backup), kHeader + Int(kLangEnglish) + Int(kLangPolish) +
                                       Str("engpol3.su") +
                                       Str(std::string(DefaultUserDictDescriptions[0])) + Int(0) +
                                       Str(scrambled) + Int(kLangPolish) + Int(kLangEnglish) +
                                       Str("poleng3.snt") + Str("") + Int(4) + Int(0));

  TZainstalowaneSlowniki read;
  ASSERT_TRUE(read.LoadFromFile(backup));
  EXPECT_EQ(read.ProductId, 15);
  // The backup does not hold the folder, so it must have been worked out again from product 15.
  EXPECT_EQ(read.DataFolder, Folder);
  ASSERT_EQ(read.Count(), 2);
  EXPECT_EQ(read.Get(0)->FileName, Folder + "engpol3.su");
  EXPECT_EQ(read.Get(0)->Data, scrambled);
  EXPECT_EQ(read.Get(1)->Kind, 4);
  // Compares with an empty string and not with nullopt: without Data the Restore below would
  // return false.
  EXPECT_EQ(read.Get(1)->Data, std::string()) << "an empty file is data too";

  // One file is now missing and the other differs, so Restore has to create the first and
  // overwrite the second.
  fs::remove(Folder + "poleng3.snt");
  WriteFile(Folder + "engpol3.su", "changed");
  for (int i = 0; i < read.Count(); ++i) EXPECT_TRUE(read.Get(i)->Restore());
  EXPECT_EQ(ReadFileBytes(Folder + "engpol3.su"), scrambled);
  EXPECT_TRUE(fs::exists(Folder + "poleng3.snt"));
  // No temporary file from the replacement may stay beside the target.
  EXPECT_TRUE(ReplacementsOf(Folder + "engpol3.su").empty());
}

TEST_F(InstalledDictionariesTest, ARestoredTranslatorDictionaryJoinsTheListOfItsDirectionOnce) {
  // An English-to-Polish file the list does not name yet, and the listed
  // default Polish-to-English one.
  const std::string backup = kHeader + Int(kLangEnglish) + Int(kLangPolish) + Str("new.su") +
                             Str("opis") + Int(0) + Str("n") + Int(kLangPolish) +
                             Int(kLangEnglish) + Str("poleng3.su") + Str("") + Int(0) + Str("p");
  // Taken before the restore: the default dictionary is already listed in this direction, so the
  // list must come out unchanged.
  const std::vector<std::string> before = ListedPaths(false, Folder);
  TZainstalowaneSlowniki read;
  ASSERT_TRUE(read.LoadFromStream(backup));
  // The second round restores files that are listed by then and must not add them again.
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < read.Count(); ++i) ASSERT_TRUE(read.Get(i)->Restore());
  }
  // The new dictionary follows the default one, and appears once after two rounds.
  EXPECT_EQ(ListedPaths(true, Folder),
            (std::vector<std::string>{Folder + "engpol3.su", Folder + "new.su"}));
  EXPECT_EQ(ListedPaths(false, Folder), before);
  EXPECT_EQ(ReadFileBytes(Folder + "poleng3.su"), "p");
  TSlownikiUzytkownika list;
  list.LoadFromRegistry(DictWindowRegistryKeys(15, EngPol), Folder + "engpol3.su", "");
  // Index 1 is the added entry; its description must have travelled from the backup into the
  // registry.
  EXPECT_EQ(list.Get(1)->Description, "opis");
}

TEST_F(InstalledDictionariesTest, ADamagedBackupIsRefused) {
  // Rest holds the size and the contents together, so a case can state a size that does not match
  // its bytes.
  const auto record = [](const std::string& Name, std::int32_t Kind, const std::string& Rest) {
    return Int(kLangEnglish) + Int(kLangPolish) + Str(Name) + Str("") + Int(Kind) + Rest;
  };
  // Placed before a bad record in some cases, to show that a valid start does not save the backup.
  const std::string good = record("engpol3.szd", 3, Str("ok"));
  const struct {
    const char* What;
    std::string Backup;
  } cases[] = {
      {"a name that climbs out", kHeader + good + record("../x.su", 0, Str("x"))},
      {"an absolute name", kHeader + record("/tmp/x.su", 0, Str("x"))},
      {"a name with a folder", kHeader + record("sub\\x.su", 0, Str("x"))},
      {"a kind past 4", kHeader + record("x.su", 5, Str("x"))},
      {"contents past the end", kHeader + good + record("x.su", 0, Int(10) + "short")},
      {"a name past the end", kHeader + Int(kLangEnglish) + Int(kLangPolish) + Int(99) + "x"},
      {"a cut header", Int(15) + Int(1)},
  };
  // Each case breaks one rule. "contents past the end" claims 10 bytes but has 5, "a name past the
  // end" claims 99 but has 1, and "a cut header" stops after 8 of the 12 bytes.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    TZainstalowaneSlowniki read;
    EXPECT_FALSE(read.LoadFromStream(c.Backup));
  }
  // The bad record comes last: what came before it was read.
  TZainstalowaneSlowniki read;
  EXPECT_FALSE(read.LoadFromStream(kHeader + good + record("../x.su", 0, Str("x"))));
  // The list keeps what was read before the damage, although the load as a whole returned false.
  EXPECT_EQ(read.Get(0)->Data, "ok");
}

TEST_F(InstalledDictionariesTest, ARestoreThatCannotWriteFailsAndAnItemWithoutDataIsNotRestored) {
  TZainstalowaneSlowniki list;
  TZainstalowanySlownik& item = *list.Get(list.Add());
  item.FileName = Folder + "engpol3.szd";
  // Data was not set, so Restore must stop before it touches the disk; the next check confirms
  // that no file appeared.
  EXPECT_FALSE(item.Restore());
  EXPECT_FALSE(fs::exists(item.FileName));
  item.Data = "x";
  // The folder does not exist, so the write itself fails although the item now has Data.
  item.FileName = Folder + "no folder/engpol3.szd";
  EXPECT_FALSE(item.Restore());
}

TEST_F(InstalledDictionariesTest, DisplayNamesNameTheKindTheDirectionAndTheDescription) {
  // The last row uses language 3, which has no name here: the first half of the direction is left
  // out and only the second appears.
  const struct {
    std::uint8_t Kind;
    TLangIndex From, To;
    const char* Description;
    std::string_view Expected;
    std::string_view English;  // in the English interface
  } cases[] = {
      {0, kLangEnglish, kLangPolish, "opis",
       "Słownik użytkownika translatora (angielsko-polski) [opis]"_cp1250,
       "Translator's user dictionary (English-Polish) [opis]"},
      {1, kLangPolish, kLangEnglish, "",
       "Słownik użytkownika słownika zewnętrznego (polsko-angielski)"_cp1250,
       "Dictionary window's user dictionary (Polish-English)"},
      {2, kLangEnglish, kLangPolish, "", "Słownik notatek (angielsko-polski)"_cp1250,
       "Notes (English-Polish)"},
      {3, kLangPolish, kLangEnglish, "", "Słownik archiwum zdań (polsko-angielski)"_cp1250,
       "Sentence archive (Polish-English)"},
      {4, kLangEnglish, kLangPolish, "", "Słownik słów nietłumaczonych (angielsko-polski)"_cp1250,
       "Words not to translate (English-Polish)"},
      {0, 3, kLangPolish, "", "Słownik użytkownika translatora polski)"_cp1250,
       "Translator's user dictionary Polish)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Expected);
    // The name is built from the item's own fields, so no owning list is needed.
    TZainstalowanySlownik item(nullptr);
    item.Kind = c.Kind;
    item.Lang1 = c.From;
    item.Lang2 = c.To;
    item.Description = c.Description;
    // The old text must be replaced and not extended. The English call below reuses the same
    // string, now holding the Polish name, and so checks this again.
    std::string text = "old";
    InstalledDictionaryDisplayName(item, text);
    EXPECT_EQ(text, c.Expected);
    InstalledDictionaryDisplayName(item, text, kLangEnglish);
    EXPECT_EQ(text, c.English);
  }
}

}  // namespace
}  // namespace zendra
