// TfrmSzukaj: the pattern search of the dictionary modes. The pattern ("?"
// one character, "*" any run) is searched in every shown dictionary, and
// the dictionary window then lists the headwords found, at most
// MaxPatternResults of them. The dialog stays open for the next pattern.
// Interface thread only.
#pragma once

#include <QDialog>
#include <QPointer>

#include "translator/named.h"
#include "translator/settings_handlers.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zendra {

class TSlownikiWyswietlane;
struct TDictionaryWindowSlots;

inline constexpr int MaxPatternResults = 1000;

// Cuts the results of the shown dictionaries, Found in all, down to Limit:
// from the end of the main dictionary's results first, then from the end of
// each other dictionary's in list order. The number left.
int CutPatternResults(TSlownikiWyswietlane& Shown, int Found, int Limit);

class TfrmSzukaj : public QDialog {
 public:
  explicit TfrmSzukaj(QWidget* Parent = nullptr);

  void FormCreate();
  void ApplySettings();
  void ApplyInterfaceTexts();

  void btnSzukajClick();
  void edtSzukajChange();
  // Either check box: both settings stored.
  void chbClick();

  template <typename T = QObject>
  T* Component(const char* Name) const {
    return FindNamed<T>(*this, Name);
  }

  QLabel* lblSzukaj = nullptr;
  QLineEdit* edtSzukaj = nullptr;
  QLabel* lblInfo = nullptr;
  QCheckBox* chbMatchCase = nullptr;
  QCheckBox* chbWholeWord = nullptr;
  QPushButton* btnSzukaj = nullptr;
  QPushButton* btnZamknij = nullptr;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  void BuildComponents();
  bool loading_ = false;
  TSettingsHandlerSet handlers_;
};

extern QPointer<TfrmSzukaj> frmSzukaj;

// The dictionary window's pattern-search command.
void ConnectPatternSearch(TDictionaryWindowSlots& Slots);

}  // namespace zendra
