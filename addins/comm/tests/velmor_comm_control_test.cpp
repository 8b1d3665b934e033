// The translation controller over the stub engine: engine start and
// direction, sessions (refused while busy, ended on every way out), the
// string-list translation, the mail item, the wait, and the window search.
#include "addins/comm/velmor_comm_control.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <stdexcept>
#include <thread>

#include "addins/comm/mail_item.h"
#include "comm_fixture.h"
#include "foundation/product_identity.h"

namespace zendra::commtest {
namespace {

using com::TComPtr;

TEST_F(ControlTest, StringListLinesComeBackEachEndedByCrLf) {
  struct Case {
    const char16_t* Text;
    const char16_t* Expected;
  };
  const Case cases[] = {
      {u"a", u"A\r\n"},
      {u"x\ny", u"X\r\nY\r\n"},
      {u"", u""},
      {u"a\r\nb\rx\n", u"A\r\nB\r\nX\r\n"},
      {u"a\n\nb", u"A\r\n\r\nB\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Text, c.Text + std::char_traits<char16_t>::length(c.Text)));
    std::u16string text = c.Text;
    Control->TranslateText(text, 0, false, true);
    EXPECT_EQ(text, c.Expected);
    EXPECT_FALSE(Control->Busy);
  }
}

TEST_F(ControlTest, FirstSessionStartsInItsDirectionAndLaterSessionsSwitch) {
  Control->Direction = 2;
  Control->BeginSession(kHostText, 0);
  EXPECT_TRUE(Control->Started);
  EXPECT_EQ(WorkingMode.load(), PolEngInternet);
  EXPECT_EQ(Windows->Count("show 134 k3 a2"), 1);  // the start only, no switch
  EXPECT_EQ(Windows->Count("show 143 k4 a2 bar"), 1);
  EXPECT_TRUE(Control->Busy);
  Control->EndSession();
  EXPECT_FALSE(Control->Busy);
  EXPECT_EQ(Windows->Count("button off"), 1);

  Control->BeginSession(kHostText, 1);
  EXPECT_EQ(WorkingMode.load(), EngPolInternet);
  EXPECT_EQ(Windows->Count("show 134 k3 a2"), 2);
  Control->EndSession();

  // The same direction again: no switch.
  Control->BeginSession(kHostText, 0);
  EXPECT_EQ(Windows->Count("show 134 k3 a2"), 2);
  Control->EndSession();
}

TEST_F(ControlTest, RequestsReenteredFromTheWaitAreIgnored) {
  int wordRuns = 0;
  Control->DocumentWorkers[kHostWord] = [&](TVelmorCommControl&, const TComPtr<com::IDispatch>&,
                                            bool) { ++wordRuns; };
  std::u16string inner = u"b";
  Windows->OnPosition = [&](int) {
    Control->TranslateText(inner, 0, true, true);
    Control->TranslateDocument(kHostWord, nullptr, false, 0, true);
  };
  std::u16string text = u"a\nx";
  Control->TranslateText(text, 0, true, true);
  EXPECT_EQ(text, u"A\r\nX\r\n");
  EXPECT_EQ(inner, u"b");
  EXPECT_EQ(wordRuns, 0);
  EXPECT_EQ(Windows->Count("pos 2"), 1);
  EXPECT_FALSE(Control->Busy);

  Windows->OnPosition = nullptr;
  Control->TranslateDocument(kHostWord, nullptr, true, 0, true);
  EXPECT_EQ(wordRuns, 1);
}

TEST_F(ControlTest, AThrowingRequestEndsItsSessionAndTheNextOneRuns) {
  int runs = 0;
  Control->DocumentWorkers[kHostExcel] = [&](TVelmorCommControl& control,
                                             const TComPtr<com::IDispatch>&, bool) {
    EXPECT_TRUE(control.Busy);
    if (++runs == 1) throw std::runtime_error("host gone");
  };
  EXPECT_THROW(Control->TranslateDocument(kHostExcel, nullptr, false, 0, true),
               std::runtime_error);
  EXPECT_FALSE(Control->Busy);
  Control->TranslateDocument(kHostExcel, nullptr, false, 0, true);
  EXPECT_EQ(runs, 2);
}

TEST_F(ControlTest, KindsWithoutAWorkerOnlyOpenTheirSession) {
  const std::uint8_t kinds[] = {kHostWord, kHostIE, kHostExcel, kHostPowerPoint, 9};
  for (std::uint8_t kind : kinds) {
    Control->TranslateDocument(kind, nullptr, false, 0, true);
    EXPECT_FALSE(Control->Busy);
  }
  EXPECT_TRUE(Control->Started);
  EXPECT_EQ(Windows->Count("show 143 k4 a2 bar"), 5);
}

class TFakeMail final : public com::IDispatch, public _MailItem {
 public:
  std::u16string Subject = u"a";
  std::u16string Body = u"x\ny";
  int BodyReads = 0;

  com::HRESULT QueryInterface(const com::TIID& Iid, void** Object) override {
    if (Iid == IID__MailItem) {
      *Object = static_cast<_MailItem*>(this);
    } else if (Iid == com::IID_IDispatch || Iid == com::IID_IUnknown) {
      *Object = static_cast<com::IDispatch*>(this);
    } else {
      *Object = nullptr;
      return com::E_NOINTERFACE;
    }
    return com::S_OK;
  }
  std::uint32_t AddRef() override { return 2; }
  std::uint32_t Release() override { return 1; }
  com::HRESULT GetIDsOfNames(std::u16string_view, com::TDispId*) override {
    return com::DISP_E_UNKNOWNNAME;
  }
  com::HRESULT Invoke(com::TDispId, std::uint16_t, std::span<const com::TVariant>,
                      com::TVariant*) override {
    return com::DISP_E_MEMBERNOTFOUND;
  }
  std::u16string Get_Subject() override { return Subject; }
  void Set_Subject(const std::u16string& Value) override { Subject = Value; }
  std::u16string Get_Body() override {
    ++BodyReads;
    return Body;
  }
  void Set_Body(const std::u16string& Value) override { Body = Value; }
  void Display(bool) override {}
};

TEST_F(ControlTest, MailItemSubjectThenBody) {
  TFakeMail mail;
  Control->TranslateDocument(kHostMail, TComPtr<com::IDispatch>(&mail), false, 0, true);
  EXPECT_EQ(mail.Subject, u"A\r\n");
  EXPECT_EQ(mail.Body, u"X\r\nY\r\n");
}

TEST_F(ControlTest, MailStoppedInItsSubjectKeepsItsBody) {
  TFakeMail mail;
  mail.Subject = u"a\nb";
  Windows->OnPosition = [&](int) { Windows->Button(); };
  Control->TranslateDocument(kHostMail, TComPtr<com::IDispatch>(&mail), false, 0, true);
  EXPECT_EQ(mail.BodyReads, 0);
  EXPECT_EQ(mail.Body, u"x\ny");
  EXPECT_FALSE(Control->Stop);  // cleared with the session
}

TEST_F(ControlTest, AHostObjectWithoutTheMailInterfaceIsPassedOver) {
  class TOther final : public com::IDispatch {
   public:
    com::HRESULT QueryInterface(const com::TIID&, void** Object) override {
      *Object = nullptr;
      return com::E_NOINTERFACE;
    }
    std::uint32_t AddRef() override { return 2; }
    std::uint32_t Release() override { return 1; }
    com::HRESULT GetIDsOfNames(std::u16string_view, com::TDispId*) override {
      return com::DISP_E_UNKNOWNNAME;
    }
    com::HRESULT Invoke(com::TDispId, std::uint16_t, std::span<const com::TVariant>,
                        com::TVariant*) override {
      return com::DISP_E_MEMBERNOTFOUND;
    }
  } other;
  Control->TranslateDocument(kHostMail, TComPtr<com::IDispatch>(&other), false, 0, true);
  Control->TranslateDocument(kHostMail, nullptr, false, 0, true);
  EXPECT_EQ(Engine.Analysed, 0);
  EXPECT_FALSE(Control->Busy);
}

// The wait sleeps while the worker works: no check of its condition happens
// until a call, the stop request or the end arrives.
TEST_F(ControlTest, TheWaitWakesOnlyForCallsDoneAndStop) {
  Control->StartEngine();
  std::promise<void> entered;
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::atomic<bool> first{true};
  Engine.OnAnalyse = [&](TCustomWypowiedzenie&) {
    if (first.exchange(false)) {
      entered.set_value();
      released.wait();
    }
  };
  int checksWhileBlocked[2] = {0, 0};
  std::thread helper([&] {
    entered.get_future().wait();
    checksWhileBlocked[0] = Control->WaitChecks();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    checksWhileBlocked[1] = Control->WaitChecks();
    Control->RequestStop(true);
  });
  // The first line ends only once the stop has reached the worker, that is
  // when the wait begins again after sending it.
  int waits = 0;
  Windows->OnWait = [&] {
    if (++waits == 2) release.set_value();
  };
  std::u16string text = u"a\nb\nx\ny";
  Control->TranslateText(text, 0, false, true);
  helper.join();
  // The checks that follow serving the worker's last call before it blocked
  // (one before the wait, one as it begins) may still fall in the window on a
  // loaded machine; a wait that polled would add many more.
  EXPECT_LE(checksWhileBlocked[1] - checksWhileBlocked[0], 2);
  // Stopped in the first line: the lines after it stay as they were.
  EXPECT_EQ(text.substr(text.size() - 9), u"b\r\nx\r\ny\r\n");
  // A few checks per wake (the queue tests before it sleeps and when it
  // wakes), for the calls, the stop and the end only.
  EXPECT_GT(Control->QueuedCalls(), 0);
  EXPECT_LE(Control->WaitChecks(), 3 * (Control->QueuedCalls() + 3));
}

TEST_F(ControlTest, StatusReportStartsTheEngine) {
  Control->ShowStatus();
  EXPECT_EQ(Windows->Count("message Init: True; Dir: 1"), 1);
  Control->Direction = 2;
  Control->ShowStatus();
  EXPECT_EQ(Windows->Count("message Init: True; Dir: 2"), 1);
  EXPECT_EQ(Windows->Count("show 134 k3 a2"), 1);
}

TEST_F(ControlTest, OptionsAreIgnoredWhileBusy) {
  int shown = 0;
  Control->ShowOptionsDialog = [&] { ++shown; };
  Control->BeginSession(kHostWord, 0);
  Control->ShowOptions(kHostWord);
  EXPECT_EQ(shown, 0);
  Control->EndSession();
  Control->ShowOptions(kHostWord);
  EXPECT_EQ(shown, 1);
}

TEST(FindTopWindowTest, CaptionSubstringAndClass) {
  const std::vector<TTopWindow> windows = {
      {1, "", "MozillaUIWindowClass"},
      {2, "mozilla firefox", "MozillaUIWindowClass"},
      {3, "Page - Mozilla Firefox", "OtherClass"},
      {4, "Page - Mozilla Firefox", "MozillaUIWindowClass"},
  };
  const TTopWindowList list = [&] { return windows; };
  struct Case {
    const char* Title;
    const char* Class;
    TWindowHandle Expected;
  };
  const Case cases[] = {
      {"Mozilla Firefox", "MozillaUIWindowClass", 4},
      {"Mozilla Firefox", "", 3},  // caption alone
      {"Firefox", "UIWindow", 4},
      {"mozilla", "", 2},
      {"Opera", "", 0},
      {"", "", 2},  // the window without caption never matches
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Title) + "/" + c.Class);
    EXPECT_EQ(FindTopWindow(c.Title, c.Class, list), c.Expected);
  }
  EXPECT_EQ(FindTopWindow("x", "", nullptr), 0u);
}

}  // namespace
}  // namespace zendra::commtest
