// TfrmDodaj: the modeless, always-on-top window of the current user
// dictionary. The standard mode lists its headwords and the meanings of the
// selected one, with commands to add, change and delete; the quick mode
// takes many definitions typed as "word+letter+translation" items.
//
// Rows of the meanings view are parallel to MeaningRows (sub-record and
// meaning index) and RowProfiles (the names of the meaning's profiles).
// Interface thread only.
#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

namespace zendra {

class TfrmDodaj : public QWidget {
 public:
  explicit TfrmDodaj(QWidget* Parent = nullptr);
  ~TfrmDodaj() override;

  void FormCreate();
  void FormDestroy();
  void SettingsLoaded();
  void ApplyInterfaceTexts();
  void UserDictOpened();
  void FormShow();
  void btnZamknijClick();
  void btnDodawanieSzybkieClick();
  void btnDodawanieStandardoweClick();

  // The headwords again, the first selected, its meanings shown.
  void RefreshWordList();
  void WyswietlSlowa();
  void WyswietlZnaczenia();
  void lsbSlownikClick();
  void lsvZnaczeniaClick();
  void btnDodajClick();
  void btnUsunClick();
  void btnDodajZnaczenieClick();
  void btnUsunZnaczenieClick();
  void btnEdytujZnaczenieClick();

  void memDodajSzybkoChange();
  void btnDodajSzybkoClick();

  // The selected headword's index, -1 without one.
  int SelectedHeadword() const;

  QWidget* pnlDodajStandard;
  QListWidget* lsbSlownik;
  QTreeWidget* lsvZnaczenia;
  QPlainTextEdit* memProfile;
  QPushButton* btnDodaj;
  QPushButton* btnUsun;
  QPushButton* btnDodawanieSzybkie;
  QPushButton* btnZamknij;
  QPushButton* btnDodajZnaczenie;
  QPushButton* btnUsunZnaczenie;
  QPushButton* btnEdytujZnaczenie;
  QWidget* pnlDodajSzybko;
  QPlainTextEdit* memDodajSzybko;
  QLabel* lblSzybkoTekst;
  QLabel* lblSzybkoCzesciMowy;
  QPushButton* btnDodajSzybko;
  QPushButton* btnDodawanieStandardowe;
  QPushButton* btnZamknijSzybko;

  std::vector<std::pair<int, int>> MeaningRows;
  QStringList RowProfiles;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  // Deletes headword Index and selects the one before it (or the first).
  void DeleteHeadword(int Index);
  void SelectHeadword(int Index);

  bool keyHandlersInstalled_ = false;
  std::array<std::uint64_t, 3> handlerIds_{};
};

extern QPointer<TfrmDodaj> frmDodaj;

}  // namespace zendra
