// The segment-tracker stream as a round trip: a stream that loads is saved
// and loaded again to the same stream; the look-ups and edit adjustments of
// the loaded tracker run without harm whatever positions it holds.
// Input: four bytes of positions, then the stream.
#include <sstream>
#include <string>

#include "foundation/segment_tracker.h"
#include "foundation/stream_records.h"
#include "fuzz_input.h"

using namespace zendra;

namespace {

std::string Saved(const TSledzOkno& tracker) {
  std::ostringstream out;
  tracker.SaveToStream(out);
  return out.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::TFuzzInput in(data, size);
  const int position = in.SignedByte();
  const int index = in.SignedByte();
  const int length = in.SignedByte();
  const int edit = in.SignedByte();
  TSledzOkno tracker;
  try {
    std::istringstream stream{std::string(in.Rest())};
    tracker.LoadFromStream(stream);
  } catch (const EStreamError&) {
    return 0;
  }
  const std::string saved = Saved(tracker);
  TSledzOkno again;
  std::istringstream stream(saved);
  again.LoadFromStream(stream);
  fuzz::Check(Saved(again) == saved, "a saved tracker loads as another");

  tracker.FindSegmentAt(position);
  tracker.GetSegment(index);
  tracker.GetSegmentWord(index, length);
  tracker.GetWordByNumber(index);
  tracker.FindWordAt(position);
  tracker.AdjustForEdit(position, length + edit);
  return 0;
}
