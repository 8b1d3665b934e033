// The entry parser as a round trip: a line that one of the program's entry
// dictionaries reads without damage is written back (BuildLine) and read
// again, and the two entries must be equal.
// Input: a byte choosing the dictionary object, then the decoded line.
#include <memory>
#include <string>

#include "dictionaries/entry_parser.h"
#include "fuzz_dictionaries.h"
#include "fuzz_input.h"

namespace {

using namespace zendra;

// The objects whose lines are entries: main, auxiliary, supplement, user.
const TTransSlownikGlowny& Dictionary(std::uint8_t choice) {
  TDictionarySet& set = fuzz::EmptySetOf(choice & 1 ? PolEng : EngPol);
  switch ((choice >> 1) % 4) {
    case 0:
      return set.MainDictionary;
    case 1:
      return set.AuxiliaryDictionary;
    case 2:
      return set.TransSupplementDictionary;
    default:
      return set.UserDictionary;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::TFuzzInput in(data, size);
  const TTransSlownikGlowny& d = Dictionary(in.Byte());
  const std::string_view line = in.Rest();

  TTransSlownikSlowo first(d.Kind);
  if (!first.Parse(line, d.ParsePhrases, false, d, d.HiddenCategories)) return 0;
  const std::string built = first.BuildLine(d);
  TTransSlownikSlowo second(d.Kind);
  const bool clean = second.Parse(built, d.ParsePhrases, false, d, d.HiddenCategories);
  fuzz::Check(clean, "the written line reads as damaged", built);
  fuzz::Check(second == first, "the written line reads as another entry",
              "written: " + built + "\nwritten again: " + second.BuildLine(d));
  return 0;
}
