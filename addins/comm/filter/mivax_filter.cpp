// mivax-filter: a caller of the automation server as a host script is one.
// It makes "MivaxComm.VelmorCommEn" through the registry, then
//   --status   runs TestCom (the engine starts and reports its state);
//   otherwise  holds the browser-text conversation over standard input: every
//              line is handed in and what comes out is written to standard
//              output.
// Exit status 0 on success, 1 when the object cannot be made or a call fails.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "addins/server/com_client.h"
#include "foundation/utf8.h"

namespace {

using namespace zendra;
using namespace zendra::com;

HRESULT CallByName(IDispatch& Object, std::u16string_view Name, std::uint16_t Flags,
                   std::vector<TVariant> Args = {}, TVariant* Result = nullptr) {
  TDispId id = 0;
  HRESULT result = Object.GetIDsOfNames(Name, &id);
  if (Succeeded(result)) result = Object.Invoke(id, Flags, Args, Result);
  if (!Succeeded(result)) {
    std::fprintf(stderr, "mivax-filter: %s failed: 0x%08X\n", WideToUtf8(Name).c_str(),
                 static_cast<unsigned>(result));
    if (auto info = GetErrorInfo()) {
      std::fprintf(stderr, "mivax-filter: %s\n", WideToUtf8(info->Description).c_str());
    }
  }
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  const bool status = argc > 1 && std::string(argv[1]) == "--status";
  if (argc > 1 && !status) {
    std::fprintf(stderr, "usage: mivax-filter [--status] < text\n");
    return 2;
  }
  TComObject object;
  const HRESULT made = CreateComObject("MivaxComm.VelmorCommEn", object);
  if (!Succeeded(made)) {
    std::fprintf(stderr, "mivax-filter: cannot make MivaxComm.VelmorCommEn: 0x%08X\n",
                 static_cast<unsigned>(made));
    return 1;
  }
  IDispatch& comm = *object.Dispatch;
  if (status) return Succeeded(CallByName(comm, u"TestCom", DISPATCH_METHOD)) ? 0 : 1;

  if (!Succeeded(CallByName(comm, u"MozillaInit", DISPATCH_METHOD))) return 1;
  int failed = 0;
  std::string line;
  while (std::getline(std::cin, line)) {
    TVariant out;
    if (!Succeeded(CallByName(comm, u"MozillaTextInput", DISPATCH_PROPERTYPUT,
                              {Utf8ToBstr(line)})) ||
        !Succeeded(CallByName(comm, u"MozillaTextOutput", DISPATCH_PROPERTYGET, {}, &out))) {
      failed = 1;
      break;
    }
    std::u16string text = out.AsBstr().value_or(u"");
    while (!text.empty() && (text.back() == u'\n' || text.back() == u'\r')) text.pop_back();
    std::cout << WideToUtf8(text) << '\n';
    CallByName(comm, u"MozillaStepProgress", DISPATCH_METHOD);
  }
  CallByName(comm, u"MozillaFinish", DISPATCH_METHOD);
  return failed;
}
