// TfrmSlownikZew: the bilingual dictionary window. In the dictionary modes
// 5 and 6 it is the program's main form: closing or minimising it can send it
// to the notification area, "Koniec" ends the program, and a change of the
// user dictionary is announced to the other running programs of the suite.
// In the translator modes it is a secondary window that stays on top and
// only hides when closed.
//
// The window shows a headword list of one page over all displayed
// dictionaries (a list box of VisibleRows rows, its own scroll bar, a letter
// bar), a search edit with its button, history buttons and the read-only
// entry view. The files split it by concern: dictionary_form.cpp the life
// cycle, settings, tray and broadcast; dictionary_captions.cpp the interface
// texts; dictionary_list.cpp the list, the delays, the entries shown and the
// search; dictionary_lookup.cpp the hint texts, references and history;
// dictionary_commands.cpp the action table and the commands of the menus;
// dictionary_direction.cpp the direction switch and the jump to an
// equivalent; dictionary_copying.cpp copying and printing the entry.
//
// The typing and list delays count ticks of 100 ms timers instead of
// pumping messages inside a handler: EditTimerTimer and ListTimerTimer run
// the search or the rendering once enough ticks passed.
//
// Every component's objectName is its form name; commands built elsewhere
// exist hidden and disabled. Interface thread only.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dictionaries/search_options.h"
#include "dictionaries/word_form_dictionary.h"
#include "translator/dictionary_commands.h"
#include "translator/entry_renderer.h"
#include "translator/main_captions.h"
#include "translator/named.h"

class QAction;
class QLineEdit;
class QListWidget;
class QMenu;
class QPrinter;
class QScrollBar;
class QSplitter;
class QTextEdit;
class QTimer;
class QToolBar;
class QToolButton;

namespace zendra {

class TTrayIcon;
class TTransSlownikSlowo;

// The calls of the window into commands built elsewhere; unset, each does
// what the comment says.
struct TDictionaryWindowSlots {
  // Guesses a Polish lemma by word-formation rules into the references of
  // ReferenceDictionary; true when it found one. Unset: false.
  std::function<bool(const std::string& Word, TZnajdzOpcje& Options)> GuessLemmaByRules;
  // Refreshes the list of the add-words window. Unset: nothing.
  std::function<void()> RefreshWordList;
  // The windows of later commands; the command of an unset one stays
  // hidden. Pattern search (actSzukaj), the notes window (actNotatki), the
  // note of a headword added or selected there (actDodajNotatke), the
  // options dialog on its first page, shown modally (actKonfiguracja), the
  // about box (actOSlowniku).
  std::function<void()> ShowPatternSearch;
  std::function<void()> ShowNotes;
  std::function<void(const std::string& Headword)> AddNote;
  std::function<void()> ShowOptions;
  std::function<void()> ShowAbout;
  // The note of a headword as it is printed; empty when it has none.
  // Unset: no note.
  std::function<std::u16string(const std::string& Headword)> NoteOf;
};

// Entry elements appended at the end of a rich edit (WriteEntryElement).
class TEntryViewSink : public TEntryElementSink {
 public:
  QTextEdit* View = nullptr;
  void Write(const TEntryElement& Element) override;
  void SetIndents(int Left, int FirstLine) override;
  int CaretPosition() const override;
};

// Ticks of 100 ms before a typed word is searched and before a row reached
// by the keyboard is shown.
inline constexpr int EditDelayTicks = 3;
inline constexpr int ListDelayTicks = 4;

class TfrmSlownikZew : public QMainWindow {
 public:
  // Builds the components and runs FormCreate.
  explicit TfrmSlownikZew(QWidget* Parent = nullptr);
  ~TfrmSlownikZew() override;

  // --- Life cycle, settings, tray, broadcast ---
  void FormCreate();
  void FormShow();
  void ApplySettings();
  void StoreGeometry();
  void ApplyInterfaceTexts();
  void UserDictClosing();
  void UserDictOpened();
  void UserDictReloaded();
  void LetterBarChanged();
  // actLitery names what its next click does, by PasekLitery.
  void ApplyLetterBarCaption();
  void StayOnTopChanged();
  void InitTrayIcon();
  // Hides the window to the notification area; without one it minimises.
  void HideToTray();
  // "Otwórz" of the icon: the window again, the icon gone.
  void pmiTrayOtworzClick();
  // The exit command: settings saved, icon gone, the program ends.
  void actKoniecExecute();
  // After a word was added to (or changed in) the user dictionary, and
  // after an entry or a meaning was removed: saves it and tells the other
  // programs; a save that fails is reported and tells nobody.
  void BroadcastUserDictAdded();
  void BroadcastUserDictRemoved();
  void RefreshAfterUserDictChange();

  // --- Headword list ---
  void BuildLetterBar();
  void btnLiteraClick(int Tag);
  void ResetHeadwordList();
  void pnlSlownikMainResize();
  void FillPage(int Position);
  void scbSlownikChange();
  // A paging key in the list (Up and Down also from the search edit); true
  // when it acted and was consumed.
  bool lsbSlownikKeyDown(int Key, bool Ctrl);
  void lsbSlownikMouseWheel(int Delta);
  // A mouse press on a row: selected and shown at once.
  void lsbSlownikMouseDown(int Row);
  void lsbSlownikClick();
  void ListTimerTimer();
  void SelectMergedIndex(int Index);
  // The scroll position, kept within 0 .. maximum, and the page filled.
  void ScrollTo(int Position);
  int ScrollMaximum() const;
  int SelectedRow() const;
  void SelectRow(int Row);

  // --- Entries ---
  void ShowEntry(int Row, bool Clear, bool WriteToEdit);
  void RedisplayEntry();
  void ClearEntryView(QTextEdit* Editor, std::vector<std::string>* Ranges);
  void RenderEntry(const TTransSlownikSlowo& Entry, std::string_view GroupLabel, bool Smaller,
                   bool ShowPhrases, std::string_view Prefix, TWordClass TypeCode);
  void WriteHeadword(std::string_view Text, bool LineAfter);
  void WriteFormNote(const TOdwolanie& Reference, const TZnajdzOpcje& Search, bool WithBase,
                     const TTransSlownikSlowo& Entry);
  void SpeakIfEnabled(const std::string& Word);

  // --- Search ---
  void edtSzukajZewChange();
  void EditTimerTimer();
  void btnSzukajZewClick();
  // The search edit's text in the source language.
  std::string SearchText() const;
  void GoToWord(const std::string& Word);
  void LookUpWord(const std::string& Word);
  void LookUpWordW(const std::u16string& Word);
  void ShowReferences(const TOdwolania& References, const TZnajdzOpcje& Options, bool Smaller,
                      bool BeginUpdate, bool Found, const std::string& Word);
  // The hint text of a word: Mode 1 exact, 2 with the case and accent
  // variants; lines joined by CR.
  void LookupShortTranslation(const std::string& Word, int Mode, std::string& Text);
  void SetResultMode(bool Value);

  // --- History ---
  void AddToHistory(const std::string& Headword);
  void GoToHistory(int Index);
  void actHistoriaBackExecute();
  void actHistoriaNextExecute();
  void BuildHistoryMenus();

  // --- Commands ---
  // Swaps the dictionary direction; a word not empty is then looked up in
  // the new direction.
  void SwitchDirection(const std::string& Word);
  // The hover state of the clickable equivalent at a point of the entry
  // view's viewport: HoverWord, the hand cursor and the hint.
  void TrackHoverWord(int X, int Y);
  // Mouse events of the entry view; true when the press was used.
  void redSlownikMouseMove(int X, int Y);
  bool redSlownikMouseDown(Qt::MouseButton Button);
  // The rich text of Source without its hidden ranges into Dest, or, with
  // Dest null, the range SelStart, SelLength of it to the clipboard (plain
  // text and RTF). A range wholly inside hidden text leaves the clipboard.
  void CopyVisibleText(QTextEdit* Source, const std::vector<std::string>& Ranges, int SelStart,
                       int SelLength, QTextEdit* Dest);
  void SetPronunciation(int Tag);
  void actSzukajExecute();
  void actDodajNotatkeExecute();
  void actNotatkiExecute();
  void actDrukujExecute();
  void actUstawieniaDrukarkiExecute();
  void actKopiujHasloExecute();
  void actEditCopyExecute();
  void actSzybkieSzukanieExecute();
  void actZawszeNaWierzchuExecute();
  void actLiteryExecute();
  void actDodajSlowoExecute();
  void actKonfiguracjaExecute();
  void actOSlownikuExecute();
  void actCzcionkaInterfejsuExecute();
  void actCzcionkaSlownikaExecute();
  void actCzcionkaListySlowExecute();
  void actZamknijWewExecute();
  void actPokazujBiezaceSlowoExecute();
  void actWyswietlajZwrotyExecute();
  void actGadajExecute();
  void actZmienKierunekSlZewExecute();
  void actZmienJezykInterfejsuExecute();
  void actPomocSpisExecute();
  void actPomocGramExecute();
  void actPomocCzasNieregExecute();
  void actWyswietlajSlownikUzytkownikaExecute();
  // The printer of the print commands, made on first use.
  QPrinter& Printer();

  template <typename T = QObject>
  T* Component(const char* Name) const {
    return FindNamed<T>(*this, Name);
  }

  // --- Fields ---
  bool SwitchingDirection = false;
  bool ScrollGuard = false;
  std::vector<std::string> History;
  int HistoryIndex = -1;
  bool HistoryNavigating = false;
  bool Rendering = false;
  std::vector<std::string> PageHeadwords;
  std::vector<std::string> PageRefs;
  int PagePosition = 0;
  int TotalCount = 0;
  int VisibleRows = 0;
  std::string ShownHeadword;
  int ShownRow = 0;
  int HoverX = -1;
  int HoverY = -1;
  std::string HoverWord;
  bool SearchDelayEnabled = true;
  QLineEdit* SearchEdit = nullptr;
  bool IsDictionaryMode = false;
  QToolButton* SearchButton = nullptr;
  QToolButton* HistoryBackButton = nullptr;
  QToolButton* HistoryNextButton = nullptr;
  int EditTicks = 0;
  int ListTicks = 0;
  // A mouse press in the list or a letter click: show without the delay.
  bool Immediate = false;

  TDictionaryWindowSlots Slots;
  TDictionaryDialogs Dialogs = QtDictionaryDialogs();

  // --- Components ---
  QWidget* pnlSlownikMain = nullptr;
  QWidget* pnlListaSlow = nullptr;
  QSplitter* splSlownik = nullptr;
  QWidget* pnlSlownik = nullptr;
  QListWidget* lsbSlownik = nullptr;
  QScrollBar* scbSlownik = nullptr;
  QTextEdit* redSlownik = nullptr;
  QTextEdit* redSlownikUkryty = nullptr;
  QTextEdit* redPrint = nullptr;
  QWidget* tbrLitery = nullptr;
  std::array<QToolButton*, 32> LetterButtons{};
  QToolBar* tbrMainZew = nullptr;
  QToolBar* tbrMainZew2 = nullptr;
  QToolBar* tbrMainWew = nullptr;
  QLineEdit* edtSzukajZew = nullptr;
  QLineEdit* edtSzukajWew = nullptr;
  QTimer* EditTimer = nullptr;
  QTimer* ListTimer = nullptr;
  QMenu* pmnTray = nullptr;
  QMenu* pmnHistoriaBack = nullptr;
  QMenu* pmnHistoriaNext = nullptr;

 private:
  TEntryViewSink sink_;
  TEntryRenderer renderer_{sink_};

 public:
  // The renderer's: the smaller-text argument while an entry is written,
  // and the hidden-text ranges of the view ("start:end").
  bool& Smaller = renderer_.Smaller;
  std::vector<std::string>& HiddenRanges = renderer_.HiddenRanges;
  std::unique_ptr<TTrayIcon> TrayIcon;

 protected:
  void closeEvent(QCloseEvent* Event) override;
  void showEvent(QShowEvent* Event) override;
  void changeEvent(QEvent* Event) override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  void BuildComponents();
  void BuildBars();
  void BuildMenus();
  void BuildLetterButtons();
  // Shortcuts, tags and handlers of the action table.
  void BuildCommands();
  // The interface-language and direction items run their command only when
  // the clicked item was not checked.
  void ConnectChoiceItems();
  void ApplyMenuCopies();
  void PlaceOnScreen();
  void RegisterSettingsHandlers();
  void ApplyCommandVisibility();
  void UpdateHistoryButtons(bool Back, bool Next);
  void RunTypedSearch();
  // References of Word (looked up first with LookUp) listed below what is
  // shown; whether there were any.
  bool ShowFoundReferences(TZnajdzOpcje& Options, bool Shown, const std::string& Word,
                           bool LookUp);
  void ScrollToNearestPrefix(const std::string& Word, int Reached);

  // The look-up of the word-form lines of an entry being rendered.
  TZnajdzOpcje dialectSearch_;
  bool exiting_ = false;
  std::unique_ptr<QPrinter> printer_;
  bool shownOnce_ = false;
  // The settings handlers of this window, removed again with it.
  std::array<std::uint64_t, 5> handlerIds_{};
};

extern QPointer<TfrmSlownikZew> frmSlownikZew;

// Bounds before stored ones are applied, as fractions of the screen (left
// and top the position factor, width and height the size factor, rounded):
// dictionary modes 0.1 and 0.8 on a screen up to 800 wide, else 0.2 and 0.6;
// translator modes 0.2 and 0.6 below 800, else 0.25 and 0.5.
QRect FirstDictionaryBounds(QSize Screen, bool DictionaryMode);

// The window's caption table: component, text number, language.
std::span<const TCaptionRow> DictionaryCaptionRows();

// ShortTranslationOfEntry: the short translation of a prepared copy of
// Entry, "(od: " + headword + ") " + the sub-record texts joined by "; ";
// empty when no sub-record gives a text.
std::string ShortTranslationOfEntry(const TTransSlownikSlowo& Entry);

}  // namespace zendra
