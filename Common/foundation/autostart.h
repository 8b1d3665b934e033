// Entries that start a program when the user logs in to the desktop.
//
// An entry has a name of letters, digits, '_' and '-' ("SlZew15") and a
// command: the program's full path and its arguments. Contract of every
// implementation:
// - WriteEntry creates the entry or replaces the one of that name; false when
//   it could not be written or the name is not a valid one, and then an entry
//   that was there stays as it was.
// - RemoveEntry removes it; true when no entry of the name is left, also when
//   there was none; false when it could not be removed or the name is not
//   valid.
// - Interface thread only.
//
// The desktop's implementation is TXdgAutostart; TMemoryStartupEntries serves
// the tests.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zendra {

struct TStartupCommand {
  std::string Program;  // full path
  std::vector<std::string> Arguments;
};

class TStartupEntries {
 public:
  virtual ~TStartupEntries() = default;
  virtual bool WriteEntry(std::string_view Name, const TStartupCommand& Command) = 0;
  virtual bool RemoveEntry(std::string_view Name) = 0;
};

bool IsValidStartupEntryName(std::string_view Name);

// The command as the Exec key of a desktop entry holds it: the program in
// double quotes, then each argument after a blank, quoted when it holds a
// character the desktop would read otherwise (a blank, a quote, '$', '\', ...).
// Inside quotes '"', '`', '$' and '\' take a backslash; '%' is doubled; then
// the string escapes of the file apply ('\' doubled, line breaks and tabs as
// \n, \r, \t). Example: "/opt/my app/zendra" /slzewpl /m
std::string DesktopExecLine(const TStartupCommand& Command);
// A string value of a desktop entry: '\' doubled, line breaks and tabs as
// \n, \r, \t.
std::string DesktopEntryValue(std::string_view Value);

// XDG autostart entries: $XDG_CONFIG_HOME/autostart/<Name>.desktop
// (~/.config when the variable is unset or relative), written whole into a
// temporary file beside it and renamed over it. The folder is made when
// missing.
class TXdgAutostart : public TStartupEntries {
 public:
  bool WriteEntry(std::string_view Name, const TStartupCommand& Command) override;
  bool RemoveEntry(std::string_view Name) override;
  // Empty without a configuration folder (no $HOME) or for an invalid name.
  static std::string EntryFile(std::string_view Name);
};

// Entries by name, each held as its DesktopExecLine; with FailWrites set every
// write and removal fails.
class TMemoryStartupEntries : public TStartupEntries {
 public:
  bool WriteEntry(std::string_view Name, const TStartupCommand& Command) override;
  bool RemoveEntry(std::string_view Name) override;

  std::map<std::string, std::string, std::less<>> Entries;
  bool FailWrites = false;
};

}  // namespace zendra
