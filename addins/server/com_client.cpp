/*
 * Creates objects from in-process server libraries. CreateComObject turns a ProgID into a class
 * and then a library path through the registry, and CreateComObjectFrom loads that library, gets
 * its class factory and asks it for one object. The result pairs the object with a shared
 * reference to its module, because the object's code lives in the library and must stay loaded
 * until the object is released.
 */
#include "addins/server/com_client.h"

#include <dlfcn.h>

#include "foundation/message_hook.h"
#include "foundation/registry.h"

namespace zendra::com {

std::shared_ptr<TServerModule> TServerModule::Load(const std::string& Path, HRESULT& Error) {
  // Set ahead of the checks, so both early returns below report it.
  Error = CO_E_DLLNOTFOUND;
  if (Path.empty() || Path.front() != '/') return nullptr;
  void* handle = dlopen(Path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    LogLine(std::string("Cannot load ") + Path + ": " + dlerror());
    return nullptr;
  }
  // The module owns the handle from here on, so the return for a missing entry also goes through
  // the destructor.
  std::shared_ptr<TServerModule> module(new TServerModule(handle));
  module->getClassObject_ =
      reinterpret_cast<TDllGetClassObject>(dlsym(handle, "DllGetClassObject"));
  module->canUnloadNow_ = reinterpret_cast<TDllCanUnloadNow>(dlsym(handle, "DllCanUnloadNow"));
  module->registerServer_ =
      reinterpret_cast<TDllRegisterServer>(dlsym(handle, "DllRegisterServer"));
  module->unregisterServer_ =
      reinterpret_cast<TDllUnregisterServer>(dlsym(handle, "DllUnregisterServer"));
  if (!module->getClassObject_ || !module->canUnloadNow_ || !module->registerServer_ ||
      !module->unregisterServer_) {
    Error = CO_E_ERRORINDLL;
    return nullptr;
  }
  Error = S_OK;
  return module;
}

TServerModule::~TServerModule() {
  // A module with live objects stays loaded: its code is still in use.
  if (CanUnloadNow() == S_OK) dlclose(handle_);
}

HRESULT TServerModule::GetClassObject(const TCLSID& Clsid, const TIID& Iid, void** Object) const {
  return getClassObject_ ? getClassObject_(&Clsid, &Iid, Object) : CO_E_ERRORINDLL;
}
// S_FALSE for a missing entry makes the destructor leave the library loaded.
HRESULT TServerModule::CanUnloadNow() const { return canUnloadNow_ ? canUnloadNow_() : S_FALSE; }
HRESULT TServerModule::RegisterServer() const {
  return registerServer_ ? registerServer_() : CO_E_ERRORINDLL;
}
HRESULT TServerModule::UnregisterServer() const {
  return unregisterServer_ ? unregisterServer_() : CO_E_ERRORINDLL;
}

// Dispatch goes first: assigning it releases the object held so far, which runs code of the old
// library. Memberwise assignment would follow the declaration order and could drop Module, and
// with it that code, too early.
TComObject& TComObject::operator=(TComObject&& Other) noexcept {
  Dispatch = std::move(Other.Dispatch);
  Module = std::move(Other.Module);
  return *this;
}

namespace {

// The default value of a key of "SOFTWARE\Classes", user root first.
std::string ReadClassesDefault(const std::string& Key) {
  // A missing key, an empty value or an exception under the user root moves on to the machine
  // root; the catch sits inside the loop for that reason.
  for (HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
    try {
      TRegistry registry(KEY_READ);
      registry.SetRootKey(root);
      if (registry.OpenKeyReadOnly("\\SOFTWARE\\Classes\\" + Key) && registry.ValueExists("")) {
        std::string value = registry.ReadString("");
        if (!value.empty()) return value;
      }
    } catch (const std::exception& error) {
      LogLine(std::string("Registry: ") + error.what());
    }
  }
  return {};
}

}  // namespace

std::string InprocServerOf(const TCLSID& Clsid) {
  return ReadClassesDefault("CLSID\\" + GUIDToString(Clsid) + "\\InprocServer32");
}

std::optional<TCLSID> CLSIDFromProgID(std::string_view ProgID) {
  // A ProgID is a single key name; a backslash would make the lookup reach a deeper key.
  if (ProgID.empty() || ProgID.find('\\') != std::string_view::npos) return std::nullopt;
  // An unregistered ProgID reads as empty text, which StringToGUID turns into none.
  return StringToGUID(ReadClassesDefault(std::string(ProgID) + "\\Clsid"));
}

HRESULT CreateComObject(std::string_view ProgID, TComObject& Object) {
  Object = TComObject();
  const std::optional<TCLSID> clsid = CLSIDFromProgID(ProgID);
  if (!clsid) return REGDB_E_CLASSNOTREG;
  const std::string path = InprocServerOf(*clsid);
  if (path.empty()) return REGDB_E_CLASSNOTREG;
  return CreateComObjectFrom(path, *clsid, Object);
}

HRESULT CreateComObjectFrom(const std::string& Path, const TCLSID& Clsid, TComObject& Object) {
  // Any object the caller passed in is let go first, so every failure below leaves Object empty.
  Object = TComObject();
  HRESULT result = S_OK;
  // Declared before classFactory and so destroyed after it: the library is still loaded when the
  // factory is released, on any return.
  std::shared_ptr<TServerModule> module = TServerModule::Load(Path, result);
  if (!module) return result;
  void* factory = nullptr;
  result = module->GetClassObject(Clsid, IID_IClassFactory, &factory);
  if (!Succeeded(result)) return result;
  auto classFactory = TComPtr<IClassFactory>::Attach(static_cast<IClassFactory*>(factory));
  void* object = nullptr;
  // IDispatch is requested directly, so a class without it fails here with the factory's code.
  result = classFactory->CreateInstance(nullptr, IID_IDispatch, &object);
  classFactory.Reset();
  if (!Succeeded(result)) return result;
  Object.Module = std::move(module);
  // Attach takes over the reference CreateInstance added; the constructor from a pointer would add
  // a second one that nobody releases.
  Object.Dispatch = TComPtr<IDispatch>::Attach(static_cast<IDispatch*>(object));
  return S_OK;
}

}  // namespace zendra::com
