// The dictionary compiler's source reader: a source either compiles or is
// refused with its line; every line that compiles is sorted and scrambled,
// and decodes back to its source line.
// Input: a byte of options (languages, separator, head stop), then the UTF-8
// source text.
#include <string>
#include <vector>

#include "dictionary_compiler.h"
#include "foundation/scrambler.h"
#include "fuzz_input.h"

using namespace zendra;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::TFuzzInput in(data, size);
  const std::uint8_t o = in.Byte();
  DictionarySourceOptions options;
  options.headLang = o & 1 ? kLangPolish : kLangEnglish;
  options.tailLang = o & 2 ? kLangPolish : kLangEnglish;
  static constexpr char kSeparators[] = {'_', '=', '\\', '\x14'};
  options.separator = kSeparators[(o >> 2) & 3];
  if (o & 16) options.headStopChars = TCharSet("{");
  options.keyVariant = 1 + ((o >> 5) & 3);

  std::vector<std::string> lines;
  try {
    lines = ReadDictionarySource(in.Rest(), "fuzz.txt", options);
  } catch (const DictionaryCompileError&) {
    return 0;
  }
  lines = SortDictionaryLines(std::move(lines), options);
  const std::vector<std::string> stored = ScrambleDictionaryLines(lines, options);
  fuzz::Check(stored.size() == lines.size(), "lines lost in scrambling");
  for (std::size_t i = 0; i < lines.size(); ++i) {
    fuzz::Check(Kod.Decode(stored[i], options.appId, options.keyVariant, false) == lines[i],
                "a compiled line does not decode to its source line", lines[i]);
  }
  return 0;
}
