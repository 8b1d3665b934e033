/*
 * Hands out class objects for a library with one creatable class, and finds the path a loaded
 * library came from. GetClassObjectOf checks a request, has MakeFactory build a factory and asks
 * it for the wanted interface; each CreateInstance on that factory then runs its stored maker.
 * Factories and locks both add to ModuleObjectCount, so a library that reads the count before
 * unloading sees them.
 */
#include "addins/server/automation.h"

#include <dlfcn.h>
#include <limits.h>
#include <stdlib.h>

#include <new>
#include <utility>

namespace zendra::com {

namespace {

class TClassFactory final : public IClassFactory {
 public:
  explicit TClassFactory(TObjectMaker Make) : make_(std::move(Make)) { ++ModuleObjectCount(); }

  HRESULT QueryInterface(const TIID& Iid, void** Object) override {
    if (Object == nullptr) return E_POINTER;
    if (Iid == IID_IUnknown || Iid == IID_IClassFactory) {
      AddRef();
      *Object = static_cast<IClassFactory*>(this);
      return S_OK;
    }
    *Object = nullptr;
    return E_NOINTERFACE;
  }
  std::uint32_t AddRef() override { return refs_.AddRef(); }
  std::uint32_t Release() override {
    const std::uint32_t count = refs_.Release();
    if (count == 0) delete this;
    return count;
  }
  HRESULT CreateInstance(IUnknown* Outer, const TIID& Iid, void** Object) override {
    if (Object == nullptr) return E_POINTER;
    *Object = nullptr;
    if (Outer != nullptr) return CLASS_E_NOAGGREGATION;
    try {
      // The maker's reference is dropped whatever QueryInterface answers. On success the count
      // goes 1, 2, 1 and the caller holds the last reference; on refusal it goes 1, 0 and the
      // object frees itself.
      IUnknown* object = make_();
      const HRESULT result = object->QueryInterface(Iid, Object);
      object->Release();
      return result;
    } catch (const std::bad_alloc&) {
      return static_cast<HRESULT>(0x8007000E);  // E_OUTOFMEMORY
    } catch (...) {
      return E_UNEXPECTED;
    }
  }
  // A lock is counted in the module and not in this factory, so it outlives the factory and can be
  // undone through another one.
  HRESULT LockServer(bool Lock) override {
    if (Lock) {
      ++ModuleObjectCount();
    } else {
      --ModuleObjectCount();
    }
    return S_OK;
  }

 private:
  // Private, so a factory ends through Release alone.
  ~TClassFactory() { --ModuleObjectCount(); }
  TObjectMaker make_;
  TRefCount refs_;
};

}  // namespace

IClassFactory* NewClassFactory(TObjectMaker Make) { return new TClassFactory(std::move(Make)); }

HRESULT GetClassObjectOf(const TCLSID& Class, const std::function<IClassFactory*()>& MakeFactory,
                         const TCLSID* Clsid, const TIID* Iid, void** Object) {
  if (Clsid == nullptr || Iid == nullptr || Object == nullptr) return E_POINTER;
  *Object = nullptr;
  if (!(*Clsid == Class)) return CLASS_E_CLASSNOTAVAILABLE;
  try {
    // The same hand-over as in CreateInstance: a factory refused for Iid is freed by this Release.
    IClassFactory* factory = MakeFactory();
    const HRESULT result = factory->QueryInterface(*Iid, Object);
    factory->Release();
    return result;
  } catch (...) {
    return E_UNEXPECTED;
  }
}

std::string LibraryPathOf(const void* Address) {
  Dl_info info{};
  if (dladdr(Address, &info) == 0 || info.dli_fname == nullptr) return {};
  char resolved[PATH_MAX];
  // realpath makes the name absolute and resolves links; if it fails, the loader's own name is
  // returned unchanged.
  return realpath(info.dli_fname, resolved) != nullptr ? std::string(resolved)
                                                       : std::string(info.dli_fname);
}

}  // namespace zendra::com
