// The .reg parser as a round trip: a file that parses is formatted and
// parsed again to the same keys and values.
// Input: the file's text.
#include <string>

#include "foundation/reg_file.h"
#include "fuzz_input.h"

using namespace zendra;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::string_view kRoot = "HKEY_CURRENT_USER";
  TRegTree tree;
  try {
    tree = ParseRegFile(std::string_view(reinterpret_cast<const char*>(data), size), kRoot,
                        "fuzz.reg");
  } catch (const ERegistryException&) {
    return 0;
  }
  const std::string text = FormatRegFile(tree, kRoot);
  try {
    fuzz::Check(ParseRegFile(text, kRoot, "formatted.reg") == tree,
                "a formatted file parses to other keys", text);
  } catch (const ERegistryException& e) {
    fuzz::Check(false, "a formatted file does not parse", std::string(e.what()) + "\n" + text);
  }
  return 0;
}
