// The base of every translation thread: error classes, the settings and
// dictionary objects of its own, waits that wake on flags and on Stop, and
// the stub engine it is tested with.
#include "translator/common/custom_trans_thread.h"

#include <gtest/gtest.h>

#include <future>
#include <new>
#include <stdexcept>

#include "dictionaries/dictionary_set.h"
#include "stub_engine.h"
#include "test_analyser.h"
#include "utterance/output_state.h"

namespace zendra {
namespace {

// Checks the translation thread base by running a small subclass against a stub engine: error
// codes, its own dictionary objects, word positions, and waits that end by a flag or by Stop. The
// probe records what it sees in plain fields, which the tests read only after WaitForEnd. A last
// test sends an output state through its encoding and back.
TEST(CustomTransThreadTest, ErrorCodes) {
  EXPECT_EQ(TCustomTransThread::ErrorCodeOf(nullptr), 0);
  EXPECT_EQ(TCustomTransThread::ErrorCodeOf(std::make_exception_ptr(std::bad_alloc())), 1);
  // This type derives from std::bad_alloc, so the same handler catches it.
  EXPECT_EQ(TCustomTransThread::ErrorCodeOf(std::make_exception_ptr(std::bad_array_new_length())), 1);
  EXPECT_EQ(TCustomTransThread::ErrorCodeOf(std::make_exception_ptr(std::runtime_error("x"))), 2);
  // Even a thrown value that is no std::exception gets a code, through the catch-all handler.
  EXPECT_EQ(TCustomTransThread::ErrorCodeOf(std::make_exception_ptr(42)), 2);
}

// Splits one paragraph with its own dictionaries and waits for a flag.
class TProbeThread : public TCustomTransThread {
 public:
  using TCustomTransThread::TCustomTransThread;
  std::atomic<bool> Go{false};
  bool Woken = false;
  const void* AuxiliarySeen = nullptr;
  std::string Forms;
  // Tells the test that the splitting is over and the thread is about to wait.
  std::promise<void> Waiting;

  void Execute() override {
    const auto scope = UseOwnDictionaries();
    AuxiliarySeen = &AuxiliaryDictionary();
    CreateUtterances();
    ParagraphText = "ab cd. Ef.";
    ParagraphTextW = u"ab cd. Ef.";
    // Word positions count from this offset: "cd" is at index 3 of the text and so gets 13, "Ef"
    // at index 7 gets 17.
    SplitParagraph(10);
    for (int i = 0; i < Utterances->Count(); ++i) {
      TCustomWypSlowa& words = Utterances->GetItem(i)->Words();
      for (int w = 0; w < words.WordCount(); ++w) {
        Forms += words.GetWord(w).Form + "@" + std::to_string(words.GetWord(w).SourceStart) + " ";
      }
      Forms += "| ";
    }
    Waiting.set_value();
    // The flag may already be set or the thread stopped by now; WaitUntil tests before it sleeps,
    // so neither is missed.
    Woken = WaitUntil([this] { return Go.load(); });
    FreeUtterances();
  }
};

TEST(CustomTransThreadTest, SplitsWithItsOwnObjectsAndWakesOnItsFlagsOrOnStop) {
  utttest::UseWorkingMode(EngPol);
  enginestub::TStubEngine engine;
  for (bool stop : {false, true}) {
    SCOPED_TRACE(stop);
    TProbeThread probe(kLangEnglish, kLangPolish, nullptr);
    probe.Resume();
    probe.Waiting.get_future().wait();
    if (stop) {
      probe.Stop();
    } else {
      // Setting Go through SetAndWake stores it under the wait lock, so the probe cannot sleep
      // past it.
      probe.SetAndWake(probe.Go, true);
    }
    probe.WaitForEnd();
    EXPECT_EQ(probe.Woken, !stop);
    EXPECT_NE(probe.AuxiliarySeen, nullptr);
    // The address seen inside Execute must differ from the program's object, which shows that the
    // scope switched dictionaries for that thread.
    EXPECT_NE(probe.AuxiliarySeen, &ProgramDictionaries().AuxiliaryDictionary);
    EXPECT_EQ(probe.Forms, "ab@10 cd@13 | Ef@17 | ");
  }
  // Off the thread, the program's objects again.
  EXPECT_EQ(&AuxiliaryDictionary(), &ProgramDictionaries().AuxiliaryDictionary);
}

TEST(CustomTransThreadTest, NoAnalyserForTheSourceLanguageIsAnError) {
  utttest::UseWorkingMode(EngPol);
  // No stub engine is made here, so CreateUtterances throws inside Execute. The probe never
  // reaches its promise, and waiting on Waiting would not work; the test waits for the end
  // instead.
  TProbeThread probe(kLangEnglish, kLangPolish, nullptr);
  probe.Resume();
  probe.WaitForEnd();
  // ENoAnalyser is a runtime_error, not a bad_alloc, hence 2.
  EXPECT_EQ(TCustomTransThread::ErrorCodeOf(probe.FatalException()), 2);
  EXPECT_THROW(std::rethrow_exception(probe.FatalException()), ENoAnalyser);
}

TEST(OutputStateTest, TheLinkBlockGivesBackTheWordsOutputState) {
  TOutputState state;
  // The -1 makes sure that a negative field comes through the encoding with its sign.
  state.Record = {2, 4, 3, 91, 3, 7, -1, 2, {'1', 'x'}};
  state.Degree = 2;
  state.Language = kLangEnglish;
  const TOutputState back = DecodeOutputState(EncodeOutputState(state));
  EXPECT_EQ(back.Record.Number, 2);
  EXPECT_EQ(back.Record.Case, 4);
  EXPECT_EQ(back.Record.Gender, 3);
  EXPECT_EQ(back.Record.Tense, 91);
  EXPECT_EQ(back.Record.Person, 3);
  EXPECT_EQ(back.Record.VerbForm, 7);
  EXPECT_EQ(back.Record.SubjectGender, -1);
  EXPECT_EQ(back.Record.SubjectNumber, 2);
  EXPECT_EQ(back.Record.PartOfSpeechMark[0], '1');
  EXPECT_EQ(back.Record.PartOfSpeechMark[1], 'x');
  EXPECT_EQ(back.Degree, 2);
  EXPECT_EQ(back.Language, kLangEnglish);
}

}  // namespace
}  // namespace zendra
