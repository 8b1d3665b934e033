// TfrmPytanie of the setup tools: their one question and message dialog,
// apart from the main programs' question dialog. It sizes itself to the text
// (question_layout.h), centres itself on its owner and returns the button
// pressed: 6 btnTak, 7 btnNie (also when it reads "Cancel"), 2 btnAnuluj or
// a close another way. Interface thread only.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>

#include "foundation/lang_types.h"

class QLabel;
class QPushButton;
class QScrollArea;

namespace zendra::setup {

class TfrmPytanie : public QDialog {
 public:
  explicit TfrmPytanie(QWidget* Parent = nullptr);

  // The label scrolls inside scrPytanie when the text is taller than the
  // screen leaves room for.
  QScrollArea* scrPytanie;
  QLabel* lblPytanie;
  QPushButton* btnTak;
  QPushButton* btnNie;
  QPushButton* btnAnuluj;

  // Called once the dialog is laid out and shown, instead of waiting for the
  // user when it returns a result (>= 0): tests and pictures answer with it.
  std::function<int(TfrmPytanie&)> OnShown;

  void reject() override;
};

inline constexpr int kAskYes = 6;
inline constexpr int kAskNo = 7;
inline constexpr int kAskCancel = 2;

// Font as ApplyInstallerFont gives it; caption text 181, btnTak 182, btnNie
// 183, btnAnuluj 6 in Lang.
void SetQuestionDialogLanguage(TfrmPytanie& Dialog, TLangIndex Lang);

// Kind 0 OK, 1 Yes/No, 2 OK/Cancel, 3 Yes/No/Cancel; the modal result. The
// captions of btnTak and btnNie are as before afterwards.
int AskQuestion(TfrmPytanie& Dialog, QWidget* OwnerForm, const QString& Text, int Kind);

}  // namespace zendra::setup
