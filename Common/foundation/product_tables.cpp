#include "foundation/product_tables.h"

#include <array>

#include "foundation/text_literal.h"

namespace zendra {
namespace {

constexpr TAppId kThisProduct = 15;

constexpr bool IsMode(TWorkingMode mode) { return mode >= 1 && mode <= 8; }
constexpr bool IsLang(TLangIndex lang) { return lang <= kLangHungarian; }

// The rows of product 15, modes 1..8.
constexpr std::string_view kProductRegistryKey = "SOFTWARE\\Velmor\\Dravolt3";
constexpr std::array<std::string_view, 8> kModeSubkeys = {
    "\\EngPol",         "\\PolEng",      "\\EngPolInternet", "\\PolEngInternet",
    "\\SlZewEngPol",    "\\SlZewPolEng", "\\TransPlik",      "\\TransPlik",
};
constexpr std::array<std::string_view, 8> kModeCaptions = {
    "Tłumacz angielsko-polski"_cp1250,
    "Tłumacz polsko-angielski"_cp1250,
    "Angielsko-polski tłumacz stron internetowych"_cp1250,
    "Polsko-angielski tłumacz stron internetowych"_cp1250,
    "Słownik angielsko-polski"_cp1250,
    "Słownik polsko-angielski"_cp1250,
    "Tłumacz plików"_cp1250,
    "Tłumacz plików"_cp1250,
};
constexpr std::array<std::string_view, 8> kModeIconNames = {
    "TRENPL", "TRPLEN", "TRENPL", "TRPLEN", "SLENPL", "SLPLEN", "TRENPL", "TRPLEN",
};
// [direction][pane]: foreign to native, then native to foreign; upper, lower.
constexpr std::array<std::array<std::string_view, 2>, 2> kPaneTemplateFiles = {{
    {"topenpl.rtf", "botenpl.rtf"},
    {"topplen.rtf", "botplen.rtf"},
}};

constexpr std::array<std::uint8_t, 71> kDefaultProfileDomains = {
    0,  59, 48, 1,  58, 2,  3,  4,  5,  6,  7,  69, 8,  9,  60, 10, 52, 11, 12, 13, 14, 49, 15, 16,
    17, 18, 19, 20, 53, 21, 54, 51, 71, 22, 23, 24, 47, 25, 26, 65, 27, 28, 50, 68, 29, 67, 30, 46,
    64, 31, 32, 33, 34, 61, 35, 36, 55, 37, 38, 39, 40, 62, 41, 66, 63, 42, 43, 57, 70, 45, 44,
};

constexpr std::array<std::string_view, 8> kFlagBitmapNames = {
    "FLAGA_PL", "FLAGA_GB", "FLAGA_FR", "FLAGA_DE", "FLAGA_IT", "FLAGA_ES", "FLAGA_RU", "FLAGA_HU",
};
constexpr std::array<std::string_view, 8> kLangLetters = {
    "PL", "EN", "FR", "DE", "IT", "ES", "RU", "HU",
};

constexpr std::string_view kFrequentWordListPolish =
    "<i><na><ten><być><do><on><że><a><ja><ona><od><lub><mieć><ale><móc><gdy><już><tylko>"
    "<inny><dzień><oni><dla><ty><lecz><jeden><rzec><oko><chcieć><chwila><ręka><albo>"
    "<powiedzieć><jeszcze><czas><taki><wiedzieć><praca><mój><twój><nasz><wasz><głowa><u>"
    "<kto><rzecz><więc><widzieć><zobaczyć><osoba><rok><tu><tutaj><tam><dom><jednak>"
    "<człowiek><ludzie><bo><dwa><teraz><musieć><myśleć><serce>"_cp1250;
constexpr std::string_view kFrequentWordListEnglish =
    "<be><have><have1><have2><have3><have4><have5><and><or><this><to><of><my><in><with>"
    "<we><there><here><on><that><not><me><from><for><our><but><go><do><they><it><as>"
    "<when><very><he><she><they><their><them><where><only><all><both><would><could><day>"
    "<year><month><you><his><her><so><man><woman><into><other><almost><everyone><someone>"
    "<then><now><that1><that2><that3><that4><that5><if><such><how><when><why><because>";
constexpr std::string_view kTextLanguageWordListPolish =
    "<jest><się><z><że><co><jak><czy><ale><od><mnie><już><dla><tym><tego><tylko><mój>"
    "<twój><ja><gdy><kiedy><który>"_cp1250;
constexpr std::string_view kTextLanguageWordListEnglish =
    "<the><an><of><with><for>";
constexpr std::string_view kCompoundPhraseListPolish =
    "<nie ma><z siłą><z tego><w tym><co do tego><do tego><na tym><od tego><po tym>"
    "<przez to><przy tym><w to><w tym><z sobą><z tego><z tym><mieć za><może być><z czym>"
    "<o czym><na czym><pod czym><w czym><do czego><to jest><z domu><w pięć>"_cp1250;
constexpr std::string_view kCompoundPhraseListEnglish =
    "<all in><all that><these are><those are><this time><keen on><come to><comes to>"
    "<came to><coming to><care for><cares for><cared for><caring for><be well><am well>"
    "<are well><is well><was well><were well><been well><being well>";
constexpr std::string_view kNonEntryPhraseListPolish =
    "<mieć za>"_cp1250;
constexpr std::string_view kNonEntryPhraseListEnglish =
    "<all in><all that><these are><those are><be over><arrive at><refer to><care for>"
    "<come to><be well>";
constexpr std::string_view kDemonstrativeQuestionPhrasesPolish = "<kto to><co to><kto tam>";

// The entry of Polish or English; every other language has none here.
constexpr std::string_view ByLanguage(TLangIndex lang, std::string_view polish,
                                      std::string_view english) {
  if (lang == kLangPolish) return polish;
  if (lang == kLangEnglish) return english;
  return {};
}

constexpr std::string_view ForThisProduct(TAppId app, std::string_view value) {
  return app == kThisProduct ? value : std::string_view{};
}

}  // namespace

std::string_view ProductRegistryKeys(TAppId app) { return ForThisProduct(app, kProductRegistryKey); }

std::string ModeRegistryKeys(TAppId app, TWorkingMode mode) {
  if (app != kThisProduct || !IsMode(mode)) return {};
  return std::string(kProductRegistryKey) + std::string(kModeSubkeys[mode - 1]);
}

std::string DictWindowRegistryKeys(TAppId app, TWorkingMode mode) {
  if (app != kThisProduct || !IsMode(mode)) return {};
  return std::string(kProductRegistryKey) + (mode % 2 == 1 ? "\\SlowEng" : "\\SlowPol");
}

std::string_view ModeCaptions(TAppId app, TWorkingMode mode) {
  return IsMode(mode) ? ForThisProduct(app, kModeCaptions[mode - 1]) : std::string_view{};
}

std::string_view ProductNames(TAppId app, int which) {
  return which == 1 || which == 2 ? ForThisProduct(app, "Zendra") : std::string_view{};
}

std::string_view ProductIdentifier(TAppId app) { return ForThisProduct(app, "Selvane3"); }

std::span<const std::uint8_t> DefaultProfileDomains(TAppId app) {
  if (app != kThisProduct) return {};
  return kDefaultProfileDomains;
}

std::string_view ModeIconNames(TAppId app, TWorkingMode mode) {
  return IsMode(mode) ? ForThisProduct(app, kModeIconNames[mode - 1]) : std::string_view{};
}

std::string_view HelpFiles(TAppId app) { return ForThisProduct(app, "trans.chm"); }
std::string_view HelpFiles2(TAppId app) { return ForThisProduct(app, "trans.chm"); }
std::string_view GrammarHelpFiles(TAppId app) { return ForThisProduct(app, "ang_gram.chm"); }
int GrammarHelpContexts(TAppId) { return 0; }
std::string_view GrammarHelpFiles2(TAppId) { return {}; }
int GrammarHelpContexts2(TAppId) { return 0; }
std::string_view TensesHelpFiles(TAppId app) { return ForThisProduct(app, "ang_czas.chm"); }
int TensesHelpContexts(TAppId) { return 0; }
std::string_view DictWindowHelpFiles(TAppId app) { return ForThisProduct(app, "sl_zew.chm"); }
std::string_view DictWindowHelpFiles2(TAppId app) { return ForThisProduct(app, "sl_zewe.chm"); }

std::string_view PaneTemplateFiles(TAppId app, int direction, int pane) {
  if (direction < 1 || direction > 2 || pane < 1 || pane > 2) return {};
  return ForThisProduct(app, kPaneTemplateFiles[direction - 1][pane - 1]);
}

std::string_view DictionarySwitches(TLangIndex lang) {
  return ByLanguage(lang, "/slzewpl", "/slzewen");
}
std::string_view TranslatorSwitches(TLangIndex lang) { return ByLanguage(lang, "/transpl", {}); }

std::string_view CategoryLetters(TLangIndex lang) {
  return ByLanguage(lang, "rcpezmswn", "nvjeprcik");
}

std::string_view FlagBitmapNames(TLangIndex lang) {
  return IsLang(lang) ? kFlagBitmapNames[lang] : std::string_view{};
}

std::string TranslatedBitmapNames(TLangIndex source, TLangIndex target) {
  if (!IsLang(source) || !IsLang(target)) return {};
  return "TLUMACZON" + std::string(kLangLetters[source]) + std::string(kLangLetters[target]);
}

std::string_view FrequentWordLists(TLangIndex lang) {
  return ByLanguage(lang, kFrequentWordListPolish, kFrequentWordListEnglish);
}
std::string_view TextLanguageWordLists(TLangIndex lang) {
  return ByLanguage(lang, kTextLanguageWordListPolish, kTextLanguageWordListEnglish);
}
std::string_view CompoundPhraseLists(TLangIndex lang) {
  return ByLanguage(lang, kCompoundPhraseListPolish, kCompoundPhraseListEnglish);
}
std::string_view NonEntryPhraseLists(TLangIndex lang) {
  return ByLanguage(lang, kNonEntryPhraseListPolish, kNonEntryPhraseListEnglish);
}
std::string_view DemonstrativeQuestionPhrases(TLangIndex lang) {
  return ByLanguage(lang, kDemonstrativeQuestionPhrasesPolish, {});
}
// Only the Spanish and German editions have these lists.
std::string_view StressedPronounPhrases(TLangIndex) { return {}; }
std::string_view DecadePhrases(TLangIndex) { return {}; }

}  // namespace zendra
