/*
 * Backs an in-memory mail application with one shared state object. The COM-style objects handed
 * to the add-in are thin wrappers: they hold that state plus a number or a shared pointer naming
 * their part of it, so several wrappers for the same thing see the same data. A member call is
 * first entered in the call log, which may raise, and only then reads or changes the state. The
 * methods of TMemoryOutlook work on the same state from the test's side without logging. Setup
 * goes in order: folders, then explorers showing them, then selections, bars and activation.
 */
#include "addins/hosts/outlook/memory_outlook.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "addins/hosts/com_object.h"
#include "addins/hosts/outlook/outlook_host.h"
#include "foundation/utf8.h"

namespace zendra::hosts::outlook {

using com::TComPtr;
using com::TIID;

// The line is logged before the failure check, so a failing call still appears in the log and
// counts towards later ones. With FailAfter 2, the first two calls find 0 and 1 earlier calls and
// pass; the third finds 2 and raises, as do those after it.
void TCallLog::Enter(std::string_view Member, std::string_view Arguments) {
  // Taken before the push, so the current call is not among the earlier ones.
  const int before = Count(Member);
  std::string line(Member);
  // Empty arguments add no trailing space, so setting an empty caption logs the bare member name.
  if (!Arguments.empty()) line += " " + std::string(Arguments);
  Log.push_back(std::move(line));
  if (Member == Failing && before >= FailAfter)
    throw com::EOleSysError(com::E_FAIL, std::string(Member) + " failed");
}

// Matches the name as a whole word at the start of a line: "Mail.Subject" counts neither
// "Mail.Subject.put Hello" nor a longer name, because the character after the match must be a
// space or the end of the line.
int TCallLog::Count(std::string_view Member) const {
  return static_cast<int>(std::count_if(Log.begin(), Log.end(), [&](const std::string& line) {
    return line.size() >= Member.size() && line.compare(0, Member.size(), Member) == 0 &&
           (line.size() == Member.size() || line[Member.size()] == ' ');
  }));
}

namespace {

std::string Text(const std::u16string& Value) { return WideToUtf8(Value); }
std::string Flag(bool Value) { return Value ? "true" : "false"; }

}  // namespace

// Owned jointly by TMemoryOutlook and the objects it hands out, so an object the add-in still
// holds keeps working after the host is gone.
struct TMemoryOutlook::TState {
  // Extends the public TControl with the advised sinks, so Controls() can copy out the public part
  // alone. The inherited Sinks count must move in step with the two lists; AddSink and RemoveSink
  // see to that.
  struct TControlState : TControl {
    std::vector<std::pair<std::uint32_t, TComPtr<office::_CommandBarButtonEvents>>> ButtonSinks;
    std::vector<std::pair<std::uint32_t, TComPtr<office::_CommandBarComboBoxEvents>>> ListSinks;
  };
  struct TBar {
    std::u16string Name;
    // Shared pointers, so a wrapper or a running event keeps its control even when the bar is
    // deleted meanwhile.
    std::vector<std::shared_ptr<TControlState>> Controls;
  };
  struct TExplorerState {
    // Position in Folders, from 0, while explorers themselves are numbered from 1.
    int Folder = 0;
    bool HasSelection = true;
    // Positions in that folder's item list, in selection order.
    std::vector<int> Selected;
    std::vector<std::shared_ptr<TBar>> Bars;
  };

  TCallLog Calls;
  // Item lists grow through Items.Add, which may move their elements; wrappers therefore keep
  // positions and no references.
  std::vector<std::vector<TItem>> Folders;
  std::vector<TExplorerState> Explorers;
  int Active = 1;        // explorer in front, 0 the inspector
  // Kept apart from Active so that it survives ActivateInspector.
  int LastExplorer = 1;  // the explorer ActiveExplorer gives
  // One counter for all controls and both kinds of sink, so a cookie taken from one control is not
  // found in another's list.
  std::uint32_t NextCookie = 1;
  // The starting value equals neither the button type nor the drop-down type, so those controls
  // are complete until StripControls is called.
  std::int32_t StrippedType = -1;

  // Turns a number from 1 into a vector position and raises std::out_of_range, not a COM error,
  // outside the range. The reference holds only until AddExplorer grows the vector.
  TExplorerState& Explorer(int Number) {
    if (Number < 1 || Number > static_cast<int>(Explorers.size()))
      throw std::out_of_range("no such explorer");
    return Explorers[static_cast<std::size_t>(Number - 1)];
  }
  // The last bar is the one added most recently among those still present. Index counts from 1
  // along the bar, so it can name another control once one has been inserted before it.
  TControlState& LastBarControl(int ExplorerNumber, int Index) {
    TExplorerState& explorer = Explorer(ExplorerNumber);
    if (explorer.Bars.empty()) throw std::out_of_range("no bar");
    auto& controls = explorer.Bars.back()->Controls;
    if (Index < 1 || Index > static_cast<int>(controls.size()))
      throw std::out_of_range("no such control");
    return *controls[static_cast<std::size_t>(Index - 1)];
  }
};

namespace {

using TState = TMemoryOutlook::TState;
using TStatePtr = std::shared_ptr<TState>;

// --- Command bars ---

template <typename I>
class TControlObject : public TDispatchImpl<I> {
 public:
  // Prefix is the object's name in the log: the same setter shows up as "Button.Caption",
  // "ComboBox.Caption" or "Control.Caption", and TCallLog::Failing has to use that form.
  TControlObject(TStatePtr State, std::shared_ptr<TState::TControlState> Control,
                 std::string Prefix)
      : State_(std::move(State)), Control_(std::move(Control)), Prefix_(std::move(Prefix)) {}

  // Like most setters here it leaves only a log line; the value is not kept in the state.
  void Set_BeginGroup(bool Value) override { Enter("BeginGroup", Flag(Value)); }
  void Set_Caption(const std::u16string& Value) override {
    Enter("Caption", Text(Value));
    // Stored because Controls() reports it. When Enter raises, the old caption stays.
    Control_->Caption = Value;
  }
  void Set_Visible(bool Value) override { Enter("Visible", Flag(Value)); }
  void Set_OnAction(const std::u16string& Value) override { Enter("OnAction", Text(Value)); }
  void Set_Tag(const std::u16string& Value) override { Enter("Tag", Text(Value)); }
  void Set_Width(std::int32_t Value) override { Enter("Width", std::to_string(Value)); }

 protected:
  void Enter(std::string_view Member, std::string_view Arguments = {}) {
    State_->Calls.Enter(Prefix_ + "." + std::string(Member), Arguments);
  }
  // List must be one of the lists of Control_, since the count is raised there. The call is logged
  // before the null check, so a null sink leaves an "Advise" line and then raises E_POINTER with
  // nothing added.
  template <typename Sinks, typename Sink>
  std::uint32_t AddSink(Sinks& List, const Sink& Value) {
    Enter("Advise");
    if (!Value) throw com::EOleSysError(com::E_POINTER, "no sink");
    const std::uint32_t cookie = State_->NextCookie++;
    List.emplace_back(cookie, Value);
    ++Control_->Sinks;
    return cookie;
  }
  // Erasing keeps the order of the remaining sinks, which is the order events reach them. A cookie
  // that is unknown or already removed raises E_INVALIDARG and leaves the count as it was.
  template <typename Sinks>
  void RemoveSink(Sinks& List, std::uint32_t Cookie) {
    Enter("Unadvise");
    const auto found = std::find_if(List.begin(), List.end(),
                                    [&](const auto& sink) { return sink.first == Cookie; });
    if (found == List.end()) throw com::EOleSysError(com::E_INVALIDARG, "unknown cookie");
    List.erase(found);
    --Control_->Sinks;
  }

  TStatePtr State_;
  std::shared_ptr<TState::TControlState> Control_;
  std::string Prefix_;
};

class TButtonObject final : public TControlObject<office::_CommandBarButton> {
 public:
  using TControlObject::TControlObject;
  void Set_Style(std::int32_t Value) override { Enter("Style", std::to_string(Value)); }
  void Set_FaceId(std::int32_t Value) override { Enter("FaceId", std::to_string(Value)); }
  std::uint32_t Advise(const TComPtr<office::_CommandBarButtonEvents>& Sink) override {
    return AddSink(Control_->ButtonSinks, Sink);
  }
  void Unadvise(std::uint32_t Cookie) override { RemoveSink(Control_->ButtonSinks, Cookie); }

 protected:
  // Answers for the button interface and for its base. The base shares the derived interface's
  // address through single inheritance, so one pointer serves both. The cast comes before the
  // conversion to void* so that the pointer is the interface's and not that of the whole object.
  void* FindInterface(const TIID& Iid) override {
    if (Iid == office::IID__CommandBarButton || Iid == office::IID_CommandBarControl)
      return static_cast<office::_CommandBarButton*>(this);
    return nullptr;
  }
};

class TListObject final : public TControlObject<office::_CommandBarComboBox> {
 public:
  using TControlObject::TControlObject;
  void AddItem(const std::u16string& Value, std::int32_t Index) override {
    Enter("AddItem", Text(Value) + " " + std::to_string(Index));
    auto& items = Control_->ListItems;
    // The lower bound is applied before the conversion to size_t, where a negative number would
    // turn huge and land at the end. With two items, Index 0 or 1 inserts at the front, 2 between
    // them, and 3 or 9 at the end.
    const auto at =
        std::clamp<std::size_t>(static_cast<std::size_t>(std::max(Index, 1) - 1), 0, items.size());
    items.insert(items.begin() + static_cast<std::ptrdiff_t>(at), Value);
  }
  std::int32_t Get_ListIndex() override {
    Enter("ListIndex.get");
    return Control_->ListIndex;
  }
  // Stores the value without checking it against the list and raises no Change event; only Choose
  // does that.
  void Set_ListIndex(std::int32_t Value) override {
    Enter("ListIndex", std::to_string(Value));
    Control_->ListIndex = Value;
  }
  std::uint32_t Advise(const TComPtr<office::_CommandBarComboBoxEvents>& Sink) override {
    return AddSink(Control_->ListSinks, Sink);
  }
  void Unadvise(std::uint32_t Cookie) override { RemoveSink(Control_->ListSinks, Cookie); }

 protected:
  void* FindInterface(const TIID& Iid) override {
    if (Iid == office::IID__CommandBarComboBox || Iid == office::IID_CommandBarControl)
      return static_cast<office::_CommandBarComboBox*>(this);
    return nullptr;
  }
};

// A control with the common interface only.
class TBareControlObject final : public TControlObject<office::CommandBarControl> {
 public:
  using TControlObject::TControlObject;

 protected:
  // Refusing the button and list interfaces is what makes the control a stripped one: the add-in
  // can set its caption but finds no Advise.
  void* FindInterface(const TIID& Iid) override {
    return Iid == office::IID_CommandBarControl ? static_cast<office::CommandBarControl*>(this)
                                                : nullptr;
  }
};

// The stripped type is tested first so that it wins over the real kind: after StripControls(3) a
// new drop-down comes back as a bare control logged as "Control". Any other type that is not a
// drop-down becomes a button. The kind is fixed when the wrapper is made, so wrappers already
// handed out keep their interfaces.
TComPtr<office::CommandBarControl> ControlObject(
    const TStatePtr& State, const std::shared_ptr<TState::TControlState>& Control) {
  if (Control->Type == State->StrippedType)
    return MakeObject<office::CommandBarControl, TBareControlObject>(State, Control, "Control");
  if (Control->Type == office::msoControlDropdown)
    return MakeObject<office::CommandBarControl, TListObject>(State, Control, "ComboBox");
  return MakeObject<office::CommandBarControl, TButtonObject>(State, Control, "Button");
}

class TControlsObject final : public TDispatchImpl<office::CommandBarControls> {
 public:
  TControlsObject(TStatePtr State, std::shared_ptr<TState::TBar> Bar)
      : State_(std::move(State)), Bar_(std::move(Bar)) {}

  // Type and Before shape the result; Id, Parameter and Temporary are only logged.
  TComPtr<office::CommandBarControl> Add(std::int32_t Type, std::int32_t Id, std::int32_t Parameter,
                                         std::int32_t Before, bool Temporary) override {
    State_->Calls.Enter("Controls.Add", std::to_string(Type) + " " + std::to_string(Id) + " " +
                                            std::to_string(Parameter) + " " +
                                            std::to_string(Before) + " " + Flag(Temporary));
    auto control = std::make_shared<TState::TControlState>();
    control->Type = Type;
    auto& controls = Bar_->Controls;
    // Before is brought into range instead of being refused. On a bar with two controls, 1 or less
    // puts the new one first, 2 puts it between them, and 3 or more puts it last.
    const auto at = std::clamp<std::size_t>(static_cast<std::size_t>(std::max(Before, 1) - 1), 0,
                                            controls.size());
    controls.insert(controls.begin() + static_cast<std::ptrdiff_t>(at), control);
    return ControlObject(State_, control);
  }

 protected:
  void* FindInterface(const TIID& Iid) override {
    return Iid == office::IID_CommandBarControls ? static_cast<office::CommandBarControls*>(this)
                                                 : nullptr;
  }

 private:
  TStatePtr State_;
  // Shared with the explorer, so the collection still works after Delete has taken the bar away,
  // though the explorer no longer shows the changes.
  std::shared_ptr<TState::TBar> Bar_;
};

class TBarObject final : public TDispatchImpl<office::CommandBar> {
 public:
  TBarObject(TStatePtr State, int Explorer, std::shared_ptr<TState::TBar> Bar)
      : State_(std::move(State)), Explorer_(Explorer), Bar_(std::move(Bar)) {}

  std::u16string Get_Name() override {
    State_->Calls.Enter("CommandBar.Name");
    return Bar_->Name;
  }
  void Set_Visible(bool Value) override { State_->Calls.Enter("CommandBar.Visible", Flag(Value)); }
  TComPtr<office::CommandBarControls> Get_Controls() override {
    State_->Calls.Enter("CommandBar.Controls");
    return MakeObject<office::CommandBarControls, TControlsObject>(State_, Bar_);
  }
  // Finds the bar by identity, not by name, so another bar of the same name stays. A second Delete
  // is logged and removes nothing. Later bars move down one number: after deleting bar 2 of 3, the
  // old bar 3 is Item(2), so a caller deleting in a loop should count downwards.
  void Delete() override {
    State_->Calls.Enter("CommandBar.Delete", Text(Bar_->Name));
    auto& bars = State_->Explorer(Explorer_).Bars;
    bars.erase(std::remove(bars.begin(), bars.end(), Bar_), bars.end());
  }

 protected:
  void* FindInterface(const TIID& Iid) override {
    return Iid == office::IID_CommandBar ? static_cast<office::CommandBar*>(this) : nullptr;
  }

 private:
  TStatePtr State_;
  int Explorer_;
  std::shared_ptr<TState::TBar> Bar_;
};

class TBarsObject final : public TDispatchImpl<office::_CommandBars> {
 public:
  TBarsObject(TStatePtr State, int Explorer) : State_(std::move(State)), Explorer_(Explorer) {}

  std::int32_t Get_Count() override {
    State_->Calls.Enter("CommandBars.Count");
    return static_cast<std::int32_t>(State_->Explorer(Explorer_).Bars.size());
  }
  // An index outside 1 to Count raises a COM error here, not the std::out_of_range of the state's
  // own lookups.
  TComPtr<office::CommandBar> Item(std::int32_t Index) override {
    State_->Calls.Enter("CommandBars.Item", std::to_string(Index));
    auto& bars = State_->Explorer(Explorer_).Bars;
    if (Index < 1 || Index > static_cast<std::int32_t>(bars.size()))
      throw com::EOleSysError(com::E_INVALIDARG, "no such bar");
    return MakeObject<office::CommandBar, TBarObject>(State_, Explorer_,
                                                      bars[static_cast<std::size_t>(Index - 1)]);
  }
  // Position, MenuBar and Temporary are only logged, and a name already in use gives a second bar.
  // The new bar goes to the end, which makes it the one that Controls, Click and Choose work on.
  TComPtr<office::CommandBar> Add(const std::u16string& Name, std::int32_t Position, bool MenuBar,
                                  bool Temporary) override {
    State_->Calls.Enter("CommandBars.Add", Text(Name) + " " + std::to_string(Position) + " " +
                                               Flag(MenuBar) + " " + Flag(Temporary));
    auto bar = std::make_shared<TState::TBar>();
    bar->Name = Name;
    State_->Explorer(Explorer_).Bars.push_back(bar);
    return MakeObject<office::CommandBar, TBarObject>(State_, Explorer_, bar);
  }

 protected:
  void* FindInterface(const TIID& Iid) override {
    return Iid == office::IID__CommandBars ? static_cast<office::_CommandBars*>(this) : nullptr;
  }

 private:
  TStatePtr State_;
  int Explorer_;
};

// --- Items, folders, explorers ---

class TMailObject final : public TDispatchImpl<_MailItem> {
 public:
  TMailObject(TStatePtr State, int Folder, std::size_t Index)
      : State_(std::move(State)), Folder_(Folder), Index_(Index) {}

  std::u16string Get_Subject() override {
    State_->Calls.Enter("Mail.Subject");
    return Item().Subject;
  }
  // Logged with ".put", so reads and writes of the subject can be counted and made to fail
  // separately.
  void Set_Subject(const std::u16string& Value) override {
    State_->Calls.Enter("Mail.Subject.put", Text(Value));
    Item().Subject = Value;
  }
  std::u16string Get_Body() override {
    State_->Calls.Enter("Mail.Body");
    return Item().Body;
  }
  void Set_Body(const std::u16string& Value) override {
    State_->Calls.Enter("Mail.Body.put", Text(Value));
    Item().Body = Value;
  }
  void Display(bool Modal) override {
    State_->Calls.Enter("Mail.Display", Flag(Modal));
    // Showing a mail only raises this count, whether modal or not.
    ++Item().Displays;
  }

 protected:
  void* FindInterface(const TIID& Iid) override {
    return Iid == IID__MailItem ? static_cast<_MailItem*>(this) : nullptr;
  }

 private:
  // Looked up afresh on each use, because adding an item may move the list's storage. The position
  // stays right since items are only ever appended.
  TMemoryOutlook::TItem& Item() {
    return State_->Folders[static_cast<std::size_t>(Folder_)][Index_];
  }

  TStatePtr State_;
  int Folder_;
  std::size_t Index_;
};

// A meeting or a contact: an item that is no mail.
class TOtherItemObject final : public TDispatchImpl<> {};

// The kind decides the object: a mail gets the _MailItem interface, while a meeting or contact
// gets an object without state or mail members.
TComPtr<com::IDispatch> ItemObject(const TStatePtr& State, int Folder, std::size_t Index) {
  if (State->Folders[static_cast<std::size_t>(Folder)][Index].Kind ==
      TMemoryOutlook::TItemKind::Mail)
    return MakeObject<com::IDispatch, TMailObject>(State, Folder, Index);
  return MakeObject<com::IDispatch, TOtherItemObject>();
}

class TItemsObject final : public TDispatchImpl<_Items> {
 public:
  TItemsObject(TStatePtr State, int Folder) : State_(std::move(State)), Folder_(Folder) {}

  TComPtr<com::IDispatch> Add(const com::TVariant& Type) override {
    // A variant that yields no integer is logged as -1.
    const std::int32_t type = Type.AsI4().value_or(-1);
    State_->Calls.Enter("Items.Add", std::to_string(type));
    auto& items = State_->Folders[static_cast<std::size_t>(Folder_)];
    TMemoryOutlook::TItem item;
    // Types other than a mail all become a Contact; Meeting items come only from AddFolder.
    if (type != olMailItem) item.Kind = TMemoryOutlook::TItemKind::Contact;
    items.push_back(item);
    // The item was just appended, so its position is the new size less one.
    return ItemObject(State_, Folder_, items.size() - 1);
  }

 protected:
  void* FindInterface(const TIID& Iid) override {
    return Iid == IID__Items ? static_cast<_Items*>(this) : nullptr;
  }

 private:
  TStatePtr State_;
  int Folder_;
};

class TFolderObject final : public TDispatchImpl<MAPIFolder> {
 public:
  TFolderObject(TStatePtr State, int Folder) : State_(std::move(State)), Folder_(Folder) {}

  TComPtr<_Items> Get_Items() override {
    State_->Calls.Enter("Folder.Items");
    return MakeObject<_Items, TItemsObject>(State_, Folder_);
  }

 protected:
  void* FindInterface(const TIID& Iid) override {
    return Iid == IID_MAPIFolder ? static_cast<MAPIFolder*>(this) : nullptr;
  }

 private:
  TStatePtr State_;
  int Folder_;
};

// Keeps the explorer's number and no copy of the selection, so an object fetched earlier shows
// what a later Select sets.
class TSelectionObject final : public TDispatchImpl<Selection> {
 public:
  TSelectionObject(TStatePtr State, int Explorer) : State_(std::move(State)), Explorer_(Explorer) {}

  std::int32_t Get_Count() override {
    State_->Calls.Enter("Selection.Count");
    return static_cast<std::int32_t>(State_->Explorer(Explorer_).Selected.size());
  }
  // Goes through two numberings: with Selected {4, 0}, Item(1) reads entry 0 of the selection and
  // returns the folder's item 4.
  TComPtr<com::IDispatch> Item(std::int32_t Index) override {
    State_->Calls.Enter("Selection.Item", std::to_string(Index));
    const auto& explorer = State_->Explorer(Explorer_);
    if (Index < 1 || Index > static_cast<std::int32_t>(explorer.Selected.size()))
      throw com::EOleSysError(com::E_INVALIDARG, "no such item");
    return ItemObject(
        State_, explorer.Folder,
        static_cast<std::size_t>(explorer.Selected[static_cast<std::size_t>(Index - 1)]));
  }

 protected:
  void* FindInterface(const TIID& Iid) override {
    return Iid == IID_Selection ? static_cast<Selection*>(this) : nullptr;
  }

 private:
  TStatePtr State_;
  int Explorer_;
};

class TExplorerObject final : public TDispatchImpl<_Explorer> {
 public:
  TExplorerObject(TStatePtr State, int Explorer) : State_(std::move(State)), Explorer_(Explorer) {}

  TComPtr<office::_CommandBars> Get_CommandBars() override {
    State_->Calls.Enter("Explorer.CommandBars", std::to_string(Explorer_));
    return MakeObject<office::_CommandBars, TBarsObject>(State_, Explorer_);
  }
  TComPtr<Selection> Get_Selection() override {
    State_->Calls.Enter("Explorer.Selection", std::to_string(Explorer_));
    // A dropped selection gives null, unlike an empty one, which gives an object whose Count is 0.
    if (!State_->Explorer(Explorer_).HasSelection) return nullptr;
    return MakeObject<Selection, TSelectionObject>(State_, Explorer_);
  }
  TComPtr<MAPIFolder> Get_CurrentFolder() override {
    State_->Calls.Enter("Explorer.CurrentFolder", std::to_string(Explorer_));
    return MakeObject<MAPIFolder, TFolderObject>(State_, State_->Explorer(Explorer_).Folder);
  }

 protected:
  void* FindInterface(const TIID& Iid) override {
    return Iid == IID__Explorer ? static_cast<_Explorer*>(this) : nullptr;
  }

 private:
  TStatePtr State_;
  int Explorer_;
};

// Has no members of its own; it lets the add-in meet an active window that does not answer for
// _Explorer.
class TInspectorObject final : public TDispatchImpl<_Inspector> {
 protected:
  void* FindInterface(const TIID& Iid) override {
    return Iid == IID__Inspector ? static_cast<_Inspector*>(this) : nullptr;
  }
};

class TExplorersObject final : public TDispatchImpl<_Explorers> {
 public:
  explicit TExplorersObject(TStatePtr State) : State_(std::move(State)) {}

  std::int32_t Get_Count() override {
    State_->Calls.Enter("Explorers.Count");
    return static_cast<std::int32_t>(State_->Explorers.size());
  }
  TComPtr<_Explorer> Item(std::int32_t Index) override {
    State_->Calls.Enter("Explorers.Item", std::to_string(Index));
    // Called only for its range check, before a wrapper is made for the number.
    State_->Explorer(Index);
    return MakeObject<_Explorer, TExplorerObject>(State_, Index);
  }

 protected:
  void* FindInterface(const TIID& Iid) override {
    return Iid == IID__Explorers ? static_cast<_Explorers*>(this) : nullptr;
  }

 private:
  TStatePtr State_;
};

class TApplicationObject final : public TDispatchImpl<_Application> {
 public:
  explicit TApplicationObject(TStatePtr State) : State_(std::move(State)) {}

  TComPtr<_Explorers> Get_Explorers() override {
    State_->Calls.Enter("Application.Explorers");
    return MakeObject<_Explorers, TExplorersObject>(State_);
  }
  TComPtr<com::IDispatch> Get_ActiveWindow() override {
    State_->Calls.Enter("Application.ActiveWindow");
    // Tested before the explorers, so an inspector can be in front even when there are none.
    if (State_->Active == 0) return MakeObject<com::IDispatch, TInspectorObject>();
    // Active starts at 1 before any explorer exists, so without this check a wrapper for a missing
    // explorer would be handed out.
    if (State_->Explorers.empty()) return nullptr;
    return MakeObject<com::IDispatch, TExplorerObject>(State_, State_->Active);
  }
  // Does not look at Active: after ActivateExplorer(2) and ActivateInspector, the active window is
  // the inspector and this still gives explorer 2.
  TComPtr<_Explorer> Get_ActiveExplorer() override {
    State_->Calls.Enter("Application.ActiveExplorer");
    if (State_->Explorers.empty()) return nullptr;
    return MakeObject<_Explorer, TExplorerObject>(State_, State_->LastExplorer);
  }

 protected:
  void* FindInterface(const TIID& Iid) override {
    return Iid == IID__Application ? static_cast<_Application*>(this) : nullptr;
  }

 private:
  TStatePtr State_;
};

}  // namespace

TMemoryOutlook::TMemoryOutlook() : State_(std::make_shared<TState>()) {}

TMemoryOutlook::~TMemoryOutlook() = default;

int TMemoryOutlook::AddFolder(std::vector<TItem> Items) {
  State_->Folders.push_back(std::move(Items));
  return static_cast<int>(State_->Folders.size()) - 1;
}

// The folder must exist already. The explorer starts with no bars and with an empty selection, not
// a missing one. The size after the push is the new number, as explorers count from 1.
int TMemoryOutlook::AddExplorer(int Folder) {
  if (Folder < 0 || Folder >= static_cast<int>(State_->Folders.size()))
    throw std::out_of_range("no such folder");
  TState::TExplorerState explorer;
  explorer.Folder = Folder;
  State_->Explorers.push_back(std::move(explorer));
  return static_cast<int>(State_->Explorers.size());
}

// Also brings back the selection object after DropSelection. The numbers are stored as given and
// must be positions in the explorer's folder.
void TMemoryOutlook::Select(int Explorer, std::vector<int> Items) {
  TState::TExplorerState& explorer = State_->Explorer(Explorer);
  explorer.HasSelection = true;
  explorer.Selected = std::move(Items);
}

void TMemoryOutlook::DropSelection(int Explorer) {
  State_->Explorer(Explorer).HasSelection = false;
}

void TMemoryOutlook::ActivateExplorer(int Explorer) {
  // Raises for an unknown number before either field changes.
  State_->Explorer(Explorer);
  State_->Active = Explorer;
  State_->LastExplorer = Explorer;
}

void TMemoryOutlook::ActivateInspector() { State_->Active = 0; }

// Holds one type at a time; a second call replaces the first.
void TMemoryOutlook::StripControls(std::int32_t Type) { State_->StrippedType = Type; }

// Goes straight to the state, so no "CommandBars.Add" appears in the log. A bar added after the
// add-in's own becomes the last one, the one Controls and Click look at.
void TMemoryOutlook::AddBar(int Explorer, const std::u16string& Name) {
  auto bar = std::make_shared<TState::TBar>();
  bar->Name = Name;
  State_->Explorer(Explorer).Bars.push_back(bar);
}

std::vector<std::u16string> TMemoryOutlook::BarNames(int Explorer) const {
  std::vector<std::u16string> names;
  for (const auto& bar : State_->Explorer(Explorer).Bars) names.push_back(bar->Name);
  return names;
}

// Returns a snapshot; later changes do not reach it. An explorer without bars gives an empty list,
// where Click and Choose raise.
std::vector<TMemoryOutlook::TControl> TMemoryOutlook::Controls(int Explorer) const {
  std::vector<TControl> controls;
  const auto& bars = State_->Explorer(Explorer).Bars;
  if (bars.empty()) return controls;
  // Copying into TControl drops the sinks themselves and keeps their count.
  for (const auto& control : bars.back()->Controls) controls.push_back(*control);
  return controls;
}

void TMemoryOutlook::Click(int Explorer, int Index) {
  auto& control = State_->LastBarControl(Explorer, Index);
  // Since the loop runs over the copy, a sink unadvised by an earlier handler of the same click is
  // still called this once.
  const auto sinks = control.ButtonSinks;  // a handler may unadvise
  // Gives the button wrapper a share in the control, which keeps it alive if a handler deletes the
  // bar.
  auto self = State_->Explorer(Explorer).Bars.back()->Controls[static_cast<std::size_t>(Index - 1)];
  const auto button = MakeObject<office::_CommandBarButton, TButtonObject>(State_, self, "Button");
  for (const auto& [cookie, sink] : sinks) {
    // Set anew for each sink, so one handler's cancel neither reaches the next nor stops it.
    bool cancel = false;
    sink->Click(button, cancel);
  }
}

// Choosing on a control without list sinks, such as a button, only stores the index.
void TMemoryOutlook::Choose(int Explorer, int Index, std::int32_t ListIndex) {
  auto& control = State_->LastBarControl(Explorer, Index);
  // Set before the events, so a handler that reads Get_ListIndex sees the new choice.
  control.ListIndex = ListIndex;
  const auto sinks = control.ListSinks;
  auto self = State_->Explorer(Explorer).Bars.back()->Controls[static_cast<std::size_t>(Index - 1)];
  const auto list = MakeObject<office::_CommandBarComboBox, TListObject>(State_, self, "ComboBox");
  for (const auto& [cookie, sink] : sinks) sink->Change(list);
}

// A negative number becomes a huge one in the conversion, so at() raises std::out_of_range for it
// too. The reference holds until AddFolder grows the folder list.
const std::vector<TMemoryOutlook::TItem>& TMemoryOutlook::Items(int Folder) const {
  return State_->Folders.at(static_cast<std::size_t>(Folder));
}

// Returned for writing, so a test can set Failing and FailAfter. FailAfter counts lines in the
// log, so clearing Log starts the count again.
TCallLog& TMemoryOutlook::Calls() { return State_->Calls; }

// Each call makes a new application object over the same state.
TComPtr<com::IDispatch> TMemoryOutlook::Host() const {
  return MakeObject<com::IDispatch, TApplicationObject>(State_);
}

}  // namespace zendra::hosts::outlook
