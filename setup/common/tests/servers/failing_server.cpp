// A server library whose registration fails and whose unregistration has no
// entry at all; each call of the entry is counted in a file beside it.
#include <cstdint>
#include <cstdlib>
#include <fstream>

extern "C" __attribute__((visibility("default"))) std::int32_t DllRegisterServer() {
  if (const char* file = std::getenv("FAILING_SERVER_CALLS"))
    std::ofstream(file, std::ios::app) << "register\n";
  return static_cast<std::int32_t>(0x80004005);  // E_FAIL
}
