// The entry parser as a round trip: a line that one of the program's entry
// dictionaries reads without damage is written back (BuildLine) and read
// again, and the two entries must be equal.
// Input: a byte choosing the dictionary object, then the decoded line.
#include <memory>
#include <string>

#include "dictionaries/dictionary_set.h"
#include "dictionaries/entry_parser.h"
#include "foundation/product_identity.h"
#include "fuzz_input.h"

namespace {

using namespace zendra;

struct TSets {
  std::unique_ptr<TDictionarySet> english;
  std::unique_ptr<TDictionarySet> polish;
};

const TSets& Sets() {
  static const TSets sets = [] {
    SetAppId(15, 3, 0, 6);
    TSets s;
    SetWorkingMode(EngPol);
    s.english = MakeEmptyDictionarySet();
    SetWorkingMode(PolEng);
    s.polish = MakeEmptyDictionarySet();
    return s;
  }();
  return sets;
}

// The objects whose lines are entries: main, auxiliary, supplement, user.
const TTransSlownikGlowny& Dictionary(std::uint8_t choice) {
  TDictionarySet& set = choice & 1 ? *Sets().polish : *Sets().english;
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
