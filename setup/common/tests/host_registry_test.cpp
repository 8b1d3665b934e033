/*
 * Adds and removes the Outlook add-in and the browser buttons through TSetupActions and reads the
 * registry back. The tests cover which products and languages write anything, the fall-back from
 * the machine root to the user's, the values of a button key and the copying of button files. One
 * test replaces the actions with a class that fails on the machine root; the others make their
 * changes for real in the fixture's registry and folders.
 */
#include "setup/common/host_registry.h"

#include <gtest/gtest.h>

#include "foundation/registry.h"
#include "foundation/text_literal.h"
#include "setup_fixture.h"

namespace zendra {
namespace {

using setuptest::SetupTest;

const std::string kAddin =
    std::string(kOutlookAddinsKey) + "\\MivaxCommOutlook.VelmorCommOutlookEn";
// The key paths have no leading backslash; a test that opens one through TRegistry puts it in
// front.
const std::string kButton1 =
    std::string(kIEExtensionsKey) + "\\{7DE19680-4CF2-418B-BB5F-6374EDB40116}";
const std::string kButton3 =
    std::string(kIEExtensionsKey) + "\\{7F27B609-F13A-42FC-8D66-3AE87E5E01D8}";

// A machine whose local-machine root cannot be written.
class TLockedMachineActions : public TSetupActions {
 protected:
  // Overriding the Do methods leaves the public ones as they are, so a refused request is still
  // listed in Changes(). Only creating and writing fail here; deletions reach the base class for
  // either root.
  bool DoCreateKey(HKEY Root, std::string_view Key) override {
    return Root != HKEY_LOCAL_MACHINE && TSetupActions::DoCreateKey(Root, Key);
  }
  bool DoWriteString(HKEY Root, std::string_view Key, std::string_view Name,
                     std::string_view Value) override {
    return Root != HKEY_LOCAL_MACHINE && TSetupActions::DoWriteString(Root, Key, Name, Value);
  }
  bool DoWriteInteger(HKEY Root, std::string_view Key, std::string_view Name,
                      std::int32_t Value) override {
    return Root != HKEY_LOCAL_MACHINE && TSetupActions::DoWriteInteger(Root, Key, Name, Value);
  }
};

using HostRegistryTest = SetupTest;

TEST_F(HostRegistryTest, OutlookAddinIsWrittenForItsLanguagesOnly) {
  TSetupActions actions;
  // A language or product without an add-in is a success with nothing to do: the result is true
  // and no request is made.
  EXPECT_TRUE(AddOutlookAddin(15, kLangGerman, actions));
  EXPECT_TRUE(AddOutlookAddin(300, kLangPolish, actions));
  EXPECT_TRUE(actions.Changes().empty());
  EXPECT_FALSE(OutlookAddinInstalled(15));

  EXPECT_TRUE(AddOutlookAddin(15, kLangEnglish, actions));
  // The registry holds the text in code page 1250, so the expected literal is converted to the
  // same bytes.
  EXPECT_EQ(Value(HKEY_LOCAL_MACHINE, kAddin, "FriendlyName"),
            "Dodatek tłumaczący angielsko-polski Velmor"_cp1250);
  EXPECT_EQ(Value(HKEY_LOCAL_MACHINE, kAddin, "Description"),
            "Dodatek tłumaczący angielsko-polski Velmor"_cp1250);
  // Value() gives the integer back as text, hence "3" in quotes.
  EXPECT_EQ(Value(HKEY_LOCAL_MACHINE, kAddin, "LoadBehavior"), "3");
  EXPECT_TRUE(OutlookAddinInstalled(15));
  EXPECT_FALSE(OutlookAddinInstalled(300));

  EXPECT_TRUE(RemoveOutlookAddin(15, actions));
  EXPECT_FALSE(OutlookAddinInstalled(15));
  // Removal takes the add-in's own key and leaves the one above it, which other add-ins share.
  EXPECT_TRUE(KeyThere(HKEY_LOCAL_MACHINE, std::string(kOutlookAddinsKey)));
}

TEST_F(HostRegistryTest, RemovingAMissingOutlookAddinMakesTheEmptyAddinsKey) {
  TSetupActions actions;
  EXPECT_TRUE(RemoveOutlookAddin(15, actions));
  EXPECT_TRUE(KeyThere(HKEY_LOCAL_MACHINE, std::string(kOutlookAddinsKey)));
  // The whole registry is compared, which shows that removal creates the Addins key with its
  // parents and writes nothing else. The user root stays empty because the machine root could be
  // written.
  EXPECT_EQ(RegistryLines(), (std::vector<std::string>{
                                 "HKEY_CURRENT_USER\\",
                                 "HKEY_LOCAL_MACHINE\\",
                                 "HKEY_LOCAL_MACHINE\\Software",
                                 "HKEY_LOCAL_MACHINE\\Software\\Microsoft",
                                 "HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Office",
                                 "HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Office\\Outlook",
                                 "HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Office\\Outlook\\Addins",
                             }));
}

TEST_F(HostRegistryTest, AnUnwritableMachineRootFallsBackToTheUser) {
  TLockedMachineActions actions;
  // The Polish add-in sits under the same key as the English one, so kAddin serves for both
  // languages.
  EXPECT_TRUE(AddOutlookAddin(15, kLangPolish, actions));
  EXPECT_EQ(Value(HKEY_CURRENT_USER, kAddin, "LoadBehavior"), "3");
  EXPECT_FALSE(KeyThere(HKEY_LOCAL_MACHINE, kAddin));
  // The installed check and the removal must look under the user root too, or an add-in written by
  // the fall-back could not be found or taken away again.
  EXPECT_TRUE(OutlookAddinInstalled(15));
  EXPECT_TRUE(RemoveOutlookAddin(15, actions));
  EXPECT_FALSE(OutlookAddinInstalled(15));
  // The buttons have no fall-back.
  EXPECT_FALSE(AddIEExtensions(15, kLangPolish, "", false, "/opt/z/", actions));
  EXPECT_FALSE(IEExtensionsInstalled(15));
}

TEST_F(HostRegistryTest, ButtonKeysHoldTheirValuesInOrderWithTheFolderInFront) {
  TSetupActions actions;
  // With copying off, neither the source nor "/opt/z/" has to exist; the folder only goes in front
  // of the file names.
  EXPECT_TRUE(AddIEExtensions(15, kLangPolish, "", false, "/opt/z/", actions));
  TRegistry registry(KEY_READ);
  registry.SetRootKey(HKEY_LOCAL_MACHINE);
  ASSERT_TRUE(registry.OpenKeyReadOnly("\\" + kButton1));
  // The names come back in the order they were written. CLSIDExtension is missing because this row
  // has no extension class.
  EXPECT_EQ(registry.GetValueNames(),
            (std::vector<std::string>{"ButtonText", "Default Visible", "Icon", "HotIcon",
                                      "MenuStatusBar", "MenuText", "CLSID", "Script"}));
  EXPECT_EQ(registry.ReadString("ButtonText"), "Tłumacz z angielskiego na polski"_cp1250);
  EXPECT_EQ(registry.ReadString("Default Visible"), "Yes");
  EXPECT_EQ(registry.ReadString("Icon"), "/opt/z/mivaxie_tlumacz.ico");
  EXPECT_EQ(registry.ReadString("HotIcon"), "/opt/z/mivaxie_tlumacz.ico");
  EXPECT_EQ(registry.ReadString("CLSID"), std::string(kIEButtonCLSID));
  EXPECT_EQ(registry.ReadString("Script"), "/opt/z/mivaxie_tlumacz.htm");
  EXPECT_TRUE(IEExtensionsInstalled(15));
  EXPECT_FALSE(IEExtensionsInstalled(300));

  // The English rows write over the Polish values of the same keys.
  EXPECT_TRUE(AddIEExtensions(15, kLangEnglish, "", false, "/opt/y/", actions));
  EXPECT_EQ(Value(HKEY_LOCAL_MACHINE, kButton3, "MenuText"),
            "Translation options (english-polish)");
  EXPECT_EQ(Value(HKEY_LOCAL_MACHINE, kButton3, "Icon"), "/opt/y/mivaxie_opcje.ico");

  // A row with an extension class writes it after the text.
  TIEExtensionData row = IEExtensionDataTable[0];
  row.CLSIDExtension = "{00000000-0000-0000-0000-000000000001}";
  row.Script = "";
  ASSERT_TRUE(WriteIEExtensionKey(row, "", actions));
  ASSERT_TRUE(registry.OpenKeyReadOnly("\\" + kButton1));
  EXPECT_EQ(registry.ReadString("CLSIDExtension"), std::string(row.CLSIDExtension));

  // Removal takes every button of both languages.
  EXPECT_TRUE(RemoveIEExtensions(15, "/opt/y", false, actions));
  EXPECT_FALSE(IEExtensionsInstalled(15));
  EXPECT_TRUE(KeyThere(HKEY_LOCAL_MACHINE, std::string(kIEExtensionsKey)));
  // With no buttons left, removing them again still succeeds.
  EXPECT_TRUE(RemoveIEExtensions(15, "/opt/y", false, actions));
}

TEST_F(HostRegistryTest, ButtonFilesAreCopiedOnceAndNeverOverAFile) {
  const std::string source = Home.path().string() + "/source/";
  // "new" in the content tells a copied file from the one that was already in the installation.
  for (const char* f : {"mivaxie_tlumacz.ico", "mivaxie_tlumacz.htm", "mivaxie_tlumacz2.ico",
                        "mivaxie_tlumacz2.htm", "mivaxie_opcje.ico", "mivaxie_opcje.htm"})
    MakeFile(source + f, std::string("new ") + f);
  MakeFile(InstallFolder() + "mivaxie_opcje.htm", "kept");
  // Only the installation is open to deletion; the source folder is not.
  TSetupActions actions{{InstallFolder()}};
  EXPECT_TRUE(AddIEExtensions(15, kLangEnglish, source, true, InstallFolder(), actions));
  EXPECT_EQ(testing::ReadFileBytes(InstallFolder() + "mivaxie_opcje.htm"), "kept");
  EXPECT_EQ(testing::ReadFileBytes(InstallFolder() + "mivaxie_tlumacz2.ico"),
            "new mivaxie_tlumacz2.ico");
  int copies = 0;
  for (const std::string& change : actions.Changes()) copies += change.starts_with("copy ");
  // Six files are needed and one was already there, which leaves 5. An icon named by both Icon and
  // HotIcon is still copied once.
  EXPECT_EQ(copies, 5);

  // A missing source stops the rows.
  TSetupActions again{{InstallFolder()}};
  EXPECT_TRUE(RemoveIEExtensions(15, InstallFolder(), true, again));
  // Button files are deleted by name: even the file with other content goes, unlike a changed Word
  // template.
  EXPECT_FALSE(std::filesystem::exists(InstallFolder() + "mivaxie_opcje.htm"));
  // The Polish buttons need this page as their script, so its absence makes the whole call fail
  // and no button counts as installed.
  std::filesystem::remove(source + "mivaxie_tlumacz.htm");
  EXPECT_FALSE(AddIEExtensions(15, kLangPolish, source, true, InstallFolder(), again));
  EXPECT_FALSE(IEExtensionsInstalled(15));
}

}  // namespace
}  // namespace zendra
