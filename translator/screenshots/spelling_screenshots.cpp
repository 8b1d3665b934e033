/*
 * Stages three windows in turn and saves a picture of each: the spelling dialog stopped at a
 * misspelt word, its options, and the progress window of a long line joining. Each window is
 * pictured from inside its own run, by a callback or a zero-delay timer set beforehand, which then
 * closes or interrupts it so that control returns. The source pane's text and the question hook
 * are replaced meanwhile and put back at the end.
 */
#include "spelling_screenshots.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

#include "configuration/settings.h"
#include "foundation/ui_texts.h"
#include "translator/join_lines_window.h"
#include "translator/main_form.h"
#include "translator/options/window_picture.h"
#include "translator/spelling_dialog.h"
#include "translator/spelling_options_dialog.h"

namespace zendra {

namespace {

constexpr const char* kMisspelt = "The old huose stands near the river.";
constexpr int kFinished = 1019;
constexpr qint64 kSuggestionWaitMs = 10000;

bool Save(QWidget& Window, const QDir& Folder, const QString& Name) {
  return SaveWindowPicture(Window, Folder, Name, "window_screenshots");
}

}  // namespace

// Returns false before anything is changed when one of the three windows does not exist.
bool SaveSpellingWindows(TfrmMain& Main, const QDir& Folder) {
  if (!frmPisownia2 || !frmPisowniaOpcje || !frmPisownia) return false;
  bool ok = true;
  const QString before = Main.redTop->toPlainText();
  TTransUstawienia& settings = Settings();
  // The end message of the run is no question of the program's.
  auto ask = settings.WindowHooks.Ask;
  const std::u16string finished = GetUiTextW(settings.JezykInterfejsu, kFinished);
  settings.WindowHooks.Ask = [&](std::u16string_view Text, int Kind, int Alignment) {
    // Any other text still reaches the caller's hook.
    return Text == finished ? 1 : ask(Text, Kind, Alignment);
  };

  Main.redTop->setPlainText(QString::fromLatin1(kMisspelt));
  TfrmPisownia2& spelling = *frmPisownia2;
  bool shown = false;
  spelling.OnWordShown = [&] {
    shown = true;
    QElapsedTimer clock;
    clock.start();
    // Suggestions may arrive only while events run; after ten seconds the picture is taken without
    // them.
    while (spelling.lsbZmien->count() == 0 && clock.elapsed() < kSuggestionWaitMs)
      QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    if (spelling.lsbZmien->count() > 0) spelling.lsbZmien->setCurrentRow(0);
    ok = Save(spelling, Folder, QStringLiteral("spelling")) && ok;
    spelling.btnZamknij->click();
  };
  Main.mniNarzedziaSprawdzPisownieClick();
  // The callback refers to locals of this function, so it must not outlive the call.
  spelling.OnWordShown = nullptr;
  // If no word was shown, no picture was made.
  ok = ok && shown;

  // Queued before exec(), which blocks; the timer fires in the dialog's own event loop.
  QTimer::singleShot(0, [&] {
    ok = Save(*frmPisowniaOpcje, Folder, QStringLiteral("spelling_options")) && ok;
    frmPisowniaOpcje->reject();
  });
  frmPisowniaOpcje->exec();

  // Long enough that the window is still up when it is pictured.
  QString wrapped;
  while (wrapped.size() < (1 << 20)) wrapped += QStringLiteral("a line broken\rin the middle\r");
  // At 28 characters a piece, 37450 pieces make 1048600 characters.
  Main.redTop->setPlainText(wrapped);
  QTimer::singleShot(0, [&] {
    ok = Save(*frmPisownia, Folder, QStringLiteral("join_lines")) && ok;
    frmPisownia->btnPrzerwijClick();
  });
  frmPisownia->RunJoinLines();

  Main.redTop->setPlainText(before);
  settings.WindowHooks.Ask = ask;
  return ok;
}

}  // namespace zendra
