// The dictionary backup file as a round trip: a backup that reads without
// damage is written back and read again to the same files, and a damaged
// one is refused without harm.
// Input: the backup file.
#include <cstdlib>
#include <string>

#include "foundation/product_identity.h"
#include "foundation/registry_store.h"
#include "fuzz_input.h"
#include "translator/backup/installed_dictionaries.h"

namespace {

using namespace zendra;

// The edition over a registry in memory, with its data folders in a
// temporary folder of its own, so no run touches the user's.
bool Prepare() {
  SetAppId(15, 3, 0, 6);
  UseInMemoryRegistry();
  static char folder[] = "/tmp/zendra-fuzz-XXXXXX";
  if (::mkdtemp(folder) == nullptr) std::abort();
  setenv("XDG_DATA_HOME", folder, 1);
  setenv("XDG_CONFIG_HOME", folder, 1);
  return true;
}

// The model as text: header, then each file's fields on a line of its own.
std::string Model(const TZainstalowaneSlowniki& List) {
  std::string out = std::to_string(List.ProductId) + " " + std::to_string(List.Lang1) + " " +
                    std::to_string(List.Lang2) + " " + List.DataFolder;
  for (const auto& item : List.Items) {
    out += "\n" + std::to_string(item->Lang1) + " " + std::to_string(item->Lang2) + " " +
           std::to_string(item->Kind) + " " + item->FileName + " [" + item->Description + "] " +
           (item->Data ? std::to_string(item->Data->size()) + ":" + *item->Data : "none");
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool prepared = Prepare();
  (void)prepared;
  const std::string_view in(reinterpret_cast<const char*>(data), size);
  TZainstalowaneSlowniki first;
  if (!first.LoadFromStream(in)) return 0;
  std::string written;
  first.WriteStream(written);
  TZainstalowaneSlowniki second;
  fuzz::Check(second.LoadFromStream(written), "the written backup reads as damaged", Model(first));
  fuzz::Check(Model(second) == Model(first), "the written backup reads as other files",
              "read:\n" + Model(first) + "\nread back:\n" + Model(second));
  return 0;
}
