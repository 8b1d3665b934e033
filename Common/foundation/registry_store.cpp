#include "foundation/registry_store.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "foundation/system_info.h"

namespace zendra {

namespace {

struct RegistryRoots {
  std::mutex mutex;
  std::shared_ptr<TRegistryStore> user;
  std::shared_ptr<TRegistryStore> machine;
};

RegistryRoots& Roots() {
  static RegistryRoots roots;
  return roots;
}

std::filesystem::path HomeFolder() {
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buf(size > 0 ? static_cast<std::size_t>(size) : 16384);
  passwd pw{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found != nullptr &&
      found->pw_dir != nullptr && *found->pw_dir != '\0') {
    return found->pw_dir;
  }
  throw ERegistryException("no home folder for the user registry");
}

}  // namespace

std::string_view RootKeyName(HKEY root) {
  switch (root) {
    case HKEY_CURRENT_USER:
      return "HKEY_CURRENT_USER";
    case HKEY_LOCAL_MACHINE:
      return "HKEY_LOCAL_MACHINE";
  }
  throw ERegistryException("unknown registry root " + std::to_string(static_cast<unsigned>(root)));
}

void TMemoryRegistryStore::Read(const std::function<void(const TRegTree&)>& fn) {
  std::lock_guard lock(mutex_);
  fn(tree_);
}

void TMemoryRegistryStore::Modify(const std::function<bool(TRegTree&)>& fn) {
  std::lock_guard lock(mutex_);
  TRegTree copy = tree_;
  if (fn(copy)) tree_ = std::move(copy);
}

std::shared_ptr<TRegistryStore> RegistryStoreOf(HKEY root) {
  RootKeyName(root);  // rejects an unknown root
  auto& roots = Roots();
  std::lock_guard lock(roots.mutex);
  auto& store = root == HKEY_CURRENT_USER ? roots.user : roots.machine;
  if (!store) {
    store = std::make_shared<TFileRegistryStore>(
        root == HKEY_CURRENT_USER ? DefaultUserRegistryFile() : DefaultMachineRegistryFile(), root);
  }
  return store;
}

TRegistryBatch::TRegistryBatch(HKEY Root) : store_(RegistryStoreOf(Root)) { store_->BeginBatch(); }

TRegistryBatch::~TRegistryBatch() {
  if (!store_) return;
  try {
    store_->EndBatch();
  } catch (const ERegistryException&) {
  }
}

void TRegistryBatch::Save() {
  const std::shared_ptr<TRegistryStore> store = std::move(store_);
  if (store) store->EndBatch();
}

std::optional<TDamagedRegistryFile> SetAsideDamagedUserRegistry() {
  const std::shared_ptr<TRegistryStore> store = RegistryStoreOf(HKEY_CURRENT_USER);
  if (auto* file = dynamic_cast<TFileRegistryStore*>(store.get())) return file->SetAsideDamaged();
  return std::nullopt;
}

void SetRegistryFiles(const std::filesystem::path& userFile,
                      const std::filesystem::path& machineFile) {
  auto& roots = Roots();
  std::lock_guard lock(roots.mutex);
  roots.user = std::make_shared<TFileRegistryStore>(userFile, HKEY_CURRENT_USER);
  roots.machine = std::make_shared<TFileRegistryStore>(machineFile, HKEY_LOCAL_MACHINE);
}

void UseInMemoryRegistry() {
  auto& roots = Roots();
  std::lock_guard lock(roots.mutex);
  roots.user = std::make_shared<TMemoryRegistryStore>();
  roots.machine = std::make_shared<TMemoryRegistryStore>();
}

void UseDefaultRegistryFiles() {
  auto& roots = Roots();
  std::lock_guard lock(roots.mutex);
  roots.user.reset();
  roots.machine.reset();
}

std::filesystem::path DefaultUserRegistryFile() {
  std::filesystem::path config;
  // XDG says a relative XDG_CONFIG_HOME is to be ignored.
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && xdg[0] == '/') {
    config = xdg;
  } else {
    config = HomeFolder() / ".config";
  }
  return config / "zendra" / "user.reg";
}

std::filesystem::path DefaultMachineRegistryFile() {
  return std::filesystem::path(ProgramDirectory()) / "system.reg";
}

}  // namespace zendra
