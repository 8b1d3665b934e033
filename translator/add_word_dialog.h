// TfrmDodajDoSU: the modal dialog that adds one word with one translation to
// the current user dictionary, or changes one meaning of it. Each side has a
// part of speech and a gender; the translation also an inflection class; the
// text profiles checked are the domains the translation applies in.
//
// The combo boxes show the rows of the tables in add_word_choices.h; the
// working lists below are parallel to their items. The add button stays off
// while either edit is empty or the entry would not come back from the
// dictionary as typed (its hint says why). Interface thread only.
#pragma once

#include <QDialog>
#include <QPointer>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "dictionaries/entry_parser.h"
#include "foundation/char_set.h"
#include "translator/add_word_choices.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace zendra {

class TfrmDodajDoSU : public QDialog {
 public:
  explicit TfrmDodajDoSU(QWidget* Parent = nullptr);
  ~TfrmDodajDoSU() override;

  // Shows the dialog for Word (empty: the user types it; otherwise it is
  // read-only) and adds the entry to UserDictionary(). The line index of the
  // entry, or -1 when cancelled. Afterwards edtTlumaczenie still holds the
  // translation as typed.
  int AddWord(const std::u16string& Word);
  // Shows meaning Meaning of sub-record SubRecord of line Entry and stores
  // the translation side, the profiles and the translation; the word side is
  // shown only. False when cancelled or the meaning is not there, else the
  // result of ChangeMeaningW.
  bool EditMeaning(int Entry, int SubRecord, int Meaning);

  void FormCreate();
  void TntFormDestroy();
  void SettingsLoaded();
  void ApplyInterfaceTexts();
  void TntFormActivate();
  void edtWyrazChange();
  void cmbCzescMowyWyrazChange();
  void cmbCzescMowyTlumChange();
  void cmbRodzajTlumChange();

  void FillPartsOfSpeech();
  // The gender rows of the side of Lang (source: word, else translation);
  // the translation side then refills its inflection rows.
  void FillGenders(TLangIndex Lang);
  void FillInflections();
  std::string GenderCodeOfSide(TLangIndex Lang) const;
  std::string InflectionCode() const;
  // The word side of an existing sub-record: part of speech, gender, forms.
  void SelectWordCodes(const TTransSlownikPodrekord& SubRecord);
  // The translation side of a meaning's target and inflection codes.
  void SelectTranslationCodes(std::string_view TargetCode, std::string_view InflectionCode);

  // The domain codes of the checked profiles (codes above 255 left out).
  TCharSet CheckedDomains() const;

  QLabel* lblWyraz;
  QLineEdit* edtWyraz;
  QComboBox* cmbCzescMowyWyraz;
  QComboBox* cmbRodzajWyraz;
  QCheckBox* chbUwzgledniajFormy;
  QLabel* lblTlumaczenie;
  QLineEdit* edtTlumaczenie;
  QComboBox* cmbCzescMowyTlum;
  QComboBox* cmbRodzajTlum;
  QLabel* lblOdmianaTlum;
  QComboBox* cmbOdmianaTlum;
  QListWidget* lsbProfile;
  QPushButton* btnDodaj;
  QPushButton* btnAnuluj;

  // Parallel to the items of cmbRodzajWyraz, cmbRodzajTlum, cmbOdmianaTlum.
  std::vector<const TSlowoRodzajInfo*> WordGenders;
  std::vector<const TSlowoRodzajInfo*> TranslationGenders;
  std::vector<TSlowoOdmianaInfo> Inflections;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  // Every profile by name, checked when Checked(its code).
  template <typename Pred>
  void FillProfiles(Pred Checked);
  QComboBox* PartOfSpeechBox(TLangIndex Lang) const;
  TPartOfSpeech SidePartOfSpeech(TLangIndex Lang) const;
  void ClearWorkingLists();

  bool keyHandlersInstalled_ = false;
  std::array<std::uint64_t, 2> handlerIds_{};
};

extern QPointer<TfrmDodajDoSU> frmDodajDoSU;

}  // namespace zendra
