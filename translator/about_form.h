// TfrmInfo: the modal about box with the product's name and version. Shift
// and Alt held together, then a click on the logo, open TfrmFun, the modal
// window of the heap's memory figures. Interface thread only.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <string>
#include <string_view>

class QLabel;
class QPushButton;

namespace zendra {

struct THeapFigures;

// The about text (engine text, 1250, lines ending in CR LF): the product's
// name, an empty line, "<mode caption>  wersja <major>.<minor>[.<release>]"
// (the release left out when 0; VersionWord in place of "wersja"), an empty
// line.
std::string AboutText(std::string_view Product, std::string_view ModeCaption, int Major, int Minor,
                      int Release, std::string_view VersionWord = "wersja");

// The four labelled heap figures, an empty line after the second, each line
// ending in CR LF (engine text, 1250).
std::string HeapStatsText(const THeapFigures& Figures);

class TfrmInfo : public QDialog {
 public:
  explicit TfrmInfo(QWidget* Parent = nullptr);
  ~TfrmInfo() override;

  void ApplyInterfaceFont();
  void imgLogoClick();

  QLabel* imgLogo;
  QLabel* lblInfo;
  QPushButton* btnOK;

  // 2 while the keys of the statistics (Shift and Alt, nothing else) are
  // held, else 0.
  int StatsRequest = 0;

 protected:
  void showEvent(QShowEvent* Event) override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  void FormShow();
  std::uint64_t handlerId_ = 0;
};

class TfrmFun : public QDialog {
 public:
  explicit TfrmFun(QWidget* Parent = nullptr);
  ~TfrmFun() override;

  void ApplyInterfaceFont();
  // Kind 2: the heap figures (ReadHeapFigures) into lblFun, then the window
  // modally.
  void ShowStats(int Kind);

  QLabel* lblFun;
  QPushButton* btnOK;

 private:
  std::uint64_t handlerId_ = 0;
};

extern QPointer<TfrmInfo> frmInfo;
extern QPointer<TfrmFun> frmFun;

// Shows the about box modally (the help menus' command); nothing without
// the window.
void ShowAbout();

}  // namespace zendra
