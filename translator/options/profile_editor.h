// TfrmDodajProfil: the dialog that names a user text profile and chooses the
// profiles it includes. Built-in profiles are never edited here; a user
// profile gets a code from FirstUserProfileCode on.
//
// The dialog stores nothing in the registry; the profiles are written with
// the settings. Interface thread only.
#pragma once

#include <QDialog>
#include <QPointer>
#include <array>
#include <cstdint>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace zendra {

// The lowest code of a user profile; the built-in ones have lower codes.
inline constexpr int FirstUserProfileCode = 76;

// Modal results.
inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;

class TfrmDodajProfil : public QDialog {
 public:
  explicit TfrmDodajProfil(QWidget* Parent = nullptr);
  ~TfrmDodajProfil() override;

  void FormCreate();
  // Loaded handler: the name edit types the special letters of its side.
  void SettingsLoaded();
  // Interface handler: font, captions, the side of the name edit.
  void ApplyInterfaceTexts();

  // A new profile named in the dialog, including the checked profiles; the
  // modal result (mrOk, or what else closed the dialog).
  int AddProfile();
  // The profile at Index renamed and its included profiles chosen anew; its
  // own code stays included. mrCancel, unseen, for an index outside the list.
  int EditProfile(int Index);

  void edtProfilNazwaChange();

  QLineEdit* edtProfilNazwa;
  QListWidget* lsbProfile;
  QPushButton* btnOK;
  QPushButton* btnAnuluj;

 private:
  // Every profile by name, checked when Checked(its code).
  template <typename Pred>
  void FillList(Pred Checked);
  int ShowModal();

  bool keyHandlersInstalled_ = false;
  std::array<std::uint64_t, 2> handlerIds_{};
};

// The dialog of the program, set by its creation; null before and after.
extern QPointer<TfrmDodajProfil> frmDodajProfil;

}  // namespace zendra
