// TfrmArchiwumZdanDodaj: the modal dialog that adds a sentence with a
// translation to the sentence archive (mode 0), adds a translation to a given
// sentence (mode 1), or changes one translation of it (mode 2). The add
// button stays off while either text, trimmed, is empty or would not come
// back from the archive's 8-bit file as typed (its hint says why).
// Interface thread only.
#pragma once

#include <QDialog>
#include <QPointer>
#include <array>
#include <cstdint>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace zendra {

class TfrmArchiwumZdanDodaj : public QDialog {
 public:
  explicit TfrmArchiwumZdanDodaj(QWidget* Parent = nullptr);
  ~TfrmArchiwumZdanDodaj() override;

  // Shows the dialog modally with the two texts in Mode (0..2) and stores
  // the pair in SentenceDictionary() on OK; the modal result (OK = 1).
  int EditPair(const std::u16string& Sentence, const std::u16string& Translation, int Mode);

  void FormCreate();
  void SettingsLoaded();
  void ApplyInterfaceTexts();
  void edtZdanieChange();
  void btnDodajClick();

  QLabel* lblZdanie;
  QLineEdit* edtZdanie;
  QLabel* lblTlumaczenie;
  QLineEdit* edtTlumaczenie;
  QPushButton* btnDodaj;
  QPushButton* btnAnuluj;

  std::uint8_t EditMode = 0;
  std::u16string OldTranslation;

 private:
  bool keyHandlersInstalled_ = false;
  std::array<std::uint64_t, 2> handlerIds_{};
};

extern QPointer<TfrmArchiwumZdanDodaj> frmArchiwumZdanDodaj;

// Bytes that an archive text cannot hold: the separators of its line.
extern const std::string_view kArchiveReservedBytes;

}  // namespace zendra
