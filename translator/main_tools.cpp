// The main window's commands that open the program's tool windows, and the
// backup of the user's dictionaries.
#include <QAction>
#include <QTextCursor>
#include <QTextEdit>

#include "configuration/settings.h"
#include "dictionaries/dictionary_set.h"
#include "foundation/product_identity.h"
#include "foundation/rich/rich_edit.h"
#include "foundation/ui/dialog_owner.h"
#include "translator/about_form.h"
#include "translator/dictionary_backup_dialog.h"
#include "translator/main_form.h"
#include "translator/sentence_archive_dialog.h"
#include "translator/sentence_archive_window.h"
#include "translator/unit_converter.h"
#include "translator/user_dictionary_list.h"
#include "translator/user_dictionary_window.h"

namespace zendra {

namespace {

using TCommand = void (TfrmMain::*)();

// A command and its handler; a command without one opens a window that is
// not part of the program yet and stays hidden.
struct TToolCommandRow {
  const char* Name;
  TCommand Handler;
  int Key;  // its shortcut, 0 without
};

constexpr TToolCommandRow kToolCommands[] = {
    {"actDodaj", &TfrmMain::actDodajExecute, Qt::Key_F10},
    {"actArchiwumZdan", &TfrmMain::actArchiwumZdanExecute, Qt::Key_F9},
    {"actArchiwumZdanDodaj", &TfrmMain::actArchiwumZdanDodajExecute, 0},
    {"actDodajZdanieDoArchiwum", &TfrmMain::actDodajZdanieDoArchiwumExecute, 0},
    {"actSlownikiUzytkownika", &TfrmMain::actSlownikiUzytkownikaExecute, 0},
    {"actSlowaNietlumaczone", &TfrmMain::actSlowaNietlumaczoneExecute, 0},
    {"actPisowniaOpcje", &TfrmMain::actPisowniaOpcjeExecute, 0},
    {"mniKonwerterJedn", &TfrmMain::mniKonwerterJednClick, 0},
    {"mniPomocInformacje", &TfrmMain::mniPomocInformacjeClick, 0},
    {"actSlownikiArchiwizacjaZapis", &TfrmMain::actSlownikiArchiwizacjaZapisExecute, 0},
    {"actSlownikiArchiwizacjaOdczyt", &TfrmMain::actSlownikiArchiwizacjaOdczytExecute, 0},
    {"actNarzedziaPodpowiedziWDymkach", &TfrmMain::actNarzedziaPodpowiedziWDymkachExecute, 0},
};

// Offered only while the sentence tracking holds a pair.
constexpr const char* kTrackedPairCommand = "actDodajZdanieDoArchiwum";

// The selection of a pane as it reads: from its start + 1, its length.
std::u16string SelectedText(const QTextEdit* Pane) {
  const QTextCursor c = Pane->textCursor();
  return ReadEditRangeW(Pane, c.selectionStart() + 1, c.selectionEnd() - c.selectionStart(), false);
}

std::string SelectedText(const QTextEdit* Pane, TLangIndex Lang) {
  const QTextCursor c = Pane->textCursor();
  return ReadEditRange(Pane, c.selectionStart() + 1, c.selectionEnd() - c.selectionStart(), false,
                       Lang, 0, 0);
}

}  // namespace

void TfrmMain::ConnectToolCommands() {
  for (const TToolCommandRow& row : kToolCommands) {
    QAction* action = Component<QAction>(row.Name);
    if (row.Handler == nullptr) {
      action->setVisible(false);
      action->setEnabled(false);
      continue;
    }
    if (row.Name != std::string_view(kTrackedPairCommand)) OfferCommand(row.Name);
    if (row.Key != 0) action->setShortcut(QKeySequence(row.Key));
    connect(action, &QAction::triggered, this,
            [this, handler = row.Handler] { (this->*handler)(); });
  }
}

void TfrmMain::actDodajExecute() {
  if (frmDodaj) ShowOver(*frmDodaj, this);
}

void TfrmMain::actArchiwumZdanExecute() {
  if (frmArchiwumZdan) ShowOver(*frmArchiwumZdan, this);
}

void TfrmMain::actArchiwumZdanDodajExecute() {
  if (frmArchiwumZdanDodaj)
    frmArchiwumZdanDodaj->EditPair(SelectedText(redTop), SelectedText(redBottom), 0);
}

void TfrmMain::actDodajZdanieDoArchiwumExecute() {
  SentenceDictionary().AddPair(SelectedText(redTop, SourceLang),
                               SelectedText(redBottom, TargetLang));
}

void TfrmMain::actSlownikiUzytkownikaExecute() {
  if (!frmSlownikiUzytkownika) return;
  AttachToOwner(*frmSlownikiUzytkownika, this);
  frmSlownikiUzytkownika->exec();
}

void TfrmMain::actSlowaNietlumaczoneExecute() {
  if (!frmSlowaNietlumaczone) return;
  AttachToOwner(*frmSlowaNietlumaczone, this);
  frmSlowaNietlumaczone->exec();
}

void TfrmMain::actSlownikiArchiwizacjaZapisExecute() {
  Settings().SaveUserDictionaries();
  if (frmSlownikiArchiwizacja) frmSlownikiArchiwizacja->BackupOrRestore(true);
}

void TfrmMain::actSlownikiArchiwizacjaOdczytExecute() {
  // A restore reloads dictionaries a running job reads.
  if (Translating) return;
  TTransUstawienia& settings = Settings();
  settings.SaveUserDictionaries();
  if (!frmSlownikiArchiwizacja || !frmSlownikiArchiwizacja->BackupOrRestore(false)) return;
  // Every restored file the program holds is read again, so that no later
  // save writes the old lines over it.
  settings.LoadUserDictionaries();
  settings.SelectUserDictionary(settings.UserDictionaries.Current, true, false);
  Dictionaries().ReloadEditableDictionaries(settings.DataFolder);
}

void TfrmMain::mniKonwerterJednClick() { ShowUnitConverter(); }

void TfrmMain::mniPomocInformacjeClick() { ShowAbout(); }

void TfrmMain::actNarzedziaPodpowiedziWDymkachExecute() {
  TTransUstawienia& settings = Settings();
  settings.OdmianaWHincie = !settings.OdmianaWHincie;
  Component<QAction>("actNarzedziaPodpowiedziWDymkach")->setChecked(settings.OdmianaWHincie);
}

}  // namespace zendra
