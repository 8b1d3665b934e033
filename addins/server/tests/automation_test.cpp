// The class-object entry and the class factory shared by the add-in
// libraries: the checks of the entry, the factory's answers, and the
// module's count of live objects, which decides whether a library unloads.
#include "addins/server/automation.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace zendra::com {
namespace {

constexpr TCLSID kClass = MakeGUID("{AE84D308-9984-45E7-B234-1E0A58DB45C4}");
constexpr TCLSID kOther = MakeGUID("{3AEA78CD-28AF-4180-ACC9-4D8ADB79CAD0}");

// The smallest object the factory can make: it answers to IUnknown alone and counts itself while
// alive, so a leaked reference shows up as a module count that is too high.
class TCounted final : public IUnknown {
 public:
  TCounted() { ++ModuleObjectCount(); }
  HRESULT QueryInterface(const TIID& Iid, void** Object) override {
    *Object = Iid == IID_IUnknown ? this : nullptr;
    if (*Object == nullptr) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  std::uint32_t AddRef() override { return refs_.AddRef(); }
  std::uint32_t Release() override {
    const std::uint32_t count = refs_.Release();
    if (count == 0) delete this;
    return count;
  }

 private:
  ~TCounted() { --ModuleObjectCount(); }
  TRefCount refs_;
};

// Passed as MakeFactory; each call gives a new factory, itself worth 1 in the module count.
IClassFactory* CountedFactory() {
  return NewClassFactory([]() -> IUnknown* { return new TCounted(); });
}

// Goes through the refusals of GetClassObjectOf and ends by checking that none of them left a
// factory behind.
TEST(ClassObjectTest, TheEntryChecksItsArgumentsAndTheClass) {
  // Starts non-null, pointing at itself, so the null found after the wrong class proves that the
  // entry cleared it.
  void* object = &object;
  const TIID iid = IID_IClassFactory;
  EXPECT_EQ(GetClassObjectOf(kClass, CountedFactory, nullptr, &iid, &object), E_POINTER);
  EXPECT_EQ(GetClassObjectOf(kClass, CountedFactory, &kClass, nullptr, &object), E_POINTER);
  EXPECT_EQ(GetClassObjectOf(kClass, CountedFactory, &kOther, &iid, &object),
            CLASS_E_CLASSNOTAVAILABLE);
  EXPECT_EQ(object, nullptr);
  const auto raising = []() -> IClassFactory* { throw std::runtime_error("no engine"); };
  EXPECT_EQ(GetClassObjectOf(kClass, raising, &kClass, &iid, &object), E_UNEXPECTED);
  const TIID dispatch = IID_IDispatch;
  // The one request here that really builds a factory; it has no IDispatch, so the entry's own
  // Release must free it for the count to be 0.
  EXPECT_EQ(GetClassObjectOf(kClass, CountedFactory, &kClass, &dispatch, &object), E_NOINTERFACE);
  EXPECT_EQ(ModuleObjectCount(), 0);
}

// Follows the module count through a full life. The count is shared by the whole process and
// compared with fixed numbers, so each test has to bring it back to 0.
TEST(ClassObjectTest, EveryCreationMakesANewObjectAndTheCountFollowsThem) {
  void* out = nullptr;
  const TIID iid = IID_IClassFactory;
  ASSERT_EQ(GetClassObjectOf(kClass, CountedFactory, &kClass, &iid, &out), S_OK);
  auto factory = TComPtr<IClassFactory>::Attach(static_cast<IClassFactory*>(out));
  EXPECT_EQ(ModuleObjectCount(), 1);

  void* first = nullptr;
  void* second = nullptr;
  ASSERT_EQ(factory->CreateInstance(nullptr, IID_IUnknown, &first), S_OK);
  ASSERT_EQ(factory->CreateInstance(nullptr, IID_IUnknown, &second), S_OK);
  EXPECT_NE(first, second);
  void* refused = &refused;
  // The factory serves as Outer merely because any non-null pointer is refused.
  EXPECT_EQ(factory->CreateInstance(factory.Get(), IID_IUnknown, &refused), CLASS_E_NOAGGREGATION);
  // An object is made and then refused for IDispatch; it must be freed at once, or the count below
  // would be 4.
  EXPECT_EQ(factory->CreateInstance(nullptr, IID_IDispatch, &refused), E_NOINTERFACE);
  EXPECT_EQ(refused, nullptr);
  EXPECT_EQ(ModuleObjectCount(), 3);  // the factory and two objects

  // The lock brings the count to 4; releasing the factory and both objects takes away 3.
  EXPECT_EQ(factory->LockServer(true), S_OK);
  factory.Reset();
  static_cast<IUnknown*>(first)->Release();
  static_cast<IUnknown*>(second)->Release();
  EXPECT_EQ(ModuleObjectCount(), 1);  // the lock
  ASSERT_EQ(GetClassObjectOf(kClass, CountedFactory, &kClass, &iid, &out), S_OK);
  // The lock is undone through a second factory, as the first is gone: the count goes from 2 to 1
  // here and to 0 at the Release.
  static_cast<IClassFactory*>(out)->LockServer(false);
  static_cast<IClassFactory*>(out)->Release();
  EXPECT_EQ(ModuleObjectCount(), 0);
}

}  // namespace
}  // namespace zendra::com
