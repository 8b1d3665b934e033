// An in-memory mail host for the tests of the mail add-in: explorers with
// their command bars, folders of mails, meetings and contacts, a selection
// per explorer, and an inspector that can be the active window. Host() is
// the application object handed to an add-in at connection.
//
// Every member the add-in calls is recorded in Calls.Log as its name and its
// arguments ("Controls.Add 1 1 1 1 false", "Button.FaceId 4384"), and can be
// made to fail: when Calls.Failing is its name, the call raises
// EOleSysError(E_FAIL) before it does anything, from the call number
// Calls.FailAfter + 1 of that member on.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "addins/server/com.h"

namespace zendra::hosts::outlook {

struct TCallLog {
  std::vector<std::string> Log;
  std::string Failing;
  int FailAfter = 0;

  // Records Member with its arguments and raises when it is the failing one.
  void Enter(std::string_view Member, std::string_view Arguments = {});
  // Calls of Member.
  int Count(std::string_view Member) const;
};

class TMemoryOutlook {
 public:
  enum class TItemKind : std::uint8_t { Mail, Meeting, Contact };
  struct TItem {
    TItemKind Kind = TItemKind::Mail;
    std::u16string Subject;
    std::u16string Body;
    int Displays = 0;
  };
  // A control of a bar as the add-in left it.
  struct TControl {
    std::int32_t Type = 0;
    std::u16string Caption;
    std::vector<std::u16string> ListItems;
    std::int32_t ListIndex = 0;
    int Sinks = 0;  // advised now
  };

  TMemoryOutlook();
  ~TMemoryOutlook();

  // A folder of Items; its number, from 0.
  int AddFolder(std::vector<TItem> Items);
  // An explorer showing Folder; its number, from 1. The first one is active.
  int AddExplorer(int Folder);
  // Items of the explorer's folder (numbers from 0) selected in that order;
  // none gives an empty selection.
  void Select(int Explorer, std::vector<int> Items);
  // The explorer has no selection object.
  void DropSelection(int Explorer);
  void ActivateExplorer(int Explorer);
  // An inspector window comes to the front.
  void ActivateInspector();
  // Controls of Type added from now on have only the common control
  // interface, neither the button's nor the list's.
  void StripControls(std::int32_t Type);
  // A bar left in the explorer from an earlier run.
  void AddBar(int Explorer, const std::u16string& Name);

  std::vector<std::u16string> BarNames(int Explorer) const;
  // The controls of the explorer's last bar, in their order on the bar.
  std::vector<TControl> Controls(int Explorer) const;
  // A click on control Index (from 1) of the explorer's last bar.
  void Click(int Explorer, int Index);
  // The user chooses ListIndex in the drop-down list Index of the last bar.
  void Choose(int Explorer, int Index, std::int32_t ListIndex);
  const std::vector<TItem>& Items(int Folder) const;

  TCallLog& Calls();
  com::TComPtr<com::IDispatch> Host() const;

  struct TState;

 private:
  std::shared_ptr<TState> State_;
};

}  // namespace zendra::hosts::outlook
