// The automation object through its late-bound entry (GetIDsOfNames, Invoke)
// over the controller and the stub engine: the browser-text conversation,
// the member table, argument checks, errors and the calling thread.
#include "addins/comm/velmor_comm.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "comm_fixture.h"

namespace zendra::commtest {
namespace {

using namespace com;

// Most calls here go through Call, by name, as a late-bound client would make them. The object
// keeps a reference to the controller, so it is made after the base set-up.
class VelmorCommTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    Object = TComPtr<IDispatch>::Attach(new TVelmorComm(*Control));
  }
  void TearDown() override {
    // The object goes first because it still refers to the controller the base fixture looks
    // after.
    Object.Reset();
    ControlTest::TearDown();
  }

  // Invoke by name; the result of the call, the value in Out.
  HRESULT Call(std::u16string_view Name, std::uint16_t Flags, std::vector<TVariant> Args = {},
               TVariant* Out = nullptr) {
    TDispId id = 0;
    const HRESULT named = Object->GetIDsOfNames(Name, &id);
    // An unknown name comes back as the lookup's own error, and Invoke is not tried.
    if (!Succeeded(named)) return named;
    return Object->Invoke(id, Flags, Args, Out);
  }
  std::u16string Output() {
    TVariant out;
    EXPECT_EQ(Call(u"MozillaTextOutput", DISPATCH_PROPERTYGET, {}, &out), S_OK);
    // A result that is not text shows up as "?", so it cannot be mistaken for an empty output.
    return out.AsBstr().value_or(u"?");
  }
  void ShowFirefox() {
    // MozillaInit looks for the browser through this list. One window with a fitting caption and
    // class is enough to turn translation on.
    Control->TopWindows = [] {
      return std::vector<TTopWindow>{{7, "Start - Mozilla Firefox", "MozillaUIWindowClass"}};
    };
  }

  TComPtr<IDispatch> Object;
};

// Until MozillaInit has found a browser window, the getter only copies the input. The zero count
// of analyses shows that the engine was not asked.
TEST_F(VelmorCommTest, OutputBeforeInitIsTheInputUnchanged) {
  EXPECT_EQ(Output(), u"");
  ASSERT_EQ(Call(u"MozillaTextInput", DISPATCH_PROPERTYPUT, {u"a"}), S_OK);
  EXPECT_EQ(Output(), u"a");
  EXPECT_EQ(Engine.Analysed, 0);
}

// The session opened by MozillaInit stays open across separate calls until MozillaFinish, and each
// read of the output translates the input afresh.
TEST_F(VelmorCommTest, BrowserConversationTranslatesEveryRead) {
  ShowFirefox();
  ASSERT_EQ(Call(u"MozillaInit", DISPATCH_METHOD), S_OK);
  EXPECT_TRUE(Control->Busy);
  ASSERT_EQ(Call(u"MozillaTextInput", DISPATCH_PROPERTYPUT, {u"a"}), S_OK);
  EXPECT_EQ(Output(), u"A\r\n");
  // The written text is accepted but lasts only until the next read, which overwrites it with the
  // translated input.
  ASSERT_EQ(Call(u"MozillaTextOutput", DISPATCH_PROPERTYPUT, {u"lost"}), S_OK);
  EXPECT_EQ(Output(), u"A\r\n");
  // One line read twice makes two analyses, since no result is kept between reads.
  EXPECT_EQ(Engine.Analysed, 2);
  EXPECT_EQ(Call(u"MozillaStepProgress", DISPATCH_METHOD), S_OK);
  // MozillaInit has set the step count to 0, so the first step reports position 1.
  EXPECT_EQ(Windows->Count("pos 1"), 1);
  ASSERT_EQ(Call(u"MozillaFinish", DISPATCH_METHOD), S_OK);
  EXPECT_FALSE(Control->Busy);
}

TEST_F(VelmorCommTest, ProgressRangeFromText) {
  auto* object = static_cast<TVelmorComm*>(Object.Get());
  struct Case {
    const char16_t* Text;
    int Max;
  };
  // The whole text must be a number: "7x" falls back to 100 just as "abc" and the empty text do,
  // while "-3" is passed on as it is.
  const Case cases[] = {{u"abc", 100}, {u"12", 12}, {u"", 100}, {u"-3", -3}, {u"7x", 100}};
  for (const Case& c : cases) {
    // Several cases give 100, so the events of the previous case have to go before counting.
    Windows->Events.clear();
    ASSERT_EQ(Call(u"MozillaSetProgressMax", DISPATCH_METHOD, {c.Text}), S_OK);
    EXPECT_EQ(object->ProgressMax, c.Max);
    EXPECT_EQ(object->ProgressCount, 0);
    EXPECT_EQ(Windows->Count("range 0 " + std::to_string(c.Max)), 1);
  }
  // Steps past the maximum keep counting.
  ASSERT_EQ(Call(u"MozillaSetProgressMax", DISPATCH_METHOD, {u"1"}), S_OK);
  for (int i = 0; i < 3; ++i) Call(u"MozillaStepProgress", DISPATCH_METHOD);
  EXPECT_EQ(object->ProgressCount, 3);
  EXPECT_EQ(Windows->Count("pos 3"), 1);
}

TEST_F(VelmorCommTest, PropertiesReachTheController) {
  TVariant value;
  ASSERT_EQ(Call(u"Direction", DISPATCH_PROPERTYGET, {}, &value), S_OK);
  EXPECT_EQ(value.AsI4(), 1);
  // The lower-case name checks that members are found without regard to case.
  ASSERT_EQ(Call(u"direction", DISPATCH_PROPERTYPUT, {std::int32_t{2}}), S_OK);
  EXPECT_EQ(Control->Direction, 2);
  ASSERT_EQ(Call(u"MozillaAbort", DISPATCH_PROPERTYPUT, {u"1"}), S_OK);  // converted
  ASSERT_EQ(Call(u"MozillaAbort", DISPATCH_PROPERTYGET, {}, &value), S_OK);
  EXPECT_EQ(value.AsI4(), 1);
  // Zero withdraws the stop that the text "1" had requested.
  ASSERT_EQ(Call(u"MozillaAbort", DISPATCH_PROPERTYPUT, {std::int32_t{0}}), S_OK);
  EXPECT_FALSE(Control->Stop);
  // The member does nothing, but its four arguments must still match in number and type.
  EXPECT_EQ(Call(u"MozillaTest", DISPATCH_METHOD,
                 {std::int32_t{1}, u"n", std::int16_t{2}, u"t"}),
            S_OK);
}

TEST_F(VelmorCommTest, NamesArgumentsAndMembers) {
  TDispId id = 0;
  ASSERT_EQ(Object->GetIDsOfNames(u"mozillainit", &id), S_OK);
  // 216 is 0xD8, the DISPID in the member table.
  EXPECT_EQ(id, 216);
  EXPECT_EQ(Object->GetIDsOfNames(u"NoSuchMember", &id), DISP_E_UNKNOWNNAME);
  EXPECT_EQ(Object->Invoke(0x1234, DISPATCH_METHOD, {}, nullptr), DISP_E_MEMBERNOTFOUND);
  // A method is not a property.
  EXPECT_EQ(Object->Invoke(0xD8, DISPATCH_PROPERTYGET, {}, nullptr), DISP_E_MEMBERNOTFOUND);
  const std::vector<TVariant> none;
  // 0xDC takes one text, so an empty argument list fails on the count before any conversion.
  EXPECT_EQ(Object->Invoke(0xDC, DISPATCH_METHOD, none, nullptr), DISP_E_BADPARAMCOUNT);
  const std::vector<TVariant> notANumber = {TVariant(u"two")};
  EXPECT_EQ(Object->Invoke(0xCB, DISPATCH_PROPERTYPUT, notANumber, nullptr), DISP_E_TYPEMISMATCH);
  const std::vector<TVariant> notAnObject = {TVariant(std::int32_t{5})};
  EXPECT_EQ(Object->Invoke(0xC9, DISPATCH_METHOD, notAnObject, nullptr), DISP_E_TYPEMISMATCH);
}

TEST_F(VelmorCommTest, MemberTableKeepsTheInterfaceOrder) {
  // A DISPID that appears twice is a property's getter followed by its setter. The list needs an
  // entry for each table row, because the loop below runs to the table's size.
  const TDispId expected[] = {0xC9, 0xCA, 0xCB, 0xCB, 0xCC, 0xCD, 0xCE, 0xCF, 0xD0,
                              0xD1, 0xD2, 0xD3, 0xD4, 0xD4, 0xD5, 0xD5, 0xD8, 0xD9,
                              0xDA, 0xDA, 0xDB, 0xDC, 0xDD, 0xD6, 0xD7, 0xDE};
  for (std::size_t i = 0; i < kVelmorCommMembers.size(); ++i) {
    const TMemberRow& row = kVelmorCommMembers[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(row.DispId, expected[i]);
    TDispId id = 0;
    ASSERT_EQ(Object->GetIDsOfNames(row.Name, &id), S_OK);
    EXPECT_EQ(id, row.DispId);  // every name maps to its own DISPID
    // A getter describes its result as its single parameter, which Invoke does not count as an
    // argument.
    if (row.Kind == TMemberKind::PropertyGet) {
      ASSERT_EQ(row.Params.size(), 1u);
      EXPECT_EQ(row.Params[0].Name, u"Value");
    }
  }
}

TEST_F(VelmorCommTest, AnExceptionBecomesItsResultWithErrorInformation) {
  int runs = 0;
  // The first run throws a plain exception, the second one that carries its own HRESULT, and the
  // third returns normally, which shows that neither failure blocks later calls.
  Control->DocumentWorkers[kHostWord] = [&](TVelmorCommControl&, const TComPtr<IDispatch>&, bool) {
    if (++runs == 1) throw std::runtime_error("document locked");
    if (runs == 2) throw EOleSysError(static_cast<HRESULT>(0x800A01A8), "object required");
  };
  // Takes away error information left from before, so that what is read below belongs to this
  // call.
  GetErrorInfo();
  EXPECT_EQ(Call(u"TranslateWordAll", DISPATCH_METHOD, {TVariant()}), E_UNEXPECTED);
  const std::optional<TErrorInfo> info = GetErrorInfo();
  ASSERT_TRUE(info);
  EXPECT_EQ(info->Iid, IID_IVelmorCommEn);
  EXPECT_EQ(info->Source, u"MivaxComm.VelmorCommEn");
  EXPECT_EQ(info->Description, u"document locked");
  EXPECT_FALSE(Control->Busy);

  EXPECT_EQ(Call(u"TranslateWordSel", DISPATCH_METHOD, {TVariant()}),
            static_cast<HRESULT>(0x800A01A8));
  EXPECT_EQ(GetErrorInfo()->Description, u"object required");
  EXPECT_EQ(Call(u"TranslateWordAll", DISPATCH_METHOD, {TVariant()}), S_OK);
  EXPECT_EQ(runs, 3);
}

// The object belongs to the thread that created it, here the test's. The result starts as S_OK so
// that only a real refusal can satisfy the check.
TEST_F(VelmorCommTest, CallsFromAnotherThreadAreRefused) {
  HRESULT result = S_OK;
  std::thread other([&] {
    TVariant value;
    result = Object->Invoke(0xCB, DISPATCH_PROPERTYGET, {}, &value);
  });
  other.join();
  EXPECT_EQ(result, RPC_E_WRONG_THREAD);
}

TEST_F(VelmorCommTest, InterfacesByIid) {
  void* out = nullptr;
  ASSERT_EQ(Object->QueryInterface(IID_IVelmorCommEn, &out), S_OK);
  // Balances the reference that QueryInterface added. The pointer was stored as an IDispatch, so
  // it is cast back to the same type.
  static_cast<IDispatch*>(out)->Release();
  EXPECT_EQ(Object->QueryInterface(IID_IClassFactory, &out), E_NOINTERFACE);
  EXPECT_EQ(out, nullptr);
}

}  // namespace
}  // namespace zendra::commtest
