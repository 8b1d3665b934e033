/*
 * Writes Office keys into an in-memory registry and checks which startup folders are listed for
 * Word and Excel. Each table row gives the keys to put and the "name=folder" entries expected,
 * with a placeholder for the data folder that is known only at run time. The last tests cover
 * appending to a list, splitting an entry and a system without a data folder.
 */
#include "setup/common/host_folders.h"

#include <gtest/gtest.h>

#include <optional>

#include "foundation/shell_folders.h"
#include "setup_fixture.h"

namespace zendra {
namespace {

using setuptest::SetupTest;

// A key under the Office key, and the value of its folder (under "Options"
// or "General"), when it has one.
struct TOfficeKey {
  // Relative to the Office key and starting with the version, such as "9.0\\Word".
  std::string Key;
  // No value and an empty value are different inputs: the first makes only the key, the second
  // writes an empty folder text.
  std::optional<std::string> Folder;
};

class HostFoldersTest : public SetupTest {
 protected:
  // Sub is "Options" for Word and "General" for Excel; Name is the value that holds the folder
  // there.
  void Put(const std::vector<TOfficeKey>& Keys, const std::string& Sub, const std::string& Name) {
    for (const TOfficeKey& k : Keys) {
      const std::string key = std::string(kOfficeKey) + "\\" + k.Key;
      if (k.Folder) {
        SetString(HKEY_CURRENT_USER, key + "\\" + Sub, Name, *k.Folder);
      } else {
        MakeKey(HKEY_CURRENT_USER, key);
      }
    }
  }
  // "<data>" in an expected entry stands for the data folder (no '/').
  std::vector<std::string> Expand(std::vector<std::string> Entries) const {
    // The data folder ends in '/', which is cut off so that "<data>/Microsoft" does not get two.
    const std::string data = DataFolder().substr(0, DataFolder().size() - 1);
    for (std::string& e : Entries) {
      const std::size_t pos = e.find("<data>");
      // 6 is the length of "<data>"; only the first one in an entry is replaced.
      if (pos != std::string::npos) e.replace(pos, 6, data);
    }
    return Entries;
  }
};

TEST_F(HostFoldersTest, WordVersionsShareTheDefaultFolderOrListTheirOwn) {
  struct Case {
    const char* name;
    std::vector<TOfficeKey> keys;
    std::vector<std::string> entries;
  };
  const std::string startup = "<data>/Microsoft/Word/Startup";
  // Versions on the default folder share one entry that joins their names, as in "2000/XP", and it
  // follows the versions with a folder of their own. The default is recognised in any letter case
  // and with a slash at the end. A path in the style of another system drops its version, while an
  // empty path means the default.
  const Case cases[] = {
      {"two versions without a path",
       {{"9.0\\Word", {}}, {"10.0\\Word", {}}},
       {"Microsoft Word 2000/XP=" + startup}},
      {"the default in other case",
       {{"11.0\\Word", "<data>/microsoft/WORD/startup/"}},
       {"Microsoft Word 2003=" + startup}},
      {"no version", {}, {"Microsoft Word (nie znaleziono)=" + startup}},
      {"one of its own, one shared",
       {{"8.0\\Word", "/srv/word/"}, {"9.0\\Word", {}}},
       {"Microsoft Word 97=/srv/word", "Microsoft Word 2000=" + startup}},
      {"only its own", {{"8.0\\Word", "/srv/word"}}, {"Microsoft Word 97=/srv/word"}},
      {"a path of another system",
       {{"10.0\\Word", "C:\\Office\\Startup\\"}},
       {"Microsoft Word (nie znaleziono)=" + startup}},
      {"an empty path", {{"10.0\\Word", ""}}, {"Microsoft Word XP=" + startup}},
      {"a key of no version",
       {{"12.0\\Word", {}}, {"9.0\\Excel", {}}},
       {"Microsoft Word (nie znaleziono)=" + startup}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh registry for each case, so that keys put by the one before do not count.
    UseInMemoryRegistry();
    std::vector<TOfficeKey> keys = c.keys;
    // A folder given as input may hold the placeholder too; the table is const, so a copy is
    // expanded.
    for (TOfficeKey& k : keys) {
      if (k.Folder) k.Folder = Expand({*k.Folder})[0];
    }
    Put(keys, "Options", "STARTUP-PATH");
    // The stale entry shows that the Word listing empties the list before filling it.
    std::vector<std::string> list = {"old"};
    EXPECT_EQ(ListWordStartupFolders(list), static_cast<int>(c.entries.size()));
    EXPECT_EQ(list, Expand(c.entries));
  }
}

TEST_F(HostFoldersTest, ExcelNeedsTheFirstKeyAndReadsXlstartUnderTheSecond) {
  struct Case {
    const char* name;
    std::vector<TOfficeKey> keys;
    std::vector<std::string> entries;
  };
  const std::string xlstart = "<data>/Microsoft/Excel/XLSTART";
  // The value under Common is a folder name and not a path: "Mine" takes the place of XLSTART
  // below the Excel data folder. A version with only one of its two keys is passed over, even when
  // that key names a folder.
  const Case cases[] = {
      {"both keys, no folder",
       {{"9.0\\Excel", {}}, {"9.0\\Common", {}}},
       {"Microsoft Excel 2000=" + xlstart}},
      {"a folder of its own",
       {{"10.0\\Excel", {}}, {"10.0\\Common", "Mine"}},
       {"Microsoft Excel XP=<data>/Microsoft/Excel/Mine"}},
      {"the default by name",
       {{"11.0\\Excel", {}}, {"11.0\\Common", "xlstart"}},
       {"Microsoft Excel 2003=" + xlstart}},
      {"no first key", {{"11.0\\Common", "Mine"}}, {"Microsoft Excel (nie znaleziono)=" + xlstart}},
      {"no second key", {{"8.0\\Excel", {}}}, {"Microsoft Excel (nie znaleziono)=" + xlstart}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UseInMemoryRegistry();
    Put(c.keys, "General", "XLSTART");
    std::vector<std::string> list = {"old"};
    // With true the list is emptied first, so "old" must be gone.
    EXPECT_EQ(ListExcelStartupFolders(list, true), static_cast<int>(c.entries.size()));
    EXPECT_EQ(list, Expand(c.entries));
  }
}

TEST_F(HostFoldersTest, ExcelAppendsAndAddsNoNotFoundEntryAfterOthers) {
  std::vector<std::string> list;
  ListWordStartupFolders(list);
  // The result is the length of the whole list: the 1 is Word's entry, as no Excel was found and
  // nothing was added.
  EXPECT_EQ(ListExcelStartupFolders(list, false), 1);
  EXPECT_EQ(list, Expand({"Microsoft Word (nie znaleziono)=<data>/Microsoft/Word/Startup"}));
  EXPECT_EQ(HostEntryName(list[0]), "Microsoft Word (nie znaleziono)");
  EXPECT_EQ(HostEntryFolder(list[0]), DataFolder() + "Microsoft/Word/Startup");
  EXPECT_EQ(HostEntryFolder("Microsoft Outlook="), "");
  EXPECT_EQ(HostEntryFolder("no folder"), "");
}

TEST_F(HostFoldersTest, WithoutAnApplicationDataFolderOnlyOwnFoldersAreListed) {
  // Word 2000 would use the default folder, which now cannot be worked out, so it drops out and
  // only XP with its own path remains.
  SetShellFolderQuery(nullptr);
  Put({{"9.0\\Word", {}}, {"10.0\\Word", "/srv/word"}}, "Options", "STARTUP-PATH");
  std::vector<std::string> list;
  EXPECT_EQ(ListWordStartupFolders(list), 1);
  EXPECT_EQ(list, std::vector<std::string>{"Microsoft Word XP=/srv/word"});
}

}  // namespace
}  // namespace zendra
