// The text profile editor and the profile page of the options dialog: codes
// of new profiles, what a profile includes, the name check, and profile
// changes that take effect at once.
#include "translator/options/profile_editor.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "configuration/settings.h"
#include "foundation/code_pages.h"
#include "options_fixture.h"

namespace zendra {
namespace {

using ProfileEditorTest = testing::OptionsTest;

// The number of profiles before a test adds its own. As new profiles go to the end, it is also the
// index of the first user profile, and kBuiltIn - 1 is the last built-in one.
constexpr int kBuiltIn = 71;

TProfileTekstu& Profiles() { return Settings().Profiles; }

// What the user does in the editor once it is shown: a name, the rows to
// toggle, and OK (or Cancel).
void EnterInEditor(const QString& Name, std::vector<int> Toggle, bool Ok = true) {
  // The arguments are captured by value because the steps run later, when the editor is shown and
  // this function has already returned.
  testing::OptionsTest::WhenModal([=](QWidget* shown) {
    auto* editor = dynamic_cast<TfrmDodajProfil*>(shown);
    ASSERT_NE(editor, nullptr);
    editor->edtProfilNazwa->setText(Name);
    for (int row : Toggle) {
      // Rows are flipped from their present state, not set. For a new profile the list names the
      // rows to check; for an existing one it names the rows to change.
      QListWidgetItem* item = editor->lsbProfile->item(row);
      item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
    (Ok ? editor->btnOK : editor->btnAnuluj)->click();
  });
}

// Lists the set in ascending order, so expected values must be sorted too. The counter is an int
// because an unsigned char would wrap to 0 and never reach 256.
std::vector<int> Codes(const TDomainSet& Set) {
  std::vector<int> codes;
  for (int c = 0; c < 256; ++c) {
    if (Set.Contains(static_cast<unsigned char>(c))) codes.push_back(c);
  }
  return codes;
}

TEST_F(ProfileEditorTest, UserProfilesGetTheCodesFrom76On) {
  StartMode(EngPol);
  ASSERT_EQ(Profiles().Count(), kBuiltIn);
  // The built-in codes end below the first user code, so a new profile cannot share a code with a
  // built-in one.
  ASSERT_LT(Profiles().Item(kBuiltIn - 1)->Code, FirstUserProfileCode);
  EnterInEditor(QStringLiteral("Moje"), {});
  ASSERT_EQ(ProfileEditor->AddProfile(), mrOk);
  EnterInEditor(QStringLiteral("Inne"), {});
  ASSERT_EQ(ProfileEditor->AddProfile(), mrOk);
  ASSERT_EQ(Profiles().Count(), kBuiltIn + 2);
  const TProfilTekstu* first = Profiles().Item(kBuiltIn);
  const TProfilTekstu* second = Profiles().Item(kBuiltIn + 1);
  EXPECT_EQ(first->Name, "Moje");
  // The first added profile gets 76 and the next 77, although their indexes are 71 and 72: code
  // and index are different numbers.
  EXPECT_EQ(first->Code, 76);
  EXPECT_EQ(second->Code, 77);
  // With nothing checked a profile includes just its own code.
  EXPECT_EQ(Codes(first->Contains), std::vector<int>{76});
  EXPECT_FALSE(first->Selected);
}

TEST_F(ProfileEditorTest, ANewProfileIncludesTheCheckedProfiles) {
  StartMode(EngPol);
  // Rows 3 and 5 are positions in the list, while the set holds codes, so the codes are looked up
  // for the expected result.
  const int code3 = Profiles().Item(3)->Code;
  const int code5 = Profiles().Item(5)->Code;
  EnterInEditor(QStringLiteral("Technika"), {3, 5});
  ASSERT_EQ(ProfileEditor->AddProfile(), mrOk);
  std::vector<int> expected{76, code3, code5};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Codes(Profiles().Item(kBuiltIn)->Contains), expected);
}

TEST_F(ProfileEditorTest, EditingChoosesTheIncludedProfilesAnew) {
  StartMode(EngPol);
  EnterInEditor(QStringLiteral("Technika"), {3, 5});
  ASSERT_EQ(ProfileEditor->AddProfile(), mrOk);
  const int code5 = Profiles().Item(5)->Code;

  // The list shows what it includes; unchecking 3 and checking itself.
  std::vector<bool> checked;
  // These steps write to a local vector by reference. That works because EditProfile returns only
  // after the dialog has closed, while the vector still exists.
  testing::OptionsTest::WhenModal([&](QWidget*) {
    for (int i = 0; i < ProfileEditor->lsbProfile->count(); ++i)
      checked.push_back(ProfileEditor->lsbProfile->item(i)->checkState() == Qt::Checked);
    EXPECT_EQ(ProfileEditor->edtProfilNazwa->text(), QStringLiteral("Technika"));
    ProfileEditor->lsbProfile->item(3)->setCheckState(Qt::Unchecked);
    ProfileEditor->lsbProfile->item(kBuiltIn)->setCheckState(Qt::Unchecked);
    ProfileEditor->edtProfilNazwa->setText(QStringLiteral("Mechanika"));
    ProfileEditor->btnOK->click();
  });
  ASSERT_EQ(ProfileEditor->EditProfile(kBuiltIn), mrOk);
  // The list has a row for each profile, the edited one among them: 71 built-in rows and its own
  // at index 71 make 72.
  ASSERT_EQ(checked.size(), static_cast<std::size_t>(kBuiltIn + 1));
  EXPECT_TRUE(checked[3]);
  EXPECT_TRUE(checked[5]);
  EXPECT_TRUE(checked[kBuiltIn]);  // its own code
  EXPECT_FALSE(checked[4]);
  const TProfilTekstu* edited = Profiles().Item(kBuiltIn);
  EXPECT_EQ(edited->Name, "Mechanika");
  std::vector<int> expected{code5, 76};
  std::sort(expected.begin(), expected.end());
  // Its own code stays whatever its own row says.
  EXPECT_EQ(Codes(edited->Contains), expected);

  // Everything unchecked leaves only its own code.
  EnterInEditor(QStringLiteral("Mechanika"), {5, kBuiltIn});
  // After the edit above just row 5 and the profile's own row are checked, so flipping these two
  // leaves nothing checked.
  ASSERT_EQ(ProfileEditor->EditProfile(kBuiltIn), mrOk);
  EXPECT_EQ(Codes(Profiles().Item(kBuiltIn)->Contains), std::vector<int>{76});
}

TEST_F(ProfileEditorTest, CancelChangesNothingAndAnIndexOutsideShowsNothing) {
  StartMode(EngPol);
  EnterInEditor(QStringLiteral("Nic"), {2}, false);
  // The editor was filled in before Cancel, so the unchanged count shows that the entered name and
  // marks were dropped.
  EXPECT_EQ(ProfileEditor->AddProfile(), mrCancel);
  EXPECT_EQ(Profiles().Count(), kBuiltIn);
  EnterInEditor(QStringLiteral("Nic"), {2}, false);
  const std::string name = Profiles().Item(4)->Name;
  EXPECT_EQ(ProfileEditor->EditProfile(4), mrCancel);
  EXPECT_EQ(Profiles().Item(4)->Name, name);
  // No modal loop runs for these: a dialog shown would wait for ever.
  for (int index : {-1, kBuiltIn, 1000}) {
    // With 71 profiles the valid indexes are 0 to 70. The values tried are one below, the first
    // one past the end and one far outside, and each must be refused like a cancel.
    EXPECT_EQ(ProfileEditor->EditProfile(index), mrCancel) << index;
    EXPECT_FALSE(ProfileEditor->isVisible());
  }
}

TEST_F(ProfileEditorTest, AnEmptyNameCannotBeConfirmed) {
  StartMode(EngPol);
  struct Case {
    const char* name;
    bool enabled;
  };
  // Only emptiness counts: a single space is accepted as a name, as the text is not trimmed for
  // this check.
  for (const Case& c : {Case{"", false}, Case{"a", true}, Case{" ", true}}) {
    ProfileEditor->edtProfilNazwa->setText(QString::fromLatin1(c.name));
    EXPECT_EQ(ProfileEditor->btnOK->isEnabled(), c.enabled) << '"' << c.name << '"';
  }
}

TEST_F(ProfileEditorTest, ANameKeepsThePolishLettersItWasTypedWith) {
  StartMode(EngPol);
  const QString name = QString::fromUtf16(u"Łączność i żegluga");
  EnterInEditor(name, {});
  ASSERT_EQ(ProfileEditor->AddProfile(), mrOk);
  // The name is stored as bytes of the Polish code page. Filling the list must turn them back into
  // the same letters, which the last check compares with what was typed.
  EXPECT_EQ(Profiles().Item(kBuiltIn)->Name, WideToAnsiLang(name.toStdU16String(), kLangPolish));
  Dialog->FillProfiles();
  EXPECT_EQ(Dialog->lsbRodzajTekstu->item(kBuiltIn)->text(), name);
}

// --- The profile page of the options dialog ---

TEST_F(ProfileEditorTest, OnlyUserProfilesCanBeChangedOrRemoved) {
  // The buttons follow the current row. Rows 70 and 71 are tried because they lie on either side
  // of the border between built-in and user profiles, and -1 stands for no current row.
  StartMode(EngPol);
  Profiles().AddProfile("Moje", 76);
  Dialog->LoadFromSettings();
  auto* modify = Dialog->Component<QPushButton>("btnProfilModyfikuj");
  auto* remove = Dialog->Component<QPushButton>("btnProfilUsun");
  struct Case {
    int row;
    bool enabled;
  };
  for (const Case& c :
       {Case{0, false}, Case{kBuiltIn - 1, false}, Case{kBuiltIn, true}, Case{-1, false}}) {
    SCOPED_TRACE(c.row);
    Dialog->lsbRodzajTekstu->setCurrentRow(c.row);
    EXPECT_EQ(modify->isEnabled(), c.enabled);
    EXPECT_EQ(remove->isEnabled(), c.enabled);
  }
}

TEST_F(ProfileEditorTest, ARemovedProfileStaysRemovedAfterCancel) {
  StartMode(EngPol);
  Profiles().AddProfile("Moje", 76);
  Profiles().AddProfile("Inne", 77);
  // The second user profile includes the code of the first, so the removal has a reference to
  // clean up.
  Profiles().Item(kBuiltIn + 1)->Contains.Add(static_cast<unsigned char>(76));
  // Registered before ShowPage, which runs the dialog and returns after the Cancel click. The
  // removal is done by then, and Cancel does not bring the profile back.
  testing::OptionsTest::WhenModal([&](QWidget*) {
    Dialog->lsbRodzajTekstu->setCurrentRow(kBuiltIn);
    Dialog->Component<QPushButton>("btnProfilUsun")->click();
    Dialog->btnAnuluj->click();
  });
  Dialog->ShowPage(2);
  // With the profile at index 71 gone, "Inne" has moved from 72 to 71.
  ASSERT_EQ(Profiles().Count(), kBuiltIn + 1);
  EXPECT_EQ(Profiles().Item(kBuiltIn)->Name, "Inne");
  // Its code went from the profiles that included it.
  EXPECT_EQ(Codes(Profiles().Item(kBuiltIn)->Contains), std::vector<int>{77});
  EXPECT_TRUE(Asked.empty());
}

// Row 0 is unchecked and row 7 checked in the list while the profiles still say the opposite.
// Filling the list again from the profiles alone would undo both marks when the new profile
// appears.
TEST_F(ProfileEditorTest, MarksNotYetStoredSurviveAnAddedProfile) {
  StartMode(EngPol);
  Profiles().Item(0)->Selected = true;
  Dialog->LoadFromSettings();
  ASSERT_EQ(Dialog->lsbRodzajTekstu->item(0)->checkState(), Qt::Checked);
  Dialog->lsbRodzajTekstu->item(0)->setCheckState(Qt::Unchecked);
  Dialog->lsbRodzajTekstu->item(7)->setCheckState(Qt::Checked);
  EnterInEditor(QStringLiteral("Moje"), {});
  Dialog->btnProfilDodajClick();
  ASSERT_EQ(Dialog->lsbRodzajTekstu->count(), kBuiltIn + 1);
  EXPECT_EQ(Dialog->lsbRodzajTekstu->item(0)->checkState(), Qt::Unchecked);
  EXPECT_EQ(Dialog->lsbRodzajTekstu->item(7)->checkState(), Qt::Checked);
  EXPECT_EQ(Dialog->lsbRodzajTekstu->item(kBuiltIn)->checkState(), Qt::Unchecked);
  // The marks reach the profiles only with Zatwierdź.
  EXPECT_TRUE(Profiles().Item(0)->Selected);
  Dialog->SaveToSettings();
  EXPECT_FALSE(Profiles().Item(0)->Selected);
  EXPECT_TRUE(Profiles().Item(7)->Selected);
}

}  // namespace
}  // namespace zendra
