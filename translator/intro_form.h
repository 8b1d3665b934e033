// TfrmIntro: the splash window shown while the settings and dictionaries of
// the working mode load. Borderless, centred on the screen, it shows the
// picture "winieta.bmp" of the program folder at its own size, or stays
// empty at its designed size when there is none (or it cannot be read).
#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;

namespace zendra {

class TfrmIntro : public QWidget {
 public:
  explicit TfrmIntro(QWidget* Parent = nullptr);

  // Shows the window and paints it at once, before any message loop runs;
  // only the first call shows anything.
  void ShowOnce();
  bool WasShown() const { return wasShown_; }

  QLabel* imgWinieta;

 private:
  void FormCreate();
  bool wasShown_ = false;
};

extern QPointer<TfrmIntro> frmIntro;

}  // namespace zendra
