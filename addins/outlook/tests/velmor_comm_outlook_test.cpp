// The mail add-in over the in-memory mail host, the controller and the stub
// engine: the toolbar in every explorer, the connection's failures, the
// translated copy of the selected mail, the direction list, the options
// button and the disconnection.
#include "addins/outlook/velmor_comm_outlook.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "addins/comm/velmor_comm_control.h"
#include "addins/hosts/outlook/memory_outlook.h"
#include "comm_fixture.h"
#include "foundation/product_identity.h"
#include "foundation/utf8.h"

namespace zendra::commtest {
namespace {

using namespace com;
using hosts::outlook::IDTExtensibility2;
using hosts::outlook::TMemoryOutlook;
using TItem = TMemoryOutlook::TItem;
using TKind = TMemoryOutlook::TItemKind;

// Must equal the name in kVelmorToolbar, since RebuildToolbar recognises an earlier bar by that
// name alone.
constexpr char16_t kBar[] = u"Velmor Translator Angielski";

class OutlookAddInTest : public ControlTest {
 protected:
  // The folder holds two mails at 0 and 1, a meeting at 2 and a contact at 3. The meeting and the
  // contact have the same subject as mail 0, so only their kind can keep them from being
  // translated.
  void SetUp() override {
    ControlTest::SetUp();
    Inbox = Outlook.AddFolder({{TKind::Mail, u"a", u"x\ny", 0},
                               {TKind::Mail, u"b", u"y", 0},
                               {TKind::Meeting, u"a", u"x", 0},
                               {TKind::Contact, u"a", u"x", 0}});
    AddIn = new TVelmorCommOutlookEn(*Control);
  }
  void TearDown() override {
    // The destructor is private, so the object ends by giving up its one reference. This comes
    // before the base tear-down because the add-in refers to the fixture's controller.
    static_cast<IDTExtensibility2*>(AddIn)->Release();
    ControlTest::TearDown();
  }

  HRESULT Connect(const TComPtr<IDispatch>& Application) {
    std::vector<TVariant> custom;
    return AddIn->OnConnection(Application, 0, nullptr, custom);
  }
  // Connects to the fixture's own host; tests that need a fresh host per case pass theirs to the
  // other overload, and the same add-in then moves over to it.
  HRESULT Connect() { return Connect(Outlook.Host()); }
  HRESULT Disconnect() {
    std::vector<TVariant> custom;
    return AddIn->OnDisconnection(0, custom);
  }
  // The host's log lines that touch the bars.
  std::vector<std::string> BarCalls() const {
    // Keeps the log's order. No prefix is the start of another, so a line is taken at most once,
    // and reads such as CommandBar.Name are left out. The const_cast serves only to read the log.
    std::vector<std::string> calls;
    for (const std::string& line : const_cast<TMemoryOutlook&>(Outlook).Calls().Log) {
      for (const char* prefix : {"CommandBars.Add", "CommandBar.Visible", "CommandBar.Delete",
                                 "Controls.", "Button.", "ComboBox."}) {
        if (line.rfind(prefix, 0) == 0) calls.push_back(line);
      }
    }
    return calls;
  }
  // Gives the text of each message box in order, cutting the eight characters of "message " from
  // the event. The list grows through a whole test, so a loop over cases has to compare against
  // the size it had before.
  std::vector<std::string> Messages() const {
    std::vector<std::string> messages;
    for (const std::string& event : Windows->Events)
      if (event.rfind("message ", 0) == 0) messages.push_back(event.substr(8));
    return messages;
  }

  TMemoryOutlook Outlook;
  int Inbox = 0;
  TVelmorCommOutlookEn* AddIn = nullptr;  // one reference, the test's
};

TEST_F(OutlookAddInTest, TheToolbarIsBuiltAsItsTableSays) {
  Outlook.AddExplorer(Inbox);
  ASSERT_EQ(Connect(), S_OK);
  // The order is part of the check: each control is added and then gets its settings row by row,
  // and the three Advise lines come last because OnConnection connects the wrappers only after
  // RebuildToolbar has returned. The numbers after Controls.Add are type, id, parameter, position
  // and the temporary flag, so "3 1 1 2 false" is the drop-down at position 2.
  const std::vector<std::string> expected = {
      "CommandBars.Add Velmor Translator Angielski 1 false false",
      "CommandBar.Visible true",
      "Controls.Add 1 1 1 1 false",
      "Button.BeginGroup true",
      "Button.Style 1",
      "Button.FaceId 4384",
      "Button.Caption Tłumacz wiadomość",
      "Button.Visible true",
      "Button.OnAction !<MivaxCommOutlook.VelmorCommOutlookEn>",
      "Controls.Add 3 1 1 2 false",
      "ComboBox.Tag Direction",
      "ComboBox.BeginGroup true",
      "ComboBox.Width 150",
      "ComboBox.AddItem Angielski -> Polski 1",
      "ComboBox.AddItem Polski -> Angielski 2",
      "ComboBox.ListIndex 1",
      "ComboBox.Caption Kierunek tłumaczenia",
      "ComboBox.Visible true",
      "ComboBox.OnAction !<MivaxCommOutlook.VelmorCommOutlookEn>",
      "Controls.Add 1 1 1 3 false",
      "Button.BeginGroup true",
      "Button.Style 1",
      "Button.FaceId 1664",
      "Button.Caption Opcje tłumaczenia",
      "Button.Visible true",
      "Button.OnAction !<MivaxCommOutlook.VelmorCommOutlookEn>",
      "Button.Advise",
      "ComboBox.Advise",
      "Button.Advise",
  };
  EXPECT_EQ(BarCalls(), expected);

  const auto controls = Outlook.Controls(1);
  ASSERT_EQ(controls.size(), 3u);
  EXPECT_EQ(controls[0].Caption, u"Tłumacz wiadomość");
  EXPECT_EQ(controls[1].ListItems,
            (std::vector<std::u16string>{u"Angielski -> Polski", u"Polski -> Angielski"}));
  EXPECT_EQ(controls[2].Caption, u"Opcje tłumaczenia");
  for (const auto& control : controls) EXPECT_EQ(control.Sinks, 1);
  EXPECT_FALSE(Control->Started);  // the engine waits for the first translation
}

TEST_F(OutlookAddInTest, EveryExplorerGetsOneBarAndABarFromBeforeIsReplaced) {
  const int first = Outlook.AddExplorer(Inbox);
  const int second = Outlook.AddExplorer(Inbox);
  Outlook.AddBar(first, u"Standard");
  Outlook.AddBar(first, kBar);
  Outlook.AddBar(first, u"Web");
  // The second round connects without a disconnection. OnConnection clears Toolbars first, so
  // there are two entries again and not four, and each explorer's bar is deleted and added anew,
  // which puts it behind "Standard" and "Web".
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    ASSERT_EQ(Connect(), S_OK);
    EXPECT_EQ(Outlook.BarNames(first), (std::vector<std::u16string>{u"Standard", u"Web", kBar}));
    EXPECT_EQ(Outlook.BarNames(second), std::vector<std::u16string>{kBar});
    EXPECT_EQ(AddIn->Toolbars.size(), 2u);
  }
  EXPECT_EQ(Outlook.Calls().Count("CommandBar.Delete"), 3);  // first, then each bar of round 1
}

TEST_F(OutlookAddInTest, AControlWithoutItsInterfaceIsLeftAsAddedAndNotConnected) {
  const int explorer = Outlook.AddExplorer(Inbox);
  Outlook.Select(explorer, {0});
  // The drop-down no longer gives its own interface, so RebuildToolbar skips all its settings and
  // hands back a null list, while both buttons are set up as usual.
  Outlook.StripControls(hosts::office::msoControlDropdown);
  ASSERT_EQ(Connect(), S_OK);
  const auto controls = Outlook.Controls(explorer);
  ASSERT_EQ(controls.size(), 3u);
  EXPECT_EQ(controls[0].Sinks, 1);
  EXPECT_EQ(controls[1].Sinks, 0);
  EXPECT_TRUE(controls[1].ListItems.empty());
  EXPECT_EQ(controls[2].Sinks, 1);
  EXPECT_EQ(Outlook.Calls().Count("Control.Caption"), 0);
  EXPECT_EQ(Outlook.Calls().Count("Button.Caption"), 2);

  // With no sink on the list the choice never reaches DirectionComboChange, and the direction
  // stays 1. The translate button does not depend on the list and still works: "a" becomes "A"
  // with a line break, as the stub engine writes it.
  Outlook.Choose(explorer, 2, 2);
  EXPECT_EQ(Control->Direction, 1);
  Outlook.Click(explorer, 1);
  EXPECT_EQ(Outlook.Items(Inbox).back().Subject, u"A\r\n");
}

TEST_F(OutlookAddInTest, AnApplicationWithoutTheMailInterfaceConnectsWithoutABar) {
  Outlook.AddExplorer(Inbox);
  // This object is a valid IDispatch that does not give _Application. It and the null pointer both
  // end OnConnection before the first host call, hence the empty log and S_OK.
  const auto other = hosts::MakeObject<IDispatch, hosts::TDispatchImpl<>>();
  EXPECT_EQ(Connect(other), S_OK);
  EXPECT_EQ(Connect(nullptr), S_OK);
  EXPECT_TRUE(Outlook.Calls().Log.empty());
  EXPECT_TRUE(AddIn->Toolbars.empty());
}

TEST_F(OutlookAddInTest, AFailingBarCallIsTheConnectionsResult) {
  // The members follow the path of a connection: counting the explorers, searching the old bars,
  // adding the bar and its controls, applying settings, and connecting the events. A failure at
  // any of these points has to come out as the same result and error info.
  const char* failing[] = {"Explorers.Count",  "CommandBars.Count", "CommandBar.Name",
                           "CommandBars.Add",  "Controls.Add",      "Button.FaceId",
                           "ComboBox.AddItem", "ComboBox.Advise"};
  for (const char* member : failing) {
    SCOPED_TRACE(member);
    TMemoryOutlook outlook;
    outlook.AddExplorer(outlook.AddFolder({}));
    // Without a bar already present the search loop in RebuildToolbar would not run, and
    // CommandBar.Name would never be called to fail.
    outlook.AddBar(1, u"Standard");
    outlook.Calls().Failing = member;
    // Takes away error info left by an earlier call, so that what is read after Connect belongs to
    // this case.
    GetErrorInfo();
    EXPECT_EQ(Connect(outlook.Host()), E_FAIL);
    const auto info = GetErrorInfo();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->Source, u"MivaxCommOutlook.VelmorCommOutlookEn");
    EXPECT_EQ(WideToUtf8(info->Description), std::string(member) + " failed");
  }
}

TEST_F(OutlookAddInTest, TheFirstSelectedMailIsCopiedTranslatedAndShown) {
  const int explorer = Outlook.AddExplorer(Inbox);
  // The order of the selection counts, not that of the folder: mail 1 is the first selected, so
  // the copy carries "B" and mail 0 is not translated.
  Outlook.Select(explorer, {1, 0});
  ASSERT_EQ(Connect(), S_OK);
  Outlook.Click(explorer, 1);

  const auto& items = Outlook.Items(Inbox);
  ASSERT_EQ(items.size(), 5u);
  EXPECT_EQ(items[4].Kind, TKind::Mail);
  EXPECT_EQ(items[4].Subject, u"B\r\n");
  EXPECT_EQ(items[4].Body, u"Y\r\n");
  EXPECT_EQ(items[4].Displays, 1);
  // The selected mails are only read.
  EXPECT_EQ(items[1].Subject, u"b");
  EXPECT_EQ(items[1].Body, u"y");
  EXPECT_EQ(items[0].Subject, u"a");
  EXPECT_EQ(Outlook.Calls().Count("Mail.Subject.put"), 2);  // the copy, then its translation
  EXPECT_EQ(Outlook.Calls().Count("Mail.Display"), 1);
  // Display comes after the translation has been written, so the window opens on the finished
  // text.
  EXPECT_EQ(Outlook.Calls().Log.back(), "Mail.Display false");
  EXPECT_TRUE(Messages().empty());
  EXPECT_FALSE(Control->Busy);
}

TEST_F(OutlookAddInTest, ClicksWithNoMailToTranslateDoNothing) {
  struct Case {
    const char* Name;
    std::vector<int> Selected;
    bool Inspector;
    bool NoSelection;
  };
  // Each case stops at a different check in TranslateSelectedMail. In the meeting case a mail is
  // selected second, which shows that the add-in does not search on for one. With an inspector in
  // front the active window is no explorer, although a mail is selected behind it.
  const Case cases[] = {
      {"meeting", {2, 0}, false, false},         {"contact", {3}, false, false},
      {"empty selection", {}, false, false},     {"inspector in front", {0}, true, false},
      {"no selection object", {0}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TMemoryOutlook outlook;
    const int folder = outlook.AddFolder(Outlook.Items(Inbox));
    const int explorer = outlook.AddExplorer(folder);
    outlook.Select(explorer, c.Selected);
    if (c.NoSelection) outlook.DropSelection(explorer);
    if (c.Inspector) outlook.ActivateInspector();
    ASSERT_EQ(Connect(outlook.Host()), S_OK);
    outlook.Click(explorer, 1);
    EXPECT_EQ(outlook.Items(folder).size(), 4u);
    EXPECT_EQ(outlook.Calls().Count("Items.Add"), 0);
  }
  EXPECT_TRUE(Messages().empty());
  // The engine saw no text in any case, so the clicks ended before the controller was asked to
  // translate.
  EXPECT_EQ(Engine.Analysed, 0);
}

TEST_F(OutlookAddInTest, AFailureShowsTheMessageAndKeepsTheNewMail) {
  struct Case {
    const char* Failing;
    std::size_t Items;        // in the folder afterwards
    const char16_t* Subject;  // of the new mail
  };
  // The point of failure decides what is left. CurrentFolder and Items.Add fail before a mail
  // exists, so the folder keeps its 4 items. Mail.Body fails after the subject was copied, leaving
  // a fifth item with "a". Mail.Display fails after the translation, so the fifth item already has
  // the translated subject.
  const Case cases[] = {
      {"Mail.Body", 5, u"a"},  // the selected mail's body: copied subject, no translation
      {"Items.Add", 4, nullptr},
      {"Explorer.CurrentFolder", 4, nullptr},
      {"Mail.Display", 5, u"A\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Failing);
    TMemoryOutlook outlook;
    const int folder = outlook.AddFolder(Outlook.Items(Inbox));
    const int explorer = outlook.AddExplorer(folder);
    outlook.Select(explorer, {0});
    ASSERT_EQ(Connect(outlook.Host()), S_OK);
    // Set only after the connection has succeeded, so the failure falls within the click.
    outlook.Calls().Failing = c.Failing;
    const std::size_t before = Messages().size();
    outlook.Click(explorer, 1);
    const auto messages = Messages();
    ASSERT_EQ(messages.size(), before + 1);
    EXPECT_EQ(messages.back(), WideToUtf8(kMailTranslationFailed));
    ASSERT_EQ(outlook.Items(folder).size(), c.Items);
    if (c.Subject) EXPECT_EQ(outlook.Items(folder).back().Subject, c.Subject);
    EXPECT_EQ(outlook.Items(folder)[0].Body, u"x\ny");
    EXPECT_FALSE(Control->Busy);
  }
  // The first line has 14 characters and the two line breaks add 4, which makes 18.
  EXPECT_EQ(kMailTranslationFailed.substr(0, 18), u"Wystąpił błąd.\r\n\r\n");
}

TEST_F(OutlookAddInTest, TheDirectionListSwitchesTheEngineBeforeTheSubject) {
  const int explorer = Outlook.AddExplorer(Inbox);
  Outlook.Select(explorer, {0});
  ASSERT_EQ(Connect(), S_OK);
  // The engine otherwise waits for the first translation; starting it here gives WorkingMode a
  // known value before the direction is changed.
  Control->StartEngine();
  ASSERT_EQ(WorkingMode.load(), EngPolInternet);
  std::vector<int> modes;
  // Notes the mode at every analysis. The tests below look at the first entry, because a switch
  // made only after the subject would leave the old mode there and show the new one later.
  Engine.OnAnalyse = [&](TCustomWypowiedzenie&) { modes.push_back(WorkingMode.load()); };

  Outlook.Choose(explorer, 2, 2);
  EXPECT_EQ(Control->Direction, 2);
  EXPECT_EQ(WorkingMode.load(), EngPolInternet);  // taken at the next translation
  Outlook.Click(explorer, 1);
  ASSERT_FALSE(modes.empty());
  EXPECT_EQ(modes.front(), PolEngInternet);

  Outlook.Choose(explorer, 2, 1);
  modes.clear();
  Outlook.Click(explorer, 1);
  ASSERT_FALSE(modes.empty());
  EXPECT_EQ(modes.front(), EngPolInternet);
}

TEST_F(OutlookAddInTest, EitherExplorersBarActsUntilTheDisconnection) {
  const int first = Outlook.AddExplorer(Inbox);
  const int second = Outlook.AddExplorer(Inbox);
  Outlook.Select(first, {0});
  Outlook.Select(second, {1});
  int options = 0;
  Control->ShowOptionsDialog = [&] { ++options; };
  ASSERT_EQ(Connect(), S_OK);

  // A button does not say which window it belongs to, as the handler asks the host for the active
  // one. So the second bar translates "a", selected in the first explorer, and after the
  // activation the first bar translates "b".
  Outlook.Click(second, 1);  // the mail of the window in front
  Outlook.ActivateExplorer(second);
  Outlook.Click(first, 1);
  Outlook.Click(second, 3);
  Outlook.Choose(second, 2, 2);
  const auto& items = Outlook.Items(Inbox);
  ASSERT_EQ(items.size(), 6u);
  EXPECT_EQ(items[4].Subject, u"A\r\n");
  EXPECT_EQ(items[5].Subject, u"B\r\n");
  EXPECT_EQ(options, 1);
  EXPECT_EQ(Control->Direction, 2);

  // Clearing Toolbars destroys the wrappers and with them the sinks. The clicks and the choice
  // that follow reach nobody, so the item count, the options count and the direction stay as they
  // were.
  ASSERT_EQ(Disconnect(), S_OK);
  EXPECT_TRUE(AddIn->Toolbars.empty());
  for (int explorer : {first, second}) {
    for (const auto& control : Outlook.Controls(explorer)) EXPECT_EQ(control.Sinks, 0);
    Outlook.Click(explorer, 1);
    Outlook.Click(explorer, 3);
    Outlook.Choose(explorer, 2, 1);
  }
  EXPECT_EQ(Outlook.Items(Inbox).size(), 6u);
  EXPECT_EQ(options, 1);
  EXPECT_EQ(Control->Direction, 2);
  EXPECT_EQ(Outlook.BarNames(first), std::vector<std::u16string>{kBar});  // the bar stays
}

TEST_F(OutlookAddInTest, AClickDuringATranslationLeavesNoCopy) {
  const int explorer = Outlook.AddExplorer(Inbox);
  Outlook.Select(explorer, {0});
  ASSERT_EQ(Connect(), S_OK);
  // Clicks again from inside the running translation. Busy is set by then, so the inner click
  // returns before Items.Add and only the outer one makes a mail.
  Windows->OnPosition = [&](int) { Outlook.Click(explorer, 1); };
  Outlook.Click(explorer, 1);
  EXPECT_EQ(Outlook.Items(Inbox).size(), 5u);
  EXPECT_EQ(Outlook.Calls().Count("Items.Add"), 1);
}

TEST_F(OutlookAddInTest, TheConnectionMembersAndInterfaces) {
  std::vector<TVariant> custom;
  IDTExtensibility2& connection = *AddIn;
  EXPECT_EQ(connection.OnAddInsUpdate(custom), S_OK);
  EXPECT_EQ(connection.OnStartupComplete(custom), S_OK);
  EXPECT_EQ(connection.OnBeginShutdown(custom), S_OK);
  // Clearing an empty list of toolbars is no error, so a disconnection needs no connection before
  // it.
  EXPECT_EQ(Disconnect(), S_OK);  // never connected
  const TComPtr<IDispatch> object(static_cast<IDTExtensibility2*>(AddIn));
  // FindInterface knows only the first two identifiers; IDispatch and IUnknown are answered by the
  // base class. An interface of the host's mail is refused.
  for (const TIID& iid : {hosts::outlook::IID_IDTExtensibility2, IID_IVelmorCommOutlookEn,
                          IID_IDispatch, IID_IUnknown}) {
    EXPECT_TRUE(object.Query<IUnknown>(iid));
  }
  EXPECT_FALSE(object.Query<IUnknown>(hosts::outlook::IID__MailItem));
  TDispId id = 0;
  // The add-in's own interface has no members, so even a word used as a tag on its toolbar is an
  // unknown name.
  EXPECT_EQ(object->GetIDsOfNames(u"Direction", &id), DISP_E_UNKNOWNNAME);
}

}  // namespace
}  // namespace zendra::commtest
