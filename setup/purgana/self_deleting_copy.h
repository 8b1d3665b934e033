// The uninstaller's restart from a copy: a running program cannot remove its
// own file cleanly, so Purgana started from its installation folder copies
// itself into a private folder of the temporary folder (made by mkdtemp, mode
// 0700), starts the copy with "/doit" and ends. Beside the copy a shell script
// of constant text (kSelfDeletingScript) waits for the copy's process to end
// and then deletes the copy, itself and the folder. Both are started with an
// argument vector, detached, the script at the lowest priority.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zendra {

// The script's arguments: the copy's process id, the copy, the script, their
// folder. It removes nothing else, and the folder only when it is empty.
inline constexpr std::string_view kSelfDeletingScript =
    "#!/bin/sh\n"
    "while kill -0 \"$1\" 2>/dev/null; do sleep 1; done\n"
    "rm -f -- \"$2\" \"$3\"\n"
    "rmdir -- \"$4\" 2>/dev/null\n";
inline constexpr std::string_view kSelfDeletingScriptName = "delme.sh";

struct TProcessStart {
  std::vector<std::string> Arguments;  // the program first
  std::string WorkingFolder;
  bool LowestPriority = false;
};

// Starts a process detached from this one (a session of its own, not a
// child to wait for); its id, or nothing when it could not be started (also
// when the program file could not be run).
using TProcessStarter = std::function<std::optional<int>(const TProcessStart&)>;
std::optional<int> StartDetachedProcess(const TProcessStart& Start);
// The starter StartSelfDeletingCopy uses; an empty one restores
// StartDetachedProcess.
void SetProcessStarter(TProcessStarter Starter);

// The system's temporary folder ($TMPDIR, else /tmp) with a trailing '/';
// empty when it is no folder.
std::string GetTempFolder();
// There is no Windows folder here: always empty.
std::string GetWindowsFolder();

// False when SourceExe does not exist, there is no temporary folder,
// SourceExe already lies in it, or the folder, the copy or the script could
// not be made or the copy not started (nothing is left behind then). True
// once the copy runs: when the script then cannot start, the copy stays in
// its folder (logged).
bool StartSelfDeletingCopy(const std::string& SourceExe, std::string_view CopyName,
                           std::string_view Parameters);

// Program start: "--dry-run" as the first argument asks for the plan alone;
// "/doit" for the wizard; without it the copy is started and the program
// ends, unless that failed (then the wizard runs in this process).
enum class TPurganaStart { DryRun, Wizard, Ended };
TPurganaStart ChoosePurganaStart(const std::vector<std::string>& Arguments,
                                 const std::string& ProgramFile);

}  // namespace zendra
