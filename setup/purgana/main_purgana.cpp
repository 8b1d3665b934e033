/*
 * Builds the removal window in its constructor and gives it its wording only when it is shown:
 * showEvent leads to FormShow, which sets the language, the current page and the plan. Options()
 * reads the tick boxes for the rehearsal and for the removal alike, so both work from the same
 * choices; they differ in the actions object handed to the free function RunUninstall. Running and
 * Done are shared by ShowPlan and the member RunUninstall and make both return early during and
 * after a removal. btnDalejClick finishes the removal before it turns the page, so the result is
 * already written when page 2 appears.
 */
#include "setup/purgana/main_purgana.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStringList>
#include <QToolButton>

#include "foundation/code_pages.h"
#include "foundation/product_identity.h"
#include "foundation/wide_text.h"
#include "setup/common/installer_tables.h"
#include "setup/common/installer_texts.h"
#include "setup/davozurovuro/configurator_hosts.h"
#include "setup/davozurovuro/instal_dm.h"
#include "setup/ui/installer_font_qt.h"
#include "setup/ui/question_dialog.h"
#include "setup/ui/setup_window.h"
#include "translator/named.h"

namespace zendra {
namespace {

constexpr int kTopHeight = 53;
constexpr int kStepCount = 2;
const QString kCrLf = QStringLiteral("\r\n");

// A folder list of the removal for an edit: one path a line.
QString ListText(const std::string& lines) {
  // "a\r\nb" becomes "a\nb", so a path does not end in a stray carriage return in the edit.
  return QString::fromStdString(lines).replace(kCrLf, u"\n"_qs);
}

}  // namespace

TfrmMainPurgana::TfrmMainPurgana(setup::TfrmPytanie& Question, const TdmInstal& Data,
                                 QWidget* Parent)
    : QWidget(Parent, setup::SetupWindowFlags()), frmPytanie_(Question), dmInstal_(Data) {
  setObjectName(u"frmMainPurgana"_qs);
  setWindowTitle(u"Purgana"_qs);
  const setup::TSetupWindowFrame frame =
      setup::BuildSetupWindowFrame(*this, &TdmInstal::LeftPicture, "btnDalej", "btnZamknij");
  pnlLeft = frame.pnlLeft;
  Image1 = frame.Image1;
  pnlMain = frame.pnlMain;
  pnlBottom = frame.pnlBottom;
  Bevel1 = frame.Bevel1;
  btnDalej = frame.LeftButton;
  btnZamknij = frame.RightButton;

  const int mainWidth = setup::kSetupWindowWidth - setup::kSetupPictureWidth;
  pnlTop = Named<QFrame>("pnlTop", pnlMain);
  pnlTop->setGeometry(0, 0, mainWidth, kTopHeight);
  // The white Window colour set below is painted only because auto fill is on; without it the
  // parent's background would show through.
  pnlTop->setAutoFillBackground(true);
  QPalette white = pnlTop->palette();
  white.setColor(QPalette::Window, Qt::white);
  pnlTop->setPalette(white);
  lblTytul = Named<QLabel>("lblTytul", pnlTop);
  lblTytul->setTextFormat(Qt::PlainText);
  QFont bold(u"Arial"_qs);
  bold.setPixelSize(12);
  bold.setBold(true);
  lblTytul->setFont(bold);
  lblTytul->setGeometry(16, 8, mainWidth - 24, 16);
  lblKrok = Named<QLabel>("lblKrok", pnlTop);
  lblKrok->setGeometry(24, 28, mainWidth - 32, 16);

  const int stepHeight = setup::kSetupWindowHeight - kTopHeight - setup::kSetupBottomHeight;
  pnlIntro = Named<QFrame>("pnlIntro", pnlMain);
  pnlIntro->setGeometry(0, kTopHeight, mainWidth, stepHeight);
  lblOpcje = Named<QLabel>("lblOpcje", pnlIntro);
  lblOpcje->setGeometry(12, 12, mainWidth - 24, 16);
  chbUsunSU = Named<QCheckBox>("chbUsunSU", pnlIntro);
  chbUsunNotatki = Named<QCheckBox>("chbUsunNotatki", pnlIntro);
  chbUsunPlikiTMP = Named<QCheckBox>("chbUsunPlikiTMP", pnlIntro);
  // The boxes land at y = 34, 56 and 78; the last ends at 98, ten pixels above the plan at 108.
  // Another box needs the plan and the progress label moved down.
  int y = 34;
  for (QCheckBox* box : {chbUsunSU, chbUsunNotatki, chbUsunPlikiTMP}) {
    box->setGeometry(12, y, mainWidth - 24, 20);
    y += 22;
  }
  // Ticked before the toggled signals are connected further down. ShowPlan would otherwise run
  // here, while memPlan is not yet created.
  chbUsunPlikiTMP->setChecked(true);
  // The plan and, once the removal runs, the progress lines take one place.
  memPlan = Named<QPlainTextEdit>("memPlan", pnlIntro);
  memPlan->setReadOnly(true);
  memPlan->setLineWrapMode(QPlainTextEdit::NoWrap);
  memPlan->setGeometry(12, 108, 421, 113);
  lblPostep = Named<QLabel>("lblPostep", pnlIntro);
  lblPostep->setWordWrap(true);
  lblPostep->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblPostep->setGeometry(12, 108, 421, 113);
  lblPostep->hide();
  lblJezyk = Named<QLabel>("lblJezyk", pnlIntro);
  lblJezyk->move(12, 240);
  setup::MakeLanguageButtons(*pnlIntro, btnPolski, "btnPolski", btnAngielski, "btnAngielski",
                             QSize(38, 24));

  pnlKoniec = Named<QFrame>("pnlKoniec", pnlMain);
  pnlKoniec->setGeometry(0, kTopHeight, mainWidth, stepHeight);
  lblKoniec = Named<QLabel>("lblKoniec", pnlKoniec);
  lblKoniec->setWordWrap(true);
  lblKoniec->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblKoniec->setGeometry(8, 8, mainWidth - 16, 57);
  memPliki = Named<QPlainTextEdit>("memPliki", pnlKoniec);
  memPliki->setReadOnly(true);
  // Starts right below the 57 pixel label, at y = 65, and leaves 8 pixels free at the bottom of
  // the page.
  memPliki->setGeometry(8, 8 + 57, mainWidth - 16, stepHeight - 16 - 57);
  memPliki->hide();
  memPliki->setEnabled(false);

  connect(btnDalej, &QPushButton::clicked, this, [this] { btnDalejClick(); });
  connect(btnZamknij, &QPushButton::clicked, this, [this] { btnZamknijClick(); });
  connect(btnPolski, &QToolButton::clicked, this, [this] { btnPolskiClick(); });
  // Both language buttons share one handler, which reads their checked states and so need not know
  // which was clicked.
  connect(btnAngielski, &QToolButton::clicked, this, [this] { btnPolskiClick(); });
  for (QCheckBox* box : {chbUsunSU, chbUsunNotatki, chbUsunPlikiTMP})
    connect(box, &QCheckBox::toggled, this, [this] { ShowPlan(); });
}

TfrmMainPurgana::~TfrmMainPurgana() = default;

void TfrmMainPurgana::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  // Spontaneous show events come from the window system, for example when a minimised window is
  // restored. Skipping them keeps a language chosen by the user from being reset to the stored
  // one.
  if (!Event->spontaneous()) FormShow();
}

void TfrmMainPurgana::FormShow() {
  setup::PlaceLanguageChoice(*lblJezyk, *btnPolski, *btnAngielski, language_,
                             dmInstal_.FlagOf(NativeLang), dmInstal_.FlagOf(ForeignLang));
  SetLanguage(StoredInterfaceLanguage());
  // A move by 0 keeps Step and just applies the page state. On the first showing this hides
  // pnlKoniec, which the constructor leaves unhidden.
  GoToStep(0);
  ShowPlan();
}

// Can be called again at any language change on page 1. Checking the button from code emits
// toggled but not clicked, so it does not lead back into btnPolskiClick.
void TfrmMainPurgana::SetLanguage(TLangIndex Lang) {
  language_ = Lang;
  (Lang == ForeignLang ? btnAngielski : btnPolski)->setChecked(true);
  setup::SetQuestionDialogLanguage(frmPytanie_, Lang);
  for (QWidget* w : std::initializer_list<QWidget*>{this, lblTytul, lblKrok, lblPostep, lblKoniec})
    setup::ApplyInstallerFont(*w, Lang);
  setup::ApplyInstallerFont(*lblJezyk, kLangPolish);
  // One caption serves the window title, the application's display name and the heading. The
  // product title is narrow text, so it is decoded with the same Lang it was fetched for.
  const QString caption =
      setup::FormattedInstallerText(Lang, 241, {AnsiToWideLang(ProductTitles(AppId, Lang), Lang)});
  setWindowTitle(caption);
  QGuiApplication::setApplicationDisplayName(caption);
  lblTytul->setText(caption);
  btnDalej->setText(setup::InstallerText(Lang, 243));
  btnZamknij->setText(setup::InstallerText(Lang, 5));
  lblOpcje->setText(setup::InstallerText(Lang, 246));
  chbUsunSU->setText(setup::InstallerText(Lang, 247));
  chbUsunNotatki->setText(setup::InstallerText(Lang, 248));
  chbUsunPlikiTMP->setText(setup::InstallerText(Lang, 249));
  // Progress and result lines are emptied rather than translated. RunUninstall appends to both
  // labels and so relies on them starting empty.
  lblPostep->clear();
  lblKoniec->clear();
  ShowStepCaption();
}

void TfrmMainPurgana::ShowStepCaption() {
  // The third value is the page's own text: 244 for step 1 and 245 for step 2. Text 243 is the
  // caption of btnDalej.
  lblKrok->setText(setup::FormattedInstallerText(
      language_, 21,
      {std::int64_t{Step}, std::int64_t{kStepCount}, GetInstallerText(language_, 243 + Step)}));
}

// Delta is relative, not a page number. A target outside 1 to 2 is ignored, so GoToStep(1) on step
// 2 changes nothing.
void TfrmMainPurgana::GoToStep(int Delta) {
  if (Step + Delta < 1 || Step + Delta > kStepCount) return;
  Step += Delta;
  ShowStepCaption();
  pnlIntro->setEnabled(Step == 1);
  pnlKoniec->setEnabled(Step == 2);
  pnlIntro->setVisible(Step == 1);
  pnlKoniec->setVisible(Step == 2);
  (Step == 1 ? pnlIntro : pnlKoniec)->raise();
  btnDalej->setEnabled(Step == 1);
  // Text 7 replaces the text 5 that SetLanguage put on the button. The focus moves here because
  // btnDalej has just been disabled.
  if (Step == 2) {
    btnZamknij->setText(setup::InstallerText(language_, 7));
    btnZamknij->setFocus();
  }
}

TUninstallOptions TfrmMainPurgana::Options() const {
  // The values are matched by position, so their order must follow the declaration of
  // TUninstallOptions.
  return {chbUsunSU->isChecked(), chbUsunNotatki->isChecked(), chbUsunPlikiTMP->isChecked()};
}

void TfrmMainPurgana::ShowPlan() {
  if (Running || Done) return;
  TRecordingSetupActions dryRun;
  // The qualifier is needed: inside the class the plain name finds the member RunUninstall, which
  // removes for real.
  zendra::RunUninstall(AppId, Options(), dryRun);
  QStringList lines;
  for (const std::string& line : dryRun.Changes()) lines << QString::fromStdString(line);
  memPlan->setPlainText(lines.join(u'\n'));
}

void TfrmMainPurgana::RunUninstall() {
  if (Running || Done) return;
  Running = true;
  btnDalej->setEnabled(false);
  memPlan->hide();
  lblPostep->show();
  TSetupActions actions;
  const TUninstallResult result = zendra::RunUninstall(AppId, Options(), actions, [this](int id) {
    lblPostep->setText(lblPostep->text() + setup::InstallerText(language_, id) + kCrLf);
    // The removal runs in the window's own thread, so the label is repainted only if events are
    // handled here. User input is held back, so no click or tick is acted on halfway through.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  });
  AllUsers = result.AllUsers;
  QString text = lblKoniec->text();
  // Three outcomes: leftovers give texts 257 and 258 and the list; no leftovers with a usable
  // folder give 256; no leftovers and an unusable folder give 257 and 259, with the list still
  // hidden.
  if (!result.Leftovers.empty()) {
    text += setup::InstallerText(language_, 257) + kCrLf + kCrLf +
            setup::InstallerText(language_, 258) + kCrLf;
    memPliki->show();
    memPliki->setEnabled(true);
    memPliki->setPlainText(ListText(result.Leftovers));
  } else if (result.FolderUsable) {
    text += setup::InstallerText(language_, 256) + kCrLf + kCrLf;
  } else {
    text += setup::InstallerText(language_, 257) + kCrLf + kCrLf +
            setup::InstallerText(language_, 259) + kCrLf;
  }
  lblKoniec->setText(text);
  Running = false;
  // Stays set for the life of the window, so one window carries out at most one removal.
  Done = true;
}

void TfrmMainPurgana::btnDalejClick() {
  if (Step != 1) return;
  RunUninstall();
  GoToStep(1);
}

void TfrmMainPurgana::btnZamknijClick() {
  // On step 2 the test stops at its first half, so the window closes without asking; before that
  // it closes only on a yes.
  if (Step == 2 || setup::AskQuestion(frmPytanie_, this, setup::InstallerText(language_, 42), 1) ==
                       setup::kAskYes)
    close();
}

void TfrmMainPurgana::btnPolskiClick() {
  if (btnPolski->isChecked()) {
    SetLanguage(NativeLang);
  } else if (btnAngielski->isChecked()) {
    SetLanguage(ForeignLang);
  }
}

}  // namespace zendra
