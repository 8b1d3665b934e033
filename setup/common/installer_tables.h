// The constant tables of the setup tools: per product, the add-in libraries,
// Word templates and Excel workbooks, Internet Explorer buttons, the Outlook
// add-in, the shortcuts, and the files and keys the uninstaller removes.
//
// Every row carries a product set; a row belongs to a product when the
// product's identity is in it. Consumers walk every row in order and act on
// each that belongs to the running product; identities outside 0..255 match
// nothing. Only rows of this system's product (15) are held. Texts are
// Windows-1250 (Polish) or plain ASCII; file names are written as the
// installation of the original platform names them, and LocalFileName maps
// them to the files of this one.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "foundation/char_set.h"
#include "foundation/lang_types.h"

namespace zendra {

// A set over the product identities 0..255.
struct TProductSet {
  TCharSet Members;

  static constexpr TProductSet Of(std::initializer_list<int> Ids) {
    TProductSet set;
    for (int id : Ids) set.Members.Add(static_cast<unsigned char>(id));
    return set;
  }
  constexpr bool Contains(TAppId Id) const {
    return Id >= 0 && Id <= 255 && Members.Contains(static_cast<unsigned char>(Id));
  }
};

// A set of TLangIndex values 0..7, bit n for language n.
using TLangSet = std::uint8_t;
constexpr TLangSet LangSetOf(std::initializer_list<TLangIndex> Langs) {
  TLangSet set = 0;
  for (TLangIndex lang : Langs) set = static_cast<TLangSet>(set | (1u << lang));
  return set;
}
constexpr bool LangSetContains(TLangSet Set, TLangIndex Lang) {
  return Lang < 8 && ((Set >> Lang) & 1u) != 0;
}

struct TDLLData {
  TProductSet Products;
  std::string_view FileName;
};

inline constexpr std::uint8_t kPluginWordTemplate = 0;
inline constexpr std::uint8_t kPluginExcelAddin = 2;

struct TPluginData {
  TProductSet Products;
  std::uint8_t Kind;  // kPluginWordTemplate or kPluginExcelAddin
  TLangSet Languages;
  std::string_view FileName;
};

struct TIEExtensionData {
  TProductSet Products;
  TLangSet Languages;
  std::string_view ButtonKey;  // a GUID in braces: the button's registry key
  std::string_view ButtonText;
  std::string_view CLSIDExtension;
  std::string_view Icon;
  std::string_view HotIcon;
  std::string_view MenuStatusBar;
  std::string_view MenuText;
  std::string_view Script;
};

struct TOutlookExtensionData {
  TProductSet Products;
  TLangSet Languages;
  std::string_view Key;  // the ProgID: the add-in's registry key
  std::string_view FriendlyName;
  std::string_view Description;
  std::int32_t LoadBehavior;
};

// Placement members: 2 and 4 the program group, 0, 1 and 3 the desktop.
inline constexpr std::uint8_t kSkrotGroup = (1u << 2) | (1u << 4);
inline constexpr std::uint8_t kSkrotDesktop = (1u << 0) | (1u << 1) | (1u << 3);
inline constexpr std::uint8_t kSkrotCaptionPolish = 1;
inline constexpr std::uint8_t kSkrotCaptionEnglish = 2;

struct TSkrotData {
  std::uint8_t Placement;  // a set over 0..7
  TProductSet Products;
  std::uint8_t CaptionLang;  // kSkrotCaptionPolish or kSkrotCaptionEnglish
  std::string_view Target;   // the program or help file
  std::string_view Caption;
};

extern const std::array<TDLLData, 2> DLLDataTable;
extern const std::array<TPluginData, 4> PluginDataTable;
extern const std::array<TIEExtensionData, 6> IEExtensionDataTable;
extern const std::array<TOutlookExtensionData, 1> OutlookExtensionDataTable;
extern const std::array<TSkrotData, 28> SkrotDataTable;

// Tag lists of file names ("<a><b>..."), tested without regard to letter
// case; empty for another product.
std::string_view ProgramFileLists(TAppId App);   // the installation folder's own files
std::string_view UserDataFileLists(TAppId App);  // user dictionaries and user data
std::string_view NotesFileLists(TAppId App);
std::string_view TempFileLists(TAppId App);
// The product's key under "SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall".
std::string_view UninstallKeyNames(TAppId App);
inline constexpr std::string_view kUninstallKey =
    "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall";
// The product's program group and its title, per interface language (Polish
// or English); empty for another product or language.
std::string_view ProgramGroupNames(TAppId App, TLangIndex Lang);
std::string_view ProductTitles(TAppId App, TLangIndex Lang);

// A file name of the tables as this platform names the file: a library's
// ".dll" becomes ".so" and a program's ".exe" is dropped (letter case of the
// extension ignored); any other name is kept.
std::string LocalFileName(std::string_view FileName);
inline constexpr std::string_view kLibraryExtension = ".so";

// The language of a shortcut's caption.
TLangIndex ShortcutCaptionLanguage(const TSkrotData& Row);
// The shortcut's file: the caption in UTF-8 + ".desktop".
std::string ShortcutFileName(const TSkrotData& Row);
// The key every shortcut of the product carries, so that only its own
// shortcuts are taken for the product's.
inline constexpr std::string_view kShortcutMarkerKey = "X-Velmor-Product";
// The desktop entry of a shortcut to Folder's program or help file (Folder
// with a trailing '/'): the translator and dictionary programs are the main
// program with the switch of their working mode; nothing when the file is
// not in Folder.
std::optional<std::string> ShortcutEntryText(const TSkrotData& Row, std::string_view Folder);
// Whether a desktop entry's text carries the product's marker.
bool IsProductShortcut(std::string_view EntryText, TAppId App);

}  // namespace zendra
