// What every automation object of the add-in libraries shares: the safe-call
// handling that turns an exception leaving a member into its result, and a
// class factory that makes a new object at every request.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "addins/server/com.h"

namespace zendra::com {

// Runs Body as a member of interface Iid of the class named Source (its
// ProgID): S_OK when it ends normally; an exception that leaves it becomes
// E_UNEXPECTED, or the negative code of an EOleSysError, with the thread's
// error information set to Iid, Source and the exception's message.
template <typename F>
HRESULT SafeCall(const TIID& Iid, std::string_view Source, F&& Body) {
  auto fail = [&](std::string_view Message) {
    SetErrorInfo(
        TErrorInfo{Iid, std::u16string(Source.begin(), Source.end()), Utf8ToBstr(Message)});
  };
  try {
    Body();
    return S_OK;
  } catch (const EOleSysError& error) {
    fail(error.what());
    return error.ErrorCode() < 0 ? error.ErrorCode() : E_UNEXPECTED;
  } catch (const std::exception& error) {
    fail(error.what());
  } catch (...) {
    fail("");
  }
  return E_UNEXPECTED;
}

// A new object with one reference, its creator's.
using TObjectMaker = std::function<IUnknown*()>;

// A class factory (counted in ModuleObjectCount, as its locks are) whose
// CreateInstance asks a new object of Make for the interface; one reference,
// the caller's.
IClassFactory* NewClassFactory(TObjectMaker Make);

// DllGetClassObject of a library with one creatable class: MakeFactory's
// factory (made only for Class) asked for Iid; CLASS_E_CLASSNOTAVAILABLE for
// another class, E_UNEXPECTED when MakeFactory raises.
HRESULT GetClassObjectOf(const TCLSID& Class, const std::function<IClassFactory*()>& MakeFactory,
                         const TCLSID* Clsid, const TIID* Iid, void** Object);

// The absolute path of the loaded library (or program) whose code holds
// Address; empty when it cannot be told.
std::string LibraryPathOf(const void* Address);

}  // namespace zendra::com
