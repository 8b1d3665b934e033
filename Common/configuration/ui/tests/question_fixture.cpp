/*
 * Puts the shared settings object into a known state for window tests and answers blocking
 * questions from timers. The first StartQuestionTests call does the one-time start and every call
 * restores language and font; AskThen relies on the event loop that runs inside Ask.
 */
#include "question_fixture.h"

#include <QTimer>
#include <cstdlib>

#include "foundation/product_identity.h"
#include "foundation/registry_store.h"
#include "foundation/tests/temp_folder.h"
#include "qt_application.h"

namespace zendra::testing {

void StartQuestionTests() {
  TestApplication();
  static bool started = false;
  TTransUstawienia& s = Settings();
  if (!started) {
    // Static, because XDG_DATA_HOME still points into this folder after the call has returned.
    static TempFolder home;
    setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    UseInMemoryRegistry();
    SetAppId(15, 3, 0, 6);
    SetWorkingMode(EngPol);
    s.InitDefaults({});
    started = true;
  }
  if (s.JezykInterfejsu != kLangPolish) {
    s.JezykInterfejsu = kLangPolish;
    s.LoadInterfaceTexts();
  }
  s.CzcionkaInterfejsu.Name = kTestFace;
  s.CzcionkaInterfejsu.Size = kTestSize;
  frmPytanie().RefreshTexts();
}

int AskThen(const std::function<void(TfrmPytanie&)>& Act, const QString& Text, int Kind,
            int Alignment, bool ShowDontAsk, bool ShowProgress) {
  TfrmPytanie& d = frmPytanie();
  // Queued before Ask blocks, so that Act runs from the event loop inside it.
  QTimer::singleShot(0, &d, [&d, Act] { Act(d); });
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, &d, [&d] {
    if (d.isVisible()) d.done(-1);
  });
  guard.start(10000);
  return d.Ask(nullptr, Text, Kind, Alignment, ShowDontAsk, ShowProgress);
}

QString Wide(const std::u16string& s) { return QString::fromStdU16String(s); }

}  // namespace zendra::testing
