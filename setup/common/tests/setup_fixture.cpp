/*
 * Builds and takes down the machine that each setup test runs on. The constructor switches
 * process-wide hooks to the in-memory registry, the XDG folders and the test's own log, so the
 * code under test needs no special arguments. The helpers open the registry afresh on each call
 * and so read what that code has written.
 */
#include "setup_fixture.h"

#include <filesystem>
#include <functional>

#include "foundation/message_hook.h"
#include "foundation/registry.h"
#include "foundation/shell_folders.h"

namespace zendra::setuptest {

// Home is declared before DataHome, so its path is ready when the variable is set from it.
SetupTest::SetupTest() : DataHome("XDG_DATA_HOME", (Home / "data").string()) {
  UseInMemoryRegistry();
  SetShellFolderQuery(XdgShellFolder);
  std::filesystem::create_directories(Home / "data");
  std::filesystem::create_directories(Home / "install");
  SetLogHook([this](std::string_view line) { Log.emplace_back(line); });
}

SetupTest::~SetupTest() {
  // The hook holds this object, so it goes before Log is destroyed.
  SetLogHook({});
  UseDefaultRegistryFiles();
}

std::string SetupTest::DataFolder() const { return (Home / "data").string() + "/"; }
std::string SetupTest::InstallFolder() const { return (Home / "install").string() + "/"; }

void SetupTest::MakeFile(const std::string& Path, const std::string& Bytes) {
  std::filesystem::create_directories(std::filesystem::path(Path).parent_path());
  testing::WriteFileBytes(Path, Bytes);
}

void SetupTest::SetString(HKEY Root, const std::string& Key, const std::string& Name,
                          const std::string& Value) {
  TRegistry registry;
  registry.SetRootKey(Root);
  // A failed assertion leaves only this helper; the test itself goes on, marked as failed.
  ASSERT_TRUE(registry.OpenKey("\\" + Key, true));
  registry.WriteString(Name, Value);
}

void SetupTest::MakeKey(HKEY Root, const std::string& Key) {
  TRegistry registry;
  registry.SetRootKey(Root);
  ASSERT_TRUE(registry.OpenKey("\\" + Key, true));
}

bool SetupTest::KeyThere(HKEY Root, const std::string& Key) {
  TRegistry registry(KEY_READ);
  registry.SetRootKey(Root);
  return registry.KeyExists("\\" + Key);
}

std::string SetupTest::Value(HKEY Root, const std::string& Key, const std::string& Name) {
  TRegistry registry(KEY_READ);
  registry.SetRootKey(Root);
  if (!registry.OpenKeyReadOnly("\\" + Key) || !registry.ValueExists(Name)) return "-";
  // ReadString throws for an integer value, which is then read as a number: 7 gives "7".
  try {
    return registry.ReadString(Name);
  } catch (const std::exception&) {
    return std::to_string(registry.ReadInteger(Name));
  }
}

std::vector<std::string> SetupTest::RegistryLines() {
  std::vector<std::string> lines;
  // A std::function lets the lambda call itself for the subkeys.
  std::function<void(HKEY, const std::string&)> walk = [&](HKEY root, const std::string& key) {
    TRegistry registry(KEY_READ);
    registry.SetRootKey(root);
    // The root has an empty path and needs no opening. A key that cannot be opened is left out
    // with everything below it.
    if (!key.empty() && !registry.OpenKeyReadOnly("\\" + key)) return;
    const std::string shown = std::string(RootKeyName(root)) + "\\" + key;
    lines.push_back(shown);
    for (const std::string& name : registry.GetValueNames()) {
      std::string value;
      try {
        value = registry.ReadString(name);
      } catch (const std::exception&) {
        value = std::to_string(registry.ReadInteger(name));
      }
      lines.push_back(shown + "\\" + name + "=" + value);
    }
    for (const std::string& sub : registry.GetKeyNames()) {
      walk(root, key.empty() ? sub : key + "\\" + sub);
    }
  };
  walk(HKEY_CURRENT_USER, "");
  walk(HKEY_LOCAL_MACHINE, "");
  return lines;
}

}  // namespace zendra::setuptest
