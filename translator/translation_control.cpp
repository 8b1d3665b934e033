// Starting, watching and ending the translation jobs of the main window.
//
// The window owns its job. The job's end handler runs on the interface
// thread inside the job's last synchronous step, so it cannot free the job
// (the job's destructor waits for that very step): it moves the job aside
// and posts its deletion to the event loop. The interface thread never
// waits on a running job; stopping one is Stop() and return.
#include <QAction>
#include <QActionGroup>
#include <QFont>
#include <QLabel>
#include <QMenu>
#include <QMetaObject>
#include <QStatusBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include "configuration/settings.h"
#include "configuration/ui/question_dialog.h"
#include "configuration/ui/ui_text.h"
#include "foundation/code_pages.h"
#include "foundation/product_identity.h"
#include "foundation/rich/rich_edit.h"
#include "foundation/text_detection.h"
#include "foundation/ui_texts.h"
#include "translator/flag_images.h"
#include "translator/main_captions.h"
#include "translator/main_form.h"
#include "translator/main_layout.h"
#include "translator/translation_panes.h"
#include "translator/translation_thread.h"
#include "translator/translation_window.h"

namespace zendra {

namespace {

// Carries a translate command from its table row to a running job and back. RunTranslateAction
// turns the row into a text range, StartTranslation locks the panes and commands, prepares the job
// and resumes it, and TlumaczTerminate, the job's end handler, lifts the lock again. The
// Translating flag ties these together: it refuses a second start and turns the translate command
// into a stop command. TMainTranslationWindow passes the job's calls for the window on to the
// form.
constexpr int kWrappedTextQuestion = 110;
constexpr int kStopHint = 111;
constexpr int kStoppedByUser = 113;
constexpr int kTargetLanguageQuestion = 145;

using TFrom = TTranslateActionRow::TFrom;
using TTo = TTranslateActionRow::TTo;

// The order is shared with TActionIndex below and with kHandlers in ConnectTranslateCommands,
// which pick rows by position. The static assertions compare only the sizes, so a row that moves
// here must move there as well. The two flags are SentenceBySentence and Retranslate.
constexpr TTranslateActionRow kTranslateActions[] = {
    {"actTlumacz", TFrom::Start, TTo::End, false, false},
    {"actTlumaczOdKursora", TFrom::Caret, TTo::End, false, false},
    {"actTlumaczDoKursora", TFrom::Start, TTo::Caret, false, false},
    {"actTlumaczZaznaczenie", TFrom::SelectionStart, TTo::SelectionEnd, false, false},
    {"actTlumaczPoZdaniu", TFrom::Start, TTo::End, true, false},
    {"actPonowniePrzetlumacz", TFrom::SelectionStart, TTo::SelectionEnd, false, true},
};
enum TActionIndex : std::size_t { kTlumacz, kOdKursora, kDoKursora, kZaznaczenie, kPoZdaniu,
                                  kPonownie };
static_assert(std::size(kTranslateActions) == kPonownie + 1);

// Actions, or menus by their menu action.
constexpr std::string_view kLockedCommands[] = {
    "mniNarzedziaSprawdzPisownie", "actTlumaczOdKursora", "actTlumaczDoKursora",
    "actTlumaczZaznaczenie", "actTlumaczPoZdaniu", "actTlumaczBiezaceZdanie", "mniTlumaczSchowek",
    "actNowy", "actOtworz", "actZapisz", "actZapiszJako", "actDolaczPlik", "actImport",
    "actEksport", "actDrukuj", "actSzukaj", "actZamien", "mniEdycjaUsunPrzeklad", "actCzcionka",
    "actWordEksport", "mniNarzedziaUsunZnaki", "actZdania", "mniPlik1", "mniPlik2", "mniPlik3",
    "mniPlik4",
};

// The action of a command: an action itself, or a menu's action.
QAction* CommandAction(const TfrmMain& Window, std::string_view Name) {
  if (auto* action = FindNamed<QAction>(Window, Name)) return action;
  // Disabling a menu's own action locks the whole menu, so callers can treat menus and single
  // commands alike.
  if (auto* menu = FindNamed<QMenu>(Window, Name)) return menu->menuAction();
  return nullptr;
}

// The lines of a pane as engine text of a language.
class TPaneLines final : public TTextLines {
 public:
  // Takes a copy of the pane, so later edits do not show in it. The text is split at carriage
  // returns with empty parts kept: "a\r\rb" gives three lines, and an empty pane gives one empty
  // line.
  TPaneLines(const QTextEdit& Pane, TLangIndex Lang) {
    const QString text = PaneText(*Pane.document());
    for (const QString& line : text.split(QChar(u'\r')))
      lines_.push_back(WideToAnsiLang(line.toStdU16String(), Lang));
  }
  int Count() const override { return static_cast<int>(lines_.size()); }
  std::string Line(int i) const override { return lines_.at(static_cast<std::size_t>(i)); }

 private:
  std::vector<std::string> lines_;
};

// Keeps only a reference to the form, so it must not outlive it.
class TMainTranslationWindow final : public TTranslationWindow {
 public:
  explicit TMainTranslationWindow(TfrmMain& Window) : w_(Window) {}

  TSledzOkno& SourceTracker() override { return w_.SourceTracker; }
  TSledzOkno& TargetTracker() override { return w_.TargetTracker; }
  void SetProgressMin(int Value) override { w_.SetProgressMin(Value); }
  void SetProgressMax(int Value) override { w_.SetProgressMax(Value); }
  void SetProgressPosition(int Value) override { w_.SetProgressPosition(Value); }
  void RecomputeRemaining() override { w_.RecomputeRemaining = true; }
  void SetTranslationPaused(bool Value) override { w_.SetTranslationPaused(Value); }
  void RefreshPaneHeaders() override {
    if (w_.Slots.UpdatePaneTitles) w_.Slots.UpdatePaneTitles();
  }
  void ShowMeaningsPanel(bool Show) override {
    QWidget* panel = w_.Panes->pnlMiddle;
    if (Show) {
      // The panel appears disabled, so its buttons take no clicks until other code enables it.
      panel->setEnabled(false);
      panel->show();
    } else if (!panel->isHidden()) {
      panel->hide();
    }
    w_.pnlTransResize();
  }
  void SetActiveEditor(QTextEdit* Editor) override {
    Editor->setFocus();
    // Called directly as well, because in an inactive window setFocus() sends no focus event until
    // that window becomes active.
    w_.redActivate(Editor);
  }
  void SaveTempDocument(QTextEdit* Editor, int Side) override { w_.SaveTempDocument(Editor, Side); }
  void ShowMessage(int TextNumber, const std::string& Detail) override {
    TTransUstawienia& settings = Settings();
    std::u16string text = GetUiTextW(settings.JezykInterfejsu, TextNumber);
    // The detail arrives as code page text and is widened with the English one; a blank line
    // separates it from the message.
    if (!Detail.empty()) text += u"\r\n\r\n" + AnsiToWideLang(Detail, kLangEnglish);
    settings.Ask(text, kAskOk, 2);
  }

 private:
  TfrmMain& w_;
};

}  // namespace

std::span<const TTranslateActionRow> TranslateActionRows() { return kTranslateActions; }
std::span<const std::string_view> TranslationLockedCommands() { return kLockedCommands; }

std::unique_ptr<TTranslationWindow> MakeMainTranslationWindow(TfrmMain& Window) {
  return std::make_unique<TMainTranslationWindow>(Window);
}

void TfrmMain::ConnectTranslateCommands() {
  using THandler = void (TfrmMain::*)();
  static constexpr THandler kHandlers[] = {
      &TfrmMain::actTlumaczExecute,           &TfrmMain::actTlumaczOdKursoraExecute,
      &TfrmMain::actTlumaczDoKursoraExecute,  &TfrmMain::actTlumaczZaznaczenieExecute,
      &TfrmMain::actTlumaczPoZdaniuExecute,   &TfrmMain::actPonowniePrzetlumaczExecute,
  };
  // The loop below pairs rows and handlers by index, so a new command needs an entry in both
  // tables.
  static_assert(std::size(kHandlers) == std::size(kTranslateActions));
  for (std::size_t i = 0; i < std::size(kTranslateActions); ++i) {
    // data() gives a terminated string here because the names are whole string literals.
    QAction* action = Component<QAction>(kTranslateActions[i].Action.data());
    connect(action, &QAction::triggered, this, [this, handler = kHandlers[i]] { (this->*handler)(); });
  }
  Component<QAction>("actTlumacz")->setShortcut(QKeySequence(Qt::Key_F12));
  // The button translates; its arrow lists the translate commands.
  auto* button = Component<QToolButton>("btnTlumacz");
  auto* commands = Component<QMenu>("pmnTlumacz");
  for (const TTranslateActionRow& row : kTranslateActions)
    commands->addAction(Component<QAction>(row.Action.data()));
  button->setMenu(commands);
  button->setPopupMode(QToolButton::MenuButtonPopup);
  connect(button, &QToolButton::clicked, this, [this] { actTlumaczExecute(); });
  button->setEnabled(true);
  ShowBarControl(button, true);
  ShowTranslateImage(false);
}

void TfrmMain::SetDictionariesMissing(bool Missing) {
  // StartTranslation tests this flag too, so a start that does not come from one of the disabled
  // commands is refused as well.
  DictionariesMissing = Missing;
  // Actions of a disabled group stay disabled whoever enables them.
  if (!translateCommands_) {
    translateCommands_ = new QActionGroup(this);
    // An action group is exclusive by default. These are independent commands and share only their
    // enabled state.
    translateCommands_->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    for (const char* name : {"actTlumaczBiezaceZdanie"})
      translateCommands_->addAction(Component<QAction>(name));
    for (const TTranslateActionRow& row : kTranslateActions)
      translateCommands_->addAction(Component<QAction>(row.Action.data()));
    translateCommands_->addAction(Component<QMenu>("mniTlumaczSchowek")->menuAction());
  }
  translateCommands_->setEnabled(!Missing);
  // The button is a widget and no member of the group, so it has to follow separately.
  Component<QToolButton>("btnTlumacz")->setEnabled(!Missing);
}

void TfrmMain::actTlumaczExecute() {
  if (Translating) {
    // Only asks the job to stop. Translating stays true until TlumaczTerminate runs, so a repeated
    // click ends up here again and starts nothing new.
    if (job_) job_->Stop();
    if (Slots.CloseManualChoice) Slots.CloseManualChoice();
    return;
  }
  RunTranslateAction(kTranslateActions[kTlumacz]);
}

void TfrmMain::actTlumaczOdKursoraExecute() { RunTranslateAction(kTranslateActions[kOdKursora]); }
void TfrmMain::actTlumaczDoKursoraExecute() { RunTranslateAction(kTranslateActions[kDoKursora]); }
void TfrmMain::actTlumaczZaznaczenieExecute() {
  RunTranslateAction(kTranslateActions[kZaznaczenie]);
}
void TfrmMain::actTlumaczPoZdaniuExecute() { RunTranslateAction(kTranslateActions[kPoZdaniu]); }

void TfrmMain::actPonowniePrzetlumaczExecute() {
  // Translating again replaces a known pair of segments; a negative index on either side means
  // there is none.
  if (TrackedSourceSegment < 0 || TrackedTargetSegment < 0) return;
  RunTranslateAction(kTranslateActions[kPonownie]);
}

// A value of -1 stands for the start or the end of the text and is resolved in StartTranslation.
// With the caret at 12, actTlumaczOdKursora gives {12, -1} and actTlumaczDoKursora gives {-1, 12}.
// Without a selection both selection ends equal the caret, so the range is empty.
std::pair<int, int> TfrmMain::ActionRange(const TTranslateActionRow& Row) const {
  const QTextCursor caret = redTop->textCursor();
  const int from = Row.From == TFrom::Start   ? -1
                   : Row.From == TFrom::Caret ? caret.position()
                                              : caret.selectionStart();
  const int to = Row.To == TTo::End     ? -1
                 : Row.To == TTo::Caret ? caret.position()
                                        : caret.selectionEnd();
  return {from, to};
}

void TfrmMain::RunTranslateAction(const TTranslateActionRow& Row) {
  if (Translating) return;
  const auto [from, to] = ActionRange(Row);
  StartTranslation(redTop, from, to, Row.SentenceBySentence, Row.Retranslate,
                   Settings().ZachowujPrzeklad);
}

// Asks only if the upper pane reads as the target language. False means the user cancelled and
// nothing may start; No goes on in the present direction, and Yes switches it first.
bool TfrmMain::CheckTextDirection() {
  TTransUstawienia& settings = Settings();
  const TPaneLines lines(*redTop, SourceLang);
  if (DetectTextLanguage(lines, SourceLang, TargetLang, settings.FormatTekstuIn) != TargetLang)
    return true;
  bool dontAsk = false;
  int answer;
  if (Slots.AskWithDontAskBox) {
    answer = Slots.AskWithDontAskBox(kTargetLanguageQuestion, kAskYesNoCancel, dontAsk);
  } else {
    TfrmPytanie& dialog = frmPytanie();
    answer = dialog.Ask(this, UiText(kTargetLanguageQuestion), kAskYesNoCancel, 2, true);
    dontAsk = dialog.IsDontShowChecked();
  }
  if (answer == kCancel) return false;
  if (answer == kYes) {
    // The switch reloads the settings, which empties the panes.
    const std::unique_ptr<QTextDocument> kept(redTop->document()->clone());
    if (SwitchDirection()) {
      NewDocument();
      // Inserted as a fragment of the cloned document, so the formatting returns along with the
      // text.
      QTextCursor(redTop->document()).insertFragment(QTextDocumentFragment(kept.get()));
      // Kept text is the user's and must reach the close's save question.
      if (!kept->isEmpty()) Settings().Documents[0].Modified = true;
    }
  }
  // A cancel has returned before this line, so the tick in the box is stored only together with a
  // Yes or No.
  if (dontAsk) Settings().SprawdzajKierunekTekstu = false;
  return true;
}

void TfrmMain::StartTranslation(QTextEdit* Editor, int From, int To, bool SentenceBySentence,
                                bool Retranslate, bool KeepTarget) {
  // These cases are dropped without a message. Translating covers the whole time from the lock
  // below to the end handler, so there is one job at a time.
  if (Translating || DictionariesMissing || Editor == nullptr) return;
  TTransUstawienia& settings = Settings();

  // 1.
  if (Slots.CloseFindDialogs) Slots.CloseFindDialogs();
  if (Slots.CloseSentenceView) Slots.CloseSentenceView();
  if (Slots.StopSpeaking) Slots.StopSpeaking();

  // 2. A cancel leaves everything as it was.
  if (settings.SprawdzajKierunekTekstu && !CheckTextDirection()) return;

  // 3, 4.
  if (!KeepTarget && !Retranslate) {
    // The tracked segments belong to the old translation, so they go only when that translation is
    // about to be replaced.
    SourceTracker.Clear();
    TargetTracker.Clear();
  }
  // Set before the job exists, so job_ can be null while Translating is true; the stop command
  // tests for that.
  SetTranslating(true);
  SavedTopHeight = Panes->pnlTransTop->height();
  SetEditPlainText(redTop, false);
  redTop->setReadOnly(true);
  redBottom->setReadOnly(true);

  // 5.
  if (!Retranslate && Slots.LooksHardWrapped && Slots.RunJoinLinesInRange &&
      Slots.LooksHardWrapped() && AskUiText(kWrappedTextQuestion, kAskYesNo) == kYes)
    Slots.RunJoinLinesInRange(From, To);

  // 6.
  if (!Retranslate) {
    if (KeepTarget) {
      // A kept translation stays whole and the caret moves behind its last character; otherwise
      // the pane is emptied.
      QTextCursor end = redBottom->textCursor();
      end.movePosition(QTextCursor::End);
      redBottom->setTextCursor(end);
    } else {
      redBottom->clear();
      SetEditPlainText(redBottom, false);
    }
  }

  // 8 comes before the job: the job takes its settings when it is made.
  if (settings.RodzajTekstuAuto) {
    // Looks at the editor being translated, which need not be the upper pane, and replaces the
    // selected domains by the single one found.
    const int domain = DetectTextDomain(TPaneLines(*Editor, SourceLang), SourceLang);
    settings.Profiles.SelectDomains(TDomainSet::Of(domain));
  }

  // 7.
  job_ = std::make_unique<TTranslatorThread>(*translationWindow_, Slots.TranslationDialogs, Editor,
                                             redBottom);
  TTranslatorThread& job = *job_;
  // The handler and all fields below are set before Resume(). Set later, they would race with the
  // worker, and a short job could end unnoticed.
  job.SetOnTerminate([this](TBaseThread&) { TlumaczTerminate(); });
  Editor->raise();
  job.Position = From < 0 ? 0 : From;
  // The length is taken only now, because joining lines or switching the direction above may have
  // changed the text since the range was worked out.
  job.EndPosition = To < 0 ? PaneLength(*Editor->document()) : To;
  if (Retranslate) {
    // Translating again overwrites what is selected in the lower pane, while the source range
    // comes from the selection in the upper one.
    const QTextCursor target = redBottom->textCursor();
    job.ReplaceStart = target.selectionStart();
    job.ReplaceEnd = target.selectionEnd();
  }
  job.SentenceBySentence = SentenceBySentence;
  job.Retranslate = Retranslate;
  job.TrackedSourceSegment = TrackedSourceSegment;
  job.TrackedTargetSegment = TrackedTargetSegment;
  job.SaveTargetPerParagraph = true;
  job.KeepSourceFormat = true;
  // Any editor other than the upper pane counts as scratch.
  job.SourceIsScratch = Editor != redTop;

  // 9.
  job.Resume();
}

void TfrmMain::ShowTranslateImage(bool Stop) {
  const QIcon icon = Stop ? StopIcon() : DirectionIcon(SourceLang, TargetLang);
  // The same index goes to the action and the button as a property, so code that looks at either
  // sees which picture is shown.
  const int index = Stop ? kStopImageIndex : DirectionImageIndex(SourceLang, TargetLang);
  auto* action = Component<QAction>("actTlumacz");
  auto* button = Component<QToolButton>("btnTlumacz");
  for (QObject* command : {static_cast<QObject*>(action), static_cast<QObject*>(button)})
    command->setProperty("imageIndex", index);
  action->setIcon(icon);
  button->setIcon(icon);
  SetComponentHint(button, Stop ? UiText(kStopHint) : ComponentHint(action));
}

void TfrmMain::SetTranslating(bool On) {
  Translating = On;
  ShowTranslateImage(On);
  if (On) {
    SetProgressPosition(ProgressMin);
    ElapsedSeconds = 0;
    // There is no estimate at the start; the job asks for one later through RecomputeRemaining().
    RemainingSeconds = kRemainingUnknown;
    RecomputeRemaining = false;
    tmrTlumaczenie->start();
    StatusPanels[1]->setText(QStringLiteral("00:00"));
  } else {
    tmrTlumaczenie->stop();
    StatusPanels[2]->clear();
  }
  // Commands built elsewhere stay hidden and disabled.
  for (std::string_view name : kLockedCommands) {
    // A name without an action or menu is skipped, so the list may hold commands this window
    // lacks.
    if (QAction* command = CommandAction(*this, name))
      command->setEnabled(!On && command->isVisible());
  }
  // Relies on Translating being set above: a start clears the pause and leaves the timer running,
  // an end sets the pause and leaves it stopped.
  SetTranslationPaused(!On);
  if (Slots.UpdateSpeechButtons) Slots.UpdateSpeechButtons();
  ApplyWindowCaption();
  redActivate(ActiveEditor);
}

// The timer runs only while a translation is on and not paused, so time spent waiting for the user
// is not counted.
void TfrmMain::SetTranslationPaused(bool Value) {
  TranslationPaused = Value;
  if (Translating && !TranslationPaused) {
    if (!tmrTlumaczenie->isActive()) tmrTlumaczenie->start();
  } else {
    tmrTlumaczenie->stop();
  }
}

void TfrmMain::TlumaczTerminate() {
  // While the form is being destroyed its widgets may be gone already, so nothing below may touch
  // them.
  if (destroying_ || !job_) return;
  // 1, 2.
  SetTranslating(false);
  if (Slots.HideSentencePause) Slots.HideSentencePause();
  if (Slots.CloseManualChoice) Slots.CloseManualChoice();

  // 3.
  if (!Panes->pnlMiddle->isHidden()) {
    // The test above uses isHidden(), which tells whether the panel itself was hidden; isVisible()
    // would also be false whenever the main window is not shown.
    Panes->pnlMiddle->hide();
    Panes->pnlMiddle->setEnabled(false);
    for (const char* name : {"btnZnaczeniaDodaj", "btnZnaczeniaKontynuuj", "btnZnaczeniaKoniec"}) {
      if (auto* button = Component<QToolButton>(name)) button->setEnabled(false);
    }
    pnlTransResize();
  }

  // 4, 5.
  redTop->raise();
  SetEditPlainText(redTop, false);
  redTop->setReadOnly(false);
  redBottom->setReadOnly(false);
  // The bar goes to its maximum after a stop or an error too, not only after a complete run.
  SetProgressPosition(ProgressMax);

  // 6. The stop question marks its job finished.
  const TTranslatorThread& job = *job_;
  // Shown only when the job ended early without an error. The reference is valid because job_ is
  // handed over further down.
  if (job.ErrorCode == kTransErrorNone && !job.Finished) AskUiText(kStoppedByUser, kAskOk);

  // 7.
  QTextEdit* focus = Settings().KursorWDolnym ? redBottom : redTop;
  focus->setFocus();
  redActivate(focus);

  // Moving the job out leaves job_ empty, so a new translation can start before the old job is
  // deleted. The container holds several in case more than one ends before the event loop gets to
  // them.
  endedJobs_.push_back(std::move(job_));
  // The queued call runs after this handler has returned, when the job's last step is over. With
  // the form as context, Qt drops the call if the form is destroyed first.
  QMetaObject::invokeMethod(this, [this] { FreeEndedJobs(); }, Qt::QueuedConnection);
}

void TfrmMain::FreeEndedJobs() { endedJobs_.clear(); }

// Gives null as soon as the end handler has cleared Translating, even while job_ still holds the
// ended job.
TTranslatorThread* TfrmMain::TranslatorThread() const { return Translating ? job_.get() : nullptr; }

}  // namespace zendra
