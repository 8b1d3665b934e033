// TfrmSlownikiUzytkownika: the modal list of the user dictionaries of the
// direction, with commands to create, attach, change, delete and make
// current. Rows are in list order; row i is entry i of
// Settings().UserDictionaries. Interface thread only.
//
// TfrmSlowaNietlumaczone: the modal editor of the words not to translate
// (NoTranslateList()); the rows are the list's lines in order.
#pragma once

#include <QDialog>
#include <QPointer>
#include <array>
#include <cstdint>

class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;

namespace zendra {

class TfrmSlownikiUzytkownika : public QDialog {
 public:
  explicit TfrmSlownikiUzytkownika(QWidget* Parent = nullptr);
  ~TfrmSlownikiUzytkownika() override;

  void FillList(int SelectIndex);
  void UpdateButtons();
  void ApplyInterfaceTexts();

  void FormCreate();
  void FormShow();
  void lsvSlownikiResize();
  void btnDodajClick();
  void btnOtworzClick();
  void btnEdytujClick();
  void btnUsunClick();
  void btnUstawBiezacyClick();

  // The selected row; -1 unless exactly one is selected.
  int SelectedRow() const;

  QTreeWidget* lsvSlowniki;
  QPushButton* btnDodaj;
  QPushButton* btnOtworz;
  QPushButton* btnEdytuj;
  QPushButton* btnUsun;
  QPushButton* btnUstawBiezacy;
  QPushButton* btnZamknij;

 protected:
  void showEvent(QShowEvent* Event) override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  void AddEntry(std::uint8_t Mode);

  std::uint64_t interfaceHandler_ = 0;
};

class TfrmSlowaNietlumaczone : public QDialog {
 public:
  explicit TfrmSlowaNietlumaczone(QWidget* Parent = nullptr);
  ~TfrmSlowaNietlumaczone() override;

  void FillList();
  void SettingsLoaded();
  void ApplyInterfaceTexts();

  void FormCreate();
  void FormShow();
  void edtSlowoChange();
  void btnDodajClick();
  void btnUsunClick();
  void lsbNieTlumClick();
  void btnZamknijClick();

  QLineEdit* edtSlowo;
  QListWidget* lsbNieTlum;
  QPushButton* btnDodaj;
  QPushButton* btnUsun;
  QPushButton* btnZamknij;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  bool keyHandlersInstalled_ = false;
  std::array<std::uint64_t, 2> handlerIds_{};
};

extern QPointer<TfrmSlownikiUzytkownika> frmSlownikiUzytkownika;
extern QPointer<TfrmSlowaNietlumaczone> frmSlowaNietlumaczone;

// The byte a word not to translate cannot hold: its line's separator.
inline constexpr char kNoTranslateReserved[] = "_";

}  // namespace zendra
