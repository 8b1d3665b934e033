// The component layer: GUID texts, variant conversions, the thread's error
// information, and the caller's look-up of a class through the registry.
#include "addins/server/com.h"

#include <gtest/gtest.h>

#include <thread>

#include "addins/server/com_client.h"
#include "foundation/registry.h"
#include "foundation/registry_store.h"

namespace zendra::com {
namespace {

// MakeGUID must work in a constant expression, and takes lower-case digits while GUIDToString
// writes upper-case ones. Data1 is the first group of eight digits and Data4[7] the last pair,
// "d0".
TEST(GuidTest, TextRoundTripAndMalformedTexts) {
  constexpr TGUID guid = MakeGUID("{3aea78cd-28af-4180-acc9-4d8adb79cad0}");
  EXPECT_EQ(guid.Data1, 0x3AEA78CDu);
  EXPECT_EQ(guid.Data4[7], 0xD0);
  EXPECT_EQ(GUIDToString(guid), "{3AEA78CD-28AF-4180-ACC9-4D8ADB79CAD0}");
  EXPECT_EQ(StringToGUID(GUIDToString(guid)), guid);
  // In order: no text, no braces, a last group of 11 digits, a missing hyphen, "G" as a digit, and
  // "+" in a hyphen's place.
  for (const char* bad : {"", "3AEA78CD-28AF-4180-ACC9-4D8ADB79CAD0",
                          "{3AEA78CD-28AF-4180-ACC9-4D8ADB79CAD}", "{3AEA78CD-28AF-4180-ACC94D8ADB79CAD0}",
                          "{3AEA78CD-28AF-4180-ACC9-4D8ADB79CADG}", "{3AEA78CD+28AF-4180-ACC9-4D8ADB79CAD0}"}) {
    EXPECT_FALSE(StringToGUID(bad)) << bad;
  }
}

TEST(VariantTest, ConversionsOfArguments) {
  // std::nullopt stands for a conversion that must fail. 70000 is above 32767, the largest 16-bit
  // value, so it has an I4 but no I2. An empty variant reads as 0, while an empty string is no
  // number. Blanks around "12" are ignored for the number and kept in the text, and true is -1.
  struct Case {
    TVariant Value;
    std::optional<std::int32_t> I4;
    std::optional<std::int16_t> I2;
    std::optional<std::u16string> Bstr;
  };
  const Case cases[] = {
      {TVariant(), 0, 0, u""},
      {TVariant(std::int32_t{70000}), 70000, std::nullopt, u"70000"},
      {TVariant(std::int16_t{-5}), -5, -5, u"-5"},
      {TVariant(u" 12 "), 12, 12, u" 12 "},
      {TVariant(u"abc"), std::nullopt, std::nullopt, u"abc"},
      {TVariant(u""), std::nullopt, std::nullopt, u""},
      {TVariant(true), -1, -1, u"-1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Value.Type()));
    EXPECT_EQ(c.Value.AsI4(), c.I4);
    EXPECT_EQ(c.Value.AsI2(), c.I2);
    EXPECT_EQ(c.Value.AsBstr(), c.Bstr);
    EXPECT_EQ(c.Value.AsDispatch().has_value(), c.Value.Type() == TVarType::Empty);
  }
}

TEST(BstrTest, Utf8Text) {
  // The four-byte sequence becomes a surrogate pair. A stray or cut-off byte gives one U+FFFD and
  // the text after it survives. The literal "a\xFF" is closed before "b", since "b" would
  // otherwise be read as another hex digit.
  const std::pair<std::string, std::u16string> cases[] = {
      {"", u""},
      {"abc", u"abc"},
      {"\xC5\xBC\xC3\xB3\xC5\x82w", u"\u017C\u00F3\u0142w"},
      {"\xF0\x9F\x98\x80", u"\U0001F600"},
      {"a\xFF" "b", u"a\uFFFDb"},
      {"\xC5", u"\uFFFD"},
  };
  for (const auto& [utf8, wide] : cases) EXPECT_EQ(Utf8ToBstr(utf8), wide);
}

TEST(ErrorInfoTest, PerThreadAndTakenByTheRead) {
  SetErrorInfo(TErrorInfo{IID_IDispatch, u"src", u"text"});
  // The other thread is joined before this one reads, so its empty result cannot come from the
  // read below having taken the information.
  std::thread other([] { EXPECT_FALSE(GetErrorInfo()); });
  other.join();
  const std::optional<TErrorInfo> info = GetErrorInfo();
  ASSERT_TRUE(info);
  EXPECT_EQ(info->Description, u"text");
  EXPECT_FALSE(GetErrorInfo());
}

class ClassLookupTest : public ::testing::Test {
 protected:
  void SetUp() override { UseInMemoryRegistry(); }
  void TearDown() override { UseDefaultRegistryFiles(); }

  static void WriteDefault(HKEY Root, const std::string& Key, const std::string& Value) {
    TRegistry registry;
    registry.SetRootKey(Root);
    // A failed fatal assertion leaves only this helper; the test that called it goes on.
    ASSERT_TRUE(registry.OpenKey("\\SOFTWARE\\Classes\\" + Key, true));
    registry.WriteString("", Value);
  }
  static constexpr const char* kClsid = "{3AEA78CD-28AF-4180-ACC9-4D8ADB79CAD0}";
};

TEST_F(ClassLookupTest, UserRootBeforeMachineRoot) {
  WriteDefault(HKEY_LOCAL_MACHINE, "Some.Class\\Clsid", kClsid);
  EXPECT_EQ(CLSIDFromProgID("Some.Class"), StringToGUID(kClsid));
  WriteDefault(HKEY_CURRENT_USER, "Some.Class\\Clsid", "{00000000-0000-0000-0000-000000000001}");
  // The lower-case spelling finds the key written as "Some.Class", and the user root's value now
  // hides the machine root's.
  EXPECT_EQ(GUIDToString(*CLSIDFromProgID("some.class")),
            "{00000000-0000-0000-0000-000000000001}");
  // The user root has no CLSID entry here, so this look-up has to reach the machine root.
  WriteDefault(HKEY_LOCAL_MACHINE, std::string("CLSID\\") + kClsid + "\\InprocServer32", "/m.so");
  EXPECT_EQ(InprocServerOf(*StringToGUID(kClsid)), "/m.so");
}

TEST_F(ClassLookupTest, CreationFailures) {
  // Two failures are told apart: without a usable CLSID or a server entry the class counts as not
  // registered, while an entry whose library cannot be used gives CO_E_DLLNOTFOUND.
  struct Case {
    const char* Name;
    const char* ProgIDClsid;  // nullptr: not written
    const char* Server;       // nullptr: not written
    HRESULT Expected;
  };
  const Case cases[] = {
      {"unknown ProgID", nullptr, nullptr, REGDB_E_CLASSNOTREG},
      {"malformed CLSID", "{nonsense}", nullptr, REGDB_E_CLASSNOTREG},
      {"class without server", kClsid, nullptr, REGDB_E_CLASSNOTREG},
      {"relative server path", kClsid, "MivaxComm.so", CO_E_DLLNOTFOUND},
      {"missing server file", kClsid, "/nonexistent/MivaxComm.so", CO_E_DLLNOTFOUND},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    UseInMemoryRegistry();
    if (c.ProgIDClsid) WriteDefault(HKEY_CURRENT_USER, "Test.Class\\Clsid", c.ProgIDClsid);
    if (c.Server)
      WriteDefault(HKEY_CURRENT_USER, std::string("CLSID\\") + kClsid + "\\InprocServer32",
                   c.Server);
    TComObject object;
    EXPECT_EQ(CreateComObject("Test.Class", object), c.Expected);
    EXPECT_FALSE(object.Dispatch);
  }
}

}  // namespace
}  // namespace zendra::com
