/*
 * Builds the configurator's window and carries an update from the ticks to the report. Showing the
 * window runs FormShow, which sets the stored language, lists the hosts into hosts_ and fills
 * clbKonfig from them; row i of the list stands for hosts_[i] from then on. btnUpdateClick pairs
 * the two into choices and passes them to UpdateHosts twice, first with recording actions and,
 * once the user agrees, with real ones. The ticks are read from the hosts again after an update
 * and after a language switch.
 */
#include "setup/davozurovuro/main_davozurovuro.h"

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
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
#include "setup/ui/setup_window.h"
#include "translator/named.h"

namespace zendra {
namespace {

constexpr int kBorder = 8;

// A line of the dry run: paths in UTF-8, values as the tables hold them.
QString ChangeLine(const std::string& line) {
  // NextUtf8CodePoint moves i forward itself, so the loop has no step of its own. A single
  // malformed sequence makes the whole line be read as Polish ANSI text; an empty line skips the
  // loop and gives an empty string.
  for (std::size_t i = 0; i < line.size();) {
    if (!NextUtf8CodePoint(line, i))
      return QString::fromStdU16String(AnsiToWideLang(line, kLangPolish));
  }
  return QString::fromStdString(line);
}

}  // namespace

TfrmMainDavozurovuro::TfrmMainDavozurovuro(setup::TfrmPytanie& Question, const TdmInstal& Data,
                                           QWidget* Parent)
    : QWidget(Parent, setup::SetupWindowFlags()), frmPytanie_(Question), dmInstal_(Data) {
  setObjectName(u"frmMainDavozurovuro"_qs);
  // This title and the button texts below stand until FormShow calls SetLanguage, which replaces
  // them with the installer's texts.
  setWindowTitle(u"Konfiguracja dodatków"_qs);
  const setup::TSetupWindowFrame frame =
      setup::BuildSetupWindowFrame(*this, &TdmInstal::LeftPicture, "btnUpdate", "btnZamknij");
  pnlLeft = frame.pnlLeft;
  Image1 = frame.Image1;
  pnlMain = frame.pnlMain;
  pnlBottom = frame.pnlBottom;
  Bevel1 = frame.Bevel1;
  btnUpdate = frame.LeftButton;
  btnUpdate->setText(u"Dalej   >>"_qs);
  btnZamknij = frame.RightButton;
  btnZamknij->setText(u"Zakończ"_qs);

  const int mainWidth = setup::kSetupWindowWidth - setup::kSetupPictureWidth;
  pnlKonfig = Named<QFrame>("pnlKonfig", pnlMain);
  pnlKonfig->setGeometry(0, 0, mainWidth, setup::kSetupWindowHeight - setup::kSetupBottomHeight);
  const int inner = mainWidth - 2 * kBorder;
  lblKonfig = Named<QLabel>("lblKonfig", pnlKonfig);
  lblKonfig->setWordWrap(true);
  lblKonfig->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblKonfig->setGeometry(kBorder, kBorder, inner, 33);
  clbKonfig = Named<QListWidget>("clbKonfig", pnlKonfig);
  // The list takes y 41 to 193 (8 + 33, then 152 high), which leaves room for the language row at
  // 212.
  clbKonfig->setGeometry(kBorder, kBorder + 33, inner, 152);
  lblJezyk = Named<QLabel>("lblJezyk", pnlKonfig);
  lblJezyk->move(12, 212);
  setup::MakeLanguageButtons(*pnlKonfig, btnJezyk1, "btnJezyk1", btnJezyk2, "btnJezyk2",
                             QSize(34, 20));

  connect(btnUpdate, &QPushButton::clicked, this, [this] { btnUpdateClick(); });
  connect(btnZamknij, &QPushButton::clicked, this, [this] { btnZamknijClick(); });
  connect(btnJezyk1, &QToolButton::clicked, this, [this] { btnJezyk1Click(); });
  connect(btnJezyk2, &QToolButton::clicked, this, [this] { btnJezyk2Click(); });
}

TfrmMainDavozurovuro::~TfrmMainDavozurovuro() = default;

void TfrmMainDavozurovuro::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  // Spontaneous show events come from the window system, for example when a minimised window is
  // restored. Running FormShow on those would read the ticks again and lose the ones the user has
  // changed but not yet applied.
  if (!Event->spontaneous()) FormShow();
}

// Switches the texts, fonts and the question dialog, but not the names in the check list, which
// also depend on language_; callers run FillCheckList afterwards. setChecked does not emit
// clicked, so the button handlers are not entered again from here.
void TfrmMainDavozurovuro::SetLanguage(TLangIndex Lang) {
  language_ = Lang;
  (Lang == ForeignLang ? btnJezyk2 : btnJezyk1)->setChecked(true);
  setup::SetQuestionDialogLanguage(frmPytanie_, Lang);
  setup::ApplyInstallerFont(*this, Lang);
  // The panel is set last, so that it ends up with the font for Polish whichever language the
  // window has.
  setup::ApplyInstallerFont(*pnlKonfig, kLangPolish);
  const std::u16string title = AnsiToWideLang(ProductTitles(AppId, Lang), Lang);
  const QString caption = setup::FormattedInstallerText(Lang, 310, {title});
  setWindowTitle(caption);
  QGuiApplication::setApplicationDisplayName(caption);
  lblKonfig->setText(setup::InstallerText(Lang, 311));
  btnUpdate->setText(setup::InstallerText(Lang, 264));
  btnZamknij->setText(setup::InstallerText(Lang, 5));
}

void TfrmMainDavozurovuro::FormShow() {
  // language_ still has its previous value here; SetLanguage on the next line reads the stored one
  // and checks the matching button. The hosts have to be listed before FillCheckList, which walks
  // hosts_.
  setup::PlaceLanguageChoice(*lblJezyk, *btnJezyk1, *btnJezyk2, language_,
                             dmInstal_.FlagOf(NativeLang), dmInstal_.FlagOf(ForeignLang));
  SetLanguage(StoredInterfaceLanguage());
  hosts_ = ListConfiguratorHosts();
  FillCheckList();
}

void TfrmMainDavozurovuro::FillCheckList() {
  clbKonfig->clear();
  for (const std::string& entry : hosts_) {
    // Giving the list as parent appends the item and hands it over, so clear() above deletes the
    // items of the previous fill.
    auto* item =
        new QListWidgetItem(QString::fromStdString(HostDisplayName(entry, language_)), clbKonfig);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
    item->setCheckState(HostAddinsInstalled(AppId, entry) ? Qt::Checked : Qt::Unchecked);
  }
}

void TfrmMainDavozurovuro::btnUpdateClick() {
  std::string folder;
  GetProductInstallDir(AppId, folder);
  std::vector<THostChoice> choices;
  // Rows and hosts_ are matched by index, and the loop stops at the shorter of the two.
  for (int i = 0; i < clbKonfig->count() && i < static_cast<int>(hosts_.size()); ++i) {
    choices.push_back(
        {hosts_[static_cast<std::size_t>(i)], clbKonfig->item(i)->checkState() == Qt::Checked});
  }
  std::vector<std::filesystem::path> deletable;
  for (const std::string& f : UpdateDeletableFolders(choices, folder)) deletable.emplace_back(f);

  // What the update will do, for the user to confirm.
  TRecordingSetupActions dryRun(deletable);
  // Takes the same choices, language and folder as the real run below, so that the list the user
  // confirms describes that run. Its results are not used.
  UpdateHosts(AppId, choices, language_, folder, dryRun);
  QStringList lines;
  for (const std::string& line : dryRun.Changes()) lines << ChangeLine(line);
  // Any answer but yes leaves here, before report_ is set and before the list is refilled, so the
  // user's ticks and the last report stay.
  if (setup::AskQuestion(frmPytanie_, this, lines.join(u'\r'), 2) != setup::kAskYes) return;

  TSetupActions actions(deletable);
  const std::vector<bool> results = UpdateHosts(AppId, choices, language_, folder, actions);
  report_ = QString::fromStdU16String(UpdateReport(choices, results, language_));
  setup::AskQuestion(frmPytanie_, this, report_, 0);
  // Shows what the hosts hold now, not what was asked for: a ticked host whose update failed can
  // come back unticked.
  FillCheckList();
}

void TfrmMainDavozurovuro::btnZamknijClick() { close(); }

void TfrmMainDavozurovuro::btnJezyk1Click() {
  SetLanguage(NativeLang);
  // The refill brings the host names into the new language and drops ticks that were not applied
  // yet.
  FillCheckList();
}

void TfrmMainDavozurovuro::btnJezyk2Click() {
  SetLanguage(ForeignLang);
  FillCheckList();
}

}  // namespace zendra
