/*
 * Builds the modeless find and replace dialogs on one shared base that makes the search edit, the
 * options and the find and cancel buttons. Each derived constructor lays those controls out,
 * connects its own buttons and then calls FinishCreate, which applies texts, fonts and button
 * states. A press goes through the virtual Fire to the installed callback, after the busy state
 * has been set where the work needs it. Typing and SetBusy both end in EnableButtons, so the work
 * buttons follow the busy flag and the search text together.
 */
#include "translator/find_replace_dialogs.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "configuration/settings.h"
#include "configuration/ui/editor_fonts.h"
#include "configuration/ui/ui_text.h"
#include "translator/named.h"
#include "translator/window_fonts.h"

namespace zendra {

// A QPointer turns null by itself when its dialog is destroyed, so test these two before use.
QPointer<TfrmZnajdz> frmZnajdz;
QPointer<TfrmZamien> frmZamien;

namespace {

constexpr int kFindCaption = 160;
constexpr int kReplaceCaption = 161;
constexpr int kFindLabel = 2003;
constexpr int kReplaceLabel = 2004;
constexpr int kWholeWords = 2005;
constexpr int kMatchCase = 2006;
constexpr int kFindNextButton = 2007;
constexpr int kReplaceAllButton = 2009;
constexpr int kCancelButton = 23;

// Client sizes of the two dialogs; the layout may only grow them.
constexpr QSize kFindSize(433, 88);
constexpr QSize kReplaceSize(401, 138);

}  // namespace

// Makes the shared controls but no layout, which each derived dialog supplies. Texts and button
// states wait for FinishCreate, because a virtual call made here would not reach the derived
// overrides.
TSearchDialog::TSearchDialog(const char* Name, int CaptionText)
    : QDialog(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint),
      captionText_(CaptionText) {
  setObjectName(QString::fromLatin1(Name));
  setModal(false);
  lblZnajdz = Named<QLabel>("lblZnajdz", this);
  edtZnajdz = Named<QLineEdit>("edtZnajdz", this);
  lblZnajdz->setBuddy(edtZnajdz);
  chbTylkoCaleWyrazy = Named<QCheckBox>("chbTylkoCaleWyrazy", this);
  chbUwzgledniajWielkoscLiter = Named<QCheckBox>("chbUwzgledniajWielkoscLiter", this);
  btnZnajdzNastepny = Named<QPushButton>("btnZnajdzNastepny", this);
  btnZnajdzNastepny->setDefault(true);
  btnAnuluj = Named<QPushButton>("btnAnuluj", this);
  connect(edtZnajdz, &QLineEdit::textChanged, this, [this] { edtZnajdzChange(); });
  connect(btnAnuluj, &QPushButton::clicked, this, [this] { btnAnulujClick(); });
}

TSearchDialog::~TSearchDialog() {
  // The handler captures this, so it must be taken out before the object is gone. Zero means
  // FinishCreate has not registered one.
  if (interfaceHandler_ != 0) Settings().InterfaceHandlers.Remove(interfaceHandler_);
}

// Must be called from the derived constructor after its controls exist: the two virtual calls
// below then run the derived versions, which use controls such as btnZamien.
void TSearchDialog::FinishCreate() {
  interfaceHandler_ = Settings().AddInterfaceHandler([this] { ApplyInterfaceTexts(); });
  // The texts give the edits the font of the source side.
  ApplyInterfaceTexts();
  EnableButtons();
}

void TSearchDialog::SetSide(int Side) {
  side_ = Side;
  const TLangIndex lang = Settings().LanguageOfSide(Side);
  // The exchange returns the old flag, so install is true on the first call and false afterwards.
  // That first call comes from FinishCreate through ApplyInterfaceTexts, so both edits must
  // already exist by then.
  const bool install = !std::exchange(keyMapsInstalled_, true);
  PrepareLanguageEdit(edtZnajdz, lang, install);
  // The base has no member for the replacement edit and finds it by object name. In the find
  // dialog the search gives null and the step is skipped.
  if (auto* replace = findChild<QLineEdit*>(QStringLiteral("edtZamien")))
    PrepareLanguageEdit(replace, lang, install);
}

void TSearchDialog::SetBusy(bool Value) {
  Busy = Value;
  EnableButtons();
}

void TSearchDialog::EnableButtons() {
  btnZnajdzNastepny->setEnabled(!Busy && !edtZnajdz->text().isEmpty());
}

void TSearchDialog::edtZnajdzChange() { EnableButtons(); }

void TSearchDialog::btnAnulujClick() {
  if (Busy) {
    // Busy is left set here and the dialog stays open; SetBusy(false) or FormClose clears the
    // flag.
    Fire(kFindStop);
  } else {
    close();
  }
}

void TSearchDialog::reject() { btnAnulujClick(); }

void TSearchDialog::FormClose() {
  // Busy is cleared before the callback runs, so OnClose sees an idle dialog. The call is virtual,
  // so in the replace dialog it also puts the progress bar back.
  SetBusy(false);
  if (OnClose) OnClose();
}

// QDialog's own close would reject, which here is the cancel button again.
void TSearchDialog::closeEvent(QCloseEvent* Event) {
  FormClose();
  Event->accept();
}

bool TSearchDialog::event(QEvent* Event) {
  // Selecting the whole search text on activation lets typing replace the previous search at once.
  // The event still goes on to QDialog.
  if (Event->type() == QEvent::WindowActivate) TntFormActivate();
  return QDialog::event(Event);
}

void TSearchDialog::TntFormActivate() { edtZnajdz->selectAll(); }

// Runs at creation and again on each call of the registered interface handler. The dialog's font
// is set first and SetSide comes last, so the edits end with the font of their side.
void TSearchDialog::ApplyInterfaceTexts() {
  SetControlFont(this, Settings().CzcionkaInterfejsu);
  setWindowTitle(UiText(captionText_));
  lblZnajdz->setText(UiText(kFindLabel));
  chbTylkoCaleWyrazy->setText(UiText(kWholeWords));
  chbUwzgledniajWielkoscLiter->setText(UiText(kMatchCase));
  btnZnajdzNastepny->setText(UiText(kFindNextButton));
  btnAnuluj->setText(UiText(kCancelButton));
  // The edits keep the side's character set.
  SetSide(side_);
}

// --- Find ---

TfrmZnajdz::TfrmZnajdz() : TSearchDialog("frmZnajdz", kFindCaption) {
  auto* grid = new QGridLayout(this);
  grid->addWidget(lblZnajdz, 0, 0);
  grid->addWidget(edtZnajdz, 0, 1);
  grid->addWidget(chbTylkoCaleWyrazy, 1, 0, 1, 2);
  grid->addWidget(chbUwzgledniajWielkoscLiter, 2, 0, 1, 2);
  grid->addWidget(btnZnajdzNastepny, 0, 2);
  grid->addWidget(btnAnuluj, 1, 2);
  grid->setColumnStretch(1, 1);
  connect(btnZnajdzNastepny, &QPushButton::clicked, this, [this] { btnZnajdzNastepnyClick(); });
  FinishCreate();
  // Measured after FinishCreate because the size hint depends on the texts and the font. The
  // larger value is taken in each direction: a hint of 450 by 80 gives 450 by 88.
  setFixedSize(sizeHint().expandedTo(kFindSize));
}

void TfrmZnajdz::Fire(int Kind) {
  if (OnFind) OnFind(*this, Kind);
}

void TfrmZnajdz::btnZnajdzNastepnyClick() {
  // Busy must be set before the callback is called. A search that finishes inside the callback
  // calls SetBusy(false) there, and setting the flag afterwards would leave the dialog busy.
  SetBusy(true);
  Fire(kFindNext);
}

// --- Replace ---

TfrmZamien::TfrmZamien() : TSearchDialog("frmZamien", kReplaceCaption) {
  lblZamien = Named<QLabel>("lblZamien", this);
  edtZamien = Named<QLineEdit>("edtZamien", this);
  lblZamien->setBuddy(edtZamien);
  btnZamien = Named<QPushButton>("btnZamien", this);
  btnZamienWszystko = Named<QPushButton>("btnZamienWszystko", this);
  prbPostep = Named<QProgressBar>("prbPostep", this);
  prbPostep->setTextVisible(false);
  prbPostep->setMaximumHeight(12);
  prbPostep->setRange(0, 100);
  prbPostep->setValue(0);

  auto* column = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  grid->addWidget(lblZnajdz, 0, 0);
  grid->addWidget(edtZnajdz, 0, 1);
  grid->addWidget(lblZamien, 1, 0);
  grid->addWidget(edtZamien, 1, 1);
  grid->addWidget(chbTylkoCaleWyrazy, 2, 0, 1, 2);
  grid->addWidget(chbUwzgledniajWielkoscLiter, 3, 0, 1, 2);
  grid->addWidget(btnZnajdzNastepny, 0, 2);
  grid->addWidget(btnZamien, 1, 2);
  grid->addWidget(btnZamienWszystko, 2, 2);
  grid->addWidget(btnAnuluj, 3, 2);
  grid->setColumnStretch(1, 1);
  column->addLayout(grid);
  column->addWidget(prbPostep);

  connect(btnZnajdzNastepny, &QPushButton::clicked, this, [this] { btnZnajdzNastepnyClick(); });
  connect(btnZamien, &QPushButton::clicked, this, [this] { btnZamienClick(); });
  connect(btnZamienWszystko, &QPushButton::clicked, this, [this] { btnZamienWszystkoClick(); });
  FinishCreate();
  setFixedSize(sizeHint().expandedTo(kReplaceSize));
}

void TfrmZamien::Fire(int Kind) {
  if (OnReplace) OnReplace(*this, Kind);
}

// Replaces the base version instead of calling it. Ending the work puts the bar back to its
// minimum, which need not be 0, while starting leaves the bar as it is.
void TfrmZamien::SetBusy(bool Value) {
  Busy = Value;
  if (!Value) prbPostep->setValue(prbPostep->minimum());
  EnableButtons();
}

void TfrmZamien::EnableButtons() {
  // Only the search text is tested, so the replacement may be empty.
  const bool enabled = !Busy && !edtZnajdz->text().isEmpty();
  for (QPushButton* button : {btnZnajdzNastepny, btnZamien, btnZamienWszystko})
    button->setEnabled(enabled);
}

void TfrmZamien::ApplyInterfaceTexts() {
  // The base call handles the shared controls and, through SetSide, the fonts of both edits; what
  // remains is the label and buttons that only this dialog has.
  TSearchDialog::ApplyInterfaceTexts();
  lblZamien->setText(UiText(kReplaceLabel));
  // The window title's text serves as the button's label too.
  btnZamien->setText(UiText(kReplaceCaption));
  btnZamienWszystko->setText(UiText(kReplaceAllButton));
}

void TfrmZamien::SetProgressMin(int Value) { prbPostep->setMinimum(Value); }

void TfrmZamien::SetProgressMax(int Value) { prbPostep->setMaximum(Value); }

int TfrmZamien::GetProgressMax() const { return prbPostep->maximum(); }

void TfrmZamien::SetProgressPosition(int Value) {
  // QProgressBar ignores a value outside its range, so without the clamp the bar would stay where
  // it was. With a range of 0 to 100, a value of 120 shows as 100.
  prbPostep->setValue(std::clamp(Value, prbPostep->minimum(), prbPostep->maximum()));
}

// A plain find does not make the dialog busy.
void TfrmZamien::btnZnajdzNastepnyClick() { Fire(kFindNext); }

void TfrmZamien::btnZamienClick() {
  // As in the find dialog, busy comes before the callback, so that work done at once can clear it
  // again.
  SetBusy(true);
  Fire(kReplaceOne);
}

void TfrmZamien::btnZamienWszystkoClick() {
  SetBusy(true);
  Fire(kReplaceAll);
}

}  // namespace zendra
