/*
 * Brings the program up, runs its event loop and takes it down again. The windows come from one
 * table, are owned by the list in Forms() and are reached elsewhere through global QPointers,
 * which turn null when a window is deleted. RunProgram makes the application object, the broadcast
 * and the hot keys, then StartProgram sets the mode and defaults, makes and connects the windows
 * and loads the settings. The windows must be freed before the application object goes, so
 * RunProgram calls FreeForms itself.
 */
#include "translator/startup.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QSocketNotifier>
#include <algorithm>

#include "analysis_en/utterance_en.h"
#include "analysis_pl/utterance_pl.h"
#include "configuration/settings.h"
#include "configuration/ui/question_dialog.h"
#include "configuration/ui/window_hooks_qt.h"
#include "foundation/dbus/dbus_broadcast.h"
#include "foundation/hot_keys.h"
#include "foundation/product_identity.h"
#include "foundation/ui/dialog_owner.h"
#include "foundation/window_broadcast.h"
#include "translator/about_form.h"
#include "translator/add_word_dialog.h"
#include "translator/dictionary_backup_dialog.h"
#include "translator/dictionary_form.h"
#include "translator/dictionary_options_dialog.h"
#include "translator/find_replace_dialogs.h"
#include "translator/intro_form.h"
#include "translator/join_lines_window.h"
#include "translator/main_form.h"
#include "translator/main_options.h"
#include "translator/notes_window.h"
#include "translator/options/option_frames.h"
#include "translator/options/options_dialog.h"
#include "translator/options/profile_editor.h"
#include "translator/pattern_search_dialog.h"
#include "translator/sentence_archive_dialog.h"
#include "translator/sentence_archive_window.h"
#include "translator/session_end.h"
#include "translator/settings_storage.h"
#include "translator/spelling_dialog.h"
#include "translator/spelling_options_dialog.h"
#include "translator/startup_checks.h"
#include "translator/synchronize_qt.h"
#include "translator/unit_converter.h"
#include "translator/user_dictionary_entry_dialog.h"
#include "translator/user_dictionary_list.h"
#include "translator/user_dictionary_window.h"
#include "translator/working_modes.h"
#ifdef ZENDRA_HAVE_X11
#include "foundation/x11/x11_hot_keys.h"
#endif

namespace zendra {

namespace {

constexpr std::string_view kMainForm = "TfrmMain";
constexpr std::string_view kDictionaryForm = "TfrmSlownikZew";

// Makes a window without a parent, so the returned pointer is its one owner; Variable only watches
// it. It is filled before the row's function returns, which lets the row go on to use the global.
template <typename T>
std::unique_ptr<QWidget> Make(QPointer<T>& Variable) {
  auto form = std::make_unique<T>();
  Variable = form.get();
  return form;
}

// The order of the rows is the order of creation, and the first window made becomes the main form.
// FormCreationOrder changes it for some modes.
const TFormRow kForms[] = {
    {kMainForm, [] { return Make(frmMain); }},
    {kDictionaryForm, [] { return Make(frmSlownikZew); }},
    {"TfrmIntro", [] { return Make(frmIntro); }},
    {"TfrmDodaj", [] { return Make(frmDodaj); }},
    {"TfrmOpcjeTrans",
     [] {
       auto form = Make(frmOpcjeTrans);
       // The frames go into a finished dialog, reached through the global that Make has just set.
       InstallOptionFrames(*frmOpcjeTrans);
       return form;
     }},
    {"TfrmPytanie",
     []() -> std::unique_ptr<QWidget> {
       // This window is made by its own accessor and not owned by the list. The null result makes
       // StartProgram skip the row, which only fixes when the window is made.
       frmPytanie();
       return nullptr;
     }},
    {"TfrmDodajDoSU", [] { return Make(frmDodajDoSU); }},
    {"TfrmDodajProfil", [] { return Make(frmDodajProfil); }},
    {"TfrmSzukaj", [] { return Make(frmSzukaj); }},
    {"TfrmNotatki", [] { return Make(frmNotatki); }},
    {"TfrmOpcjeSlZew", [] { return Make(frmOpcjeSlZew); }},
    {"TfrmArchiwumZdan", [] { return Make(frmArchiwumZdan); }},
    {"TfrmArchiwumZdanDodaj", [] { return Make(frmArchiwumZdanDodaj); }},
    {"TfrmSlownikiUzytkownika", [] { return Make(frmSlownikiUzytkownika); }},
    {"TfrmSlownikiUzytkownikaDodaj", [] { return Make(frmSlownikiUzytkownikaDodaj); }},
    {"TfrmSlowaNietlumaczone", [] { return Make(frmSlowaNietlumaczone); }},
    {"TfrmSlownikiArchiwizacja", [] { return Make(frmSlownikiArchiwizacja); }},
    {"TfrmInfo", [] { return Make(frmInfo); }},
    {"TfrmFun", [] { return Make(frmFun); }},
    {"TfrmKonwJedn", [] { return Make(frmKonwJedn); }},
    {"TfrmZnajdz", [] { return Make(frmZnajdz); }},
    {"TfrmZamien", [] { return Make(frmZamien); }},
    {"TfrmPisownia", [] { return Make(frmPisownia); }},
    {"TfrmPisownia2", [] { return Make(frmPisownia2); }},
    {"TfrmPisowniaOpcje", [] { return Make(frmPisowniaOpcje); }},
};

// The windows made, in order.
std::vector<std::unique_ptr<QWidget>>& Forms() {
  // A static outlives the application object in RunProgram, so FreeForms has to empty it before
  // that ends.
  static std::vector<std::unique_ptr<QWidget>> forms;
  return forms;
}

const TFormRow* FindForm(std::string_view Name) {
  for (const TFormRow& row : kForms) {
    if (row.Name == Name) return &row;
  }
  return nullptr;
}

// The add-words window is refreshed by the dictionary window after a change
// of the user dictionary.
void ConnectUserDictionaryWindows() {
  if (frmSlownikZew) {
    frmSlownikZew->Slots.RefreshWordList = [] {
      // Tested at the time of the call, since the add-words window may be gone by then.
      if (frmDodaj) frmDodaj->RefreshWordList();
    };
  }
}

}  // namespace

std::span<const TFormRow> FormTable() { return kForms; }

// Gives the table's order in the translator modes and puts the dictionary window first in the
// others, which makes it the main form. The same windows are made either way.
std::vector<std::string_view> FormCreationOrder(TWorkingMode Mode) {
  std::vector<std::string_view> order;
  for (const TFormRow& row : kForms) order.push_back(row.Name);
  if (!IsTranslatorMode(Mode)) {
    const auto main = std::find(order.begin(), order.end(), kMainForm);
    const auto dictionary = std::find(order.begin(), order.end(), kDictionaryForm);
    // Moves one name to the front of the stretch and keeps the rest in order: main, dictionary,
    // intro becomes dictionary, main, intro. The test that the dictionary comes after the main
    // form keeps the range valid.
    if (main != order.end() && dictionary != order.end() && dictionary > main)
      std::rotate(main, dictionary, dictionary + 1);
  }
  return order;
}

// Makes the program ready but shows no main form: it returns the form and whether to show it, and
// the caller does the rest.
TStartedProgram StartProgram(const std::vector<std::string>& Arguments) {
  TTransUstawienia& settings = Settings();
  // Every dialog opens over the window it belongs to.
  InstallDialogOwners();

  // 2, 3. Working mode and the settings' defaults.
  const TWorkingMode mode = ChooseWorkingMode(Arguments);
  SetWorkingMode(mode);
  // Must come before the windows, whose constructors read the settings; the spelling dialogs, for
  // one, take the interface font there.
  settings.InitDefaults(Arguments);

  // 4. Windows; the first is the main form, the only one whose closing ends
  // the program.
  TStartedProgram started;
  for (std::string_view name : FormCreationOrder(mode)) {
    // The result needs no null test, because the names come from the same table.
    std::unique_ptr<QWidget> form = FindForm(name)->Create();
    if (!form) continue;
    if (started.MainForm == nullptr) {
      started.MainForm = form.get();
    } else {
      // Otherwise a secondary window left open would keep the program running after the main form
      // is closed.
      form->setAttribute(Qt::WA_QuitOnClose, false);
    }
    // Moving the owner leaves the window where it is, so started.MainForm stays valid.
    Forms().push_back(std::move(form));
  }
  // The question window was skipped in the loop, so it gets the attribute here.
  frmPytanie().setAttribute(Qt::WA_QuitOnClose, false);
  if (frmMain) ConnectOptionsDialog(*frmMain);
  ConnectUserDictionaryWindows();
  SetQuestionOwner(started.MainForm);
  started.ShowMainForm = !settings.StartHidden;

  // 5, 6. Splash window; the start-up is reached.
  if (!settings.StartHidden && frmIntro) frmIntro->ShowOnce();
  settings.StartupReached = true;

  // 7. Speech; a failure leaves speech off.
  if (frmMain && frmMain->Slots.CreateSpeech) {
    try {
      frmMain->Slots.CreateSpeech();
    } catch (...) {
    }
  }

  // 8, 9. Settings and dictionaries of the mode, then the splash goes.
  LoadModeSettings();
  // The splash stays up while the mode's settings load. With a hidden start it was not shown, and
  // hiding it changes nothing.
  if (frmIntro) frmIntro->hide();
  return started;
}

// Replaces the hot keys; a null pointer leaves none. The old object loses its handler first, since
// someone else may still hold it and its presses would go on reaching the main form.
void InstallHotKeys(std::shared_ptr<THotKeys> HotKeys) {
  TTransUstawienia& settings = Settings();
  if (settings.HotKeys) settings.HotKeys->SetHandler({});
  settings.HotKeys = std::move(HotKeys);
  if (settings.HotKeys) {
    settings.HotKeys->SetHandler([](int) {
      // Looked up at each press, so one that comes before the main form is made, or after it is
      // freed, does nothing.
      if (frmMain) frmMain->HotKeyPressed();
    });
  }
}

// The caller must keep the returned object for as long as hot keys are wanted, because the reading
// of events ends with it. Null means that no display was opened or that the build has no X11
// support.
std::unique_ptr<QObject> InstallDisplayHotKeys() {
#ifdef ZENDRA_HAVE_X11
  std::shared_ptr<TX11HotKeys> keys = TX11HotKeys::Open();
  if (!keys) return nullptr;
  // The presses arrive on the display's own connection.
  auto events = std::make_unique<QSocketNotifier>(keys->ConnectionFd(), QSocketNotifier::Read);
  // The settings own the keys. A weak pointer keeps these connections from holding them alive
  // after they are replaced.
  const auto read = [weak = std::weak_ptr<TX11HotKeys>(keys)] {
    if (const auto live = weak.lock()) live->ProcessEvents();
  };
  // Both connections end with the notifier: it is the sender of this one and the context of the
  // next.
  QObject::connect(events.get(), &QSocketNotifier::activated, read);
  // Events the display library took in during a request of its own never
  // make the connection readable again: they are read before each wait.
  if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, events.get(), read);
  // Comes last because the move empties keys, which the lines above still need.
  InstallHotKeys(std::move(keys));
  return events;
#else
  return nullptr;
#endif
}

void InstallBroadcast(std::shared_ptr<TWindowBroadcast> Broadcast) {
  // Listening is set up before the move, after which Broadcast is empty. A null one is allowed and
  // skips this step.
  if (Broadcast) Settings().ListenForUserDictMessages(*Broadcast);
  SetWindowBroadcast(std::move(Broadcast));
}

// Frees the windows from the last made to the first, so the main form goes last. The question
// owner is then cleared, as it pointed to that form.
void FreeForms() {
  auto& forms = Forms();
  while (!forms.empty()) forms.pop_back();
  SetQuestionOwner(nullptr);
}

void RegisterAnalysers() {
  RegisterEnglishAnalyser();
  RegisterPolishAnalyser();
}

int RunProgram(int argc, char** argv) {
  SetAppId(15, 3, 0, 6);
  QApplication application(argc, argv);
  // The translation jobs' window steps run on this thread's event loop.
  const TQtInterfaceCalls interfaceCalls;
  RegisterAnalysers();
  InstallSettingsWindowHooks();
  // The other programs of the suite hear of user-dictionary changes, and
  // this one of theirs; without a session bus nothing is sent.
  InstallBroadcast(std::make_shared<TDBusBroadcast>());
  // The hot key where the program runs on an X display; elsewhere none.
  std::unique_ptr<QObject> hotKeyEvents = InstallDisplayHotKeys();
  // Leaves out the program's name: with argc 3 the two entries from argv + 1 are copied. With argc
  // 0 both ends are argv and the list is empty.
  std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
  // The hot keys and the broadcast are already installed at this point, before there are windows.
  const TStartedProgram started = StartProgram(arguments);
  if (started.ShowMainForm && started.MainForm != nullptr) started.MainForm->show();
  // Told over the window just shown.
  WatchDictionaryFolder();
  // Held until the event loop returns.
  std::unique_ptr<QObject> sessionEnd = InstallSessionEndHandlers();
  const int result = QApplication::exec();
  // The order matters: the session handlers go before the windows, and the windows, the hot key
  // events and the broadcast all go while the application object still exists.
  sessionEnd.reset();
  FreeForms();
  hotKeyEvents.reset();
  SetWindowBroadcast(nullptr);
  return result;
}

}  // namespace zendra
