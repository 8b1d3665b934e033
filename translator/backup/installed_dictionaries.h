// TZainstalowaneSlowniki: the user's own data files of an edition (the user
// dictionaries of the translator and of the dictionary window, the notes, the
// sentence archive and the words not to translate, in both directions), and
// the backup file that holds them ("asu").
//
// Backup format, little-endian, with no magic number, version or checksum; a
// "string" is an int32 length and that many bytes of 8-bit text:
//   int32 product, int32 language 1 (foreign), int32 language 2 (native)
//   then, to the end of the file, one record per file:
//     int32 language 1, int32 language 2, string file name (no folder),
//     string description, int32 kind, int32 size N, N bytes of the file
// The languages and the kind keep their low byte; N is 0 for a file that did
// not exist. The files' contents are copied as they are (their lines stay
// scrambled).
//
// A backup is outside input: a record whose name is not a plain file name
// (a folder part, "..", an absolute path), whose kind is not 0..4, or whose
// string or contents run past the end makes the whole file damaged, and
// nothing of it is restored.
//
// No windows: the dialog that picks the files is TfrmSlownikiArchiwizacja.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/lang_types.h"

namespace zendra {

class TZainstalowaneSlowniki;

// Kinds of file, as the backup stores them.
inline constexpr std::uint8_t kInstalledTranslatorUserDict = 0;
inline constexpr std::uint8_t kInstalledDictWindowUserDict = 1;
inline constexpr std::uint8_t kInstalledNotes = 2;
inline constexpr std::uint8_t kInstalledSentenceArchive = 3;
inline constexpr std::uint8_t kInstalledNoTranslateList = 4;
inline constexpr int kInstalledKinds = 5;

class TZainstalowanySlownik {
 public:
  explicit TZainstalowanySlownik(TZainstalowaneSlowniki* Owner) : Owner(Owner) {}

  TZainstalowaneSlowniki* Owner;
  // The direction of the file: its source and target language.
  TLangIndex Lang1 = 0;
  TLangIndex Lang2 = 0;
  std::string FileName;     // full path
  std::string Description;  // a user dictionary's; else empty
  std::uint8_t Kind = 0;
  bool Selected = true;
  // The file's contents; none until written or read.
  std::optional<std::string> Data;

  // Data becomes the file's contents, none for a missing file; false when it
  // exists but cannot be read.
  bool ReadFile();
  // ReadFile, then the record appended to Out (size 0 without Data).
  bool SaveToStream(std::string& Out);
  // Appends the record of Data as it stands.
  void WriteRecord(std::string& Out) const;
  // Writes Data to FileName (a temporary file renamed over it, so a failed
  // write keeps the old file); false without Data or when the write failed.
  // A translator user dictionary then joins the user-dictionary list of its
  // direction unless that list names it already.
  bool Restore();
};

class TZainstalowaneSlowniki {
 public:
  TZainstalowaneSlowniki() = default;
  TZainstalowaneSlowniki(const TZainstalowaneSlowniki&) = delete;
  TZainstalowaneSlowniki& operator=(const TZainstalowaneSlowniki&) = delete;

  // nullptr outside 0..Count-1.
  TZainstalowanySlownik* Get(int Index);
  // Appends a new item; its index.
  int Add();
  bool Delete(int Index);
  int Count() const { return static_cast<int>(Items.size()); }
  void Clear();

  // The files of the edition that exist: the listed translator user
  // dictionaries of each direction, then kinds 1..4, foreign-first name
  // before native-first. Empty when the edition is not installed.
  void Collect(TAppId Product, TLangIndex Foreign, TLangIndex Native);

  // The header and the records of the selected items, each file read anew;
  // false when one could not be read.
  bool SaveToStream(std::string& Out);
  // The same with the items' Data as it stands.
  void WriteStream(std::string& Out) const;
  // Replaces the list with the backup in In; false, with the list as far as
  // it was read, when the backup is damaged.
  bool LoadFromStream(std::string_view In);
  // The same over a file, written whole through a temporary file; false on
  // any failure.
  bool SaveToFile(const std::string& File);
  bool LoadFromFile(const std::string& File);

  std::vector<std::unique_ptr<TZainstalowanySlownik>> Items;
  std::int32_t ProductId = 0;
  TLangIndex Lang1 = 0;    // the edition's foreign language
  TLangIndex Lang2 = 0;    // its native language
  std::string DataFolder;  // with its trailing separator
};

// The file name of a kind in one direction (ForeignFirst: foreign to
// native), from the edition's file tables; empty for a kind outside 0..4.
std::string_view InstalledDictionaryFileName(TAppId Product, int Kind, bool ForeignFirst);

// Text becomes the fixed name of the item (Windows-1250): its kind, its
// direction and, when it has one, its description in brackets; Polish, or
// English for the English interface.
void InstalledDictionaryDisplayName(const TZainstalowanySlownik& Item, std::string& Text,
                                    TLangIndex InterfaceLanguage = kLangPolish);

}  // namespace zendra
