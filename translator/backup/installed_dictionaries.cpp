/*
 * Gathers the data files of one edition into a list, packs the selected ones into a single backup,
 * and unpacks such a backup so that its files can be written back. Collect fills the list from the
 * disk and the registry, LoadFromStream from a backup; saving reads each selected file anew before
 * any record is written. Loading only parses into memory: the disk changes when Restore is called
 * on an item. Restore takes the product, the foreign language and the data folder from the list
 * through Owner, so the list must outlive its items' use.
 */
#include "translator/backup/installed_dictionaries.h"

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "dictionaries/dictionary_files.h"
#include "dictionaries/user_dictionaries.h"
#include "foundation/install_dir.h"
#include "foundation/product_identity.h"
#include "foundation/product_tables.h"
#include "foundation/replace_file.h"
#include "foundation/shell_folders.h"
#include "foundation/text_literal.h"

namespace zendra {

namespace {

namespace fs = std::filesystem;

// The file-name table of each kind and the working modes whose names it
// holds: foreign first, native first.
struct TKindFiles {
  // Called with the edition at each lookup, so one row serves all editions.
  std::string_view (*Names)(TAppId, TWorkingMode);
  TWorkingMode ForeignFirst;
  TWorkingMode NativeFirst;
};
// The index is the kind number stored in backups, so the rows must keep the order of the
// kInstalled constants. The first two rows share one name table and differ only in their working
// modes.
constexpr std::array<TKindFiles, kInstalledKinds> kKindFiles = {{
    {UserDictFiles, EngPol, PolEng},
    {UserDictFiles, SlZewEngPol, SlZewPolEng},
    {NotesFiles, SlZewEngPol, SlZewPolEng},
    {SentenceDictFiles, EngPol, PolEng},
    {NoTranslateListFiles, EngPol, PolEng},
}};

// The names of the kinds, and of the two languages as the first and the
// second half of a direction.
constexpr std::array<std::string_view, kInstalledKinds> kKindNames = {
    "Słownik użytkownika translatora "_cp1250, "Słownik użytkownika słownika zewnętrznego "_cp1250,
    "Słownik notatek "_cp1250, "Słownik archiwum zdań "_cp1250,
    "Słownik słów nietłumaczonych "_cp1250};
// Same order as kKindNames. Each name ends in a space because the bracketed direction is appended
// straight after it.
constexpr std::array<std::string_view, kInstalledKinds> kEnglishKindNames = {
    "Translator's user dictionary ", "Dictionary window's user dictionary ", "Notes ",
    "Sentence archive ", "Words not to translate "};

// Product and two languages, each an int32: 3 * 4 = 12.
constexpr std::uint32_t kHeaderBytes = 12;

// The error_code overload does not throw: a missing path, a folder or a path that cannot be
// examined all give false.
bool FileExists(const std::string& File) {
  std::error_code ec;
  return fs::is_regular_file(fs::path(File), ec);
}

// An empty file gives an empty string, which is not the same as nullopt: that stands for a file
// that could not be opened or read.
std::optional<std::string> ReadWholeFile(const std::string& File) {
  std::ifstream in(fs::path(File), std::ios::binary);
  if (!in) return std::nullopt;
  std::string data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return std::nullopt;
  return data;
}

// Writes the low byte first whatever the byte order of the machine: 15 becomes 0F 00 00 00. The
// shifts work on the unsigned value, so -1 becomes four FF bytes.
void PutInt(std::string& Out, std::int32_t Value) {
  const auto v = static_cast<std::uint32_t>(Value);
  for (int shift = 0; shift < 32; shift += 8) Out += static_cast<char>((v >> shift) & 0xFF);
}

void PutString(std::string& Out, std::string_view Text) {
  PutInt(Out, static_cast<std::int32_t>(Text.size()));
  Out += Text;
}

// Reads the backup's fields from the front of a view; every read fails once
// the input is exhausted.
class TBackupReader {
 public:
  // Keeps only a view, so the input must outlive the reader.
  explicit TBackupReader(std::string_view In) : in_(In) {}

  bool AtEnd() const { return in_.empty(); }
  bool Int(std::int32_t& Value) {
    if (in_.size() < 4) return false;
    std::uint32_t v = 0;
    // Goes from the highest byte down: 0F 00 00 00 is read as 0, 0, 0, 15 and gives 15.
    for (int i = 3; i >= 0; --i)
      v = (v << 8) | static_cast<std::uint8_t>(in_[static_cast<std::size_t>(i)]);
    Value = static_cast<std::int32_t>(v);
    in_.remove_prefix(4);
    return true;
  }
  // Consumes all four bytes of the stored int32 and keeps the lowest, so a stored 257 reads as 1.
  bool Byte(std::uint8_t& Value) {
    std::int32_t v = 0;
    if (!Int(v)) return false;
    Value = static_cast<std::uint8_t>(v & 0xFF);
    return true;
  }
  // N bytes; nothing for N of 0 or less.
  bool Bytes(std::int32_t N, std::string& Value) {
    // A negative size is not an error here and consumes nothing; String refuses a negative length
    // before it gets this far.
    if (N <= 0) {
      Value.clear();
      return true;
    }
    // Compared before substr, which would quietly return a shorter piece instead of failing.
    if (static_cast<std::size_t>(N) > in_.size()) return false;
    Value.assign(in_.substr(0, static_cast<std::size_t>(N)));
    in_.remove_prefix(static_cast<std::size_t>(N));
    return true;
  }
  bool String(std::string& Value) {
    std::int32_t n = 0;
    return Int(n) && n >= 0 && Bytes(n, Value);
  }

 private:
  std::string_view in_;
};

// A name a restore may write in the data folder: no folder part, no "." or
// "..", nothing absolute.
bool IsPlainFileName(std::string_view Name) {
  if (Name.empty() || Name == "." || Name == "..") return false;
  // The explicit length 4 makes the NUL one of the refused characters; without it the set would
  // end before it. Both slashes are refused on every platform, and the colon stops names such as
  // "C:x".
  return Name.find_first_of(std::string_view("/\\:\0", 4)) == std::string_view::npos;
}

// A language beyond the end of the table falls back to the first description.
std::string_view DefaultDescription() {
  const TLangIndex lang = InterfaceLang.load();
  return lang < DefaultUserDictDescriptions.size() ? DefaultUserDictDescriptions[lang]
                                                   : DefaultUserDictDescriptions[0];
}

// The user-dictionary list of the translator in one direction, as the
// settings keep it.
void LoadUserDictList(TSlownikiUzytkownika& List, TAppId Product, bool ForeignFirst,
                      const std::string& DataFolder, std::string& Key) {
  const TWorkingMode mode = ForeignFirst ? EngPol : PolEng;
  // Key goes back to the caller, which needs the same key to save a changed list.
  Key = DictWindowRegistryKeys(Product, mode);
  List.LoadFromRegistry(Key, DataFolder + std::string(UserDictFiles(Product, mode)),
                        DefaultDescription());
}

// Callers append a file name directly to the result.
std::string DataFolderOf(std::int32_t Product) {
  std::string folder;
  GetProductDataDir(Product, folder);
  return folder;
}

}  // namespace

std::string_view InstalledDictionaryFileName(TAppId Product, int Kind, bool ForeignFirst) {
  // Kind is a plain int from the caller and becomes an array index below, so the range is checked
  // first.
  if (Kind < 0 || Kind >= kInstalledKinds) return {};
  const TKindFiles& row = kKindFiles[static_cast<std::size_t>(Kind)];
  return row.Names(Product, ForeignFirst ? row.ForeignFirst : row.NativeFirst);
}

void InstalledDictionaryDisplayName(const TZainstalowanySlownik& Item, std::string& Text,
                                    TLangIndex InterfaceLanguage) {
  const bool english = InterfaceLanguage == kLangEnglish;
  Text.clear();
  // A kind outside the table adds no name. The halves below are independent too: a language that
  // is neither Polish nor English adds nothing.
  if (Item.Kind < kInstalledKinds) Text += (english ? kEnglishKindNames : kKindNames)[Item.Kind];
  if (Item.Lang1 == kLangPolish) Text += english ? "(Polish-" : "(polsko-";
  if (Item.Lang1 == kLangEnglish) Text += english ? "(English-" : "(angielsko-";
  if (Item.Lang2 == kLangPolish) Text += english ? "Polish)" : "polski)";
  if (Item.Lang2 == kLangEnglish) Text += english ? "English)" : "angielski)";
  if (!Item.Description.empty()) Text += " [" + Item.Description + "]";
}

// --- One file ---

bool TZainstalowanySlownik::ReadFile() {
  // A missing file counts as success: its record is written with size 0.
  if (!FileExists(FileName)) {
    Data.reset();
    return true;
  }
  Data = ReadWholeFile(FileName);
  return Data.has_value();
}

// The record is appended even when the read failed, then with size 0, so the result tells whether
// Out is complete.
bool TZainstalowanySlownik::SaveToStream(std::string& Out) {
  const bool read = ReadFile();
  WriteRecord(Out);
  return read;
}

void TZainstalowanySlownik::WriteRecord(std::string& Out) const {
  PutInt(Out, Lang1);
  PutInt(Out, Lang2);
  // Only the bare name is stored, so a restore writes into the data folder found at that time.
  // Without a slash, npos + 1 wraps to 0 and the whole name is kept.
  PutString(Out, FileName.substr(FileName.find_last_of('/') + 1));
  PutString(Out, Description);
  PutInt(Out, Kind);
  PutString(Out, Data ? std::string_view(*Data) : std::string_view());
}

bool TZainstalowanySlownik::Restore() {
  if (!Data) return false;
  std::error_code renameError;
  const TReplaceFileResult written = ReplaceFile(
      fs::path(FileName),
      [this](std::ostream& out) {
        out.write(Data->data(), static_cast<std::streamsize>(Data->size()));
      },
      renameError, TFileSharing::Shared);
  // The file is written first and listed afterwards, so a failed write adds no list entry.
  if (written != TReplaceFileResult::Replaced) return false;
  // The other kinds are found by their table names and need no listing; without an Owner there is
  // no edition whose list could be loaded.
  if (Kind != kInstalledTranslatorUserDict || Owner == nullptr) return true;
  TSlownikiUzytkownika list;
  std::string key;
  LoadUserDictList(list, static_cast<TAppId>(Owner->ProductId), Lang1 == Owner->Lang1,
                   Owner->DataFolder, key);
  // Restoring twice adds one entry, and an entry already there keeps its own description.
  if (list.IndexOfFile(FileName) < 0) {
    list.AddDictionary(FileName, Description, true);
    list.SaveToRegistry(key);
  }
  return true;
}

// --- The list ---

TZainstalowanySlownik* TZainstalowaneSlowniki::Get(int Index) {
  if (Index < 0 || Index >= Count()) return nullptr;
  return Items[static_cast<std::size_t>(Index)].get();
}

int TZainstalowaneSlowniki::Add() {
  // Each item is its own heap object, so a pointer from Get stays valid while the vector grows,
  // until Delete, Clear or a new load removes the item.
  Items.push_back(std::make_unique<TZainstalowanySlownik>(this));
  return Count() - 1;
}

bool TZainstalowaneSlowniki::Delete(int Index) {
  if (Index < 0 || Index >= Count()) return false;
  Items.erase(Items.begin() + Index);
  return true;
}

void TZainstalowaneSlowniki::Clear() { Items.clear(); }

void TZainstalowaneSlowniki::Collect(TAppId Product, TLangIndex Foreign, TLangIndex Native) {
  Clear();
  ProductId = Product;
  Lang1 = Foreign;
  Lang2 = Native;
  if (!IsProductInstalled(Product)) return;
  DataFolder = DataFolderOf(Product);
  const auto add = [this](TLangIndex From, TLangIndex To, const std::string& File,
                          const std::string& Description, std::uint8_t Kind) {
    TZainstalowanySlownik& item = *Get(Add());
    item.Lang1 = From;
    item.Lang2 = To;
    item.FileName = File;
    item.Description = Description;
    item.Kind = Kind;
  };
  // Kind 0 comes from the registry list, since a direction can have several such dictionaries,
  // each with its own path. Entries whose file is missing are skipped here but stay in the
  // registry.
  for (const bool foreignFirst : {true, false}) {
    TSlownikiUzytkownika list;
    std::string key;
    LoadUserDictList(list, Product, foreignFirst, DataFolder, key);
    for (int i = 0; i < list.Count(); ++i) {
      const TSlownikUzytkownika& entry = *list.Get(i);
      if (!FileExists(entry.Path)) continue;
      add(foreignFirst ? Foreign : Native, foreignFirst ? Native : Foreign, entry.Path,
          entry.Description, kInstalledTranslatorUserDict);
    }
  }
  // Kind 0 is done above; the others have at most one file for each direction.
  for (std::uint8_t kind = 1; kind < kInstalledKinds; ++kind) {
    for (const bool foreignFirst : {true, false}) {
      const std::string file =
          DataFolder + std::string(InstalledDictionaryFileName(Product, kind, foreignFirst));
      if (FileExists(file))
        add(foreignFirst ? Foreign : Native, foreignFirst ? Native : Foreign, file, {}, kind);
    }
  }
}

bool TZainstalowaneSlowniki::SaveToStream(std::string& Out) {
  bool ok = true;
  for (const auto& item : Items) {
    // A failed read does not stop the loop, so the remaining files still reach Out. Unselected
    // items are not read.
    if (item->Selected && !item->ReadFile()) ok = false;
  }
  WriteStream(Out);
  return ok;
}

void TZainstalowaneSlowniki::WriteStream(std::string& Out) const {
  PutInt(Out, ProductId);
  PutInt(Out, Lang1);
  PutInt(Out, Lang2);
  for (const auto& item : Items) {
    if (item->Selected) item->WriteRecord(Out);
  }
}

bool TZainstalowaneSlowniki::LoadFromStream(std::string_view In) {
  Clear();
  ProductId = 0;
  TBackupReader in(In);
  if (In.size() < kHeaderBytes || !in.Int(ProductId) || !in.Byte(Lang1) || !in.Byte(Lang2))
    return false;
  // Worked out from the product number, as the backup holds no folder.
  DataFolder = DataFolderOf(ProductId);
  while (!in.AtEnd()) {
    // The item joins the list before its fields are read. After a failure the last item therefore
    // has no FileName and no Data, and Restore refuses it.
    TZainstalowanySlownik& item = *Get(Add());
    std::string name;
    std::int32_t kind = 0;
    std::int32_t size = 0;
    std::string data;
    if (!in.Byte(item.Lang1) || !in.Byte(item.Lang2) || !in.String(name) ||
        !in.String(item.Description) || !in.Int(kind) || !in.Int(size) || !in.Bytes(size, data))
      return false;
    // The kind is checked as a full int32 before it is narrowed: 256 is refused here instead of
    // turning into kind 0.
    if (!IsPlainFileName(name) || kind < 0 || kind >= kInstalledKinds) return false;
    item.FileName = DataFolder + name;
    item.Kind = static_cast<std::uint8_t>(kind);
    item.Data = std::move(data);
  }
  return true;
}

bool TZainstalowaneSlowniki::SaveToFile(const std::string& File) {
  std::string out;
  // Nothing is written unless every selected file was read, so an earlier backup under this name
  // survives.
  if (!SaveToStream(out)) return false;
  std::error_code renameError;
  return ReplaceFile(
             fs::path(File),
             [&out](std::ostream& stream) {
               stream.write(out.data(), static_cast<std::streamsize>(out.size()));
             },
             renameError, TFileSharing::Shared) == TReplaceFileResult::Replaced;
}

bool TZainstalowaneSlowniki::LoadFromFile(const std::string& File) {
  const std::optional<std::string> data = ReadWholeFile(File);
  if (!data) {
    // Empties the list as a damaged backup's load would, so items of an earlier backup do not
    // linger.
    Clear();
    ProductId = 0;
    return false;
  }
  return LoadFromStream(*data);
}

}  // namespace zendra
