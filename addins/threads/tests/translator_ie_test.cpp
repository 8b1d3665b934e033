// The page translator over in-memory pages: title and body with the page's
// progress, framesets and their shares, a stop during the title, failing
// browser calls and a failing worker.
#include "addins/threads/translator_ie.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "addins/hosts/memory_hosts.h"
#include "host_calls.h"
#include "stub_engine.h"
#include "test_analyser.h"

namespace zendra {
namespace {

using hosts::TMemoryPage;

class TranslatorIETest : public ::testing::Test {
 protected:
  void SetUp() override { utttest::UseWorkingMode(EngPolInternet); }

  // Runs Page through the translator; every worker is handed to BeforeRun
  // (when set) before it runs.
  void Translate(const TMemoryPage& Page) {
    translator.OnProgressStart = [this](TTranslatorIE&, int Min, int Max, int Position) {
      Starts.push_back(std::to_string(Min) + ".." + std::to_string(Max) + "@" +
                       std::to_string(Position));
    };
    translator.OnProgress = [this](TTranslatorIE&, int, int, int Position) {
      Positions.push_back(Position);
    };
    translator.TranslateDocument(
        Page.Host().Query<hosts::html::IHTMLDocument2>(hosts::html::IID_IHTMLDocument2));
  }

  enginestub::TStubEngine engine{{{"ab", "AB"}, {"cd", "CD"}, {"ef", "EF"}}};
  hosttest::THostCalls host;
  std::function<void(TTranslatorIE&, TTransThreadHTML&)> BeforeRun;
  int Workers = 0;
  TTranslatorIE translator{
      [this](TTranslatorIE& Page, TTransThreadHTML& Worker) {
        ++Workers;
        if (BeforeRun) BeforeRun(Page, Worker);
        host.Run(Worker);
      },
      [] { return std::make_unique<TTransThreadHTML>(kLangEnglish, kLangPolish, nullptr); }};
  std::vector<std::string> Starts;
  std::vector<int> Positions;
};

TEST_F(TranslatorIETest, PageWithoutFramesTitleThenBodyOnTheWholeScale) {
  TMemoryPage page(u"ab", u"<p>cd</p>\r\nef");
  Translate(page);
  EXPECT_EQ(page.Title(), u"AB");
  EXPECT_EQ(page.Body(), u"<p>CD</p>\r\nEF\r\n");
  EXPECT_EQ(Starts, (std::vector<std::string>{"0..1000@0"}));
  // The frame's bounds around the worker's two lines and its end.
  EXPECT_EQ(Positions, (std::vector<int>{0, 500, 1000, 1000, 1000, 1000}));
  EXPECT_FALSE(translator.Running);
  EXPECT_EQ(translator.CurrentWorker, nullptr);
}

TEST_F(TranslatorIETest, FramesetKeepsItsMarkupAndSharesTheScale) {
  for (const std::u16string tag : {u"<FRAMESET rows=\"50%,50%\">", u"<frameset cols=\"*,*\">"}) {
    Positions.clear();
    TMemoryPage page(u"", u"<frame src=\"a.html\">ab", tag);
    TMemoryPage first(u"", u"ab");
    TMemoryPage second(u"", u"cd");
    page.AddFrame(first);
    page.AddFrame(second);
    Translate(page);
    EXPECT_EQ(page.Body(), u"<frame src=\"a.html\">ab");
    EXPECT_EQ(first.Body(), u"AB");
    EXPECT_EQ(second.Body(), u"CD");
    EXPECT_EQ(Positions, (std::vector<int>{0,                      // the page's share
                                           0, 500, 500, 500,       // the first frame
                                           500, 1000, 1000, 1000,  // the second
                                           1000, 1000}));
    EXPECT_TRUE(std::is_sorted(Positions.begin(), Positions.end()));
  }
}

TEST_F(TranslatorIETest, StopDuringTheTitleKeepsTitleAndBody) {
  TMemoryPage page(u"ab", u"cd");
  TMemoryPage frame(u"", u"ef");
  page.AddFrame(frame);
  BeforeRun = [](TTranslatorIE& Page, TTransThreadHTML&) { Page.Stop(); };
  Translate(page);
  EXPECT_EQ(page.Title(), u"ab");
  EXPECT_EQ(page.Body(), u"cd");
  EXPECT_EQ(frame.Body(), u"ef");
  EXPECT_EQ(Workers, 1);
  EXPECT_EQ(page.Calls().Count("title.put"), 0);
  EXPECT_EQ(Positions.back(), 1000);
  EXPECT_FALSE(translator.Stopped);
}

TEST_F(TranslatorIETest, FailuresLeaveThePageAsItWas) {
  {
    // A failing browser call ends the frame; the progress still ends at 1000.
    TMemoryPage page(u"ab", u"cd");
    TMemoryPage frame(u"", u"ef");
    page.AddFrame(frame);
    page.Calls().Failing = "frames.length";
    Translate(page);
    EXPECT_EQ(page.Body(), u"CD");
    EXPECT_EQ(frame.Body(), u"ef");
    EXPECT_EQ(Positions.back(), 1000);
  }
  {
    // A failing write is ignored.
    TMemoryPage page(u"ab", u"cd");
    page.Calls().Failing = "title.put";
    Translate(page);
    EXPECT_EQ(page.Title(), u"ab");
    EXPECT_EQ(page.Body(), u"CD");
  }
  {
    // A worker that failed has no whole output: the body is not replaced.
    TMemoryPage page(u"ab", u"cd\r\nef");
    engine.OnAnalyse = [](TCustomWypowiedzenie&) { throw std::runtime_error("engine"); };
    Translate(page);
    engine.OnAnalyse = nullptr;
    EXPECT_EQ(page.Title(), u"ab");
    EXPECT_EQ(page.Body(), u"cd\r\nef");
  }
  {
    // A worker stopped before it began has no output either.
    TMemoryPage page(u"ab", u"cd");
    BeforeRun = [](TTranslatorIE&, TTransThreadHTML& Worker) { Worker.Stop(); };
    Translate(page);
    BeforeRun = nullptr;
    EXPECT_EQ(page.Title(), u"ab");
    EXPECT_EQ(page.Body(), u"cd");
  }
}

TEST_F(TranslatorIETest, ObjectsThatAreNoBrowserAreSkipped) {
  TMemoryPage page(u"", u"ab");
  TMemoryPage frame(u"", u"cd");
  page.AddOther();
  page.AddFrame(frame);
  Translate(page);
  EXPECT_EQ(page.Body(), u"AB");
  EXPECT_EQ(frame.Body(), u"CD");
  EXPECT_TRUE(std::is_sorted(Positions.begin(), Positions.end()));
}

}  // namespace
}  // namespace zendra
