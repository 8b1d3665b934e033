// TfrmMainPurgana: the uninstaller's two-step wizard. Step 1 shows the
// options and the plan of the removal (a dry run, again after each change of
// an option); "Deinstaluj" runs the same steps for real with a progress line
// per step, and step 2 shows the result and what was left behind.
#pragma once

#include <QWidget>

#include "foundation/lang_types.h"
#include "setup/purgana/uninstall_steps.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace zendra {

class TdmInstal;
namespace setup {
class TfrmPytanie;
}

class TfrmMainPurgana : public QWidget {
 public:
  TfrmMainPurgana(setup::TfrmPytanie& Question, const TdmInstal& Data, QWidget* Parent = nullptr);
  ~TfrmMainPurgana() override;

  void FormShow();
  void SetLanguage(TLangIndex Lang);
  void ShowStepCaption();
  void GoToStep(int Delta);
  // The dry run of the options as ticked, into memPlan.
  void ShowPlan();
  void RunUninstall();
  void btnDalejClick();
  void btnZamknijClick();
  void btnPolskiClick();

  int Step = 1;
  bool Running = false;
  bool Done = false;
  bool AllUsers = false;
  TLangIndex Language() const { return language_; }
  TUninstallOptions Options() const;

  QFrame* pnlLeft;
  QLabel* Image1;
  QFrame* pnlMain;
  QFrame* pnlTop;
  QLabel* lblTytul;
  QLabel* lblKrok;
  QFrame* pnlIntro;
  QLabel* lblOpcje;
  QCheckBox* chbUsunSU;
  QCheckBox* chbUsunNotatki;
  QCheckBox* chbUsunPlikiTMP;
  QPlainTextEdit* memPlan;
  QLabel* lblPostep;
  QLabel* lblJezyk;
  QToolButton* btnPolski;
  QToolButton* btnAngielski;
  QFrame* pnlKoniec;
  QLabel* lblKoniec;
  QPlainTextEdit* memPliki;
  QFrame* pnlBottom;
  QFrame* Bevel1;
  QPushButton* btnDalej;
  QPushButton* btnZamknij;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  setup::TfrmPytanie& frmPytanie_;
  const TdmInstal& dmInstal_;
  TLangIndex language_ = kLangPolish;
};

}  // namespace zendra
