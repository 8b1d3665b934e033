// The library MivaxComm: the four entries of an in-process server and
// nothing else (every other symbol is hidden, so the engine's globals stay
// the library's own). Loading runs no start-up; the first entry call does
// it, so that a library loaded only to be registered stays cheap.
#include <dlfcn.h>

#include <mutex>

#include "addins/comm/document_workers.h"
#include "addins/comm/qt/comm_windows_qt.h"
#include "addins/comm/registration.h"
#include "addins/comm/velmor_comm.h"
#include "addins/comm/velmor_comm_control.h"
#include "addins/server/automation.h"
#include "analysis_en/utterance_en.h"
#include "analysis_pl/utterance_pl.h"
#include "foundation/product_identity.h"

#define MIVAX_EXPORT extern "C" __attribute__((visibility("default")))

namespace zendra {
namespace {

// The start-up of the library's modules, in link order: the engine, the
// product identity, the window layer, the controller with its document translators.
void StartLibrary() {
  static std::once_flag once;
  std::call_once(once, [] {
    // Both directions: Direction 2 translates Polish into English.
    RegisterEnglishAnalyser();
    RegisterPolishAnalyser();
    SetAppId(15, 3, 0, 1);
    // Windows where the host runs a widget application, else log lines.
    InstallQtCommWindows();
    InstallDocumentWorkers(VelmorCommControl());
  });
}

// The library's finalization, at the end of the process (the library is
// never unmapped): it frees the controller, whose windows the host's
// application freed when it ended; the controller's end reads none of the
// engine's globals, which may be gone by then.
__attribute__((destructor)) void FinishLibrary() { FreeVelmorCommControl(); }

}  // namespace
}  // namespace zendra

using namespace zendra;

MIVAX_EXPORT com::HRESULT DllGetClassObject(const com::TCLSID* Clsid, const com::TIID* Iid,
                                            void** Object) {
  return com::GetClassObjectOf(
      CLASS_VelmorCommEn,
      [] {
        StartLibrary();
        return NewVelmorCommFactory();
      },
      Clsid, Iid, Object);
}

MIVAX_EXPORT com::HRESULT DllCanUnloadNow() {
  return com::ModuleObjectCount() == 0 ? com::S_OK : com::S_FALSE;
}

MIVAX_EXPORT com::HRESULT DllRegisterServer() {
  const std::string path = com::LibraryPathOf(reinterpret_cast<const void*>(&StartLibrary));
  return !path.empty() && RegisterVelmorComm(path) ? com::S_OK : com::SELFREG_E_CLASS;
}

MIVAX_EXPORT com::HRESULT DllUnregisterServer() {
  return UnregisterVelmorComm() ? com::S_OK : com::SELFREG_E_CLASS;
}
