/*
 * Holds the product's installation data and turns its shortcut rows into desktop entries. The
 * tables name libraries, templates, browser buttons, the Outlook add-in and shortcuts by their
 * Windows file names; LocalFileName maps such a name to the one on disk. ShortcutFileName and
 * ShortcutEntryText give a shortcut's file name and contents, and IsProductShortcut later
 * recognises such a file by the marker line written at its end. The text functions that take a
 * product answer with an empty string for any product but this one.
 */
#include "setup/common/installer_tables.h"

#include "foundation/autostart.h"
#include "foundation/code_pages.h"
#include "foundation/mail_link.h"
#include "foundation/product_tables.h"
#include "foundation/string_toolkit.h"
#include "foundation/text_literal.h"
#include "foundation/utf8.h"
#include "setup/common/setup_paths.h"

namespace zendra {
namespace {

// The one product id this file knows. The table rows carry it through kOurs and the text functions
// test it through Ours, so both must change together.
constexpr TAppId kThisProduct = 15;
constexpr TProductSet kOurs = TProductSet::Of({kThisProduct});
constexpr TLangSet kPolish = LangSetOf({kLangPolish});
constexpr TLangSet kEnglish = LangSetOf({kLangEnglish});
constexpr std::uint8_t kBoth = kSkrotGroup | kSkrotDesktop;

bool Ours(TAppId App) { return App == kThisProduct; }

// Builds a shortcut row for this product, so the table below spells out only what differs: where
// it goes, the caption's language, the target and the caption.
TSkrotData Row(std::uint8_t placement, std::uint8_t lang, std::string_view target,
               std::string_view caption) {
  return {placement, kOurs, lang, target, caption};
}

// The programs whose shortcut starts the main program in a working mode.
struct TModeProgram {
  // Compared with a shortcut row's target without regard to letter case.
  std::string_view Target;
  // Passed to the main program as one argument; empty means it is started without any.
  std::string_view Switch;
};

// The array is static, so it is built once, at the first call, and the span returned stays valid.
// The main program stands in it with an empty switch; a program not listed here, such as
// Nuvrel.exe, is started under its own name.
std::span<const TModeProgram> ModePrograms() {
  static const TModeProgram programs[] = {
      {"Zendra.exe", ""},
      {"Parvela.exe", TranslatorSwitches(kLangPolish)},
      {"Kelbrin.exe", DictionarySwitches(kLangEnglish)},
      {"Tavosk.exe", DictionarySwitches(kLangPolish)},
  };
  return programs;
}

constexpr std::string_view kMainProgram = "Zendra.exe";

}  // namespace

// The names keep their .dll ending here; users of the table pass them through LocalFileName before
// looking for a file.
const std::array<TDLLData, 2> DLLDataTable = {{
    {kOurs, "MivaxComm.dll"},
    {kOurs, "MivaxCommOutlook.dll"},
}};

// There is one row for each pair of kind and language, so an installation for one language places
// one Word template and one Excel workbook in each startup folder.
const std::array<TPluginData, 4> PluginDataTable = {{
    {kOurs, kPluginWordTemplate, kPolish, "VelmorMivax.dot"},
    {kOurs, kPluginWordTemplate, kEnglish, "VelmorMivaxe.dot"},
    {kOurs, kPluginExcelAddin, kPolish, "VelmorMivax.xla"},
    {kOurs, kPluginExcelAddin, kEnglish, "VelmorMivaxe.xla"},
}};

// The rows come in pairs, Polish then English, with the same key, icons and script; only the texts
// differ. Removal relies on this: it goes by product alone and needs no language. The key must
// stay the same in both rows of a pair, or installing the second language would add another button
// instead of renaming the first.
const std::array<TIEExtensionData, 6> IEExtensionDataTable = {{
    {kOurs, kPolish, "{7DE19680-4CF2-418B-BB5F-6374EDB40116}",
     "Tłumacz z angielskiego na polski"_cp1250, "", "mivaxie_tlumacz.ico", "mivaxie_tlumacz.ico",
     "Uruchamia tłumaczenie strony z języka angielskiego na polski"_cp1250,
     "Tłumacz z angielskiego na polski"_cp1250, "mivaxie_tlumacz.htm"},
    {kOurs, kEnglish, "{7DE19680-4CF2-418B-BB5F-6374EDB40116}", "Translate english->polish", "",
     "mivaxie_tlumacz.ico", "mivaxie_tlumacz.ico", "Translates the page from english to polish",
     "Translate english->polish", "mivaxie_tlumacz.htm"},
    {kOurs, kPolish, "{7BFE183A-7A50-420C-84EE-6EFD2DA47994}",
     "Tłumacz z polskiego na angielski"_cp1250, "", "mivaxie_tlumacz2.ico", "mivaxie_tlumacz2.ico",
     "Uruchamia tłumaczenie strony z języka polskiego na angielski"_cp1250,
     "Tłumacz z polskiego na angielski"_cp1250, "mivaxie_tlumacz2.htm"},
    {kOurs, kEnglish, "{7BFE183A-7A50-420C-84EE-6EFD2DA47994}", "Translate polish->english", "",
     "mivaxie_tlumacz2.ico", "mivaxie_tlumacz2.ico", "Translates the page from polish to english",
     "Translate polish->english", "mivaxie_tlumacz2.htm"},
    {kOurs, kPolish, "{7F27B609-F13A-42FC-8D66-3AE87E5E01D8}",
     "Opcje tłumaczenia (angielsko-polski)"_cp1250, "", "mivaxie_opcje.ico", "mivaxie_opcje.ico",
     "Wyświetla okno opcji tłumaczenia"_cp1250, "Opcje tłumaczenia (angielsko-polski)"_cp1250,
     "mivaxie_opcje.htm"},
    {kOurs, kEnglish, "{7F27B609-F13A-42FC-8D66-3AE87E5E01D8}",
     "Translation options (english-polish)", "", "mivaxie_opcje.ico", "mivaxie_opcje.ico",
     "Displays translation options (english-polish)", "Translation options (english-polish)",
     "mivaxie_opcje.htm"},
}};

// A single row serves both languages, so the add-in's key can be found by product alone.
const std::array<TOutlookExtensionData, 1> OutlookExtensionDataTable = {{
    {kOurs, LangSetOf({kLangPolish, kLangEnglish}), "MivaxCommOutlook.VelmorCommOutlookEn",
     "Dodatek tłumaczący angielsko-polski Velmor"_cp1250,
     "Dodatek tłumaczący angielsko-polski Velmor"_cp1250, 3},
}};

// The programs' Polish captions are their working modes' captions.
const std::array<TSkrotData, 28> SkrotDataTable = {{
    Row(kBoth, kSkrotCaptionPolish, "Zendra.exe", ModeCaptions(kThisProduct, 1)),
    Row(kBoth, kSkrotCaptionEnglish, "Zendra.exe", "English-Polish translator"),
    Row(kBoth, kSkrotCaptionPolish, "Parvela.exe", ModeCaptions(kThisProduct, 2)),
    Row(kBoth, kSkrotCaptionEnglish, "Parvela.exe", "Polish-English translator"),
    Row(kBoth, kSkrotCaptionPolish, "Nuvrel.exe", ModeCaptions(kThisProduct, 3)),
    Row(kBoth, kSkrotCaptionEnglish, "Nuvrel.exe", "English-Polish web page translator"),
    Row(kBoth, kSkrotCaptionPolish, "Gostrin.exe", ModeCaptions(kThisProduct, 4)),
    Row(kBoth, kSkrotCaptionEnglish, "Gostrin.exe", "Polish-English web page translator"),
    Row(kSkrotGroup, kSkrotCaptionPolish, "Famhold.exe", ModeCaptions(kThisProduct, 7)),
    Row(kSkrotGroup, kSkrotCaptionEnglish, "Famhold.exe", "File translator"),
    Row(kBoth, kSkrotCaptionPolish, "Kelbrin.exe", ModeCaptions(kThisProduct, 5)),
    Row(kBoth, kSkrotCaptionEnglish, "Kelbrin.exe", "English-Polish dictionary"),
    Row(kBoth, kSkrotCaptionPolish, "Tavosk.exe", ModeCaptions(kThisProduct, 6)),
    Row(kBoth, kSkrotCaptionEnglish, "Tavosk.exe", "Polish-English dictionary"),
    Row(kSkrotGroup, kSkrotCaptionPolish, "Davozurovuro.exe", "Konfiguracja dodatków"_cp1250),
    Row(kSkrotGroup, kSkrotCaptionEnglish, "Davozurovuro.exe", "Plug-in Configueration"),
    Row(kSkrotGroup, kSkrotCaptionPolish, "Purgana.exe", "Purgana"),
    Row(kSkrotGroup, kSkrotCaptionEnglish, "Purgana.exe", "Deinstall"),
    Row(kSkrotGroup, kSkrotCaptionPolish, "Trans.chm", "Pomoc do translatora"),
    Row(kSkrotGroup, kSkrotCaptionEnglish, "Trans.chm", "Translator help (Polish)"),
    Row(kSkrotGroup, kSkrotCaptionEnglish, "TransE.chm", "Translator help (English)"),
    Row(kSkrotGroup, kSkrotCaptionPolish, "Sl_Zew.chm", "Pomoc do słownika"_cp1250),
    Row(kSkrotGroup, kSkrotCaptionEnglish, "Sl_Zew.chm", "Dictionary help (Polish)"),
    Row(kSkrotGroup, kSkrotCaptionEnglish, "Sl_ZewE.chm", "Dictionary help (English)"),
    Row(kSkrotGroup, kSkrotCaptionPolish, "ang_gram.chm", "Gramatyka angielska"),
    Row(kSkrotGroup, kSkrotCaptionEnglish, "ang_gram.chm", "English grammar (in Polish)"),
    Row(kSkrotGroup, kSkrotCaptionPolish, "ang_czas.chm", "Angielskie czasowniki nieregularne"),
    Row(kSkrotGroup, kSkrotCaptionEnglish, "ang_czas.chm", "English irregular verbs"),
}};

// The names stand in one string, each in angle brackets, so that a search with the brackets
// matches whole names only: "pol3.sp" occurs inside "<engpol3.sp>", but "<pol3.sp>" does not.
std::string_view ProgramFileLists(TAppId App) {
  return Ours(App) ? "<zendra.exe><parvela.exe><kelbrin.exe><tavosk.exe><nuvrel.exe>"
                     "<gostrin.exe><famhold.exe><ang_gram.chm><ang_czas.chm><pol3.so>"
                     "<pol3m.so><pol3d.so><poleng3.sg><eng3.so><eng3d.so><engpol3.sg>"
                     "<engpol3.sp><poleng3.sp><eng3.skt><pol3.skt><engpol3.skl><poleng3.skl>"
                     "<engpol3.skp><poleng3.skp><poleng3.snw><engpol3.snw><mivaxie_opcje.htm>"
                     "<mivaxie_tlumacz.htm><mivaxie_tlumacz2.htm><mivaxie_opcje.ico>"
                     "<mivaxie_tlumacz.ico><mivaxie_tlumacz2.ico><MivaxComm.dll>"
                     "<VelmorMivax.dot><VelmorMivaxe.dot><VelmorMivax.xla><VelmorMivaxe.xla>"
                     "<MivaxCommOutlook.dll>"
                   : "";
}

// None of these names is in ProgramFileLists, so a caller can treat the user's own files apart
// from the program's.
std::string_view UserDataFileLists(TAppId App) {
  return Ours(App) ? "<polengsz3.su><engpolsz3.su><poleng3.su><engpol3.su><engpol3.szd>"
                     "<poleng3.szd><engpol3.snt><poleng3.snt>"
                   : "";
}

std::string_view NotesFileLists(TAppId App) {
  return Ours(App) ? "<notplen3.dat><notenpl3.dat>" : "";
}

std::string_view TempFileLists(TAppId App) {
  return Ours(App) ? "<topplen.rtf><botplen.rtf><topenpl.rtf><botenpl.rtf>" : "";
}

// The name also serves as the value of the shortcut marker. After a change, IsProductShortcut
// would no longer recognise shortcuts written with the old name.
std::string_view UninstallKeyNames(TAppId App) { return Ours(App) ? "Dravolt3" : ""; }

std::string_view ProgramGroupNames(TAppId App, TLangIndex Lang) { return ProductTitles(App, Lang); }

std::string_view ProductTitles(TAppId App, TLangIndex Lang) {
  // The conditional binds last: the product and the language must both fit, or the result is
  // empty.
  return Ours(App) && (Lang == kLangPolish || Lang == kLangEnglish) ? ProductNames(App, 1) : "";
}

// "MivaxComm.dll" becomes "MivaxComm" plus kLibraryExtension, "Zendra.exe" becomes "Zendra", and
// "Trans.chm" stays as it is. The 4 is the length of either ending with its dot.
std::string LocalFileName(std::string_view FileName) {
  if (EndsWith(FileName, ".dll", false)) {
    return std::string(FileName.substr(0, FileName.size() - 4)) + std::string(kLibraryExtension);
  }
  if (EndsWith(FileName, ".exe", false))
    return std::string(FileName.substr(0, FileName.size() - 4));
  return std::string(FileName);
}

// Any value other than the English one counts as Polish, so there is always a language to decode
// the caption with.
TLangIndex ShortcutCaptionLanguage(const TSkrotData& Row) {
  return Row.CaptionLang == kSkrotCaptionEnglish ? kLangEnglish : kLangPolish;
}

std::string ShortcutFileName(const TSkrotData& Row) {
  // Captions are stored in an 8-bit code page, which the caption's language selects; the file name
  // has to be UTF-8. A changed caption therefore also means a different file name.
  return WideToUtf8(AnsiToWideLang(Row.Caption, ShortcutCaptionLanguage(Row))) + ".desktop";
}

namespace {

// A file URL of an absolute path, each name percent-encoded.
std::string FileUrl(std::string_view path) {
  std::string url = "file://";
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    url += PercentEncode(path.substr(start, end - start));
    if (end < path.size()) url += '/';
    start = end + 1;
  }
  return url;
}

// The help files the suite names, and the pages of the manual that stand in
// for them (the manual in the caption's language).
struct THelpPage {
  // The name as the shortcut table has it, matched without regard to letter case.
  std::string_view HelpFile;
  std::string_view Polish;
  std::string_view English;
  // The anchor within the page, without '#'; empty opens the page at its top.
  std::string_view Section;
};
// Only the irregular verbs have a page for each caption language. In the other rows both columns
// are equal, because the help file itself already settles the language: TransE.chm leads to the
// English manual under any caption.
constexpr THelpPage kHelpPages[] = {
    {"Trans.chm", "zendra-pl.html", "zendra-pl.html", ""},
    {"TransE.chm", "zendra-en.html", "zendra-en.html", ""},
    {"Sl_Zew.chm", "zendra-pl.html", "zendra-pl.html", "dictionary"},
    {"Sl_ZewE.chm", "zendra-en.html", "zendra-en.html", "dictionary"},
    {"ang_gram.chm", "zendra-pl.html", "zendra-pl.html", "grammar"},
    {"ang_czas.chm", "irregular-verbs-pl.html", "irregular-verbs-en.html", ""},
};
// Ends in '/' because it is joined directly with the page's name.
constexpr std::string_view kManualFolder = "help/";

}  // namespace

// Resolves the row's target to a file that exists, then writes an application entry for a program
// or a link entry for a document. Folder must be absolute and end in '/', since file names are
// appended to it directly and the link is made from the result. The result is nullopt when nothing
// is there to start or open, so no dead shortcut is made.
std::optional<std::string> ShortcutEntryText(const TSkrotData& Row, std::string_view Folder) {
  std::string_view program = Row.Target;
  std::string_view modeSwitch;
  for (const TModeProgram& p : ModePrograms()) {
    if (SameNameIgnoringCase(p.Target, Row.Target)) {
      // Parvela.exe, for example, becomes the main program with the translator switch for Polish.
      // Row.Target itself is left alone, and the caption still comes from the row.
      program = kMainProgram;
      modeSwitch = p.Switch;
    }
  }
  std::string path = std::string(Folder) + LocalFileName(program);
  std::string section;
  // The installed file wins; the manual's page is looked for only when the file is missing.
  if (!FileExists(path)) {
    // A help file the installation does not hold: the manual's page.
    for (const THelpPage& page : kHelpPages) {
      if (!SameNameIgnoringCase(page.HelpFile, program)) continue;
      const bool english = ShortcutCaptionLanguage(Row) == kLangEnglish;
      path = std::string(Folder) + std::string(kManualFolder) +
             std::string(english ? page.English : page.Polish);
      section = page.Section;
    }
    // Covers both a missing program, which has no row in kHelpPages, and a help file whose manual
    // page is missing too.
    if (!FileExists(path)) return std::nullopt;
  }
  // Tested on the table's name and not on path, because LocalFileName has already taken the .exe
  // off there.
  const bool isProgram = EndsWith(program, ".exe", false);
  std::string text = "[Desktop Entry]\n";
  text += isProgram ? "Type=Application\n" : "Type=Link\n";
  text += "Name=" +
          DesktopEntryValue(WideToUtf8(AnsiToWideLang(Row.Caption, ShortcutCaptionLanguage(Row)))) +
          "\n";
  if (isProgram) {
    // The path and the switch are kept as separate parts until DesktopExecLine joins them into the
    // line. An empty switch is left out so that the program does not get an empty argument.
    TStartupCommand command{path, {}};
    if (!modeSwitch.empty()) command.Arguments.emplace_back(modeSwitch);
    text += "Exec=" + DesktopExecLine(command) + "\n";
    // The desktop's menus file a program by its categories and show it by
    // its icon; the icon is the theme's, the suite installing none.
    const bool translates = program == kMainProgram;
    // The test is on the resolved program, so the four programs of ModePrograms share the
    // dictionary icon and categories, and any other program gets those for settings.
    text += translates ? "Icon=accessories-dictionary\n" : "Icon=preferences-system\n";
    text += translates ? "Categories=Office;Dictionary;Education;Languages;\n"
                       : "Categories=Settings;\n";
  } else {
    text += "URL=" + FileUrl(path) + (section.empty() ? "" : "#" + section) + "\n";
  }
  // Written for programs and links alike, in exactly the form IsProductShortcut rebuilds and
  // compares; the two must be changed together.
  text +=
      std::string(kShortcutMarkerKey) + "=" + std::string(UninstallKeyNames(kThisProduct)) + "\n";
  return text;
}

bool IsProductShortcut(std::string_view EntryText, TAppId App) {
  // Without this test a product with no name would look for a line with an empty value and could
  // claim a file that is not its own.
  if (UninstallKeyNames(App).empty()) return false;
  const std::string line =
      std::string(kShortcutMarkerKey) + "=" + std::string(UninstallKeyNames(App));
  std::size_t pos = 0;
  // Compares whole lines, so a longer value such as "Dravolt31" does not match. The last line
  // needs no line end, and empty text is read as one empty line, which does not match.
  while (pos <= EntryText.size()) {
    std::size_t end = EntryText.find('\n', pos);
    if (end == std::string_view::npos) end = EntryText.size();
    std::string_view current = EntryText.substr(pos, end - pos);
    // Lets a file saved with CR LF line ends be recognised too.
    if (!current.empty() && current.back() == '\r') current.remove_suffix(1);
    if (current == line) return true;
    pos = end + 1;
  }
  return false;
}

}  // namespace zendra
