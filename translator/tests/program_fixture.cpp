/*
 * Brings a whole program instance up and down around one window test. SetUp prepares the product,
 * folders and question answers, Start then launches the program with the arguments a test chooses,
 * and TearDown frees the forms before it resets the factories. Once the forms exist, Start
 * replaces their dialog hooks, so no call waits for a user. The free helpers act on a modal dialog
 * from inside its own event loop and wait for window activation.
 */
#include "program_fixture.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include "configuration/settings.h"
#include "test_product.h"
#include "translator/dictionary_form.h"
#include "translator/dictionary_options_dialog.h"
#include "translator/main_form.h"
#include "translator/speech/fake_speech_engine.h"
#include "translator/tray_icon.h"

namespace zendra::testing {

// Call this before the step that opens the dialog: that step blocks until the dialog closes, and
// the queued timer fires inside its loop. Action is copied, so the caller's function object may be
// gone by then.
void WhenModal(std::function<void(QWidget*)> Action) {
  QTimer::singleShot(0, [Action] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    Action(dialog);
  });
}

bool ShowActive(QWidget& Window) {
  constexpr int kDeadlineMs = 120000;
  Window.show();
  Window.raise();
  Window.activateWindow();
  return QTest::qWaitFor(
      [&Window] {
        if (QApplication::activeWindow() == &Window) return true;
        // Each poll asks for the activation again, because a single request is lost when another
        // window takes it. The wait ends at the first success.
        Window.activateWindow();
        return false;
      },
      kDeadlineMs);
}

void ProgramTest::SetUp() {
  PrepareTestProduct(Home, ProgramFolder, Asked, Answer);
  // No test speaks to a sound device.
  SetSpeechEngineFactory([] { return std::make_unique<TFakeSpeechEngine>(); });
}

void ProgramTest::TearDown() {
  FreeForms();
  SetTrayIconFactory(nullptr);
  SetSpeechEngineFactory(nullptr);
}

// A test that scripts a dialog must set its hook after this call, as MainWindowTest does; another
// Start would put the cancelling hooks back.
TStartedProgram ProgramTest::Start(const std::vector<std::string>& Arguments) {
  TStartedProgram started = StartProgram(Arguments);
  // No desktop dialog may wait for a user: unless a test scripts them, the
  // file, font and colour dialogs are cancelled, and there is no printer.
  if (frmMain) {
    frmMain->DocumentSlots.RunFileDialog = [](TFileDialogComponent&, bool, QString&, int&,
                                              const std::function<void(int)>&) { return false; };
    frmMain->DocumentSlots.RunFontDialog = [](QFont&) { return false; };
    frmMain->DocumentSlots.RunFontColourDialog = [](QFont&, QColor&) { return false; };
    TEditingSlots& printing = frmMain->EditingSlots;
    printing.HasPrinter = [] { return false; };
    printing.RunPrintDialog = [](QPrinter&) { return false; };
    printing.RunPrinterSetup = [](QPrinter&) {};
  }
  // Each form is tested for null, so a start that leaves one out skips its hooks.
  if (frmSlownikZew) {
    TDictionaryDialogs& dialogs = frmSlownikZew->Dialogs;
    dialogs.HasPrinter = [] { return false; };
    dialogs.RunPrintDialog = [](QPrinter&) { return false; };
    dialogs.RunPrinterSetup = [](QPrinter&) {};
    dialogs.ChooseFont = [](TFont&, bool) { return false; };
    dialogs.ChooseColour = [](QColor&) { return false; };
  }
  if (frmOpcjeSlZew) frmOpcjeSlZew->ChooseColour = [](QColor&) { return false; };
  return started;
}

std::filesystem::path ProgramTest::DataFolder() const { return Settings().DataFolder; }

int ProgramTest::TimesAsked(int Id) const { return CountAsked(Asked, Id); }

}  // namespace zendra::testing
