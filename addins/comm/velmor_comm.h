// TVelmorComm: the automation object "MivaxComm.VelmorCommEn" (interface
// IVelmorCommEn). Every member is a thin entry into the library's
// translation controller; the object keeps only the browser-text
// conversation: the text handed in, the text handed out and a progress count.
//
// Late binding walks kVelmorCommMembers (name, DISPID, kind, parameters), the
// one description of the interface; early binding calls the methods.
//
// Every member runs on the thread that made the object (else
// RPC_E_WRONG_THREAD) and returns S_OK when it ends normally. An exception
// that leaves it becomes its result: E_UNEXPECTED, or the negative code of an
// EOleSysError, with the thread's error information set to the interface's
// IID, the ProgID as source and the exception's message.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <thread>

#include "addins/server/com.h"

namespace zendra {

class TVelmorCommControl;

inline constexpr com::TGUID LIBID_MivaxComm =
    com::MakeGUID("{CC1E9969-9877-4C33-A2A8-1CC612CC84C3}");
inline constexpr com::TIID IID_IVelmorCommEn =
    com::MakeGUID("{0A5990FA-E881-4662-8CEB-174F29A1824F}");
inline constexpr com::TCLSID CLASS_VelmorCommEn =
    com::MakeGUID("{3AEA78CD-28AF-4180-ACC9-4D8ADB79CAD0}");
inline constexpr std::string_view kVelmorCommProgID = "MivaxComm.VelmorCommEn";
inline constexpr std::string_view kVelmorCommDescription = "VelmorCommEn Object";
inline constexpr std::string_view kMivaxCommLibraryHelp = "Zendra COM Library";
inline constexpr int kMivaxCommVersionMajor = 1;
inline constexpr int kMivaxCommVersionMinor = 0;

class TVelmorComm final : public com::IDispatch {
 public:
  // One reference, held by the caller; Control outlives the object.
  explicit TVelmorComm(TVelmorCommControl& Control);

  com::HRESULT QueryInterface(const com::TIID& Iid, void** Object) override;
  std::uint32_t AddRef() override;
  std::uint32_t Release() override;
  com::HRESULT GetIDsOfNames(std::u16string_view Name, com::TDispId* DispId) override;
  com::HRESULT Invoke(com::TDispId DispId, std::uint16_t Flags,
                      std::span<const com::TVariant> Args, com::TVariant* Result) override;

  // --- IVelmorCommEn, in the order of its function table ---
  com::HRESULT TranslateWordAll(const com::TComPtr<com::IDispatch>& WordDoc);
  com::HRESULT TranslateWordSel(const com::TComPtr<com::IDispatch>& WordDoc);
  com::HRESULT Get_Direction(std::int32_t* Value);
  com::HRESULT Set_Direction(std::int32_t Value);
  com::HRESULT SetOptionsWord();
  com::HRESULT StopTranslation();
  com::HRESULT SetOptionsIE(const com::TComPtr<com::IDispatch>& IEDoc);
  com::HRESULT TranslateIE(const com::TComPtr<com::IDispatch>& IEDoc, std::int32_t IEDirection);
  com::HRESULT TestCom();
  com::HRESULT SetOptionsExcel();
  com::HRESULT TranslateExcelAll(const com::TComPtr<com::IDispatch>& ExcelDoc);
  com::HRESULT TranslateExcelSel(const com::TComPtr<com::IDispatch>& ExcelDoc);
  com::HRESULT Get_MozillaTextInput(std::u16string* Value);
  com::HRESULT Set_MozillaTextInput(const std::u16string& Value);
  com::HRESULT Get_MozillaTextOutput(std::u16string* Value);
  com::HRESULT Set_MozillaTextOutput(const std::u16string& Value);
  com::HRESULT MozillaInit();
  com::HRESULT MozillaFinish();
  com::HRESULT Get_MozillaAbort(std::int32_t* Value);
  com::HRESULT Set_MozillaAbort(std::int32_t Value);
  com::HRESULT MozillaTest(std::int32_t Level, const std::u16string& Name, std::int16_t NType,
                           const std::u16string& Text);
  com::HRESULT MozillaSetProgressMax(const std::u16string& Progress);
  com::HRESULT MozillaStepProgress();
  com::HRESULT TranslatePPAll(const com::TComPtr<com::IDispatch>& PPApp);
  com::HRESULT TranslatePPSel(const com::TComPtr<com::IDispatch>& PPApp);
  com::HRESULT SetOptionsPP();

  // --- State of the browser-text conversation ---
  std::u16string InputText;
  std::u16string OutputText;
  std::int32_t ProgressMax = 0;
  std::int32_t ProgressCount = 0;
  bool BrowserWindowFound = false;

 private:
  ~TVelmorComm();
  // Runs Body as a member: thread check, exception to result.
  template <typename F>
  com::HRESULT Safe(F&& Body);

  TVelmorCommControl& Control_;
  const std::thread::id Thread_;
  com::TRefCount Refs_;
};

enum class TMemberKind : std::uint8_t { Method, PropertyGet, PropertyPut };

struct TMemberParam {
  std::u16string_view Name;  // empty for a putter's value
  com::TVarType Type;
};

struct TMemberRow {
  std::u16string_view Name;
  com::TDispId DispId;
  TMemberKind Kind;
  std::span<const TMemberParam> Params;
  // The arguments have the parameters' types already.
  com::HRESULT (*Call)(TVelmorComm& Object, std::span<const com::TVariant> Args,
                       com::TVariant* Result);
};

// The 26 members in the order of the interface's function table.
extern const std::array<TMemberRow, 26> kVelmorCommMembers;

// The class factory of TVelmorComm: every CreateInstance makes a new object
// over VelmorCommControl().
com::IClassFactory* NewVelmorCommFactory();

}  // namespace zendra
