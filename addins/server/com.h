// The component layer of the add-ins: GUIDs, result codes, the two base
// interfaces, variants, the thread's error information and the class factory.
//
// The shapes follow the component model the hosts speak: every interface
// derives from IUnknown, QueryInterface hands out an interface by its IID
// with one reference added, and an object frees itself at its last Release.
// A late-bound caller reaches members through IDispatch: a name gives a
// DISPID (GetIDsOfNames), and Invoke calls the member with arguments in
// their declared order (first argument first).
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace zendra::com {

using HRESULT = std::int32_t;
using TDispId = std::int32_t;

// Result codes, with the hosts' numeric values.
inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_UNEXPECTED = static_cast<HRESULT>(0x8000FFFF);
inline constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002);
inline constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003);
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005);
inline constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057);
inline constexpr HRESULT DISP_E_UNKNOWNNAME = static_cast<HRESULT>(0x80020006);
inline constexpr HRESULT DISP_E_MEMBERNOTFOUND = static_cast<HRESULT>(0x80020003);
inline constexpr HRESULT DISP_E_TYPEMISMATCH = static_cast<HRESULT>(0x80020005);
inline constexpr HRESULT DISP_E_BADPARAMCOUNT = static_cast<HRESULT>(0x8002000E);
inline constexpr HRESULT CLASS_E_NOAGGREGATION = static_cast<HRESULT>(0x80040110);
inline constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = static_cast<HRESULT>(0x80040111);
inline constexpr HRESULT REGDB_E_CLASSNOTREG = static_cast<HRESULT>(0x80040154);
inline constexpr HRESULT CO_E_DLLNOTFOUND = static_cast<HRESULT>(0x800401F8);
inline constexpr HRESULT CO_E_ERRORINDLL = static_cast<HRESULT>(0x800401F9);
inline constexpr HRESULT SELFREG_E_CLASS = static_cast<HRESULT>(0x80040201);
inline constexpr HRESULT RPC_E_WRONG_THREAD = static_cast<HRESULT>(0x8001010E);

inline constexpr bool Succeeded(HRESULT Result) { return Result >= 0; }

struct TGUID {
  std::uint32_t Data1 = 0;
  std::uint16_t Data2 = 0;
  std::uint16_t Data3 = 0;
  std::array<std::uint8_t, 8> Data4{};

  friend bool operator==(const TGUID&, const TGUID&) = default;
};
using TIID = TGUID;
using TCLSID = TGUID;

// "{0A5990FA-E881-4662-8CEB-174F29A1824F}", upper-case hex digits.
std::string GUIDToString(const TGUID& Guid);
// The registry form above, braces required, either case of digits.
std::optional<TGUID> StringToGUID(std::string_view Text);
// A GUID constant from its registry form; a malformed text does not compile.
consteval TGUID MakeGUID(std::string_view Text) {
  auto hex = [](char c) -> std::uint32_t {
    if (c >= '0' && c <= '9') return static_cast<std::uint32_t>(c - '0');
    if (c >= 'A' && c <= 'F') return static_cast<std::uint32_t>(c - 'A' + 10);
    if (c >= 'a' && c <= 'f') return static_cast<std::uint32_t>(c - 'a' + 10);
    throw "not a hex digit";
  };
  if (Text.size() != 38 || Text[0] != '{' || Text[37] != '}' || Text[9] != '-' ||
      Text[14] != '-' || Text[19] != '-' || Text[24] != '-')
    throw "not a GUID";
  auto field = [&](int from, int digits) {
    std::uint32_t value = 0;
    for (int i = 0; i < digits; ++i) value = value * 16 + hex(Text[from + i]);
    return value;
  };
  TGUID guid;
  guid.Data1 = field(1, 8);
  guid.Data2 = static_cast<std::uint16_t>(field(10, 4));
  guid.Data3 = static_cast<std::uint16_t>(field(15, 4));
  guid.Data4[0] = static_cast<std::uint8_t>(field(20, 2));
  guid.Data4[1] = static_cast<std::uint8_t>(field(22, 2));
  for (int i = 0; i < 6; ++i) guid.Data4[2 + i] = static_cast<std::uint8_t>(field(25 + 2 * i, 2));
  return guid;
}

inline constexpr TIID IID_IUnknown = MakeGUID("{00000000-0000-0000-C000-000000000046}");
inline constexpr TIID IID_IDispatch = MakeGUID("{00020400-0000-0000-C000-000000000046}");
inline constexpr TIID IID_IClassFactory = MakeGUID("{00000001-0000-0000-C000-000000000046}");

class IUnknown {
 public:
  virtual HRESULT QueryInterface(const TIID& Iid, void** Object) = 0;
  virtual std::uint32_t AddRef() = 0;
  virtual std::uint32_t Release() = 0;

 protected:
  ~IUnknown() = default;
};

// An owning interface reference: AddRef on copy, Release when it goes.
template <typename T>
class TComPtr {
 public:
  TComPtr() = default;
  TComPtr(std::nullptr_t) {}
  // Adds a reference to Object.
  explicit TComPtr(T* Object) : p_(Object) {
    if (p_) p_->AddRef();
  }
  TComPtr(const TComPtr& Other) : TComPtr(Other.p_) {}
  TComPtr(TComPtr&& Other) noexcept : p_(std::exchange(Other.p_, nullptr)) {}
  TComPtr& operator=(TComPtr Other) noexcept {
    std::swap(p_, Other.p_);
    return *this;
  }
  ~TComPtr() { Reset(); }

  // Takes over a reference the caller already holds.
  static TComPtr Attach(T* Object) {
    TComPtr ptr;
    ptr.p_ = Object;
    return ptr;
  }
  void Reset() {
    if (p_) std::exchange(p_, nullptr)->Release();
  }
  T* Get() const { return p_; }
  T* operator->() const { return p_; }
  T& operator*() const { return *p_; }
  explicit operator bool() const { return p_ != nullptr; }

  // The object's interface Iid as U; empty when it has none.
  template <typename U>
  TComPtr<U> Query(const TIID& Iid) const {
    void* out = nullptr;
    if (!p_ || !Succeeded(p_->QueryInterface(Iid, &out))) return {};
    return TComPtr<U>::Attach(static_cast<U*>(out));
  }

 private:
  T* p_ = nullptr;
};

class IDispatch;

// The variant types the add-ins pass: VT_EMPTY, VT_I2, VT_I4, VT_BOOL,
// VT_BSTR and VT_DISPATCH.
enum class TVarType : std::uint16_t { Empty = 0, I2 = 2, I4 = 3, Bstr = 8, Dispatch = 9, Bool = 11 };

class TVariant {
 public:
  using TValue = std::variant<std::monostate, std::int16_t, std::int32_t, std::u16string,
                              TComPtr<IDispatch>, bool>;
  TVariant() = default;
  TVariant(std::int32_t Value) : value_(Value) {}
  TVariant(std::int16_t Value) : value_(Value) {}
  TVariant(bool Value) : value_(Value) {}
  TVariant(std::u16string Value) : value_(std::move(Value)) {}
  TVariant(const char16_t* Value) : value_(std::u16string(Value)) {}
  TVariant(TComPtr<IDispatch> Value) : value_(std::move(Value)) {}

  TVarType Type() const;
  const TValue& Value() const { return value_; }

  // The value converted as the hosts' automation converts arguments: numbers
  // between the integer types (none when out of range), a number's decimal
  // text, a decimal text's number, empty as 0 / "" / nullptr. None when no
  // conversion applies.
  std::optional<std::int32_t> AsI4() const;
  std::optional<std::int16_t> AsI2() const;
  std::optional<std::u16string> AsBstr() const;
  std::optional<TComPtr<IDispatch>> AsDispatch() const;

 private:
  TValue value_;
};

// Invoke's kinds of call (DISPATCH_METHOD, ..._PROPERTYGET, ..._PROPERTYPUT).
inline constexpr std::uint16_t DISPATCH_METHOD = 1;
inline constexpr std::uint16_t DISPATCH_PROPERTYGET = 2;
inline constexpr std::uint16_t DISPATCH_PROPERTYPUT = 4;

class IDispatch : public IUnknown {
 public:
  // DISP_E_UNKNOWNNAME for a name no member has; names compare without
  // regard to letter case.
  virtual HRESULT GetIDsOfNames(std::u16string_view Name, TDispId* DispId) = 0;
  // Args in declared order; Result may be nullptr when none is wanted.
  virtual HRESULT Invoke(TDispId DispId, std::uint16_t Flags, std::span<const TVariant> Args,
                         TVariant* Result) = 0;

 protected:
  ~IDispatch() = default;
};

// The error information of the calling thread, set by a member that fails
// and read by its caller (SetErrorInfo / GetErrorInfo).
struct TErrorInfo {
  TIID Iid;
  std::u16string Source;
  std::u16string Description;
};
void SetErrorInfo(std::optional<TErrorInfo> Info);
// Takes the thread's information away: a second read gives none.
std::optional<TErrorInfo> GetErrorInfo();

class IClassFactory : public IUnknown {
 public:
  // Outer must be nullptr (no aggregation).
  virtual HRESULT CreateInstance(IUnknown* Outer, const TIID& Iid, void** Object) = 0;
  virtual HRESULT LockServer(bool Lock) = 0;

 protected:
  ~IClassFactory() = default;
};

// An exception carrying a component-model error code: the member that lets
// it out returns that code (the negative ones) in place of E_UNEXPECTED.
class EOleSysError : public std::exception {
 public:
  EOleSysError(HRESULT Code, std::string Message) : code_(Code), message_(std::move(Message)) {}
  HRESULT ErrorCode() const { return code_; }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  HRESULT code_;
  std::string message_;
};

// The reference count of an object, with the module's count of live objects
// and locks, which DllCanUnloadNow reads.
class TRefCount {
 public:
  std::uint32_t AddRef() { return ++count_; }
  // The count after the release; the object frees itself at 0.
  std::uint32_t Release() { return --count_; }

 private:
  std::atomic<std::uint32_t> count_{1};
};

// UTF-8 (messages, command lines) as the wide text of BSTR arguments; a
// malformed sequence becomes U+FFFD.
std::u16string Utf8ToBstr(std::string_view Text);

// Objects and server locks alive in this module.
std::atomic<int>& ModuleObjectCount();

}  // namespace zendra::com
