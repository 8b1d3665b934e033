#include "foundation/autostart.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "foundation/replace_file.h"
#include "foundation/shell_folders.h"

namespace zendra {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kReservedInExec = " \t\n\r\"'\\><~|&;$*?#()`";

bool IsNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '-';
}

// One argument by the quoting rules of Exec.
std::string ExecArgument(std::string_view arg, bool alwaysQuoted) {
  const bool quoted =
      alwaysQuoted || arg.empty() || arg.find_first_of(kReservedInExec) != std::string_view::npos;
  std::string out;
  if (quoted) out += '"';
  for (char c : arg) {
    if (quoted && (c == '"' || c == '`' || c == '$' || c == '\\')) out += '\\';
    out += c;
    if (c == '%') out += '%';
  }
  if (quoted) out += '"';
  return out;
}

}  // namespace

std::string DesktopEntryValue(std::string_view value) {
  std::string out;
  for (char c : value) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        out += c;
    }
  }
  return out;
}

bool IsValidStartupEntryName(std::string_view Name) {
  return !Name.empty() && std::all_of(Name.begin(), Name.end(), IsNameCharacter);
}

std::string DesktopExecLine(const TStartupCommand& Command) {
  std::string line = ExecArgument(Command.Program, true);
  for (const std::string& arg : Command.Arguments) line += ' ' + ExecArgument(arg, false);
  return DesktopEntryValue(line);
}

std::string TXdgAutostart::EntryFile(std::string_view Name) {
  const std::string config = XdgConfigFolder();
  if (config.empty() || !IsValidStartupEntryName(Name)) return {};
  return config + "/autostart/" + std::string(Name) + ".desktop";
}

bool TXdgAutostart::WriteEntry(std::string_view Name, const TStartupCommand& Command) {
  const std::string file = EntryFile(Name);
  if (file.empty()) return false;
  std::error_code ec;
  fs::create_directories(fs::path(file).parent_path(), ec);
  if (ec) return false;
  return ReplaceFile(
             file,
             [&](std::ostream& out) {
               out << "[Desktop Entry]\n"
                   << "Type=Application\n"
                   << "Name=" << Name << '\n'
                   << "Exec=" << DesktopExecLine(Command) << '\n';
             },
             ec) == TReplaceFileResult::Replaced;
}

bool TXdgAutostart::RemoveEntry(std::string_view Name) {
  const std::string file = EntryFile(Name);
  if (file.empty()) return false;
  std::error_code ec;
  fs::remove(file, ec);
  return !ec;
}

bool TMemoryStartupEntries::WriteEntry(std::string_view Name, const TStartupCommand& Command) {
  if (FailWrites || !IsValidStartupEntryName(Name)) return false;
  Entries.insert_or_assign(std::string(Name), DesktopExecLine(Command));
  return true;
}

bool TMemoryStartupEntries::RemoveEntry(std::string_view Name) {
  if (FailWrites || !IsValidStartupEntryName(Name)) return false;
  if (const auto it = Entries.find(Name); it != Entries.end()) Entries.erase(it);
  return true;
}

}  // namespace zendra
