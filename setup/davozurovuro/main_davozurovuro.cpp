#include "setup/davozurovuro/main_davozurovuro.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QToolButton>
#include <filesystem>

#include "foundation/code_pages.h"
#include "foundation/install_dir.h"
#include "foundation/product_identity.h"
#include "foundation/utf8.h"
#include "foundation/wide_text.h"
#include "setup/common/host_folders.h"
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
constexpr int kBorder = 8;

QString Formatted(TLangIndex lang, int id, const std::vector<TFormatArg>& args) {
  return QString::fromStdU16String(FormatWideLang(GetInstallerText(lang, id), args, lang));
}

// A line of the dry run: paths in UTF-8, values as the tables hold them.
QString ChangeLine(const std::string& line) {
  for (std::size_t i = 0; i < line.size();) {
    if (!NextUtf8CodePoint(line, i)) return QString::fromStdU16String(AnsiToWideLang(line, kLangPolish));
  }
  return QString::fromStdString(line);
}

}  // namespace

TfrmMainDavozurovuro::TfrmMainDavozurovuro(setup::TfrmPytanie& Question, const TdmInstal& Data,
                                           QWidget* Parent)
    : QWidget(Parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      frmPytanie_(Question),
      dmInstal_(Data) {
  setObjectName(u"frmMainDavozurovuro"_qs);
  setWindowTitle(u"Konfiguracja dodatków"_qs);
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

  pnlBottom = Named<QFrame>("pnlBottom", pnlMain);
  pnlBottom->setGeometry(0, kClientHeight - kBottomHeight, mainWidth, kBottomHeight);
  Bevel1 = Named<QFrame>("Bevel1", pnlBottom);
  Bevel1->setFrameStyle(QFrame::HLine | QFrame::Sunken);
  Bevel1->setGeometry(3, 0, mainWidth - 6, 2);
  btnUpdate = Named<QPushButton>("btnUpdate", u"Dalej   >>"_qs, pnlBottom);
  btnUpdate->setGeometry(8, 8, 100, 25);
  btnUpdate->setDefault(true);
  btnZamknij = Named<QPushButton>("btnZamknij", u"Zakończ"_qs, pnlBottom);
  btnZamknij->setGeometry(mainWidth - 8 - 100, 8, 100, 25);

  pnlKonfig = Named<QFrame>("pnlKonfig", pnlMain);
  pnlKonfig->setGeometry(0, 0, mainWidth, kClientHeight - kBottomHeight);
  const int inner = mainWidth - 2 * kBorder;
  lblKonfig = Named<QLabel>("lblKonfig", pnlKonfig);
  lblKonfig->setWordWrap(true);
  lblKonfig->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblKonfig->setGeometry(kBorder, kBorder, inner, 33);
  clbKonfig = Named<QListWidget>("clbKonfig", pnlKonfig);
  clbKonfig->setGeometry(kBorder, kBorder + 33, inner, 152);
  lblJezyk = Named<QLabel>("lblJezyk", pnlKonfig);
  lblJezyk->move(12, 212);
  auto* group = new QButtonGroup(this);
  group->setExclusive(true);
  for (auto* b : {&btnJezyk1, &btnJezyk2}) {
    *b = Named<QToolButton>(b == &btnJezyk1 ? "btnJezyk1" : "btnJezyk2", pnlKonfig);
    (*b)->setCheckable(true);
    (*b)->setAutoRaise(true);
    (*b)->setIconSize(QSize(32, 18));
    (*b)->resize(34, 20);
    group->addButton(*b);
  }
  btnJezyk1->setChecked(true);

  connect(btnUpdate, &QPushButton::clicked, this, [this] { btnUpdateClick(); });
  connect(btnZamknij, &QPushButton::clicked, this, [this] { btnZamknijClick(); });
  connect(btnJezyk1, &QToolButton::clicked, this, [this] { btnJezyk1Click(); });
  connect(btnJezyk2, &QToolButton::clicked, this, [this] { btnJezyk2Click(); });

  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect r = screen->availableGeometry();
    move(r.left() + (r.width() - kClientWidth) / 2, r.top() + (r.height() - kClientHeight) / 2);
  }
}

TfrmMainDavozurovuro::~TfrmMainDavozurovuro() = default;

void TfrmMainDavozurovuro::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  if (!Event->spontaneous()) FormShow();
}

void TfrmMainDavozurovuro::SetLanguage(TLangIndex Lang) {
  language_ = Lang;
  (Lang == ForeignLang ? btnJezyk2 : btnJezyk1)->setChecked(true);
  setup::SetQuestionDialogLanguage(frmPytanie_, Lang);
  setup::ApplyInstallerFont(*this, Lang);
  setup::ApplyInstallerFont(*pnlKonfig, kLangPolish);
  const std::u16string title = AnsiToWideLang(ProductTitles(AppId, Lang), Lang);
  const QString caption = Formatted(Lang, 310, {title});
  setWindowTitle(caption);
  QGuiApplication::setApplicationDisplayName(caption);
  lblKonfig->setText(setup::InstallerText(Lang, 311));
  btnUpdate->setText(setup::InstallerText(Lang, 264));
  btnZamknij->setText(setup::InstallerText(Lang, 5));
}

void TfrmMainDavozurovuro::FormShow() {
  btnJezyk1->setIcon(QIcon(dmInstal_.FlagOf(NativeLang)));
  btnJezyk2->setIcon(QIcon(dmInstal_.FlagOf(ForeignLang)));
  lblJezyk->setText(Formatted(language_, 9,
                              {GetInstallerText(NativeLang, 10), GetInstallerText(ForeignLang, 10)}));
  lblJezyk->adjustSize();
  btnJezyk1->move(lblJezyk->x() + lblJezyk->width() + 4,
                  lblJezyk->y() + (lblJezyk->height() - btnJezyk1->height()) / 2);
  btnJezyk2->move(btnJezyk1->x() + btnJezyk1->width(), btnJezyk1->y());

  SetLanguage(StoredInterfaceLanguage());
  hosts_ = ListConfiguratorHosts();
  FillCheckList();
}

void TfrmMainDavozurovuro::FillCheckList() {
  clbKonfig->clear();
  for (const std::string& entry : hosts_) {
    auto* item = new QListWidgetItem(QString::fromStdString(HostEntryName(entry)), clbKonfig);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
    item->setCheckState(HostAddinsInstalled(AppId, entry) ? Qt::Checked : Qt::Unchecked);
  }
}

void TfrmMainDavozurovuro::btnUpdateClick() {
  std::string folder;
  GetProductInstallDir(AppId, folder);
  std::vector<THostChoice> choices;
  for (int i = 0; i < clbKonfig->count() && i < static_cast<int>(hosts_.size()); ++i) {
    choices.push_back({hosts_[static_cast<std::size_t>(i)],
                       clbKonfig->item(i)->checkState() == Qt::Checked});
  }
  std::vector<std::filesystem::path> deletable;
  for (const std::string& f : UpdateDeletableFolders(choices, folder)) deletable.emplace_back(f);

  // What the update will do, for the user to confirm.
  TRecordingSetupActions dryRun(deletable);
  UpdateHosts(AppId, choices, language_, folder, dryRun);
  QStringList lines;
  for (const std::string& line : dryRun.Changes()) lines << ChangeLine(line);
  if (setup::AskQuestion(frmPytanie_, this, lines.join(u'\r'), 2) != setup::kAskYes) return;

  TSetupActions actions(deletable);
  const std::vector<bool> results = UpdateHosts(AppId, choices, language_, folder, actions);
  report_ = QString::fromStdU16String(UpdateReport(choices, results, language_));
  setup::AskQuestion(frmPytanie_, this, report_, 0);
  FillCheckList();
}

void TfrmMainDavozurovuro::btnZamknijClick() { close(); }

void TfrmMainDavozurovuro::btnJezyk1Click() {
  SetLanguage(NativeLang);
  FillCheckList();
}

void TfrmMainDavozurovuro::btnJezyk2Click() {
  SetLanguage(ForeignLang);
  FillCheckList();
}

}  // namespace zendra
