// The line codec: a decoded line survives scrambling with the key variant of
// every kind of dictionary, the decoded head of a scrambled line gives the
// headword of the whole line, and any stored bytes decode without harm.
// Input: the line.
#include <memory>
#include <string>

#include "dictionaries/line_codec.h"
#include "fuzz_dictionaries.h"
#include "fuzz_input.h"

using namespace zendra;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  TDictionarySet& set = fuzz::EmptySetOf(EngPol);
  // Key variants 1 to 4 and the separators '_', '\', '=' and '\x14'.
  const TTransSlownik* objects[] = {&set.MainDictionary, &set.ReferenceDictionary,
                                    &set.UserDictionary, &set.CategoryDictionary,
                                    &set.SentenceDictionary};
  for (const TTransSlownik* d : objects) {
    const std::string stored = EncodeDictLine(line, d->KeyVariant);
    fuzz::Check(DecodeDictLine(stored, *d) == line, "a line does not survive its scrambling");
    fuzz::Check(GetEntryHead(DecodeDictLineHead(stored, *d), *d) == GetEntryHead(line, *d),
                "the decoded head gives another headword");
    // The bytes as a stored line: the head decodes as the start of the line.
    const std::string decoded = DecodeDictLine(line, *d);
    fuzz::Check(decoded.starts_with(DecodeDictLineHead(line, *d)),
                "the decoded head is not the start of the decoded line");
  }
  return 0;
}
