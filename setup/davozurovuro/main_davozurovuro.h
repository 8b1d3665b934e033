// TfrmMainDavozurovuro: the configurator's window. It lists the hosts the
// add-ins can be put into, ticks those that have them, and on "Uaktualnij"
// puts them into the ticked hosts and takes them out of the others: first as
// a dry run whose list of changes the user confirms, then for real, with a
// report line per host.
#pragma once

#include <QWidget>
#include <string>
#include <vector>

#include "foundation/lang_types.h"

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QToolButton;

namespace zendra {

class TdmInstal;
namespace setup {
class TfrmPytanie;
}

class TfrmMainDavozurovuro : public QWidget {
 public:
  TfrmMainDavozurovuro(setup::TfrmPytanie& Question, const TdmInstal& Data,
                       QWidget* Parent = nullptr);
  ~TfrmMainDavozurovuro() override;

  void SetLanguage(TLangIndex Lang);
  void FormShow();
  void FillCheckList();
  void btnUpdateClick();
  void btnZamknijClick();
  void btnJezyk1Click();
  void btnJezyk2Click();

  TLangIndex Language() const { return language_; }
  const std::vector<std::string>& Hosts() const { return hosts_; }
  // The report of the last update, as shown.
  const QString& LastReport() const { return report_; }

  QFrame* pnlLeft;
  QLabel* Image1;
  QFrame* pnlMain;
  QFrame* pnlBottom;
  QFrame* Bevel1;
  QPushButton* btnUpdate;
  QPushButton* btnZamknij;
  QFrame* pnlKonfig;
  QLabel* lblKonfig;
  QListWidget* clbKonfig;
  QLabel* lblJezyk;
  QToolButton* btnJezyk1;
  QToolButton* btnJezyk2;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  setup::TfrmPytanie& frmPytanie_;
  const TdmInstal& dmInstal_;
  TLangIndex language_ = kLangPolish;
  std::vector<std::string> hosts_;
  QString report_;
};

}  // namespace zendra
