// The user-dictionary loader over a file's contents: every line of the loaded
// dictionary is assembled, parsed and looked up as the windows and the
// translators do, and an entry that reads without damage is written back and
// read again to the same entry.
// Input: a byte choosing the direction, then the file (scrambled lines).
#include <algorithm>
#include <memory>
#include <string>

#include "fuzz_dictionaries.h"
#include "fuzz_input.h"

using namespace zendra;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::TFuzzInput in(data, size);
  TDictionarySet& set = fuzz::EmptySetOf(in.Bool() ? PolEng : EngPol);
  set.LoadUserDictionaryData(in.Rest());
  TTransSlownikGlowny& d = set.UserDictionary;
  const int count = std::min(d.Count(), 64);
  for (int i = 0; i < count; ++i) {
    const std::string head = d.GetHeadword(i);
    int found = -1;
    d.FindHeadword(head, found);
    d.GetLinkedPosition(i);
    set.TransUserDictionary.GetEntry(i);

    const std::string text = d.AssembleEntryText(i);
    TTransSlownikSlowo first(d.Kind);
    if (!first.Parse(text, d.ParsePhrases, false, d, d.HiddenCategories)) continue;
    const std::string built = first.BuildLine(d);
    TTransSlownikSlowo second(d.Kind);
    fuzz::Check(second.Parse(built, d.ParsePhrases, false, d, d.HiddenCategories),
                "the written line reads as damaged", built);
    fuzz::Check(second == first, "the written line reads as another entry", built);
  }
  return 0;
}
