// The caller's side: an object made by its ProgID, as a host's script makes
// it. The ProgID's "Clsid" and the class's "InprocServer32" are read from
// "SOFTWARE\Classes" under the current user first, then the local machine;
// the server library is loaded by that absolute path (a relative path is
// refused) and asked for its class factory.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "addins/server/com.h"

namespace zendra::com {

// The exported entries of an in-process server library.
using TDllGetClassObject = HRESULT (*)(const TCLSID* Clsid, const TIID* Iid, void** Object);
using TDllCanUnloadNow = HRESULT (*)();
using TDllRegisterServer = HRESULT (*)();
using TDllUnregisterServer = HRESULT (*)();

// A loaded server library; unloaded with the last reference when it lets
// itself be (DllCanUnloadNow gives S_OK).
class TServerModule {
 public:
  // Nullptr, with Error set, when the file cannot be loaded or lacks the
  // entries.
  static std::shared_ptr<TServerModule> Load(const std::string& Path, HRESULT& Error);
  ~TServerModule();
  TServerModule(const TServerModule&) = delete;
  TServerModule& operator=(const TServerModule&) = delete;

  HRESULT GetClassObject(const TCLSID& Clsid, const TIID& Iid, void** Object) const;
  HRESULT CanUnloadNow() const;
  HRESULT RegisterServer() const;
  HRESULT UnregisterServer() const;

 private:
  explicit TServerModule(void* Handle) : handle_(Handle) {}
  void* handle_;
  TDllGetClassObject getClassObject_ = nullptr;
  TDllCanUnloadNow canUnloadNow_ = nullptr;
  TDllRegisterServer registerServer_ = nullptr;
  TDllUnregisterServer unregisterServer_ = nullptr;
};

// An object of a server library with the module it came from; the object
// is released before the module.
struct TComObject {
  std::shared_ptr<TServerModule> Module;
  TComPtr<IDispatch> Dispatch;

  TComObject() = default;
  TComObject(TComObject&&) = default;
  TComObject& operator=(TComObject&& Other) noexcept;
  ~TComObject() { Dispatch.Reset(); }
};

// The server of a class: the "InprocServer32" path; empty when the class is
// not registered.
std::string InprocServerOf(const TCLSID& Clsid);
// The class of a ProgID; none when it is not registered.
std::optional<TCLSID> CLSIDFromProgID(std::string_view ProgID);

// Makes an object of the class from the server library at Path (absolute)
// and asks it for IDispatch, with no registration; CO_E_DLLNOTFOUND when the
// library cannot be loaded, or the factory's error.
HRESULT CreateComObjectFrom(const std::string& Path, const TCLSID& Clsid, TComObject& Object);

// Makes an object of the ProgID's class and asks it for IDispatch.
// REGDB_E_CLASSNOTREG for an unknown ProgID or class, CO_E_DLLNOTFOUND for a
// library that cannot be loaded, or the factory's error.
HRESULT CreateComObject(std::string_view ProgID, TComObject& Object);

}  // namespace zendra::com
