// The setters of TTransUstawienia that reach past the object: the keyboard
// layout, the recent-file list, the global hot key and the start-up entry.
#include <algorithm>
#include <string>

#include "configuration/settings.h"
#include "foundation/message_hook.h"
#include "foundation/product_identity.h"
#include "foundation/product_tables.h"
#include "foundation/system_info.h"
#include "foundation/utf8.h"
#include "foundation/wide_text.h"

namespace zendra {
namespace {

constexpr std::size_t kMaxRecentFiles = 4;

// Whether two UTF-8 names differ at most in letter case; a malformed byte
// compares as itself.
bool SameFileName(std::string_view a, std::string_view b) {
  // LowCaseW takes a 16-bit unit, so code points from 0x10000 up are compared as they are; cutting
  // them to 16 bits could make unrelated characters equal.
  const auto lower = [](char32_t c) {
    return c < 0x10000 ? static_cast<char32_t>(LowCaseW(static_cast<char16_t>(c))) : c;
  };
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    const std::size_t i0 = i, j0 = j;
    const std::optional<char32_t> ca = NextUtf8CodePoint(a, i);
    const std::optional<char32_t> cb = NextUtf8CodePoint(b, j);
    if (ca && cb) {
      if (lower(*ca) != lower(*cb)) return false;
      continue;
    }
    // The two decodes may have advanced by different amounts, so both positions restart from the
    // saved ones and move on by a single byte.
    if (a[i0] != b[j0]) return false;
    i = i0 + 1;
    j = j0 + 1;
  }
  // Both names must be used up; otherwise a name would equal any longer one that begins with it.
  return i == a.size() && j == b.size();
}

void EraseFileName(std::vector<std::string>& files, const std::string& name) {
  std::erase_if(files, [&](const std::string& f) { return SameFileName(f, name); });
}

}  // namespace

TTransUstawienia::~TTransUstawienia() {
  if (HotKeyRegistered && HotKeys) HotKeys->UnregisterHotKey(HotKeyId);
}

// The layout is captured on every call with true, and turning the lock off leaves the last
// captured one in place.
void TTransUstawienia::SetLockKeyboardLayout(bool Value) {
  BlokujUkladKlawiatury = Value;
  if (Value) SavedKeyboardLayout = CurrentKeyboardLayout();
}

void TTransUstawienia::AddRecentFile(const std::string& FileName) {
  // Erasing first moves a known name to the front in its new spelling: a, b, c, d plus C gives C,
  // a, b, d, and nothing is cut off.
  EraseFileName(RecentFiles, FileName);
  RecentFiles.insert(RecentFiles.begin(), FileName);
  if (RecentFiles.size() > kMaxRecentFiles) RecentFiles.resize(kMaxRecentFiles);
  Fire(OnRecentFilesChange);
}

void TTransUstawienia::RemoveRecentFile(const std::string& FileName) {
  EraseFileName(RecentFiles, FileName);
  Fire(OnRecentFilesChange);
}

// HotKeyWlaczony holds the wish and HotKeyRegistered the outcome. Repeating a wish does not try
// again: after a failed registration a second call with true just returns false.
bool TTransUstawienia::EnableHotKey(bool Value) {
  if (Value == HotKeyWlaczony) return Value == HotKeyRegistered;
  HotKeyWlaczony = Value;
  if (Value) {
    const THotKeyCombination combination{static_cast<std::uint8_t>(HotKeyModifier),
                                         static_cast<std::uint16_t>(HotKey)};
    HotKeyRegistered = HotKeys && HotKeys->RegisterHotKey(HotKeyId, combination);
    if (!HotKeyRegistered) {
      LogLine("the hot key " + std::to_string(HotKeyModifier) + "+" + std::to_string(HotKey) +
              " could not be registered");
    }
    return HotKeyRegistered;
  }
  if (HotKeyRegistered && HotKeys) HotKeys->UnregisterHotKey(HotKeyId);
  HotKeyRegistered = false;
  return true;
}

bool TTransUstawienia::IsHotKeyFree(std::uint32_t Key, std::uint8_t Shift) {
  const THotKeyCombination combination{ShiftStateToModifiers(Shift),
                                       static_cast<std::uint16_t>(Key & 0xFFFF)};
  // The registered hot key would fail a trial against itself.
  if (HotKeyRegistered && combination.Key == HotKey && combination.Modifiers == HotKeyModifier) {
    return true;
  }
  // The trial registers the combination under an id of its own and releases it at once, so the hot
  // key in use is not disturbed.
  if (!HotKeys || !HotKeys->RegisterHotKey(TestHotKeyId, combination)) return false;
  HotKeys->UnregisterHotKey(TestHotKeyId);
  return true;
}

bool TTransUstawienia::SetHotKey(std::uint32_t Key, std::uint8_t Shift) {
  if (!IsHotKeyFree(Key, Shift)) return false;
  const bool wasOn = HotKeyWlaczony;
  // The old combination has to be released before the fields change, and with the wish still on,
  // EnableHotKey(true) would return early without registering the new one.
  EnableHotKey(false);
  HotKey = static_cast<int>(Key & 0xFFFF);
  HotKeyModifier = ShiftStateToModifiers(Shift);
  if (wasOn) EnableHotKey(true);
  return true;
}

bool TTransUstawienia::SetRunAtStartup(bool Value) {
  const TWorkingMode mode = WorkingMode;
  // Outside the two dictionary modes a request to switch on becomes false, so the entry is removed
  // instead. The flag keeps this value even when the entry cannot be written.
  UruchomPrzyStarcie = Value && (mode == SlZewEngPol || mode == SlZewPolEng);
  const std::string name = "SlZew" + std::to_string(AppId);
  if (!StartupEntries) return false;
  bool done = false;
  if (UruchomPrzyStarcie) {
    TStartupCommand command{ProgramFileName(), {std::string(DictionarySwitches(SourceLang)), "/m"}};
    done = !command.Program.empty() && StartupEntries->WriteEntry(name, command);
  } else {
    done = StartupEntries->RemoveEntry(name);
  }
  if (!done) {
    LogLine("the start-up entry " + name + " could not be " +
            (UruchomPrzyStarcie ? "written" : "removed"));
  }
  return done;
}

}  // namespace zendra
