// TfrmPytanie: the one dialog through which messages, questions and wait
// notices reach the user. It sizes itself to the text (question_layout.h),
// centres itself on its owner or the screen, and either runs modally and
// returns the button pressed (6 yes/OK, 7 no, 2 cancel or closed another
// way) or stays shown without waiting (kinds 3 and 4, result 0) until its
// caller hides it.
//
// Interface thread only; a worker thread asks through the thread base's
// synchronous call.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QString>
#include <functional>

#include "configuration/ui/question_layout.h"

class QCheckBox;
class QProgressBar;
class QPushButton;
class QRect;

namespace zendra {

// The question label: its text() is the question as given; it draws the
// text broken as the layout measured it, also inside a word wider than the
// label.
class TQuestionLabel : public QLabel {
 public:
  explicit TQuestionLabel(QWidget* Parent) : QLabel(Parent) {}
  // Lines joined by '\n', as they are drawn.
  QString BrokenText;

 protected:
  void paintEvent(QPaintEvent* Event) override;
};

class TfrmPytanie : public QDialog {
 public:
  explicit TfrmPytanie(QWidget* Parent = nullptr);

  // Rect is the owner's frame (a control's rectangle on the screen), or the
  // screen without an owner. Alignment: 0 left, 1 right, 2 centred.
  int Ask(QWidget* Owner, const QString& Text, int Kind, int Alignment, bool ShowDontAsk = false,
          bool ShowProgress = false);
  int AskInRect(const QRect& Rect, const QString& Text, int Kind, int Alignment, bool ShowDontAsk,
                bool ShowProgress);
  // The check box's state after the last question.
  bool IsDontShowChecked() const;
  // Font and captions in the interface language of the settings.
  void RefreshTexts();
  // Fired by btnTak in kind 4; unassigned after creation.
  std::function<void(TfrmPytanie& Sender)> OnAbort;
  // Any way of closing other than a button answers 2.
  void reject() override;

  TQuestionLabel* lblPytanie;
  QPushButton* btnTak;
  QPushButton* btnNie;
  QPushButton* btnAnuluj;
  QCheckBox* chbNiePokazuj;
  QProgressBar* prbPostep;

 protected:
  void keyPressEvent(QKeyEvent* Event) override;

 private:
  void FormCreate();
  void AbortClick();
  void ButtonClick(int Result);
  void Apply(const TQuestionLayout& Layout);

  TQuestionButton escape_ = TQuestionButton::None;
  bool aborts_ = false;
  bool modal_ = false;
};

// The one instance, made on first use once the application exists, and
// freed when the application ends.
TfrmPytanie& frmPytanie();

// The text measured and broken for the question label in Font: the widest
// line unwrapped, the lines wrapped at QuestionWrapWidth of it (a word wider
// than that is broken inside), and the height of those lines.
struct TMeasuredText {
  int Width = 0;
  QString Broken;
  int Height = 0;
};
TMeasuredText MeasureQuestionText(const QString& Text, const QFont& Font);

}  // namespace zendra
