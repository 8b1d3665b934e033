/*
 * Moves the running program out of the folder it has to delete. ChoosePurganaStart reads the first
 * argument and, if it is neither known switch, lets StartSelfDeletingCopy make a private folder
 * with copy and script and start both, the copy first because the script needs its process id.
 * Starts go through a replaceable process-wide starter, by default StartDetachedProcess, which
 * forks twice and learns the outcome over a pipe. Failures before the copy runs undo the folder
 * and end in the wizard running in place.
 */
#include "setup/purgana/self_deleting_copy.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "foundation/message_hook.h"
#include "setup/common/installer_tables.h"
#include "setup/common/setup_paths.h"

namespace zendra {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kDoIt = "/doit";
constexpr std::string_view kDryRun = "--dry-run";
constexpr std::string_view kCopyName = "purgan.exe";
constexpr std::string_view kShell = "/bin/sh";
constexpr int kLowestPriority = 19;

// A function-local static, so it exists from its first use on; empty means StartDetachedProcess.
TProcessStarter& CurrentStarter() {
  static TProcessStarter starter;
  return starter;
}

std::optional<int> Start(const TProcessStart& start) {
  return CurrentStarter() ? CurrentStarter()(start) : StartDetachedProcess(start);
}

// Reads exactly n bytes unless the other end closed first; the bytes read.
std::size_t ReadFull(int fd, void* buffer, std::size_t n) {
  std::size_t got = 0;
  while (got < n) {
    const ssize_t r = ::read(fd, static_cast<char*>(buffer) + got, n - got);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) break;
    got += static_cast<std::size_t>(r);
  }
  return got;
}

bool SameFolder(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  // An error, such as a path that does not exist, gives false and so counts as different folders.
  return fs::equivalent(a, b, ec);
}

}  // namespace

std::optional<int> StartDetachedProcess(const TProcessStart& Start) {
  if (Start.Arguments.empty()) return std::nullopt;
  // Built before the fork, so the child need not allocate. The pointers refer to Start.Arguments,
  // which outlives the exec.
  std::vector<char*> argv;
  for (const std::string& a : Start.Arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const char* folder = Start.WorkingFolder.empty() ? nullptr : Start.WorkingFolder.c_str();
  int fds[2];
  // Close-on-exec is what signals success: a working exec closes the last write end, and the
  // parent then reads end of file instead of an error number.
  if (::pipe2(fds, O_CLOEXEC) != 0) return std::nullopt;
  // The middle process ends at once, so the started one is nobody's child
  // here; it reports the id, and the failure of its exec on the same pipe.
  const pid_t middle = ::fork();
  if (middle < 0) {
    ::close(fds[0]);
    ::close(fds[1]);
    return std::nullopt;
  }
  if (middle == 0) {
    ::close(fds[0]);
    ::setsid();
    const pid_t pid = ::fork();
    // A failed second fork comes here too and sends -1, which the parent rejects because it asks
    // for an id above 0.
    if (pid != 0) {
      (void)::write(fds[1], &pid, sizeof pid);
      ::_exit(0);
    }
    if (folder != nullptr && ::chdir(folder) != 0) {
      const int error = errno;
      (void)::write(fds[1], &error, sizeof error);
      ::_exit(127);
    }
    // Set before the exec, which keeps it. A failure is ignored, as the program can do its work at
    // normal priority too.
    if (Start.LowestPriority) (void)::setpriority(PRIO_PROCESS, 0, kLowestPriority);
    ::execv(argv[0], argv.data());
    const int error = errno;
    (void)::write(fds[1], &error, sizeof error);
    ::_exit(127);
  }
  ::close(fds[1]);
  int status = 0;
  // Collects the middle process so that it does not remain a zombie; a wait broken off by a signal
  // is repeated.
  while (::waitpid(middle, &status, 0) < 0 && errno == EINTR) {
  }
  pid_t pid = -1;
  int error = 0;
  const bool gotPid = ReadFull(fds[0], &pid, sizeof pid) == sizeof pid && pid > 0;
  // Blocks until the exec has succeeded or failed, so a returned id belongs to a program that
  // really started.
  const bool failed = ReadFull(fds[0], &error, sizeof error) != 0;
  ::close(fds[0]);
  if (!gotPid || failed) {
    LogLine("setup: not started: " + Start.Arguments.front());
    return std::nullopt;
  }
  return static_cast<int>(pid);
}

void SetProcessStarter(TProcessStarter Starter) { CurrentStarter() = std::move(Starter); }

std::string GetTempFolder() {
  std::error_code ec;
  const fs::path temp = fs::temp_directory_path(ec);
  if (ec || !fs::is_directory(temp, ec)) return {};
  return IncludeTrailingSlash(temp.string());
}

std::string GetWindowsFolder() { return {}; }

bool StartSelfDeletingCopy(const std::string& SourceExe, std::string_view CopyName,
                           std::string_view Parameters) {
  if (!FileExists(SourceExe)) return false;
  const std::string temp = GetTempFolder();
  if (temp.empty()) return false;
  std::error_code ec;
  // Only the direct parent is compared; a program in a subfolder of the temporary folder is still
  // copied.
  if (SameFolder(temp, fs::absolute(SourceExe, ec).parent_path())) return false;

  std::string pattern = temp + "purgana-XXXXXX";
  // mkdtemp writes the chosen name over the X's, so pattern holds the real folder afterwards.
  if (::mkdtemp(pattern.data()) == nullptr) {
    LogLine("setup: no private folder in " + temp);
    return false;
  }
  const fs::path folder = pattern;
  const fs::path copy = folder / LocalFileName(CopyName);
  const fs::path script = folder / std::string(kSelfDeletingScriptName);
  // The files go first because fs::remove deletes a folder only when it is empty. A file not yet
  // made is no error.
  const auto giveUp = [&] {
    fs::remove(copy, ec);
    fs::remove(script, ec);
    fs::remove(folder, ec);
    return false;
  };
  if (!fs::copy_file(SourceExe, copy, ec)) return giveUp();
  fs::permissions(copy, fs::perms::owner_all, ec);
  if (ec) return giveUp();
  {
    std::ofstream out(script, std::ios::binary);
    out << kSelfDeletingScript;
    // Closed before the check, so that a failure to flush, for example on a full disk, is noticed
    // as well.
    out.close();
    if (!out) return giveUp();
  }

  const std::optional<int> pid =
      Start({{copy.string(), std::string(Parameters)}, folder.string(), false});
  if (!pid) return giveUp();
  // After /bin/sh the script's path becomes $0, then the process id $1, the copy $2, the script $3
  // and the folder $4. A failure no longer calls giveUp, since the copy is already running from
  // that folder.
  if (!Start({{std::string(kShell), script.string(), std::to_string(*pid), copy.string(),
               script.string(), folder.string()},
              folder.string(),
              true}))
    LogLine("setup: the copy in " + folder.string() + " stays: its cleaner did not start");
  return true;
}

TPurganaStart ChoosePurganaStart(const std::vector<std::string>& Arguments,
                                 const std::string& ProgramFile) {
  if (!Arguments.empty() && Arguments.front() == kDryRun) return TPurganaStart::DryRun;
  if (!Arguments.empty() && Arguments.front() == kDoIt) return TPurganaStart::Wizard;
  return StartSelfDeletingCopy(ProgramFile, kCopyName, kDoIt) ? TPurganaStart::Ended
                                                              : TPurganaStart::Wizard;
}

}  // namespace zendra
