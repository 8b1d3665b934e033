/*
 * Puts two buttons in front of the user while a job waits. ShowFor stores the job and shows the
 * window; continuing closes it, whereas stopping only tells the job and leaves the hiding to
 * HideForEnd. Thread is a bare pointer that stays set after continuing, so HideForEnd has to run
 * before the job is destroyed.
 */
#include "translator/sentence_pause_dialog.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextEdit>

#include "configuration/settings.h"
#include "configuration/ui/editor_fonts.h"
#include "configuration/ui/ui_text.h"
#include "translator/named.h"
#include "translator/translation_thread.h"

namespace zendra {

namespace {
constexpr int kCaption = 406;
constexpr int kContinue = 29;
constexpr int kEnd = 30;
}  // namespace

TfrmPoZdaniu::TfrmPoZdaniu(QWidget* Owner, QTextEdit* Top, QTextEdit* Bottom)
    : QDialog(Owner, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                         Qt::WindowTitleHint),
      top_(Top),
      bottom_(Bottom) {
  setObjectName(QStringLiteral("frmPoZdaniu"));
  auto* row = new QHBoxLayout(this);
  btnKontynuuj = Named<QPushButton>("btnKontynuuj", this);
  btnPrzerwij = Named<QPushButton>("btnPrzerwij", this);
  row->addWidget(btnKontynuuj);
  row->addWidget(btnPrzerwij);
  resize(178, 41);
  connect(btnKontynuuj, &QPushButton::clicked, this, [this] { btnKontynuujClick(); });
  connect(btnPrzerwij, &QPushButton::clicked, this, [this] { btnPrzerwijClick(); });
  // FormCreate.
  interfaceHandler_ = Settings().AddInterfaceHandler([this] { ApplyInterfaceTexts(); });
  ApplyInterfaceTexts();
}

TfrmPoZdaniu::~TfrmPoZdaniu() { Settings().InterfaceHandlers.Remove(interfaceHandler_); }

void TfrmPoZdaniu::ShowFor(TTranslatorThread& Job) {
  Thread = &Job;
  btnKontynuuj->setEnabled(true);
  // Centres the dialog over its parent: at 178 by 41 its own centre is (88, 20), so a parent
  // centred on (500, 400) puts the corner at (412, 380).
  if (parentWidget() != nullptr)
    move(parentWidget()->geometry().center() - rect().center());
  show();
  raise();
}

void TfrmPoZdaniu::HideForEnd() {
  Thread = nullptr;
  hide();
}

void TfrmPoZdaniu::ApplyInterfaceTexts() {
  SetControlFont(this, Settings().CzcionkaInterfejsu);
  setWindowTitle(UiText(kCaption));
  btnKontynuuj->setText(UiText(kContinue));
  btnPrzerwij->setText(UiText(kEnd));
}

void TfrmPoZdaniu::btnKontynuujClick() {
  // The panes are locked before the job is woken, so it does not resume while the user can still
  // type.
  top_->setReadOnly(true);
  bottom_->setReadOnly(true);
  // Stays disabled until the next ShowFor, so one pause is continued by one click.
  btnKontynuuj->setEnabled(false);
  if (Thread != nullptr) Thread->Continue();
  close();
}

void TfrmPoZdaniu::btnPrzerwijClick() {
  // The end handler hides the dialog.
  if (Thread != nullptr) Thread->Stop();
}

}  // namespace zendra
