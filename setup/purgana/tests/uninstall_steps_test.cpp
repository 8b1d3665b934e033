// The removal over temporary folders: the dry run lists exactly what the
// real run then changes, and nothing outside the product's own files goes.
#include "setup/purgana/uninstall_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "foundation/product_tables.h"
#include "foundation/registry.h"
#include "setup/common/installer_tables.h"
#include "uninstall_fixture.h"

namespace zendra {
namespace {

namespace fs = std::filesystem;
using purganatest::UninstallTest;

const std::string kProductKey(ProductRegistryKeys(15));

std::string Lines(std::initializer_list<std::string> lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "\r\n";
  return text;
}

// The paths of the plan's deletions and folder removals.
std::set<std::string> PlannedPaths(const std::vector<std::string>& changes) {
  std::set<std::string> paths;
  for (const std::string& line : changes) {
    for (const std::string prefix : {"delete ", "remove folder "}) {
      if (line.rfind(prefix, 0) == 0 && line.rfind("delete key ", 0) != 0 &&
          line.rfind("delete value ", 0) != 0)
        paths.insert(line.substr(prefix.size()));
    }
  }
  return paths;
}

class UninstallStepsTest : public UninstallTest {
 protected:
  // Runs the dry run and then the real one; the real run's result. The dry
  // run must leave everything as it was and ask for the same changes.
  TUninstallResult DryThenReal(const TUninstallOptions& Options = {}) {
    const auto before = Snapshot();
    TRecordingSetupActions dryRun;
    RunUninstall(15, Options, dryRun);
    EXPECT_EQ(Snapshot(), before);
    Plan = dryRun.Changes();
    TSetupActions actions;
    const TUninstallResult result = RunUninstall(15, Options, actions);
    EXPECT_EQ(actions.Changes(), Plan);
    // Whatever went is in the plan; whatever stayed is unchanged.
    const auto after = Snapshot();
    const std::set<std::string> planned = PlannedPaths(Plan);
    for (const auto& [path, content] : before) {
      SCOPED_TRACE(path);
      const auto it = after.find(path);
      if (it == after.end()) {
        EXPECT_TRUE(planned.count(path)) << "removed without being in the plan";
      } else {
        EXPECT_EQ(it->second, content);
      }
    }
    for (const auto& [path, content] : after) EXPECT_TRUE(before.count(path)) << path;
    return result;
  }

  std::vector<std::string> Plan;
};

TEST_F(UninstallStepsTest, TheProductsOwnFilesGoAndEverythingElseIsListed) {
  for (const char* f : {"Davozurovuro", "Purgana", "eng3.so", "topplen.rtf", "VelmorMivax.dot",
                        "mivaxie_opcje.ico"})
    MakeFile(Install() + "/" + f, std::string("installed ") + f);
  MakeFile(Install() + "/engpol3.su", "the user's words");
  MakeFile(Install() + "/mine.txt", "the user's document");
  // The manual goes with its folder.
  for (const char* page : {"zendra-pl.html", "zendra-en.html", "irregular-verbs-pl.html"})
    MakeFile(Install() + "/help/" + page, "installed page");
  MakeFile(Install() + "/sub/eng3.so", "below the folder");
  // A listed name that is a link: the link goes, its target stays.
  MakeFile((Home / "outside" / "precious").string(), "precious");
  fs::create_symlink(Home / "outside" / "precious", Install() + "/pol3.so");
  // The machine root of the installation holds the product's key, that of
  // the running copy another.
  MakeMachineKey(Install() + "/system.reg", kProductKey);
  MakeMachineKey(CopyStore(), kProductKey + "\\Copy");
  // Shortcuts: ours on the menu and the desktop; one of another origin of
  // the same name; a link named as ours.
  const std::string first = ShortcutFileName(SkrotDataTable[0]);
  const std::string second = ShortcutFileName(SkrotDataTable[2]);
  MakeShortcut(Group() + "/" + first, true);
  MakeShortcut(Group() + "/" + second, false);
  MakeShortcut(Desktop() + "/" + first, true);
  MakeShortcut((Home / "outside" / "entry.desktop").string(), true);
  fs::create_symlink(Home / "outside" / "entry.desktop", Desktop() + "/" + second);
  // A host's copy of a template: the installation's bytes go, the user's stay.
  const std::string startup = DataFolder() + "Microsoft/Word/Startup";
  MakeFile(startup + "/VelmorMivax.dot", "installed VelmorMivax.dot");
  MakeFile(startup + "/VelmorMivaxe.dot", "the user's template");

  const TUninstallResult result = DryThenReal();
  EXPECT_TRUE(result.FolderUsable);
  EXPECT_EQ(result.Leftovers, Lines({Install() + "/sub", Install() + "/engpol3.su",
                                     Install() + "/mine.txt", Install()}));
  for (const char* f :
       {"Zendra", "Purgana", "eng3.so", "pol3.so", "topplen.rtf", "system.reg", "system.reg.lock"})
    EXPECT_FALSE(fs::exists(fs::symlink_status(Install() + "/" + f))) << f;
  EXPECT_EQ(testing::ReadFileBytes(Home / "outside" / "precious"), "precious");
  EXPECT_TRUE(fs::exists(Install() + "/sub/eng3.so"));
  EXPECT_FALSE(fs::exists(Install() + "/help"));
  EXPECT_FALSE(fs::exists(Group() + "/" + first));
  EXPECT_TRUE(fs::exists(Group() + "/" + second));
  EXPECT_FALSE(fs::exists(Desktop() + "/" + first));
  EXPECT_TRUE(fs::is_symlink(Desktop() + "/" + second));
  EXPECT_TRUE(fs::exists(Group()));  // not empty
  EXPECT_FALSE(fs::exists(startup + "/VelmorMivax.dot"));
  EXPECT_TRUE(fs::exists(startup + "/VelmorMivaxe.dot"));
  // The data folder was not made on the way.
  EXPECT_FALSE(fs::exists(DataFolder() + std::string(ProductIdentifier(15))));

  // The store and its lock went last, after the IE button file, once.
  const auto at = [&](const std::string& line) {
    return std::find(Plan.begin(), Plan.end(), line) - Plan.begin();
  };
  EXPECT_EQ(std::count(Plan.begin(), Plan.end(), "delete " + Install() + "/mivaxie_opcje.ico"), 1);
  EXPECT_EQ(at("delete " + Install() + "/system.reg") + 1,
            at("delete " + Install() + "/system.reg.lock"));
  EXPECT_EQ(at("delete " + Install() + "/system.reg.lock") + 1, at("remove folder " + Install()));
  EXPECT_NE(at("delete key HKEY_LOCAL_MACHINE\\" + kProductKey), std::ssize(Plan));

  // The keys: the user's product key is gone; the copy's machine root was
  // never the one changed.
  SetRegistryFiles(Home / "config" / "zendra" / "user.reg", CopyStore());
  EXPECT_FALSE(KeyThere(HKEY_CURRENT_USER, kProductKey));
  EXPECT_TRUE(KeyThere(HKEY_LOCAL_MACHINE, kProductKey + "\\Copy"));
}

TEST_F(UninstallStepsTest, TheOptionsChooseWhatGoesFromTheDataFolder) {
  struct Case {
    const char* Name;
    bool OwnDataFolder;
    TUninstallOptions Options;
    std::vector<std::string> Left;  // of the data folder's files
  };
  const Case cases[] = {
      {"in the installation, dictionaries kept",
       false,
       {false, false, true},
       {"engpol3.su", "notplen3.dat"}},
      {"in the installation, all", false, {true, true, true}, {}},
      {"own folder, dictionaries and notes", true, {true, true, false}, {"topplen.rtf"}},
      {"own folder, nothing",
       true,
       {false, false, false},
       {"engpol3.su", "notplen3.dat", "topplen.rtf"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    fs::create_directories(Install());
    MakeFile(Install() + "/Zendra");
    StoreKatalog(Install());
    const std::string data =
        c.OwnDataFolder ? DataFolder() + std::string(ProductIdentifier(15)) : Install();
    for (const char* f : {"engpol3.su", "notplen3.dat", "topplen.rtf"}) MakeFile(data + "/" + f);

    const TUninstallResult result = DryThenReal(c.Options);
    std::string expected;
    if (!c.OwnDataFolder && !c.Left.empty()) {
      for (const std::string& f : c.Left) expected += Install() + "/" + f + "\r\n";
      expected += Install() + "\r\n";
    } else if (c.OwnDataFolder && !c.Left.empty() && c.Left.size() < 3) {
      for (const std::string& f : c.Left) expected += data + "/" + f + "\r\n";
      expected += data + "\r\n";
    }
    EXPECT_EQ(result.Leftovers, expected);
    for (const std::string& f : c.Left) EXPECT_TRUE(fs::exists(data + "/" + f)) << f;
    fs::remove_all(data);
    fs::remove_all(Install());
  }
}

TEST_F(UninstallStepsTest, AllUsersLooksInTheCommonProgramsFolderOnly) {
  const std::string name = ShortcutFileName(SkrotDataTable[0]);
  for (const std::string& folder : {Group(true), Group(false), Desktop()})
    MakeShortcut(folder + "/" + name, true);
  TRegistry registry;
  registry.SetRootKey(HKEY_CURRENT_USER);
  ASSERT_TRUE(registry.OpenKey("\\" + kProductKey, true));
  registry.WriteBool("AllUsers", true);

  const TUninstallResult result = DryThenReal();
  EXPECT_TRUE(result.AllUsers);
  EXPECT_FALSE(fs::exists(Group(true)));  // emptied, then removed
  EXPECT_TRUE(fs::exists(Group(false) + "/" + name));
  EXPECT_TRUE(fs::exists(Desktop() + "/" + name));
}

TEST_F(UninstallStepsTest, AKatalogThatIsNotTheProductsFolderTouchesNoFile) {
  MakeFile(Home.path().string() + "/Zendra");
  MakeFile((Home / "empty" / "eng3.so").string());
  MakeFile((Home / "elsewhere" / "Zendra").string());
  fs::create_symlink(Home / "elsewhere", Home / "linked");
  MakeShortcut(Group() + "/" + ShortcutFileName(SkrotDataTable[0]), true);
  const std::string startup = DataFolder() + "Microsoft/Word/Startup";
  MakeFile(startup + "/VelmorMivax.dot", "installed VelmorMivax.dot");
  MakeFile(Home.path().string() + "/VelmorMivax.dot", "installed VelmorMivax.dot");
  const std::string cases[] = {"/",
                               Home.path().string(),
                               (Home / "empty").string(),
                               (Home / "linked").string(),
                               "install",
                               (Home / "missing").string(),
                               ""};
  for (const std::string& katalog : cases) {
    SCOPED_TRACE(katalog);
    StoreKatalog(katalog);
    const auto before = Snapshot();
    TRecordingSetupActions dryRun;
    RunUninstall(15, {true, true, true}, dryRun);
    for (const std::string& line : dryRun.Changes())
      EXPECT_TRUE(line.rfind("delete key ", 0) == 0 || line.rfind("create key ", 0) == 0) << line;
    TSetupActions actions;
    const TUninstallResult result = RunUninstall(15, {true, true, true}, actions);
    EXPECT_FALSE(result.FolderUsable);
    EXPECT_TRUE(result.Leftovers.empty());
    EXPECT_EQ(Snapshot(), before);
  }
}

}  // namespace
}  // namespace zendra
