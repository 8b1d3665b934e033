// TComImpl: the reference counting and QueryInterface of a host object made
// here (the in-memory hosts, the real hosts of the caller). An object starts
// with one reference, its creator's, and frees itself at its last Release.
// QueryInterface answers IUnknown and IDispatch (when the object is one) and
// whatever FindInterface gives for an IID.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

#include "addins/server/com.h"

namespace zendra::hosts {

template <typename First, typename... Rest>
class TComImpl : public First, public Rest... {
 public:
  com::HRESULT QueryInterface(const com::TIID& Iid, void** Object) override {
    if (Object == nullptr) return com::E_POINTER;
    void* found = FindInterface(Iid);
    if (found == nullptr && Iid == com::IID_IUnknown) found = static_cast<First*>(this);
    if constexpr (std::is_base_of_v<com::IDispatch, First>) {
      if (found == nullptr && Iid == com::IID_IDispatch) found = static_cast<First*>(this);
    }
    *Object = found;
    if (found == nullptr) return com::E_NOINTERFACE;
    AddRef();
    return com::S_OK;
  }
  std::uint32_t AddRef() override { return Refs_.AddRef(); }
  std::uint32_t Release() override {
    const std::uint32_t count = Refs_.Release();
    if (count == 0) delete this;
    return count;
  }

 protected:
  TComImpl() = default;
  virtual ~TComImpl() = default;
  // The object's interface of Iid; nullptr when it has none.
  virtual void* FindInterface(const com::TIID&) { return nullptr; }

 private:
  com::TRefCount Refs_;
};

// An object reached by late binding only through the members it implements:
// every name is unknown and every DISPID missing unless overridden.
template <typename... Interfaces>
class TDispatchImpl : public TComImpl<com::IDispatch, Interfaces...> {
 public:
  com::HRESULT GetIDsOfNames(std::u16string_view, com::TDispId*) override {
    return com::DISP_E_UNKNOWNNAME;
  }
  com::HRESULT Invoke(com::TDispId, std::uint16_t, std::span<const com::TVariant>,
                      com::TVariant*) override {
    return com::DISP_E_MEMBERNOTFOUND;
  }
};

// A new object of class T as its interface I, holding the creator's reference.
template <typename I, typename T, typename... Args>
com::TComPtr<I> MakeObject(Args&&... args) {
  return com::TComPtr<I>::Attach(static_cast<I*>(new T(std::forward<Args>(args)...)));
}

// Raises the host's failure as its automation wrapper does: EOleSysError with
// the code, naming the member.
inline void OleCheck(com::HRESULT Result, std::string_view Member) {
  if (!com::Succeeded(Result)) throw com::EOleSysError(Result, std::string(Member) + " failed");
}

}  // namespace zendra::hosts

namespace zendra::hosts {

// Late-bound property reads and writes by dispatch identifier; a failure
// raises as OleCheck does, naming Member.
inline com::TVariant LateGet(const com::TComPtr<com::IDispatch>& Object, com::TDispId DispId,
                             std::span<const com::TVariant> Args, std::string_view Member) {
  if (!Object) throw com::EOleSysError(com::E_POINTER, std::string(Member) + ": no object");
  com::TVariant result;
  OleCheck(Object->Invoke(DispId, com::DISPATCH_PROPERTYGET, Args, &result), Member);
  return result;
}

inline com::TComPtr<com::IDispatch> LateGetObject(const com::TComPtr<com::IDispatch>& Object,
                                                  com::TDispId DispId,
                                                  std::span<const com::TVariant> Args,
                                                  std::string_view Member) {
  auto value = LateGet(Object, DispId, Args, Member).AsDispatch();
  if (!value || !*value)
    throw com::EOleSysError(com::DISP_E_TYPEMISMATCH, std::string(Member) + ": not an object");
  return *value;
}

inline std::int32_t LateGetInt(const com::TComPtr<com::IDispatch>& Object, com::TDispId DispId,
                               std::string_view Member) {
  const auto value = LateGet(Object, DispId, {}, Member).AsI4();
  if (!value)
    throw com::EOleSysError(com::DISP_E_TYPEMISMATCH, std::string(Member) + ": not a number");
  return *value;
}

inline void LatePut(const com::TComPtr<com::IDispatch>& Object, com::TDispId DispId,
                    const com::TVariant& Value, std::string_view Member) {
  if (!Object) throw com::EOleSysError(com::E_POINTER, std::string(Member) + ": no object");
  OleCheck(Object->Invoke(DispId, com::DISPATCH_PROPERTYPUT, std::span(&Value, 1), nullptr),
           Member);
}

}  // namespace zendra::hosts
