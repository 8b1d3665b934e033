/*
 * Adds and edits user text profiles in one modal dialog: a name edit and a list in which row i
 * stands for profile i of the settings. AddProfile and EditProfile fill the edit and the list, run
 * ShowModal, and change the profiles only when it returns mrOk. Names pass through the interface
 * language's code page in both directions. The constructor registers two settings handlers that
 * capture the dialog, and the destructor removes them.
 */
#include "translator/options/profile_editor.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "configuration/settings.h"
#include "configuration/ui/interface_font.h"
#include "configuration/ui/key_map_typing.h"
#include "configuration/ui/ui_text.h"
#include "foundation/code_pages.h"
#include "translator/named.h"

namespace zendra {

QPointer<TfrmDodajProfil> frmDodajProfil;

namespace {

// A profile name is 8-bit text in the interface language, as the built-in
// names are; the name typed is converted with the same code page it is
// shown with, so its letters come back as typed.
std::string NameFromEdit(const QString& Name) {
  return WideToAnsiLang(Name.toStdU16String(), Settings().JezykInterfejsu);
}

QString NameForList(const std::string& Name) {
  return QString::fromStdU16String(AnsiToWideLang(Name, Settings().JezykInterfejsu));
}

// Contains takes codes as unsigned char, so a code outside 0 to 255 must be kept out: the cast
// would wrap 256 to 0 and name a different profile.
bool IsDomainCode(int Code) { return Code >= 0 && Code <= 255; }

}  // namespace

TfrmDodajProfil::TfrmDodajProfil(QWidget* Parent) : QDialog(Parent) {
  setObjectName(QStringLiteral("frmDodajProfil"));
  setFixedSize(420, 400);
  Named<QLabel>("lblProfilNazwa", this)->setGeometry(12, 12, 396, 18);
  edtProfilNazwa = Named<QLineEdit>("edtProfilNazwa", this);
  edtProfilNazwa->setGeometry(12, 32, 396, 24);
  Named<QLabel>("lblProfilObejmuje", this)->setGeometry(12, 64, 396, 18);
  lsbProfile = Named<QListWidget>("lsbProfile", this);
  lsbProfile->setGeometry(12, 84, 396, 264);
  // Two columns: the items flow top to bottom and wrap.
  lsbProfile->setFlow(QListView::TopToBottom);
  lsbProfile->setWrapping(true);
  lsbProfile->setResizeMode(QListView::Adjust);
  // Two cells of 190 pixels take 380 of the list's 396, which gives the two columns.
  lsbProfile->setGridSize(QSize(190, 18));
  btnOK = Named<QPushButton>("btnOK", this);
  btnOK->setGeometry(220, 360, 90, 28);
  btnOK->setDefault(true);
  btnAnuluj = Named<QPushButton>("btnAnuluj", this);
  btnAnuluj->setGeometry(318, 360, 90, 28);
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnAnuluj, &QPushButton::clicked, this, &QDialog::reject);
  connect(edtProfilNazwa, &QLineEdit::textChanged, this, [this] { edtProfilNazwaChange(); });
  FormCreate();
}

// Id 0 means never registered. The handlers must be removed here, as their lambdas would otherwise
// call into a destroyed dialog.
TfrmDodajProfil::~TfrmDodajProfil() {
  TTransUstawienia& settings = Settings();
  if (handlerIds_[0] != 0) settings.LoadedHandlers.Remove(handlerIds_[0]);
  if (handlerIds_[1] != 0) settings.InterfaceHandlers.Remove(handlerIds_[1]);
}

void TfrmDodajProfil::FormCreate() {
  TTransUstawienia& settings = Settings();
  handlerIds_[0] = settings.AddLoadedHandler([this] { SettingsLoaded(); });
  handlerIds_[1] = settings.AddInterfaceHandler([this] { ApplyInterfaceTexts(); });
  // The new, empty edit has emitted no textChanged, so this call is what disables btnOK at the
  // start.
  edtProfilNazwaChange();
}

void TfrmDodajProfil::SettingsLoaded() {
  // The flag keeps the key handlers from being installed twice on the same edit if the settings
  // are loaded again.
  if (keyHandlersInstalled_) return;
  InstallKeyMapHandlers(edtProfilNazwa, TKeyMapEdit::Edit);
  keyHandlersInstalled_ = true;
}

void TfrmDodajProfil::ApplyInterfaceTexts() {
  const TTransUstawienia& settings = Settings();
  QFont dialogFont = font();
  CopyFaceAndSize(dialogFont, settings.CzcionkaInterfejsu);
  setFont(dialogFont);
  setWindowTitle(UiText(1151));
  findChild<QLabel*>(QStringLiteral("lblProfilNazwa"))->setText(UiText(1152));
  findChild<QLabel*>(QStringLiteral("lblProfilObejmuje"))->setText(UiText(1153));
  btnOK->setText(UiText(26));
  btnAnuluj->setText(UiText(23));
  edtProfilNazwa->setProperty(kPaneTagProperty,
                              settings.IsTargetLanguage(settings.JezykInterfejsu) ? 1 : 0);
}

void TfrmDodajProfil::edtProfilNazwaChange() {
  btnOK->setEnabled(!edtProfilNazwa->text().isEmpty());
}

template <typename Pred>
void TfrmDodajProfil::FillList(Pred Checked) {
  // Rows are added in profile order, which lets AddProfile and EditProfile map a ticked row back
  // to a code by index.
  TProfileTekstu& profiles = Settings().Profiles;
  lsbProfile->clear();
  for (int i = 0; i < profiles.Count(); ++i) {
    const TProfilTekstu* profile = profiles.Item(i);
    auto* item = new QListWidgetItem(NameForList(profile->Name), lsbProfile);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Checked(profile->Code) ? Qt::Checked : Qt::Unchecked);
  }
}

int TfrmDodajProfil::ShowModal() {
  // Filling the edit with the text it already holds emits no textChanged, so the state of btnOK is
  // set explicitly.
  edtProfilNazwaChange();
  return exec() == QDialog::Accepted ? mrOk : mrCancel;
}

int TfrmDodajProfil::AddProfile() {
  TProfileTekstu& profiles = Settings().Profiles;
  edtProfilNazwa->clear();
  FillList([](int) { return false; });
  const int result = ShowModal();
  if (result != mrOk) return result;

  const int count = profiles.Count();
  const int last = count > 0 ? profiles.Item(count - 1)->Code : 0;
  // The new code follows that of the last profile in the list: after 75 or an empty list it is 76,
  // after 80 it is 81.
  const int code = count == 0 || last < FirstUserProfileCode ? FirstUserProfileCode : last + 1;
  // The list is read before the profile is added: its rows are the old
  // profiles.
  std::vector<int> included;
  for (int i = 0; i < lsbProfile->count() && i < count; ++i) {
    if (lsbProfile->item(i)->checkState() == Qt::Checked)
      included.push_back(profiles.Item(i)->Code);
  }
  const int index = profiles.AddProfile(NameFromEdit(edtProfilNazwa->text()), code);
  TProfilTekstu* profile = profiles.Item(index);
  for (int c : included) {
    if (IsDomainCode(c)) profile->Contains.Add(static_cast<unsigned char>(c));
  }
  return mrOk;
}

int TfrmDodajProfil::EditProfile(int Index) {
  TProfileTekstu& profiles = Settings().Profiles;
  TProfilTekstu* edited = profiles.Item(Index);
  if (edited == nullptr) return mrCancel;
  edtProfilNazwa->setText(NameForList(edited->Name));
  const TDomainSet contained = edited->Contains;
  FillList(
      [&](int c) { return IsDomainCode(c) && contained.Contains(static_cast<unsigned char>(c)); });
  const int result = ShowModal();
  if (result != mrOk) return result;

  edited->Name = NameFromEdit(edtProfilNazwa->text());
  // Rebuilt from empty, so unticked profiles drop out. The profile's own code goes in first and
  // cannot be lost by unticking its own row: for code 78 with 3 and 5 ticked the set becomes 3, 5
  // and 78.
  edited->Contains = TDomainSet();
  if (IsDomainCode(edited->Code)) edited->Contains.Add(static_cast<unsigned char>(edited->Code));
  for (int i = 0; i < lsbProfile->count() && i < profiles.Count(); ++i) {
    const int c = profiles.Item(i)->Code;
    if (lsbProfile->item(i)->checkState() == Qt::Checked && IsDomainCode(c))
      edited->Contains.Add(static_cast<unsigned char>(c));
  }
  return mrOk;
}

}  // namespace zendra
