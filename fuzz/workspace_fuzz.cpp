// The workspace file as a round trip: a file that loads is saved and loaded
// again, and the second save gives the same bytes as the first.
// Input: the file's bytes.
#include <string>

#include "foundation/product_identity.h"
#include "foundation/workspace_file.h"
#include "fuzz_input.h"

namespace {

using namespace zendra;

// A pane that keeps its block as it is; the panes' own reading of RTF and
// text has a target of its own.
class TMemoryPane : public TWorkspacePane {
 public:
  std::string SaveLines() const override { return lines_; }
  void LoadLines(std::string_view Block) override { lines_ = Block; }

 private:
  std::string lines_;
};

struct TWorkspace {
  TSledzOkno source, target;
  TMemoryPane sourcePane, targetPane;
  TObszarRoboczy file;
  TWorkspace() {
    file.SourceTracker = &source;
    file.TargetTracker = &target;
    file.SourcePane = &sourcePane;
    file.TargetPane = &targetPane;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool identity = (SetAppId(15, 3, 0, 6), SetWorkingMode(EngPol), true);
  (void)identity;
  TWorkspace first;
  try {
    first.file.LoadFromData(std::string_view(reinterpret_cast<const char*>(data), size),
                            "fuzz.ort");
  } catch (const EWorkspaceError&) {
    return 0;
  }
  const std::string saved = first.file.SaveToData("fuzz.ort");
  TWorkspace second;
  try {
    second.file.LoadFromData(saved, "fuzz.ort");
  } catch (const EWorkspaceError& e) {
    fuzz::Check(false, "a saved workspace does not load", e.what());
  }
  fuzz::Check(second.file.SaveToData("fuzz.ort") == saved, "a saved workspace loads as another");
  return 0;
}
