/*
 * Builds the messages about a damaged settings file and missing dictionaries, and runs the
 * dictionary check. The check looks for the main dictionary of the working mode, passes the result
 * to the main window and, when the file is missing, shows the message. No result is kept here:
 * each check reads the global mode and folder afresh, so one that follows a direction switch goes
 * by the mode in force then.
 */
#include "translator/startup_checks.h"

#include <QString>
#include <fstream>

#include "configuration/settings.h"
#include "dictionaries/dictionary_files.h"
#include "dictionaries/dictionary_set.h"
#include "foundation/product_identity.h"
#include "foundation/registry_store.h"
#include "translator/main_form.h"

namespace zendra {

namespace {

// The question dialog's alignment of a centred message.
constexpr int kCentred = 2;

std::u16string Filled(std::u16string_view Text, const std::filesystem::path& First,
                      const std::filesystem::path& Second = {}) {
  QString text = QString::fromStdU16String(std::u16string(Text));
  // Both values go in by one call, which replaces the markers in a single pass: a folder named
  // "a%2b" keeps its name. Two chained calls would put the second value inside the first.
  text = text.arg(QString::fromStdString(First.string()), QString::fromStdString(Second.string()));
  return text.toStdU16String();
}

}  // namespace

std::u16string DamagedSettingsText(TLangIndex Lang, const TDamagedRegistryFile& Damaged) {
  const bool polish = Lang == kLangPolish;
  // An empty KeptAs means that the damaged file is still in its place, so there is no second name
  // to fill in.
  if (Damaged.KeptAs.empty()) {
    return Filled(polish ? u"Plik ustawień \"%1\" jest uszkodzony i nie dał się przenieść. "
                           u"Program działa z ustawieniami domyślnymi, ale nie zapisze zmian, "
                           u"dopóki ten plik nie zostanie poprawiony lub usunięty."
                         : u"The settings file \"%1\" is damaged and could not be moved aside. "
                           u"The program runs with the default settings but cannot keep any "
                           u"change until that file is mended or removed.",
                  Damaged.File);
  }
  return Filled(polish ? u"Plik ustawień \"%1\" był uszkodzony. Zachowano go jako \"%2\". "
                         u"Program działa z ustawieniami domyślnymi i zapisał je w nowym pliku."
                       : u"The settings file \"%1\" was damaged. It has been kept as \"%2\". "
                         u"The program runs with the default settings and has written them to "
                         u"a new file.",
                Damaged.File, Damaged.KeptAs);
}

std::u16string MissingDictionariesText(TLangIndex Lang, const std::filesystem::path& Folder,
                                       const std::string& File) {
  return Filled(Lang == kLangPolish
                    ? u"W folderze \"%1\" nie ma słowników programu (nie można odczytać pliku "
                      u"\"%2\"). Zainstaluj program ponownie albo umieść tam pliki słowników i "
                      u"uruchom program jeszcze raz. Do tego czasu tłumaczenie jest wyłączone."
                    : u"The program's dictionaries are not in the folder \"%1\" (the file \"%2\" "
                      u"cannot be read). Install the program again or put the dictionary files "
                      u"there, then start the program again. Until then translating is turned "
                      u"off.",
                Folder, File);
}

std::string MissingMainDictionary() {
  const std::string_view name = MainDictFiles(AppId, WorkingMode);
  // A mode without a main dictionary has nothing to miss and passes as complete.
  if (name.empty()) return {};
  const std::filesystem::path file = std::filesystem::path(Dictionaries().ProgramFolder) / name;
  std::error_code ec;
  std::ifstream in(file, std::ios::binary);
  // A directory of that name, an unreadable file and one of zero bytes all count as missing; peek
  // catches the last, since opening an empty file succeeds. With ec, a failed query gives false
  // instead of throwing.
  if (std::filesystem::is_regular_file(file, ec) && in && in.peek() != EOF) return {};
  return std::string(name);
}

void CheckDictionaryFolder() {
  const std::string missing = MissingMainDictionary();
  // Set on both outcomes, so a later check that finds the file clears the state, and before the
  // question, so it already holds while the message is shown.
  if (frmMain) frmMain->SetDictionariesMissing(!missing.empty());
  if (missing.empty()) return;
  TTransUstawienia& settings = Settings();
  settings.Ask(
      MissingDictionariesText(settings.JezykInterfejsu,
                              std::filesystem::path(Dictionaries().ProgramFolder), missing),
      kAskOk, kCentred);
}

THandlerId WatchDictionaryFolder() {
  // The handler serves later loads only; the direct call below covers the settings as they are
  // now.
  const THandlerId id = Settings().AddLoadedHandler([] { CheckDictionaryFolder(); });
  CheckDictionaryFolder();
  return id;
}

}  // namespace zendra
