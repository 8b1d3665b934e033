// The main window's reading aloud: the speech component's life, the four
// speech commands and their enabling. Speech is offered only for a pane
// that holds English.
#include <QAction>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolBar>

#include "configuration/settings.h"
#include "foundation/product_identity.h"
#include "foundation/product_tables.h"
#include "translator/main_form.h"
#include "translator/speech/gadanie.h"

namespace zendra {
namespace {

// The component's values live in the key of the product and working mode.
std::string SpeechKey() { return ModeRegistryKeys(AppId, WorkingMode); }

// A pane's text as the engine reads it: a paragraph end is one line break.
std::u16string SpokenText(const QString& Text) {
  QString text = Text;
  // QTextCursor::selectedText() parts paragraphs with U+2029, while toPlainText() already uses
  // line feeds; both kinds of text come through here.
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  return text.toStdU16String();
}

}  // namespace

// Makes the four actions visible but disabled; SpeechStateChanged enables them later. Play and
// pause can share F5 because their enabling conditions exclude each other, so the key is never
// ambiguous.
void TfrmMain::ConnectSpeechCommands() {
  struct TCommand {
    const char* Action;
    const char* Button;
    QKeySequence Key;
    void (TfrmMain::*Execute)();
  };
  const TCommand commands[] = {
      {"actGadajAll", "btnPlayAll", {}, &TfrmMain::actGadajAllExecute},
      {"actGadaj", "btnPlay", QKeySequence(Qt::Key_F5), &TfrmMain::actGadajExecute},
      {"actGadajPause", "btnPause", QKeySequence(Qt::Key_F5), &TfrmMain::actGadajPauseExecute},
      {"actGadajStop", "btnStop", QKeySequence(Qt::SHIFT | Qt::Key_F5),
       &TfrmMain::actGadajStopExecute},
  };
  for (const TCommand& command : commands) {
    QAction* action = Component<QAction>(command.Action);
    action->setVisible(true);
    action->setEnabled(false);
    action->setShortcut(command.Key);
    if (QWidget* button = tbrGadaj->widgetForAction(action))
      button->setObjectName(QString::fromLatin1(command.Button));
    // The member pointer is copied into the lambda, as the command table is gone once this method
    // returns.
    connect(action, &QAction::triggered, this,
            [this, execute = command.Execute] { (this->*execute)(); });
  }
  Slots.CreateSpeech = [this] { CreateSpeech(); };
  Slots.FreeSpeech = [this] { FreeSpeech(); };
  Slots.UpdateSpeechButtons = [this] { SpeechStateChanged(); };
  Slots.StopSpeaking = [] {
    if (Speech) Speech->Stop();
  };
}

// OnChange is set after the stored values are loaded, so loading does not reach
// SpeechStateChanged. An exception ends here and the window goes on without it.
void TfrmMain::CreateSpeech() {
  try {
    auto* speech = new TGadanie(this, MakeSpeechEngine());
    Speech = speech;
    speech->LoadFromRegistry(SpeechKey());
    speech->OnChange = [this] { SpeechStateChanged(); };
  } catch (...) {
  }
}

void TfrmMain::FreeSpeech() {
  if (!Speech) return;
  TGadanie* speech = Speech.data();
  // Cut off first, so that stopping the speech below does not refresh the buttons during the
  // teardown.
  speech->OnChange = nullptr;
  try {
    const TTransUstawienia& settings = Settings();
    if (settings.StartupReached && settings.AutozapisPreferencji)
      speech->SaveToRegistry(SpeechKey());
    speech->Stop();
  } catch (...) {
  }
  // Cleared before the delete, so code that runs during the destruction finds no component. The
  // catch above makes sure that this point is reached.
  Speech = nullptr;
  delete speech;
}

bool TfrmMain::HoldsEnglish(const QTextEdit* Pane) const {
  return (Pane == redTop && SourceLang == kLangEnglish) ||
         (Pane == redBottom && TargetLang == kLangEnglish);
}

void TfrmMain::SpeechStateChanged() {
  const bool available = Speech && Speech->Available;
  const bool pane = available && HoldsEnglish(ActiveEditor) && !Translating;
  const bool speaking = available && Speech->Speaking;
  const bool paused = available && Speech->Paused;
  Component<QAction>("actGadajAll")->setEnabled(pane && !speaking);
  // This action also resumes, so a pause alone enables it, even with a job running or a pane
  // without English active.
  Component<QAction>("actGadaj")->setEnabled((pane && !speaking) || paused);
  Component<QAction>("actGadajStop")->setEnabled(speaking);
  Component<QAction>("actGadajPause")->setEnabled(speaking && !paused);
}

void TfrmMain::actGadajAllExecute() {
  if (!Speech || !HoldsEnglish(ActiveEditor)) return;
  QTextCursor cursor = ActiveEditor->textCursor();
  // Moving the caret to the start also drops a selection; the whole text is read.
  cursor.setPosition(0);
  ActiveEditor->setTextCursor(cursor);
  Speech->Speak(SpokenText(ActiveEditor->toPlainText()), ActiveEditor);
}

void TfrmMain::actGadajExecute() {
  if (!Speech) return;
  // Resuming comes before the language test, so paused speech can go on whichever pane is active.
  if (Speech->Paused) {
    Speech->Resume();
    return;
  }
  if (!HoldsEnglish(ActiveEditor)) return;
  const QTextCursor cursor = ActiveEditor->textCursor();
  // Without a selection the reading runs from the caret to the end: with the caret at 5, "Hello
  // world" gives " world".
  const QString text = cursor.hasSelection() ? cursor.selectedText()
                                             : ActiveEditor->toPlainText().mid(cursor.position());
  Speech->Speak(SpokenText(text), ActiveEditor);
}

void TfrmMain::actGadajPauseExecute() {
  if (Speech) Speech->Pause();
}

void TfrmMain::actGadajStopExecute() {
  if (Speech) Speech->Stop();
}

}  // namespace zendra
