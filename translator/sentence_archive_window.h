// TfrmArchiwumZdan: the modeless, always-on-top browser of the sentence
// archive (SentenceDictionary()): a one-page list of sentences with its own
// scroll bar, the translations of the selected sentence, a pattern search
// whose results replace the list until it is left, the edits of sentences
// and translations, and the archive's three options.
//
// The list shows one page: row r shows sentence scbZdania->value() + r of
// the dictionary's current list (the search results while they are shown).
// Interface thread only.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollBar;
class QSpinBox;
class QStatusBar;

namespace zendra {

class TTransSlownikZdan;

class TfrmArchiwumZdan : public QWidget {
 public:
  explicit TfrmArchiwumZdan(QWidget* Parent = nullptr);
  ~TfrmArchiwumZdan() override;

  void RefreshCount();
  // Row -2, or a row beyond the page, selects the last row; -1 none.
  void ShowPage(int Top, int SelectRow);
  void SelectSentenceRow(int Row);
  void ShowTranslations(int Index, int SelectRow);
  void SelectTranslationRow(int Row);
  void SetResultMode(bool On);
  void UpdateButtons();
  void SentenceAdded(TTransSlownikZdan& Sender, int Index);
  void SentenceDeleted(TTransSlownikZdan& Sender, int Index);
  void SettingsLoaded();
  void ApplyInterfaceTexts();

  void FormCreate();
  void FormShow();
  void scbZdaniaChange();
  void btnZamknijClick();
  void lsbZdaniaClick();
  // Whether the key was consumed.
  bool lsbZdaniaKeyDown(int Key, bool Ctrl);
  void edtSzukajChange();
  void btnSzukajClick();
  void btnPokazWszystkieClick();
  void btnUsunClick();
  void btnDodajClick();
  void btnDodajTlumClick();
  void btnUsunTlumClick();
  void btnEdytujTlumClick();
  void lsbTlumClick();
  void chbTlumaczenieDoArchiwumClick();
  void chbUzywajArchiwumClick();
  void pnlZdaniaResize();
  void updProcentClick();

  // The selected sentence's index in the current list, -1 without one.
  int SelectedSentence() const;
  int SelectedTranslationRow() const;

  QWidget* pnlSzukaj;
  QLabel* lblSzukaj;
  QLineEdit* edtSzukaj;
  QCheckBox* chbCaleSlowa;
  QCheckBox* chbMatchCase;
  QPushButton* btnSzukaj;
  QPushButton* btnPokazWszystkie;
  QWidget* pnlZdania;
  QLabel* lblZdania;
  QListWidget* lsbZdania;
  QScrollBar* scbZdania;
  QPushButton* btnDodaj;
  QPushButton* btnUsun;
  QLabel* lblTlum;
  QListWidget* lsbTlum;
  QPushButton* btnDodajTlum;
  QPushButton* btnUsunTlum;
  QPushButton* btnEdytujTlum;
  QCheckBox* chbUzywajArchiwum;
  QCheckBox* chbTlumaczenieDoArchiwum;
  QWidget* pnlProcent;
  QLabel* lblProcent;
  QLineEdit* edtProcent;
  QSpinBox* updProcent;
  QStatusBar* stbZdania;
  QPushButton* btnZamknij;

  int SentenceCount = 0;
  int VisibleRows = 0;
  // Kept from the interface table.
  QString CountFormat;     // 1881
  QString SearchingText;   // 1882
  QString FoundFormat;     // 1883
  QString NotFoundText;    // 1884
  QString CountedNoun;     // 1885
  QString LastTranslationQuestion;  // 1886

 protected:
  void showEvent(QShowEvent* Event) override;
  void closeEvent(QCloseEvent* Event) override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  // Text 1881 or 1883 with Count and the counted noun that agrees with it.
  QString CountText(const QString& Format, int Count) const;
  int PageRows() const;
  int ScrollMaximum() const;
  void SetPosition(int Top);
  void EditTranslation(int Mode);
  void SaveEdits();

  bool settingPosition_ = false;
  bool installed_ = false;
  std::array<std::uint64_t, 2> handlerIds_{};
};

extern QPointer<TfrmArchiwumZdan> frmArchiwumZdan;

}  // namespace zendra
