// Renders the translator's main window after it translated a sample
// paragraph, and the dictionary window showing an entry, to PNG files, for
// people to look at:
//
//     window_screenshots FOLDER [en]
//
// (with "en" the program starts with the English interface, as a user who
// chose it last time finds it), and
// writes FOLDER/translator.png, FOLDER/translator_tracked.png (a tracked
// sentence pair selected in both panes), FOLDER/translator_side_by_side.png (the
// panes side by side, the dictionary pane on the left showing the word at the
// caret), FOLDER/translator_sentences.png (the sentence view),
// FOLDER/translator_click_mode.png (a target word's meanings in the
// dictionary pane), FOLDER/meanings_menu.png, the find and replace dialogs
// over it (find.png, replace.png) and FOLDER/dictionary.png; of the user
// dictionary FOLDER/user_dictionary.png, FOLDER/user_dictionary_quick.png and
// FOLDER/add_word.png (the add-word dialog); the sentence archive
// (sentence_archive.png, sentence_archive_add.png), the list of user
// dictionaries (user_dictionaries.png, user_dictionary_entry.png) and the
// words not to translate (words_not_to_translate.png), the backup of the
// user's dictionaries over those files (dictionary_backup.png); the about box
// (about.png), its memory statistics (memory_statistics.png) and the unit
// converter (unit_converter.png); the spelling dialog asking about a word
// (spelling.png), its options (spelling_options.png) and the progress of the
// line joining (join_lines.png); and the dialogs of the
// interactive modes as each first shows mid-job: pause.png (sentence by
// sentence), manual_word.png, manual_sentence.png, variants.png and
// grid.png (the main window with its meanings grid); translator_speech.png
// shows the speech bar, over a silent engine; and the add-in configurator's
// window as it first shows (configurator.png), and the uninstaller's with its
// plan (uninstaller.png, a dry run); last the program is started
// again as each of the two dictionaries, showing an entry
// (dictionary_en_pl.png, dictionary_pl_en.png), the first with its notes
// (notes.png), pattern search (pattern_search.png) and each options page
// (dictionary_options_<page>.png). The program runs as
// the English-to-Polish translator starts, with the engine linked into it and
// the dictionaries of its own folder; the settings' defaults over a registry
// in memory and the per-user folders in a temporary folder, so nothing of the
// user's is read or written. The translation goes to standard output. Exit
// status 1 when a picture could not be written or read back, the translation
// came out empty, the entry view stayed empty or the program asked anything.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QTabWidget>
#include <QTextEdit>
#include <QListWidget>
#include <QMenu>
#include <QTimer>
#include <QToolBar>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string_view>
#include <utility>

#include "configuration/settings.h"
#include "dictionaries/dictionary_set.h"
#include "dictionaries/main_dictionary.h"
#include "foundation/code_pages.h"
#include "foundation/install_dir.h"
#include "foundation/registry.h"
#include "foundation/product_identity.h"
#include "foundation/registry_store.h"
#include "foundation/rich/rich_edit.h"
#include "foundation/text_literal.h"
#include "foundation/word_classes.h"
#include "translator/about_form.h"
#include "translator/add_word_dialog.h"
#include "translator/dictionary_backup_dialog.h"
#include "translator/dictionary_form.h"
#include "translator/dictionary_options_dialog.h"
#include "translator/find_replace_dialogs.h"
#include "translator/main_form.h"
#include "translator/manual_choice_dialog.h"
#include "translator/notes_window.h"
#include "translator/pattern_search_dialog.h"
#include "translator/sentence_archive_dialog.h"
#include "translator/sentence_archive_window.h"
#include "translator/sentence_choice_dialog.h"
#include "translator/sentence_pause_dialog.h"
#include "translator/translation_dialogs.h"
#include "translator/translation_thread.h"
#include "spelling_screenshots.h"
#include "translator/unit_converter.h"
#include "translator/options/window_picture.h"
#include "translator/speech/fake_speech_engine.h"
#include "translator/startup.h"
#include "translator/translation_panes.h"
#include "translator/synchronize_qt.h"
#include "translator/user_dictionary_entry_dialog.h"
#include "translator/user_dictionary_list.h"
#include "translator/user_dictionary_window.h"
#include "setup/davozurovuro/instal_dm.h"
#include "setup/davozurovuro/main_davozurovuro.h"
#include "setup/purgana/main_purgana.h"
#include "setup/ui/question_dialog.h"

namespace {

constexpr const char* kSample =
    "The old house stands near the river. My brother reads a good book every evening.";
constexpr const char* kHeadword = "house";
constexpr qint64 kJobTimeoutMs = 300000;

bool Save(QWidget& Window, const QDir& Folder, const QString& Name) {
  return zendra::SaveWindowPicture(Window, Folder, Name, "window_screenshots");
}

// One job in a translation mode: each wait for the user is pictured the
// first time (Picture of the window that shows it), then answered so that
// the job goes on; false when a picture failed or the job hung. Shown tells
// whether the dialog came up at all.
bool RunInteractiveJob(zendra::TfrmMain& Main, int Mode, bool BySentence, const QDir& Folder,
                       const QString& Name, bool& Shown) {
  using namespace zendra;
  using TWait = TTranslatorThread::TWaitStep;
  auto& dialogs = dynamic_cast<TMainTranslationDialogs&>(*Main.Slots.TranslationDialogs);
  Settings().TrybPracy = static_cast<std::uint8_t>(Mode);
  Shown = false;
  bool ok = true;
  if (BySentence) Main.actTlumaczPoZdaniuExecute();
  else Main.actTlumaczExecute();
  QElapsedTimer clock;
  clock.start();
  while (Main.Translating && clock.elapsed() < kJobTimeoutMs) {
    QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    TTranslatorThread* job = Main.TranslatorThread();
    if (job == nullptr) continue;
    QWidget* window = nullptr;
    std::function<void()> answer;
    switch (job->WaitingIn()) {
      case TWait::SentencePause:
        window = dialogs.frmPoZdaniu;
        answer = [&] { dialogs.frmPoZdaniu->btnKontynuujClick(); };
        break;
      case TWait::ManualChoice:
      case TWait::SentenceCorrection:
        window = dialogs.frmTlumaczReczne;
        answer = [&] { dialogs.frmTlumaczReczne->btnIgnorujClick(); };
        break;
      case TWait::SentenceChoice:
        window = dialogs.frmTlumaczZdanie;
        answer = [&] { dialogs.frmTlumaczZdanie->btnWybierzClick(); };
        break;
      case TWait::MeaningsGrid:
        window = &Main;
        answer = [&] { Main.btnZnaczeniaKontynuujClick(); };
        break;
      case TWait::None:
        continue;
    }
    // Filled and shown: the window is visible and, for the grid, enabled.
    if (!window->isVisible() || (window == &Main && !Main.Panes->pnlMiddle->isEnabled()))
      continue;
    if (!Shown) {
      QApplication::processEvents();
      ok = Save(*window, Folder, Name) && ok;
      Shown = true;
    }
    answer();
  }
  if (Main.Translating) {
    std::fprintf(stderr, "window_screenshots: the job of mode %d did not end\n", Mode);
    Main.actTlumaczExecute();
    while (Main.Translating) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    return false;
  }
  return ok;
}

// The main window side by side with the dictionary pane on the left, which
// shows the entry of the word at the caret; the layout is put back after.
bool SaveSideBySide(zendra::TfrmMain& Main, const QDir& Folder) {
  using namespace zendra;
  TTransUstawienia& settings = Settings();
  const bool horizontal = settings.WidokPoziomy;
  const std::uint8_t pane = settings.SlownikWOknie;
  const int ratio = settings.TransSlownikRatio;
  settings.TransSlownikRatio = 30;
  settings.SetHorizontalView(false);
  settings.SetDictionaryPane(1);
  QApplication::processEvents();
  Main.redActivate(Main.redTop);
  const int word = QString::fromLatin1(kSample).indexOf(QLatin1String(kHeadword));
  QTextCursor caret(Main.redTop->document());
  caret.setPosition(word + 1);
  Main.redTop->setTextCursor(caret);
  QApplication::processEvents();
  bool ok = true;
  if (Main.Panes->redTransSlownik->document()->isEmpty()) {
    std::fprintf(stderr, "window_screenshots: the dictionary pane stayed empty\n");
    ok = false;
  }
  ok = Save(Main, Folder, QStringLiteral("translator_side_by_side")) && ok;
  settings.SetDictionaryPane(pane);
  settings.SetHorizontalView(horizontal);
  settings.TransSlownikRatio = ratio;
  QApplication::processEvents();
  return ok;
}

// The second sentence of the sample double-clicked with sentence tracking
// on: the pair selected in both panes. The settings are put back after.
bool SaveTrackedPair(zendra::TfrmMain& Main, const QDir& Folder) {
  using namespace zendra;
  TTransUstawienia& settings = Settings();
  const bool sentences = std::exchange(settings.SledzZdania, true);
  const bool words = std::exchange(settings.SledzSlowa, false);
  Main.activateWindow();
  Main.redTop->setFocus();
  QApplication::processEvents();
  QTextCursor caret(Main.redTop->document());
  caret.setPosition(QString::fromLatin1(kSample).indexOf(QLatin1String("brother")));
  Main.redTop->setTextCursor(caret);
  bool handled = false;
  Main.TrackSentence(handled);
  bool ok = true;
  if (!handled || !Main.redBottom->textCursor().hasSelection()) {
    std::fprintf(stderr, "window_screenshots: the sentence pair was not tracked\n");
    ok = false;
  }
  QApplication::processEvents();
  ok = Save(Main, Folder, QStringLiteral("translator_tracked")) && ok;
  settings.SledzZdania = sentences;
  settings.SledzSlowa = words;
  return ok;
}

// The translation as the sentence view shows it; then the click mode with
// the meanings of the target word of "house" in the dictionary pane, and
// the meanings menu of that word. The settings are put back after.
bool SaveTargetCorrections(zendra::TfrmMain& Main, const QDir& Folder) {
  using namespace zendra;
  bool ok = true;
  Main.actZdaniaExecute();
  if (!Main.SentenceViewOpen() || Main.Panes->redZdaniaLeft->document()->isEmpty()) {
    std::fprintf(stderr, "window_screenshots: the sentence view stayed empty\n");
    ok = false;
  }
  ok = Save(Main, Folder, QStringLiteral("translator_sentences")) && ok;
  if (Main.SentenceViewOpen()) Main.actZdaniaExecute();

  // The target word whose source word is "house", else the first linked one.
  int position = -1;
  for (const TSledzZdanie* s = Main.TargetTracker.FirstSegment(); s != nullptr; s = s->Next) {
    for (const TSledzSlowo* l = s->FirstLink; l != nullptr; l = l->Next) {
      if (l->WordText.empty() || l->BaseText.empty()) continue;
      if (position < 0 || l->BaseText == kHeadword) position = s->Start + l->Start;
      if (l->BaseText == kHeadword) break;
    }
  }
  TTransUstawienia& settings = Settings();
  const std::uint8_t pane = settings.SlownikWOknie;
  QAction* clickMode = Main.Component<QAction>("mniAutokorektaWOknie");
  clickMode->trigger();
  // No selection in the target pane: the menu offers the meanings.
  QTextCursor word(Main.redBottom->document());
  word.setPosition(std::max(position, 0));
  Main.redBottom->setTextCursor(word);
  const QPoint at = Main.redBottom->cursorRect(word).center() + QPoint(2, 0);
  Main.TargetMouseMove(at.x(), at.y());
  if (position < 0 || Main.Panes->redTransSlownik->document()->isEmpty()) {
    std::fprintf(stderr, "window_screenshots: no meanings of a target word\n");
    ok = false;
  }
  ok = Save(Main, Folder, QStringLiteral("translator_click_mode")) && ok;

  QMenu* shown = nullptr;
  Main.Slots.PopupMenu = [&shown](QMenu* Menu) { shown = Menu; };
  Main.redBottomMouseUp(Qt::RightButton, at.x(), at.y());
  Main.Slots.PopupMenu = {};
  if (shown == nullptr || shown->objectName() != QLatin1String("pmnZnaczenia")) {
    std::fprintf(stderr, "window_screenshots: the meanings menu was not offered\n");
    ok = false;
  } else {
    shown->popup(Main.redBottom->viewport()->mapToGlobal(at));
    ok = Save(*shown, Folder, QStringLiteral("meanings_menu")) && ok;
    shown->hide();
  }
  clickMode->trigger();
  settings.SetDictionaryPane(pane);
  QApplication::processEvents();
  return ok;
}

// The find and replace dialogs over the source pane, each with its texts.
bool SaveFindDialogs(zendra::TfrmMain& Main, const QDir& Folder) {
  using namespace zendra;
  if (!frmZnajdz || !frmZamien) {
    std::fprintf(stderr, "window_screenshots: the find dialogs were not made\n");
    return false;
  }
  Main.redActivate(Main.redTop);
  Main.redTop->moveCursor(QTextCursor::Start);
  Main.actSzukajExecute();
  frmZnajdz->edtZnajdz->setText(QLatin1String(kHeadword));
  bool ok = Save(*frmZnajdz, Folder, QStringLiteral("find"));
  Main.actZamienExecute();
  frmZamien->edtZamien->setText(QStringLiteral("home"));
  ok = Save(*frmZamien, Folder, QStringLiteral("replace")) && ok;
  frmZamien->close();
  return ok;
}

// The notes window with a note on the shown headword, the pattern search
// after a search, and every page of the options dialog, as the
// English-Polish dictionary shows them.
bool SaveDictionaryDialogs(zendra::TfrmSlownikZew& Window, const QDir& Folder) {
  using namespace zendra;
  bool ok = true;
  if (!frmNotatki || !frmSzukaj || !frmOpcjeSlZew) {
    std::fprintf(stderr, "window_screenshots: the dictionary dialogs were not made\n");
    return false;
  }
  TfrmNotatki& notes = *frmNotatki;
  Window.Slots.AddNote(kHeadword);
  notes.memNotatki->setPlainText(QStringLiteral("A note of two lines:\nthe second one."));
  ok = Save(notes, Folder, QStringLiteral("notes")) && ok;
  notes.hide();
  TfrmSzukaj& search = *frmSzukaj;
  search.show();
  search.edtSzukaj->setText(QStringLiteral("ho*"));
  auto ask = Settings().WindowHooks.Ask;
  Settings().WindowHooks.Ask = [](std::u16string_view, int, int) { return 6; };
  search.btnSzukajClick();
  Settings().WindowHooks.Ask = ask;
  ok = Save(search, Folder, QStringLiteral("pattern_search")) && ok;
  search.hide();
  TfrmOpcjeSlZew& options = *frmOpcjeSlZew;
  options.show();
  for (int i = 0; i < options.pgcKonfiguracja->count(); ++i) {
    options.pgcKonfiguracja->setCurrentIndex(i);
    ok = Save(options, Folder,
              QStringLiteral("dictionary_options_") +
                  options.pgcKonfiguracja->widget(i)->objectName()) &&
         ok;
  }
  options.hide();
  Window.SetResultMode(false);
  return ok;
}

// The program started again as the English-Polish dictionary, an entry
// shown, then switched to the Polish-English one. The wait notice of the
// first switch is no question.
bool SaveDictionaryModes(const QDir& Folder) {
  using namespace zendra;
  FreeForms();
  auto ask = Settings().WindowHooks.Ask;
  Settings().WindowHooks.Ask = [ask](std::u16string_view Text, int Kind, int Alignment) {
    return Kind == 3 ? 0 : ask(Text, Kind, Alignment);
  };
  StartProgram({"/slzewen"});
  bool ok = true;
  if (!frmSlownikZew) {
    std::fprintf(stderr, "window_screenshots: the dictionary window was not made\n");
    ok = false;
  } else {
    TfrmSlownikZew& window = *frmSlownikZew;
    window.resize(720, 520);
    window.show();
    QApplication::processEvents();
    const struct {
      const char* Word;
      const char* Name;
    } shots[] = {{kHeadword, "dictionary_en_pl"}, {"dom", "dictionary_pl_en"}};
    for (const auto& shot : shots) {
      if (shot.Name != shots[0].Name) window.SwitchDirection({});
      window.LookUpWord(shot.Word);
      window.GoToWord(shot.Word);
      QApplication::processEvents();
      if (window.redSlownik->document()->isEmpty()) {
        std::fprintf(stderr, "window_screenshots: no entry for \"%s\"\n", shot.Word);
        ok = false;
      }
      ok = Save(window, Folder, QString::fromLatin1(shot.Name)) && ok;
      if (shot.Name == shots[0].Name) ok = SaveDictionaryDialogs(window, Folder) && ok;
    }
    window.hide();
  }
  Settings().WindowHooks.Ask = ask;
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  const bool english = argc == 3 && std::string_view(argv[2]) == "en";
  if (argc != 2 && !english) {
    std::fprintf(stderr, "usage: window_screenshots FOLDER [en]\n");
    return 2;
  }
  using namespace zendra;
  SetAppId(15, 3, 0, 6);
  UseInMemoryRegistry();
  if (english && !StoreInterfaceLanguage(kLangEnglish)) {
    std::fprintf(stderr, "window_screenshots: cannot store the interface language\n");
    return 1;
  }
  const QTemporaryDir home;
  if (!home.isValid()) {
    std::fprintf(stderr, "window_screenshots: no temporary folder\n");
    return 1;
  }
  setenv("XDG_DATA_HOME", qPrintable(home.filePath(QStringLiteral("data"))), 1);
  setenv("XDG_CONFIG_HOME", qPrintable(home.filePath(QStringLiteral("config"))), 1);
  QApplication application(argc, argv);
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  if (!QDir().mkpath(folder.path())) {
    std::fprintf(stderr, "window_screenshots: cannot make %s\n", argv[1]);
    return 1;
  }

  const TQtInterfaceCalls interfaceCalls;
  RegisterAnalysers();
  int questions = 0;
  Settings().WindowHooks.Ask = [&questions](std::u16string_view Text, int Kind, int) {
    ++questions;
    std::fprintf(stderr, "window_screenshots: asked: %s\n",
                 qPrintable(QString::fromUtf16(Text.data(), static_cast<qsizetype>(Text.size()))));
    return Kind == 0 ? 6 : 7;
  };
  // Pictures make no sound.
  SetSpeechEngineFactory([] { return std::make_unique<TFakeSpeechEngine>(); });
  StartProgram({});
  if (!frmMain || !frmSlownikZew) {
    std::fprintf(stderr, "window_screenshots: the windows were not made\n");
    return 1;
  }
  bool ok = true;

  TfrmMain& main = *frmMain;
  main.Slots.AskWithDontAskBox = [&questions](int, int, bool&) { return ++questions, 7; };
  main.resize(1000, 640);
  main.show();
  main.redTop->setPlainText(QString::fromLatin1(kSample));
  main.actTlumaczExecute();
  QElapsedTimer clock;
  clock.start();
  while (main.Translating && clock.elapsed() < kJobTimeoutMs)
    QApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
  if (main.Translating) {
    std::fprintf(stderr, "window_screenshots: the translation did not end\n");
    main.actTlumaczExecute();
    while (main.Translating) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    ok = false;
  }
  const QString translation = PaneText(*main.redBottom->document());
  std::printf("%s\n", translation.toUtf8().constData());
  if (translation.trimmed().isEmpty()) {
    std::fprintf(stderr, "window_screenshots: the translation is empty\n");
    ok = false;
  }
  ok = Save(main, folder, QStringLiteral("translator")) && ok;
  main.tbrGadaj->show();
  main.redActivate(main.redTop);
  ok = Save(main, folder, QStringLiteral("translator_speech")) && ok;
  main.tbrGadaj->setVisible(Settings().PasekWymowy);
  ok = SaveTrackedPair(main, folder) && ok;
  ok = SaveSideBySide(main, folder) && ok;
  ok = SaveTargetCorrections(main, folder) && ok;
  ok = SaveFindDialogs(main, folder) && ok;

  // The dialogs of the interactive modes. The sentence pause, the sentence
  // correction and the variant choice always come up; the per-word choice
  // and the grid only when some word of the sample has several candidates.
  const struct {
    int Mode;
    bool BySentence;
    const char* Name;
    bool Always;
  } interactive[] = {{0, true, "pause", true},         {2, false, "manual_sentence", true},
                     {3, false, "manual_word", false}, {8, false, "variants", true},
                     {1, false, "grid", false}};
  main.redTop->setPlainText(QString::fromLatin1(kSample).replace(QStringLiteral(". "),
                                                                 QStringLiteral(".\n")));
  for (const auto& job : interactive) {
    bool shown = false;
    // The sample has more than 1000 interpretations: the question whether
    // to list the first 1000 is answered yes, as part of the picture's job.
    auto ask = Settings().WindowHooks.Ask;
    if (job.Mode == 8) {
      Settings().WindowHooks.Ask = [ask](std::u16string_view Text, int Kind, int Alignment) {
        return Kind == 1 ? 6 : ask(Text, Kind, Alignment);
      };
    }
    ok = RunInteractiveJob(main, job.Mode, job.BySentence, folder, QString::fromLatin1(job.Name),
                           shown) && ok;
    Settings().WindowHooks.Ask = ask;
    if (!shown) {
      std::fprintf(stderr, "window_screenshots: %s was not shown\n", job.Name);
      if (job.Always) ok = false;
    }
  }
  Settings().TrybPracy = 0;

  TfrmSlownikZew& dictionary = *frmSlownikZew;
  dictionary.resize(720, 520);
  dictionary.show();
  QApplication::processEvents();
  // The search edit shows the word; the entry is shown at once, without
  // the typing delay.
  dictionary.LookUpWord(kHeadword);
  dictionary.GoToWord(kHeadword);
  if (dictionary.redSlownik->document()->isEmpty()) {
    std::fprintf(stderr, "window_screenshots: no entry for \"%s\"\n", kHeadword);
    ok = false;
  }
  ok = Save(dictionary, folder, QStringLiteral("dictionary")) && ok;
  dictionary.hide();

  // A few words of the user's, added quietly: the user dictionary lies in
  // the temporary folder.
  TTransSlownikGlowny& user = UserDictionary();
  user.AddMeaning("cat", "kot", kPosNoun, {}, false, true, "1", false, "1", "0");
  user.AddMeaning("cat", "kocur", kPosNoun, {}, false, true, "1", false, "1", "0");
  user.AddMeaning("run", "biec", kPosVerb, {}, false, true, {}, false, "5", "5");
  user.AddMeaning("wave", "fala", kPosNoun, {}, false, true, {}, false, "2", "2");
  if (frmDodaj && frmDodajDoSU) {
    TfrmDodaj& words = *frmDodaj;
    words.resize(640, 420);
    words.show();
    ok = Save(words, folder, QStringLiteral("user_dictionary")) && ok;
    words.btnDodawanieSzybkieClick();
    words.memDodajSzybko->setPlainText(QStringLiteral("dog+r+pies\nhouse+r+dom"));
    ok = Save(words, folder, QStringLiteral("user_dictionary_quick")) && ok;
    words.hide();
    TfrmDodajDoSU& add = *frmDodajDoSU;
    QTimer::singleShot(0, [&] {
      ok = Save(add, folder, QStringLiteral("add_word")) && ok;
      add.reject();
    });
    add.AddWord(u"house");
  } else {
    std::fprintf(stderr, "window_screenshots: the user-dictionary windows were not made\n");
    ok = false;
  }

  // The sentence archive with a few pairs, the user-dictionary list and
  // the words not to translate, each with its dialog.
  TTransSlownikZdan& archive = SentenceDictionary();
  archive.AddPair("The old house stands near the river.", "Stary dom stoi nad rzeką."_cp1250);
  archive.AddPair("My brother reads a good book.", "Mój brat czyta dobrą książkę."_cp1250);
  archive.AddPair("Good morning.", "Dzień dobry."_cp1250);
  archive.AddPair("Good morning.", "Witaj.");
  for (const char* word : {"London", "Zendra"}) {
    int at = 0;
    NoTranslateList().AddWord(word, at);
  }
  if (frmArchiwumZdan && frmArchiwumZdanDodaj && frmSlownikiUzytkownika &&
      frmSlownikiUzytkownikaDodaj && frmSlowaNietlumaczone) {
    TfrmArchiwumZdan& browser = *frmArchiwumZdan;
    browser.show();
    browser.SelectSentenceRow(1);
    ok = Save(browser, folder, QStringLiteral("sentence_archive")) && ok;
    TfrmArchiwumZdanDodaj& pair = *frmArchiwumZdanDodaj;
    QTimer::singleShot(0, [&] {
      ok = Save(pair, folder, QStringLiteral("sentence_archive_add")) && ok;
      pair.reject();
    });
    pair.EditPair(u"Good morning.", {}, 1);
    browser.hide();
    TfrmSlownikiUzytkownika& list = *frmSlownikiUzytkownika;
    list.show();
    ok = Save(list, folder, QStringLiteral("user_dictionaries")) && ok;
    list.hide();
    TfrmSlownikiUzytkownikaDodaj& entry = *frmSlownikiUzytkownikaDodaj;
    QTimer::singleShot(0, [&] {
      ok = Save(entry, folder, QStringLiteral("user_dictionary_entry")) && ok;
      entry.reject();
    });
    entry.EditEntry(0, 2);
    TfrmSlowaNietlumaczone& words = *frmSlowaNietlumaczone;
    words.show();
    ok = Save(words, folder, QStringLiteral("words_not_to_translate")) && ok;
    words.hide();
  } else {
    std::fprintf(stderr, "window_screenshots: the archive and list windows were not made\n");
    ok = false;
  }

  // The backup lists the files just saved; the edition counts as installed
  // in a program folder of the temporary folder.
  if (frmSlownikiArchiwizacja && Settings().SaveUserDictionaries()) {
    const QString program = home.filePath(QStringLiteral("program"));
    QDir().mkpath(program);
    QFile marker(program + QStringLiteral("/Zendra"));
    const auto value = ProductInstallDirValue(15, program.toStdString());
    TRegistry registry;
    registry.SetRootKey(HKEY_CURRENT_USER);
    if (marker.open(QIODevice::WriteOnly) && value && registry.OpenKey(value->Key, true)) {
      registry.WriteString(value->Name, value->Data);
      marker.close();
      TfrmSlownikiArchiwizacja& backup = *frmSlownikiArchiwizacja;
      QTimer::singleShot(0, [&] {
        if (backup.clbSlowniki->count() == 0) {
          std::fprintf(stderr, "window_screenshots: the backup lists no file\n");
          ok = false;
        }
        ok = Save(backup, folder, QStringLiteral("dictionary_backup")) && ok;
        backup.reject();
      });
      backup.BackupOrRestore(true);
    } else {
      std::fprintf(stderr, "window_screenshots: no program folder for the backup\n");
      ok = false;
    }
  } else {
    std::fprintf(stderr, "window_screenshots: the user's files were not saved for the backup\n");
    ok = false;
  }

  if (frmInfo && frmFun && frmKonwJedn) {
    QTimer::singleShot(0, [&] {
      ok = Save(*frmInfo, folder, QStringLiteral("about")) && ok;
      frmInfo->reject();
    });
    ShowAbout();
    QTimer::singleShot(0, [&] {
      ok = Save(*frmFun, folder, QStringLiteral("memory_statistics")) && ok;
      frmFun->reject();
    });
    frmFun->ShowStats(2);
    ShowUnitConverter();
    frmKonwJedn->cmbJednostki1->setCurrentIndex(7);
    frmKonwJedn->cmbJednostki2->setCurrentIndex(1);
    ok = Save(*frmKonwJedn, folder, QStringLiteral("unit_converter")) && ok;
    frmKonwJedn->hide();
  } else {
    std::fprintf(stderr, "window_screenshots: the about box and the converter were not made\n");
    ok = false;
  }

  {
    setup::TfrmPytanie question;
    const TdmInstal pictures;
    TfrmMainDavozurovuro configurator(question, pictures);
    configurator.show();
    ok = Save(configurator, folder, QStringLiteral("configurator")) && ok;
    configurator.hide();
    TfrmMainPurgana uninstaller(question, pictures);
    uninstaller.show();
    ok = Save(uninstaller, folder, QStringLiteral("uninstaller")) && ok;
    uninstaller.hide();
  }

  ok = SaveSpellingWindows(main, folder) && ok;
  ok = SaveDictionaryModes(folder) && ok;

  if (questions != 0) ok = false;
  FreeForms();
  return ok ? 0 : 1;
}
