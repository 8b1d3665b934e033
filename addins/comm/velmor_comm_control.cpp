/*
 * Turns a translation request into a session around its worker runs. The request starts the engine
 * if needed, settles the direction, opens the status window, runs its text or document through
 * workers and closes the session again. Meanwhile the host's thread stays in RunWorker, answering
 * the worker's calls until it is done. Busy and Stop tie the parts together: the window's button
 * sets Stop only while Busy, the wait passes it to the worker, and a mail request also reads it
 * between subject and body.
 */
#include "addins/comm/velmor_comm_control.h"

#include <memory>

#include "addins/comm/mail_item.h"
#include "addins/threads/trans_thread_lines.h"
#include "configuration/settings.h"
#include "dictionaries/dictionary_files.h"
#include "dictionaries/dictionary_set.h"
#include "foundation/letter_case.h"
#include "foundation/product_identity.h"
#include "foundation/ui_texts.h"

namespace zendra {

namespace {

constexpr int kPleaseWait = 134;           // "Proszę czekać..."
constexpr int kTranslationInProgress = 143;  // "Trwa tłumaczenie..."

std::u16string UiText(int Id) { return GetUiTextW(Settings().JezykInterfejsu, Id); }

}  // namespace

TVelmorCommControl::TVelmorCommControl(std::unique_ptr<TCommWindows> Windows)
    : Windows_(Windows ? std::move(Windows) : MakeCommWindows()) {
  ShowOptionsDialog = [this] { Windows_->ShowOptionsDialog(); };
}

TVelmorCommControl::~TVelmorCommControl() {
  // The queue's callbacks hold this object, so it must not stay installed after the controller is
  // gone. A queue installed by someone else is left alone.
  if (OwnCalls_) OwnCalls_->Uninstall();
}

TInterfaceCalls& TVelmorCommControl::Calls() {
  if (TInterfaceCalls* installed = TInterfaceCalls::Installed()) return *installed;
  // The windows' wait serves this queue: each call, Done and stop wake it.
  OwnCalls_ = std::make_unique<TInterfaceCalls>(
      [this] {
        ++QueuedCalls_;
        Windows_->Wake();
      },
      [this] { Windows_->Wake(); });
  OwnCalls_->Install();
  return *OwnCalls_;
}

void TVelmorCommControl::ShowWaitNotice() {
  Windows_->Show(UiText(kPleaseWait), 3, 2, false);
}

void TVelmorCommControl::StartEngine() {
  if (Started) return;
  HostKind = kHostNone;
  SetWorkingMode(Direction == 1 ? EngPolInternet : PolEngInternet);
  TTransUstawienia& settings = Settings();
  settings.InitDefaults({});
  Windows_->Create();
  ShowWaitNotice();
  SetupLanguageCharSets(SourceLang);
  settings.LoadTranslatorSettings(true);
  LoadDictionaries(false,
                   settings.DataFolder + std::string(UserDictFiles(AppId, WorkingMode.load())),
                   settings.DataFolder, false);
  Windows_->Hide();
  Windows_->ProcessMessages();
  // Set last, so a start that throws leaves the engine marked as not started and the next request
  // runs all the steps again.
  Started = true;
}

void TVelmorCommControl::ApplyDirection() {
  // Both sides say "from English", so equal means nothing to do. With Direction 2 and SourceLang
  // still ForeignLang, true == false fails and the engine is switched.
  if ((SourceLang.load() == ForeignLang) == (Direction == 1)) return;
  ShowWaitNotice();
  Settings().SwitchDirection();
  Windows_->Hide();
}

void TVelmorCommControl::BeginSession(std::uint8_t Kind, std::int32_t NewDirection) {
  StartEngine();
  if (!Started) return;
  // The engine has already started with the previous direction; ApplyDirection then switches it if
  // the new one differs. Zero keeps the current direction.
  if (NewDirection != 0) Direction = NewDirection;
  ApplyDirection();
  Busy = true;
  // Clears a stop left from earlier, before the button can raise a new one.
  RequestStop(false);
  HostKind = Kind;
  Windows_->SetButtonHandler([this] { StopRequested(); });
  Windows_->Show(UiText(kTranslationInProgress), 4, 2, true);
}

// The button handler goes before the messages are pumped, so a late click no longer reaches
// StopRequested. Busy falls last, so a wrapped request arriving during the pumping is still
// ignored.
void TVelmorCommControl::EndSession() {
  RequestStop(false);
  Windows_->SetButtonHandler(nullptr);
  Windows_->Hide();
  Windows_->ProcessMessages();
  Busy = false;
}

void TVelmorCommControl::SetProgressRange(int Min, int Max) {
  Windows_->SetProgressRange(Min, Max);
  Windows_->ProcessMessages();
}

void TVelmorCommControl::SetProgressPosition(int, int Position, int) {
  Windows_->SetProgressPosition(Position);
  Windows_->ProcessMessages();
}

void TVelmorCommControl::TranslateDocument(std::uint8_t Kind,
                                           const com::TComPtr<com::IDispatch>& Host,
                                           bool SelectionOnly, std::int32_t NewDirection,
                                           bool Wrap) {
  if (Wrap && Busy) return;
  RunRequest(Wrap, Kind, NewDirection, [&] { Dispatch(Kind, Host, SelectionOnly); });
}

void TVelmorCommControl::RunRequest(bool Wrap, std::uint8_t Kind, std::int32_t NewDirection,
                                    const std::function<void()>& Request) {
  // An unwrapped request relies on its caller's session and neither opens nor closes one. Before
  // the engine has started it does nothing.
  if (!Wrap) {
    if (Started) Request();
    return;
  }
  try {
    BeginSession(Kind, NewDirection);
    if (Started) Request();
  } catch (...) {
    // Left open, the session would refuse every later request.
    if (Busy) {
      try {
        EndSession();
      } catch (...) {
        // A second failure while closing is swallowed, so the caller gets the original exception,
        // but Busy must still fall.
        Busy = false;
      }
    }
    throw;
  }
  if (Busy) EndSession();
}

void TVelmorCommControl::Dispatch(std::uint8_t Kind, const com::TComPtr<com::IDispatch>& Host,
                                  bool SelectionOnly) {
  switch (Kind) {
    case kHostMail:
      TranslateMailItem(Host);
      break;
    case kHostWord:
    case kHostExcel:
    case kHostPowerPoint:
    case kHostIE:
      if (DocumentWorkers[Kind]) DocumentWorkers[Kind](*this, Host, SelectionOnly);
      break;
    default:
      break;
  }
}

void TVelmorCommControl::TranslateText(std::u16string& Text, std::int32_t NewDirection,
                                       bool WithProgress, bool Wrap) {
  if (Wrap && Busy) return;
  RunRequest(Wrap, kHostText, NewDirection, [&] { TranslateStringList(Text, WithProgress); });
}

// Splits the text, lets the worker change the lines in place and joins them again. "a\r\n\nb"
// gives "a", "" and "b"; left untranslated, they would come back as "a\r\n\r\nb\r\n". A final line
// break adds no empty line, and empty text stays empty.
void TVelmorCommControl::TranslateStringList(std::u16string& Text, bool WithProgress) {
  TWideStringList lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < Text.size(); ++i) {
    if (Text[i] != u'\r' && Text[i] != u'\n') continue;
    lines.push_back(Text.substr(start, i - start));
    if (Text[i] == u'\r' && i + 1 < Text.size() && Text[i + 1] == u'\n') ++i;
    start = i + 1;
  }
  if (start < Text.size()) lines.push_back(Text.substr(start));

  {
    auto worker = CreateThread<TTransThreadStringList>(true);
    worker->Lines = &lines;
    RunWorker(*worker, WithProgress);
  }
  Text.clear();
  for (const std::u16string& line : lines) {
    Text += line;
    Text += u"\r\n";
  }
}

void TVelmorCommControl::TranslateMailItem(const com::TComPtr<com::IDispatch>& Item) {
  const com::TComPtr<_MailItem> mail = Item.Query<_MailItem>(IID__MailItem);
  if (!mail) return;
  std::u16string subject = mail->Get_Subject();
  TranslateStringList(subject, true);
  mail->Set_Subject(subject);
  // After a stop the subject has already been written back; the body is neither read nor changed.
  if (Stop) return;
  std::u16string body = mail->Get_Body();
  TranslateStringList(body, true);
  mail->Set_Body(body);
}

void TVelmorCommControl::RunWorker(TCustomTransThread2& Worker, bool WithProgress) {
  if (WithProgress) {
    Worker.OnProgressStart = [this](TCustomTransThread2&, int Min, int Max, int) {
      SetProgressRange(Min, Max);
    };
    Worker.OnProgress = [this](TCustomTransThread2&, int Min, int Max, int Position) {
      SetProgressPosition(Min, Position, Max);
    };
  }
  // Fetched before Resume, so a queue is installed by the time the worker makes its first call.
  TInterfaceCalls& calls = Calls();
  Worker.Resume();
  bool stopSent = false;
  const std::function<bool()> woken = [&] {
    ++WaitChecks_;
    // A stop counts only until it has been passed on. Otherwise Stop, which stays true, would end
    // every further wait at once and the loop would spin until Done.
    return Worker.Done.load() || (Stop.load() && !stopSent);
  };
  for (;;) {
    // Only the own queue wakes the windows' wait; another one wakes its own
    // thread's loop, so the wait sleeps in it.
    if (&calls == OwnCalls_.get()) {
      Windows_->Wait(calls, woken);
    } else {
      calls.ServeUntil(woken);
    }
    if (Worker.Done) return;
    stopSent = true;
    // Only asks the worker to end. The loop then waits again for Done, because the caller still
    // owns the worker and the data it uses.
    Worker.Stop();
  }
}

void TVelmorCommControl::StopRequested() {
  if (Busy) RequestStop(true);
}

void TVelmorCommControl::RequestStop(bool Value) {
  // Stored before the notification, so the woken wait sees the new value. The installed queue is
  // used directly because Calls could create one on the wrong thread.
  Stop = Value;
  if (TInterfaceCalls* calls = TInterfaceCalls::Installed()) calls->Notify();
}

void TVelmorCommControl::ShowOptions(std::uint8_t) {
  if (Busy) return;
  StartEngine();
  if (!Started) return;
  if (ShowOptionsDialog) ShowOptionsDialog();
  TTransUstawienia& settings = Settings();
  // The change is applied only after the dialog returns, and it toggles between the two interface
  // languages.
  if (settings.InterfaceLanguageChangePending)
    settings.SetInterfaceLanguage(settings.JezykInterfejsu == ForeignLang ? NativeLang
                                                                          : ForeignLang);
}

bool TVelmorCommControl::FirefoxWindowExists() const {
  return FindTopWindow("Mozilla Firefox", "MozillaUIWindowClass", TopWindows) != 0;
}

void TVelmorCommControl::ShowStatus() {
  StartEngine();
  const std::string text = std::string("Init: ") + (Started ? "True" : "False") +
                           "; Dir: " + std::to_string(Direction);
  // Widening char by char works because the text is plain ASCII.
  Windows_->ShowMessage(std::u16string(text.begin(), text.end()));
}

namespace {
// A plain pointer, freed only by FreeVelmorCommControl: a static with a
// destructor would be gone before the library's finalization at the end of
// the process.
TVelmorCommControl* singleton = nullptr;
}  // namespace

TVelmorCommControl& VelmorCommControl() {
  if (singleton == nullptr) singleton = new TVelmorCommControl();
  return *singleton;
}

void FreeVelmorCommControl() {
  delete singleton;
  // Cleared so that a later VelmorCommControl call makes a new controller and a second free does
  // nothing.
  singleton = nullptr;
}

}  // namespace zendra
