#include "foundation/system_info.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <system_error>

#include "foundation/letter_case.h"

namespace zendra {

namespace {

// The file this code is linked into: the executable, or a shared library.
std::filesystem::path ModuleFile() {
  Dl_info info{};
  link_map* map = nullptr;
  if (dladdr1(reinterpret_cast<void*>(&ModuleFile), &info, reinterpret_cast<void**>(&map),
              RTLD_DL_LINKMAP) != 0 &&
      map != nullptr && map->l_name != nullptr && map->l_name[0] != '\0') {
    return map->l_name;  // a shared library; the main program has an empty name
  }
  return ProgramFileName();
}

}  // namespace

std::string ProgramFileName() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : exe.string();
}

std::string ProgramDirectory() {
  std::filesystem::path file = ModuleFile();
  if (file.empty()) return {};
  std::error_code ec;
  auto absolute = std::filesystem::weakly_canonical(file, ec);
  if (!ec) file = absolute;
  std::string dir = file.parent_path().string();
  if (dir.empty() || dir.back() != '/') dir += '/';
  return dir;
}

int WindowsMajorVersion() { return 10; }

bool IsNT5OrLater() { return IsWinNT && WindowsMajorVersion() >= 5; }

int FileSizeOf(std::string_view FileName) {
  const std::string name(FileName);
  struct stat st {};
  if (::stat(name.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
  int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return -1;
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  ok = (::close(fd) == 0) && ok;
  if (!ok || st.st_size > INT_MAX) return -1;
  return static_cast<int>(st.st_size);
}

}  // namespace zendra
