/*
 * Exposes the translation controller as an automation object. A late-bound call arrives at Invoke,
 * which finds the member's row in a table, converts the arguments to the declared types and calls
 * the typed method. That method runs its work through Safe, which checks the thread and turns
 * exceptions into result codes. The browser members form a conversation: MozillaInit opens a
 * session, the input is set and the output read, and MozillaFinish closes it. Direction, busy
 * state and stop flag live in the controller, while texts and progress belong to the object.
 */
#include "addins/comm/velmor_comm.h"

#include <charconv>
#include <exception>
#include <utility>

#include "addins/comm/velmor_comm_control.h"
#include "addins/server/automation.h"
#include "foundation/utf8.h"

namespace zendra {

using namespace com;

namespace {

// StrToIntDef(Text, 100): a decimal number, optionally signed.
std::int32_t ProgressMaxOf(const std::u16string& Text) {
  // The number parser works on 8-bit text. A character outside ASCII cannot be part of a number
  // here, so it gives the default at once.
  std::string narrow;
  for (char16_t c : Text) {
    if (c > 0x7F) return 100;
    narrow.push_back(static_cast<char>(c));
  }
  const char* begin = narrow.data();
  const char* end = begin + narrow.size();
  // from_chars takes a minus sign but no plus, so a leading plus is stepped over: "+12" gives 12.
  if (begin != end && *begin == '+') ++begin;
  std::int32_t value = 0;
  const auto [ptr, ec] = std::from_chars(begin, end, value);
  // Parsing must succeed and use up the text. "7x" stops at the x and gives 100, as do an empty
  // text, a lone plus and a number too large for 32 bits.
  return ec == std::errc() && ptr == end && begin != end ? value : 100;
}

}  // namespace

// The creating thread is remembered because Safe refuses calls from others. The module's object
// count rises here and falls in the destructor, so the two must stay paired.
TVelmorComm::TVelmorComm(TVelmorCommControl& Control)
    : Control_(Control), Thread_(std::this_thread::get_id()) {
  ++ModuleObjectCount();
}

TVelmorComm::~TVelmorComm() { --ModuleObjectCount(); }

// All three identifiers give the same IDispatch pointer, with a reference added that the caller
// must release. For another identifier the output is set to null.
HRESULT TVelmorComm::QueryInterface(const TIID& Iid, void** Object) {
  if (Object == nullptr) return E_POINTER;
  if (Iid == IID_IUnknown || Iid == IID_IDispatch || Iid == IID_IVelmorCommEn) {
    AddRef();
    *Object = static_cast<IDispatch*>(this);
    return S_OK;
  }
  *Object = nullptr;
  return E_NOINTERFACE;
}

std::uint32_t TVelmorComm::AddRef() { return Refs_.AddRef(); }

std::uint32_t TVelmorComm::Release() {
  // The count is kept in a local because the object may be gone by the time it is returned.
  const std::uint32_t count = Refs_.Release();
  if (count == 0) delete this;
  return count;
}

// Wraps the body of a member. The thread is checked before the body runs, so a refused call
// changes nothing. An exception from the body becomes the HRESULT, with error information under
// this interface and ProgID. Getters test their output pointer before coming here, so a null one
// gives E_POINTER on whichever thread.
template <typename F>
HRESULT TVelmorComm::Safe(F&& Body) {
  if (std::this_thread::get_id() != Thread_) return RPC_E_WRONG_THREAD;
  return SafeCall(IID_IVelmorCommEn, kVelmorCommProgID, std::forward<F>(Body));
}

// --- Members ---

HRESULT TVelmorComm::TranslateWordAll(const TComPtr<IDispatch>& WordDoc) {
  // The call for the selection differs only in the third argument, true instead of false. The
  // direction is read when the call runs, so a change to the property counts from the next
  // translation.
  return Safe([&] { Control_.TranslateDocument(kHostWord, WordDoc, false, Control_.Direction, true); });
}
HRESULT TVelmorComm::TranslateWordSel(const TComPtr<IDispatch>& WordDoc) {
  return Safe([&] { Control_.TranslateDocument(kHostWord, WordDoc, true, Control_.Direction, true); });
}
HRESULT TVelmorComm::Get_Direction(std::int32_t* Value) {
  if (Value == nullptr) return E_POINTER;
  return Safe([&] { *Value = Control_.Direction; });
}
HRESULT TVelmorComm::Set_Direction(std::int32_t Value) {
  return Safe([&] { Control_.Direction = Value; });
}
HRESULT TVelmorComm::SetOptionsWord() { return Safe([&] { Control_.ShowOptions(kHostWord); }); }
HRESULT TVelmorComm::StopTranslation() {
  return Safe([&] {
    // Outside a session the call succeeds without effect. Set_MozillaAbort has no such test and
    // passes its request on in either case.
    if (Control_.Busy) Control_.RequestStop(true);
  });
}
// The document argument is accepted for the interface's sake and not used.
HRESULT TVelmorComm::SetOptionsIE(const TComPtr<IDispatch>&) {
  return Safe([&] { Control_.ShowOptions(kHostIE); });
}
HRESULT TVelmorComm::TranslateIE(const TComPtr<IDispatch>& IEDoc, std::int32_t IEDirection) {
  // The direction comes with the call here, and the Direction property is neither read nor
  // changed.
  return Safe([&] { Control_.TranslateDocument(kHostIE, IEDoc, false, IEDirection, true); });
}
HRESULT TVelmorComm::TestCom() { return Safe([&] { Control_.ShowStatus(); }); }
HRESULT TVelmorComm::SetOptionsExcel() { return Safe([&] { Control_.ShowOptions(kHostExcel); }); }
HRESULT TVelmorComm::TranslateExcelAll(const TComPtr<IDispatch>& ExcelDoc) {
  return Safe([&] { Control_.TranslateDocument(kHostExcel, ExcelDoc, false, Control_.Direction, true); });
}
HRESULT TVelmorComm::TranslateExcelSel(const TComPtr<IDispatch>& ExcelDoc) {
  return Safe([&] { Control_.TranslateDocument(kHostExcel, ExcelDoc, true, Control_.Direction, true); });
}
HRESULT TVelmorComm::Get_MozillaTextInput(std::u16string* Value) {
  if (Value == nullptr) return E_POINTER;
  return Safe([&] { *Value = InputText; });
}
HRESULT TVelmorComm::Set_MozillaTextInput(const std::u16string& Value) {
  return Safe([&] { InputText = Value; });
}
HRESULT TVelmorComm::Get_MozillaTextOutput(std::u16string* Value) {
  if (Value == nullptr) return E_POINTER;
  return Safe([&] {
    // Each read starts again from the input, so an already translated text is not translated twice
    // and a value written to the output is dropped.
    OutputText = InputText;
    // Without a browser window found by MozillaInit the input is returned as it is. The last
    // argument is false, unlike in the document calls, because this read takes place inside the
    // session MozillaInit opened.
    if (BrowserWindowFound) Control_.TranslateText(OutputText, Control_.Direction, false, false);
    *Value = OutputText;
  });
}
HRESULT TVelmorComm::Set_MozillaTextOutput(const std::u16string& Value) {
  return Safe([&] { OutputText = Value; });
}
HRESULT TVelmorComm::MozillaInit() {
  const HRESULT result = Safe([&] {
    // The answer is stored once for the whole conversation. The session opens even when no window
    // was found; reads then return the input untranslated.
    BrowserWindowFound = Control_.FirefoxWindowExists();
    Control_.BeginSession(kHostText, Control_.Direction);
  });
  // The range is set only after the session has opened. If that failed, its error is returned and
  // the progress values stay as they were.
  return Succeeded(result) ? MozillaSetProgressMax(u"100") : result;
}
HRESULT TVelmorComm::MozillaFinish() { return Safe([&] { Control_.EndSession(); }); }
HRESULT TVelmorComm::Get_MozillaAbort(std::int32_t* Value) {
  if (Value == nullptr) return E_POINTER;
  return Safe([&] { *Value = Control_.Stop ? 1 : 0; });
}
HRESULT TVelmorComm::Set_MozillaAbort(std::int32_t Value) {
  // Nonzero values request a stop and 0 withdraws it; the getter reports the flag back as 1 or 0.
  return Safe([&] { Control_.RequestStop(Value != 0); });
}
HRESULT TVelmorComm::MozillaTest(std::int32_t, const std::u16string&, std::int16_t,
                                 const std::u16string&) {
  // The arguments are ignored; only the thread check can make this call fail.
  return Safe([] {});
}
HRESULT TVelmorComm::MozillaSetProgressMax(const std::u16string& Progress) {
  return Safe([&] {
    ProgressMax = ProgressMaxOf(Progress);
    // A new range starts counting from 0, so the next step reports position 1.
    ProgressCount = 0;
    Control_.SetProgressRange(0, ProgressMax);
  });
}
HRESULT TVelmorComm::MozillaStepProgress() {
  return Safe([&] {
    // The count is not held at the maximum: with a maximum of 1, the third step sends position 3.
    ++ProgressCount;
    Control_.SetProgressPosition(0, ProgressCount, ProgressMax);
  });
}
HRESULT TVelmorComm::TranslatePPAll(const TComPtr<IDispatch>& PPApp) {
  return Safe([&] { Control_.TranslateDocument(kHostPowerPoint, PPApp, false, Control_.Direction, true); });
}
HRESULT TVelmorComm::TranslatePPSel(const TComPtr<IDispatch>& PPApp) {
  return Safe([&] { Control_.TranslateDocument(kHostPowerPoint, PPApp, true, Control_.Direction, true); });
}
HRESULT TVelmorComm::SetOptionsPP() { return Safe([&] { Control_.ShowOptions(kHostPowerPoint); }); }

// --- The member table ---

namespace {

using K = TMemberKind;
using V = TVarType;

// C++ has no arrays of length zero, so the empty parameter list is a span of length 0 over one
// blank entry.
constexpr TMemberParam kNone[] = {{}};
constexpr std::span<const TMemberParam> kNoParams(kNone, 0);
constexpr TMemberParam kWordDoc[] = {{u"WordDoc", V::Dispatch}};
constexpr TMemberParam kIEDoc[] = {{u"IEDoc", V::Dispatch}};
// The order and types here are what Invoke converts to, and the row's lambda reads its arguments
// by the same positions. Change both together.
constexpr TMemberParam kIEDocDirection[] = {{u"IEDoc", V::Dispatch}, {u"IEDirection", V::I4}};
constexpr TMemberParam kExcelDoc[] = {{u"ExcelDoc", V::Dispatch}};
constexpr TMemberParam kPPApp[] = {{u"PPApp", V::Dispatch}};
// For a getter this describes the result, so a caller passes no argument for it.
constexpr TMemberParam kGetI4[] = {{u"Value", V::I4}};
constexpr TMemberParam kGetBstr[] = {{u"Value", V::Bstr}};
constexpr TMemberParam kPutI4[] = {{u"", V::I4}};
constexpr TMemberParam kPutBstr[] = {{u"", V::Bstr}};
constexpr TMemberParam kTest[] = {
    {u"Level", V::I4}, {u"Name", V::Bstr}, {u"NType", V::I2}, {u"Text", V::Bstr}};
constexpr TMemberParam kProgress[] = {{u"Progress", V::Bstr}};

using Args = std::span<const TVariant>;

// These readers demand the exact type and std::get throws on another. They rely on Invoke having
// converted each argument to its row's declared type first.
TComPtr<IDispatch> D(const TVariant& Arg) { return std::get<TComPtr<IDispatch>>(Arg.Value()); }
std::int32_t I4(const TVariant& Arg) { return std::get<std::int32_t>(Arg.Value()); }
std::int16_t I2(const TVariant& Arg) { return std::get<std::int16_t>(Arg.Value()); }
// Returns a reference into the argument itself, which Invoke keeps alive until the row's call has
// returned.
const std::u16string& S(const TVariant& Arg) { return std::get<std::u16string>(Arg.Value()); }

// Adapts a typed getter to the table's call form. The getter runs even when the caller passes no
// place for the result, and a failed getter leaves that place untouched.
template <typename T, HRESULT (TVelmorComm::*Getter)(T*)>
HRESULT Get(TVelmorComm& O, Args, TVariant* R) {
  T value{};
  const HRESULT result = (O.*Getter)(&value);
  if (Succeeded(result) && R != nullptr) *R = TVariant(std::move(value));
  return result;
}

}  // namespace

// Properties are read by their getters; the table places 0xD8..0xDD before
// 0xD6 and 0xD7, as the interface's function table does.
const std::array<TMemberRow, 26> kVelmorCommMembers = {{
    {u"TranslateWordAll", 0xC9, K::Method, kWordDoc,
     [](TVelmorComm& O, Args A, TVariant*) { return O.TranslateWordAll(D(A[0])); }},
    {u"TranslateWordSel", 0xCA, K::Method, kWordDoc,
     [](TVelmorComm& O, Args A, TVariant*) { return O.TranslateWordSel(D(A[0])); }},
    {u"Direction", 0xCB, K::PropertyGet, kGetI4, Get<std::int32_t, &TVelmorComm::Get_Direction>},
    {u"Direction", 0xCB, K::PropertyPut, kPutI4,
     [](TVelmorComm& O, Args A, TVariant*) { return O.Set_Direction(I4(A[0])); }},
    {u"SetOptionsWord", 0xCC, K::Method, kNoParams,
     [](TVelmorComm& O, Args, TVariant*) { return O.SetOptionsWord(); }},
    {u"StopTranslation", 0xCD, K::Method, kNoParams,
     [](TVelmorComm& O, Args, TVariant*) { return O.StopTranslation(); }},
    {u"SetOptionsIE", 0xCE, K::Method, kIEDoc,
     [](TVelmorComm& O, Args A, TVariant*) { return O.SetOptionsIE(D(A[0])); }},
    {u"TranslateIE", 0xCF, K::Method, kIEDocDirection,
     [](TVelmorComm& O, Args A, TVariant*) { return O.TranslateIE(D(A[0]), I4(A[1])); }},
    {u"TestCom", 0xD0, K::Method, kNoParams,
     [](TVelmorComm& O, Args, TVariant*) { return O.TestCom(); }},
    {u"SetOptionsExcel", 0xD1, K::Method, kNoParams,
     [](TVelmorComm& O, Args, TVariant*) { return O.SetOptionsExcel(); }},
    {u"TranslateExcelAll", 0xD2, K::Method, kExcelDoc,
     [](TVelmorComm& O, Args A, TVariant*) { return O.TranslateExcelAll(D(A[0])); }},
    {u"TranslateExcelSel", 0xD3, K::Method, kExcelDoc,
     [](TVelmorComm& O, Args A, TVariant*) { return O.TranslateExcelSel(D(A[0])); }},
    {u"MozillaTextInput", 0xD4, K::PropertyGet, kGetBstr,
     Get<std::u16string, &TVelmorComm::Get_MozillaTextInput>},
    {u"MozillaTextInput", 0xD4, K::PropertyPut, kPutBstr,
     [](TVelmorComm& O, Args A, TVariant*) { return O.Set_MozillaTextInput(S(A[0])); }},
    {u"MozillaTextOutput", 0xD5, K::PropertyGet, kGetBstr,
     Get<std::u16string, &TVelmorComm::Get_MozillaTextOutput>},
    {u"MozillaTextOutput", 0xD5, K::PropertyPut, kPutBstr,
     [](TVelmorComm& O, Args A, TVariant*) { return O.Set_MozillaTextOutput(S(A[0])); }},
    {u"MozillaInit", 0xD8, K::Method, kNoParams,
     [](TVelmorComm& O, Args, TVariant*) { return O.MozillaInit(); }},
    {u"MozillaFinish", 0xD9, K::Method, kNoParams,
     [](TVelmorComm& O, Args, TVariant*) { return O.MozillaFinish(); }},
    {u"MozillaAbort", 0xDA, K::PropertyGet, kGetI4,
     Get<std::int32_t, &TVelmorComm::Get_MozillaAbort>},
    {u"MozillaAbort", 0xDA, K::PropertyPut, kPutI4,
     [](TVelmorComm& O, Args A, TVariant*) { return O.Set_MozillaAbort(I4(A[0])); }},
    {u"MozillaTest", 0xDB, K::Method, kTest,
     [](TVelmorComm& O, Args A, TVariant*) {
       return O.MozillaTest(I4(A[0]), S(A[1]), I2(A[2]), S(A[3]));
     }},
    {u"MozillaSetProgressMax", 0xDC, K::Method, kProgress,
     [](TVelmorComm& O, Args A, TVariant*) { return O.MozillaSetProgressMax(S(A[0])); }},
    {u"MozillaStepProgress", 0xDD, K::Method, kNoParams,
     [](TVelmorComm& O, Args, TVariant*) { return O.MozillaStepProgress(); }},
    {u"TranslatePPAll", 0xD6, K::Method, kPPApp,
     [](TVelmorComm& O, Args A, TVariant*) { return O.TranslatePPAll(D(A[0])); }},
    {u"TranslatePPSel", 0xD7, K::Method, kPPApp,
     [](TVelmorComm& O, Args A, TVariant*) { return O.TranslatePPSel(D(A[0])); }},
    {u"SetOptionsPP", 0xDE, K::Method, kNoParams,
     [](TVelmorComm& O, Args, TVariant*) { return O.SetOptionsPP(); }},
}};

namespace {

// Only the letters A to Z are folded, by adding 32: 'M' is 77 and becomes 109, 'm'. Other
// characters must be equal as they stand.
bool SameName(std::u16string_view A, std::u16string_view B) {
  if (A.size() != B.size()) return false;
  for (std::size_t i = 0; i < A.size(); ++i) {
    auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
    if (lower(A[i]) != lower(B[i])) return false;
  }
  return true;
}

// The flags are a bit mask, so a call that sets both the method and the property-get bit fits rows
// of either kind.
bool KindFits(TMemberKind Kind, std::uint16_t Flags) {
  switch (Kind) {
    case TMemberKind::Method: return (Flags & DISPATCH_METHOD) != 0;
    case TMemberKind::PropertyGet: return (Flags & DISPATCH_PROPERTYGET) != 0;
    case TMemberKind::PropertyPut: return (Flags & DISPATCH_PROPERTYPUT) != 0;
  }
  return false;
}

// The argument as the parameter's type; none when it does not convert.
std::optional<TVariant> Coerce(const TVariant& Arg, TVarType Type) {
  switch (Type) {
    case TVarType::I4:
      // The conversion may change the type: the text "1" becomes the number 1, while "two" gives
      // nothing and Invoke reports a type mismatch.
      if (auto v = Arg.AsI4()) return TVariant(*v);
      break;
    case TVarType::I2:
      if (auto v = Arg.AsI2()) return TVariant(*v);
      break;
    case TVarType::Bstr:
      if (auto v = Arg.AsBstr()) return TVariant(std::move(*v));
      break;
    case TVarType::Dispatch:
      if (auto v = Arg.AsDispatch()) return TVariant(std::move(*v));
      break;
    // A parameter type without a case above is refused, so a table row using a new type needs one
    // added here.
    default:
      break;
  }
  return std::nullopt;
}

}  // namespace

HRESULT TVelmorComm::GetIDsOfNames(std::u16string_view Name, TDispId* DispId) {
  if (DispId == nullptr) return E_POINTER;
  // A property's getter and setter rows share one name and one DISPID, so the first row found is
  // enough.
  for (const TMemberRow& row : kVelmorCommMembers) {
    if (SameName(row.Name, Name)) {
      *DispId = row.DispId;
      return S_OK;
    }
  }
  return DISP_E_UNKNOWNNAME;
}

HRESULT TVelmorComm::Invoke(TDispId DispId, std::uint16_t Flags, std::span<const TVariant> Args,
                            TVariant* Result) {
  for (const TMemberRow& row : kVelmorCommMembers) {
    // The DISPID alone does not settle the row: 0xCB stands for both reading and writing
    // Direction, and the flags pick between them. A known DISPID with the wrong kind of call runs
    // through to the end and is reported as not found.
    if (row.DispId != DispId || !KindFits(row.Kind, Flags)) continue;
    // A getter's one parameter is its result.
    const std::size_t inputs = row.Kind == TMemberKind::PropertyGet ? 0 : row.Params.size();
    // The number must match exactly, as there are no optional arguments.
    if (Args.size() != inputs) return DISP_E_BADPARAMCOUNT;
    std::vector<TVariant> typed;
    for (std::size_t i = 0; i < inputs; ++i) {
      // Arguments are taken in the declared order, first to first. The member is called only after
      // all of them have converted, so a mismatch in a later one has no side effect.
      std::optional<TVariant> arg = Coerce(Args[i], row.Params[i].Type);
      if (!arg) return DISP_E_TYPEMISMATCH;
      typed.push_back(std::move(*arg));
    }
    return row.Call(*this, typed, Result);
  }
  return DISP_E_MEMBERNOTFOUND;
}

// --- Class factory ---

IClassFactory* NewVelmorCommFactory() {
  // Each new object is given the controller that VelmorCommControl() returns, and it belongs to
  // the thread on which the factory creates it.
  return NewClassFactory([]() -> IUnknown* { return new TVelmorComm(VelmorCommControl()); });
}

}  // namespace zendra
