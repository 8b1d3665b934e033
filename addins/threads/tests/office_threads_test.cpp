// The document workers over the in-memory hosts: the word processor's
// sentences (marks kept, sentences made or merged by a translation, the
// selection, failures while counting and writing, the language set), the
// spreadsheet's cells and the presentation's shapes.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "addins/hosts/memory_hosts.h"
#include "addins/threads/trans_thread_office.h"
#include "host_calls.h"
#include "stub_engine.h"
#include "test_analyser.h"

namespace zendra {
namespace {

using hosts::TMemoryPresentation;
using hosts::TMemoryWordDocument;
using hosts::TMemoryWorkbook;

// Makes expected and actual text printable in a failure message: u"AB.\r\rCD.\r" becomes
// "AB.||CD.|". The mapping loses information, since every character from 128 up becomes '?', so it
// suits only test texts that keep to ASCII.
std::string Narrow(std::u16string_view Text) {
  std::string out;
  for (char16_t c : Text) out += c == u'\r' ? '|' : c < 128 ? static_cast<char>(c) : '?';
  return out;
}

// gtest builds a fresh fixture for each TEST_F, so the engine's counter and Progress start empty
// in each test. Within one test they carry over from case to case and from block to block unless
// the test resets them.
class OfficeThreadTest : public ::testing::Test {
 protected:
  void SetUp() override { utttest::UseWorkingMode(EngPolInternet); }

  // Sets up a worker of the given kind but does not run it; the test passes it to host.Run. The
  // progress handler captures this fixture, so a worker must not outlive the test that made it.
  template <typename T>
  std::unique_ptr<T> Worker(const com::TComPtr<com::IDispatch>& Host, bool SelectionOnly = false,
                            TLangIndex Source = kLangEnglish, TLangIndex Target = kLangPolish) {
    auto worker = std::make_unique<T>(Source, Target, nullptr);
    worker->Host = Host;
    worker->SelectionOnly = SelectionOnly;
    // Keeps position and maximum only: the first of six items is recorded as "1/6".
    worker->OnProgress = [this](TCustomTransThread2&, int, int Max, int Position) {
      Progress.push_back(std::to_string(Position) + "/" + std::to_string(Max));
    };
    return worker;
  }

  // "Cd" and "cd" have separate entries, because the Word texts use the capital form to begin a
  // sentence.
  enginestub::TStubEngine engine{{{"ab", "AB"}, {"Cd", "CD"}, {"ef", "EF"}, {"cd", "CD"}}};
  hosttest::THostCalls host;
  std::vector<std::string> Progress;
};

// Each case gets a new document, while the engine is shared. Besides the final text, the number of
// analyses shows which sentences were really read.
TEST_F(OfficeThreadTest, WordSentencesAreReplacedAndTheMarksAfterThemKept) {
  struct Case {
    const char* Name;
    // Entries stay in the engine for the cases that follow. The second "xy" therefore has to
    // overwrite the first, turning "Ef. Gh" into "Mr".
    std::map<std::string, std::string> Words;  // added to the engine's table
    std::u16string Text;
    // Character offsets: in "ab. Cd. ef." 3 is the blank before "Cd" and 7 the blank after its
    // full stop, so only the middle sentence may change.
    int SelectFrom, SelectTo;  // -1: the whole document
    std::u16string Expected;
    // Sentences that reach the engine. A blank paragraph does not count, and neither does text
    // that a translation has just produced: "Ef. Gh." followed by "cd." gives 2, not 3.
    int Analysed;
  };
  const Case cases[] = {
      {"paragraph marks stay", {}, u"ab cd.\rab.\r", -1, -1, u"AB CD.\rAB.\r", 2},
      {"blank paragraph", {}, u"ab.\r\rcd.\r", -1, -1, u"AB.\r\rCD.\r", 2},
      // "Gh" is a sentence of its own after the first is replaced: passed over.
      {"one made two", {{"xy", "Ef. Gh"}}, u"xy.\rcd.\r", -1, -1, u"Ef. Gh.\rCD.\r", 2},
      // "Mr." no longer ends the first sentence: the two merge, and the
      // translated text is not read again.
      {"two made one", {{"xy", "Mr"}}, u"xy. Cd.", -1, -1, u"Mr. Cd.", 1},
      {"selection only", {}, u"ab. Cd. ef.", 3, 7, u"ab. CD. ef.", 1},
      {"empty document", {}, u"", -1, -1, u"", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    for (const auto& [from, to] : c.Words) engine.Words[from] = to;
    // The engine outlives the case, so its counter would otherwise include the sentences of
    // earlier cases.
    engine.Analysed = 0;
    TMemoryWordDocument doc(c.Text);
    if (c.SelectFrom >= 0) doc.Select(c.SelectFrom, c.SelectTo);
    auto worker = Worker<TTransThreadWord>(doc.Host(), c.SelectFrom >= 0);
    host.Run(*worker);
    EXPECT_EQ(worker->ErrorCode, 0);
    EXPECT_EQ(Narrow(doc.Text()), Narrow(c.Expected));
    EXPECT_EQ(engine.Analysed, c.Analysed);
    // One refresh for each write, and none when nothing was written, as in the empty document.
    EXPECT_EQ(doc.ScreenRefreshes(), doc.Calls().Count("Range.Text.put"));
  }
}

// The code depends on when the host fails: a failure while the sentences are being counted gives
// kTransErrorHostFailed, a failure on a single sentence later gives kTransErrorOther. What was
// written before the failure is not rolled back.
TEST_F(OfficeThreadTest, WordHostFailuresEndTheRunWithTheirCodes) {
  struct Case {
    const char* Failing;
    // Calls of that name that still succeed. With 1 the first sentence is handled in full and the
    // second call fails; with 0 the very first call fails.
    int FailAfter;
    int ErrorCode;
    std::u16string Expected;
  };
  const Case cases[] = {
      {"Sentences.Count", 0, kTransErrorHostFailed, u"ab. Cd. ef."},
      {"Document.Sentences", 0, kTransErrorHostFailed, u"ab. Cd. ef."},
      // The second write fails: the first sentence stays translated.
      {"Range.Text.put", 1, kTransErrorOther, u"AB. Cd. ef."},
      {"Sentences.Item", 1, kTransErrorOther, u"AB. Cd. ef."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Failing);
    TMemoryWordDocument doc(u"ab. Cd. ef.");
    doc.Calls().Failing = c.Failing;
    doc.Calls().FailAfter = c.FailAfter;
    auto worker = Worker<TTransThreadWord>(doc.Host());
    host.Run(*worker);
    EXPECT_EQ(worker->ErrorCode, c.ErrorCode);
    EXPECT_EQ(Narrow(doc.Text()), Narrow(c.Expected));
  }
}

// Each worker is given the host of another program. Both hosts hold the translatable text "ab", so
// a worker that read from them after all would show up in the engine's counter.
TEST_F(OfficeThreadTest, AHostOfTheWrongKindReadsNothing) {
  TMemoryWorkbook book({{{com::TVariant(u"ab")}}});
  TMemoryWordDocument doc(u"ab.");
  // The three workers differ in type, so they are held through their common base to be run and
  // checked in one loop.
  std::vector<std::unique_ptr<TCustomTransThreadLines>> workers;
  workers.push_back(Worker<TTransThreadWord>(book.Host()));
  workers.push_back(Worker<TTransThreadExcel>(doc.Host()));
  workers.push_back(Worker<TTransThreadPowerPoint>(doc.Host()));
  for (auto& worker : workers) {
    host.Run(*worker);
    EXPECT_EQ(worker->ErrorCode, kTransErrorNoHostInterface);
    EXPECT_EQ(worker->ItemCount, 0);
  }
  // Empty logs show that the kind of host is decided before any logged call, not by a count or a
  // read that fails.
  EXPECT_TRUE(book.Calls().Log.empty());
  EXPECT_TRUE(doc.Calls().Log.empty());
  EXPECT_EQ(engine.Analysed, 0);
}

TEST_F(OfficeThreadTest, WordRangeGetsTheTargetLanguage) {
  EXPECT_EQ(WordLanguageId(kLangPolish), 1045);
  EXPECT_EQ(WordLanguageId(kLangEnglish), 2057);
  // A language without an id gives 0.
  EXPECT_EQ(WordLanguageId(kLangGerman), 0);
  struct Case {
    TLangIndex Source, Target;
    std::int32_t Id;
  };
  // Both directions are run, so an id taken from the source language instead of the target would
  // fail.
  for (const Case& c :
       {Case{kLangEnglish, kLangPolish, 1045}, Case{kLangPolish, kLangEnglish, 2057}}) {
    TMemoryWordDocument doc(u"ab. Cd.");
    auto worker = Worker<TTransThreadWord>(doc.Host(), false, c.Source, c.Target);
    host.Run(*worker);
    // The text has two sentences and the language is set on each, hence the id twice.
    EXPECT_EQ(doc.Languages(), (std::vector<std::int32_t>{c.Id, c.Id}));
  }
}

TEST_F(OfficeThreadTest, ExcelCellsRowByRowAndOnlyTextRewritten) {
  using TCell = TMemoryWorkbook::TCell;
  {
    // Two rows of three columns, deliberately not square: mixing up rows and columns would change
    // the order of the writes. The fourth item is the first cell of row 2.
    TMemoryWorkbook book(
        {{TCell{u"ab"}, TCell{u"cd"}, TCell{u"ef"}}, {TCell{u"cd"}, TCell{u"ef"}, TCell{u"ab"}}});
    auto worker = Worker<TTransThreadExcel>(book.Host());
    host.Run(*worker);
    EXPECT_EQ(worker->ErrorCode, 0);
    // Entries are "row,column", both counted from 1.
    EXPECT_EQ(book.Writes(), (std::vector<std::string>{"1,1", "1,2", "1,3", "2,1", "2,2", "2,3"}));
    EXPECT_EQ(book.Cell(1, 3).Value.AsBstr(), u"EF");
    EXPECT_EQ(book.Cell(2, 1).Value.AsBstr(), u"CD");
    EXPECT_EQ(Progress, (std::vector<std::string>{"1/6", "2/6", "3/6", "4/6", "5/6", "6/6"}));
  }
  {
    // A number, a formula whose value is the text "ab", an empty cell and plain text. All four
    // count as items, but only the last may be rewritten.
    TMemoryWorkbook book({{TCell{std::int32_t{5}}, TCell{u"ab", true}, TCell{}, TCell{u"ab"}}});
    auto worker = Worker<TTransThreadExcel>(book.Host());
    host.Run(*worker);
    EXPECT_EQ(worker->ItemCount, 4);
    EXPECT_EQ(book.Writes(), (std::vector<std::string>{"1,4"}));
    // The number, the formula and the empty cell are as they were.
    EXPECT_EQ(book.Cell(1, 1).Value.AsI4(), 5);
    EXPECT_EQ(book.Cell(1, 1).Value.Type(), com::TVarType::I4);
    EXPECT_TRUE(book.Cell(1, 2).HasFormula);
    EXPECT_EQ(book.Cell(1, 2).Value.AsBstr(), u"ab");
    EXPECT_EQ(book.Cell(1, 3).Value.Type(), com::TVarType::Empty);
    // The counter was not reset between the blocks: six cells of the first book and one of the
    // second. The formula's "ab" was thus never analysed.
    EXPECT_EQ(engine.Analysed, 6 + 1);
  }
}

TEST_F(OfficeThreadTest, ExcelSelectionAndSheetsWithoutCells) {
  using TCell = TMemoryWorkbook::TCell;
  const std::vector<std::vector<TCell>> cells = {{TCell{u"ab"}, TCell{u"cd"}},
                                                 {TCell{u"ef"}, TCell{u"ab"}}};
  {
    TMemoryWorkbook book(cells);
    // The arguments are first row, first column, number of rows and number of columns: here the
    // whole second row. The writes carry sheet positions, not positions within the selection.
    book.Select(2, 1, 1, 2);
    auto worker = Worker<TTransThreadExcel>(book.Host(), true);
    host.Run(*worker);
    EXPECT_EQ(book.Writes(), (std::vector<std::string>{"2,1", "2,2"}));
  }
  {
    TMemoryWorkbook book(cells);
    // A chart has no cells to count, so the run ends with an error instead of passing for an empty
    // sheet.
    book.MakeActiveSheetAChart();
    auto worker = Worker<TTransThreadExcel>(book.Host());
    host.Run(*worker);
    EXPECT_EQ(worker->ErrorCode, kTransErrorHostFailed);
    EXPECT_TRUE(book.Writes().empty());
  }
  {
    // A whole sheet selected has more cells than a count holds.
    TMemoryWorkbook book(cells);
    // 1048576 * 16384 is 17179869184, or 2 to the power of 34. The low 32 bits of that are all
    // zero, so a product cut to 32 bits would look like an empty selection; the error code tells
    // the two apart.
    book.Select(1, 1, 1048576, 16384);
    auto worker = Worker<TTransThreadExcel>(book.Host(), true);
    host.Run(*worker);
    EXPECT_EQ(worker->ErrorCode, kTransErrorHostFailed);
    EXPECT_EQ(worker->ItemCount, 0);
    EXPECT_EQ(book.Calls().Count("Cells.Item"), 0);
  }
  {
    TMemoryWorkbook book(cells);
    // One failing dimension is enough to end the run before any cell is fetched.
    book.Calls().Failing = "Columns.Count";
    auto worker = Worker<TTransThreadExcel>(book.Host());
    host.Run(*worker);
    EXPECT_EQ(worker->ErrorCode, kTransErrorHostFailed);
    EXPECT_EQ(book.Calls().Count("Cells.Item"), 0);
  }
}

TEST_F(OfficeThreadTest, PowerPointShapesOfEverySlideAndPicturesLeftAlone) {
  using TShape = TMemoryPresentation::TShape;
  // The flag says whether a shape holds text. The empty second slide checks that the worker steps
  // over a slide without shapes to reach the third.
  const std::vector<std::vector<TShape>> slides = {
      {TShape{true, u"ab"}, TShape{false, u""}}, {}, {TShape{true, u"cd"}}};
  {
    TMemoryPresentation show(slides);
    auto worker = Worker<TTransThreadPowerPoint>(show.Host());
    host.Run(*worker);
    EXPECT_EQ(worker->ErrorCode, 0);
    // The picture is counted as an item and moves the progress on, though it is never written:
    // three items, two writes.
    EXPECT_EQ(worker->ItemCount, 3);
    EXPECT_EQ(show.Writes(), (std::vector<std::string>{"1,1", "3,1"}));
    EXPECT_EQ(show.Shape(1, 1).Text, u"AB");
    EXPECT_EQ(show.Shape(3, 1).Text, u"CD");
    EXPECT_EQ(show.Calls().Count("TextFrame.TextRange"),
              2 * 2);  // read and write, text shapes only
    // The last item lies on slide 3, past the empty one.
    EXPECT_EQ(worker->SlideIndex, 3);
    EXPECT_EQ(Progress, (std::vector<std::string>{"1/3", "2/3", "3/3"}));
  }
  {
    TMemoryPresentation show(slides);
    // Only slide 3 is selected, so there is one item; its write is still recorded under the
    // slide's own number.
    show.Select({3});
    auto worker = Worker<TTransThreadPowerPoint>(show.Host(), true);
    host.Run(*worker);
    EXPECT_EQ(worker->ItemCount, 1);
    EXPECT_EQ(show.Writes(), (std::vector<std::string>{"3,1"}));
  }
  {
    TMemoryPresentation show(slides);
    show.Calls().Failing = "Shapes.Count";
    auto worker = Worker<TTransThreadPowerPoint>(show.Host());
    host.Run(*worker);
    EXPECT_EQ(worker->ErrorCode, kTransErrorHostFailed);
    EXPECT_TRUE(show.Writes().empty());
  }
}

}  // namespace
}  // namespace zendra
