// The unit converter as the user drives it: a number typed, two units and a
// category chosen, under the Polish and the C locale and in both interface
// languages.
#include "translator/unit_converter.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QStringList>

#include "configuration/settings.h"
#include "program_fixture.h"
#include "translator/options/radio_group.h"

namespace zendra {
namespace {

// Drives the converter window through its own widgets: Convert clicks a category, picks two unit
// rows, types a number and reads the result field straight away. The fixture makes Polish the
// default locale, because the expected texts depend on its decimal comma and group separator, and
// teardown puts the earlier locale back. Categories and units are given by their position in the
// window's button group and combo boxes, so a change of their order there breaks the cases here.
enum { kLength, kArea, kCapacity, kMass };

class UnitConverterTest : public testing::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    Start();
    ASSERT_TRUE(frmKonwJedn);
    // Set before the window is shown, so that the expected texts hold whatever locale the machine
    // has.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    ShowUnitConverter();
  }
  void TearDown() override {
    QLocale::setDefault(saved_);
    ProgramTest::TearDown();
  }
  static TfrmKonwJedn& W() { return *frmKonwJedn; }
  // The category is clicked first, because changing it puts both combo boxes back to row 0 and
  // would undo units chosen earlier. The result is read without running the event loop, so the
  // window has to recompute inside setText().
  static QString Convert(int Category, int From, int To, const QString& Number) {
    W().rgJedn->Button(Category)->click();
    W().cmbJednostki1->setCurrentIndex(From);
    W().cmbJednostki2->setCurrentIndex(To);
    W().Liczba->setText(Number);
    return W().Wynik->text();
  }
  static QStringList Items(const QComboBox* Box) {
    QStringList items;
    for (int i = 0; i < Box->count(); ++i) items << Box->itemText(i);
    return items;
  }
  // Reads the separator from the default locale at the moment of the call, so it fits only texts
  // made under that same locale.
  static QString Grouped(const char* Text) {
    return QString::fromLatin1(Text).replace(QLatin1Char(' '), QLocale().groupSeparator());
  }

 private:
  // Built with the fixture, before SetUp() changes the default, so it holds the locale to go back
  // to.
  QLocale saved_;
};

TEST_F(UnitConverterTest, ConvertsWithTheLocalesSeparatorsAndNineDigits) {
  struct Case {
    int Category, From, To;
    const char* Number;
    const char* Expected;  // ' ' stands for the locale's group separator
  };
  // Results carry four decimals but only nine significant digits: 7 296 240,1600 has seven digits
  // before the comma, so two decimals have a value and the last two are filling zeros.
  const Case cases[] = {
      {kLength, 4, 0, "1", "0,9144"},        // yard -> metre, 0.9143992 rounded
      {kArea, 3, 1, "1", "40,4686"},         // acre -> are
      {kLength, 7, 1, "1", "160 934,4000"},  // land mile -> centimetre
      {kLength, 7, 0, "1", "1 609,3440"},    // land mile -> metre
      {kLength, 3, 2, "2.5", "30,0000"},     // foot -> inch
      {kLength, 3, 2, "2,5", "30,0000"},
      {kLength, 6, 2, "100", "7 296 240,1600"},  // 9 significant digits only
      {kMass, 5, 1, "1", "0,2000"},              // carat -> gram
      {kCapacity, 1, 0, "1", "4,5460"},          // gallon (UK) -> litre
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Number);
    SCOPED_TRACE(c.Expected);
    EXPECT_EQ(Convert(c.Category, c.From, c.To, QString::fromLatin1(c.Number)),
              Grouped(c.Expected));
  }
}

TEST_F(UnitConverterTest, TheCLocaleReadsAndWritesPoints) {
  QLocale::setDefault(QLocale::c());
  EXPECT_EQ(Convert(kLength, 3, 2, "2,5"), QStringLiteral("30.0000"));
  EXPECT_EQ(Convert(kLength, 3, 2, "2.5"), QStringLiteral("30.0000"));
  EXPECT_EQ(Convert(kLength, 7, 1, "1"), QStringLiteral("160934.4000"));
}

TEST_F(UnitConverterTest, NoResultForNoPositiveNumberAndTheEditRefocusedForNoNumber) {
  struct Case {
    const char* Number;
    bool Refocused;
  };
  // Zero, a negative number and an empty field only clear the result. Text that is no number also
  // pulls the focus back, and 1e999 belongs there because it is beyond the range of a double.
  const Case cases[] = {{"0", false},  {"-1", false},   {"", false},
                        {"abc", true}, {"1,2,3", true}, {"1e999", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Number);
    // A valid conversion first fills the result, so that finding it empty later proves it was
    // cleared.
    Convert(kLength, 4, 0, "1");
    ASSERT_FALSE(W().Wynik->text().isEmpty());
    // The focus is moved away first; otherwise the number field might hold it already and the
    // check would show nothing.
    W().cmbJednostki2->setFocus();
    W().Liczba->setText(QString::fromLatin1(c.Number));
    EXPECT_TRUE(W().Wynik->text().isEmpty());
    EXPECT_EQ(W().focusWidget() == W().Liczba, c.Refocused);
  }
}

TEST_F(UnitConverterTest, ACategoryChangeResetsBothUnitsAndRecomputes) {
  Convert(kLength, 4, 6, "1");
  // The typed 1 stays while the units fall back from rows 4 and 6 to row 0, so the result becomes
  // kilogram to kilogram, 1,0000.
  W().rgJedn->Button(kMass)->click();
  EXPECT_EQ(W().cmbJednostki1->currentIndex(), 0);
  EXPECT_EQ(W().cmbJednostki2->currentIndex(), 0);
  EXPECT_EQ(W().cmbJednostki1->count(), 6);
  EXPECT_EQ(W().cmbJednostki1->currentText(), QStringLiteral("kilogram"));
  EXPECT_EQ(W().Wynik->text(), QStringLiteral("1,0000"));
}

TEST_F(UnitConverterTest, NothingIsComputedWhileHidden) {
  W().hide();
  W().Liczba->setText(QStringLiteral("2"));
  EXPECT_TRUE(W().Wynik->text().isEmpty());
  // Showing the window has to catch up on the number typed while it was hidden.
  ShowUnitConverter();
  EXPECT_EQ(W().Wynik->text(), QStringLiteral("2,0000"));
}

TEST_F(UnitConverterTest, TheInterfaceLanguageNamesTheUnitsAndCategories) {
  EXPECT_EQ(Items(W().cmbJednostki2).value(6), QString::fromUtf8("mila morska amerykańska"));
  Settings().SetInterfaceLanguage(kLangEnglish);
  EXPECT_EQ(W().windowTitle(), QStringLiteral("Measure units converter"));
  EXPECT_EQ(W().rgJedn->Button(kCapacity)->text(), QStringLiteral("capacity"));
  EXPECT_EQ(Items(W().cmbJednostki1),
            QStringList({"metre", "centimetre", "inch", "foot", "yard", "nautical mile (UK)",
                         "nautical mile (US)", "land mile"}));
  W().rgJedn->Button(kArea)->click();
  EXPECT_EQ(Items(W().cmbJednostki2), QStringList({"square metre", "are", "hektare", "acre"}));
  // The switch back happens with the area category chosen, so the boxes must be refilled with that
  // category's units and not with the first one's.
  Settings().SetInterfaceLanguage(kLangPolish);
  EXPECT_EQ(W().rgJedn->Button(kCapacity)->text(), QString::fromUtf8("objętość"));
  EXPECT_EQ(Items(W().cmbJednostki1), QStringList({"metr kwadratowy", "ar", "hektar", "akr"}));
}

}  // namespace
}  // namespace zendra
