// The controller's worker table as the library fills it: each host kind
// reaches its worker through a session, with progress in the window, and a
// stop request from the window ends the worker or the page.
#include "addins/comm/document_workers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "addins/hosts/memory_hosts.h"
#include "comm_fixture.h"
#include "utterance/utterance_list.h"

namespace zendra::commtest {
namespace {

using hosts::TMemoryPage;
using hosts::TMemoryPresentation;
using hosts::TMemoryWordDocument;
using hosts::TMemoryWorkbook;

class DocumentWorkersTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    InstallDocumentWorkers(*Control);
  }
};

TEST_F(DocumentWorkersTest, EveryDocumentKindIsTranslatedInItsSession) {
  TMemoryWordDocument doc(u"a.\rx.\r");
  Control->TranslateDocument(kHostWord, doc.Host(), false, 0, true);
  EXPECT_EQ(doc.Text(), u"A.\rX.\r");

  TMemoryWorkbook book({{TMemoryWorkbook::TCell{u"a"}, TMemoryWorkbook::TCell{u"y"}}});
  Control->TranslateDocument(kHostExcel, book.Host(), false, 0, true);
  EXPECT_EQ(book.Cell(1, 2).Value.AsBstr(), u"Y");

  TMemoryPresentation show({{TMemoryPresentation::TShape{true, u"b"}}});
  Control->TranslateDocument(kHostPowerPoint, show.Host(), false, 0, true);
  EXPECT_EQ(show.Shape(1, 1).Text, u"B");

  TMemoryPage page(u"a", u"x\r\ny");
  Control->TranslateDocument(kHostIE, page.Host(), false, 0, true);
  EXPECT_EQ(page.Title(), u"A");
  EXPECT_EQ(page.Body(), u"X\r\nY\r\n");

  EXPECT_EQ(Windows->Count("range 0 2"), 2);  // two sentences, two cells
  EXPECT_EQ(Windows->Count("range 0 1000"), 1);
  EXPECT_EQ(Windows->Count("pos 500"), 1);
  EXPECT_EQ(Windows->Count("show 143 k4 a2 bar"), 4);
  EXPECT_FALSE(Control->Busy);
}

TEST_F(DocumentWorkersTest, AStopEndsTheItemInWorkAndKeepsWhatWasWritten) {
  TMemoryWordDocument doc(u"a.\rx.\ry.\r");
  // The stop comes while the second sentence is analysed, and the analysis
  // goes on once the wait has passed it to the worker.
  std::atomic<int> analysed{0};
  Engine.OnAnalyse = [&](TCustomWypowiedzenie& Utterance) {
    if (++analysed != 2) return;
    Control->RequestStop(true);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!Utterance.Owner->StopRequested() && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  };
  Control->TranslateDocument(kHostWord, doc.Host(), false, 0, true);
  EXPECT_EQ(analysed, 2);
  EXPECT_EQ(doc.Text(), u"A.\rx.\ry.\r");
  EXPECT_FALSE(Control->Busy);
  EXPECT_FALSE(Control->Stop);
}

TEST_F(DocumentWorkersTest, AStopDuringAPageStartsNoFurtherFrame) {
  TMemoryPage page(u"a", u"x");
  TMemoryPage frame(u"", u"y");
  page.AddFrame(frame);
  // Pressed at the first position, after the title: the body's worker is
  // stopped before it begins, and nothing of the body is lost.
  Windows->OnPosition = [&](int) {
    if (Windows->Button) Windows->Button();
  };
  Control->TranslateDocument(kHostIE, page.Host(), false, 0, true);
  EXPECT_EQ(page.Title(), u"A");
  EXPECT_EQ(page.Body(), u"x");
  EXPECT_EQ(frame.Body(), u"y");
  EXPECT_EQ(Windows->Events.back(), "hide");
  EXPECT_FALSE(Control->Busy);
}

TEST_F(DocumentWorkersTest, HostsWithoutTheirInterfaceChangeNothing) {
  TMemoryWordDocument doc(u"a.");
  for (std::uint8_t kind : {kHostExcel, kHostPowerPoint, kHostIE}) {
    Control->TranslateDocument(kind, doc.Host(), false, 0, true);
  }
  EXPECT_EQ(doc.Text(), u"a.");
  EXPECT_TRUE(doc.Calls().Log.empty());
}

}  // namespace
}  // namespace zendra::commtest
