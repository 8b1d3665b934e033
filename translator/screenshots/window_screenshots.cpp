// Renders the translator's main window after it translated a sample
// paragraph, and the dictionary window showing an entry, to PNG files, for
// people to look at:
//
//     window_screenshots FOLDER
//
// writes FOLDER/translator.png and FOLDER/dictionary.png. The program runs as
// the English-to-Polish translator starts, with the engine linked into it and
// the dictionaries of its own folder; the settings' defaults over a registry
// in memory and the per-user folders in a temporary folder, so nothing of the
// user's is read or written. The translation goes to standard output. Exit
// status 1 when a picture could not be written or read back, the translation
// came out empty, the entry view stayed empty or the program asked anything.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>
#include <cstdio>
#include <cstdlib>

#include "configuration/settings.h"
#include "foundation/code_pages.h"
#include "foundation/product_identity.h"
#include "foundation/registry_store.h"
#include "foundation/rich/rich_edit.h"
#include "translator/dictionary_form.h"
#include "translator/main_form.h"
#include "translator/options/window_picture.h"
#include "translator/startup.h"
#include "translator/synchronize_qt.h"

namespace {

constexpr const char* kSample =
    "The old house stands near the river. My brother reads a good book every evening.";
constexpr const char* kHeadword = "house";
constexpr qint64 kJobTimeoutMs = 300000;

bool Save(QWidget& Window, const QDir& Folder, const QString& Name) {
  return zendra::SaveWindowPicture(Window, Folder, Name, "window_screenshots");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: window_screenshots FOLDER\n");
    return 2;
  }
  using namespace zendra;
  SetAppId(15, 3, 0, 6);
  UseInMemoryRegistry();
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

  if (questions != 0) ok = false;
  FreeForms();
  return ok ? 0 : 1;
}
