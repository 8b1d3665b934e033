// TfrmMain: the translator's main window. It is a dispatcher: the panes are
// a widget of their own (translation_panes.h), the interface texts one table
// (main_captions.h), the settings callbacks, the close and the temporary
// documents each a file of their own.
//
// Every component carries the name of the window's form as its objectName
// (actions and menu items are QActions, menus QMenus), so that the code of
// every command and the tests find it with findChild. Actions whose commands
// belong to windows not built yet exist hidden and disabled.
//
// Life: made once by the start-up before any setting is read; the settings'
// "loaded" handler gives it its state, again after every reload. Interface
// thread only.
#pragma once

#include <QMainWindow>
#include <QPoint>
#include <QPointer>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/editor_info.h"
#include "foundation/lang_types.h"
#include "foundation/rich/workspace_pane.h"
#include "foundation/segment_tracker.h"
#include "foundation/workspace_file.h"
#include "translator/main_documents.h"
#include "translator/main_editing.h"
#include "translator/named.h"

class QAction;
class QActionGroup;
class QComboBox;
class QFrame;
class QKeyEvent;
class QLabel;
class QMenu;
class QPainter;
class QRect;
class QStatusBar;
class QTextDocumentFragment;
class QTextEdit;
class QTimer;
class QToolBar;
class QToolButton;

namespace zendra {

class TOdwolania;
class TTranslationDialogs;
class TTranslationPanes;
class TTranslationWindow;
class TTranslatorThread;
class TfrmZamien;
class TfrmZnajdz;

// The calls of the main window into the commands of windows and services
// built elsewhere. Each is filled by the work that provides it; unset, the
// window does what the comment beside it says.
struct TMainWindowSlots {
  // Asks whether to save side 0, 1, or any other value for both; false when
  // the user cancelled. Unset: the close asks only the plain exit question.
  std::function<bool(int Side)> AskSaveDocument;
  // The speech component: made at start-up, freed with the window, its
  // buttons refreshed after each settings load. Unset: no speech.
  std::function<void()> CreateSpeech;
  std::function<void()> FreeSpeech;
  std::function<void()> UpdateSpeechButtons;
  // The window caption from TitleForeign and TitleNative. Unset: the title in
  // the interface language.
  std::function<void()> UpdateWindowCaption;
  // The pane headers. Unset: nothing.
  std::function<void()> UpdatePaneTitles;
  // The options dialog on a page (0 as it stands). Unset: nothing.
  std::function<void(int Page)> ShowOptions;
  // The click of the clipboard-import item (joins or leaves the clipboard
  // chain). Unset: nothing.
  std::function<void()> ToggleClipboardImport;
  // Handlers of the settings' change events. Unset: nothing.
  std::function<void()> UpdateWorkModeButton;
  std::function<void()> ToolbarChanged;
  std::function<void()> LayoutChanged;
  std::function<void()> RecentFilesChanged;
  std::function<void()> AutosaveChanged;

  // --- Around a translation job ---
  // Whether the source pane looks hard-wrapped, and the removal of its
  // single line breaks within From..To (which then cover the joined text).
  // Either unset: no question.
  std::function<bool()> LooksHardWrapped;
  std::function<void(int& From, int& To)> RunJoinLinesInRange;
  // Before a job: the find and replace dialogs closed, the sentence view
  // closed, speech stopped. Unset: nothing.
  std::function<void()> CloseFindDialogs;
  std::function<void()> CloseSentenceView;
  std::function<void()> StopSpeaking;
  // The dialogs of a running job: the manual choice closed (stop and end),
  // the sentence pause hidden (end). Unset: nothing.
  std::function<void()> CloseManualChoice;
  std::function<void()> HideSentencePause;
  // The dialogs a job shows while it waits for the user. Null: it never
  // waits.
  TTranslationDialogs* TranslationDialogs = nullptr;
  // A question with the box that suppresses it in future: the button
  // pressed, DontAskAgain set when the box was checked. Unset: the question
  // dialog with its box.
  std::function<int(int Text, int Kind, bool& DontAskAgain)> AskWithDontAskBox;

  // --- A target word's meanings ---
  // A meaning item was clicked: the item (its Tag, the part of speech, in
  // data()) and its menu: 0 the meanings menu, 1 pmiTlumaczZawsze, 2
  // pmiTlumaczProfil. Unset: nothing.
  std::function<void(QAction* Item, int Menu)> MeaningChosen;
  // Base-form guesses for a Polish form, into References: of a participle,
  // and of any word. Unset: nothing found.
  std::function<bool(const std::string& Form, TOdwolania& References)> GuessParticipleLemma;
  std::function<bool(const std::string& Form, TOdwolania& References)> GuessPolishLemma;
  // Pops Menu up at the mouse cursor. Unset: QMenu::popup there.
  std::function<void(QMenu* Menu)> PopupMenu;

  // --- The message hook and the hot key ---
  // A left button press anywhere in the program; Handled set keeps it from
  // its widget. Unset: nothing.
  std::function<void(bool& Handled)> HandleMouseDown;
  // The length of the longest headword of several words at the start of
  // Text (engine text); 0 when none. Unset: 0.
  std::function<int(const std::string& Text)> FindLongestPhrase;
  // The text selected in the program in front. Unset: CopyForeignSelection.
  std::function<std::u16string()> CopyForeignSelection;
};

// The four characters a paste drops from the start of the clipboard's text.
inline constexpr std::u16string_view PasteMarker = u"\u0119\u0119\u0142\u0119";

// A translate command: the range of redTop it translates.
struct TTranslateActionRow {
  enum class TFrom : std::uint8_t { Start, Caret, SelectionStart };
  enum class TTo : std::uint8_t { End, Caret, SelectionEnd };
  std::string_view Action;
  TFrom From;
  TTo To;
  bool SentenceBySentence;
  bool Retranslate;
};
// The six translate commands, in their menu order.
std::span<const TTranslateActionRow> TranslateActionRows();
// The commands a running job disables (and its end enables again).
std::span<const std::string_view> TranslationLockedCommands();

// A file dialog of the form: what it shows when a command runs it. The
// filter is in the form "description|mask|description|mask".
class TFileDialogComponent : public QObject {
 public:
  TFileDialogComponent(QObject* Owner, const char* Name);
  QString Title;
  QString Filter;
  QString DefaultExt;
};

class TfrmMain : public QMainWindow {
 public:
  // Builds the components and runs FormCreate.
  explicit TfrmMain(QWidget* Parent = nullptr);
  // FormDestroy.
  ~TfrmMain() override;

  // --- Life cycle ---
  void FormCreate();
  void FormDestroy();
  // True when the window may close; the accepted close has stored the
  // temporary documents and saved the settings.
  bool FormCloseQuery();
  // Settings callbacks: after each load, before each save, after each
  // interface-language or interface-font change.
  void ApplyLoadedSettings();
  void StoreWindowSettings();
  void ApplyInterfaceTexts();
  // The unsaved documents between runs (temp_documents.h). Storing answers
  // false when a modified side could not be written.
  void RestoreTempDocuments();
  bool StoreTempDocuments();

  // --- Menu handlers ---
  void mniPlikZakonczClick();
  // Sender: the menu item or button that opens the options.
  void mniPokazOpcjeClick(QObject* Sender);
  void mniFormatPasekClick();
  void mniOpcjePaskiStanuClick();
  void mniOpcjePasekNarzClick();

  // The control bar's top edge: shown while the format or the speech bar is.
  void UpdateBarBevel();
  // Shows or hides the three pane headers.
  void ShowPaneHeaders(bool Visible);

  // --- Translation control ---
  // Translates Editor's range From..To (-1: from its start, to its end)
  // into redBottom on a new job; KeepTarget appends to the target and keeps
  // the trackers. Does nothing while a job runs.
  void SetDictionariesMissing(bool Missing);
  void StartTranslation(QTextEdit* Editor, int From, int To, bool SentenceBySentence,
                        bool Retranslate, bool KeepTarget);
  // actTlumacz stops a running job instead of starting one.
  void actTlumaczExecute();
  void actTlumaczOdKursoraExecute();
  void actTlumaczDoKursoraExecute();
  void actTlumaczZaznaczenieExecute();
  void actTlumaczPoZdaniuExecute();
  void actPonowniePrzetlumaczExecute();
  // The command of a row of TranslateActionRows.
  void RunTranslateAction(const TTranslateActionRow& Row);
  void SetTranslating(bool On);
  void SetTranslationPaused(bool Value);
  // The job's end handler (interface thread): the window restored, the
  // job's deletion posted to the event loop.
  void TlumaczTerminate();
  // The running job; null exactly when Translating is not set.
  TTranslatorThread* TranslatorThread() const;
  void SetProgressMin(int Value);
  void SetProgressMax(int Value);
  void SetProgressPosition(int Value);

  // --- Documents (main_documents.cpp) ---
  // Side 0 or 1 emptied (its tracker, pane in the side's font, record); any
  // other value both, then redTop active.
  void NewDocument(int Side = -1);
  // Loads a file (none: asked through dlgImport or dlgPlikOtworz) into
  // Editor; a failure leaves the pane and its record as they were.
  bool OpenIntoEditor(QTextEdit* Editor, const QString& FileName, bool Import);
  bool SaveEditor(QTextEdit* Editor, const QString& FileName, bool Export, bool SaveAs, int Format);
  // Side 0, 1 or any other value for both; false when the user cancelled or
  // a save asked for did not happen.
  bool AskSaveDocument(int Side);
  void actNowyExecute();
  void actOtworzExecute();
  void actZapiszExecute();
  void actZapiszJakoExecute();
  // The recent-file item of that tag (0..3).
  void mniPlik1Click(int Tag);
  void dlgPlikZapiszTypeChange(int FilterIndex);
  void RecentFilesChanged();
  void mniEdycjaUsunPrzekladClick();
  void mniOpcjeZapiszPrefClick();
  // --- Pane events (main_editor_events.cpp) ---
  // A pane became the active one: its header label bold unless a job runs
  // unpaused, the speech buttons refreshed.
  void redActivate(QTextEdit* Editor);
  void redChange(QTextEdit* Editor);
  void redSelectionChange();
  void ShowWordAtCaret();
  // The dictionary window's entry with its hidden ranges into the dictionary
  // pane (DocumentSlots.ShowTrackedEntry while the sentence tracking selects).
  void ShowDictionaryEntryInPane();
  // A control of the format toolbar by its tag (FormatControlNames).
  void FormatChange(int Tag);
  void actCzcionkaExecute();
  void mniFormatOdrebneClick();
  void mniFormatUstawieniaStandClick();
  void AppEventsIdle();
  // --- Clipboard watch and export (main_clipboard.cpp) ---
  void mniNarzedziaImportujClick();
  // The clipboard changed.
  void DrawClip();
  void actSlownikExecute();
  void actWordEksportExecute();
  // The maker of the export host; set, actWordEksport is offered.
  void SetWordHostFactory(std::function<std::unique_ptr<TWordHost>()> Factory);
  bool LooksHardWrapped() const;
  // --- Spelling and line joining (main_spelling.cpp) ---
  void mniNarzedziaSprawdzPisownieClick();
  void mniNarzedziaUsunZnakiClick();
  void actPisowniaOpcjeExecute();
  // Stores Editor's document as the temporary document of Side (0, 1);
  // false when it could not be written.
  bool SaveTempDocument(QTextEdit* Editor, int Side);

  // --- Message hook, hot key and hover hints (main_message_hook.cpp) ---
  // The filter of every event of the application, before its widget sees
  // it: true when it was handled here.
  bool AppEventsMessage(QObject* Watched, QEvent* Event);
  // Double-click tracking: the translated pair (or the linked words) at the
  // focused pane's caret selected in both panes; Handled set when it was.
  void TrackSentence(bool& Handled);
  void TrackWord(bool& Handled);
  void HotKeyPressed();
  // Text looked up in the dictionary window: its longest headword phrase,
  // else its first word.
  void LookUpInDictionaryWindow(const std::u16string& Text, int InputFormat);
  // X, Y: in redTop's viewport.
  void redTopMouseMove(int X, int Y);
  void ShowHoverHint(int X, int Y);
  void AppEventsActivate();
  // --- Clipboard translation and paste (main_clipboard.cpp) ---
  // Kind 1 appends the clipboard's translation to the target, 2 replaces it.
  void TlumaczSchowek(int Kind);
  void mniTlumaczSchowekDolaczClick();
  void mniTlumaczSchowekNowyClick();
  void actDolaczPlikExecute();
  // The paste of actWklej and actWklej2 into the focused control.
  void actWklej2Execute();
  // Pastes the clipboard into redUkryty; true when it began with
  // PasteMarker, with Fragment the rest of it.
  bool PrepareClipboardPaste(QTextDocumentFragment& Fragment);

  // --- Layout, bars and progress (main_layout.cpp, main_bars.cpp,
  // main_progress.cpp); the change handlers fill the slots of the same name.
  // The layout handlers do nothing while the window is not visible.
  void UpdateWorkModeButton();
  void ToolbarChanged();
  void LayoutChanged();
  void AutosaveChanged();
  void FormShow();
  void FormResize();
  void pnlTransResize();
  // The pane proportions of the settings follow a splitter the user moved.
  void splTransMoved();
  void splSlownikMoved();
  void UpdatePaneTitles();
  // Side 0 redTop, 1 redBottom, any other value both.
  void ApplyEditorFonts(int Side);
  void ApplyEditorFont(QTextEdit* Editor, TLangIndex Lang);
  void actWidokExecute();
  // Item: one of the three items of mniNarzedziaSlownikWOknie.
  void mniNarzedziaSlownikWOknieBrakClick(QAction* Item);
  void mniOpcjePasekStanuProgramuClick();
  void mniPasekWymowyClick();
  void actCzcionkaEdycjiExecute();
  void actCzcionkaInterfejsuExecute();
  void pmnMainPopup();
  // Paints status panel 0 (Panel: its rectangle) as the progress bar.
  void stbMainDrawPanel(QPainter& Canvas, const QRect& Panel);
  void tmrTlumaczenieTimer();
  void UpdateProgressTimes();
  void UpdateWindowCaption();
  void tmrAutozapisTimer();
  // --- Reading aloud (main_speech.cpp) ---
  // The speech component Speech, with its registry values; failures leave
  // speech off.
  void CreateSpeech();
  // Stores its values (once the start-up completed, with
  // AutozapisPreferencji), stops and frees it.
  void FreeSpeech();
  // The four speech commands by the active pane, a job and the component.
  void SpeechStateChanged();
  bool HoldsEnglish(const QTextEdit* Pane) const;
  void actGadajAllExecute();
  // Resumes when paused; else speaks the selection, or from the caret on.
  void actGadajExecute();
  void actGadajPauseExecute();
  void actGadajStopExecute();

  // --- Direction, interface language, work modes, help (main_direction.cpp) ---
  // True at once without a running job; else the stop question (text 112),
  // during which the job's window steps wait. Yes ends the job as finished,
  // so it says nothing of a stop. Whether the answer was yes.
  bool ConfirmStopTranslation();
  // The stop question of a direction change (text 127), the job ended on yes
  // before it goes on; then the temporary documents stored and the save
  // questions of both sides. False when the user declined or cancelled.
  bool ConfirmDirectionChange();
  // The paired working mode, with the wait message while the other
  // direction's dictionaries load; false, the direction kept, when the user
  // declined.
  bool SwitchDirection();
  void actZmienKierunekExecute();
  void mniKierunekTlumaczeniaClick();
  // The direction buttons switch only to the other direction.
  void btnKierunek1Click();
  void btnKierunek2Click();
  void actZmienJezykInterfejsuExecute();
  // Item: mniJezykInterfejsu1 or mniJezykInterfejsu2; a click on the
  // language in use does nothing.
  void mniJezykInterfejsu1Click(QAction* Item);
  void btnTrybPracyClick();
  // Tag: the item's entry of the settings' offered modes.
  void pmiTrybPracyClick(int Tag);
  void actPomocExecute();
  void mniPomocGramatykaClick();
  void mniPomocCzasownikiClick();
  // The help request of the application (F1): true, handled, always;
  // CallHelp tells the caller to open a WinHelp file itself.
  bool AppEventsHelp(int Command, int Data, bool& CallHelp);
  // The direction buttons down by the source language.
  void ShowDirectionButtons();
  // The check marks of the interface-language items.
  void ShowInterfaceLanguageItems();

  // --- Tool windows (main_tools.cpp) ---
  void actDodajExecute();
  void actArchiwumZdanExecute();
  void actArchiwumZdanDodajExecute();
  void actDodajZdanieDoArchiwumExecute();
  void actSlownikiUzytkownikaExecute();
  void actSlowaNietlumaczoneExecute();
  void actSlownikiArchiwizacjaZapisExecute();
  void actSlownikiArchiwizacjaOdczytExecute();
  void actNarzedziaPodpowiedziWDymkachExecute();
  void mniKonwerterJednClick();
  void mniPomocInformacjeClick();

  // --- The meanings grid of mode 1 (translation_dialogs.cpp) ---
  void btnZnaczeniaKontynuujClick();
  void btnZnaczeniaKoniecClick();
  // Point: in the grid's viewport.
  void sgrZnaczeniaMouseDown(QPoint Point);
  void sgrZnaczeniaDblClick();
  // The cell of the last press in the grid; -1 off the cells.
  int GridMouseCol = -1;
  int GridMouseRow = -1;

  // --- Find and replace, letter case, sentences (main_editing.cpp) ---
  void actSzukajExecute();
  void actZamienExecute();
  // Kind: a callback kind of the dialogs (find_replace_dialogs.h).
  void FindCallback(TfrmZnajdz& Dialog, int Kind);
  void ReplaceCallback(TfrmZamien& Dialog, int Kind);
  // The next match at or after the caret of the active pane selected; the
  // search does not wrap. False at once while FindStopped is set.
  bool FindInEditor(const std::u16string& Text, bool WholeWord, bool MatchCase);
  // One replacement, or with All the start of a replace-all that goes on in
  // timer steps and ends with its message and the dialog no longer busy
  // (true when it started). False at once while ReplaceStopped is set.
  bool ReplaceInEditor(const std::u16string& FindText, const std::u16string& ReplaceText,
                       bool WholeWord, bool MatchCase, bool All);
  void dlgEdycjaZamienClose();
  // The window's callbacks into the find and replace dialogs.
  void HookFindDialogs();
  // Case: 0 upper, 1 first letter upper, 2 lower, 3 every word, 5 swapped.
  void ChangeLetterCase(TLetterCase Case, bool Auto);
  void actZaznaczZdanieExecute();
  void actRozszerzZaznaczenieExecute();
  void actTlumaczBiezaceZdanieExecute();
  // --- Printing, files and workspaces (main_files.cpp) ---
  void actDrukujExecute();
  void actUstawieniaDrukarkiExecute();
  void actImportExecute();
  void actEksportExecute();
  void actOtworzTlumaczenieExecute();
  void actWyslijTlumaczenieExecute();
  void actWorkplaceOpenExecute();
  void actWorkplaceSaveExecute();
  bool FindStopped = false;
  bool ReplaceStopped = false;
  TEditingSlots EditingSlots;

  // Shows and enables one of the window's own commands; the action.
  QAction* OfferCommand(const char* Name);

  // --- A target word's meanings (target_word_menu.cpp) ---
  // The meanings of the redBottom word at Info's point, put into the form it
  // was written in: into pmnZnaczenia and its two submenus, with IntoPane
  // into the dictionary pane too, with ForMenu popped up. Info's Start and
  // Length become the word's (-1 and 0 off a linked word). Asked again for
  // the same word, the lists stand as they are.
  void ShowTargetWordMeanings(TEdytorInfo& Info, bool ForMenu, bool IntoPane);
  // pmnZnaczenia with its submenus copied into pmiZmien of pmnMain.
  void CopyMeaningsToChangeMenu();
  // pmiZmien without items.
  void EmptyChangeMenu();

  // --- Sentence view and tracking switches (main_sentence_view.cpp) ---
  // Opens or closes the view over the panes; nothing while a job runs. A
  // fill that fails is reported (texts 128, 129) and the view stays open.
  void actZdaniaExecute();
  void btnZdaniaZamknijClick();
  // The pairs of the two trackers, taken in step while both have a
  // segment, as the view's snapshot; then laid out.
  void FillSentenceView();
  // The snapshot laid out again for the panes' present widths; nothing
  // while the view is closed.
  void AlignSentenceView();
  // Page Up and Page Down page both panes; every other key is swallowed.
  // True when the key was swallowed.
  bool redZdaniaLeftKeyDown(const QKeyEvent& Key);
  bool redZdaniaRightKeyDown(const QKeyEvent& Key);
  void splZdaniaMoved();
  void pnlZdaniaResize();
  void pnlZdaniaLeftResize();
  bool SentenceViewOpen() const;
  // At most one of the two tracking settings is on after either.
  void actSledzZdaniaExecute();
  void actSledzSlowaExecute();
  // With word tracking on and redBottom focused: the source word linked to
  // the target word at Position selected in redTop.
  void ShowSourceWordOf(int Position);
  bool KeyForwarding = false;
  bool ShowingSourceWord = false;
  // The view's pairs: source and target text, engine text of their
  // languages.
  std::vector<std::pair<std::string, std::string>> SentencePairs;

  // --- The meanings in the dictionary pane (main_target_meanings.cpp) ---
  // X, Y: in the viewport of redBottom, of redTransSlownik.
  void TargetMouseMove(int X, int Y);
  // A left press anywhere in the program (the message hook's slot).
  void HandleMouseDown(bool& Handled);
  void redTransSlownikMouseMove(int X, int Y);
  void redTransSlownikSelectionChange();
  void redBottomMouseUp(Qt::MouseButton Button, int X, int Y);
  void mniAutokorektaWOknieClick();
  // Info's range of redBottom replaced by Text in the letter case the
  // range was written in; Info's Length becomes the new text's.
  void ReplaceTargetWord(TEdytorInfo& Info, const std::u16string& Text);
  // Item: a meaning of pmnZnaczenia, of pmiTlumaczZawsze, of
  // pmiTlumaczProfil.
  void mniZnaczenieClick(const QAction* Item);
  void mniZnaczenieTlumaczZawszeClick(const QAction* Item);
  void mniZnaczenieTlumaczProfilClick(const QAction* Item);
  void actKopiujExecute();
  // The grid's columns From and To by their visual places.
  void sgrZnaczeniaColumnMoved(int From, int To);
  void btnZnaczeniaDodajClick();
  void sgrZnaczeniaSelectCell();
  void sgrZnaczeniaClick();
  void sgrZnaczeniaGetEditText(int Col, int Row);
  void sgrZnaczeniaSetEditText();
  void CommitMeaningEdit();
  TEdytorInfo PaneLineInfo;
  bool TargetWordLocked = false;
  // Set when the click mode put up the dictionary pane, which then goes
  // again with the click mode.
  bool ClickModeShowsPane = false;
  bool GridEditing = false;
  int GridEditCol = -1;
  int GridEditRow = -1;
  std::u16string GridEditOldText;

  // Shows or hides a control that sits on a toolbar.
  static void ShowBarControl(QWidget* Control, bool Visible);

  // A component by its objectName; null when there is none of that type.
  template <typename T = QObject>
  T* Component(const char* Name) const {
    return FindNamed<T>(*this, Name);
  }

  // --- Fields ---
  QTextEdit* ActiveEditor = nullptr;
  TSledzOkno SourceTracker;
  TSledzOkno TargetTracker;
  TObszarRoboczy Workspace;
  bool Translating = false;
  bool TranslationPaused = false;
  // The dictionaries of the mode are not there: every translate command is
  // off, for a translation would only copy the text.
  bool DictionariesMissing = false;
  bool InCommand = false;
  bool Closing = false;
  bool SuppressEditorEvents = false;
  int ProgressMin = 0;
  int ProgressMax = 100;
  int ProgressPosition = 100;
  int PreviousProgressPosition = 100;
  // The clocks of a running job; RemainingSeconds is kRemainingUnknown
  // (main_layout.h) until a first utterance is done.
  std::int64_t ElapsedSeconds = 0;
  std::int64_t RemainingSeconds = -1;
  // Set by the job after each utterance: the next tick estimates again.
  bool RecomputeRemaining = false;
  // The segment pair the sentence tracking selected; -1 when none.
  int TrackedSourceSegment = -1;
  int TrackedTargetSegment = -1;
  // The height of pnlTransTop when the last job started.
  int SavedTopHeight = 0;
  std::u16string TitleForeign;
  std::u16string TitleNative;
  QStringList LookupHistory;
  QStringList PaneHiddenRanges;
  QStringList ReplacementWords;
  TEdytorInfo HoverInfo;
  // The target word whose meanings the menus hold.
  TEdytorInfo TargetWordInfo;

  TMainWindowSlots Slots;
  TDocumentSlots DocumentSlots;
  // Set by the sentence and word tracking while it selects a pair.
  bool TrackingSelection = false;
  bool TrackingWordSelection = false;
  // The export host, made on the first export and again after a failure.
  std::unique_ptr<TWordHost> WordBasic;

  // --- Components the window's own code uses ---
  TTranslationPanes* Panes = nullptr;
  QTextEdit* redTop = nullptr;
  QTextEdit* redBottom = nullptr;
  QTextEdit* redUkryty = nullptr;
  QFrame* cbrMain = nullptr;
  QToolBar* tbrMain = nullptr;
  QToolBar* tbrFormat = nullptr;
  QToolBar* tbrGadaj = nullptr;
  QComboBox* cmbCzcionka = nullptr;
  QComboBox* cmbCzcionkaRozmiar = nullptr;
  QStatusBar* stbMain = nullptr;
  // Panels of the status bar: 0 progress, 1 elapsed and 2 remaining time, 3
  // a small end panel.
  std::array<QLabel*, 4> StatusPanels{};
  QMenu* pmnTrybPracy = nullptr;
  QActionGroup* WorkModeItems = nullptr;
  QTimer* tmrTlumaczenie = nullptr;
  QTimer* tmrAutozapis = nullptr;

 protected:
  void closeEvent(QCloseEvent* Event) override;

 private:
  void BuildComponents();
  void BuildMenus();
  void BuildBars();
  void PlaceOnScreen();
  void FillWorkModeMenu();
  void RegisterSettingsCallbacks();
  void ApplyEditionMenuItems();
  void ApplySettingsVisibility();
  void ApplyWorkModeTexts();
  void ApplyWindowCaption();
  void ConnectTranslateCommands();
  // actTlumacz and btnTlumacz: the stop image, or the direction's.
  void ShowTranslateImage(bool Stop);
  // The range of a row in redTop now.
  std::pair<int, int> ActionRange(const TTranslateActionRow& Row) const;
  // The source is in the target language and the user agreed to switch:
  // false when the start must stop here.
  bool CheckTextDirection();
  void FreeEndedJobs();
  void ConnectDocumentCommands();
  void ConnectSpellingCommands();
  void ConnectLayoutCommands();
  void ConnectSpeechCommands();
  void ConnectPaneEvents();
  void ConnectMessageHook();
  void ConnectClipboardCommands();
  void ConnectDirectionCommands();
  void ConnectToolCommands();
  void ConnectSentenceView();
  void ConnectTargetMeanings();
  void ConnectEditingCommands();
  void ConnectEditMenuCommands();
  // The text control the Edit menu acts on.
  QWidget* EditTarget() const;
  void ConnectFileCommands();
  void ReplaceAllStep();
  // Ends the replace-all: its message, the dialog idle.
  void FinishReplaceAll();
  // The stop question Text over a running job; see ConfirmStopTranslation.
  bool AskStopTranslation(int Text);
  // redUkryty writable, empty, rich, in the source language's editing font.
  void PrepareHiddenPane();
  bool AskSaveSide(int Side);
  // A file dialog through DocumentSlots, else the desktop's.
  bool RunFileDialog(TFileDialogComponent& Dialog, bool Save, QString& FileName, int& FilterIndex);

  TEditingState editing_;
  std::function<std::unique_ptr<TWordHost>()> wordHostFactory_;
  QMetaObject::Connection clipboardWatch_;

  std::unique_ptr<TWorkspaceTextEdit> sourceWorkspacePane_;
  std::unique_ptr<TWorkspaceTextEdit> targetWorkspacePane_;
  bool keyMapInstalled_ = false;
  // The settings' loaded, saving and interface handlers of this window, 0
  // when none was registered.
  std::array<std::uint64_t, 3> handlerIds_{};
  // The window side of the jobs' synchronous steps.
  std::unique_ptr<TTranslationWindow> translationWindow_;
  // The job running or last run; jobs whose end was handled wait in
  // endedJobs_ for their posted deletion.
  std::unique_ptr<TTranslatorThread> job_;
  QActionGroup* translateCommands_ = nullptr;
  std::vector<std::unique_ptr<TTranslatorThread>> endedJobs_;
  bool destroying_ = false;
  // The watches of the message hook and of the source pane's mouse; freed
  // before the window, whose destruction still sends events.
  std::vector<QObject*> eventWatches_;
};

// The jobs' window side over the main window (translation_control.cpp).
std::unique_ptr<TTranslationWindow> MakeMainTranslationWindow(TfrmMain& Window);

// Kinds of the question dialog and the buttons it answers.
inline constexpr int kAskOk = 0;
inline constexpr int kAskYesNo = 1;
inline constexpr int kAskYesNoCancel = 2;
inline constexpr int kYes = 6;
inline constexpr int kCancel = 2;

// The help command of the help key.
inline constexpr int kHelpContextCommand = 1;

// The work-mode button: the automatic and the manual variant of a mode swap
// (0 and 3, 5 and 6); 4 goes to 0, 7 to 5, every other mode to 0.
std::uint8_t ToggledTranslationMode(std::uint8_t Mode);

// A question of the main window: interface text Text in the interface
// language, centred, of the question dialog's Kind; the button pressed.
int AskUiText(int Text, int Kind);

// The window of the program, set by its creation; null before and after.
extern QPointer<TfrmMain> frmMain;

}  // namespace zendra
