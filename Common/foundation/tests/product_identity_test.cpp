#include "foundation/product_identity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "foundation/letter_case.h"
#include "foundation/message_hook.h"
#include "foundation/product_tables.h"
#include "foundation/text_literal.h"

namespace zendra {
namespace {

// Collects what ShowMessage shows while the test runs.
class MessageCatcher {
 public:
  MessageCatcher() {
    SetMessageHook([this](std::string_view text) { shown.emplace_back(text); });
  }
  ~MessageCatcher() { SetMessageHook({}); }
  std::vector<std::string> shown;
};

TEST(SetWorkingMode, EveryModeOfThisProduct) {
  SetAppId(15, 3, 0, 6);
  struct Row {
    TWorkingMode mode;
    TWorkingMode paired;
    TLangIndex source, target;
    TLangCode sourceCode, targetCode;
    std::string_view title;
  };
  const Row rows[] = {
      {EngPol, PolEng, 1, 0, 1, 4, "Tłumacz angielsko-polski 3"_cp1250},
      {PolEng, EngPol, 0, 1, 4, 1, "Tłumacz polsko-angielski 3"_cp1250},
      {EngPolInternet, PolEngInternet, 1, 0, 1, 4,
       "Angielsko-polski tłumacz stron internetowych 3"_cp1250},
      {PolEngInternet, EngPolInternet, 0, 1, 4, 1,
       "Polsko-angielski tłumacz stron internetowych 3"_cp1250},
      {SlZewEngPol, SlZewPolEng, 1, 0, 1, 4, "Słownik angielsko-polski 3"_cp1250},
      {SlZewPolEng, SlZewEngPol, 0, 1, 4, 1, "Słownik polsko-angielski 3"_cp1250},
      {TransPlik, TransPlikPolEng, 1, 0, 1, 4, "Tłumacz plików 3"_cp1250},
      {TransPlikPolEng, TransPlik, 0, 1, 4, 1, "Tłumacz plików 3"_cp1250},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.mode);
    SetWorkingMode(r.mode);
    EXPECT_EQ(WorkingMode, r.mode);
    EXPECT_EQ(PairedWorkingMode, r.paired);
    EXPECT_EQ(SourceLang, r.source);
    EXPECT_EQ(TargetLang, r.target);
    EXPECT_EQ(SourceLangCode, r.sourceCode);
    EXPECT_EQ(TargetLangCode, r.targetCode);
    EXPECT_EQ(WindowTitle, r.title);
  }
}

TEST(SetWorkingMode, SetsUpTheLetterSetsOfTheSourceLanguage) {
  SetAppId(10, 3, 0, 0);  // a Russian product: only Russian letter sets differ
  SetWorkingMode(EngPol);
  EXPECT_EQ(SourceLang, kLangRussian);
  EXPECT_TRUE(LetterChars.Contains('$'));
  SetWorkingMode(PolEng);
  EXPECT_FALSE(LetterChars.Contains('$'));
  SetAppId(15, 3, 0, 6);
}

TEST(SetAppId, LanguagesOfTheProducts) {
  struct Row {
    TAppId app;
    TLangIndex foreign, native;
  };
  const Row rows[] = {{1, 2, 0}, {2, 1, 0},  {4, 3, 0},  {8, 4, 0},  {9, 5, 0},
                      {10, 6, 0}, {11, 2, 0}, {12, 3, 0}, {13, 1, 7}, {14, 6, 0}, {15, 1, 0}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.app);
    SetAppId(r.app, 3, 0, 6);
    EXPECT_EQ(ForeignLang, r.foreign);
    EXPECT_EQ(NativeLang, r.native);
    EXPECT_EQ(SecondInterfaceLang, r.foreign);
    for (TLangIndex l : {FirstInterfaceLang, TLangIndex(InterfaceLang), TLangIndex(LabelLang),
                         CommentLang}) {
      EXPECT_EQ(l, r.native);
    }
  }
  SetAppId(15, 3, 0, 6);
}

TEST(SetAppId, VersionText) {
  struct Row {
    int major, minor, release;
    const char* text;
  };
  const Row rows[] = {
      {3, 0, 6, " 3"}, {3, 0, 0, " 3"}, {3, 0, 1, " 3"}, {1, 0, 0, ""},
      {2, 5, 0, " 2.5"}, {1, 2, 0, " 1.2"}, {0, 0, 0, ""}, {3, 1, 0, " 3"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.major) + "." + std::to_string(r.minor));
    WindowTitle = "old";
    SetAppId(15, r.major, r.minor, r.release);
    EXPECT_EQ(AppVersionText, r.text);
    EXPECT_EQ(AppVersionRelease, r.release);
    EXPECT_EQ(WindowTitle, "");
  }
  SetAppId(15, 3, 0, 6);
}

TEST(SetAppId, UnknownProductIsReportedAndKeepsTheForeignLanguage) {
  SetAppId(15, 3, 0, 6);
  for (TAppId bad : {0, 16, -1}) {
    SCOPED_TRACE(bad);
    MessageCatcher catcher;
    SetAppId(bad, 3, 0, 6);
    EXPECT_EQ(catcher.shown, std::vector<std::string>{"Unknown AppId !"});
    EXPECT_EQ(ForeignLang, kLangEnglish);
    EXPECT_EQ(AppId, bad);
    SetWorkingMode(PolEng);  // no table row: an empty caption, no crash
    EXPECT_EQ(WindowTitle, " 3");
  }
  SetAppId(15, 3, 0, 6);
}

TEST(ByteSetToText, MembersInAscendingOrder) {
  EXPECT_EQ(ByteSetToText(TCharSet::Of(0, 255)), "+0 +255 ");
  EXPECT_EQ(ByteSetToText(TCharSet::Of(17, 3)), "+3 +17 ");
  EXPECT_EQ(ByteSetToText(TCharSet()), "");
}

TEST(RegisteredMessages, SameNameSameNumber) {
  EXPECT_EQ(RegisterWindowMessageA("TransDodajDoSU"), MsgTransDodajDoSU);
  EXPECT_EQ(RegisterWindowMessageA("TransUsunZSU"), MsgTransUsunZSU);
  EXPECT_NE(MsgTransDodajDoSU, MsgTransUsunZSU);
  const unsigned other = RegisterWindowMessageA("SomethingElse");
  EXPECT_EQ(RegisterWindowMessageA("SomethingElse"), other);
  EXPECT_NE(other, MsgTransDodajDoSU);
  EXPECT_NE(other, MsgTransUsunZSU);
  EXPECT_EQ(RegisteredMessageName(MsgTransUsunZSU), "TransUsunZSU");
  EXPECT_EQ(RegisteredMessageName(other), "SomethingElse");
  EXPECT_EQ(RegisteredMessageName(12), "");
}

TEST(ProductTables, RowOfThisProduct) {
  EXPECT_EQ(ProductRegistryKeys(15), "SOFTWARE\\Velmor\\Dravolt3");
  EXPECT_EQ(ModeRegistryKeys(15, PolEngInternet), "SOFTWARE\\Velmor\\Dravolt3\\PolEngInternet");
  EXPECT_EQ(ModeRegistryKeys(15, 7), ModeRegistryKeys(15, 8));
  EXPECT_EQ(ModeRegistryKeys(15, 8), "SOFTWARE\\Velmor\\Dravolt3\\TransPlik");
  EXPECT_EQ(DictWindowRegistryKeys(15, 5), "SOFTWARE\\Velmor\\Dravolt3\\SlowEng");
  EXPECT_EQ(DictWindowRegistryKeys(15, 8), "SOFTWARE\\Velmor\\Dravolt3\\SlowPol");
  EXPECT_EQ(ModeIconNames(15, SlZewPolEng), "SLPLEN");
  EXPECT_EQ(ProductIdentifier(15), "Selvane3");
  EXPECT_EQ(PaneTemplateFiles(15, 1, 2), "botenpl.rtf");
  EXPECT_EQ(PaneTemplateFiles(15, 2, 1), "topplen.rtf");
  EXPECT_EQ(DictWindowHelpFiles2(15), "sl_zewe.chm");
  EXPECT_EQ(TranslatedBitmapNames(kLangEnglish, kLangPolish), "TLUMACZONENPL");
  EXPECT_EQ(TranslatedBitmapNames(kLangPolish, kLangHungarian), "TLUMACZONPLHU");
  EXPECT_EQ(FlagBitmapNames(kLangEnglish), "FLAGA_GB");
  EXPECT_EQ(CategoryLetters(kLangEnglish), "nvjeprcik");
}

TEST(ProductTables, DefaultProfileDomainsAreEveryDomainButOneInOrder) {
  const auto codes = DefaultProfileDomains(15);
  ASSERT_EQ(codes.size(), 71u);
  EXPECT_EQ(codes[0], 0);
  EXPECT_EQ(codes[1], 59);
  EXPECT_EQ(codes[2], 48);
  EXPECT_EQ(codes[70], 44);
  std::set<int> distinct(codes.begin(), codes.end());
  EXPECT_EQ(distinct.size(), 71u);
  EXPECT_EQ(*distinct.rbegin(), 71);
  EXPECT_FALSE(distinct.contains(56));
  EXPECT_TRUE(DefaultProfileDomains(14).empty());
}

TEST(ProductTables, CommandLineSwitches) {
  EXPECT_EQ(DictionarySwitches(kLangPolish), "/slzewpl");
  EXPECT_EQ(DictionarySwitches(kLangEnglish), "/slzewen");
  EXPECT_EQ(TranslatorSwitches(kLangPolish), "/transpl");
  EXPECT_EQ(TranslatorSwitches(kLangEnglish), "");
  EXPECT_EQ(DictionarySwitches(kLangRussian), "");
}

TEST(ProductTables, OutsideTheTablesIsEmpty) {
  EXPECT_EQ(ProductRegistryKeys(14), "");
  EXPECT_EQ(ModeCaptions(15, 0), "");
  EXPECT_EQ(ModeCaptions(15, 9), "");
  EXPECT_EQ(ModeRegistryKeys(16, 1), "");
  EXPECT_EQ(ModeIconNames(0, 1), "");
  EXPECT_EQ(PaneTemplateFiles(15, 3, 1), "");
  EXPECT_EQ(FlagBitmapNames(8), "");
  EXPECT_EQ(TranslatedBitmapNames(kLangEnglish, 8), "");
  EXPECT_EQ(FrequentWordLists(kLangGerman), "");
}

TEST(ProductTables, TagListsOfBothLanguages) {
  struct Row {
    std::string_view list;
    int tags;
    std::string_view sample;
  };
  const Row rows[] = {
      {FrequentWordLists(kLangPolish), 63, "<myśleć>"_cp1250},
      {FrequentWordLists(kLangEnglish), 71, "<that5>"},
      {TextLanguageWordLists(kLangPolish), 21, "<który>"_cp1250},
      {TextLanguageWordLists(kLangEnglish), 5, "<with>"},
      {CompoundPhraseLists(kLangPolish), 27, "<z siłą>"_cp1250},
      {CompoundPhraseLists(kLangEnglish), 22, "<being well>"},
      {NonEntryPhraseLists(kLangPolish), 1, "<mieć za>"_cp1250},
      {NonEntryPhraseLists(kLangEnglish), 10, "<arrive at>"},
      {DemonstrativeQuestionPhrases(kLangPolish), 3, "<kto tam>"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.sample));
    EXPECT_EQ(std::count(r.list.begin(), r.list.end(), '<'), r.tags);
    EXPECT_EQ(std::count(r.list.begin(), r.list.end(), '>'), r.tags);
    EXPECT_NE(r.list.find(r.sample), std::string_view::npos);
  }
  EXPECT_EQ(DemonstrativeQuestionPhrases(kLangEnglish), "");
  EXPECT_EQ(DecadePhrases(kLangPolish), "");
}

}  // namespace
}  // namespace zendra
