// The line codec: a decoded line survives scrambling with the key variant of
// every kind of dictionary, the decoded head of a scrambled line gives the
// headword of the whole line, and any stored bytes decode without harm.
// Input: the line.
#include <memory>
#include <string>

#include "dictionaries/dictionary_set.h"
#include "dictionaries/line_codec.h"
#include "foundation/product_identity.h"
#include "fuzz_input.h"

namespace {

using namespace zendra;

TDictionarySet& Set() {
  static const std::unique_ptr<TDictionarySet> set = [] {
    SetAppId(15, 3, 0, 6);
    SetWorkingMode(EngPol);
    return MakeEmptyDictionarySet();
  }();
  return *set;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  TDictionarySet& set = Set();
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
