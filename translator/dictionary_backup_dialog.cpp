/*
 * Runs one modal dialog for two jobs: writing the collected dictionary files to a backup, or
 * putting back the ticked files of one. BackupOrRestore first fills a list, from the installed
 * files or from a chosen backup, then shows it with check boxes, copies the ticks back into the
 * list and saves or restores. File choices go through the replaceable RunFileDialog, and questions
 * and failures through the settings' Ask.
 */
#include "translator/dictionary_backup_dialog.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <string>

#include "configuration/settings.h"
#include "configuration/ui/ui_text.h"
#include "foundation/code_pages.h"
#include "foundation/product_identity.h"
#include "translator/backup/installed_dictionaries.h"
#include "translator/main_documents.h"
#include "translator/main_form.h"
#include "translator/named.h"
#include "translator/window_fonts.h"
#include "translator/working_modes.h"

namespace zendra {

// A QPointer turns null by itself when the dialog is destroyed, so it can be tested before use.
QPointer<TfrmSlownikiArchiwizacja> frmSlownikiArchiwizacja;

namespace {

constexpr int kBackupCaption = 2041;
constexpr int kRestoreCaption = 2042;
constexpr int kBackupLabel = 2043;
constexpr int kRestoreLabel = 2044;
constexpr int kReplaceQuestion = 2045;
constexpr int kOpenTitle = 2046;
constexpr int kSaveTitle = 2047;
constexpr int kFilter = 2048;
constexpr int kDefaultExt = 2049;
constexpr int kOtherEdition = 2050;
constexpr int kOpenFailed = 130;
constexpr int kSaveFailed = 131;
constexpr int kCancelCaption = 23;

int Ask(const QString& Text, int Kind) { return Settings().Ask(Text.toStdU16String(), Kind, 2); }

// A message that names a file.
void TellAboutFile(int Text, const std::string& File) {
  Ask(UiText(Text) + QStringLiteral(" \"%1\"").arg(QString::fromStdString(File)), kAskOk);
}

// The name arrives as bytes and is decoded with the Polish code page whatever the interface
// language is.
QString DisplayName(const TZainstalowanySlownik& Item) {
  std::string name;
  InstalledDictionaryDisplayName(Item, name, Settings().JezykInterfejsu);
  return QString::fromStdU16String(AnsiToWideLang(name, kLangPolish));
}

}  // namespace

TfrmSlownikiArchiwizacja::TfrmSlownikiArchiwizacja(QWidget* Parent) : QDialog(Parent) {
  setObjectName(QStringLiteral("frmSlownikiArchiwizacja"));
  resize(520, 360);
  auto* column = new QVBoxLayout(this);
  lblSlowniki = NamedIn<QLabel>("lblSlowniki", this, column);
  clbSlowniki = NamedIn<QListWidget>("clbSlowniki", this, column);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  btnOk = NamedIn<QPushButton>("btnOk", this, buttons);
  btnOk->setText(QStringLiteral("OK"));
  btnOk->setDefault(true);
  btnCancel = NamedIn<QPushButton>("btnCancel", this, buttons);
  column->addLayout(buttons);
  opdOtworz = new TFileDialogComponent(this, "opdOtworz");
  svdZapisz = new TFileDialogComponent(this, "svdZapisz");
  connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  // The default starts at the first filter and drops the filter the user ends with, as callers
  // need just the file name.
  RunFileDialog = [](TFileDialogComponent& Dialog, bool Save, QString& FileName) {
    int filter = 1;
    return RunDesktopFileDialog(Dialog, Save, FileName, filter, {});
  };
  // Outside the translator modes no handler is added and interfaceHandler_ stays 0, which the
  // destructor reads as nothing to remove.
  if (IsTranslatorMode(WorkingMode))
    interfaceHandler_ = Settings().AddInterfaceHandler([this] { ApplyInterfaceTexts(); });
}

TfrmSlownikiArchiwizacja::~TfrmSlownikiArchiwizacja() {
  // The handler captures this, so it has to be removed before the dialog is gone.
  if (interfaceHandler_ != 0) Settings().InterfaceHandlers.Remove(interfaceHandler_);
}

void TfrmSlownikiArchiwizacja::ApplyInterfaceTexts() {
  UseInterfaceFont(this);
  btnCancel->setText(UiText(kCancelCaption));
  opdOtworz->Title = UiText(kOpenTitle);
  svdZapisz->Title = UiText(kSaveTitle);
  for (TFileDialogComponent* dialog : {opdOtworz, svdZapisz}) {
    dialog->Filter = UiText(kFilter);
    dialog->DefaultExt = UiText(kDefaultExt);
  }
}

bool TfrmSlownikiArchiwizacja::BackupOrRestore(bool Backup) {
  // 1.
  setWindowTitle(UiText(Backup ? kBackupCaption : kRestoreCaption));
  lblSlowniki->setText(UiText(Backup ? kBackupLabel : kRestoreLabel));

  // 2, 3. A backup that cannot be read, or is damaged, restores nothing.
  TZainstalowaneSlowniki list;
  if (Backup) {
    list.Collect(AppId, ForeignLang, NativeLang);
  } else {
    QString file;
    // A cancelled choice, or no RunFileDialog at all, ends the restore without a message.
    if (!RunFileDialog || !RunFileDialog(*opdOtworz, false, file)) return false;
    if (!list.LoadFromFile(file.toStdString())) {
      TellAboutFile(kOpenFailed, file.toStdString());
      return false;
    }
  }

  // 4.
  if (list.ProductId != AppId) {
    Ask(UiText(kOtherEdition), kAskOk);
    return false;
  }

  // 5.
  clbSlowniki->clear();
  // Row i is made from list item i, and the loop after exec relies on this to match ticks to
  // items. All rows start ticked.
  for (int i = 0; i < list.Count(); ++i) {
    auto* line = new QListWidgetItem(DisplayName(*list.Get(i)), clbSlowniki);
    line->setFlags(line->flags() | Qt::ItemIsUserCheckable);
    line->setCheckState(Qt::Checked);
  }
  if (exec() != QDialog::Accepted) return false;
  for (int i = 0; i < list.Count() && i < clbSlowniki->count(); ++i)
    list.Get(i)->Selected = clbSlowniki->item(i)->checkState() == Qt::Checked;

  if (Backup) {
    // 7.
    QString file;
    // Cancelling the file choice saves nothing and shows no message, yet the method still returns
    // true, because the dialog itself was confirmed.
    if (RunFileDialog && RunFileDialog(*svdZapisz, true, file) &&
        !list.SaveToFile(file.toStdString()))
      TellAboutFile(kSaveFailed, file.toStdString());
  } else {
    // 6.
    for (int i = 0; i < list.Count(); ++i) {
      TZainstalowanySlownik& item = *list.Get(i);
      if (!item.Selected) continue;
      // The question comes only for a file that already exists. An answer other than kYes skips
      // this one file and the loop goes on with the next.
      if (QFileInfo::exists(QString::fromStdString(item.FileName)) &&
          Ask(UiText(kReplaceQuestion).replace(QStringLiteral("%s"), DisplayName(item)),
              kAskYesNo) != kYes)
        continue;
      // A failed file is reported and the remaining ones are still restored, so a restore can end
      // partly done and return true.
      if (!item.Restore()) TellAboutFile(kSaveFailed, item.FileName);
    }
  }
  // 8.
  return true;
}

}  // namespace zendra
