// Start and stop at random points, with the worker's and the window's
// dictionary look-ups running side by side and answers of the dialogs coming
// from another thread. Run in a ThreadSanitizer build ("tsan" label).
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>

#include "configuration/settings.h"
#include "dictionaries/dictionary_set.h"
#include "dictionaries/line_codec.h"
#include "fake_translation_window.h"
#include "foundation/rich/rich_edit.h"
#include "foundation/ui/tests/qt_application.h"
#include "stub_engine.h"
#include "test_analyser.h"
#include "translator/synchronize_qt.h"
#include "translator/translation_thread.h"

namespace zendra {
namespace {

// Runs fifty translation jobs one after another and stops each at a random moment, while the job's
// analysis step and the window's progress callback look up headwords in one auxiliary dictionary.
// The stop comes either from that callback or from a separate thread after a delay, and a further
// thread answers manual choices. A cycle waits for the job and joins its helper threads before the
// locals they refer to go out of scope. The dictionary lines and settings changed at the start are
// put back at the end.
TEST(TranslationThreadTsanTest, FiftyStartsAndStopsAtRandomPoints) {
  testing::TestApplication();
  utttest::UseWorkingMode(EngPol);
  const TSettingValues saved = Settings();
  TDictionarySet& program = ProgramDictionaries();
  program.ConfigureDictionaryCharSets();
  program.AuxiliaryDictionary.SetLines(&program.ForeignAuxiliaryLines);
  program.ForeignAuxiliaryLines.Edit([&](TLineList::TEditor& e) {
    for (const char* line : {"ab_x", "cd_y", "ef_z"})
      e.Add(EncodeDictLine(line, program.AuxiliaryDictionary.KeyVariant));
  });

  TQtInterfaceCalls calls;
  enginestub::TStubEngine engine{{{"ab", "AB"}, {"cd", "CD"}, {"ef", "EF|GH"}}};
  std::atomic<int> workerFinds{0};
  engine.OnAnalyse = [&](TCustomWypowiedzenie& u) {
    int index = -1;
    for (int i = 0; i < u.Words().WordCount(); ++i)
      if (AuxiliaryDictionary().FindHeadword(u.Words().GetWord(i).Form, index)) ++workerFinds;
  };
  // The fixed seed repeats the sequence of draws from run to run; only the scheduling of the
  // threads still varies.
  std::mt19937 random(74);
  for (int cycle = 0; cycle < 50; ++cycle) {
    SCOPED_TRACE(cycle);
    Settings().TrybPracy = cycle % 3 == 0 ? 3 : 0;
    testing::TFakeTranslationWindow window;
    std::string text;
    // Pieces 3, 7, 11, 15 and 19 add a bare line break, so the text also has empty paragraphs.
    for (int p = 0; p < 20; ++p) text += p % 4 == 3 ? "\r\n" : "ab cd ef. ef ab.\r\n";
    window.SetSource(text);

    testing::TScriptedDialogs dialogs;
    std::thread answering;
    dialogs.OnManualChoice = [&](TTranslatorThread& t) {
      // Assigning to a std::thread that is still joinable ends the program, so the previous answer
      // is joined first.
      if (answering.joinable()) answering.join();
      answering = std::thread([&t] { t.ChooseTranslation(1); });
    };
    TTranslatorThread job(window, &dialogs, &window.Source, &window.Target);
    job.EndPosition = PaneLength(*window.Source.document());
    // A draw of 0 is never matched, because steps is already 1 at the first comparison; without
    // the other thread such a job runs to its end.
    const int stopAt = std::uniform_int_distribution<int>(0, 40)(random);
    const bool fromOtherThread = random() % 2 == 0;
    int steps = 0;
    window.OnProgress = [&] {
      int index = -1;
      program.AuxiliaryDictionary.FindHeadword("cd", index);
      if (++steps == stopAt && !fromOtherThread) job.Stop();
    };
    job.Resume();
    std::thread stopper;
    if (fromOtherThread) {
      const auto delay = std::chrono::microseconds(random() % 20000);
      stopper = std::thread([&job, delay] {
        std::this_thread::sleep_for(delay);
        job.Stop();
      });
    }
    job.WaitForEnd();
    if (stopper.joinable()) stopper.join();
    if (answering.joinable()) answering.join();
    EXPECT_EQ(job.ErrorCode, 0);
    EXPECT_EQ(window.OffThreadCalls, 0);
    EXPECT_TRUE(window.Messages.empty());
  }
  EXPECT_GT(workerFinds, 0);
  engine.OnAnalyse = nullptr;
  // The dictionary lets go of the lines before they are emptied.
  program.AuxiliaryDictionary.SetLines(nullptr);
  program.ForeignAuxiliaryLines.Clear();
  static_cast<TSettingValues&>(Settings()) = saved;
}

}  // namespace
}  // namespace zendra
