// Adding words to the user dictionary: the choices of the add-word dialog
// from the program's own tables, the dialog driven as a user would, the
// user-dictionary window's standard and quick modes, what a typed text must
// be to come back from the file, and the saves of the dictionary mode.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <filesystem>
#include <functional>

#include "configuration/settings.h"
#include "configuration/ui/ui_text.h"
#include "dictionaries/dictionary_set.h"
#include "dictionaries/main_dictionary.h"
#include "foundation/code_pages.h"
#include "foundation/dictionary_file.h"
#include "foundation/product_identity.h"
#include "foundation/replace_file.h"
#include "foundation/tests/killed_save.h"
#include "foundation/text_literal.h"
#include "foundation/window_broadcast.h"
#include "foundation/word_classes.h"
#include "program_fixture.h"
#include "translator/add_word_choices.h"
#include "translator/add_word_dialog.h"
#include "translator/dictionary_form.h"
#include "translator/main_form.h"
#include "translator/user_dictionary_window.h"

namespace zendra {
namespace {

namespace fs = std::filesystem;

// Works inward from the choice tables, called directly, to the dialog, the dictionary window and
// finally the saved file. Names and Codes turn table rows into plain lists so that whole results
// compare in order. The window cases work on the user dictionary and file of the running program,
// so Start comes first, and answers to a modal dialog are scheduled with Fill or WhenModal before
// the call that opens it. Results are then read from the dictionary, the widgets or the file. The
// last fixture adds an in-memory bus with two members, so one can hear what the other sends.
std::vector<std::string> Names(const std::vector<TSlowoOdmianaInfo>& Rows) {
  std::vector<std::string> names;
  for (const TSlowoOdmianaInfo& row : Rows) names.emplace_back(row.Name);
  return names;
}

std::vector<std::string> Codes(const std::vector<TSlowoOdmianaInfo>& Rows) {
  std::vector<std::string> codes;
  for (const TSlowoOdmianaInfo& row : Rows) codes.emplace_back(row.Code);
  return codes;
}

TEST(AddWordChoices, InflectionRowsOfAPolishTranslationFollowItsGender) {
  struct Case {
    const char* Gender;
    std::vector<std::string> Names;
    std::vector<std::string> Codes;
  };
  // Each list ends in "(nie odmieniaj)" with an empty code, even when nothing else matches. A name
  // does not identify a row: "adresat" stands under gender "1" twice, with codes "02" and "1", so
  // names and codes are both compared.
  const Case cases[] = {
      {"1",
       {"aptekarz", "adresat", "alergolog", "adresat", "list", "albatros", "(nie odmieniaj)"},
       {"0", "02", "023", "1", "11", "10", ""}},
      {"488", {std::string("mieszkańcy"_cp1250), "(nie odmieniaj)"}, {"488", ""}},
      {"47", {"fale", "faworki", "(nie odmieniaj)"}, {"47", "48", ""}},
      {"5", {"(nie odmieniaj)"}, {""}},  // a verb code on a noun matches no row
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Gender);
    const auto rows = InflectionRowsFor(kLangPolish, kPosNoun, c.Gender);
    EXPECT_EQ(Names(rows), c.Names);
    EXPECT_EQ(Codes(rows), c.Codes);
  }
  // The gender rows that lead there, in table order.
  std::vector<std::string> nouns;
  for (const TSlowoRodzajInfo* row : GenderRowsFor(kLangPolish, kPosNoun)) nouns.emplace_back(row->Code);
  EXPECT_EQ(nouns, (std::vector<std::string>{"1", "2", "3", "488", "47"}));
  EXPECT_EQ(GenderRowsFor(kLangPolish, kPosVerb).size(), 2u);
  EXPECT_TRUE(GenderRowsFor(kLangPolish, kPosAdverb).empty());
}

TEST(AddWordChoices, SidesWithoutGenderRowsWriteTheDefaultCode) {
  // English has no gender rows and no inflection classes.
  EXPECT_TRUE(GenderRowsFor(kLangEnglish, kPosNoun).empty());
  EXPECT_EQ(Names(InflectionRowsFor(kLangEnglish, kPosNoun, "1")),
            std::vector<std::string>{"(nie odmieniaj)"});
  for (TLangIndex lang : {kLangEnglish, kLangPolish}) {
    SCOPED_TRACE(int(lang));
    // A null row means that no gender is selected; the side then falls back to the default code of
    // its part of speech.
    const std::string noun = GenderCodeOfSide(nullptr, kPosNoun, lang);
    EXPECT_FALSE(noun.empty());
    EXPECT_EQ(noun, CodeOfPartOfSpeech(kPosNoun, lang));
    // "I don't know" (and no selection) is part of speech 13: no code.
    EXPECT_EQ(GenderCodeOfSide(nullptr, PartOfSpeechOfChoice(11), lang), "");
    EXPECT_EQ(GenderCodeOfSide(nullptr, PartOfSpeechOfChoice(-1), lang), "");
    EXPECT_EQ(PartOfSpeechOfCode("", lang, true, false), kPosNone);
  }
  // A selected row's code wins over the default.
  EXPECT_EQ(GenderCodeOfSide(GenderRowsFor(kLangPolish, kPosNoun)[3], kPosNoun, kLangPolish), "488");
}

TEST(AddWordChoices, EveryPartOfSpeechChoiceHasItsTextAndComesBack) {
  for (std::size_t i = 0; i < PartOfSpeechChoices.size(); ++i) {
    const TPartOfSpeechChoice& c = PartOfSpeechChoices[i];
    SCOPED_TRACE(c.Text);
    EXPECT_FALSE(UiText(c.Text, kLangPolish).isEmpty());
    EXPECT_FALSE(UiText(c.Text, kLangEnglish).isEmpty());
    // The way back must give the same index: a part of speech listed twice in the table would
    // return the first or the last of its rows and fail here.
    EXPECT_EQ(ChoiceOfPartOfSpeech(c.PartOfSpeech), static_cast<int>(i));
  }
  EXPECT_EQ(PartOfSpeechOfChoice(8), kPosParticle);
  EXPECT_EQ(ChoiceOfPartOfSpeech(kPosDeterminer), 11);
}

using testing::WhenModal;

// Turns dictionary bytes in the code page of Lang into a QString, so they can be compared with
// what a widget shows.
QString Wide(std::string_view Text, TLangIndex Lang) {
  return QString::fromStdU16String(AnsiToWideLang(Text, Lang));
}

class AddWordsTest : public testing::ProgramTest {
 protected:
  // The write hook is cleared first, so a write made while the program is torn down does not run
  // through it. The broadcast stays set until the base class has finished.
  void TearDown() override {
    SetDictionaryWriteHook({});
    ProgramTest::TearDown();
    SetWindowBroadcast(nullptr);
  }
  TfrmDodajDoSU& Dialog() { return *frmDodajDoSU; }
  // QComboBox emits activated only for a choice made by the user, not for setCurrentIndex.
  // Emitting it by hand runs the handlers that refill the dependent boxes.
  static void Choose(QComboBox* Box, int Index) {
    Box->setCurrentIndex(Index);
    emit Box->activated(Index);
  }
  static void UncheckAll(QListWidget* List) {
    for (int i = 0; i < List->count(); ++i) List->item(i)->setCheckState(Qt::Unchecked);
  }
  // What the user types and chooses in the dialog before OK (or Cancel).
  void Fill(const QString& Word, const QString& Translation, bool Ok = true,
            std::function<void(TfrmDodajDoSU&)> More = {}) {
    // The lambda runs later, inside the dialog's loop, when Fill has already returned. It
    // therefore copies the texts, the flag and More; whatever More itself captures by reference
    // must live until the dialog has closed.
    WhenModal([=](QWidget*) {
      TfrmDodajDoSU& d = *frmDodajDoSU;
      // When a headword is given or a meaning is edited the word is locked, so Word is ignored and
      // callers pass {}.
      if (!d.edtWyraz->isReadOnly()) d.edtWyraz->setText(Word);
      d.edtTlumaczenie->setText(Translation);
      // Runs after both texts are set and just before the button is clicked, so it can check the
      // filled dialog and still change its choices.
      if (More) More(d);
      (Ok ? d.btnDodaj : d.btnAnuluj)->click();
    });
  }
  // Returns a reference into the dictionary itself; read it at once, before the next add, delete
  // or load.
  static const TTransSlownikZnaczenie& MeaningOf(int Entry, int Sub = 0, int Meaning = 0) {
    return *UserDictionary().GetEntry(Entry).Subrecords.Item(Sub)->Meanings.Item(Meaning);
  }
  std::string UserFile() const { return Settings().GetUserDictionaryPath(); }
};

TEST_F(AddWordsTest, FormsAreMadeInTheirPlacesAndTheSlotsAreFilled) {
  std::vector<std::string_view> names;
  for (const TFormRow& row : FormTable()) names.push_back(row.Name);
  const auto at = [&](std::string_view n) { return std::find(names.begin(), names.end(), n) - names.begin(); };
  EXPECT_EQ(at("TfrmDodaj"), at("TfrmIntro") + 1);
  EXPECT_EQ(at("TfrmDodajDoSU"), at("TfrmPytanie") + 1);
  EXPECT_LT(at("TfrmDodajDoSU"), at("TfrmDodajProfil"));

  Start();
  ASSERT_TRUE(frmDodaj && frmDodajDoSU && frmMain);
  EXPECT_TRUE(frmDodaj->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_EQ(frmDodaj->windowTitle(), "Słownik użytkownika");
  EXPECT_EQ(Dialog().windowTitle(), "Dopisywanie wyrazu");
  frmMain->actDodajExecute();
  EXPECT_TRUE(frmDodaj->isVisible());
  EXPECT_TRUE(frmDodaj->pnlDodajStandard->isVisible());
  // A change of the user dictionary reaches the list through the
  // dictionary window.
  ASSERT_GE(UserDictionary().AddMeaning("owl", "sowa", kPosNoun, {}, false, false, {}, false, {}, {}), 0);
  ASSERT_EQ(frmDodaj->lsbSlownik->count(), 1);
  EXPECT_EQ(frmDodaj->lsbSlownik->item(0)->text(), "owl");
  EXPECT_EQ(frmDodaj->SelectedHeadword(), 0);
}

TEST_F(AddWordsTest, TheTranslationSideOffersThePolishGendersAndInflections) {
  Start();
  TfrmDodajDoSU& d = Dialog();
  // The dialog is not opened here, so its boxes are filled by a direct call.
  d.FillPartsOfSpeech();
  // A Polish masculine noun: the first gender, six classes and "(nie odmieniaj)".
  EXPECT_EQ(d.cmbRodzajTlum->count(), 5);
  EXPECT_EQ(d.cmbRodzajTlum->currentText(), "męski");
  EXPECT_EQ(d.cmbOdmianaTlum->count(), 7);
  EXPECT_EQ(d.cmbOdmianaTlum->itemText(6), "(nie odmieniaj)");
  EXPECT_EQ(d.cmbRodzajWyraz->count(), 0);  // an English word has no gender
  // Index 3 is the fourth gender row, code "488". Choosing it refills the inflections and selects
  // the first of them, so InflectionCode is "488" without a further choice.
  Choose(d.cmbRodzajTlum, 3);
  EXPECT_EQ(d.cmbOdmianaTlum->itemText(0), "mieszkańcy");
  EXPECT_EQ(d.InflectionCode(), "488");
  // Index 4 is gender "47", whose three rows are "fale" with 47, "faworki" with 48 and "(nie
  // odmieniaj)" with no code; the choices of index 1 and 2 below therefore give "48" and "".
  Choose(d.cmbRodzajTlum, 4);
  EXPECT_EQ(d.cmbOdmianaTlum->count(), 3);
  Choose(d.cmbOdmianaTlum, 1);
  EXPECT_EQ(d.InflectionCode(), "48");
  Choose(d.cmbOdmianaTlum, 2);
  EXPECT_EQ(d.InflectionCode(), "");
  Choose(d.cmbCzescMowyTlum, 11);
  EXPECT_EQ(d.cmbRodzajTlum->count(), 0);
  EXPECT_EQ(d.GenderCodeOfSide(TargetLang), "");
}

TEST_F(AddWordsTest, AnEnglishTranslationHasOnlyTheDefaultCode) {
  // This argument turns the direction round: the word is Polish and the translation English, so
  // the gender rows move to the word side.
  Start({"/transpl"});
  TfrmDodajDoSU& d = Dialog();
  d.FillPartsOfSpeech();
  EXPECT_EQ(d.cmbRodzajTlum->count(), 0);
  ASSERT_EQ(d.cmbOdmianaTlum->count(), 1);
  EXPECT_EQ(d.cmbOdmianaTlum->itemText(0), "(nie odmieniaj)");
  EXPECT_EQ(d.GenderCodeOfSide(kLangEnglish), CodeOfPartOfSpeech(kPosNoun, kLangEnglish));
  EXPECT_EQ(d.InflectionCode(), "");
  // The Polish word side has its genders now.
  EXPECT_EQ(d.cmbRodzajWyraz->count(), 5);
}

TEST_F(AddWordsTest, AGivenWordIsLockedAndTheTranslationTyped) {
  Start();
  WhenModal([](QWidget* shown) {
    TfrmDodajDoSU& d = *frmDodajDoSU;
    EXPECT_EQ(shown, &d);
    EXPECT_TRUE(d.edtWyraz->isReadOnly());
    // With the word already given, typing starts in the translation.
    EXPECT_EQ(d.focusWidget(), d.edtTlumaczenie);
    EXPECT_FALSE(d.btnDodaj->isEnabled());
    d.edtTlumaczenie->setText(QStringLiteral(" dom "));
    EXPECT_TRUE(d.btnDodaj->isEnabled());
    // With no profile left checked, the meaning goes to the general domain, which is the set
    // holding just 0.
    UncheckAll(d.lsbProfile);
    d.btnDodaj->click();
  });
  const int index = Dialog().AddWord(u"house");
  ASSERT_GE(index, 0);
  // The blanks are trimmed only for storing: the edit still holds " dom " while the meaning below
  // is "dom".
  EXPECT_EQ(Dialog().edtTlumaczenie->text(), " dom ");
  const TTransSlownikSlowo& entry = UserDictionary().GetEntry(index);
  EXPECT_EQ(entry.Headword, "house");
  const TTransSlownikPodrekord& sub = *entry.Subrecords.Item(0);
  EXPECT_EQ(sub.ClassCode, CodeOfPartOfSpeech(kPosNoun, kLangEnglish));
  EXPECT_EQ(sub.UserInfo.PartOfSpeech, kPosNoun);
  const TTransSlownikZnaczenie& meaning = *sub.Meanings.Item(0);
  EXPECT_EQ(meaning.GetWordsText(), "dom");
  // The defaults of the untouched boxes: "1" is the first Polish noun gender and "0" the code of
  // its first inflection, "aptekarz".
  EXPECT_EQ(meaning.UserInfo.QualifierText, "1");
  EXPECT_EQ(meaning.UserInfo.InflectionCode, "0");
  // No profile checked: the general domain.
  EXPECT_EQ(meaning.Qualifiers, TCharSet::Of(0));
}

TEST_F(AddWordsTest, AnEmptyWordWaitsForBothEditsAndCancelChangesNothing) {
  Start();
  // Puts one entry in the file first, so that the comparison of bytes after the cancel has
  // something to compare.
  ASSERT_GE(UserDictionary().AddMeaning("owl", "sowa", kPosNoun, {}, false, false, {}, false, {}, {}), 0);
  const std::string before = testing::ReadFileBytes(UserFile());
  ASSERT_FALSE(before.empty());
  WhenModal([](QWidget*) {
    TfrmDodajDoSU& d = *frmDodajDoSU;
    EXPECT_FALSE(d.edtWyraz->isReadOnly());
    EXPECT_EQ(d.focusWidget(), d.edtWyraz);
    d.edtWyraz->setText(QStringLiteral("cat"));
    EXPECT_FALSE(d.btnDodaj->isEnabled());
    // A translation of blanks alone counts as empty, so the button stays disabled.
    d.edtTlumaczenie->setText(QStringLiteral("  "));
    EXPECT_FALSE(d.btnDodaj->isEnabled());
    d.edtTlumaczenie->setText(QStringLiteral("kot"));
    EXPECT_TRUE(d.btnDodaj->isEnabled());
    d.btnAnuluj->click();
  });
  // A cancelled dialog returns -1 in place of an entry index.
  EXPECT_EQ(Dialog().AddWord({}), -1);
  EXPECT_EQ(UserDictionary().Count(), 1);
  EXPECT_EQ(testing::ReadFileBytes(UserFile()), before);
}

TEST_F(AddWordsTest, UnknownPartOfSpeechStoresNoCodeAndProfilesAreKept) {
  Start();
  TProfileTekstu& profiles = Settings().Profiles;
  // Item 2 is checked below, so the list must reach that far.
  ASSERT_GT(profiles.Count(), 3);
  Fill("whatsit", "cosik", true, [&](TfrmDodajDoSU& d) {
    Choose(d.cmbCzescMowyWyraz, 11);
    Choose(d.cmbCzescMowyTlum, 11);
    UncheckAll(d.lsbProfile);
    d.lsbProfile->item(2)->setCheckState(Qt::Checked);
    d.chbUwzgledniajFormy->setChecked(true);
  });
  const int index = Dialog().AddWord({});
  ASSERT_GE(index, 0);
  const TTransSlownikPodrekord& sub = *UserDictionary().GetEntry(index).Subrecords.Item(0);
  EXPECT_EQ(sub.ClassCode, "");
  EXPECT_EQ(sub.UserInfo.PartOfSpeech, kPosNone);
  EXPECT_TRUE(sub.UserInfo.Forms);
  const TTransSlownikZnaczenie& meaning = *sub.Meanings.Item(0);
  EXPECT_EQ(meaning.UserInfo.QualifierText, "");
  EXPECT_EQ(meaning.UserInfo.InflectionCode, "");
  // The meaning's set holds the codes of the checked profiles, not their positions in the list.
  // The cast makes the code an unsigned byte before it goes into the set.
  EXPECT_EQ(meaning.Qualifiers, TCharSet::Of(static_cast<unsigned char>(profiles.Item(2)->Code)));
}

TEST_F(AddWordsTest, EditingAMeaningWritesOnlyTheTranslationSide) {
  Start();
  // The last arguments come back in the dialog: the class code "1", then gender "1", shown as
  // "męski", and inflection "0", shown as "aptekarz".
  const int cat = UserDictionary().AddMeaning("cat", "kot", kPosNoun, TCharSet::Of(0), false, false,
                                              "1", false, "1", "0");
  ASSERT_GE(cat, 0);
  Fill({}, QStringLiteral("kotka"), true, [](TfrmDodajDoSU& d) {
    EXPECT_TRUE(d.edtWyraz->isReadOnly());
    EXPECT_EQ(d.edtWyraz->text(), "cat");
    EXPECT_EQ(d.btnDodaj->text(), "OK");
    EXPECT_EQ(d.cmbCzescMowyWyraz->currentIndex(), 0);
    EXPECT_EQ(d.cmbRodzajTlum->currentText(), "męski");
    EXPECT_EQ(d.cmbOdmianaTlum->currentText(), "aptekarz");
    Choose(d.cmbCzescMowyWyraz, 1);  // shown, not stored
    Choose(d.cmbRodzajTlum, 1);      // żeński
  });
  ASSERT_TRUE(Dialog().EditMeaning(cat, 0, 0));
  const TTransSlownikPodrekord& sub = *UserDictionary().GetEntry(cat).Subrecords.Item(0);
  EXPECT_EQ(sub.ClassCode, "1");
  // Editing replaces the meaning in place; a count of 2 would mean that "kotka" had been added
  // beside "kot". The new gender is the second row, code "2", and its first inflection also has
  // code "2".
  ASSERT_EQ(sub.Meanings.Count(), 1);
  EXPECT_EQ(sub.Meanings.Item(0)->GetWordsText(), "kotka");
  EXPECT_EQ(sub.Meanings.Item(0)->UserInfo.QualifierText, "2");
  EXPECT_EQ(sub.Meanings.Item(0)->UserInfo.InflectionCode, "2");

  Fill({}, QStringLiteral("kocur"), false);
  EXPECT_FALSE(Dialog().EditMeaning(cat, 0, 0));
  EXPECT_EQ(MeaningOf(cat).GetWordsText(), "kotka");
  EXPECT_FALSE(Dialog().EditMeaning(cat, 0, 1));  // no such meaning: nothing shown
}

TEST_F(AddWordsTest, TypedTextsAreTakenOnlyWhenTheyComeBackFromTheFile) {
  Start();
  struct Case {
    std::u16string Word, Translation;
    // The id of the text that explains the refusal; no value means that the entry is accepted.
    std::optional<int> Problem;
  };
  // The two sides have different rules. A word may hold #, ;, * and $ but not _, while a
  // translation may hold *1 or $4 but neither ; nor a comma. Letters are judged by the code page
  // of their own side: "żółw" is refused as an English word and accepted as a Polish translation.
  const Case cases[] = {
      {u"ice cream", u"lody", std::nullopt},
      {u"  tea ", u" herbata  ", std::nullopt},  // outer blanks go
      {u"über", u"ponad", std::nullopt},
      {u"żółw", u"żółw", kLetterNotInCodePageText},  // English has no ż
      {u"tortoise", u"żółw", std::nullopt},
      {u"cat", u"котик", kLetterNotInCodePageText},
      {u"я", u"ja", kLetterNotInCodePageText},
      {u"cat", u"kot;kocur", kReservedCharacterText},
      {u"cat", u"kot*1", std::nullopt},
      {u"pay", u"płacić$4", std::nullopt},
      {u"a_b", u"x", kReservedCharacterText},
      {u"a#b", u"x", std::nullopt},
      {u"a;b", u"x", std::nullopt},
      {u"a*b", u"x", std::nullopt},
      {u"a$b", u"x", std::nullopt},
      {u"cat", u"kot, kocur", kReservedCharacterText},  // two meanings
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QString::fromStdU16String(c.Word + u" / " + c.Translation).toStdString());
    EXPECT_EQ(TypedEntryProblem(c.Word, c.Translation, UserDictionary()), c.Problem);
    Dialog().edtWyraz->setText(QString::fromStdU16String(c.Word));
    Dialog().edtTlumaczenie->setText(QString::fromStdU16String(c.Translation));
    // Called directly so the button and its tooltip are brought up to date here; the tooltip gives
    // the reason while the button is disabled and is empty otherwise.
    Dialog().edtWyrazChange();
    EXPECT_EQ(Dialog().btnDodaj->isEnabled(), !c.Problem);
    EXPECT_EQ(Dialog().btnDodaj->toolTip(), c.Problem ? UiText(*c.Problem) : QString());
  }
  // The accepted ones, added through the dialog, come back from the file.
  std::vector<const Case*> accepted;
  for (const Case& c : cases) {
    if (c.Problem) continue;
    // Pointers into the local array, which outlives the list.
    accepted.push_back(&c);
    Fill(QString::fromStdU16String(c.Word), QString::fromStdU16String(c.Translation));
    ASSERT_GE(Dialog().AddWord({}), 0);
  }
  ASSERT_TRUE(Dictionaries().LoadUserDictionary(UserFile()).empty());
  // The ten accepted rows have ten different headwords, so entries and rows match in number. A new
  // accepted row needs a headword of its own, or this count falls short.
  ASSERT_EQ(UserDictionary().Count(), static_cast<int>(accepted.size()));
  for (const Case* c : accepted) {
    // The typed word is trimmed and converted the same way before the search, so "  tea " is
    // looked for as "tea".
    const std::string word = WideToInternal(TrimTyped(c->Word), SourceLang);
    // Entries are found by headword because their index need not follow the order in which they
    // were added.
    int index = -1;
    for (int i = 0; i < UserDictionary().Count(); ++i)
      if (UserDictionary().GetHeadword(i) == word) index = i;
    ASSERT_GE(index, 0) << word;
    EXPECT_EQ(InternalToWide(MeaningOf(index).GetWordsText(), TargetLang), TrimTyped(c->Translation));
  }
}

TEST_F(AddWordsTest, DeletingTheLastMeaningDeletesTheHeadword) {
  Start();
  for (const char* w : {"ant", "bee", "cow"})
    UserDictionary().AddMeaning(w, "x", kPosNoun, {}, false, true, {}, false, {}, {});
  // A second meaning for an existing headword, so the list below still has three rows.
  UserDictionary().AddMeaning("cow", "krowa", kPosNoun, {}, false, true, {}, false, {}, {});
  TfrmDodaj& w = *frmDodaj;
  w.show();
  ASSERT_EQ(w.lsbSlownik->count(), 3);
  EXPECT_EQ(w.SelectedHeadword(), 0);
  // Two meanings of "cow": the first goes, the headword stays.
  w.lsbSlownik->setCurrentRow(2);
  ASSERT_EQ(w.lsvZnaczenia->topLevelItemCount(), 2);
  // Choosing a headword does not choose one of its meanings, and without a chosen meaning there is
  // nothing to delete.
  EXPECT_FALSE(w.btnUsunZnaczenie->isEnabled());
  w.lsvZnaczenia->setCurrentItem(w.lsvZnaczenia->topLevelItem(0));
  EXPECT_TRUE(w.btnUsunZnaczenie->isEnabled());
  w.btnUsunZnaczenie->click();
  EXPECT_EQ(w.SelectedHeadword(), 2);
  ASSERT_EQ(w.lsvZnaczenia->topLevelItemCount(), 1);
  EXPECT_EQ(w.lsvZnaczenia->topLevelItem(0)->text(1), "krowa");
  // "bee" has one: it goes with it, and "ant" before it is selected.
  w.lsbSlownik->setCurrentRow(1);
  w.lsvZnaczenia->setCurrentItem(w.lsvZnaczenia->topLevelItem(0));
  w.btnUsunZnaczenie->click();
  EXPECT_EQ(UserDictionary().Count(), 2);
  ASSERT_EQ(w.lsbSlownik->count(), 2);
  EXPECT_EQ(w.lsbSlownik->item(1)->text(), "cow");
  EXPECT_EQ(w.SelectedHeadword(), 0);
  EXPECT_EQ(w.lsvZnaczenia->topLevelItem(0)->text(1), "x");
}

TEST_F(AddWordsTest, TheWindowAddsWordsAndMeaningsThroughTheDialog) {
  Start();
  TfrmDodaj& w = *frmDodaj;
  w.show();
  EXPECT_FALSE(w.btnUsun->isEnabled());
  // Scheduled before the click, because the click does not return until the dialog has closed.
  Fill(QStringLiteral("dog"), QStringLiteral("pies"));
  w.btnDodaj->click();
  Fill(QStringLiteral("ant"), QStringLiteral("mrówka"));
  w.btnDodaj->click();
  ASSERT_EQ(w.lsbSlownik->count(), 2);
  EXPECT_EQ(w.SelectedHeadword(), 0);  // "ant", where it was added
  EXPECT_EQ(w.lsvZnaczenia->topLevelItem(0)->text(1), "mrówka");
  w.lsbSlownik->setCurrentRow(1);
  Fill({}, QStringLiteral("pies gończy"), true, [](TfrmDodajDoSU& d) {
    EXPECT_EQ(d.edtWyraz->text(), "dog");
    UncheckAll(d.lsbProfile);
    d.lsbProfile->item(1)->setCheckState(Qt::Checked);
  });
  w.btnDodajZnaczenie->click();
  EXPECT_EQ(w.SelectedHeadword(), 1);
  ASSERT_EQ(w.lsvZnaczenia->topLevelItemCount(), 2);
  EXPECT_EQ(w.lsvZnaczenia->topLevelItem(0)->text(0),
            QString::fromStdU16String(PartOfSpeechAbbrevOfCodeW(
                CodeOfPartOfSpeech(kPosNoun, kLangEnglish), kLangEnglish, kLangPolish)));
  // The profile box follows the selected meaning. The new meaning is the second item and was given
  // only profile 1, so that one name is expected.
  w.lsvZnaczenia->setCurrentItem(w.lsvZnaczenia->topLevelItem(1));
  EXPECT_EQ(w.memProfile->toPlainText(), Wide(Settings().Profiles.Item(1)->Name, kLangPolish));
  // Deletes the headword "dog" with both of its meanings; "ant" is left at index 0.
  w.btnUsun->click();
  EXPECT_EQ(UserDictionary().Count(), 1);
  EXPECT_EQ(w.SelectedHeadword(), 0);
}

TEST_F(AddWordsTest, QuickModeAddsGoodItemsAndLeavesTheRest) {
  Start();
  TfrmDodaj& w = *frmDodaj;
  w.show();
  w.btnDodawanieSzybkieClick();
  EXPECT_TRUE(w.pnlDodajSzybko->isVisible());
  EXPECT_FALSE(w.pnlDodajStandard->isVisible());
  EXPECT_FALSE(w.btnDodajSzybko->isEnabled());
  // Items are separated by a semicolon and their fields by a plus, with a letter for the part of
  // speech in the middle. "r" is accepted and "x" is not, so "cat" is stored and "dog+x+pies;"
  // stays in the box to be corrected.
  w.memDodajSzybko->setPlainText(QStringLiteral("cat+r+kot;dog+x+pies"));
  ASSERT_TRUE(w.btnDodajSzybko->isEnabled());
  w.btnDodajSzybko->click();
  EXPECT_EQ(UserDictionary().Count(), 1);
  EXPECT_EQ(w.memDodajSzybko->toPlainText(), "dog+x+pies;");
  ASSERT_FALSE(Asked.empty());
  // One item was added and one was left, so the same 1 can be put in for each %d.
  EXPECT_EQ(QString::fromStdU16String(Asked.back()),
            QString(UiText(115) + UiText(116)).replace(QStringLiteral("%d"), QStringLiteral("1")));
  EXPECT_EQ(w.lsbSlownik->count(), 1);

  // The last letter, "nie wiem": part of speech 13 and no code; a Polish
  // letter of a rejected item stays as typed.
  w.memDodajSzybko->setPlainText(QStringLiteral("x+n+y\nżółw+q+turtle"));
  w.btnDodajSzybko->click();
  EXPECT_EQ(w.memDodajSzybko->toPlainText(), "żółw+q+turtle;");
  int x = -1;
  ASSERT_TRUE(UserDictionary().FindHeadword("x", x));
  const TTransSlownikPodrekord& sub = *UserDictionary().GetEntry(x).Subrecords.Item(0);
  EXPECT_EQ(sub.ClassCode, "");
  EXPECT_EQ(sub.UserInfo.PartOfSpeech, kPosNone);

  w.memDodajSzybko->setPlainText(QStringLiteral("a+r+b"));
  w.btnDodajSzybko->click();
  // With nothing left over, the message is text 115 alone.
  EXPECT_EQ(QString::fromStdU16String(Asked.back()),
            QString(UiText(115)).replace(QStringLiteral("%d"), QStringLiteral("1")));
  w.btnDodawanieStandardoweClick();
  EXPECT_TRUE(w.pnlDodajStandard->isVisible());
}

class DictionaryModeSaveTest : public AddWordsTest {
 protected:
  // The broadcast is set before the program starts. The second member only listens, and what it
  // hears proves that a change left the first.
  void SetUp() override {
    AddWordsTest::SetUp();
    ours_ = bus_.Join();
    theirs_ = bus_.Join();
    SetWindowBroadcast(ours_);
    theirs_->Listen(MsgTransDodajDoSU, [this](const TBroadcastMessage& m) { heard_.push_back(m); });
  }
  // Declared before its members, so it is destroyed after them.
  TMemoryBroadcastBus bus_;
  std::shared_ptr<TWindowBroadcast> ours_;
  std::shared_ptr<TWindowBroadcast> theirs_;
  std::vector<TBroadcastMessage> heard_;
};

TEST_F(DictionaryModeSaveTest, AnAddSavesAndBroadcastsAndAKilledSaveLosesNothing) {
  Start({"/slzewen"});
  Fill(QStringLiteral("owl"), QStringLiteral("sowa"));
  ASSERT_GE(Dialog().AddWord({}), 0);
  // Messages wait on the bus until Deliver, so heard_ is checked only after it.
  bus_.Deliver();
  EXPECT_EQ(heard_.size(), 1u);
  ASSERT_EQ(ReadDictionaryFile(UserFile()).size(), 1u);
  // Added without the dialog, this word must reach the file as well: the file then holds two
  // entries.
  UserDictionary().AddMeaning("bat", "nietoperz", kPosNoun, {}, false, false, {}, false, {}, {});
  const std::string file = UserFile();
  ASSERT_EQ(ReadDictionaryFile(file).size(), 2u);

  // The save of "cat" is broken off, so the file must keep "owl" and "bat". After the restart the
  // count is 2, and adding "cat" again makes it 3.
  testing::ExpectKilledSaveKeepsFile(file, [] {
    UserDictionary().AddMeaning("cat", "kot", kPosNoun, {}, false, false, {}, false, {}, {});
  });

  // A restart finds both words and removes the half-written temporary file.
  FreeForms();
  Start({"/slzewen"});
  EXPECT_TRUE(ReplacementsOf(file).empty());
  EXPECT_EQ(UserDictionary().Count(), 2);
  ASSERT_GE(UserDictionary().AddMeaning("cat", "kot", kPosNoun, {}, false, false, {}, false, {}, {}), 0);
  EXPECT_EQ(ReadDictionaryFile(file).size(), 3u);
  EXPECT_TRUE(ReplacementsOf(file).empty());
  EXPECT_EQ(TimesAsked(1929), 0);
}

}  // namespace
}  // namespace zendra
