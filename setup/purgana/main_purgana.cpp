#include "setup/purgana/main_purgana.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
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
#include "translator/named.h"

namespace zendra {
namespace {

constexpr int kClientWidth = 633;
constexpr int kClientHeight = 353;
constexpr int kLeftWidth = 137;
constexpr int kBottomHeight = 37;
constexpr int kTopHeight = 53;
constexpr int kStepCount = 2;
const QString kCrLf = QStringLiteral("\r\n");

QString Formatted(TLangIndex lang, int id, const std::vector<TFormatArg>& args) {
  return QString::fromStdU16String(FormatWideLang(GetInstallerText(lang, id), args, lang));
}

// A folder list of the removal for an edit: one path a line.
QString ListText(const std::string& lines) {
  return QString::fromStdString(lines).replace(kCrLf, u"\n"_qs);
}

}  // namespace

TfrmMainPurgana::TfrmMainPurgana(setup::TfrmPytanie& Question, const TdmInstal& Data,
                                 QWidget* Parent)
    : QWidget(Parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      frmPytanie_(Question),
      dmInstal_(Data) {
  setObjectName(u"frmMainPurgana"_qs);
  setWindowTitle(u"Purgana"_qs);
  QFont f(u"Arial"_qs);
  f.setPixelSize(11);
  setFont(f);
  setFixedSize(kClientWidth, kClientHeight);

  pnlLeft = Named<QFrame>("pnlLeft", this);
  pnlLeft->setFrameStyle(QFrame::Panel | QFrame::Raised);
  pnlLeft->setGeometry(0, 0, kLeftWidth, kClientHeight);
  Image1 = Named<QLabel>("Image1", pnlLeft);
  Image1->setScaledContents(true);
  Image1->setGeometry(2, 2, kLeftWidth - 4, kClientHeight - 4);
  Image1->setPixmap(TdmInstal::LeftPicture(kLeftWidth - 4, kClientHeight - 4));

  pnlMain = Named<QFrame>("pnlMain", this);
  const int mainWidth = kClientWidth - kLeftWidth;
  pnlMain->setGeometry(kLeftWidth, 0, mainWidth, kClientHeight);

  pnlTop = Named<QFrame>("pnlTop", pnlMain);
  pnlTop->setGeometry(0, 0, mainWidth, kTopHeight);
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

  const int stepHeight = kClientHeight - kTopHeight - kBottomHeight;
  pnlIntro = Named<QFrame>("pnlIntro", pnlMain);
  pnlIntro->setGeometry(0, kTopHeight, mainWidth, stepHeight);
  lblOpcje = Named<QLabel>("lblOpcje", pnlIntro);
  lblOpcje->setGeometry(12, 12, mainWidth - 24, 16);
  chbUsunSU = Named<QCheckBox>("chbUsunSU", pnlIntro);
  chbUsunNotatki = Named<QCheckBox>("chbUsunNotatki", pnlIntro);
  chbUsunPlikiTMP = Named<QCheckBox>("chbUsunPlikiTMP", pnlIntro);
  int y = 34;
  for (QCheckBox* box : {chbUsunSU, chbUsunNotatki, chbUsunPlikiTMP}) {
    box->setGeometry(12, y, mainWidth - 24, 20);
    y += 22;
  }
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
  auto* group = new QButtonGroup(this);
  group->setExclusive(true);
  for (auto* b : {&btnPolski, &btnAngielski}) {
    *b = Named<QToolButton>(b == &btnPolski ? "btnPolski" : "btnAngielski", pnlIntro);
    (*b)->setCheckable(true);
    (*b)->setAutoRaise(true);
    (*b)->setIconSize(QSize(32, 18));
    (*b)->resize(38, 24);
    group->addButton(*b);
  }
  btnPolski->setChecked(true);

  pnlKoniec = Named<QFrame>("pnlKoniec", pnlMain);
  pnlKoniec->setGeometry(0, kTopHeight, mainWidth, stepHeight);
  lblKoniec = Named<QLabel>("lblKoniec", pnlKoniec);
  lblKoniec->setWordWrap(true);
  lblKoniec->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblKoniec->setGeometry(8, 8, mainWidth - 16, 57);
  memPliki = Named<QPlainTextEdit>("memPliki", pnlKoniec);
  memPliki->setReadOnly(true);
  memPliki->setGeometry(8, 8 + 57, mainWidth - 16, stepHeight - 16 - 57);
  memPliki->hide();
  memPliki->setEnabled(false);

  pnlBottom = Named<QFrame>("pnlBottom", pnlMain);
  pnlBottom->setGeometry(0, kClientHeight - kBottomHeight, mainWidth, kBottomHeight);
  Bevel1 = Named<QFrame>("Bevel1", pnlBottom);
  Bevel1->setFrameStyle(QFrame::HLine | QFrame::Sunken);
  Bevel1->setGeometry(3, 0, mainWidth - 6, 2);
  btnDalej = Named<QPushButton>("btnDalej", pnlBottom);
  btnDalej->setGeometry(8, 8, 100, 25);
  btnDalej->setDefault(true);
  btnZamknij = Named<QPushButton>("btnZamknij", pnlBottom);
  btnZamknij->setGeometry(mainWidth - 8 - 100, 8, 100, 25);

  connect(btnDalej, &QPushButton::clicked, this, [this] { btnDalejClick(); });
  connect(btnZamknij, &QPushButton::clicked, this, [this] { btnZamknijClick(); });
  connect(btnPolski, &QToolButton::clicked, this, [this] { btnPolskiClick(); });
  connect(btnAngielski, &QToolButton::clicked, this, [this] { btnPolskiClick(); });
  for (QCheckBox* box : {chbUsunSU, chbUsunNotatki, chbUsunPlikiTMP})
    connect(box, &QCheckBox::toggled, this, [this] { ShowPlan(); });

  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect r = screen->availableGeometry();
    move(r.left() + (r.width() - kClientWidth) / 2, r.top() + (r.height() - kClientHeight) / 2);
  }
}

TfrmMainPurgana::~TfrmMainPurgana() = default;

void TfrmMainPurgana::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  if (!Event->spontaneous()) FormShow();
}

void TfrmMainPurgana::FormShow() {
  btnPolski->setIcon(QIcon(dmInstal_.FlagOf(NativeLang)));
  btnAngielski->setIcon(QIcon(dmInstal_.FlagOf(ForeignLang)));
  lblJezyk->setText(Formatted(
      language_, 9, {GetInstallerText(NativeLang, 10), GetInstallerText(ForeignLang, 10)}));
  lblJezyk->adjustSize();
  btnPolski->move(lblJezyk->x() + lblJezyk->width() + 4,
                  lblJezyk->y() + (lblJezyk->height() - btnPolski->height()) / 2);
  btnAngielski->move(btnPolski->x() + btnPolski->width(), btnPolski->y());
  SetLanguage(StoredInterfaceLanguage());
  GoToStep(0);
  ShowPlan();
}

void TfrmMainPurgana::SetLanguage(TLangIndex Lang) {
  language_ = Lang;
  (Lang == ForeignLang ? btnAngielski : btnPolski)->setChecked(true);
  setup::SetQuestionDialogLanguage(frmPytanie_, Lang);
  for (QWidget* w : std::initializer_list<QWidget*>{this, lblTytul, lblKrok, lblPostep, lblKoniec})
    setup::ApplyInstallerFont(*w, Lang);
  setup::ApplyInstallerFont(*lblJezyk, kLangPolish);
  const QString caption = Formatted(Lang, 241, {AnsiToWideLang(ProductTitles(AppId, Lang), Lang)});
  setWindowTitle(caption);
  QGuiApplication::setApplicationDisplayName(caption);
  lblTytul->setText(caption);
  btnDalej->setText(setup::InstallerText(Lang, 243));
  btnZamknij->setText(setup::InstallerText(Lang, 5));
  lblOpcje->setText(setup::InstallerText(Lang, 246));
  chbUsunSU->setText(setup::InstallerText(Lang, 247));
  chbUsunNotatki->setText(setup::InstallerText(Lang, 248));
  chbUsunPlikiTMP->setText(setup::InstallerText(Lang, 249));
  lblPostep->clear();
  lblKoniec->clear();
  ShowStepCaption();
}

void TfrmMainPurgana::ShowStepCaption() {
  lblKrok->setText(Formatted(
      language_, 21,
      {std::int64_t{Step}, std::int64_t{kStepCount}, GetInstallerText(language_, 243 + Step)}));
}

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
  if (Step == 2) {
    btnZamknij->setText(setup::InstallerText(language_, 7));
    btnZamknij->setFocus();
  }
}

TUninstallOptions TfrmMainPurgana::Options() const {
  return {chbUsunSU->isChecked(), chbUsunNotatki->isChecked(), chbUsunPlikiTMP->isChecked()};
}

void TfrmMainPurgana::ShowPlan() {
  if (Running || Done) return;
  TRecordingSetupActions dryRun;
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
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  });
  AllUsers = result.AllUsers;
  QString text = lblKoniec->text();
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
  Done = true;
}

void TfrmMainPurgana::btnDalejClick() {
  if (Step != 1) return;
  RunUninstall();
  GoToStep(1);
}

void TfrmMainPurgana::btnZamknijClick() {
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
