/*
 * Runs the spelling check's dialog. Showing it clears the controls and starts a worker thread over
 * an editor; the thread calls back into ShowWord for an unknown word and into SuggestionsWaiting
 * as look-ups succeed. The buttons answer through Act, which hands the kind of answer and the
 * edit's text to the thread. While a run is live the dialog is closed by ThreadEnded, so closing
 * it first means asking the thread to stop.
 */
#include "translator/spelling_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "configuration/settings.h"
#include "configuration/ui/editor_fonts.h"
#include "configuration/ui/key_map_typing.h"
#include "configuration/ui/ui_text.h"
#include "foundation/code_pages.h"
#include "foundation/product_identity.h"
#include "translator/add_word_dialog.h"
#include "translator/main_form.h"
#include "translator/named.h"
#include "translator/spelling_options_dialog.h"

namespace zendra {

QPointer<TfrmPisownia2> frmPisownia2;

namespace {

constexpr int kCaption = 409;
constexpr int kNoSuggestions = 137;
constexpr int kFinished = 1019;
constexpr int kFontParts = 1 | 2 | 4 | 8;

// Member pointers let one constant table serve whatever instance applies it. A new button needs a
// row here, or it gets no caption.
struct TButtonText {
  QPushButton* TfrmPisownia2::*Button;
  int Text;
};
constexpr TButtonText kButtonTexts[] = {
    {&TfrmPisownia2::btnIgnoruj, 1012}, {&TfrmPisownia2::btnIgnorujAll, 1013},
    {&TfrmPisownia2::btnZmien, 1014},   {&TfrmPisownia2::btnZmienAll, 1015},
    {&TfrmPisownia2::btnDodaj, 26},     {&TfrmPisownia2::btnOpcje, 1016},
    {&TfrmPisownia2::btnZamknij, 25},
};

}  // namespace

TfrmPisownia2::TfrmPisownia2(QWidget* Parent) : QDialog(Parent) {
  setObjectName(QStringLiteral("frmPisownia2"));
  auto* grid = new QGridLayout(this);
  lblSlowo = Named<QLabel>("lblSlowo", this);
  edtZmien = Named<QLineEdit>("edtZmien", this);
  lsbZmien = Named<QListWidget>("lsbZmien", this);
  grid->addWidget(lblSlowo, 0, 0);
  grid->addWidget(edtZmien, 1, 0);
  // The list takes rows 2 to 7, so the left column is 8 rows high, the same as the span given to
  // the button column.
  grid->addWidget(lsbZmien, 2, 0, 6, 1);
  auto* buttons = new QVBoxLayout;
  grid->addLayout(buttons, 0, 1, 8, 1);
  btnIgnoruj = NamedIn<QPushButton>("btnIgnoruj", this, buttons);
  btnIgnorujAll = NamedIn<QPushButton>("btnIgnorujAll", this, buttons);
  btnZmien = NamedIn<QPushButton>("btnZmien", this, buttons);
  btnZmienAll = NamedIn<QPushButton>("btnZmienAll", this, buttons);
  btnDodaj = NamedIn<QPushButton>("btnDodaj", this, buttons);
  btnOpcje = NamedIn<QPushButton>("btnOpcje", this, buttons);
  buttons->addStretch();
  btnZamknij = NamedIn<QPushButton>("btnZamknij", this, buttons);
  // In a QDialog push buttons are auto-default, and Enter in the edit would press one of them and
  // answer the word by accident.
  for (QPushButton* b : {btnIgnoruj, btnIgnorujAll, btnZmien, btnZmienAll, btnDodaj, btnOpcje,
                         btnZamknij})
    b->setAutoDefault(false);
  // The edit starts empty and sends no textChanged for that, so the state edtZmienChange would
  // give is set by hand.
  btnZmien->setEnabled(false);
  btnZmienAll->setEnabled(false);
  resize(420, 260);

  connect(lsbZmien, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) { lsbZmienClick(i); });
  connect(lsbZmien, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* i) { lsbZmienDblClick(i); });
  connect(edtZmien, &QLineEdit::textChanged, this, [this] { edtZmienChange(); });
  connect(btnIgnoruj, &QPushButton::clicked, this, [this] { btnIgnorujClick(); });
  connect(btnIgnorujAll, &QPushButton::clicked, this, [this] { btnIgnorujAllClick(); });
  connect(btnZmien, &QPushButton::clicked, this, [this] { btnZmienClick(); });
  connect(btnZmienAll, &QPushButton::clicked, this, [this] { btnZmienAllClick(); });
  connect(btnDodaj, &QPushButton::clicked, this, [this] { btnDodajClick(); });
  connect(btnOpcje, &QPushButton::clicked, this, [this] { btnOpcjeClick(); });
  connect(btnZamknij, &QPushButton::clicked, this, [this] { btnZamknijClick(); });
  // Comes last because it sets the caption of each button and so needs them all made.
  FormCreate();
}

// The interface handler captures this, so it is removed before the object goes. Freeing the thread
// stops it and waits for its end while the widgets used by its synchronous steps still exist.
TfrmPisownia2::~TfrmPisownia2() {
  Settings().InterfaceHandlers.Remove(interfaceHandler_);
  thread_.reset();
}

void TfrmPisownia2::FormCreate() {
  InstallKeyMapHandlers(edtZmien, TKeyMapEdit::Edit);
  interfaceHandler_ = Settings().AddInterfaceHandler([this] { ApplyInterfaceTexts(); });
  ApplyInterfaceTexts();
}

void TfrmPisownia2::ApplyInterfaceTexts() {
  SetControlFont(this, Settings().CzcionkaInterfejsu);
  setWindowTitle(UiText(kCaption));
  for (const TButtonText& row : kButtonTexts) (this->*row.Button)->setText(UiText(row.Text));
}

// Runs at each show and not once at creation, so a SourceLang changed between two shows is
// followed.
void TfrmPisownia2::ApplyLanguageFonts() {
  const TFont& font = Settings().CzcionkaInterfejsu;
  for (QWidget* w : std::initializer_list<QWidget*>{lblSlowo, edtZmien, lsbZmien})
    ApplyEditFont(w, font, SourceLang, kFontParts);
}

void TfrmPisownia2::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  FormShow();
}

// Starts a run. An Editor set by the caller wins over the main window's pane; with neither, the
// dialog stays empty and no thread is made. Clearing an edit that held text also disables the
// change buttons through edtZmienChange.
void TfrmPisownia2::FormShow() {
  ApplyLanguageFonts();
  lblSlowo->clear();
  edtZmien->clear();
  lsbZmien->clear();
  QTextEdit* editor = Editor != nullptr ? Editor : (frmMain ? frmMain->redTop : nullptr);
  if (editor == nullptr) return;
  // A run ended before this show was freed by its posted deletion, or is
  // freed now.
  thread_.reset();
  // Marks the run so that a deletion posted by an earlier one spares the new thread: run 3 ends
  // and posts ended = 3, a new show makes run_ 4, and the late call finds 4 != 3 and does nothing.
  ++run_;
  // Matches no suggestion, because each thread numbers its words from 1.
  wordNumber_ = 0;
  thread_ = std::make_unique<TSprawdzPisownieThread>(*this, editor);
  // Set before Resume, so that even a run that ends at once is reported.
  thread_->SetOnTerminate([this](TBaseThread&) { ThreadEnded(); });
  thread_->Resume();
}

// Reports the end, posts the thread's deletion and closes. The result is Accepted after "Zamknij"
// too, so a caller can't tell from it whether the whole text was checked.
void TfrmPisownia2::ThreadEnded() {
  AskUiText(kFinished, kAskOk);
  // The end handler runs inside the thread's last call; it is freed after,
  // unless a new run has begun (its thread may reuse the address).
  QTimer::singleShot(0, this, [this, ended = run_] {
    if (run_ == ended) thread_.reset();
  });
  done(QDialog::Accepted);
}

void TfrmPisownia2::ShowWord(const std::string& Word, int Number) {
  // Kept so that SuggestionsWaiting can tell this word's suggestions from late ones.
  wordNumber_ = Number;
  const QString word = QString::fromStdU16String(InternalToWide(Word, SourceLang));
  lblSlowo->setText(word);
  // The word is also the starting text for a correction; setting it enables the change buttons
  // through edtZmienChange.
  edtZmien->setText(word);
  lsbZmien->clear();
  if (OnWordShown) QTimer::singleShot(0, this, [this] {
      if (OnWordShown) OnWordShown();
    });
}

void TfrmPisownia2::SuggestionsWaiting() {
  // A queued call can arrive after the thread was freed.
  if (!thread_) return;
  // Takes all that is queued, so later calls may find nothing. With word 6 shown, a pair numbered
  // 5 is dropped.
  for (auto& [number, text] : thread_->TakeSuggestions()) {
    if (number != wordNumber_) continue;
    lsbZmien->addItem(text.empty() ? UiText(kNoSuggestions)
                                   : QString::fromStdU16String(InternalToWide(text, SourceLang)));
  }
}

void TfrmPisownia2::lsbZmienClick(QListWidgetItem* Item) {
  // A line starting with '(' counts as a note, not a suggestion. The kNoSuggestions text must
  // start with it to be passed over here.
  if (Item == nullptr || Item->text().startsWith(u'(')) return;
  edtZmien->setText(Item->text());
}

void TfrmPisownia2::lsbZmienDblClick(QListWidgetItem* Item) {
  if (Item == nullptr || Item->text().startsWith(u'(')) return;
  // Act sends the edit's text, so the suggestion has to be there first.
  edtZmien->setText(Item->text());
  Act(TSprawdzPisownieThread::kChange);
}

// Keeps the two change buttons from sending an empty replacement, which the thread would carry out
// by deleting the word.
void TfrmPisownia2::edtZmienChange() {
  const bool any = !edtZmien->text().isEmpty();
  btnZmien->setEnabled(any);
  btnZmienAll->setEnabled(any);
}

// The edit's text goes along with each kind, but the thread uses it only for the two changes.
void TfrmPisownia2::Act(int Kind) {
  if (thread_) thread_->UserActionW(Kind, edtZmien->text().toStdU16String());
}

void TfrmPisownia2::btnIgnorujClick() { Act(TSprawdzPisownieThread::kIgnore); }
void TfrmPisownia2::btnIgnorujAllClick() { Act(TSprawdzPisownieThread::kIgnoreAll); }
void TfrmPisownia2::btnZmienClick() { Act(TSprawdzPisownieThread::kChange); }
void TfrmPisownia2::btnZmienAllClick() { Act(TSprawdzPisownieThread::kChangeAll); }
void TfrmPisownia2::btnZamknijClick() { Act(TSprawdzPisownieThread::kClose); }

void TfrmPisownia2::btnDodajClick() {
  // Adds the word asked about, not the edited text. On a negative result the question stays open.
  if (frmDodajDoSU && frmDodajDoSU->AddWord(lblSlowo->text().toStdU16String()) >= 0)
    Act(TSprawdzPisownieThread::kIgnore);
}

void TfrmPisownia2::btnOpcjeClick() {
  // thread_ is tested after exec, whose event loop can run the posted deletion.
  if (frmPisowniaOpcje && frmPisowniaOpcje->exec() == QDialog::Accepted && thread_)
    thread_->RenewSettings();
}

// A live run is only asked to stop, and ThreadEnded closes the dialog later. With no thread, or
// one that has ended, nothing else would close it, so the base class does.
void TfrmPisownia2::reject() {
  if (thread_ && !thread_->Ended()) {
    btnZamknijClick();
    return;
  }
  QDialog::reject();
}

}  // namespace zendra
