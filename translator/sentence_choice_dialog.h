// TfrmTlumaczZdanie: the choice among the interpretations of an utterance
// (modes 8-12). The job fills it (TTranslatorThread::ShowSentenceChoice) and
// sleeps until a variant is chosen or the dialog is ended.
#pragma once

#include <QDialog>
#include <cstdint>
#include <string>

#include "foundation/lang_types.h"

class QListWidget;
class QToolButton;

namespace zendra {

class TTranslatorThread;

class TfrmTlumaczZdanie : public QDialog {
 public:
  explicit TfrmTlumaczZdanie(QWidget* Owner);
  ~TfrmTlumaczZdanie() override;

  // A variant's engine text in Lang at the end of the list.
  void AddVariant(const std::string& Text, TLangIndex Lang);

  void FormShow();
  void btnWybierzClick();
  void btnKoniecClick();
  void lsbZdaniaClick();
  void lsbZdaniaDblClick();
  // Point: in the list's viewport.
  void lsbZdaniaMouseMove(QPoint Point);
  void ApplyFonts();
  void ApplyInterfaceTexts();

  QListWidget* lsbZdania;
  QToolButton* btnWybierz;
  QToolButton* btnKoniec;
  // The job the dialog answers; null when none waits.
  TTranslatorThread* Thread = nullptr;

 protected:
  void showEvent(QShowEvent* Event) override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  std::uint64_t loadedHandler_ = 0;
  std::uint64_t interfaceHandler_ = 0;
};

}  // namespace zendra
